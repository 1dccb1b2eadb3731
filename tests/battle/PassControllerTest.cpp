// The pass controller in the sample levels, played through the test driver with hit records:
// fails, revives and passes by level type, the conditions and stars, the damage table, the
// props, the pass latch, and the sample dungeon through its round changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/ProgressBar.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BulletTimeCamera.h"
#include "src/battle/CameraManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/KillCamera.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/PassController.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleHostage.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelBattleEnterBoss.h"
#include "src/battle_ui/PanelBattleFail.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/TriggerTimer.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/data/DungeonKey.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/data/MercSkinData.h"
#include "src/data/PlayerSkinData.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/TestRole.h"

namespace {

using battle_ui::FailType;
using battle_ui::GameState;

// A test enters a level or the dungeon first; the other helpers reach through UI() and the camera
// manager without null checks, so they need a loaded scene. After that, time moves by Step, and
// kills are made by giving hit records to a role's HpDamage, so the controllers react as they
// would to a real hit.
class SampleLevels : public testsupport::BattleFixture {
protected:
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }
    // The order matters: the archive is loaded before a level is selected, and the selection
    // stands before the scene named by the level's own data is entered. The helper returns void
    // because gtest's fatal assertions need that.
    void EnterLevel(const char* levelId) {
        LoadArchive();
        Helper().SelectNormalLevel(*Helper().GetLevelDataById(levelId));
        EnterScene(Helper().GetLevelDataById(levelId)->ChapterPrefab, 2);
        ASSERT_NE(UI()->GetPassController(), nullptr);
    }
    // The key selects the round, and the scene name is then read from the current level data, so
    // the selection has to come first.
    void EnterDungeonRound1() {
        LoadArchive();
        data::DungeonKey key;
        key.ID = "89101";
        key.Round = 1;
        Helper().SelectDungeon(key);
        EnterScene(Helper().GetCurrentLevelData()->ChapterPrefab, 2);
    }
    // Looked up again at each call and not kept, because a round change can bring a new level
    // object or scene. The dungeon test relies on this: the same call reads 4 carried kills in
    // round 3 and 0 in round 4.
    battle::PassController& Pass() { return *UI()->GetPassController(); }
    std::vector<battle::NavPathBase*> LevelPaths() {
        return UI()->GetLevelLoader()->LevelObject()->GetComponentsInChildren<battle::NavPathBase>(false);
    }
    // Returns the first role of the wanted type, in path order, that is both active and not dead,
    // or nullptr if there is none. A path whose role is missing or of another type is passed over
    // by the cast.
    template <class Role>
    Role* FirstAlive() {
        for (battle::NavPathBase* path : LevelPaths())
            if (auto* role = dynamic_cast<Role*>(path->PathRole()))
                if (role->GetGameObject()->ActiveSelf() && !role->HpDamage()->IsDead()) return role;
        return nullptr;
    }
    // Makes a new record per call, so a test may add to one without changing another. The damage
    // is set high to kill with one hit: KillEnemiesUntil hits whoever FirstAlive returns until no
    // enemy is left, and a survivor would be returned again. No weapon is set; tests that need one
    // add it.
    static std::shared_ptr<battle::WeaponArmPlayerData> HeadShot() {
        auto hit = std::make_shared<battle::WeaponArmPlayerData>();
        hit->Damage = 100000;
        hit->DamageType = battle::DamageType::DamageHead;
        return hit;
    }
    // Steps frames of 0.25 s, killing every living enemy by a head shot, until `done`.
    bool KillEnemiesUntil(const std::function<bool()>& done, int limit = 800) {
        // The condition is read between frames, not between kills. Two enemies alive in one frame
        // can take KillCount from 3 to 5, so waiting for exactly 4 could miss it. Conditions
        // should be ones that stay true, or counts known to fall at the end of a frame.
        for (int i = 0; i < limit && !done(); ++i) {
            // The running state is checked again before each hit, because a kill can move the game
            // into bullet time; enemies still alive are then left for a later frame. The else
            // belongs to the if, so the loop also ends when no living enemy is found.
            while (UI()->IsGameRunning())
                if (battle::RoleEnemy* enemy = FirstAlive<battle::RoleEnemy>())
                    enemy->HpDamage()->TakeDamage(HeadShot());
                else
                    break;
            Step(1);
        }
        // Read once more so that the effect of the last permitted frame still counts.
        return done();
    }
    // The kill camera eases slowly enough to be seen running; the test ends it.
    void SlowKillCamera() { Cameras().killCamera->smoothCameraForward = 0.01f; }
    // Takes no step when the condition already holds. The default limit of 200 frames of 0.25 s
    // gives 50 s of game time, and the result tells whether the condition was met, so callers wrap
    // it in an assertion.
    bool StepUntil(const std::function<bool()>& done, int limit = 200) {
        for (int i = 0; i < limit && !done(); ++i) Step(1);
        return done();
    }
    battle::CameraManager& Cameras() { return *battle::CameraManager::Instance(); }
    // Waits because the hostage may not have entered yet. The second lookup finds the same
    // hostage, as no frame passes between the two.
    void KillHostage() {
        ASSERT_TRUE(StepUntil([&] { return FirstAlive<battle::RoleHostage>() != nullptr; }));
        FirstAlive<battle::RoleHostage>()->HpDamage()->TakeDamage(HeadShot());
    }
    // Hands the death to the UI as a finished record instead of calling TakeDamage, so these tests
    // cover what follows the player's death and not how the damage is worked out.
    void KillPlayer() {
        battle::RoleNavData death;
        death.Role = UI()->GetRolePlayer();
        death.WeaponArmPlayerData = HeadShot();
        UI()->KillRole(death);
    }
    FailType ShownFail() { return UI()->panelBattleFail->currentFailType; }
};

