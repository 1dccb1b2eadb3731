// The enemy and hostage roles on small levels with the game's role templates: their damage
// rules, transition tables, triggers, close-up, death, path ends, levels and HUD timing.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "src/battle/CameraManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PassController.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleHostage.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleFail.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/RoleSkinData.h"
#include "src/data/WeaponData.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/TestRole.h"

namespace {

using battle::DamageType;
using battle::RoleEnemy;
using battle::RoleHostage;
using battle_ui::GameState;
using namespace testsupport::battlejson;
using nlohmann::json;
using EnemyState = RoleEnemy::EnemyState;
using HostageState = RoleHostage::HostageState;

// None stands for a hit that carries no weapon at all, not for a weapon without an owner.
enum class Shooter { None, Player, Merc };

// Builds one path of the level as JSON, for an enemy or a hostage depending on `roleId`. Its
// points are made under "EnemyBattlePaths/" plus the name, the same path that RoleAt is given
// later, so the two have to be spelt alike.
json BattlePath(const std::string& name, const std::string& roleId, int points, json pointFields = {{"stayTime", 1.0}},
                int limit = 0) {
    return Node(name, {Component("BattlePathEnemy", {{"roleID", roleId}, {"comeStageTime", 0.0}, {"maxBirthCount", limit}})},
                LinkedPoints("EnemyBattlePaths/" + name, points, "BattlePoint", 4.0f, std::move(pointFields)));
}

class Roles : public testsupport::BattleFixture {
protected:
    // The order matters: the scene and level are written before the archive is loaded, and the
    // scripted random is installed before the scene is entered, so that draws made on the way in
    // already go through it. The engine takes ownership of the random source.
    void Enter(std::vector<json> battles, std::vector<json> patrols = {}) {
        WriteBattleScene("Chapter1");
        WriteLevel("Level_81101", Level(std::move(patrols), std::move(battles),
                                        {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2))}, {}));
        LoadArchive();
        auto scripted = std::make_unique<engine::ScriptedRandom>();
        random_ = scripted.get();
        Eng().SetRandom(std::move(scripted));
        EnterScene("Chapter1", 2);
    }
    battle::NavPathBase* PathAt(const std::string& path) {
        return UI()->GetLevelLoader()->LevelObject()->FindChild(path)->GetComponent<battle::NavPathBase>();
    }
    // The cast yields null when the path's role is of another class, so a path with a hostage
    // needs the explicit `RoleAt<RoleHostage>`.
    template <class Role = RoleEnemy>
    Role* RoleAt(const std::string& path) {
        return dynamic_cast<Role*>(PathAt(path)->PathRole());
    }
    // Steps frames of 0.25 s until `done` holds; false after `limit` frames.
    bool StepUntil(const std::function<bool()>& done, int limit = 200) {
        // The condition is tested before each step, so one that already holds costs no battle
        // time. The default limit of 200 frames is 50 s.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    // A weapon of `shooter` with pierce and type, held by a role of that kind.
    battle::WeaponArmPlayer* Weapon(Shooter shooter, int pierce = 0, data::WeaponTypes type = data::WeaponTypes::Rifle) {
        // Each call builds a new owner, role, control and gun. The shooter's kind is set in two
        // places that must agree: the RoleType of the role's skin and the class of the weapon
        // control.
        engine::GameObject* owner = engine::GameObject::Create(shooter == Shooter::Merc ? "Merc" : "Player");
        auto* role = owner->AddComponent<testsupport::TestRole>();
        auto skin = std::make_shared<data::RoleSkinData>();
        skin->RoleType = shooter == Shooter::Merc ? data::RoleType::Merc : data::RoleType::Player;
        role->SetRoleSkinData(skin);
        battle::WeaponControlBase* control = nullptr;
        if (shooter == Shooter::Merc)
            control = owner->AddComponent<battle::WeaponControlMerc>();
        else
            control = owner->AddComponent<battle::WeaponControlPlayer>();
        control->OwnerRole = role;
        auto* weapon = engine::GameObject::Create("Gun", owner)->AddComponent<battle::WeaponArmPlayer>();
        weapon->WeaponControl = control;
        auto data = std::make_shared<data::WeaponData>();
        data->WeaponType = type;
        data->equipP11Pierce = pierce;
        weapon->SetWeaponData(data);
        return weapon;
    }
    // Without a weapon the hit has no shooter, and the enemy then loses exactly the raw damage for
    // a body hit. FinalDamage is not set here, so a test can tell whether the damage rule wrote
    // it.
    std::shared_ptr<battle::WeaponArmPlayerData> Hit(int raw, DamageType type = DamageType::DamageBody,
                                                     battle::WeaponArmPlayer* weapon = nullptr) {
        auto hit = std::make_shared<battle::WeaponArmPlayerData>();
        hit->Damage = raw;
        hit->DamageType = type;
        hit->WeaponArmPlayer = weapon;
        return hit;
    }

    // Borrowed from the engine, which owns it. Tests queue the next spread here before they shoot.
    engine::ScriptedRandom* random_ = nullptr;
};

