// Template instances inside scenes and templates: overrides, references across the instance
// boundary, nesting, cycles, the depth limit, and the root placement read without building.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/testing/CloneEqual.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace engine {

// Probe component that makes the outcome of template building visible. The tests write scenes and
// templates as JSON, build them, then read these fields back: text and size show which layer of
// overrides won, target and links show which object a reference was resolved to. One field of each
// shape is enough to cover plain values, a single reference and a list of references.
class Plate : public Behaviour {
    LS_COMPONENT(Plate, Behaviour)
public:
    std::string text;
    int size = 0;
    Handle<GameObject> target;
    std::vector<Handle<GameObject>> links;
};
// The JSON in this file selects this component both as "Plate" and by the registered
// "tests.instance.Plate". Overrides written with either name have to reach the same component.
LS_REGISTER_COMPONENT(Plate, "tests.instance.Plate") {
    // These strings are the keys used under "fields" in the JSON. A key that is not registered
    // here, such as "colour", is reported as an unknown field.
    t.Field("text", &Plate::text);
    t.Field("size", &Plate::size);
    t.Field("target", &Plate::target);
    t.Field("links", &Plate::links);
}

namespace {

// A button whose plate points at its own caption.
const char* const kButton = R"({
  "name": "Button",
  "components": [ { "type": "Plate", "fields": { "text": "button", "size": 1, "target": {"ref": "Caption"} } } ],
  "children": [
    { "name": "Caption", "components": [ { "type": "Plate", "fields": { "text": "caption" } } ] },
    { "name": "Icon" }
  ]
})";

// A dialog made of two buttons, pointing into them.
const char* const kDialog = R"({
  "name": "Dialog", "scale": [2, 2, 2],
  "components": [ { "type": "Plate", "fields": {
      "target": {"ref": "Body/Ok/Caption"}, "links": [{"ref": "Body/Ok"}, {"ref": "Body/Cancel/Extra"}] } } ],
  "children": [ { "name": "Body", "children": [
    { "template": "Parts/Button", "name": "Ok", "position": [1, 0, 0],
      "overrides": [ { "path": "Caption", "component": "Plate", "fields": { "text": "OK" } } ] },
    { "template": "Parts/Button", "name": "Cancel", "active": false,
      "overrides": [ { "path": "Icon", "active": false } ],
      "children": [ { "name": "Extra" } ] }
  ] } ]
})";

// Every test starts with the button and the dialog on disk. The dialog instantiates the button
// twice, so a scene that uses the dialog already has two template boundaries between itself and a
// caption.
class TemplateInstances : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        WriteResource("Parts/Button.prefab.json", kButton);
        WriteResource("UI/Dialog.prefab.json", kDialog);
    }
    // Takes the comma-separated scene nodes without the enclosing array. The scene file is written
    // before the engine is made and the scene loaded, so templates a scene needs must be written
    // before this call. The ASSERT leaves only this helper, not the test that called it.
    void LoadScene(const std::string& objects) {
        WriteResource("Scenes/Test.scene.json", R"({"objects": [)" + objects + "]}");
        MakeEngine();
        ASSERT_TRUE(Eng().GetScenes().LoadNow("Test"));
    }
    const Template* Load(const char* name) { return Eng().GetResources().Load<Template>(name); }
    // The path begins with the name of a root object, as in "Confirm/Body/Ok/Caption". Gives null
    // both when the object is missing and when it has no Plate.
    static Plate* PlateAt(const char* path) {
        GameObject* o = World::Current().Find(path);
        return o ? o->GetComponent<Plate>() : nullptr;
    }
    // Start of the location part of a log message about the test scene. The quote is left open on
    // purpose: the caller appends the node path and the closing quote.
    std::string Where() const { return resources_.Path().string() + "/Scenes/Test.scene.json at '"; }
};