// --- fail and revive ---

TEST_F(SampleLevels, AKilledHostageShowsTheKillCameraAndThenTheReviveOn81101) {
    EnterLevel("81101");
    UI()->GetRoundController()->RoundAlarmRaised = true;  // the hostage walks a battle path
    core::GlobalSetting::Instance()->IsTestBulletTime = true;  // every kill that is checked passes
    KillHostage();
    EXPECT_EQ(UI()->GetGameState(), GameState::BulletTime);
    EXPECT_EQ(Cameras().currentCameraType, battle::SwitchCameraType::KillCamera);
    EXPECT_TRUE(static_cast<bool>(Cameras().killCamera->OnTimeOut));
    EXPECT_TRUE(static_cast<bool>(Cameras().bulletTimeCamera->OnTimeOut));
    EXPECT_FALSE(Pass().IsLevelPassed()) << "the pass is not checked";
    EXPECT_EQ(Pass().KillCount, 0) << "a hostage is no enemy";
    EXPECT_EQ(Pass().GetKillCountByType(data::RoleType::Hostage), 1);
    // Ending the camera by hand runs its callback at once, so the test sees the camera and the
    // game state change without stepping frames.
    Cameras().killCamera->TimeOut();
    EXPECT_EQ(Cameras().currentCameraType, battle::SwitchCameraType::PlayerCamera);
    EXPECT_EQ(UI()->GetGameState(), GameState::Revive);
}

TEST_F(SampleLevels, AKilledHostageFailsTheSniperStage) {
    EnterLevel("81104");
    KillHostage();
    // The fail is expected after bullet time ends, not at the kill. Unlike on 81101, the hostage's
    // death leads to Fail here and not to the revive.
    Cameras().bulletTimeCamera->EndBulletTime();
    EXPECT_EQ(UI()->GetGameState(), GameState::Fail);
    EXPECT_EQ(ShownFail(), FailType::KillHostage);
}

