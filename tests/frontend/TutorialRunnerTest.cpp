// The tutorial runner over hooks made in the test: steps waiting for their hooks, the panel,
// paused steps, the hand-off of the click, the end of a tutorial, and the soft hints.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/TutorialDataArchive.h"
#include "src/core/GlobalSetting.h"
#include "src/frontend/PlayTutorial.h"
#include "src/frontend/SoftTutorailUtil.h"
#include "src/frontend/TutorialEvent.h"
#include "src/frontend/TutorialManager.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "tests/frontend/ChromeFixture.h"

namespace {

using engine::GameObject;
using frontend::TutorialEvent;
using frontend::TutorialManager;
using frontend::TutorialTypes;

// Click and Find match the whole path, so the spelling has to be that of the panel object, and the
// camera in front is the one the panel is placed under.
constexpr const char* kPanel = "UI Camera/UI_Prefab_Panel_Totorial";

// A step needs two things to start: the archive's current key must name it, and the runner must
// hold a live hook with that key. The tests supply them in either order, using SetCurrentTutorial
// for the key and MakeHook with Show or RegisterEvent for the hook, then click the panel's parts
// to move the key on.
class TutorialRunnerTest : public menutest::ChromeFixture {
protected:
    // AStepWhoseHookLeavesGoesBackToWaitingUnderItsKey repeats these calls after each NewDriver,
    // so a change to this setup belongs there too.
    void SetUp() override {
        ChromeFixture::SetUp();
        MakeMenu();
        D().Facade().LoadGameArchive();
        Step();
    }
    TutorialManager& Runner() { return TutorialManager::Instance(); }
    static int UiLayer() { return engine::Layers::NameToLayer("UI"); }
    // A clickable object of the interface layer.
    static GameObject* MakeButton(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->SetLayer(UiLayer());
        auto* widget = o->AddComponent<engine::ui::Widget>();
        widget->clickArea = true;
        o->AddComponent<engine::ui::Button>();
        return o;
    }
    // A hook for step `step` of "900001", made inactive; activate it to offer the step.
    static TutorialEvent* MakeHook(const std::string& name, int step, TutorialTypes type,
                                   GameObject* handler = nullptr, bool activeDuringHandler = false) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(UiLayer());
        // Switched off before the component is added, so key, type and handler are all filled in
        // before the hook can offer itself.
        o->SetActive(false);
        auto* hook = o->AddComponent<TutorialEvent>();
        hook->tutorialKey = data::TutorialKey{"900001", step};
        hook->tutorialType = type;
        // The hook points at its own object. Without a handler, a click on the panel simply
        // completes the step.
        hook->clickPoint = o;
        hook->handler = handler;
        hook->activeDuringHandler = activeDuringHandler;
        return hook;
    }
    // Activation registers the hook under its key and, if that key is the current one, starts the
    // step within this call. The tests check the panel straight afterwards without stepping a
    // frame.
    static void Show(TutorialEvent* hook) { hook->GetGameObject()->SetActive(true); }
    bool PartShown(const char* part) { return D().IsShown(std::string(kPanel) + "/" + part); }
    const data::TutorialKey& Key() { return Archive().CurrentTutorialKey(); }
};

