// Templates and scenes: reading fields, remapping references in clones, faults, switching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EnumRegistry.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace engine {

// Once is 5 while it stands third, so a number and a list position differ. Buddy in kLevel gives
// "mode": 5 and is expected to read as Once, which a lookup by position would not find.
enum class PatrolMode { Loop = 0, PingPong = 1, Once = 5 };
LS_ENUM(PatrolMode, Loop, PingPong, Once);

// Puts a handle inside a record inside a vector (Patrol::poses), so resolving and remapping
// references has to reach nested members and not just the handles held directly by a component.
struct Pose {
    LS_RECORD(Pose)
public:
    float wait = 0;
    Handle<GameObject> lookAt;
};
// The strings are the keys a fixture writes: "wait" and "lookAt" in the poses list of kLevel.
LS_REGISTER_RECORD(Pose, "tests.Pose") {
    t.Field("wait", &Pose::wait);
    t.Field("lookAt", &Pose::lookAt);
}

// Carries one member for each kind of value the tests read from a template. The initial values
// matter too: after a field that can't be read, FaultyFixturesOnlyLog expects speed still 0 and
// mode still Loop.
class Patrol : public Behaviour {
    LS_COMPONENT(Patrol, Behaviour)
public:
    int speed = 0;
    float range = 0;
    bool armed = false;
    std::string label;
    PatrolMode mode = PatrolMode::Loop;
    Vec3 offset;
    Quat turn;
    Color tint;
    Handle<GameObject> target;
    Handle<Patrol> partner;
    std::vector<Handle<GameObject>> points;
    std::vector<Pose> poses;
    TemplateRef explosion;
    // Not registered as a field. A clone of a live object whose count is already 1 must still end
    // at 1: copying the member along and then waking would give 2.
    int awakeCount = 0;

protected:
    void Awake() override {
        ++awakeCount;
        // Awake sees the whole tree with references already in place.
        awokeWithTarget = target.Alive();
    }

public:
    // Records what Awake saw at that moment. Checking target after Instantiate has returned would
    // not show whether the reference was set before or after Awake.
    bool awokeWithTarget = false;
};
// kLevel names this component both "Patrol" and "tests.Patrol", so the short and the full name
// must both resolve. Members without a line here, awakeCount and awokeWithTarget, are plain
// runtime state that the fixtures don't set.
LS_REGISTER_COMPONENT(Patrol, "tests.Patrol") {
    t.Field("speed", &Patrol::speed);
    t.Field("range", &Patrol::range);
    t.Field("armed", &Patrol::armed);
    t.Field("label", &Patrol::label);
    t.Field("mode", &Patrol::mode);
    t.Field("offset", &Patrol::offset);
    t.Field("turn", &Patrol::turn);
    t.Field("tint", &Patrol::tint);
    t.Field("target", &Patrol::target);
    t.Field("partner", &Patrol::partner);
    t.Field("points", &Patrol::points);
    t.Field("poses", &Patrol::poses);
    t.Field("explosion", &Patrol::explosion);
}

// Writes its label down when destroyed, so a test can read which objects got their hook and in
// which order.
class Marker : public Behaviour {
    LS_COMPONENT(Marker, Behaviour)
public:
    // Borrowed, and null until Scenes::SetUp points it at the fixture's list. It is not a
    // registered field, so a scene file can't set it, and a Marker without a journal is destroyed
    // silently.
    std::vector<std::string>* journal = nullptr;
    std::string label;

protected:
    void OnDestroy() override {
        if (journal) journal->push_back(label);
    }
};
LS_REGISTER_COMPONENT(Marker, "tests.Marker") { t.Field("label", &Marker::label); }

