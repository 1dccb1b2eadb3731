// The development switches and the persistent root: release values forced by the first
// instance, later copies idle or destroyed, test mode only with the debug build setting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalComponent.h"
#include "src/core/GlobalSetting.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::GlobalSetting;
using engine::LogLevel;

// Each test gets a new engine with test mode off. Objects made through MakeSetting are edited
// while inactive and run their creation hook on activation. That hook works on process-wide state,
// GlobalSetting::Instance() and GameHelper::IsTestMode, so the tests check these two beside the
// component's own fields.
class GlobalSettingTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // IsTestMode is a static and outlives any engine. Clearing it here keeps a value left by
        // an earlier test from passing for a result of the creation hook.
        core::GameHelper::IsTestMode = false;
        MakeEngine();
    }
    void TearDown() override {
        // The base fixture goes first so that the flag is cleared last, whatever happens while the
        // engine is taken down. The next test in the process then starts from false, even in
        // another fixture.
        EngineFixture::TearDown();
        core::GameHelper::IsTestMode = false;
    }

    // A setting whose fields are edited before its creation hook runs, as scene data would be.
    GlobalSetting* MakeSetting(const std::string& name, const std::function<void(GlobalSetting&)>& edit = {}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The object must be inactive before the component is added, since on an active one the
        // creation hook would run inside AddComponent, before edit could change a field.
        object->SetActive(false);
        auto* setting = object->AddComponent<GlobalSetting>();
        // The default argument is an empty std::function, and calling that throws
        // std::bad_function_call.
        if (edit) edit(*setting);
        // Activation runs the hook at once, so callers can check Instance() and the forced fields
        // without a Step.
        object->SetActive(true);
        return setting;
    }

    // The fields the hook forces get values unlike the release ones (AddExpToRole 3 against 1,
    // RebateInterval 5 against -1), and the fields it keeps get values unlike the construction
    // ones (LangMsgCount 9 against 1721). A field wrongly skipped or wrongly overwritten therefore
    // shows up in the comparison.
    static void SetEveryTestValue(GlobalSetting& s) {
        s.demoMode = true;
        s.CheckByPhoneTime = true;
        s.IsTimeZoneUTC = true;
        s.IsTestBulletTime = true;
        s.IsUnlockLevelMap = true;
        s.IsForceFullStar = true;
        s.AddExpToRole = 3;
        s.LatestDungeonRound = 4;
        s.RebateInterval = 5;
        s.LangMsgCount = 9;
        s.ConnTestServer = true;
        s.DisableRankCache = true;
        s.TestNetDayChange = true;
        s.IsDisableTutorial = true;
    }
};

// One named field with its expected value. The reader returns int so that flags (0 or 1) and
// numbers fit in the same table.
struct SwitchCase {
    const char* name;
    std::function<int(const GlobalSetting&)> read;
    int expected;
};

// Uses EXPECT rather than ASSERT, so one run reports each field that differs, with its name in the
// trace.
void ExpectSwitches(const GlobalSetting& s, const std::vector<SwitchCase>& cases) {
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(s), c.expected);
    }
}

TEST_F(GlobalSettingTest, ConstructionValues) {
    engine::GameObject* object = engine::GameObject::Create("Settings");
    // The object stays inactive to the end of the test, so the hook never runs and the table sees
    // the bare construction values.
    object->SetActive(false);
    const auto* s = object->AddComponent<GlobalSetting>();
    // Several switches start at 1, such as IsUnlockLevelMap and ConnTestServer. They drop to 0
    // only when the hook of the first instance forces them, so an object whose hook has not run
    // still has them on.
    ExpectSwitches(*s, {
                           {"demoMode", [](const GlobalSetting& g) { return int(g.demoMode); }, 0},
                           {"CheckByPhoneTime", [](const GlobalSetting& g) { return int(g.CheckByPhoneTime); }, 0},
                           {"IsTimeZoneUTC", [](const GlobalSetting& g) { return int(g.IsTimeZoneUTC); }, 0},
                           {"IsTestBulletTime", [](const GlobalSetting& g) { return int(g.IsTestBulletTime); }, 0},
                           {"IsUnlockLevelMap", [](const GlobalSetting& g) { return int(g.IsUnlockLevelMap); }, 1},
                           {"IsForceFullStar", [](const GlobalSetting& g) { return int(g.IsForceFullStar); }, 1},
                           {"AddExpToRole", [](const GlobalSetting& g) { return g.AddExpToRole; }, 1},
                           {"LatestDungeonRound", [](const GlobalSetting& g) { return g.LatestDungeonRound; }, -1},
                           {"RebateInterval", [](const GlobalSetting& g) { return g.RebateInterval; }, -1},
                           {"LangMsgCount", [](const GlobalSetting& g) { return g.LangMsgCount; }, 1721},
                           {"ConnTestServer", [](const GlobalSetting& g) { return int(g.ConnTestServer); }, 1},
                           {"DisableRankCache", [](const GlobalSetting& g) { return int(g.DisableRankCache); }, 1},
                           {"TestNetDayChange", [](const GlobalSetting& g) { return int(g.TestNetDayChange); }, 1},
                           {"IsDisableTutorial", [](const GlobalSetting& g) { return int(g.IsDisableTutorial); }, 1},
                       });
    // Registration is done by the creation hook, not by the constructor: the component exists here
    // and Instance() is still null.
    EXPECT_EQ(GlobalSetting::Instance(), nullptr) << "not created yet";
}