// --- damage rules ---

struct DamageCase {
    const char* name;
    int defence;
    // Resistances by weapon type: "r2:50" halves a Snipe hit from 10 to 5 and leaves a Rifle hit
    // at 10, and "0" is none.
    const char* rss;
    data::WeaponTypes weaponType;
    int pierce;
    Shooter shooter;
    DamageType type;
    int raw;
    // Queued as the next random float and added to the raw damage: 10 with -5 gives 5, and 10 with
    // 5 gives 15.
    float spread;
    // Expected both as the hit's FinalDamage and as the loss of hit points.
    int taken;
};

TEST_F(Roles, TheEnemyRuleTable) {
    Enter({BattlePath("E", "74001", 3)});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    ASSERT_NE(enemy, nullptr);
    // The role may still read as dead right after the scene has loaded, so the test waits for its
    // birth before it writes hit points.
    ASSERT_TRUE(StepUntil([&] { return !enemy->HpDamage()->IsDead(); }));
    // The multipliers by shooter are 5 and 3.5 for the head (50 and 35 from 10) and 2 and 1.5 for
    // a critical hit (20 and 15). The floor of 1 comes before the multiplier: 1 with a spread of
    // -5 would be -4, is raised to 1 and gives 5 at the head. A hit without a weapon skips spread,
    // defence and resistance, yet its head shot still counts 5 times.
    const DamageCase cases[] = {
        {"SpreadLow", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::Player, DamageType::DamageBody, 10, -5.0f, 5},
        {"SpreadHigh", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::Player, DamageType::DamageBody, 10, 5.0f, 15},
        {"DefenceHalves", 100, "0", data::WeaponTypes::Rifle, 0, Shooter::Player, DamageType::DamageBody, 10, 0.0f, 5},
        {"PierceFarBeyond", 0, "0", data::WeaponTypes::Rifle, 200, Shooter::Player, DamageType::DamageBody, 10, 5.0f, 1000},
        {"ResistanceOfItsType", 0, "r2:50", data::WeaponTypes::Snipe, 0, Shooter::Player, DamageType::DamageBody, 10, 0.0f, 5},
        {"ResistanceOfAnother", 0, "r2:50", data::WeaponTypes::Rifle, 0, Shooter::Player, DamageType::DamageBody, 10, 0.0f, 10},
        {"AtLeastOneBeforeHead", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::Player, DamageType::DamageHead, 1, -5.0f, 5},
        {"HeadByPlayer", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::Player, DamageType::DamageHead, 10, 0.0f, 50},
        {"HeadByMerc", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::Merc, DamageType::DamageHead, 10, 0.0f, 35},
        {"CriticalByPlayer", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::Player, DamageType::DamageCritical, 10, 0.0f, 20},
        {"CriticalByMerc", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::Merc, DamageType::DamageCritical, 10, 0.0f, 15},
        {"ExplosionNeverMultiplied", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::Merc, DamageType::DamageExplode, 10, 5.0f, 15},
        {"NoWeaponNoSpread", 100, "r1:50", data::WeaponTypes::Rifle, 0, Shooter::None, DamageType::DamageBody, 10, 5.0f, 10},
        {"NoWeaponHeadAsPlayer", 0, "0", data::WeaponTypes::Rifle, 0, Shooter::None, DamageType::DamageHead, 10, 0.0f, 50},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = std::make_shared<data::EnemySkinData>();
        // Level 1 and level 100 get the same hit points and defence, so the level cannot shift the
        // numbers of a case.
        skin->SetData(json{{"ID", "74001"}, {"RoleType", 4}, {"LevelHp1", 100000}, {"LevelHp100", 100000},
                           {"LevelDef1", c.defence}, {"LevelDef100", c.defence}, {"Rss", c.rss}});
        skin->SetEquipLevel(1);
        enemy->SetRoleSkinData(skin);
        // Refilled for each case because they share one enemy; the largest hit takes 1000, so it
        // stays alive through the whole table.
        enemy->HpDamage()->hp = 100000;
        // Has to be queued before TakeDamage, which draws it. Hits without a weapon leave it in
        // the queue, where the next case would pick it up unless it is drained.
        random_->PushFloat(c.spread);
        const auto hit = Hit(c.raw, c.type, c.shooter == Shooter::None ? nullptr : Weapon(c.shooter, c.pierce, c.weaponType));
        enemy->HpDamage()->TakeDamage(hit);
        EXPECT_EQ(hit->FinalDamage, c.taken);
        EXPECT_EQ(enemy->HpDamage()->hp, 100000 - c.taken);
        while (random_->Remaining() > 0) random_->RangeFloat(-5.0f, 5.0f);  // a spread left unused
    }
}