// Hook1 is offered before its turn, to show that the order of activation doesn't matter: step 0
// runs first, and its click starts step 1 from the hook already kept. Step 2 has no hook yet when
// step 1 ends, so the runner falls back to waiting until Hook2 is shown.
TEST_F(TutorialRunnerTest, StepsWaitForTheirHooksAndHandTheClickOn) {
    GameObject* handler = MakeButton("Handler");
    // Starts hidden, so that its being active later can come only from the step, through
    // activeDuringHandler.
    handler->SetActive(false);
    int handled = 0;
    handler->GetComponent<engine::ui::Button>()->onClick.Add([&](GameObject*) { ++handled; });
    int completed = 0;
    Runner().OnTutorialCompleted.Add([&] { ++completed; });
    Runner().SetCurrentTutorial("900001", 0);
    EXPECT_EQ(Count("引导 ID=900001 Step=0 等待被触发..."), 1);

    // A later step's hook is only kept.
    TutorialEvent* hook1 = MakeHook("Hook1", 1, TutorialTypes::BtnClick, handler, true);
    Show(hook1);
    EXPECT_FALSE(Archive().IsTutorialHandling());
    EXPECT_EQ(Runner().GetEvent(data::TutorialKey{"900001", 1}), hook1);
    // The panel is not made for a hook that has to wait, only when a step starts.
    EXPECT_EQ(D().Find(kPanel), nullptr);

    // The current one opens the panel under the camera of its layer; its row pauses the game.
    Show(MakeHook("Hook0", 0, TutorialTypes::PortraitClick));
    EXPECT_TRUE(Archive().IsTutorialHandling());
    EXPECT_TRUE(PartShown("Portrait"));
    EXPECT_FALSE(PartShown("Hand"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const double before = engine::Time::GetTime();
    // Eight frames pass without moving game time, because the time scale is 0.
    Step(8);
    EXPECT_EQ(engine::Time::GetTime(), before);
    EXPECT_EQ(Count("接收到引导事件 tutorialType=PortraitClickID=900001 Step=0"), 1);

    // Its click resumes time, and the next hook, already on screen, starts at once.
    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Portrait"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Key().Step, 1);
    EXPECT_TRUE(PartShown("Hand"));
    EXPECT_TRUE(handler->ActiveSelf());  // shown only while its step is on screen

    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Hand"));
    // The click lands on the panel's Hand, and the runner passes it to the handler's own button.
    // The handler is hidden again afterwards.
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(handler->ActiveSelf());
    EXPECT_EQ(Key().Step, 2);
    EXPECT_FALSE(Archive().IsTutorialHandling());
    EXPECT_EQ(Count("引导 900001 步骤 1 完成！"), 1);

    // The last step ends the tutorial.
    Show(MakeHook("Hook2", 2, TutorialTypes::ScreenDrag));
    EXPECT_TRUE(PartShown("Drag"));
    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Drag"));
    Show(MakeHook("Hook3", 3, TutorialTypes::PortraitClick));
    // Having the last step on screen is not enough. The tutorial counts as passed after its click,
    // which empties the key and marks the record completed.
    EXPECT_FALSE(Runner().IsTutorialPassed());
    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Portrait"));
    EXPECT_TRUE(Key().IsEmpty());
    EXPECT_EQ(Key().ID, "");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Archive().GetTutorialDataArchive("900001")->IsCompleted);
    EXPECT_TRUE(Runner().IsTutorialPassed());
    EXPECT_FALSE(Archive().IsTutorialHandling());
}

// A second hook under a taken key is dropped, not queued: once the first is destroyed the key
// yields null, and the second must be registered again to count.
TEST_F(TutorialRunnerTest, TheFirstLiveHookOfAKeyWinsAndADestroyedOneIsAbsent) {
    TutorialEvent* first = MakeHook("First", 1, TutorialTypes::PortraitClick);
    TutorialEvent* second = MakeHook("Second", 1, TutorialTypes::PortraitClick);
    Runner().RegisterEvent(first);
    Runner().RegisterEvent(second);
    const data::TutorialKey key{"900001", 1};
    EXPECT_EQ(Runner().GetEvent(key), first);

    D().GetWorld().Destroy(first->GetGameObject());
    // Destroy is followed by a frame before the lookup, so that the object is gone when GetEvent
    // is asked.
    Step();
    EXPECT_EQ(Runner().GetEvent(key), nullptr);
    // A gone hook does not start its step either.
    Runner().SetCurrentTutorial("900001", 1);
    Runner().TryStartCurrentEvent();
    EXPECT_FALSE(Archive().IsTutorialHandling());

    Runner().RegisterEvent(second);
    EXPECT_EQ(Runner().GetEvent(key), second);
    // Second was never activated, yet its step starts: this call asks for a registered, living
    // hook, not for an active one.
    Runner().TryStartCurrentEvent();
    EXPECT_TRUE(Archive().IsTutorialHandling());
}

// Losing the hook must undo everything the step had put up without losing progress. The handling
// flag, the current event, the panel's parts and the pause go, while the ID and step stay, so a
// new hook can resume the same step. The three ways of leaving are crossed with a step that pauses
// and one that does not.
TEST_F(TutorialRunnerTest, AStepWhoseHookLeavesGoesBackToWaitingUnderItsKey) {
    enum class Leave { Disabled, Destroyed, SceneReload };
    struct Case {
        const char* name;
        int step;  // step 0 pauses the game, step 1 points at a button
        TutorialTypes type;
        Leave leave;
    };
    const Case cases[] = {
        {"a paused step, hook disabled", 0, TutorialTypes::PortraitClick, Leave::Disabled},
        {"a paused step, hook destroyed", 0, TutorialTypes::PortraitClick, Leave::Destroyed},
        {"a paused step, scene reloaded", 0, TutorialTypes::PortraitClick, Leave::SceneReload},
        {"a button step, hook disabled", 1, TutorialTypes::BtnClick, Leave::Disabled},
        {"a button step, hook destroyed", 1, TutorialTypes::BtnClick, Leave::Destroyed},
        {"a button step, scene reloaded", 1, TutorialTypes::BtnClick, Leave::SceneReload},
    };
    // A part of the panel in force, wherever its camera is.
    auto partShown = [&](const char* part) {
        // The path is taken from the panel itself because a reloaded scene may hold it elsewhere
        // than kPanel. No panel at all counts as not shown.
        GameObject* panel = Runner().PanelObject();
        return panel != nullptr && D().IsShown(panel->GetPath() + "/" + part);
    };
    bool fresh = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has prepared the first case. Later ones need a new driver, since each case ends
        // with its step back on screen.
        if (!fresh) {
            NewDriver();
            MakeMenu();
            D().Facade().LoadGameArchive();
            Step();
        }
        fresh = false;
        const char* part = c.type == TutorialTypes::BtnClick ? "Hand" : "Portrait";
        // Step 0 stops time and step 1 leaves it running, so the same value is expected before the
        // hook leaves and after it returns.
        const float onScreenScale = c.step == 0 ? 0.0f : 1.0f;
        Runner().SetCurrentTutorial("900001", c.step);
        TutorialEvent* hook = MakeHook("Hook", c.step, c.type);
        Show(hook);
        ASSERT_TRUE(Archive().IsTutorialHandling());
        ASSERT_TRUE(partShown(part));
        ASSERT_EQ(engine::Time::TimeScale(), onScreenScale);

        switch (c.leave) {
            case Leave::Disabled: hook->GetGameObject()->SetActive(false); break;
            case Leave::Destroyed:
                D().GetWorld().Destroy(hook->GetGameObject());
                Step();
                break;
            case Leave::SceneReload: ASSERT_TRUE(D().LoadScene("SampleMenu")); break;
        }
        EXPECT_FALSE(Archive().IsTutorialHandling());
        EXPECT_EQ(Runner().CurrentEvent(), nullptr);
        for (const char* p : {"Portrait", "Hand", "Drag"}) EXPECT_FALSE(partShown(p)) << p;
        // Matters most for the paused step: if the scale stayed at 0 with the panel gone, there
        // would be nothing left to click to resume the game.
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(Key().ID, "900001");
        EXPECT_EQ(Key().Step, c.step);
        EXPECT_EQ(Count("引导 ID=900001 Step=" + std::to_string(c.step) + " 离开画面，等待再次触发..."), 1);

        // Its hook active again (a new one where the old is gone) puts the step back on screen.
        if (c.leave != Leave::Disabled) hook = MakeHook("HookAgain", c.step, c.type);
        // A merely disabled hook is activated again as the same object. In the other two cases the
        // old pointer refers to a destroyed object and has been replaced.
        Show(hook);
        EXPECT_TRUE(Archive().IsTutorialHandling());
        EXPECT_EQ(Runner().CurrentEvent(), hook);
        EXPECT_TRUE(partShown(part));
        EXPECT_EQ(engine::Time::TimeScale(), onScreenScale);
    }
}