TEST_F(SampleLevels, ThePlayersDeathFailsASniperStageAndOffersTheReviveElsewhere) {
    EnterLevel("81104");
    KillPlayer();
    // No camera has to be ended first: the state is already Fail when KillRole returns.
    EXPECT_EQ(UI()->GetGameState(), GameState::Fail);
    EXPECT_EQ(ShownFail(), FailType::PlayerDeath);
    EXPECT_EQ(Pass().GetKillCountByType(data::RoleType::Player), 1);
}

TEST_F(SampleLevels, ThePlayersDeathOn81101OffersTheRevive) {
    EnterLevel("81101");
    KillPlayer();
    EXPECT_EQ(UI()->GetGameState(), GameState::Revive);
}

// --- passing ---

TEST_F(SampleLevels, The81101IsPassedWhenEveryEnemyIsKilled) {
    EnterLevel("81101");
    // The expected six kills include the patrol, so it has to be alive before the alarm flag is
    // set.
    ASSERT_TRUE(StepUntil([&] { return FirstAlive<battle::RoleEnemy>() != nullptr; }));  // the patrol
    UI()->GetRoundController()->RoundAlarmRaised = true;
    // KillEnemiesUntil steps one more frame after the passing kill. The camera must outlast that
    // frame, or the BulletTime state checked below would already have given way to Win.
    SlowKillCamera();
    ASSERT_TRUE(KillEnemiesUntil([&] { return Pass().IsLevelPassed(); })) << log_.Dump();
    EXPECT_EQ(Pass().KillCount, 6) << "the patrol, 1 + 2 + 1 of the batch and the VIP";
    EXPECT_EQ(Pass().SpecialKillCount, 1);
    EXPECT_EQ(Pass().HeadKillCount, 6);
    EXPECT_EQ(CountLog("玩家 3 星过关！"), 1);
    const auto level = Helper().PlayerArchive->GetLevelDataArchive("81101", core::OnMiss::Log);
    EXPECT_TRUE(level->Pass);
    EXPECT_EQ(level->MaxStar, 3);
    // The pass and its three stars are already archived while bullet time plays; Win follows when
    // the camera ends.
    EXPECT_EQ(UI()->GetGameState(), GameState::BulletTime);
    Cameras().killCamera->TimeOut();
    EXPECT_EQ(UI()->GetGameState(), GameState::Win);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
}

// --- the ends played through ---

TEST_F(SampleLevels, TheLastKillByARiflePlaysBulletTimeIntoTheWin) {
    EnterLevel("81101");
    ASSERT_TRUE(StepUntil([&] { return FirstAlive<battle::RoleEnemy>() != nullptr; }));
    UI()->GetRoundController()->RoundAlarmRaised = true;
    battle::WeaponArmPlayer* rifle = UI()->GetRolePlayer()->WeaponControl()->weaponSlot1.Get();
    ASSERT_NE(rifle, nullptr);
    // Every kill but the last by the test's head shot; the last by a rifle ray.
    ASSERT_TRUE(KillEnemiesUntil([&] { return Pass().KillCount == 5; }));
    // Five of the six enemies are dead, and the last may not have entered yet.
    ASSERT_TRUE(StepUntil([&] { return FirstAlive<battle::RoleEnemy>() != nullptr; }));
    battle::RoleEnemy* last = FirstAlive<battle::RoleEnemy>();
    auto shot = HeadShot();
    // Weapon, target and hit point turn the plain record into a traced rifle shot. The pass by
    // plain head shots in the test above ends through the kill camera; this one is expected to
    // play the bullet time camera.
    shot->WeaponArmPlayer = rifle;
    shot->HitTarget = last->GetGameObject();
    shot->HitPoint = last->GetTransform()->GetPosition();
    last->HpDamage()->TakeDamage(shot);
    ASSERT_TRUE(Pass().IsLevelPassed());
    EXPECT_EQ(Cameras().currentCameraType, battle::SwitchCameraType::BulletTimeCamera);
    ASSERT_TRUE(StepUntil([&] { return UI()->GetGameState() == GameState::Win; }, 800));
    EXPECT_EQ(CountLog("子弹到达目标位置！"), 1);
    EXPECT_EQ(CountLogContaining("子弹时间结束！"), 1);
    // Bullet time has to leave the game at normal speed once it is over.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SampleLevels, AShotHostagePlaysTheKillCameraIntoTheRevive) {
    EnterLevel("81101");
    UI()->GetRoundController()->RoundAlarmRaised = true;
    KillHostage();
    EXPECT_EQ(Cameras().currentCameraType, battle::SwitchCameraType::KillCamera);
    // Here the kill camera runs out by itself: 40 frames allow it 10 s, and the state reached must
    // match the one got by ending it by hand.
    ASSERT_TRUE(StepUntil([&] { return UI()->GetGameState() == GameState::Revive; }, 40));
    EXPECT_EQ(Cameras().currentCameraType, battle::SwitchCameraType::PlayerCamera);
}