TEST_F(Roles, ExactlyZeroKillsAndTheHitPointsNeverShowBelowZero) {
    Enter({BattlePath("A", "74001", 3), BattlePath("B", "74001", 3)});
    RoleEnemy* a = RoleAt("EnemyBattlePaths/A");
    RoleEnemy* b = RoleAt("EnemyBattlePaths/B");
    ASSERT_TRUE(StepUntil([&] { return !a->HpDamage()->IsDead() && !b->HpDamage()->IsDead(); }));
    // Hit points equal to the damage are the edge: 10 - 10 = 0 already counts as dead.
    a->HpDamage()->hp = 10;
    a->HpDamage()->TakeDamage(Hit(10));  // no weapon: exactly the raw damage
    EXPECT_TRUE(a->HpDamage()->IsDead());
    EXPECT_EQ(a->HpDamage()->hp, 0);
    // 3 - 50 would be -47; the hit points stop at 0.
    b->HpDamage()->hp = 3;
    b->HpDamage()->TakeDamage(Hit(50));
    EXPECT_EQ(b->HpDamage()->hp, 0);
    // Each death is counted once, however far the damage went past zero.
    EXPECT_EQ(UI()->GetPassController()->KillCount, 2);
}

TEST_F(Roles, TheHostageIgnoresMercenariesAndTakesTheRawDamage) {
    Enter({BattlePath("H", "71001", 3)});
    RoleHostage* hostage = RoleAt<RoleHostage>("EnemyBattlePaths/H");
    ASSERT_NE(hostage, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !hostage->HpDamage()->IsDead(); }));
    // Read only after the birth, because the checks below compare with the full hit points.
    const int full = hostage->HpDamage()->hp;
    hostage->HpDamage()->TakeDamage(Hit(30, DamageType::DamageHead, Weapon(Shooter::Merc)));
    EXPECT_EQ(hostage->HpDamage()->hp, full);
    // A pierce of 500 and a head shot would both raise the damage of an enemy; here 30 stays 30.
    const auto hit = Hit(30, DamageType::DamageHead, Weapon(Shooter::Player, 500));
    hostage->HpDamage()->TakeDamage(hit);
    EXPECT_EQ(hostage->HpDamage()->hp, full - 30);
    EXPECT_EQ(hit->FinalDamage, 0) << "the hostage rule writes no final damage";
}