// An empty key counts as passed. For "900001" the border lies between 27 and 28, and later steps
// such as 31 stay passed.
TEST_F(TutorialRunnerTest, PassedByKey) {
    struct Case {
        const char* id;
        int step;
        bool passed;
    };
    const Case cases[] = {{"", 0, true}, {"900001", 0, false}, {"900001", 27, false}, {"900001", 28, true},
                          {"900001", 31, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.step));
        // The key goes straight into the archive with no hook involved, so the answer depends on
        // the key alone.
        Archive().SetCurrentTutorialKey(data::TutorialKey{c.id, c.step});
        EXPECT_EQ(Runner().IsTutorialPassed(), c.passed);
    }
}

// Each name is looked up at any depth below the object found so far: "A" is found through Middle,
// and "B" through Deep below A. An empty name ends the walk with what it has, so "A//B" gives A. A
// missing name, an empty path or no root gives null, with no fallback to the handler field.
TEST_F(TutorialRunnerTest, TheHandlerFoundByNames) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", GameObject::Create("Middle", root));
    GameObject* b = GameObject::Create("B", GameObject::Create("Deep", a));
    GameObject* own = GameObject::Create("Own");
    struct Case {
        const char* name;
        bool byName;
        GameObject* findRoot;
        const char* path;
        GameObject* found;
    };
    const Case cases[] = {
        {"the field without the switch", false, root, "A/B", own},
        {"two names", true, root, "A/B", b},
        {"one name", true, root, "A", a},
        {"a missing name", true, root, "A/C", nullptr},
        {"an empty name stops the walk", true, root, "A//B", a},
        {"no names", true, root, "", nullptr},
        {"no root", true, nullptr, "A/B", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Own is set in every case, so a null result shows that the field is ignored while the
        // name switch is on.
        TutorialEvent* hook = MakeHook("Hook", 5, TutorialTypes::BtnClick, own);
        hook->handlerByNameEnable = c.byName;
        hook->handlerFindRoot = c.findRoot;
        hook->handlerName = c.path;
        EXPECT_EQ(hook->GetHandler(), c.found);
    }
}