namespace {

// A "ref" is a path below the template's root, such as "Points/P2", and "" means the root itself.
// Enemy refers to Buddy and Points, which come later in the text, so references can be resolved
// only once the whole tree exists. P2 is inactive and still has to be found as a target.
const char* const kLevel = R"({
  "name": "Level",
  "children": [
    { "name": "Enemy", "tag": "RoleHead", "layer": "Enemy", "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [ { "type": "Patrol", "fields": {
          "speed": 3, "range": 2.5, "armed": true, "label": "grunt", "mode": "PingPong",
          "offset": [1, 0, 0], "turn": [0, 0, 0, 1], "tint": "#FF000080",
          "target": {"ref": "Points/P2"}, "partner": {"ref": "Buddy", "component": "Patrol"},
          "points": [{"ref": "Points/P1"}, {"ref": "Points/P2"}],
          "poses": [{"wait": 1.5, "lookAt": {"ref": ""}}],
          "explosion": {"template": "Fx/Boom"} } } ] },
    { "name": "Buddy", "components": [ { "type": "tests.Patrol", "enabled": false, "fields": { "mode": 5 } } ] },
    { "name": "Points", "children": [ { "name": "P1" }, { "name": "P2", "active": false } ] }
  ]
})";

class Templates : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        WriteResource("Levels/L1.prefab.json", kLevel);
        WriteResource("Fx/Boom.prefab.json", R"({"name": "Boom"})");
        // Gives the layer name used by Enemy its number: "Enemy" becomes 9, which
        // FieldsOfEveryKindAreRead checks. It also declares the tag RoleHead.
        WriteResource("Settings/layers.json", R"({"layers": {"Enemy": 9}, "tags": ["RoleHead"]})");
        MakeEngine();
    }
    // Resources are asked for without the suffix: "Levels/L1" finds Levels/L1.prefab.json. The
    // callers dereference the result straight away, so the level has to load.
    const Template* Level() { return Eng().GetResources().Load<Template>("Levels/L1"); }
};

// Exact float comparisons are fine here, since 2.5, 1.5 and the whole numbers in kLevel have exact
// binary forms.
TEST_F(Templates, FieldsOfEveryKindAreRead) {
    GameObject* level = Instantiate(*Level());
    GameObject* enemy = level->FindChild("Enemy");
    auto* p = enemy->GetComponent<Patrol>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->speed, 3);
    EXPECT_EQ(p->range, 2.5f);
    EXPECT_TRUE(p->armed);
    EXPECT_EQ(p->label, "grunt");
    EXPECT_EQ(p->mode, PatrolMode::PingPong);
    EXPECT_EQ(p->offset, Vec3(1, 0, 0));
    // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502, and not one
    // half.
    EXPECT_EQ(p->tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(p->target.Get(), level->FindChild("Points/P2"));
    // A component handle needs two steps: "ref" finds the object Buddy, then "component" picks the
    // Patrol on it.
    EXPECT_EQ(p->partner.Get(), level->FindChild("Buddy")->GetComponent<Patrol>());
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[0].Get(), level->FindChild("Points/P1"));
    ASSERT_EQ(p->poses.size(), 1u);
    EXPECT_EQ(p->poses[0].wait, 1.5f);
    EXPECT_EQ(p->poses[0].lookAt.Get(), level);
    EXPECT_TRUE(p->explosion.IsSet());
    EXPECT_TRUE(p->awokeWithTarget);
    EXPECT_EQ(enemy->GetLayer(), 9);
    EXPECT_EQ(enemy->GetTag(), "RoleHead");
    EXPECT_EQ(enemy->GetTransform()->GetLocalPosition(), Vec3(1, 2, 3));
    // A "rotation" of three numbers is taken as Euler angles, whereas the field "turn" in the same
    // fixture has the four numbers of a quaternion.
    EXPECT_EQ(enemy->GetTransform()->GetLocalRotation(), Quat::Euler(0, 90, 0));
    auto* buddy = level->FindChild("Buddy")->GetComponent<Patrol>();
    // GetComponent returns a disabled component as well; otherwise buddy would be null here.
    EXPECT_FALSE(buddy->IsEnabled());
    EXPECT_EQ(buddy->mode, PatrolMode::Once);
    EXPECT_FALSE(level->FindChild("Points/P2")->ActiveSelf());
    // The sound fixture must stay silent, so a key or field name that the reader doesn't know
    // would fail here even if the values above were right.
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