// Follows values through three layers. The caption's text is "caption" in the button, "OK" in the
// dialog and "Buy" in the scene, and the outermost must win. Hud is listed before Confirm yet
// refers into it, so references can only be resolved once the later objects exist.
TEST_F(TemplateInstances, NestedInstancesTakeOverridesAndReferencesAcrossTheBoundary) {
    LoadScene(R"(
      { "name": "Hud", "components": [ { "type": "Plate", "fields": { "target": {"ref": "Confirm/Body/Ok/Caption"} } } ] },
      { "template": "UI/Dialog", "name": "Confirm", "position": [0, 5, 0],
        "overrides": [
          { "path": "Body/Ok", "component": "Plate", "fields": { "target": {"ref": "Hud"}, "size": 7, "links": [{"ref": "Hud"}] } },
          { "path": "Body/Ok/Caption", "component": "Plate", "fields": { "text": "Buy" } },
          { "path": "Body/Ok", "component": "tests.instance.Plate", "fields": { "links": [{"ref": "Hud"}, {"ref": "Confirm/Body/Cancel"}] } },
          { "path": "Body/Cancel", "active": true } ],
        "components": [ { "type": "Widget", "fields": { "width": 33 } } ],
        "children": [ { "name": "Footer" } ] })");
    GameObject* confirm = World().Find("Confirm");
    ASSERT_NE(confirm, nullptr) << log_.Dump();
    EXPECT_EQ(confirm->GetTransform()->GetLocalPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(confirm->GetTransform()->GetLocalScale(), Vec3(2, 2, 2)) << "what the node leaves out stays";
    // Child 0 is the dialog's own Body, so the scene's Footer lands at index 1.
    EXPECT_EQ(confirm->GetChild(1)->GetName(), "Footer") << "extra children come after the template's";
    const auto* added = confirm->GetComponent<ui::Widget>();
    ASSERT_NE(added, nullptr) << "an instance adds components to the template's root";
    EXPECT_EQ(added->width, 33);
    EXPECT_NE(confirm->GetComponent<Plate>(), nullptr) << "beside the template's own";

    // The scene's override wins over the dialog's, which wins over the button's own value.
    GameObject* ok = confirm->FindChild("Body/Ok");
    // The position comes from the dialog's node for this button; the scene does not touch it.
    EXPECT_EQ(ok->GetTransform()->GetLocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(PlateAt("Confirm/Body/Ok/Caption")->text, "Buy");
    Plate* okPlate = ok->GetComponent<Plate>();
    // None of the overrides on Body/Ok names text, so the button's own value must survive them. An
    // override changes just the fields it lists.
    EXPECT_EQ(okPlate->text, "button");
    // The size comes from the first override on Body/Ok. The later one on the same component lists
    // only links and must not reset it.
    EXPECT_EQ(okPlate->size, 7);
    EXPECT_EQ(okPlate->target.Get(), World().Find("Hud")) << "an override refers out to the outer file";
    // The first override gives one link and the second gives two. A list is replaced as a whole:
    // appending would give three entries here.
    ASSERT_EQ(okPlate->links.size(), 2u);
    EXPECT_EQ(okPlate->links[0].Get(), World().Find("Hud"));
    EXPECT_EQ(okPlate->links[1].Get(), confirm->FindChild("Body/Cancel")) << "of two overrides of one field, the later wins";

    // Each button's template reference stays within its own instance.
    GameObject* cancel = confirm->FindChild("Body/Cancel");
    // The dialog switches Cancel off and the scene switches it back on. Its Icon stays off,
    // because the scene overrides only the button itself and the dialog's override of the icon
    // still holds.
    EXPECT_TRUE(cancel->ActiveSelf());
    EXPECT_FALSE(cancel->FindChild("Icon")->ActiveSelf());
    // The dialog's icon override belongs to the Cancel instance alone. Ok is built from the same
    // template and must not see it.
    EXPECT_TRUE(ok->FindChild("Icon")->ActiveSelf());
    // Checked on Cancel because Ok's target was overridden to Hud. The button's "Caption" is
    // looked up from the root of each instance, so two instances in one tree do not catch each
    // other's caption.
    EXPECT_EQ(cancel->GetComponent<Plate>()->target.Get(), cancel->FindChild("Caption"));
    EXPECT_EQ(PlateAt("Confirm/Body/Cancel/Caption")->text, "caption");

    // References into instances, from the dialog and from the scene.
    Plate* dialogPlate = confirm->GetComponent<Plate>();
    EXPECT_EQ(dialogPlate->target.Get(), ok->FindChild("Caption"));
    ASSERT_EQ(dialogPlate->links.size(), 2u);
    // Extra is not part of the button: the dialog adds it to this one instance. A reference must
    // therefore also find children that were added to an instance.
    EXPECT_EQ(dialogPlate->links[1].Get(), cancel->FindChild("Extra"));
    EXPECT_EQ(PlateAt("Hud")->target.Get(), ok->FindChild("Caption"));
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

// Each faulty entry carries one mistake, and the scene must still load around it. The last node,
// After, shows that reading goes on past the skipped ones.
TEST_F(TemplateInstances, FaultyOverridesAndNodesAreReportedAndSkipped) {
    LoadScene(R"(
      { "template": "UI/Dialog", "name": "Confirm", "layer": "UI",
        "overrides": [
          { "path": "Body/Nope", "active": false },
          { "path": "Body/Ok", "component": "Plate", "fields": { "colour": "red", "size": 3 } },
          { "path": "Body/Ok", "component": "Camera", "fields": { "fieldOfView": 10 } },
          { "path": "Body/Ok/Caption", "component": "NoSuchType", "active": false },
          { "path": "Body", "active": "no" },
          { "active": false } ] },
      { "template": "Parts/Missing", "name": "Ghost" },
      { "template": 3, "name": "Numbered" },
      { "name": "After" })");
    struct Case {
        LogLevel level;
        std::string text;
    };
    // The location differs by kind of fault. A path that resolves to nothing, or is absent, is
    // reported at the instance, Confirm; once the path has resolved, the message names the
    // overridden object, such as Confirm/Body/Ok.
    const std::vector<Case> cases = {
        {LogLevel::Warning, "Unknown key 'layer' of a template instance in " + Where() + "Confirm'"},
        {LogLevel::Error, "Override path 'Body/Nope' in " + Where() + "Confirm' resolves to nothing"},
        {LogLevel::Warning, "Unknown field 'colour' of Plate in " + Where() + "Confirm/Body/Ok'"},
        {LogLevel::Error, "No Camera to override in " + Where() + "Confirm/Body/Ok'"},
        {LogLevel::Error, "Unknown component type 'NoSuchType' in an override in " + Where() + "Confirm/Body/Ok/Caption'"},
        {LogLevel::Error, "'active' must be a bool in an override in " + Where() + "Confirm/Body'"},
        {LogLevel::Error, "An override without a \"path\" in " + Where() + "Confirm' is skipped"},
        {LogLevel::Error, "Template 'Parts/Missing' not found in " + Where() + "Ghost'; the node is skipped"},
        {LogLevel::Error, "'template' must be a template name in " + Where() + "Numbered'"},
    };
    for (const Case& c : cases) EXPECT_TRUE(log_.Contains(c.level, c.text)) << c.text << "\n" << log_.Dump();
    // The exact count rules out extra reports, such as a second message for the same fault. A new
    // faulty entry in the scene needs its own line in the table.
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), static_cast<int>(cases.size())) << log_.Dump();

    // The sound parts of a faulty override still apply; skipped ones change nothing.
    EXPECT_EQ(PlateAt("Confirm/Body/Ok")->size, 3);
    GameObject* caption = World().Find("Confirm/Body/Ok/Caption");
    ASSERT_NE(caption, nullptr);
    // The override with the unknown component type also says "active": false. That part must not
    // be applied either, so the caption stays on.
    EXPECT_TRUE(caption->ActiveSelf());
    // The override without a path also says "active": false. It must not be taken as meant for the
    // instance's root, which is addressed by an explicit empty path.
    EXPECT_TRUE(World().Find("Confirm")->ActiveSelf());
    EXPECT_EQ(World().Find("Ghost"), nullptr);
    EXPECT_EQ(World().Find("Numbered"), nullptr);
    EXPECT_NE(World().Find("After"), nullptr);
}

// Covers a cycle through two templates, a template that holds itself as a child, and one whose
// root is an instance of itself. In the first two only the node that closes the cycle is lost; in
// the last that node is the root, so nothing is built.
TEST_F(TemplateInstances, ACycleIsNamedAndItsNodeSkipped) {
    WriteResource("Loop/A.prefab.json", R"({"name": "A", "children": [{"template": "Loop/B", "name": "B"}, {"name": "Tail"}]})");
    WriteResource("Loop/B.prefab.json", R"({"name": "B", "children": [{"template": "Loop/A", "name": "Again"}]})");
    WriteResource("Loop/Self.prefab.json", R"({"name": "Self", "children": [{"template": "Loop/Self"}]})");
    WriteResource("Loop/Root.prefab.json", R"({"template": "Loop/Root"})");
    LoadScene(R"({"template": "Loop/A", "name": "Outer"}, {"name": "After"})");
    const std::string bFile = resources_.Path().string() + "/Loop/B.prefab.json";
    // The message points at the node that closes the cycle, in the file where it is written:
    // 'B/Again' is counted from the root of Loop/B, not from the scene's Outer.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Template cycle Loop/A -> Loop/B -> Loop/A in " + bFile +
                                                   " at 'B/Again'; the node is skipped.")) << log_.Dump();
    GameObject* outer = World().Find("Outer");
    ASSERT_NE(outer, nullptr);
    EXPECT_NE(outer->FindChild("B"), nullptr);
    EXPECT_EQ(outer->FindChild("B/Again"), nullptr);
    // Tail comes after the branch with the cycle in Loop/A, so it shows that the siblings of that
    // branch are still built.
    EXPECT_NE(outer->FindChild("Tail"), nullptr);
    EXPECT_NE(World().Find("After"), nullptr);

    // Instantiated directly, the template itself opens the chain.
    GameObject* self = Instantiate(*Load("Loop/Self"));
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->ChildCount(), 0u);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Template cycle Loop/Self -> Loop/Self in ")) << log_.Dump();
    EXPECT_NE(Instantiate(*Load("Loop/A")), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Template cycle Loop/A -> Loop/B -> Loop/A in ")) << log_.Dump();
    EXPECT_EQ(Instantiate(*Load("Loop/Root")), nullptr) << "a root that cannot be made leaves nothing";
    // One error for each build: Loop/A from the scene, then Loop/Self, Loop/A and Loop/Root
    // instantiated directly. The two builds of Loop/A log the same chain, so this count is what
    // tells them apart.
    EXPECT_EQ(log_.Count(LogLevel::Error), 4) << log_.Dump();
}

