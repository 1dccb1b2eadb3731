// Start-up: the component centre, the facade's data load and save guards; the entry scene's
// exit dialog is played in EntrySceneTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/frontend/CloudArchiveEntry.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/core/BaseComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalComponent.h"
#include "src/core/GlobalSetting.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/OutLog.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/ExitDialog.h"
#include "src/platform/OskelAppUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameBoot.h"

namespace clash_a {
// Shares its short class name with the other Twin below while living in another namespace.
// ShortNameClashRaisesATypeErrorAndADeadEntryGivesWay uses the pair to make two types compete for
// one short name in the component centre.
class Twin : public core::ComponentBase {
    LS_COMPONENT(Twin, core::ComponentBase)
};
// The registered names carry the namespace and so stay distinct, which lets both types register
// side by side even though their short names are equal.
LS_REGISTER_COMPONENT(Twin, "tests.clash_a.Twin") {}
}  // namespace clash_a
namespace clash_b {
class Twin : public core::ComponentBase {
    LS_COMPONENT(Twin, core::ComponentBase)
};
LS_REGISTER_COMPONENT(Twin, "tests.clash_b.Twin") {}
}  // namespace clash_b

namespace {

using core::GameEntry;
using core::GameHelper;
using engine::LogLevel;

// Gives each test a fresh engine and facade but does not boot by itself. Tests that need scenes
// call Boot first; those that drive GameHelper directly skip it, so they begin with the archive
// not yet loaded.
class Startup : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // GameHelper and OskelAppUtil hold static state that outlives a single test, so it is
        // reset before the engine is made and whatever an earlier test left behind cannot
        // influence start-up.
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
        MakeEngine(LONGSHOT_RESOURCES_DIR);
    }
    void TearDown() override {
        // The base teardown runs before the resets, so anything it still changes in the static
        // state is wiped as well.
        EngineFixture::TearDown();
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
    }
    void Boot() {
        // ASSERT macros return without a value, which is why this helper and Click are void. The
        // lambda is how the boot helper advances the engine, one frame of 0.02 seconds per call.
        ASSERT_TRUE(testsupport::BootToEntryScene(Eng(), [this] { Step(1, 0.02f); }));
    }
    // Finds an object by root name or by a path below a root, and returns null if nothing matches.
    // For "UI Root/ExitDialog/BtnExit" the slash is at index 7, so the root must be called "UI
    // Root" and FindChild receives "ExitDialog/BtnExit". A root that has the right name but not
    // the child does not end the search, because several roots may share a name.
    engine::GameObject* Obj(const std::string& path) {
        for (engine::GameObject* root : World().AllRoots()) {
            if (root->GetName() == path) return root;
            const auto slash = path.find('/');
            if (slash != std::string::npos && root->GetName() == path.substr(0, slash))
                if (auto* hit = root->FindChild(path.substr(slash + 1))) return hit;
        }
        return nullptr;
    }
    void Click(const std::string& path) {
        engine::GameObject* button = Obj(path);
        ASSERT_NE(button, nullptr) << path;
        // The click event is raised straight on the button's listener, so no pointer input is
        // simulated. Handlers must already be bound, which is why the tests step a frame after
        // showing a dialog.
        engine::ui::PointerListener::Get(button)->onClick.Raise(button);
    }
    int Count(const std::string& text) {
        int n = 0;
        // Compares the whole text and ignores the level; each match adds 1 through the bool to int
        // conversion. A line that merely contains the text is not counted.
        for (const auto& e : log_.Entries()) n += e.text == text;
        return n;
    }
};