TEST_F(SampleLevels, LeftAloneAfterTheAlarmTheVipAndTheBossPoseAndTheVipLosesTheLevel) {
    EnterLevel("81101");
    UI()->GetRoundController()->RoundAlarmRaised = true;
    // Nobody is shot, so the level ends by the VIP getting away. The limit of 240 frames is 60 s.
    ASSERT_TRUE(StepUntil([&] { return UI()->GetGameState() == GameState::Fail; }, 240)) << log_.Dump();
    EXPECT_EQ(ShownFail(), FailType::VipGone);
    EXPECT_EQ(CountLog("进入动画播放完成！"), 2) << "the VIP's and the boss's close-ups played once each";
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
}

TEST_F(SampleLevels, The81101VipIsAnnouncedWhenItEntersAndStaysTwentySeconds) {
    EnterLevel("81101");
    UI()->GetRoundController()->RoundAlarmRaised = true;
    battle::NavPathBase* vipPath = nullptr;
    for (battle::NavPathBase* path : LevelPaths())
        if (path->roleID == "72001") vipPath = path;
    ASSERT_NE(vipPath, nullptr);
    engine::GameObject* warning = UI()->panelBattleControl->vipWarningTimer->GetGameObject();
    ASSERT_FALSE(warning->ActiveSelf());
    // The alarm flag was set before the wait, and the VIP has 80 frames, or 20 s, to appear.
    ASSERT_TRUE(StepUntil([&] { return warning->ActiveSelf(); }, 80)) << log_.Dump();
    EXPECT_EQ(UI()->GetGameState(), GameState::EnemyPose);
    battle::RoleBase* vip = vipPath->PathRole();
    ASSERT_TRUE(vip->GetGameObject()->ActiveSelf()) << "the warning comes with the VIP";
    const auto* card = warning->GetComponentInChildren<battle_ui::PanelBattleEnterBoss>(true);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->SkinData(), nullptr);
    EXPECT_EQ(card->SkinData()->ID, "72001");

    // The twenty seconds are counted from the frame in which the warning appeared, not from the
    // alarm.
    Step(80);  // 20 s
    EXPECT_FALSE(vip->HpDamage()->IsDead());
    EXPECT_FALSE(vip->RoleNavBase()->IsArrivedTerminal()) << "still on its way";
    EXPECT_NE(UI()->GetGameState(), GameState::Fail);
    EXPECT_EQ(CountLog("进入动画播放完成！"), 1) << "the VIP's close-up; the boss comes after the first fights";
}