// a and b come from the template and c from the live object a, so both ways of instantiating have
// to point references into the new tree. A handle copied as it stands would leave c looking at the
// children of a.
TEST_F(Templates, EachInstanceAndCloneReferencesItself) {
    GameObject* a = Instantiate(*Level());
    GameObject* b = Instantiate(*Level(), Vec3(10, 0, 0), Quat::Identity());
    GameObject* c = Instantiate(*a);
    for (GameObject* level : {a, b, c}) {
        auto* p = level->FindChild("Enemy")->GetComponent<Patrol>();
        EXPECT_EQ(p->target.Get(), level->FindChild("Points/P2"));
        EXPECT_EQ(p->partner.Get(), level->FindChild("Buddy")->GetComponent<Patrol>());
        EXPECT_EQ(p->points[1].Get(), level->FindChild("Points/P2"));
        EXPECT_EQ(p->poses[0].lookAt.Get(), level);
        // For c this also shows that the count of a, already 1 when it was cloned, was not taken
        // over.
        EXPECT_EQ(p->awakeCount, 1);
    }
    // The position argument applies to the root, which has no position of its own in kLevel.
    EXPECT_EQ(b->GetTransform()->GetPosition(), Vec3(10, 0, 0));
    // A clone keeps the name unchanged, with no suffix to mark it as a copy.
    EXPECT_EQ(c->GetName(), "Level");
    EXPECT_FALSE(c->FindChild("Points/P2")->ActiveSelf());
}

// Remapping depends on where a handle points: inside the cloned tree it moves to the matching
// object in the copy, outside it stays. Holder has one of each, target and points[0].
TEST_F(Templates, ACloneKeepsReferencesThatPointOutside) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetLocalScale(Vec3(2, 2, 2));
    auto* p = holder->AddComponent<Patrol>();
    p->target = Handle<GameObject>(outside);
    p->points = {Handle<GameObject>(holder)};
    GameObject* clone = Instantiate(*holder);
    auto* q = clone->GetComponent<Patrol>();
    EXPECT_EQ(q->target.Get(), outside);
    EXPECT_EQ(q->points[0].Get(), clone);
    EXPECT_EQ(clone->GetTransform()->GetLocalScale(), Vec3(2, 2, 2));
}

// Bad content must not stop loading or instantiating: the object and its valid component still
// appear, and what was wrong goes to the log. Unknown keys and fields are warnings; an unknown
// type, a wrong value or an unresolved reference is an error.
TEST_F(Templates, FaultyFixturesOnlyLog) {
    WriteResource("Bad/Faults.prefab.json", R"({
      "name": "Faulty", "colour": "red",
      "components": [
        { "type": "NoSuchType" },
        { "type": "Patrol", "fields": { "speed": "fast", "unknownField": 1, "target": {"ref": "Nowhere"},
                                         "mode": "Sideways", "points": [{"ref": "Nowhere"}, 3] } }
      ]
    })");
    // The file was written after MakeEngine in SetUp, so this load has to find a resource that was
    // not there when the engine started.
    const Template* t = Eng().GetResources().Load<Template>("Bad/Faults");
    ASSERT_NE(t, nullptr);
    GameObject* o = Instantiate(*t);
    ASSERT_NE(o, nullptr);
    auto* p = o->GetComponent<Patrol>();
    ASSERT_NE(p, nullptr);
    // "fast" is no number, so the field keeps its initial value, as mode does for "Sideways".
    EXPECT_EQ(p->speed, 0);
    EXPECT_EQ(p->mode, PatrolMode::Loop);
    EXPECT_FALSE(p->target.Alive());
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Unknown key 'colour'"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Unknown component type 'NoSuchType'"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Field 'speed' of Patrol"));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Unknown field 'unknownField' of Patrol in"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Unresolved reference 'Nowhere'"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "unknown enum name 'Sideways'"));
    // List items count from 0. Item 0 is a well-formed reference whose path isn't found, and item
    // 1 is the bare number 3, which is no reference at all.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Item 1 of a list"));
}