// Tests both sides of the limit with one chain of files. Only nodes that instantiate a template
// count as levels: the scene's node for T0 is one, while a directly instantiated T0 is not.
TEST_F(TemplateInstances, InstancesNestSixteenDeepAndNoDeeper) {
    // Deep/T0 holds T1, ... T15 holds T16: seventeen levels from a scene, sixteen from T0 itself.
    for (int i = 0; i < 16; ++i)
        WriteResource("Deep/T" + std::to_string(i) + ".prefab.json",
                      R"({"name": "L)" + std::to_string(i) + R"(", "children": [{"template": "Deep/T)" +
                          std::to_string(i + 1) + R"("}]})");
    WriteResource("Deep/T16.prefab.json", R"({"name": "L16"})");
    LoadScene(R"({"template": "Deep/T0"})");
    // Counts the steps down along first children, which is the whole tree here because each object
    // has at most one child. A null start gives 0, so a failed build shows up as a wrong depth.
    auto depth = [](GameObject* o) {
        int levels = 0;
        for (; o && o->ChildCount() > 0; o = o->GetChild(0)) ++levels;
        return levels;
    };
    // The scene node gives no name, so the object keeps the name of the template's root.
    GameObject* fromScene = World().Find("L0");
    ASSERT_NE(fromScene, nullptr);
    // T0 to T15 are levels 1 to 16 and get built as L0 to L15, which is 15 steps. T16 would be the
    // seventeenth level, so L15 has no child.
    EXPECT_EQ(depth(fromScene), 15) << "the seventeenth level is skipped";
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Template instances nest deeper than 16 (Deep/T0 -> Deep/T1 -> "))
        << log_.Dump();
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "-> Deep/T15 -> Deep/T16) in ")) << log_.Dump();
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);

    GameObject* direct = Instantiate(*Load("Deep/T0"));
    // Here T1 to T16 are the sixteen instances, so the chain reaches L16, 16 steps down, and the
    // error count below stays at 1.
    EXPECT_EQ(depth(direct), 16);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
}