TEST_F(SampleLevels, ALevelIsPassedOnceUntilItsConditionsAreReset) {
    EnterLevel("81104");
    ASSERT_TRUE(KillEnemiesUntil([&] { return Pass().IsLevelPassed(); }));
    // The three counts are added because the number of stars does not matter here: the sum is 1
    // for one pass with any rating.
    EXPECT_EQ(CountLog("玩家 1 星过关！") + CountLog("玩家 2 星过关！") + CountLog("玩家 3 星过关！"), 1);
    battle::RoleNavData boss;
    for (battle::NavPathBase* path : LevelPaths())
        if (path->roleID == "73001") boss.Role = path->PathRole();
    boss.WeaponArmPlayerData = HeadShot();
    // The kill is reported straight to the controller, since the same boss has to be reported more
    // than once. While the pass is latched the report must not log a second pass; after Reset the
    // same record passes the level again.
    Pass().OnRoleKilled(boss);
    EXPECT_EQ(CountLog("玩家 1 星过关！") + CountLog("玩家 2 星过关！") + CountLog("玩家 3 星过关！"), 1);
    Pass().Reset();
    EXPECT_FALSE(Pass().IsLevelPassed());
    Pass().OnRoleKilled(boss);
    EXPECT_TRUE(Pass().IsLevelPassed());
}

TEST_F(SampleLevels, KillNSpecialEnemyCountsOnlyItsTypeAndStarsFollowThePassConditionsFlag) {
    EnterLevel("81104");
    // Held by reference through the whole test, so the later checks of KilledCount read the live
    // condition and not a copy.
    const auto& cond = *Pass().GetCondPass();
    ASSERT_EQ(cond.condPassType, data::CondPassType::KillNSpecailEnemy);
    ASSERT_TRUE(cond.IsKillSpecial);
    const data::CondStar& headShots = *Pass().GetCondStars()[1];
    ASSERT_EQ(headShots.condStarType, data::CondStarType::HeadKill);
    ASSERT_EQ(headShots.killType, data::RoleType::EnemyBoss);
    battle::NavPathBase* bossPath = nullptr;
    for (battle::NavPathBase* path : LevelPaths()) {
        if (path->roleID == "73001") bossPath = path;
        if (path->roleID == "74001") {
            // The rifleman has to be alive before the hit; if he already is, no frame is spent.
            ASSERT_TRUE(StepUntil([&] { return !path->PathRole()->HpDamage()->IsDead(); }));
            path->PathRole()->HpDamage()->TakeDamage(HeadShot());
        }
    }
    ASSERT_NE(bossPath, nullptr);
    EXPECT_EQ(cond.KilledCount, 0) << "a rifleman is not the boss";
    EXPECT_EQ(Pass().HeadKillCount, 1);
    // The stars are brought up to date by a frame, so a step comes before each reading.
    Step(1);
    // Under a pass that names the boss the head-shot star reads the boss's head shots only.
    EXPECT_FALSE(headShots.IsCompleted) << "a rifleman's head shot leaves it unmet";
    // One star counts from the start, before the level is passed. The spent grenade below adds the
    // second and the boss's head shot the third.
    EXPECT_EQ(Pass().Stars(), 1);
    Helper().RaiseRoleStateChanged(core::RoleStateChangeType::GrenadeChange, core::StateChangeType::Add, 3);
    Step(1);
    EXPECT_EQ(Pass().GetPropUseCount("61001"), 0) << "only spending counts";
    Helper().RaiseRoleStateChanged(core::RoleStateChangeType::GrenadeChange, core::StateChangeType::Cost, 1);
    Step(1);
    EXPECT_EQ(Pass().GetPropUseCount("61001"), 1);
    EXPECT_EQ(Pass().Stars(), 2);
    ASSERT_TRUE(StepUntil([&] { return !bossPath->PathRole()->HpDamage()->IsDead(); }));
    bossPath->PathRole()->HpDamage()->TakeDamage(HeadShot());
    // No step comes between the hit and these checks: the kill itself must judge the pass and the
    // head-shot star.
    ASSERT_TRUE(Pass().IsLevelPassed());
    EXPECT_EQ(cond.KilledCount, 1);
    EXPECT_TRUE(headShots.IsCompleted) << "the boss killed by a head shot";
    EXPECT_EQ(CountLog("玩家 3 星过关！"), 1);
}