TEST_F(Startup, TheEntrySceneRegistersTheSixComponentsInOrder) {
    Boot();
    // Comparing whole vectors pins the order too, so a component that is added, missing or
    // registered in another place fails here.
    EXPECT_EQ(GameEntry::RegisteredNames(),
              (std::vector<std::string>{"BaseComponent", "AntiaddictionComponent", "EventComponent", "AdComponent",
                                        "LocalizationComponent", "SettingComponent"}));
    EXPECT_NE(GameEntry::Base(), nullptr);
    EXPECT_NE(GameEntry::Setting(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "公共组件中间版本：v4.0.4"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "当前编辑器游戏语言为：Unspecified"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "设置游戏速度为：1"));
    // The start scene has moved on to the entry scene once; the centre survives scene loads.
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Scene_Entry");
    // The camera belongs to the start scene, so its absence shows that the scene was really
    // unloaded and not just joined by the entry scene.
    EXPECT_EQ(Obj("Start Camera"), nullptr);
    EXPECT_EQ(Count("实例化 NetImageUtil"), 1);
    EXPECT_EQ(Obj("Framework Root")->GetScene(), World().PersistentScene());
    EXPECT_TRUE(GameHelper::Instance().IsArchiveLoaded);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(Startup, ThePersistentRootsStartWithTheEntrySceneAllSwitchesOff) {
    Boot();
    engine::GameObject* global = Obj("Global");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetScene(), World().PersistentScene());
    ASSERT_NE(core::GlobalComponent::Instance(), nullptr);
    // Comparing object pointers shows that the component sits on this very root, not on a second
    // object with the same name.
    EXPECT_EQ(core::GlobalComponent::Instance()->GetGameObject(), global);
    ASSERT_NE(core::OutLog::Instance(), nullptr);
    EXPECT_EQ(core::OutLog::Instance()->GetGameObject(), global);
    EXPECT_FALSE(core::OutLog::Instance()->GetWriteToFile());
    ASSERT_NE(archive::GlobalCloudArchive::Instance(), nullptr);
    EXPECT_EQ(archive::GlobalCloudArchive::Instance()->GetGameObject(), global);
    EXPECT_EQ(archive::GlobalCloudArchive::Instance()->GetArchiveOpType(), archive::GlobalCloudArchive::ArchiveOpType::Invalid);

    const core::GlobalSetting* s = core::GlobalSetting::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetGameObject(), global);
    for (const bool on : {s->demoMode, s->CheckByPhoneTime, s->IsTimeZoneUTC, s->IsTestBulletTime, s->IsUnlockLevelMap,
                          s->IsForceFullStar, s->ConnTestServer, s->DisableRankCache, s->TestNetDayChange,
                          s->IsDisableTutorial})
        EXPECT_FALSE(on);
    EXPECT_EQ(s->AddExpToRole, 1);
    EXPECT_EQ(s->LatestDungeonRound, -1);
    EXPECT_EQ(s->RebateInterval, -1);
    EXPECT_FALSE(GameHelper::IsTestMode);

    std::vector<std::string> lines;
    // The log is filtered down to these lines and then compared as a list. Other messages in
    // between do no harm, but a repeated, missing or reordered line fails. The order shows that
    // "OutLog start func." comes after GlobalCloudArchive has been created, not right after OutLog
    // itself.
    const std::vector<std::string> wanted = {"实例化 GlobalComponent", "实例化 GlobalSetting", "实例化 OutLog",
                                             "OutLog is start",        "实例化 GlobalCloudArchive", "OutLog start func.",
                                             "加载云存档跨平台逻辑"};
    for (const auto& e : log_.Entries())
        if (std::find(wanted.begin(), wanted.end(), e.text) != wanted.end()) lines.push_back(e.text);
    EXPECT_EQ(lines, wanted);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
    EXPECT_TRUE(core::OutLog::ScreenLines().empty());
}

TEST_F(Startup, ThePersistentRootsOutliveSceneLoadsAndLaterCopiesGo) {
    Boot();
    engine::GameObject* global = Obj("Global");
    ASSERT_NE(global, nullptr);
    ASSERT_TRUE(Eng().GetScenes().LoadNow("Menu"));
    Step(1, 0.02f);
    // Pointer equality proves that the same object survived the load; a root recreated under the
    // same name would fail.
    EXPECT_EQ(Obj("Global"), global);

    // A scene opened on its own brings copies of the roots; they give way.
    ASSERT_TRUE(Eng().GetScenes().LoadNow("Chapter1"));
    Step(1, 0.02f);
    int copies = 0;
    // Obj stops at the first match and would hide a duplicate, so the roots are counted here
    // instead.
    for (engine::GameObject* root : World().AllRoots()) copies += root->GetName() == "Global";
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(core::GlobalComponent::Instance()->GetGameObject(), global);
    EXPECT_EQ(core::GlobalSetting::Instance()->GetGameObject(), global);
    EXPECT_EQ(core::OutLog::Instance()->GetGameObject(), global);
    EXPECT_EQ(archive::GlobalCloudArchive::Instance()->GetGameObject(), global);
    // The count covers the whole test, boot and both loads included, so exactly one second
    // instance was ever turned away.
    EXPECT_EQ(Count("跳过二次实例化！GlobalComponent"), 1);
}