// The switch holds back the start, not the registration. Once it is off, TryStartCurrentEvent
// finds the hook shown earlier without its being activated again.
TEST_F(TutorialRunnerTest, TheDisableSwitchKeepsEveryStepOff) {
    GameObject* global = GameObject::Create("Global");
    auto* setting = global->AddComponent<core::GlobalSetting>();
    setting->IsDisableTutorial = true;
    Runner().SetCurrentTutorial("900001", 0);
    Show(MakeHook("Hook0", 0, TutorialTypes::PortraitClick));
    EXPECT_FALSE(Archive().IsTutorialHandling());
    setting->IsDisableTutorial = false;
    Runner().TryStartCurrentEvent();
    EXPECT_TRUE(Archive().IsTutorialHandling());
}

// The panel is a child of the camera and dies with it. The runner must then report no panel
// instead of keeping the old one, and build another for the next step.
TEST_F(TutorialRunnerTest, AfterTheCameraIsGoneThePanelIsMadeAgainUnderTheNewOne) {
    Runner().SetCurrentTutorial("900001", 1);
    Show(MakeHook("Hook1", 1, TutorialTypes::PortraitClick));
    ASSERT_NE(D().Find(kPanel), nullptr);
    ASSERT_TRUE(D().Click(std::string(kPanel) + "/Portrait"));

    // The scene that held camera and panel is gone.
    D().GetWorld().Destroy(D().Find("UI Camera"));
    Step();
    EXPECT_EQ(Runner().CurPlayTutorial(), nullptr);
    GameObject* camera = GameObject::Create("New Camera");
    camera->SetLayer(UiLayer());
    // The panel goes under a camera that draws the hook's layer, so the mask has to include the
    // interface layer.
    camera->AddComponent<engine::Camera>()->cullingMask = engine::LayerMask::Of(UiLayer());

    Show(MakeHook("Hook2", 2, TutorialTypes::BtnClick));
    EXPECT_TRUE(D().IsShown("New Camera/UI_Prefab_Panel_Totorial/Hand"));
    ASSERT_NE(Runner().CurPlayTutorial(), nullptr);
}