TEST_F(GlobalSettingTest, FirstInstanceForcesReleaseValuesAndKeepsTheScenesChoices) {
    // No "debug" setting is loaded in this test, so the demoMode set by the edit must come out as
    // 0 although the scene asked for it.
    GlobalSetting* s = MakeSetting("Settings", SetEveryTestValue);

    EXPECT_EQ(GlobalSetting::Instance(), s);
    EXPECT_EQ(GlobalSetting::GetInstance(), s);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "实例化 GlobalSetting"));
    ExpectSwitches(*s, {
                           // forced to release values
                           {"IsTestBulletTime", [](const GlobalSetting& g) { return int(g.IsTestBulletTime); }, 0},
                           {"IsUnlockLevelMap", [](const GlobalSetting& g) { return int(g.IsUnlockLevelMap); }, 0},
                           {"IsForceFullStar", [](const GlobalSetting& g) { return int(g.IsForceFullStar); }, 0},
                           {"AddExpToRole", [](const GlobalSetting& g) { return g.AddExpToRole; }, 1},
                           {"RebateInterval", [](const GlobalSetting& g) { return g.RebateInterval; }, -1},
                           {"ConnTestServer", [](const GlobalSetting& g) { return int(g.ConnTestServer); }, 0},
                           {"DisableRankCache", [](const GlobalSetting& g) { return int(g.DisableRankCache); }, 0},
                           {"TestNetDayChange", [](const GlobalSetting& g) { return int(g.TestNetDayChange); }, 0},
                           {"IsDisableTutorial", [](const GlobalSetting& g) { return int(g.IsDisableTutorial); }, 0},
                           // scene data kept
                           {"CheckByPhoneTime", [](const GlobalSetting& g) { return int(g.CheckByPhoneTime); }, 1},
                           {"IsTimeZoneUTC", [](const GlobalSetting& g) { return int(g.IsTimeZoneUTC); }, 1},
                           {"LatestDungeonRound", [](const GlobalSetting& g) { return g.LatestDungeonRound; }, 4},
                           {"LangMsgCount", [](const GlobalSetting& g) { return g.LangMsgCount; }, 9},
                           // a release build never runs in test mode
                           {"demoMode", [](const GlobalSetting& g) { return int(g.demoMode); }, 0},
                       });
    EXPECT_FALSE(core::GameHelper::IsTestMode);
}