TEST_F(Startup, TheCloudEntryRunsOnTheEntrySceneRoots) {
    Boot();
    // Until a menu page carries the entry, it is put beside the scene's menu controller here.
    engine::GameObject* root = Obj("UI Root");
    ASSERT_NE(root, nullptr);
    auto* controller = Obj("UI Root/Prefab_LoginScene_UI_Root")->GetComponent<frontend::EntryUIController>();
    ASSERT_NE(controller, nullptr);
    // Instantiates the template under UI Root, so that the path "UI
    // Root/CloudArchiveEntry/BtnSave" used below can be resolved.
    auto load = [&](const char* name) {
        return engine::Instantiate(*Eng().GetResources().Load<engine::Template>(name), root);
    };
    auto* entry = load("UI/CloudArchiveEntry")->GetComponent<frontend::CloudArchiveEntry>();
    ASSERT_NE(entry, nullptr);
    // Wired by hand before the first step, so the entry already has its controller when its first
    // frame runs.
    entry->entryController = controller;
    Step(1, 0.02f);
    // Looks the task up afresh on each call, so the same lambda serves before and after the save.
    // A missing task gives -1, which cannot be confused with an amount of zero.
    const auto task = [] {
        const auto* t = GameHelper::Instance().PlayerArchive->TaskDatas().Find(frontend::CloudArchiveEntry::kCloudSaveTaskId);
        return t != nullptr ? (*t)->Amount : -1;
    };
    const int before = task();
    // Rules out the -1 of a missing task, so the later comparison with before + 1 is between two
    // real amounts.
    ASSERT_GE(before, 0);

    Click("UI Root/CloudArchiveEntry/BtnSave");
    Step(1, 0.02f);  // the dialog binds its buttons when it shows
    Click("UI Root/Prefab_LoginScene_UI_Root/ConfirmDialog/BtnOk");
    Step(1, 0.02f);  // the desktop sign-in answers on the next frame
    EXPECT_EQ(Count("OnSaveArchiveDone"), 1) << log_.Dump();
    EXPECT_EQ(controller->confirmDialog->contentLabel->text,
              core::LocalizationUtility::GetValue4("TIP_CLOUD_SAVE_SAVE_DONE"));
    // If the lookup handed back the key itself, the check above could pass with untranslated text
    // on both sides; this one excludes that.
    EXPECT_NE(core::LocalizationUtility::GetValue4("TIP_CLOUD_SAVE_SAVE_DONE"), "TIP_CLOUD_SAVE_SAVE_DONE");
    EXPECT_EQ(task(), before + 1);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(Startup, ShortNameClashRaisesATypeErrorAndADeadEntryGivesWay) {
    Boot();
    engine::GameObject* centre = Obj("Framework Root");
    auto* first = engine::GameObject::Create("A", centre)->AddComponent<clash_a::Twin>();
    GameEntry::RegisterComponent(first);
    // The second Twin is created but not registered here, so the short name still belongs to the
    // first.
    engine::GameObject::Create("B", centre)->AddComponent<clash_b::Twin>();
    EXPECT_EQ(GameEntry::GetFrameworkComponent<clash_a::Twin>(), first);
    // The entry for "Twin" holds a clash_a::Twin. Asking for the other type must throw rather than
    // return a wrongly typed pointer, even though a live clash_b::Twin exists under the same
    // centre.
    EXPECT_THROW(GameEntry::GetFrameworkComponent<clash_b::Twin>(), core::TypeError);

    World().Destroy(first->GetGameObject());
    Step(1, 0.02f);
    // The dead entry no longer answers; the next lookup finds and registers the live one.
    EXPECT_EQ(GameEntry::GetFrameworkComponent("Twin"), nullptr);
    auto* b = GameEntry::GetFrameworkComponent<clash_b::Twin>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(GameEntry::GetFrameworkComponent("Twin"), b);
}

TEST_F(Startup, LoadRaisesTheFourteenEventsInOrderEveryTime) {
    GameHelper& g = GameHelper::Instance();
    EXPECT_FALSE(g.IsArchiveLoaded);
    EXPECT_EQ(g.PlayerArchive, nullptr);
    EXPECT_EQ(g.LevelType, core::LevelType::Normal);
    std::vector<std::string> order;
    bool loadedInFirst = false;
    g.OnArchiveLoaded.Add([&] {
        order.push_back("OnArchiveLoaded");
        // Samples the flag inside the first handler, because a check after the load could not tell
        // whether it was set before or after the events went out.
        loadedInFirst = g.IsArchiveLoaded;
    });
    // The returned closure copies the name pointer and refers only to the vector. Capturing the
    // parameter by reference would leave it dangling once note returns.
    auto note = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
    g.OnRoleLevelChanged.Add(note("OnRoleLevelChanged"));
    g.OnPlayerInfoChanged.Add(note("OnPlayerInfoChanged"));
    g.OnSettingsChanged.Add(note("OnSettingsChanged"));
    g.OnPlayerMoneyChangedEvent.Add(note("OnPlayerMoneyChangedEvent"));
    // Handlers with arguments record what they received, so a wrong argument shows up as "(?)" in
    // the order comparison.
    g.BuyWeaponSuccessEvent.Add([&](core::BuyType t) { order.push_back(t == core::BuyType::All ? "Buy(All)" : "Buy(?)"); });
    g.RoleOpTypeChangedEvent.Add([&](core::RoleOpType t) { order.push_back(t == core::RoleOpType::All ? "RoleOp(All)" : "RoleOp(?)"); });
    g.OnTaskChanged.Add(note("OnTaskChanged"));
    g.OnLevelProgressLoaded.Add(note("OnLevelProgressLoaded"));
    g.OnBattlePropChanged.Add(note("OnBattlePropChanged"));
    g.OnRoleStateChanged.Add([&](core::RoleStateChangeType a, core::StateChangeType b, int v) {
        order.push_back(a == core::RoleStateChangeType::All && b == core::StateChangeType::Refresh && v == 0
                            ? "RoleState(All,Refresh,0)" : "RoleState(?)");
    });
    g.OnDailyGiftChanged.Add(note("OnDailyGiftChanged"));
    g.OnShopDataLoaded.Add(note("OnShopDataLoaded"));
    g.OnDungeonSelected.Add(note("OnDungeonSelected"));
    // These two events must stay silent during a load; if either were raised, "never" would enter
    // the list and break the comparison.
    g.OnPurchaseDisplayRefresh.Add(note("never"));
    g.OnDateChanged.Add(note("never"));

    const std::vector<std::string> expected = {
        "OnArchiveLoaded", "OnRoleLevelChanged", "OnPlayerInfoChanged", "OnSettingsChanged",
        "OnPlayerMoneyChangedEvent", "Buy(All)", "RoleOp(All)", "OnTaskChanged", "OnLevelProgressLoaded",
        "OnBattlePropChanged", "RoleState(All,Refresh,0)", "OnDailyGiftChanged", "OnShopDataLoaded",
        "OnDungeonSelected"};
    g.LoadGameArchive();
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(loadedInFirst);
    const std::vector<std::string> framing = {"==========加载数据==========", "数据加载完成，验证部分存档有效性！+",
                                              "数据加载完成，验证部分存档有效性！-", "数据加载完成，通知所有代理组件！+",
                                              "数据加载完成，通知所有代理组件！-"};
    // Searching with rfind from position 0 is a prefix test. The lines are gathered before the
    // second load, whose own message also begins with the equals signs and would be picked up.
    std::vector<std::string> lines;
    // The facade's own framing, around whatever the table and archive steps log.
    for (const auto& e : log_.Entries())
        if (e.level == LogLevel::Info && (e.text.rfind("==========", 0) == 0 || e.text.rfind("数据加载完成", 0) == 0))
            lines.push_back(e.text);
    EXPECT_EQ(lines, framing);

    order.clear();
    // A repeated load notifies the listeners again in full but does not read the data again: the
    // "already loaded" line appears once and the loading line stays at one.
    g.LoadGameArchive();
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Count("==========数据已经加载=========="), 1);
    EXPECT_EQ(Count("==========加载数据=========="), 1);
}