// Placement and tree shape of two builds, side by side (ExpectCloneEqual leaves placement out).
void ExpectSamePlacement(const GameObject& a, const GameObject& b) {
    const Transform* ta = a.GetTransform();
    const Transform* tb = b.GetTransform();
    EXPECT_EQ(ta->GetLocalPosition(), tb->GetLocalPosition()) << a.GetName();
    EXPECT_EQ(ta->GetLocalScale(), tb->GetLocalScale()) << a.GetName();
    EXPECT_EQ(ta->GetLocalRotation().x, tb->GetLocalRotation().x) << a.GetName();
    EXPECT_EQ(ta->GetLocalRotation().w, tb->GetLocalRotation().w) << a.GetName();
    // Has to stop here on a mismatch, since the loop below uses the same index for the children of
    // both objects.
    ASSERT_EQ(a.ChildCount(), b.ChildCount()) << a.GetName();
    for (std::size_t i = 0; i < a.ChildCount(); ++i) ExpectSamePlacement(*a.GetChild(i), *b.GetChild(i));
}

// Keeps the texts of warnings and errors in the order they were logged, so comparing two results
// also compares the order of the reports.
std::vector<std::string> Lines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const LogEntry& e : log.Entries())
        if (e.level >= LogLevel::Warning) lines.push_back(e.text);
    return lines;
}