// CloseTutorialLevelID selects the level whose lock decides. "0" falls back to the hint's own
// level 81103, "1" hides the hints even while both levels are locked, and another value names the
// level itself: with "81102", unlocking 81103 changes nothing, but unlocking 81102 hides both
// hints.
TEST_F(TutorialRunnerTest, SoftHintsFollowTheCloudLevelAndItsLock) {
    auto* hints = controller_->GetComponent<frontend::SoftTutorailUtil>();
    ASSERT_NE(hints, nullptr);
    ASSERT_EQ(hints->levelID, "81103");
    auto cloud = std::make_shared<platform::CloudTriggerData>();
    // The list shares this object, so changing its field below changes what the hints read.
    platform::CloudParamUtil::GetInstance().CloudTriggerDataList().push_back(cloud);
    struct Case {
        const char* cloudValue;
        const char* unlocked;  // the level unlocked for the case, or null
        bool shown;
    };
    const Case cases[] = {
        {"0", nullptr, true},     {"0", "81103", false},    {"1", nullptr, false},
        {"81102", nullptr, true}, {"81102", "81102", false}, {"81102", "81103", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cloudValue) + " " + (c.unlocked ? c.unlocked : "-"));
        cloud->CloseTutorialLevelID = c.cloudValue;
        // Both levels are written in each case, so an unlock from the case before doesn't carry
        // over. A null unlocked locks both and is never turned into a string.
        for (const char* id : {"81102", "81103"})
            if (auto level = Archive().LevelDatas().FindOrNull(id)) level->UnLock = c.unlocked && id == std::string(c.unlocked);
        hints->Refresh();
        EXPECT_EQ(hints->goGateModeBtn->ActiveSelf(), c.shown);
        EXPECT_EQ(hints->goPrepareBattleBtn->ActiveSelf(), c.shown);
    }
    // The map and the pre-battle page refresh them when shown: the hint's level unlocked hides them.
    cloud->CloseTutorialLevelID = "0";
    auto level = Archive().LevelDatas().FindOrNull("81103");
    ASSERT_NE(level, nullptr);
    for (frontend::GameUIType page : {frontend::GameUIType::LevelSelect, frontend::GameUIType::PreBattleNormal}) {
        SCOPED_TRACE(static_cast<int>(page));
        level->UnLock = false;
        // Brings the hints back first. After the unlock Refresh is not called here, so their
        // disappearance must come from showing the page.
        hints->Refresh();
        ASSERT_TRUE(hints->goGateModeBtn->ActiveSelf());
        level->UnLock = true;
        D().GetLog().Clear();
        controller_->ShowNextPanel(page);
        EXPECT_EQ(Count("关闭软引导！"), 1);
        EXPECT_FALSE(hints->goGateModeBtn->ActiveSelf());
        EXPECT_FALSE(hints->goPrepareBattleBtn->ActiveSelf());
    }
    // A step on screen hides them.
    level->UnLock = false;
    // The level is locked again, which alone would show the hints, so the handling flag takes
    // precedence over the lock.
    Archive().SetIsTutorialHandling(true);
    hints->Refresh();
    EXPECT_FALSE(hints->goGateModeBtn->ActiveSelf());
}

}  // namespace

namespace {

// Keys compare by ID and step together, and ResetProgress clears both. The completion flag is
// saved as the text "True" rather than a JSON boolean, and loading has to turn it back.
TEST(TutorialRecords, KeysAndTheSavedCompletion) {
    data::TutorialKey key{"900001", 3};
    const data::TutorialKey next{"900001", 4};
    EXPECT_FALSE(key.IsSameKey(next));
    EXPECT_TRUE(key.IsSameKey(data::TutorialKey{"900001", 3}));
    EXPECT_NE(data::TutorialKeyComparer()(key), data::TutorialKeyComparer()(next));
    key.ResetProgress();
    EXPECT_EQ(key.ID, "");
    EXPECT_EQ(key.Step, 0);
    EXPECT_TRUE(key.IsEmpty());
    EXPECT_FALSE(next.IsEmpty());

    archive::TutorialDataArchive saved;
    saved.ID = "900001";
    saved.IsCompleted = true;
    const auto json = saved.ToJson();
    EXPECT_EQ(json["IsCompleted"], "True");
    archive::TutorialDataArchive loaded;
    // Going through dump and parse reads the record from text, as a saved file would give it, and
    // not from the object just built.
    loaded.LoadData(nlohmann::json::parse(json.dump()));
    EXPECT_EQ(loaded.ID, "900001");
    EXPECT_TRUE(loaded.IsCompleted);
}

}  // namespace
