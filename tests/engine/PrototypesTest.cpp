// Prototypes of template assets: one kept, hook-free instance per template that scene switches
// leave alone and the resources' unload takes away.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Prototypes.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "engine/TemplateRef.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {

// Checks the cached instance that Prototypes keeps for each template, using a component that
// counts its own Awake calls. The fixture writes templates and two scenes into a resource folder,
// starts the engine and loads the first scene; the tests then request prototypes, clone them,
// switch scenes and unload assets. Destruction takes effect at the end of a frame, so several
// checks ask for a replacement before calling Step, while the old instance is still pending.
class PrototypeProbe : public Behaviour {
    LS_COMPONENT(PrototypeProbe, Behaviour)
public:
    std::string label;
    int awakeCount = 0;

protected:
    void Awake() override { ++awakeCount; }
};
// The label is the one member registered as a field, which lets a template's JSON set it by name.
// The Awake count is not, so it tells what happened to that instance.
LS_REGISTER_COMPONENT(PrototypeProbe, "tests.PrototypeProbe") { t.Field("label", &PrototypeProbe::label); }

namespace {

// The root is written inactive and its child is not, so the two differ in why they stay asleep.
// The label goes into the JSON unescaped and therefore must not contain quotes or backslashes.
std::string Spark(const std::string& label) {
    return R"({"name": "Spark", "active": false, "scale": [3, 3, 3],
               "components": [{"type": "PrototypeProbe", "fields": {"label": ")" + label + R"("}}],
               "children": [{"name": "Glow", "components": [{"type": "PrototypeProbe"}]}]})";
}

class PrototypesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        WriteResource("Effects/Spark.prefab.json", Spark("first"));
        WriteResource("Effects/Smoke.prefab.json", R"({"name": "Smoke"})");
        WriteResource("Scenes/build.json", R"({"scenes": ["One", "Two"]})");
        WriteResource("Scenes/One.scene.json", R"({"objects": [{"name": "Stage"}]})");
        WriteResource("Scenes/Two.scene.json", R"({"objects": [{"name": "Backstage"}]})");
        MakeEngine();
        // The build list names the scenes, so it is loaded before a scene is requested by name.
        ASSERT_TRUE(Eng().GetScenes().LoadBuildList());
        ASSERT_TRUE(Eng().GetScenes().LoadNow("One"));
    }
    const Template* Asset(const char* name) { return Eng().GetResources().Load<Template>(name); }
};