// A stagger needs three things at once: the Idle or Attack state, that state's clip playing, and a
// gun with IsCrickShot. The test takes them away one at a time.
TEST_F(Roles, OnlyIdleOrAttackWithTheirClipsStagger) {
    Enter({BattlePath("E", "74001", 3, {{"stayTime", 1.0}})});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    battle::WeaponArmPlayer* gun = Weapon(Shooter::Player);
    // Switched on from the start, so that the first refusal is due to the running and not to the
    // gun.
    gun->IsCrickShot = true;
    auto shoot = [&] {
        // Refilled before each shot, so that repeated hits cannot kill the enemy and end the test
        // in Death.
        enemy->HpDamage()->hp = 100000;
        random_->PushFloat(0.0f);
        enemy->HpDamage()->TakeDamage(Hit(1, DamageType::DamageBody, gun));
    };
    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Run; }));
    shoot();
    EXPECT_FALSE(enemy->isAttacked) << "running";

    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Idle; }));
    // The state changes before the animator plays its clip; this extra frame lets the idle clip
    // begin, without which a shot would not stagger.
    Step(1);
    gun->IsCrickShot = false;
    shoot();
    EXPECT_FALSE(enemy->isAttacked) << "a shot that does not stagger";
    gun->IsCrickShot = true;
    shoot();
    EXPECT_TRUE(enemy->isAttacked);
    EXPECT_EQ(enemy->ResumeState(), EnemyState::Idle);
    // The hit only raises `isAttacked` and stores the state to resume; the change to Attacked
    // follows in the next frame.
    Step(1);
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Attacked);
    // A second hit during the reaction must not store Attacked as the state to resume, or the
    // enemy would have lost its way back to Idle.
    shoot();
    EXPECT_EQ(enemy->ResumeState(), EnemyState::Idle) << "already reacting";
    ASSERT_TRUE(StepUntil([&] { return !enemy->isAttacked; }, 10));
    Step(1);
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Idle) << "back to the state it had";

    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Attack; }));
    // As with Idle, the attack clip needs a frame to start before a hit can interrupt it.
    Step(1);
    shoot();
    EXPECT_TRUE(enemy->isAttacked);
    EXPECT_EQ(enemy->ResumeState(), EnemyState::Attack);
}

// --- transition tables ---

template <class State>
std::string Accepted(bool (*allows)(State, State), State from, int count) {
    // Lists the accepted requests as digits, so a whole row compares as one string. Request 0 is
    // left out, and `count` may not exceed 10, since a two-digit state could not be told from two
    // states.
    std::string row;
    for (int to = 1; to < count; ++to)
        if (allows(from, static_cast<State>(to))) row += std::to_string(to);
    return row;
}

// The index of a row is the state the role is in. Row 1 is empty because nothing follows Death,
// and row 7 accepts only Idle, so a close-up refuses even Death. Row 2, "137", has no 6, so a
// running enemy cannot go to Attacked. No state from 1 on accepts itself, which keeps a repeated
// request from restarting it.
TEST(RoleTables, TheEnemyMatrix) {
    // Requests 1..7: Death Run Idle AttackIdle Attack Attacked EnterPose.
    const std::vector<std::string> rows = {"1234567", "", "137", "124567", "12567", "12367", "123457", "3"};
    for (int from = 0; from < 8; ++from)
        EXPECT_EQ(Accepted(&RoleEnemy::AllowsTransition, static_cast<EnemyState>(from), 8), rows[static_cast<std::size_t>(from)])
            << from;
}

// Read like the enemy's table. Run accepts only Death and Idle, so a running hostage cannot
// flinch, and Attacked may go on to 1, 2, 3 or 5 but not to LookIdle.
TEST(RoleTables, TheHostageMatrix) {
    // Requests 1..6: Death Run Idle LookIdle Look Attacked.
    const std::vector<std::string> rows = {"123456", "", "13", "12456", "1256", "1236", "1235"};
    for (int from = 0; from < 7; ++from)
        EXPECT_EQ(Accepted(&RoleHostage::AllowsTransition, static_cast<HostageState>(from), 7),
                  rows[static_cast<std::size_t>(from)])
            << from;
}