TEST_F(Startup, ResetForTestsPutsTheStaticSettingsBack) {
    // Each value differs from its default, for example 7 against 100 for VersionCode, so a field
    // that the reset forgot would be noticed.
    GameHelper::StatisticalCode = "SET";
    GameHelper::VersionCode = 7;
    GameHelper::gameUIType = core::GameUIType::Main;
    GameHelper::IsTestMode = true;
    GameHelper::LargeScreenInches = 1;
    GameHelper::X = 1920;
    GameHelper::LengthXY = 9;
    GameHelper::GAME_MAIN_URL = "set";
    GameHelper::ResetForTests();
    EXPECT_EQ(GameHelper::StatisticalCode, "");
    EXPECT_EQ(GameHelper::VersionCode, 100);
    EXPECT_EQ(GameHelper::gameUIType, core::GameUIType::Login);
    EXPECT_FALSE(GameHelper::IsTestMode);
    EXPECT_EQ(GameHelper::LargeScreenInches, 4.656448f);
    EXPECT_EQ(GameHelper::X, 0);
    EXPECT_EQ(GameHelper::LengthXY, 0);
    EXPECT_EQ(GameHelper::GAME_MAIN_URL, "");
}

TEST_F(Startup, SavesAreRefusedUntilTheLoadHasCompleted) {
    GameHelper& g = GameHelper::Instance();
    g.SaveArchiveToLocal();
    g.SaveArchiveBackupToLocal();
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "数据尚未加载，无法存档！"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "数据尚未加载，无法保存备用存档！"));
    // The refusal must come before any saving starts, so even the opening line of a save may not
    // appear.
    EXPECT_EQ(Count("保存存档+"), 0);
    g.LoadGameArchive();
    g.SaveArchiveToLocal();
    g.SaveArchiveBackupToLocal();
    // Counts run over the whole test, so exactly one means that the save after the load went
    // through and the refused one added nothing.
    EXPECT_EQ(Count("保存存档+"), 1);
    EXPECT_EQ(Count("保存存档-"), 1);
    EXPECT_EQ(Count("保存备用存档+"), 1);
    EXPECT_EQ(Count("保存备用存档-"), 1);
}