TEST_F(PrototypesTest, OneHookFreeInstancePerTemplateHeldByAnInactivePersistentRoot) {
    const Template* spark = Asset("Effects/Spark");
    ASSERT_NE(spark, nullptr);
    GameObject* prototype = Prototypes::Get(*spark);
    ASSERT_NE(prototype, nullptr);

    // The same object however the template is named.
    EXPECT_EQ(Prototypes::Get(*spark), prototype);
    // Asking by name, by asset or by reference has to lead to the same cache entry; otherwise one
    // template would gain several prototypes.
    EXPECT_EQ(Prototypes::Get("Effects/Spark"), prototype);
    EXPECT_EQ(Prototypes::Get(TemplateRef{"Effects/Spark", spark}), prototype);
    GameObject* smoke = Prototypes::Get("Effects/Smoke");
    ASSERT_NE(smoke, nullptr);
    EXPECT_NE(smoke, prototype);

    GameObject* holder = prototype->GetParent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetName(), "Prototypes");
    EXPECT_EQ(smoke->GetParent(), holder);
    EXPECT_EQ(holder->GetParent(), nullptr);
    EXPECT_EQ(holder->GetScene(), World().PersistentScene());
    EXPECT_FALSE(holder->ActiveSelf());

    // Nothing of it woke or can be found; it stands for the template as written.
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    EXPECT_FALSE(prototype->ActiveSelf());
    EXPECT_FALSE(smoke->ActiveInHierarchy());
    // Its own flag is kept as the template wrote it; the inactive holder is what keeps it asleep.
    EXPECT_TRUE(smoke->ActiveSelf());
    EXPECT_EQ(prototype->GetComponent<PrototypeProbe>()->awakeCount, 0);
    EXPECT_EQ(prototype->FindChild("Glow")->GetComponent<PrototypeProbe>()->awakeCount, 0);
    EXPECT_EQ(prototype->GetComponent<PrototypeProbe>()->label, "first");
    EXPECT_EQ(prototype->GetTransform()->GetLocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(GameObject::Find("Smoke"), nullptr);
    EXPECT_EQ(World().FindFirst<PrototypeProbe>(), nullptr);

    // A clone of it is what instantiating the template gives, and only the clone wakes.
    GameObject* clone = Instantiate(*prototype, GameObject::Find("Stage"));
    clone->SetActive(true);
    EXPECT_EQ(clone->GetComponent<PrototypeProbe>()->awakeCount, 1);
    EXPECT_EQ(clone->GetComponent<PrototypeProbe>()->label, "first");
    EXPECT_EQ(clone->GetTransform()->GetLocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(prototype->GetComponent<PrototypeProbe>()->awakeCount, 0);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(PrototypesTest, SceneSwitchesKeepItAndADestroyedOneIsMadeAgain) {
    GameObject* prototype = Prototypes::Get("Effects/Spark");
    // A handle can still be asked about the object after it is destroyed, when the raw pointer may
    // no longer be followed.
    const Handle<GameObject> kept(prototype);
    // LoadScene takes effect in the next frame, hence the Step, unlike the LoadNow used by the
    // fixture.
    ASSERT_TRUE(Eng().GetScenes().LoadScene("Two"));
    Step();
    ASSERT_EQ(Eng().GetScenes().ActiveSceneName(), "Two");
    EXPECT_EQ(GameObject::Find("Stage"), nullptr);
    EXPECT_TRUE(kept.Usable());
    EXPECT_EQ(Prototypes::Get("Effects/Spark"), prototype);

    // Other code may destroy it (or the holder): the next request makes a new one at once.
    World().Destroy(prototype->GetParent());
    // Requested before any Step, so the old holder and prototype still exist but are marked for
    // destruction. Neither may be reused: a new prototype placed under the old holder would vanish
    // with it.
    GameObject* again = Prototypes::Get("Effects/Spark");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, prototype);
    EXPECT_FALSE(again->IsPendingDestroy());
    EXPECT_FALSE(again->GetParent()->IsPendingDestroy());
    Step();
    EXPECT_FALSE(kept.Alive());
    // The frame that removed the old pair must not take the new prototype or its cache entry
    // along.
    EXPECT_EQ(Prototypes::Get("Effects/Spark"), again);
}

TEST_F(PrototypesTest, TheResourcesUnloadTakesItAndTheNextOneReadsTheTemplateAnew) {
    struct Case {
        const char* name;
        void (*unload)(Resources&);
    };
    // Captureless lambdas convert to the plain function pointer in the struct. Each case is a
    // different way for the resources to let go of the template.
    const Case cases[] = {
        {"unload by name", [](Resources& r) { r.Unload("Effects/Spark"); }},
        {"rescan", [](Resources& r) { r.Scan(); }},
        {"unload, then free what was unloaded", [](Resources& r) {
             r.Unload("Effects/Spark");
             r.UnloadUnused();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves the file saying "new", so it is rewritten and rescanned to start
        // from "old" again.
        resources_.Write("Effects/Spark.prefab.json", Spark("old"));
        Eng().GetResources().Scan();
        const Handle<GameObject> old(Prototypes::Get("Effects/Spark"));
        ASSERT_TRUE(old.Alive());
        GameObject* smoke = Prototypes::Get("Effects/Smoke");

        resources_.Write("Effects/Spark.prefab.json", Spark("new"));
        c.unload(Eng().GetResources());
        EXPECT_TRUE(old.PendingDestroy());
        // Asked for while the old instance is still pending, this has to read the changed file,
        // which the label "new" proves.
        GameObject* fresh = Prototypes::Get("Effects/Spark");
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, old.Get());
        EXPECT_EQ(fresh->GetComponent<PrototypeProbe>()->label, "new");
        Step();
        EXPECT_FALSE(old.Alive());
        EXPECT_EQ(Prototypes::Get("Effects/Spark"), fresh);
        // Only a rescan lets go of every template.
        EXPECT_EQ(Prototypes::Get("Effects/Smoke") == smoke, std::string(c.name) != "rescan");
    }

    // A prototype asked for with the unloaded asset is let go of when that asset is freed.
    const Template* stale = Asset("Effects/Spark");
    // After Unload the asset can still be used through the pointer already held, until
    // UnloadUnused frees it. A prototype made in between depends on that asset, so it has to go at
    // the same moment; the pointer must not be used after that.
    Eng().GetResources().Unload("Effects/Spark");
    const Handle<GameObject> late(Prototypes::Get(*stale));
    ASSERT_TRUE(late.Usable());
    Eng().GetResources().UnloadUnused();
    EXPECT_TRUE(late.PendingDestroy());
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(PrototypesTest, MissingTemplatesGiveNullWithAnError) {
    // A name without a file, a reference left empty and a reference with a name but no asset each
    // give null. The empty one gets its own message, as it has no name to report.
    EXPECT_EQ(Prototypes::Get("Effects/Nothing"), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Prototypes: no template 'Effects/Nothing'.")) << log_.Dump();
    EXPECT_EQ(Prototypes::Get(TemplateRef{}), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Prototypes: the template field names no template.")) << log_.Dump();
    EXPECT_EQ(Prototypes::Get(TemplateRef{"Effects/Gone", nullptr}), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Prototypes: no template 'Effects/Gone'.")) << log_.Dump();
    EXPECT_EQ(GameObject::Find("Prototypes"), nullptr);
}

}  // namespace
}  // namespace engine