// --- the enemy's life ---

TEST_F(Roles, AStatesTriggerFiresOnceAndTheLoopingClipIsNotRestarted) {
    Enter({BattlePath("E", "74001", 2, {{"stayTime", 0.25}})});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Attack; }));
    engine::Animator* animator = enemy->Anim();
    EXPECT_TRUE(animator->GetBool("attack")) << "set once, for the next animation step";
    // Below any clip time, so the first comparison also holds for a clip that is just starting at
    // 0.
    float last = -1.0f;
    for (int i = 0; i < 6; ++i) {
        Step(1);
        const engine::AnimStateInfo info = animator->GetCurrentStateInfo(0);
        // The enemy may leave Attack before the six frames are over; the checks below hold only
        // while it is in that state.
        if (enemy->CurrentState() != EnemyState::Attack) break;
        EXPECT_TRUE(info.IsName("Attack"));
        EXPECT_FALSE(animator->GetBool("attack")) << i;
        // The normalized time counts whole loops, so it keeps growing past 1. A clip started again
        // would fall back towards 0 and fail here.
        EXPECT_GT(info.normalizedTime, last);
        last = info.normalizedTime;
    }
    EXPECT_GT(last, 1.0f) << "the clip looped on without a new trigger";
}

TEST_F(Roles, TheCloseUpHoldsTheEnemyInItsPoseUntilTheClipHasPlayed) {
    json point = {{"stayTime", 1.0}};
    json closeUp = BattlePath("E", "73001", 3, point);
    // Child 1 is the second point of the path, and its component 0 is the BattlePoint. The enemy
    // has to run there first, so the close-up starts on an arrival.
    closeUp["children"][1]["components"][0]["fields"]["enableEnemyCamera"] = true;
    Enter({closeUp});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::EnterPose; }));
    EXPECT_EQ(UI()->GetGameState(), GameState::EnemyPose);
    EXPECT_TRUE(battle::CameraManager::Instance()->IsEnemyPoseCamera());
    int frames = 0;
    // The bound of 40 frames, or 10 s, ends the loop if the pose is never left.
    while (enemy->CurrentState() == EnemyState::EnterPose && frames < 40) {
        Step(1);
        ++frames;
    }
    // 8 frames of 0.25 s are the two seconds of the clip; fewer would mean that the pose was cut
    // short.
    EXPECT_GE(frames, 8) << "the two-second clip played to its end";
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Idle);
    // The end of the clip may be handled once only, although the state is looked at in every
    // frame.
    EXPECT_EQ(CountLog("进入动画播放完成！"), 1);
    EXPECT_EQ(UI()->GetGameState(), GameState::Normal);
    EXPECT_FALSE(battle::CameraManager::Instance()->IsEnemyPoseCamera());
    // The point itself remembers that its close-up was shown.
    EXPECT_TRUE(enemy->RoleNavBase()->CurrentNavPoint()->poseCameraPlayed);
}

TEST_F(Roles, ACloseUpPointReachedWhileTheBattleDoesNotRunStaysUnused) {
    json closeUp = BattlePath("E", "73001", 3, {{"stayTime", 1.0}});
    closeUp["children"][1]["components"][0]["fields"]["enableEnemyCamera"] = true;
    Enter({closeUp, BattlePath("F", "74001", 3)});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    // Bullet time has to begin while the enemy is still on its way, so that it arrives when the
    // game state is no longer Normal.
    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Run; }));
    battle::RoleNavData other;
    other.Role = RoleAt("EnemyBattlePaths/F");
    UI()->ShowBulletTime(other);
    ASSERT_TRUE(StepUntil([&] { return !enemy->RoleNavBase()->IsNaving(); }));
    Step(1);
    // The enemy takes up its place as on an ordinary point, and the bullet time of the other enemy
    // is not replaced by a pose.
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Idle);
    EXPECT_FALSE(enemy->RoleNavBase()->CurrentNavPoint()->poseCameraPlayed);
    EXPECT_EQ(UI()->GetGameState(), GameState::BulletTime);
}