TEST_F(GlobalSettingTest, TestModeNeedsTheDebugBuildSetting) {
    // A row holds the settings text, the demoMode chosen in the scene and the test mode that must
    // result. Only the last row has both a true "debug" and demoMode on; the string "true" counts
    // as off.
    struct Case {
        const char* settings;
        bool demoMode;
        bool expected;
    };
    const std::vector<Case> cases = {
        {R"({})", true, false},
        {R"({"debug": false})", true, false},
        {R"({"debug": "true"})", true, false},  // not a bool
        {R"({"debug": true})", false, false},
        {R"({"debug": true})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + (c.demoMode ? " demoMode" : " no demoMode"));
        // The settings must be loaded before MakeSetting, because the hook reads the debug setting
        // while the component is being created.
        Eng().GetSettings().LoadJson(nlohmann::json::parse(c.settings));
        // Starts from the opposite of the expected value, so a match proves that the hook wrote
        // the flag, for false as well as for true.
        core::GameHelper::IsTestMode = !c.expected;
        GlobalSetting* s = MakeSetting("Settings", [&](GlobalSetting& g) { g.demoMode = c.demoMode; });
        ASSERT_EQ(GlobalSetting::Instance(), s);
        EXPECT_EQ(s->demoMode, c.expected);
        EXPECT_EQ(core::GameHelper::IsTestMode, c.expected);
        // The place has to be free before the next row. Otherwise the next setting would be a
        // later copy, which leaves its own demoMode and the global flag alone, and the row would
        // test nothing.
        World().Destroy(s->GetGameObject());
        Step();
        ASSERT_EQ(GlobalSetting::Instance(), nullptr);
    }
}

TEST_F(GlobalSettingTest, LaterCopiesStayIdleAndUntouched) {
    GlobalSetting* first = MakeSetting("First");
    GlobalSetting* copy = MakeSetting("Copy", SetEveryTestValue);
    // Two frames give the copy time to act or be destroyed late, so the checks below cover more
    // than the moment of its creation.
    Step(2);

    EXPECT_TRUE(log_.Contains(LogLevel::Info, "跳过二次实例化！GlobalSetting"));
    EXPECT_EQ(GlobalSetting::Instance(), first);
    ASSERT_NE(engine::GameObject::Find("Copy"), nullptr) << "a later copy is not destroyed";
    // On a first instance the hook would have turned this off and set AddExpToRole to 1. The copy
    // still has true and 3 from SetEveryTestValue.
    EXPECT_TRUE(copy->IsUnlockLevelMap) << "nor are its switches forced";
    EXPECT_EQ(copy->AddExpToRole, 3);
    EXPECT_FALSE(core::GameHelper::IsTestMode) << "nor is its test mode copied";
}

TEST_F(GlobalSettingTest, ADestroyedFirstInstanceLeavesThePlaceToTheNextOne) {
    GlobalSetting* first = MakeSetting("First");
    World().Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(GlobalSetting::Instance(), nullptr);

    GlobalSetting* next = MakeSetting("Next", SetEveryTestValue);
    EXPECT_EQ(GlobalSetting::Instance(), next);
    // The edit set this to true, so false shows that the second object went through the full
    // first-instance path and was not merely registered.
    EXPECT_FALSE(next->IsUnlockLevelMap);
}

TEST_F(GlobalSettingTest, InitWritesTheReleaseValuesAgainWithoutTouchingTestMode) {
    // Debug has to be on before creation so that the hook really switches test mode on; the ASSERT
    // below checks this starting point.
    Eng().GetSettings().LoadJson({{"debug", true}});
    GlobalSetting* s = MakeSetting("Settings", [](GlobalSetting& g) { g.demoMode = true; });
    ASSERT_TRUE(core::GameHelper::IsTestMode);
    SetEveryTestValue(*s);
    // Now demoMode disagrees with the global flag. If Init copied it, IsTestMode would turn false
    // and the last check would fail.
    s->demoMode = false;

    s->Init();

    EXPECT_FALSE(s->IsTestBulletTime);
    EXPECT_FALSE(s->IsUnlockLevelMap);
    EXPECT_FALSE(s->IsForceFullStar);
    EXPECT_EQ(s->AddExpToRole, 1);
    EXPECT_EQ(s->RebateInterval, -1);
    EXPECT_FALSE(s->ConnTestServer);
    EXPECT_FALSE(s->DisableRankCache);
    EXPECT_FALSE(s->TestNetDayChange);
    EXPECT_FALSE(s->IsDisableTutorial);
    EXPECT_TRUE(s->IsTimeZoneUTC) << "kept";
    EXPECT_EQ(s->LatestDungeonRound, 4) << "kept";
    EXPECT_TRUE(core::GameHelper::IsTestMode) << "Init does not copy the test mode";
}

class GlobalComponentTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // Both scenes hold the same objects, so loading Second brings another GlobalComponent in
        // beside the surviving one, plus a plain Local object to compare with.
        const char* keeper = R"({"objects": [{"name": "Global", "components": [{"type": "GlobalComponent"}]},
                                              {"name": "Local"}]})";
        WriteResource("Scenes/build.json", R"({"scenes": ["First", "Second"]})");
        WriteResource("Scenes/First.scene.json", keeper);
        WriteResource("Scenes/Second.scene.json", keeper);
        MakeEngine();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // build list.
        ASSERT_TRUE(Eng().GetScenes().LoadBuildList());
    }
};

TEST_F(GlobalComponentTest, FirstInstanceSurvivesSceneLoadsAndLaterCopiesAreDestroyed) {
    ASSERT_TRUE(Eng().GetScenes().LoadNow("First"));
    core::GlobalComponent* first = core::GlobalComponent::Instance();
    ASSERT_NE(first, nullptr);
    // The handle can be asked later whether the object is still alive, which a raw pointer to a
    // destroyed object could not answer.
    const engine::Handle<engine::GameObject> firstObject(first->GetGameObject());
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "实例化 GlobalComponent"));
    // The first instance moves its object into the persistent scene, which is why replacing First
    // with Second does not take it away.
    EXPECT_EQ(firstObject->GetScene(), World().PersistentScene());

    ASSERT_TRUE(Eng().GetScenes().LoadScene("Second"));
    // LoadNow above took effect at once, while a scene asked for with LoadScene is expected only
    // after a Step. The further Step below lets the destruction of the copy finish.
    Step();
    ASSERT_EQ(Eng().GetScenes().ActiveSceneName(), "Second");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "跳过二次实例化！GlobalComponent"));
    Step();

    EXPECT_EQ(core::GlobalComponent::Instance(), first);
    EXPECT_TRUE(firstObject.Alive());
    std::vector<engine::GameObject*> globals;
    // Goes through the roots of all scenes, the persistent one included, so a leftover copy would
    // appear as a second "Global" in the list.
    for (engine::GameObject* root : World().AllRoots())
        if (root->GetName() == "Global") globals.push_back(root);
    EXPECT_EQ(globals, std::vector<engine::GameObject*>{firstObject.Get()}) << "the copy of the second scene is gone";
    EXPECT_NE(engine::GameObject::Find("Local"), nullptr) << "the rest of the second scene is there";
}

}  // namespace