TEST_F(SampleLevels, ATimerStarIsLostDuringTheLevel) {
    EnterLevel("81101");
    battle_ui::PanelBattleControl& panel = *UI()->panelBattleControl;
    panel.timeTotal = 180.0f;
    // The level timer counts the frame of 0.25 s before the stars are read.
    panel.timeLeft = 60.25f;
    Step(1);
    EXPECT_EQ(Pass().Stars(), 2) << "120 s used: the timer star holds, no head shots yet";
    // The limit is inclusive. The first frame left 60 s, so 180 - 60 = 120 s were used and the
    // star held; this one leaves 59.75 s, so 120.25 s are used and it is lost. Quarter seconds are
    // exact in a float, which allows the exact comparison below.
    panel.timeLeft = 60.0f;
    Step(1);
    EXPECT_EQ(Pass().Stars(), 1);
    EXPECT_EQ(Pass().GetCondStars()[1]->TimedCount, 120.25f);
}

TEST_F(SampleLevels, AnHpStarFollowsThePlayersBarAndAKindZeroStarIsFree) {
    EnterLevel("81101");
    auto* bar = engine::GameObject::Create("HpBar")->AddComponent<engine::ui::ProgressBar>();
    // The test's own bar takes the place of the panel's, so the player's HP share can be set
    // directly.
    UI()->panelBattleControl->hpProgressBar = bar;
    // The third star's condition is left at its default and counts as met. With the star that is
    // there from the start this gives 1 + 1 + 1 = 3 at 60 percent HP, and 2 once the bar falls to
    // 50.
    data::LevelData level;
    level.StarCondition2 = 5;
    level.StarCondition2Ar1 = 60;
    Pass().ParseLevelData(level);
    bar->SetValue(0.6f);
    Step(1);
    EXPECT_EQ(Pass().Stars(), 3);
    bar->SetValue(0.5f);
    Step(1);
    EXPECT_EQ(Pass().Stars(), 2);
    EXPECT_EQ(Pass().GetCondStars()[0]->HpPercentedCount, 50.0f);
}

TEST_F(SampleLevels, TheDamageTableCreditsThePlayerTheSlotsAndUnknownMercenariesToTheFirstRow) {
    EnterLevel("81101");
    archive::PlayerArchive& archive = *Helper().PlayerArchive;
    const std::string seq = archive.AddMerc("100101", 1, 1);
    // Puts the mercenary in the second slot, so its damage is expected in row 2; row 0 is the
    // player's.
    archive.SetMercSeqID2(seq);
    const auto slotted = archive.GetMercDataArchive(seq, core::OnMiss::Log);
    const auto stranger = std::make_shared<archive::MercDataArchive>();

    // Builds the links by which a hit is credited: hit, weapon, weapon control, owner role, skin,
    // mercenary archive. The skin is given a raw pointer, so the archives are held by shared
    // pointers in the test for as long as the hits are counted.
    auto shoot = [&](data::RoleType type, archive::MercDataArchive* merc, int damage) {
        engine::GameObject* owner = engine::GameObject::Create("Shooter");
        auto* role = owner->AddComponent<testsupport::TestRole>();
        auto skin = std::make_shared<data::MercSkinData>();
        skin->RoleType = type;
        skin->SetMercArchive(merc);
        role->SetRoleSkinData(skin);
        battle::WeaponControlBase* control = owner->AddComponent<battle::WeaponControlMerc>();
        control->OwnerRole = role;
        auto* weapon = owner->AddComponent<battle::WeaponArmPlayer>();
        weapon->WeaponControl = control;
        auto hit = std::make_shared<battle::WeaponArmPlayerData>();
        hit->WeaponArmPlayer = weapon;
        // The table adds up the final damage; the record's Damage is left unset here.
        hit->FinalDamage = damage;
        Pass().AtkStatistic(hit);
    };
    shoot(data::RoleType::Player, nullptr, 10);
    shoot(data::RoleType::Merc, slotted.get(), 20);
    shoot(data::RoleType::Merc, stranger.get(), 5);
    Pass().AtkStatistic(std::make_shared<battle::WeaponArmPlayerData>());  // no weapon: ignored

    const auto& rows = Pass().AtkStatistics();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Icon, Helper().GetCurrentPlayerSkinData()->Sprite);
    // The player's 10 plus the 5 of the mercenary that is in no slot.
    EXPECT_EQ(rows[0].Atk, 15);
    EXPECT_EQ(rows[2].Icon, "MercIcon1001");
    EXPECT_EQ(rows[2].Atk, 20);
    EXPECT_EQ(rows[1].Icon, "");
    EXPECT_EQ(rows[1].Atk + rows[3].Atk + rows[4].Atk, 0);
}