// A running enemy is heard stepping where it is; standing, it is quiet.
TEST_F(Roles, ARunningEnemyIsHeardSteppingAndAStandingOneIsNot) {
    Enter({BattlePath("E", "74001", 3)});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    engine::AudioManager& audio = *engine::AudioManager::Instance();
    const auto steps = [&] { return audio.RecordsOfKind("PlayOneShot"); };
    const auto count = [&] {
        int n = 0;
        // The comparison adds 1 for a footstep and 0 for any other one-shot sound.
        for (const auto& r : steps()) n += r.name == "Sfx_Footstep";
        return n;
    };
    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Run; }));
    // Drops the sounds made before this moment, so the count starts from zero and can be compared
    // with the number of frames.
    audio.Clear();
    int frames = 0;
    for (; frames < 6 && enemy->CurrentState() == EnemyState::Run; ++frames) {
        const int before = count();
        Step(1);
        if (count() == before) continue;
        // Where the enemy was this frame: no further than a frame's run from where it is now.
        const auto all = steps();
        // Searched from the back to find the newest footstep. The records are held in `all`
        // because each call of `steps` returns its own list, and iterators of two lists must not
        // be mixed.
        const auto last = std::find_if(all.rbegin(), all.rend(), [](const engine::AudioRecord& r) { return r.name == "Sfx_Footstep"; });
        EXPECT_LT((last->position - enemy->GetTransform()->GetPosition()).Magnitude(), 2.0f);
    }
    // Guards the next check: in a shorter run a missing footstep would prove nothing.
    ASSERT_GE(frames, 4) << "the enemy stopped running too soon for the test";
    EXPECT_GE(count(), 1);
    EXPECT_LE(count(), frames) << "at most one step a frame of 0.25 s";
    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Idle; }));
    // Taken once the enemy has reached Idle, so a last step of the run does not count against it.
    const int standing = count();
    for (int i = 0; i < 6 && enemy->CurrentState() == EnemyState::Idle; ++i) Step(1);
    EXPECT_EQ(count(), standing);
}

