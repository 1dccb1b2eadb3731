// The battle's heads-up panel on the sample chapter scene: each control reaches its player
// handler, the labels follow the events, the level timer runs out into revive or fail, kills
// build combos and pay, and the pause panel writes the settings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelBattlePause.h"
#include "src/battle_ui/PanelTryWeapon.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::PlayerState;
using battle_ui::GameState;

class BattleControls : public testsupport::BattleFixture {
protected:
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }
    void EnterLevel(const char* levelId = "81101") {
        LoadArchive();
        Helper().SelectNormalLevel(*Helper().GetLevelDataById(levelId));
        EnterScene(Helper().GetLevelDataById(levelId)->ChapterPrefab, 4);
        ASSERT_NE(UI()->GetRolePlayer(), nullptr);
    }
    battle_ui::PanelBattleControl& Panel() { return *UI()->panelBattleControl; }
    engine::GameObject* At(const std::string& path) {
        engine::Transform* t = UI()->GetGameObject()->GetTransform()->Find(path);
        return t != nullptr ? t->GetGameObject() : nullptr;
    }
    void Click(const std::string& path) {
        engine::GameObject* o = At(path);
        ASSERT_NE(o, nullptr) << path;
        engine::ui::PointerListener::Get(o)->onClick.Raise(o);
    }
    std::string Text(const std::string& path) {
        engine::GameObject* o = At(path);
        const auto* label = o != nullptr ? o->GetComponent<engine::ui::Label>() : nullptr;
        return label != nullptr ? label->text : "<none>";
    }
    battle::RoleBase* Enemy(const char* skinId) {
        engine::GameObject* object = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Roles/EnemyRifle01"));
        auto* role = object->GetComponent<battle::RoleBase>();
        role->SetRoleSkinData(Helper().EnemySkinDataDic.FindOrNull(skinId));
        role->HpDamage()->Birth();
        return role;
    }
    battle::RoleNavData Kill(battle::RoleBase* role, battle::DamageType damage = battle::DamageType::DamageBody) {
        battle::RoleNavData data;
        data.Role = role;
        data.WeaponArmPlayerData = std::make_shared<battle::WeaponArmPlayerData>();
        data.WeaponArmPlayerData->DamageType = damage;
        return data;
    }
};

TEST_F(BattleControls, EachControlReachesItsHandler) {
    EnterLevel();
    battle::RolePlayer& player = *UI()->GetRolePlayer();
    struct Row {
        const char* control;
        std::function<bool()> reached;
    };
    const Row rows[] = {
        {"PanelBattleControl/FireBtn", [&] { return player.pendingState != PlayerState::Identity; }},
        {"PanelBattleControl/ConvergeFireBtn", [&] { return Helper().IsConvergeFire; }},
        {"PanelBattleControl/PauseBtn",
         [&] { return UI()->GetGameState() == GameState::Pause && engine::Time::TimeScale() == 0.0f; }},
        {"PanelBattleControl/ShopBtn",
         [&] { return UI()->GetGameState() == GameState::PauseGame && engine::Time::TimeScale() == 0.0f; }},
    };
    for (const Row& row : rows) {
        UI()->ShowNormalPanel();
        player.pendingState = PlayerState::Identity;
        Click(row.control);
        EXPECT_TRUE(row.reached()) << row.control;
    }
    // No poster set: the shop pause lasts until the pause panel's OK.
    Click("PanelBattlePause/OkBtn");
    EXPECT_EQ(UI()->GetGameState(), GameState::Normal);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BattleControls, AStateChangeReleasesTheHeldTriggerAndTwoDragsTurnOnce) {
    EnterLevel();
    battle::RolePlayer& player = *UI()->GetRolePlayer();
    engine::GameObject* fire = At("PanelBattleControl/FireBtn");
    engine::ui::PointerListener::Get(fire)->onPress.Raise(fire, true);
    EXPECT_TRUE(player.firePressed);
    UI()->PauseGame();
    EXPECT_FALSE(player.firePressed);

    engine::GameObject* pad = At("PanelBattleControl/LookTouchPad");
    auto* look = engine::ui::PointerListener::Get(pad);
    look->onDrag.Raise(pad, engine::Vec2(5.0f, 0.0f));
    look->onDrag.Raise(pad, engine::Vec2(2.0f, 1.0f));
    EXPECT_EQ(Panel().lookDelta.x, 2.0f);
    EXPECT_EQ(Panel().lookDelta.y, 1.0f);
}