class Scenes : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The order gives the build indices: First is 0, Second 1 and Ghost 2. Ghost is listed
        // without a file so that a valid index can still fail to load.
        WriteResource("Scenes/build.json", R"({"scenes": ["First", "Second", "Ghost"]})");  // no Ghost scene
        // Scene references begin with the name of a root object, so Linker, itself a root, reaches
        // into another root's tree with "Temp/Kid".
        WriteResource("Scenes/First.scene.json", R"({"objects": [
            {"name": "Keeper", "components": [{"type": "Marker", "fields": {"label": "keeper"}}]},
            {"name": "Temp", "components": [{"type": "Marker", "fields": {"label": "temp"}}],
             "children": [{"name": "Kid", "components": [{"type": "Marker", "fields": {"label": "kid"}}]}]},
            {"name": "Linker", "components": [{"type": "Patrol", "fields": {"target": {"ref": "Temp/Kid"}}}]}
        ]})");
        WriteResource("Scenes/Second.scene.json", R"({"objects": [{"name": "Fresh"}]})");
        MakeEngine();
        ASSERT_TRUE(Eng().GetScenes().LoadBuildList());
        ASSERT_TRUE(Eng().GetScenes().LoadNow("First"));
        // Runs after LoadNow because the Markers exist only from then on.
        for (Marker* m : World().FindAll<Marker>()) m->journal = &destroyed;
    }
    // Labels in the order the OnDestroy hooks ran.
    std::vector<std::string> destroyed;
};

// Keeper must be marked before the step that switches, since that step destroys the roots of First
// that were not kept.
TEST_F(Scenes, SwitchKeepsPersistentRootsAndDestroysTheRestWithHooks) {
    EXPECT_EQ(GameObject::Find("Linker")->GetComponent<Patrol>()->target.Get(), GameObject::Find("Temp/Kid"));
    World().KeepAcrossScenes(GameObject::Find("Keeper"));
    ASSERT_TRUE(Eng().GetScenes().LoadScene(1));
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "First");  // at the end of the frame
    Step();
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Second");
    // The parent's hook comes before its child's, and "keeper" is missing because that object
    // lives on.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"temp", "kid"}));
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(GameObject::Find("Temp"), nullptr);
}