TEST_F(Roles, ADeadEnemyStaysInDeathForTwoSecondsThenHidesWithItsBodyBack) {
    Enter({BattlePath("E", "74001", 3)});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Run; }));
    // No weapon means no spread or defence, so the full 100000 arrives and kills.
    enemy->HpDamage()->TakeDamage(Hit(100000));
    Step(1);
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Death);
    EXPECT_TRUE(enemy->HpDamage()->ShowDeathBody());
    Step(7);  // 2.0 s since the death
    EXPECT_TRUE(enemy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(enemy->CurrentState(), EnemyState::Death);
    // The ninth frame, 2.25 s after the death, is the first one past two seconds; at exactly 2.0 s
    // the enemy is still shown.
    Step(1);
    EXPECT_FALSE(enemy->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(enemy->HpDamage()->ShowDeathBody());
}

TEST_F(Roles, AVipAtItsEndFailsTheLevelOnlyWhileTheBattleRuns) {
    Enter({BattlePath("V", "72001", 2, {{"stayTime", 0.25}}), BattlePath("E", "74001", 3)});
    RoleEnemy* vip = RoleAt("EnemyBattlePaths/V");
    // Bullet time is started during the run, so that the VIP reaches its end while the battle
    // stands aside.
    ASSERT_TRUE(StepUntil([&] { return vip->CurrentState() == EnemyState::Run; }));
    battle::RoleNavData other;
    other.Role = RoleAt("EnemyBattlePaths/E");
    UI()->ShowBulletTime(other);  // the decisive shot is showing
    ASSERT_TRUE(StepUntil([&] { return vip->RoleNavBase()->IsArrivedTerminal() && !vip->RoleNavBase()->IsNaving(); }));
    // A whole second, four times the stay time of 0.25 s, so a failure that was merely late would
    // show up here.
    Step(4);
    EXPECT_EQ(UI()->GetGameState(), GameState::BulletTime);
    // The end is looked at again once the battle runs: one frame in Normal is enough to fail the
    // level, although the VIP arrived long before.
    UI()->ShowNormalPanel();
    Step(1);
    EXPECT_EQ(UI()->GetGameState(), GameState::Fail);
    EXPECT_EQ(UI()->panelBattleFail->currentFailType, battle_ui::FailType::VipGone);
}

TEST_F(Roles, APatrolRestartsAtItsEndBeforeTheAlarmAndStandsAndAttacksAfterIt) {
    std::vector<json> points = LinkedPoints("EnemyPatrolPaths/P", 2, "PatrolPoint", 4.0f, {{"stayTime", 0.25}});
    json alarm = Node("AlarmPoint", {Component("PatrolPoint")}, {}, {0, 0, 6});
    // The alarm point lies in the same node as the patrol's two points but is inactive; the path
    // reaches it through the `alarmToPoint` reference, which has to name its full path.
    alarm["active"] = false;
    points.push_back(alarm);
    json patrol = Node("P",
                       {Component("PatrolPathEnemy",
                                  {{"roleID", "74001"}, {"comeStageTime", 0.0}, {"alarmToPoint", {{"ref", "EnemyPatrolPaths/P/AlarmPoint"}}}})},
                       points);
    Enter({BattlePath("E", "74001", 3)}, {patrol});
    RoleEnemy* enemy = RoleAt("EnemyPatrolPaths/P");
    // Waiting for point 1 first makes the later 0 a return to the start and not the place where
    // the patrol began.
    ASSERT_TRUE(StepUntil([&] { return enemy->RoleNavBase()->CurPointIndex == 1; }));
    ASSERT_TRUE(StepUntil([&] { return enemy->RoleNavBase()->CurPointIndex == 0; })) << "the patrol starts over";
    // A requested state may still be pending at the end of a frame, so either one shows that the
    // patrol runs on.
    EXPECT_EQ(enemy->CurrentState() == EnemyState::Run || enemy->PendingState() == EnemyState::Run, true);

    // The alarm is raised directly, without a shot, so only the path's own answer to it is tested.
    UI()->GetRoundController()->RoundAlarmRaised = true;
    ASSERT_TRUE(StepUntil([&] { return enemy->RoleNavBase()->ArrivedAlarmDest; }));
    ASSERT_TRUE(StepUntil([&] { return enemy->CurrentState() == EnemyState::Attack; }, 40));
    EXPECT_TRUE(enemy->RoleNavBase()->AlarmRunStarted);
}

TEST_F(Roles, InTheUnchartedModeTheLevelFollowsTheKillsOfTheId) {
    Enter({BattlePath("E", "74001", 3)});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    // Set after the level has loaded and before Birth, because the birth is where the enemy takes
    // its level from the mode and the kills.
    core::GameHelper::Instance().LevelType = core::LevelType::Uncharted;
    enemy->Birth();
    EXPECT_EQ(enemy->SkinData()->EquipLevel(), 3);
    battle::RoleNavData death;
    death.Role = enemy;
    death.WeaponArmPlayerData = Hit(1);
    // The kills are reported straight to the pass controller and the enemy itself is not hurt.
    // Three of them raise the next birth from level 3 to 9.
    for (int i = 0; i < 3; ++i) UI()->GetPassController()->OnRoleKilled(death);
    // The kills alone do not change a living enemy in this test; it is born again to pick up the
    // new level.
    enemy->Birth();
    EXPECT_EQ(enemy->SkinData()->EquipLevel(), 9);
}

TEST_F(Roles, TheHpBarShowsForThreeSecondsAfterTheCrosshairLeaves) {
    Enter({BattlePath("E", "74001", 3)});
    RoleEnemy* enemy = RoleAt("EnemyBattlePaths/E");
    ASSERT_TRUE(StepUntil([&] { return !enemy->HpDamage()->IsDead(); }));
    enemy->SetHpBarShown(true);
    // 12 frames are exactly 3.0 s and the bar is still there; the 13th passes the limit, hides it
    // and puts the timer back to 0.
    Step(12);
    EXPECT_TRUE(enemy->HpBarShown());
    Step(1);
    EXPECT_FALSE(enemy->HpBarShown());
    EXPECT_EQ(enemy->alarmMarkerElapsed, 0.0f);
}

// --- the hostage ---

TEST_F(Roles, AHostageFlinchesOnlyWhenCrouchedAndReturnsToItsState) {
    // A stay of 2 s, or 8 frames, leaves the hostage crouched long enough for both shots.
    Enter({BattlePath("H", "71001", 3, {{"stayTime", 2.0}})});
    RoleHostage* hostage = RoleAt<RoleHostage>("EnemyBattlePaths/H");
    ASSERT_TRUE(StepUntil([&] { return hostage->CurrentState() == HostageState::Run; }));
    // Lets the running clip start, so that the refusal comes from the state and not from a clip
    // that is not playing yet.
    Step(1);
    hostage->HpDamage()->TakeDamage(Hit(1, DamageType::DamageBody, Weapon(Shooter::Player)));
    EXPECT_FALSE(hostage->isAttacked);
    ASSERT_TRUE(StepUntil([&] { return hostage->CurrentState() == HostageState::Idle; }));
    Step(1);
    // Fired before the player's shot, because afterwards `isAttacked` would be true already.
    hostage->HpDamage()->TakeDamage(Hit(1, DamageType::DamageBody, Weapon(Shooter::Merc)));
    EXPECT_FALSE(hostage->isAttacked) << "a mercenary's shot";
    hostage->HpDamage()->TakeDamage(Hit(1, DamageType::DamageBody, Weapon(Shooter::Player)));
    EXPECT_TRUE(hostage->isAttacked);
    Step(1);
    EXPECT_EQ(hostage->CurrentState(), HostageState::Attacked);
    ASSERT_TRUE(StepUntil([&] { return !hostage->isAttacked; }, 10));
    Step(1);
    EXPECT_EQ(hostage->CurrentState(), HostageState::Idle);
}

TEST_F(Roles, AHostageStartsOverAtTheStartOfABattlePath) {
    Enter({BattlePath("H", "71001", 2, {{"stayTime", 0.25}})});
    RoleHostage* hostage = RoleAt<RoleHostage>("EnemyBattlePaths/H");
    ASSERT_TRUE(StepUntil([&] { return hostage->CurrentState() == HostageState::Run; }));
    Step(1);
    const int full = hostage->HpDamage()->hp;
    // One lost hit point is the mark of this life: the full value comes back only with a new
    // birth.
    hostage->HpDamage()->TakeDamage(Hit(1, DamageType::DamageBody, Weapon(Shooter::Player)));
    ASSERT_EQ(hostage->HpDamage()->hp, full - 1);
    ASSERT_TRUE(StepUntil([&] { return hostage->HpDamage()->hp == full; })) << "born again at the end";
    // Point 0 is the start, so index 1 means that the hostage is already on its way to the next
    // point.
    EXPECT_EQ(hostage->RoleNavBase()->CurPointIndex, 1) << "and heading on from the start";
    EXPECT_TRUE(hostage->RoleNavBase()->IsNaving());
}

TEST_F(Roles, HostagesStandStillInTheirStateDuringACloseUp) {
    Enter({BattlePath("H", "71001", 3, {{"stayTime", 0.25}})});
    RoleHostage* hostage = RoleAt<RoleHostage>("EnemyBattlePaths/H");
    ASSERT_TRUE(StepUntil([&] { return hostage->CurrentState() == HostageState::Run; }));
    // The camera is switched directly, without an enemy in its pose; the camera alone has to hold
    // the hostage.
    battle::CameraManager::Instance()->SwitchCamera(battle::SwitchCameraType::EnemyPoseCamera);
    // 20 frames are 5 s; the state is checked in each one, so a short change to Idle and back
    // would be noticed as well.
    for (int i = 0; i < 20; ++i) {
        Step(1);
        EXPECT_EQ(hostage->CurrentState(), HostageState::Run) << i;
    }
}

}  // namespace