TEST_F(BattleControls, LabelsFollowTheEvents) {
    EnterLevel();
    battle::RolePlayer& player = *UI()->GetRolePlayer();
    battle::HpDamage& hp = *player.HpDamage();
    struct Row {
        float fraction;
        bool fromDamage;
        bool lowWarning;
    };
    for (const Row& row : {Row{0.2f, true, true}, Row{0.21f, false, false}, Row{1.0f, false, false}}) {
        hp.hp = static_cast<int>(static_cast<float>(hp.hpTotal) * row.fraction + 0.5f);
        player.OnHpChanged.Raise(row.fromDamage);
        EXPECT_EQ(Text("PanelBattleControl/HpBar/HpLabel"), std::to_string(hp.hp) + "/" + std::to_string(hp.hpTotal));
        EXPECT_EQ(At("PanelBattleControl/BloodWarning1")->ActiveSelf(), row.lowWarning) << row.fraction;
        EXPECT_EQ(At("PanelBattleControl/BloodWarning2")->ActiveSelf(), row.fromDamage) << row.fraction;
    }

    archive::PlayerArchive& pa = *Helper().PlayerArchive;
    using core::RoleStateChangeType;
    struct StateRow {
        RoleStateChangeType type;
        bool aid, rpg, grenade;
    };
    for (const StateRow& row : {StateRow{RoleStateChangeType::All, true, true, true},
                                StateRow{RoleStateChangeType::RpgChange, false, true, false},
                                StateRow{RoleStateChangeType::GrenadeChange, false, false, true},
                                StateRow{RoleStateChangeType::AidChange, true, false, false},
                                StateRow{RoleStateChangeType::ReviveChange, false, false, false}}) {
        for (const char* l : {"AidLabel", "BulletsRpgLabel", "BulletsGrenadeLabel"})
            At(std::string("PanelBattleControl/") + l)->GetComponent<engine::ui::Label>()->text = "-";
        Helper().RaiseRoleStateChanged(row.type, core::StateChangeType::Refresh, 0);
        EXPECT_EQ(Text("PanelBattleControl/AidLabel"), row.aid ? std::to_string(pa.Aid()) : "-");
        EXPECT_EQ(Text("PanelBattleControl/BulletsRpgLabel"), row.rpg ? std::to_string(pa.Rpg()) : "-");
        EXPECT_EQ(Text("PanelBattleControl/BulletsGrenadeLabel"), row.grenade ? std::to_string(pa.Grenade()) : "-");
    }

    Helper().AddPropAmount("63002", 7, core::ObtainMethodType2::BattleKillReward);
    EXPECT_EQ(Text("PanelBattleControl/CoinLabel"), std::to_string(pa.Coin()));
}

TEST_F(BattleControls, TheLevelTimerRunsOutIntoReviveOnce) {
    EXPECT_EQ(battle_ui::PanelBattleControl::FormatTime(65.9f), "01:05");
    EnterLevel();
    EXPECT_EQ(Panel().timeTotal, Helper().GetCurrentLevelData()->Time);
    Panel().timeLeft = 0.5f;
    UI()->PauseGame();
    Step(4);
    EXPECT_EQ(Panel().timeLeft, 0.5f) << "held while the battle does not run";
    UI()->ResumeGame();
    Step(4);
    EXPECT_EQ(UI()->GetGameState(), GameState::Revive);
    EXPECT_EQ(CountLogContaining("等待复活"), 1);
    Step(4);
    EXPECT_EQ(CountLogContaining("等待复活"), 1);
    Panel().Birth();
    EXPECT_EQ(Panel().timeLeft, Helper().GetCurrentLevelData()->Time);
}