TEST_F(Scenes, UnknownScenesUnloadNothing) {
    EXPECT_FALSE(Eng().GetScenes().LoadScene("Nope"));
    EXPECT_FALSE(Eng().GetScenes().LoadScene(7));
    // A refused request still returns a load object to ask, not null, so Ok() can be called
    // without a check.
    auto load = Eng().GetScenes().LoadSceneAsync("Nope");
    EXPECT_FALSE(load->Ok());
    Step();
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "First");
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(Scenes, LoadingByIndexReportsWhyItFailedAsLoadingByName) {
    SceneManager& scenes = Eng().GetScenes();
    struct Case {
        int index;
        std::string error;  // empty: loads
    };
    // The case that loads stands last on purpose of the checks: it leaves a switch waiting, and a
    // refused request doesn't clear that. Placed earlier, it would make SwitchPending() true for
    // the failing cases after it.
    const std::vector<Case> cases = {
        {7, "Scene with build index 7 couldn't be loaded: the build list has 3 scenes."},
        {-1, "Scene with build index -1 couldn't be loaded: the build list has 3 scenes."},
        {2, "Scene 'Ghost' couldn't be loaded: it is not in the resources."},
        {1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Cleared per case so that the error count below covers just the two requests of this
        // case.
        log_.Clear();
        EXPECT_EQ(scenes.LoadScene(c.index), c.error.empty());
        EXPECT_EQ(scenes.LastError(), c.error);
        const auto load = scenes.LoadSceneAsync(c.index);
        EXPECT_EQ(load->Ok(), c.error.empty());
        EXPECT_EQ(load->Error(), c.error);
        // A refused load is finished at once; an accepted one is still waiting for a step.
        EXPECT_EQ(load->IsDone(), !c.error.empty());
        // Two errors, one from LoadScene and one from LoadSceneAsync, which both log the same
        // refusal.
        EXPECT_EQ(log_.Count(LogLevel::Error), c.error.empty() ? 0 : 2) << log_.Dump();
        if (!c.error.empty()) {
            EXPECT_TRUE(log_.Contains(LogLevel::Error, c.error));
        }
        EXPECT_EQ(scenes.SwitchPending(), c.error.empty());
    }
    EXPECT_FALSE(scenes.LoadScene("Nope"));
    EXPECT_EQ(scenes.LastError(), "Scene 'Nope' couldn't be loaded: it is not in the resources.");
    EXPECT_EQ(scenes.LoadSceneAsync("Nope")->Error(), scenes.LastError());
    EXPECT_TRUE(scenes.SwitchPending()) << "a refused request keeps the one waiting";

    // The index form switches a frame later, as the name form does.
    ASSERT_TRUE(scenes.LoadScene(0));
    // An accepted request clears the message left by the refused "Nope".
    EXPECT_EQ(scenes.LastError(), "");
    Step();
    const auto load = scenes.LoadSceneAsync(1);
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "Second");
}

// The switch counts steps and not scaled time; with a scale of 0, waiting for game time to pass
// would never end.
TEST_F(Scenes, AsyncSwitchComesAFrameAfterTheRequestEvenAtScaleZero) {
    Time::SetTimeScale(0);
    Step();
    auto load = Eng().GetScenes().LoadSceneAsync("Second");
    int completed = 0;
    // Attached before the step that completes the load; the counter then shows that the callback
    // ran exactly once.
    load->completed.Add([&] { ++completed; });
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Second");
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
}

// Builds its own engine rather than using the fixture, because it runs on the real resource
// directory. The final log check covers startup, both scenes and the crate.
TEST(SampleResources, StartMenuAndATemplateRunWithoutWarnings) {
    // Declared before the engine, as is the log capture, so both outlive it: locals are destroyed
    // in reverse order.
    testsupport::TempDir data;
    LogCapture log;
    EngineOptions opt;
    opt.resourcesDir = LONGSHOT_RESOURCES_DIR;
    opt.dataDir = data.Path().string();
    opt.clock = std::make_unique<FakeClock>();
    Engine eng(std::move(opt));
    ASSERT_TRUE(eng.GetScenes().LoadBuildList());
    ASSERT_TRUE(eng.GetScenes().LoadNow("Start"));
    const Template* crate = eng.GetResources().Load<Template>("Samples/Crate");
    ASSERT_NE(crate, nullptr);
    GameObject* c = Instantiate(*crate);
    EXPECT_EQ(c->FindChild("Shadow")->GetLayer(), Layers::NameToLayer("NoRays"));
    // 50 steps of 0.02 s let the scene run for one second of frames, so warnings from updates are
    // caught and not just those from loading.
    for (int i = 0; i < 50; ++i) eng.Step(0.02f);
    ASSERT_TRUE(eng.GetScenes().LoadScene("Menu"));
    for (int i = 0; i < 50; ++i) eng.Step(0.02f);
    EXPECT_EQ(eng.GetScenes().ActiveSceneName(), "Menu");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0) << log.Dump();
}

}  // namespace
}  // namespace engine