// --- the dungeon ---

TEST_F(SampleLevels, TheDungeonRunsThroughResetSwapAndSceneChangeWithItsCarriedCounters) {
    EnterDungeonRound1();
    ASSERT_EQ(Eng().GetScenes().ActiveSceneName(), "Chapter_Dungeon");
    ASSERT_TRUE(KillEnemiesUntil([&] { return Pass().IsLevelPassed(); }));
    EXPECT_EQ(Pass().KillCount, 2);
    // Round 2 repeats the level: the same object is reset and its counters stay.
    const engine::GameObject* first = UI()->GetLevelLoader()->LevelObject();
    // The wait is for the log line of the reset, because the pass flag stays set until the next
    // round is prepared.
    ASSERT_TRUE(StepUntil([&] { return CountLog("使用既有场景，重置当前关卡配置-") == 1; }, 40));
    EXPECT_EQ(UI()->GetLevelLoader()->LevelObject(), first);
    EXPECT_FALSE(Pass().IsLevelPassed());
    ASSERT_TRUE(KillEnemiesUntil([&] { return Pass().IsLevelPassed(); }));
    // The reset clears the pass but not the counts: 2 kills from round 1 and 2 from round 2.
    EXPECT_EQ(Pass().KillCount, 4);
    EXPECT_EQ(Pass().HeadKillCount, 4);

    // Round 3 is another level of the scene: a new level object carries the counters.
    ASSERT_TRUE(StepUntil([&] { return CountLog("使用既有场景，加载新的关卡配置-") == 1; }, 40));
    EXPECT_EQ(UI()->GetRoundController()->levelData->ID, "85102");
    EXPECT_EQ(Pass().KillCount, 4);
    EXPECT_EQ(Pass().HeadKillCount, 4);
    // A kill target without a type counts the carried kills: one more makes five.
    data::LevelData five;
    five.StarCondition1 = 3;
    five.StarCondition1Ar1 = 5;
    Pass().ParseLevelData(five);
    ASSERT_TRUE(KillEnemiesUntil([&] { return Pass().IsLevelPassed(); }));
    EXPECT_EQ(Pass().KillCount, 5);
    EXPECT_EQ(Pass().GetCondPass()->KilledCount, 5);

    // Round 4 plays in the second chapter's scene: a new scene, counters from zero.
    ASSERT_TRUE(StepUntil([&] { return Eng().GetScenes().ActiveSceneName() == "Chapter2" && UI() != nullptr &&
                                       UI()->GetPassController() != nullptr; },
                          60));
    EXPECT_EQ(UI()->GetRoundController()->levelData->ID, "85103");
    EXPECT_EQ(Pass().KillCount, 0);
    EXPECT_EQ(Pass().GetCondPass()->condPassType, data::CondPassType::KillAllBoss);
    // Set after the scene change, because the setting is written to the camera manager current at
    // the time of the call.
    SlowKillCamera();
    ASSERT_TRUE(KillEnemiesUntil([&] { return Pass().IsLevelPassed(); }));
    // The flag is already set at the passing kill, while bullet time is still playing and before
    // the state turns to Win.
    EXPECT_TRUE(core::GameHelper::IsDungeonLastRoundCleared);
    EXPECT_EQ(UI()->GetGameState(), GameState::BulletTime);
    Cameras().killCamera->TimeOut();
    EXPECT_EQ(UI()->GetGameState(), GameState::Win);
}

}  // namespace