TEST_F(BattleControls, TheTimeOutFailsASniperStageAndAnUnchartedLevel) {
    struct Row {
        bool sniper;
        core::LevelType type;
        GameState expected;
    };
    for (const Row& row : {Row{true, core::LevelType::Normal, GameState::Fail},
                           Row{false, core::LevelType::Uncharted, GameState::Fail}}) {
        EnterLevel();
        const auto level = Helper().GetCurrentLevelData();
        const auto stage = level->StageType;
        if (row.sniper) level->StageType = data::LevelData::EnemyType::Sinper;
        Helper().LevelType = row.type;
        Panel().timeLeft = 0.25f;
        Step(3);
        EXPECT_EQ(UI()->GetGameState(), row.expected) << row.sniper;
        level->StageType = stage;
        Helper().LevelType = core::LevelType::Normal;
    }
}

TEST_F(BattleControls, TheTryWeaponIsOfferedOnlyWhenEveryGuardPasses) {
    EnterLevel();
    const auto level = Helper().GetCurrentLevelData();
    const data::LevelData kept = *level;
    battle_ui::PanelTryWeapon& offer = *Panel().panelTryWeapon;
    struct Row {
        const char* id;
        int lastSec, afterCombo, combo;
        bool tried, trying, offered;
    };
    const Row rows[] = {
        {"1400108", 5, 3, 3, false, false, true},  {"1400108", 5, 3, 1, false, false, false},
        {"0", 5, 3, 3, false, false, false},       {"1400108", 0, 3, 3, false, false, false},
        {"1400108", 5, 3, 3, true, false, false},  {"1400108", 5, 3, 3, false, true, false},
        {"1400108", 5, 3, 2, false, false, false}, {"1400108", 5, 1, 1, false, false, false},
    };
    for (const Row& row : rows) {
        level->TryWeaponID = row.id;
        level->TryWeaponLastSec = row.lastSec;
        level->TryWeaponAfterCombo = row.afterCombo;
        offer.HasTried = row.tried;
        offer.IsTrying = row.trying;
        At("PanelBattleControl/TryWeapon/TryWeaponTip")->SetActive(false);
        offer.EnterShow(row.combo);
        EXPECT_EQ(At("PanelBattleControl/TryWeapon/TryWeaponTip")->ActiveSelf(), row.offered) << row.id << " " << row.combo;
    }
    // The trial: the sprite by the id's first five characters, then the slot-1 weapon in hand.
    level->TryWeaponID = "1400108";
    level->TryWeaponLastSec = 2;
    level->TryWeaponLevel = 15;
    offer.HasTried = offer.IsTrying = false;
    offer.EnterShow(3);
    EXPECT_EQ(At("PanelBattleControl/TryWeapon/TryWeaponTip/Gun")->GetComponent<engine::ui::Sprite>()->spriteName, "14001");
    Click("PanelBattleControl/TryWeapon/TryWeaponTip/StartTryBtn");
    battle::WeaponControlPlayer& weapons = *UI()->GetRolePlayer()->WeaponControl();
    EXPECT_NE(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
    Step(12);
    EXPECT_TRUE(offer.HasTried);
    EXPECT_EQ(weapons.CurWeapon.Get(), weapons.weaponSlot1.Get());
    *level = kept;
}

TEST_F(BattleControls, KillsBuildCombosAndPayDiamondsBeforeCoins) {
    EnterLevel();
    archive::PlayerArchive& pa = *Helper().PlayerArchive;
    battle::RoleBase* first = Enemy("78001");
    battle::RoleBase* second = Enemy("78001");
    battle::RoleBase* hostage = Enemy("71001");
    const int coins = pa.Coin();
    const int diamonds = pa.Diamond();
    UI()->KillRole(Kill(first));
    EXPECT_EQ(Panel().comboCount, 1);
    for (int i = 0; i < 49; ++i) Step(1, 0.1f);
    UI()->KillRole(Kill(hostage));
    for (int i = 0; i < 50; ++i) Step(1, 0.1f);
    battle::RoleNavData kill = Kill(second, battle::DamageType::DamageHead);
    UI()->KillRole(kill);
    EXPECT_EQ(Panel().comboCount, 2);
    EXPECT_TRUE(kill.WeaponArmPlayerData->IsComboKill);
    EXPECT_EQ(kill.WeaponArmPlayerData->ComboCount, 2);
    EXPECT_EQ(Panel().comboLabel->text, "x2");
    EXPECT_EQ(pa.Coin(), coins + 400);
    EXPECT_EQ(pa.Diamond(), diamonds + 4);
    // Two fly effects a kill; those of the first kill are back in their pool by now.
    EXPECT_EQ(At("PanelBattleControl/KillDrop")->GetTransform()->ChildCount(), 2);
    Step(40);
    EXPECT_EQ(CountLog("存活列表中未找到对象错误！"), 0);
    for (int i = 0; i < 40; ++i) Step(1, 0.25f);
    UI()->KillRole(Kill(Enemy("78001")));
    EXPECT_EQ(Panel().comboCount, 1) << "10 s apart a new count begins";

    // An enemy without drops pays and flies nothing; a kill with no damage type shows no effect.
    Step(8);
    const int paidCoins = pa.Coin();
    const std::size_t shown = At("PanelBattleControl")->GetTransform()->ChildCount();
    const std::size_t icons = At("PanelBattleControl/KillDrop")->GetTransform()->ChildCount();
    UI()->KillRole(Kill(Enemy("74003"), battle::DamageType::Identity));
    EXPECT_EQ(pa.Coin(), paidCoins);
    EXPECT_EQ(At("PanelBattleControl/KillDrop")->GetTransform()->ChildCount(), icons);
    EXPECT_EQ(At("PanelBattleControl")->GetTransform()->ChildCount(), shown);
}

TEST_F(BattleControls, ThePausePanelWritesTheSettings) {
    EnterLevel();
    archive::RoleDataArchive& settings = *Helper().PlayerArchive->RoleData();
    int raised = 0;
    Helper().OnSettingsChanged.Add([&] { ++raised; });
    UI()->ShowPausePanel();
    struct Row {
        const char* control;
        std::function<bool()> written;
    };
    const Row rows[] = {
        {"PanelBattlePause/Quality2", [&] { return settings.GraphQuality == 1; }},
        {"PanelBattlePause/Quality3", [&] { return settings.GraphQuality == 2; }},
        {"PanelBattlePause/Quality1", [&] { return settings.GraphQuality == 0; }},
    };
    for (const Row& row : rows) {
        raised = 0;
        Click(row.control);
        EXPECT_TRUE(row.written()) << row.control;
        EXPECT_EQ(raised, 1) << row.control;
    }
    settings.GraphQuality = 2;
    settings.SoundOn = false;
    settings.OpSensitive = 0.9f;
    Click("PanelBattlePause/ResetBtn");
    EXPECT_TRUE(settings.SoundOn);
    EXPECT_EQ(settings.OpSensitive, 0.5f);
    EXPECT_EQ(settings.GraphQuality, 2);

    settings.GraphQuality = 7;
    Helper().RaiseSettingsChanged();
    EXPECT_TRUE(At("PanelBattlePause/Quality1")->GetComponent<engine::ui::Toggle>()->value);

    Click("PanelBattlePause/OkBtn");
    EXPECT_EQ(UI()->GetGameState(), GameState::Normal);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    Click("PanelBattlePause/BackBtn");
    EXPECT_EQ(UI()->GetGameState(), GameState::Exit);
}

}  // namespace