// A template is read once into types and fields and built from that; every build must give
// what reading its JSON gives, and report what reading its JSON reports.
TEST_F(TemplateInstances, EveryBuildGivesAndReportsWhatItsJsonDoes) {
    // Puts tag, layer, active state and rotation on the template's side. The second case
    // instantiates it with a node that gives nothing else, so all of these must come through from
    // the template. The root's rotation has four numbers, a unit quaternion (0.36 + 0.64 = 1); the
    // child's has three, which are Euler angles.
    WriteResource("Parts/Tagged.prefab.json", R"({"name": "Tagged", "tag": "Player", "layer": "UI", "active": false,
      "rotation": [0, 0, 0.6, 0.8], "children": [{"name": "Deep", "layer": 5, "rotation": [10, 20, 30]}]})");
    struct Case {
        const char* name;
        const char* json;
        int reports;  // warnings and errors of one build
    };
    // The first two cases are valid, including null and empty references, and must stay silent.
    // The third has six faults: a path to nowhere, no Plate on Icon, a missing reference target, a
    // wrong type for size, an absent template and an unknown layer. The fourth has five: the keys
    // or fields colour, shade, extra and hue, and an unknown component type.
    const std::vector<Case> cases = {
        {"plain tree", R"({"name": "Root", "tag": "Finish", "layer": "UI", "position": [1, 2, 3], "scale": {"x": 2, "y": 3, "z": 4},
          "components": [
            {"type": "Plate", "enabled": false, "fields": {"text": "t", "size": 4, "target": {"ref": "A/B"}, "links": [{"ref": ""}, null, {"ref": "A"}]}},
            {"type": "Transform"}, {"type": "Widget", "fields": {"width": 12}}],
          "children": [{"name": "A", "active": false, "children": [{"name": "B", "rotation": [0, 90, 0]}]}, {}]})",
         0},
        {"instances with overrides", R"({"name": "Holder", "children": [
            {"template": "UI/Dialog", "name": "Confirm", "active": false, "position": [0, 1, 0],
             "overrides": [
               {"path": "Body/Ok", "component": "Plate", "fields": {"size": 5, "text": "first"}},
               {"path": "", "component": "Plate", "fields": {"target": {"ref": "Confirm/Body/Cancel/Extra"}}},
               {"path": "Body/Ok", "component": "tests.instance.Plate", "fields": {"text": "later", "links": [{"ref": "Confirm/Body"}]}},
               {"path": "Body/Cancel/Icon", "active": true}],
             "components": [{"type": "Widget", "fields": {"height": 3}}],
             "children": [{"name": "More", "components": [{"type": "Plate", "fields": {"target": {"ref": ""}}}]}]},
            {"template": "Parts/Tagged"}, {"template": "Parts/Button", "scale": [3, 3, 3]}]})",
         0},
        {"faults a build finds", R"({"name": "Holder", "children": [
            {"template": "Parts/Button", "overrides": [
              {"path": "Nowhere", "active": false}, {"path": "Icon", "component": "Plate", "fields": {"size": 2}},
              {"path": "Caption", "component": "Plate", "fields": {"target": {"ref": "Missing"}, "size": "big"}}]},
            {"template": "Parts/Absent"}, {"name": "Odd", "layer": "NoSuchLayer"}]})",
         6},
        {"faults in the document", R"({"name": "Holder", "colour": "red", "children": [
            {"name": "A", "components": [{"type": "Plate", "fields": {"size": 1, "shade": 2}}, {"type": "NoSuchType"}]},
            {"template": "Parts/Button", "extra": 1, "overrides": [{"path": "Caption", "component": "Plate", "fields": {"hue": 1}}]}]})",
         5},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) WriteResource("Cases/C" + std::to_string(i) + ".prefab.json", cases[i].json);
    MakeEngine();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const Template* t = Load(("Cases/C" + std::to_string(i)).c_str());
        ASSERT_NE(t, nullptr);
        // Cleared after loading, so the lines compared are those of the build alone. Faults in the
        // document must therefore be reported by each build, even though the template is read only
        // once.
        log_.Clear();
        GameObject* built = Instantiate(*t);
        const std::vector<std::string> builtLines = Lines(log_);
        log_.Clear();
        GameObject* again = Instantiate(*t);
        EXPECT_EQ(Lines(log_), builtLines) << "a second build reports the same";
        log_.Clear();

        // The other way to the same tree: straight from the template's JSON. The context carries
        // the file and the resources that the reader works with.
        TemplateReadContext ctx;
        ctx.file = t->Path();
        ctx.resources = &Eng().GetResources();
        auto tree = TemplateReader::Build(t->Json(), World(), ctx);
        ASSERT_NE(tree, nullptr);
        // References are resolved in a separate step after the whole tree is built, since a node
        // may refer to one that comes later. It must precede the Attach below, which takes the
        // tree over and leaves nothing in this pointer.
        TemplateReader::ResolveInTemplate(ctx, tree.get());
        GameObject* fromJson = World().Attach(std::move(tree), nullptr);
        // Taken after both building and resolving, since the lines of a normal build cover both.
        EXPECT_EQ(Lines(log_), builtLines) << "reading the JSON reports the same";
        EXPECT_EQ(static_cast<int>(builtLines.size()), c.reports) << log_.Dump();

        ASSERT_NE(built, nullptr);
        ASSERT_NE(again, nullptr);
        testing::ExpectCloneEqual(*fromJson, *built);
        testing::ExpectCloneEqual(*fromJson, *again);
        ExpectSamePlacement(*fromJson, *built);
        // Removes all three trees, so they do not pile up in the world from case to case.
        for (GameObject* o : {built, again, fromJson}) World().Destroy(o);
        Step();
    }
}

