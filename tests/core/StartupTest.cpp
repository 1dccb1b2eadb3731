// Start-up: the component centre, the facade's data load and save guards; the entry scene's
// exit dialog is played in EntrySceneTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/core/BaseComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/platform/OskelAppUtil.h"
#include "tests/support/EngineFixture.h"

namespace clash_a {
class Twin : public core::ComponentBase {
    LS_COMPONENT(Twin, core::ComponentBase)
};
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

class Startup : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
        MakeEngine(LONGSHOT_RESOURCES_DIR);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
    }
    void Boot() {
        ASSERT_TRUE(Eng().GetScenes().LoadNow("Scene_Entry"));
        Step(1, 0.02f);
    }
    engine::GameObject* Obj(const std::string& path) {
        for (engine::GameObject* root : World().AllRoots()) {
            if (root->GetName() == path) return root;
            const auto slash = path.find('/');
            if (slash != std::string::npos && root->GetName() == path.substr(0, slash))
                if (auto* hit = root->FindChild(path.substr(slash + 1))) return hit;
        }
        return nullptr;
    }
    int Count(const std::string& text) {
        int n = 0;
        for (const auto& e : log_.Entries()) n += e.text == text;
        return n;
    }
};

TEST_F(Startup, TheEntrySceneRegistersTheSixComponentsInOrder) {
    Boot();
    EXPECT_EQ(GameEntry::RegisteredNames(),
              (std::vector<std::string>{"BaseComponent", "AntiaddictionComponent", "EventComponent", "AdComponent",
                                        "LocalizationComponent", "SettingComponent"}));
    EXPECT_NE(GameEntry::Base(), nullptr);
    EXPECT_NE(GameEntry::Setting(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "公共组件中间版本：v4.0.4"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "当前编辑器游戏语言为：Unspecified"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "设置游戏速度为：1"));
    // The centre survives scene loads.
    EXPECT_EQ(Obj("Framework Root")->GetScene(), World().PersistentScene());
    EXPECT_TRUE(GameHelper::Instance().IsArchiveLoaded);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(Startup, ShortNameClashRaisesATypeErrorAndADeadEntryGivesWay) {
    Boot();
    engine::GameObject* centre = Obj("Framework Root");
    auto* first = engine::GameObject::Create("A", centre)->AddComponent<clash_a::Twin>();
    GameEntry::RegisterComponent(first);
    engine::GameObject::Create("B", centre)->AddComponent<clash_b::Twin>();
    EXPECT_EQ(GameEntry::GetFrameworkComponent<clash_a::Twin>(), first);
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
        loadedInFirst = g.IsArchiveLoaded;
    });
    auto note = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
    g.OnRoleLevelChanged.Add(note("OnRoleLevelChanged"));
    g.OnPlayerInfoChanged.Add(note("OnPlayerInfoChanged"));
    g.OnSettingsChanged.Add(note("OnSettingsChanged"));
    g.OnPlayerMoneyChangedEvent.Add(note("OnPlayerMoneyChangedEvent"));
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
    std::vector<std::string> lines;
    // The facade's own framing, around whatever the table and archive steps log.
    for (const auto& e : log_.Entries())
        if (e.level == LogLevel::Info && (e.text.rfind("==========", 0) == 0 || e.text.rfind("数据加载完成", 0) == 0))
            lines.push_back(e.text);
    EXPECT_EQ(lines, framing);

    order.clear();
    g.LoadGameArchive();
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Count("==========数据已经加载=========="), 1);
    EXPECT_EQ(Count("==========加载数据=========="), 1);
}

TEST_F(Startup, SavesAreRefusedUntilTheLoadHasCompleted) {
    GameHelper& g = GameHelper::Instance();
    g.SaveArchiveToLocal();
    g.SaveArchiveBackupToLocal();
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "数据尚未加载，无法存档！"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "数据尚未加载，无法保存备用存档！"));
    EXPECT_EQ(Count("保存存档+"), 0);
    g.LoadGameArchive();
    g.SaveArchiveToLocal();
    g.SaveArchiveBackupToLocal();
    EXPECT_EQ(Count("保存存档+"), 1);
    EXPECT_EQ(Count("保存存档-"), 1);
    EXPECT_EQ(Count("保存备用存档+"), 1);
    EXPECT_EQ(Count("保存备用存档-"), 1);
}

TEST_F(Startup, GameSpeedPauseAndResume) {
    Boot();
    core::BaseComponent* base = GameEntry::Base();
    base->SetGameSpeed(2);
    base->PauseGame();
    base->PauseGame();
    EXPECT_TRUE(base->IsGamePaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    base->ResumeGame();
    EXPECT_EQ(base->GetGameSpeed(), 2.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
    base->SetGameSpeed(-3);
    EXPECT_EQ(base->GetGameSpeed(), 0.0f);
    EXPECT_TRUE(base->IsGamePaused());
    base->ResetNormalGameSpeed();
    EXPECT_TRUE(base->IsNormalGameSpeed());
    EXPECT_EQ(engine::Application::SleepTimeout(), -1);
    EXPECT_TRUE(engine::Application::RunInBackground());
}

}  // namespace