TEST_F(Startup, ADestroyedLoaderIsNeverCalledByTheExitDialog) {
    Boot();
    engine::GameObject* dialogObject = Obj("UI Root/ExitDialog");
    ASSERT_NE(dialogObject, nullptr);
    auto* dialog = dialogObject->GetComponent<frontend::ExitDialog>();
    ASSERT_NE(dialog, nullptr);
    // Shows that a handler was attached at boot; without this, the zero counts after the
    // destruction would prove nothing.
    EXPECT_EQ(dialog->OnExitBtnClick.Count(), 1u);
    World().Destroy(Obj("DataLoader"));
    Step(1, 0.02f);
    EXPECT_EQ(dialog->OnExitBtnClick.Count(), 0u);
    EXPECT_EQ(dialog->OnContinueBtnClick.Count(), 0u);
    EXPECT_EQ(dialog->OnCloseBtnClick.Count(), 0u);

    dialogObject->SetActive(true);
    Step(1, 0.02f);  // the dialog binds its buttons when it starts
    // Drops everything logged so far, so the count below concerns only the two clicks.
    log_.Clear();
    Click("UI Root/ExitDialog/BtnExit");
    Click("UI Root/ExitDialog/BtnContinue");
    EXPECT_EQ(Count("保存存档+"), 0);
    EXPECT_EQ(engine::Device::Current().QuitCount(), 0);
    EXPECT_TRUE(dialogObject->ActiveSelf()) << "nobody is left to hide it";
}

TEST_F(Startup, GameSpeedPauseAndResume) {
    Boot();
    core::BaseComponent* base = GameEntry::Base();
    base->SetGameSpeed(2);
    base->PauseGame();
    // The second pause must not store the current speed of 0 as the one to return to. The speed
    // goes from 2 to 0, stays at 0, and ResumeGame brings back 2.
    base->PauseGame();
    EXPECT_TRUE(base->IsGamePaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    base->ResumeGame();
    EXPECT_EQ(base->GetGameSpeed(), 2.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
    // Negative speeds are clamped to 0, and a speed of 0 counts as paused even though PauseGame
    // was not called.
    base->SetGameSpeed(-3);
    EXPECT_EQ(base->GetGameSpeed(), 0.0f);
    EXPECT_TRUE(base->IsGamePaused());
    base->ResetNormalGameSpeed();
    EXPECT_TRUE(base->IsNormalGameSpeed());
    EXPECT_EQ(engine::Application::SleepTimeout(), -1);
    EXPECT_TRUE(engine::Application::RunInBackground());
}

}  // namespace