// A template's root placement can be asked for before anything is instantiated. The number of
// roots is taken before the queries and compared after them to show that no object was made on the
// way.
TEST_F(TemplateInstances, RootPlacementIsReadWithoutBuilding) {
    WriteResource("Weapons/Rifle.prefab.json", R"({"name": "Rifle", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [0.5, 0.5, 0.5]})");
    // The root is itself an instance of another template and changes only name and scale. Position
    // and rotation are left to the rifle.
    WriteResource("Weapons/LongRifle.prefab.json", R"({"template": "Weapons/Rifle", "name": "LongRifle", "scale": [0.5, 0.5, 2]})");
    WriteResource("Weapons/Plain.prefab.json", R"({"name": "Plain"})");
    WriteResource("Weapons/Broken.prefab.json", R"({"name": "Broken", "scale": "big"})");
    MakeEngine();
    const std::size_t roots = World().AllRoots().size();

    const Template* rifle = Load("Weapons/Rifle");
    EXPECT_EQ(rifle->RootScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(rifle->RootPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(rifle->RootRotation(), Quat::Euler(0, 90, 0));
    const Template* longRifle = Load("Weapons/LongRifle");
    // The variant's scale replaces the rifle's as a whole vector.
    EXPECT_EQ(longRifle->RootScale(), Vec3(0.5f, 0.5f, 2));
    EXPECT_EQ(longRifle->RootPosition(), Vec3(1, 2, 3)) << "a variant reads through to its template";
    const Template* plain = Load("Weapons/Plain");
    // A root that gives no placement reads as scale one, position zero and no rotation.
    EXPECT_EQ(plain->RootScale(), Vec3::One());
    EXPECT_EQ(plain->RootPosition(), Vec3::Zero());
    EXPECT_EQ(plain->RootRotation(), Quat::Identity());
    // A scale of the wrong type falls back to the default and is reported, so the caller still
    // gets a usable value.
    EXPECT_EQ(Load("Weapons/Broken")->RootScale(), Vec3::One());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "'scale' of the root in ")) << log_.Dump();
    EXPECT_EQ(World().AllRoots().size(), roots);

    // The values are those an instance gets.
    GameObject* made = Instantiate(*longRifle);
    EXPECT_EQ(made->GetName(), "LongRifle");
    EXPECT_EQ(made->GetTransform()->GetLocalScale(), longRifle->RootScale());
    EXPECT_EQ(made->GetTransform()->GetLocalPosition(), longRifle->RootPosition());
}

}  // namespace
}  // namespace engine
