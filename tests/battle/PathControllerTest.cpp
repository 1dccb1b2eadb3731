// The level's paths: sorted into sets with their count lines, roles made hidden under the
// battle roots, cleared lists that decide whether enemies and bosses are all killed, the random
// living path, the mercenaries on their paths, a second level object, and a batch's waves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BattlePathBatch.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/BattlePathMerc.h"
#include "src/battle/BattlePathPlayer.h"
#include "src/battle/BattlePoint.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/PathController.h"
#include "src/battle/PatrolPathEnemy.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "tests/support/BattleFixture.h"

namespace {

using battle::EntityType;
using namespace testsupport::battlejson;
using nlohmann::json;

// Role ids of the sample enemy table.
constexpr const char* kHostage = "71001";
constexpr const char* kBoss = "73001";
constexpr const char* kRifle = "74001";

// The point kind follows the path kind: a "PatrolPathEnemy" gets patrol points, and every other
// kind, mercenary paths included, gets battle points. The root goes into the points' links as
// text, such as "EnemyBattlePaths/R1", so it has to name the list of the level in which the node
// is later placed.
json PathNode(const std::string& root, const std::string& name, const std::string& kind, json fields, int points = 3) {
    const std::string pointKind = kind == "PatrolPathEnemy" ? "PatrolPoint" : "BattlePoint";
    return Node(name, {Component(kind, std::move(fields))}, LinkedPoints(root + "/" + name, points, pointKind));
}
// With the default of one birth a single kill exhausts the path. A maxBirths of 0 means no limit,
// so such a path is never exhausted however often its role dies.
json Battle(const std::string& name, const char* role, int maxBirths = 1, int level = 1) {
    return PathNode("EnemyBattlePaths", name, "BattlePathEnemy",
                    {{"roleID", role}, {"maxBirthCount", maxBirths}, {"level", level}});
}
json Patrol(const std::string& name, const char* role) {
    return PathNode("EnemyPatrolPaths", name, "PatrolPathEnemy", {{"roleID", role}});
}
// Carries no role id: the role that stands here comes from the mercenaries fielded in the archive,
// not from the level.
json Merc(const std::string& name) {
    return PathNode("MercBattlePaths", name, "BattlePathMerc", json::object(), 2);
}
// Uses numbered points where the other helpers use linked ones, so a level built from both
// exercises the two forms side by side.
json PlayerPath(const std::string& name = "PlayerPath") {
    return Node(name, {Component("BattlePathPlayer")}, NumberedPoints(3));
}

class Paths : public testsupport::BattleFixture {
protected:
    // The files must be written before the archive is loaded and the scene entered, because
    // entering the scene builds the level from them. A test that needs mercenaries can't use this
    // helper: FieldMercs has to run between the last two steps.
    void Enter(const json& level) {
        WriteRoles();
        WriteBattleScene();
        WriteLevel("Level_81101", level);
        LoadArchive();
        EnterScene("Chapter1");
    }
    battle::PathController& Controller() { return *UI()->GetPathController(); }
    // Searches the level object that is current at the time of the call, so after a reload the
    // same text finds the new level's path. Gives null when the node is missing or has no
    // component of type T; most callers use the result without a check.
    template <class T = battle::NavPathBase>
    T* Path(const std::string& path) {
        engine::GameObject* o = UI()->GetLevelLoader()->LevelObject()->FindChild(path);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }
    // A death on `path` as the dying role reports it.
    void Kill(battle::NavPathBase* path) {
        // The path must have a role, since PathRole() is used unchecked. The role is noted in the
        // record first, then marked dead, then the path counts the kill, and the UI hears of it
        // last, so its listeners meet a path whose count already includes this death.
        battle::RoleNavData data;
        data.NavPath = path;
        data.Role = path->PathRole();
        data.WeaponArmPlayerData = std::make_shared<battle::WeaponArmPlayerData>();
        path->PathRole()->HpDamage()->SetIsDead(true);
        path->KillRole(data.WeaponArmPlayerData);
        UI()->KillRole(data);
    }
    // Needs a loaded archive and must run before the scene is entered, which is when the
    // mercenaries are made. Slots count from 1, while the list from GetRoleMercs counts from 0. A
    // sequence id such as "M1" looks like a path name, but the two are unrelated.
    void FieldMercs(int count) {
        auto& archive = *core::GameHelper::Instance().PlayerArchive;
        for (int slot = 1; slot <= count; ++slot) {
            auto merc = std::make_shared<archive::MercDataArchive>();
            const std::string seq = "M" + std::to_string(slot);
            merc->InitData(seq, "100101", 1, 1, false);
            archive.MercDatas().Set(seq, merc);
            archive.SetMercSeqID(slot, seq);
        }
    }
};

TEST_F(Paths, AreSortedIntoSetsAndCounted) {
    // One path of a kind more or less changes the counts below: five battle paths are given,
    // "12345" drops out, and the remaining four are one hostage and three enemies.
    Enter(Level({Patrol("H", kHostage), Patrol("R", kRifle)},
                {Battle("R1", kRifle), Battle("R2", kRifle), Battle("B", kBoss), Battle("H", kHostage),
                 Battle("Unknown", "12345")},
                {PlayerPath()}, {}));

    EXPECT_EQ(CountLog("得到巡逻路径条数信息：AllExcludePlayer=2 Hostage=1 Enemy=1 EnemyVip=0 EnemyBoss=0 EnemyRifle=1 "
                       "EnemySnipe=0 EnemyGrenade=0 EnemyRpg=0 EnemyTank=0 EnemyHelicopter=0"),
              1)
        << log_.Dump();
    // The boss is counted twice over, once as EnemyBoss and once within Enemy: 2 rifles + 1 boss =
    // 3. The hostage adds to AllExcludePlayer but not to Enemy.
    EXPECT_EQ(CountLog("得到战斗路径条数信息：AllExcludePlayer=4 Hostage=1 Enemy=3 EnemyVip=0 EnemyBoss=1 EnemyRifle=2 "
                       "EnemySnipe=0 EnemyGrenade=0 EnemyRpg=0 EnemyTank=0 EnemyHelicopter=0"),
              1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "12345"));  // no skin: the path is in no set
    EXPECT_EQ(CountLog("已找到巡逻角色，正在潜入中！"), 1);
    // Living patrols have to notice the player first, so the alarm stays down while a patrol path
    // exists.
    EXPECT_FALSE(UI()->GetRoundController()->RoundAlarmRaised);
    EXPECT_FALSE(Controller().IsEnemyClear());

    // The roles are made hidden, at the path's level, under the battle roots.
    battle::RoleBase* rifle = Path("EnemyBattlePaths/R1")->PathRole();
    // The role is there before any birth, so a path can be asked for its role as soon as the scene
    // stands.
    ASSERT_NE(rifle, nullptr);
    EXPECT_FALSE(rifle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rifle->GetGameObject()->GetParent()->GetName(), "PathBattleEnemys");
    EXPECT_EQ(rifle->RoleNavBase()->RolePath(), Path("EnemyBattlePaths/R1"));
    EXPECT_EQ(Path("EnemyPatrolPaths/R")->PathRole()->GetGameObject()->GetParent()->GetName(), "PathPatrolRoles");
    // The node itself stays in the level and can still be found; it just has no role, so code that
    // walks the paths must allow for null here.
    EXPECT_EQ(Path("EnemyBattlePaths/Unknown")->PathRole(), nullptr);
    EXPECT_EQ(Path("EnemyBattlePaths/R1")->NavPointCount(), 3);
}

TEST_F(Paths, PointsLoadOnceInTheFormTheLevelNames) {
    // Built by hand because Battle() makes linked points. The level's "pathVersions" field has to
    // match the form of the points, here the numbered one.
    json numbered = Node("N", {Component("BattlePathEnemy", {{"roleID", kRifle}})}, NumberedPoints(3));
    Enter(Level({}, {numbered}, {PlayerPath()}, {}, {{"pathVersions", "PathVersion1"}}));
    battle::NavPathBase* path = Path("EnemyBattlePaths/N");
    ASSERT_EQ(path->NavPointCount(), 3);
    EXPECT_TRUE(path->PointsLoaded());

    // A point added later is not seen: the first load stands.
    engine::GameObject* extra = engine::GameObject::Create("NavPoint4", path->GetGameObject());
    // If the points were read again, this one would raise the count from 3 to 4.
    extra->AddComponent<battle::BattlePoint>();
    path->LoadNavPoints();
    EXPECT_EQ(path->NavPointCount(), 3);
}

TEST_F(Paths, ALevelWithoutEnemyPathsFightsAtOnceAndCountsAsCleared) {
    // A hostage is a battle role but no enemy, so the level has a battle path and still nothing to
    // fight.
    Enter(Level({}, {Battle("H", kHostage)}, {PlayerPath()}, {}));
    EXPECT_EQ(CountLog("未找到巡逻角色，直接进入战斗！"), 1);
    EXPECT_TRUE(UI()->GetRoundController()->RoundAlarmRaised);
    EXPECT_TRUE(Controller().IsEnemyClear());
    EXPECT_TRUE(Controller().IsBossClear());
    // A kind without paths has no set at all, not an empty one, so callers must check for null.
    // The count below handles that case itself and gives 0.
    EXPECT_EQ(Controller().GetBattlePathSet(EntityType::EnemyVip), nullptr);
    EXPECT_EQ(Controller().GetClearedBattlePathCount(EntityType::EnemyVip), 0);
    EXPECT_TRUE(Controller().GetAllAlivePath().empty());
}

TEST_F(Paths, KillsClearExhaustedPathsOnly) {
    Enter(Level({Patrol("P", kRifle)},
                {Battle("Once", kRifle), Battle("Boss", kBoss), Battle("Endless", kRifle, 0), Battle("H", kHostage)},
                {PlayerPath()}, {}));
    // Roles count as dead until their first birth, so they must be born before a kill means
    // anything.
    for (const char* p : {"EnemyPatrolPaths/P", "EnemyBattlePaths/Once", "EnemyBattlePaths/Boss",
                          "EnemyBattlePaths/Endless", "EnemyBattlePaths/H"})
        Path(p)->RoleBirth();
    // The player's squad is aimed at the role that dies first, to show that its death releases
    // both the flag and the target.
    core::GameHelper::Instance().IsConvergeFire = true;
    Controller().ConvergeFireTarget.AimEnemy = Path("EnemyBattlePaths/Once")->PathRole();

    Kill(Path("EnemyBattlePaths/Once"));
    // The total of 3 is Once, Boss and Endless; the hostage is left out of it.
    EXPECT_EQ(CountLog("击杀敌人，清除战斗路径=1/3"), 1);
    EXPECT_FALSE(core::GameHelper::Instance().IsConvergeFire);
    EXPECT_EQ(Controller().ConvergeFireTarget.RoleEnemy(), nullptr);

    // A boss path is in two sets, so one death writes two lines: 1/1 among the bosses and 2/3
    // among the enemies.
    Kill(Path("EnemyBattlePaths/Boss"));
    EXPECT_EQ(CountLog("击杀BOSS，清除战斗路径=1/1"), 1);
    EXPECT_EQ(CountLog("击杀敌人，清除战斗路径=2/3"), 1);
    EXPECT_TRUE(Controller().IsBossClear());

    Kill(Path("EnemyBattlePaths/H"));
    Kill(Path("EnemyBattlePaths/Endless"));
    EXPECT_EQ(Controller().GetClearedBattlePathCount(EntityType::AllEnemy), 2);  // hostages and endless paths stay
    EXPECT_EQ(Controller().GetClearedBattlePathCount(EntityType::Hostage), 0);
    // Patrol and battle paths are counted apart: two cleared battle paths do nothing for the
    // patrol side.
    EXPECT_FALSE(Controller().IsPatrolRoleClear(EntityType::AllEnemy));

    Kill(Path("EnemyPatrolPaths/P"));
    EXPECT_EQ(CountLog("击杀敌人，清除巡逻路径=1/1"), 1);
    EXPECT_TRUE(Controller().IsPatrolRoleClear(EntityType::AllEnemy));
    EXPECT_FALSE(Controller().IsEnemyClear());  // the endless path is never cleared

    // A replayed round empties the cleared battle lists and restarts the battle paths.
    Controller().Reset();
    EXPECT_EQ(Controller().GetClearedBattlePathCount(EntityType::AllEnemy), 0);
    // The patrol list survives the reset, so a patrol killed before the replay still counts as
    // cleared.
    EXPECT_EQ(Controller().GetClearedPatrolPathCount(EntityType::AllEnemy), 1);
    EXPECT_EQ(Path<battle::BattlePathEnemy>("EnemyBattlePaths/Once")->killCount, 0);
}

TEST_F(Paths, TheRandomLivingPathStartsAtARandomIndexAndWraps) {
    Enter(Level({}, {Battle("A", kRifle), Battle("B", kRifle), Battle("C", kRifle), Battle("D", kRifle)},
                {PlayerPath()}, {}));
    // Only B at index 1 and D at index 3 are born; A and C were never born and so count as dead.
    Path("EnemyBattlePaths/B")->RoleBirth();
    Path("EnemyBattlePaths/D")->RoleBirth();
    auto random = std::make_unique<engine::ScriptedRandom>();
    // The reference is taken before the move, because the engine owns the generator afterwards and
    // the test still has to feed it numbers.
    engine::ScriptedRandom& script = *random;
    Eng().SetRandom(std::move(random));

    struct Pick {
        int start;
        const char* path;
    };
    // The search walks forward from the drawn index to the first living path: 0 meets dead A and
    // gives B, 1 gives B itself, 2 passes dead C and gives D, 3 gives D.
    for (const Pick& p : {Pick{0, "B"}, Pick{1, "B"}, Pick{2, "D"}, Pick{3, "D"}}) {
        script.PushInt(p.start);
        EXPECT_EQ(Controller().GetRandomAlivePath(), Path(std::string("EnemyBattlePaths/") + p.path)) << p.start;
    }
    Path("EnemyBattlePaths/D")->PathRole()->HpDamage()->SetIsDead(true);
    script.PushInt(3);
    EXPECT_EQ(Controller().GetRandomAlivePath(), Path("EnemyBattlePaths/B"));  // wraps to the beginning
    EXPECT_EQ(Controller().GetAllAlivePath(), (std::vector<battle::NavPathBase*>{Path("EnemyBattlePaths/B")}));
    Path("EnemyBattlePaths/B")->PathRole()->HpDamage()->SetIsDead(true);
    // With nobody alive the search must stop after one full round and give null instead of
    // circling on.
    script.PushInt(0);
    EXPECT_EQ(Controller().GetRandomAlivePath(), nullptr);
}

// The expected number placed is the smaller of the other two: 4 mercenaries on 2 paths give 2.
struct MercCase {
    int mercs;
    int paths;
    int placed;
};

class MercPaths : public Paths, public ::testing::WithParamInterface<MercCase> {};

TEST_P(MercPaths, EachMercenaryTakesTheNextPathUntilEitherRunsOut) {
    const MercCase& c = GetParam();
    std::vector<json> mercPaths;
    for (int i = 1; i <= c.paths; ++i) mercPaths.push_back(Merc("M" + std::to_string(i)));
    WriteRoles();
    WriteBattleScene();
    WriteLevel("Level_81101", Level({}, {}, {PlayerPath()}, mercPaths));
    LoadArchive();
    // Sits between loading and entering: earlier there is no loaded archive to fill, later the
    // mercenaries have already been made.
    FieldMercs(c.mercs);
    EnterScene("Chapter1");

    const auto mercs = UI()->GetRoleMercs();
    // Mercenaries without a path are still made and listed, so the list's length says nothing
    // about how many stand in the level.
    ASSERT_EQ(static_cast<int>(mercs.size()), c.mercs);
    for (int i = 0; i < c.mercs; ++i) {
        battle::RoleMerc* merc = mercs[static_cast<std::size_t>(i)];
        const bool placed = i < c.placed;
        // One left over stays dead and has no parent object, which is how it's told apart from one
        // that was deployed.
        EXPECT_EQ(!merc->HpDamage()->IsDead(), placed) << i;
        EXPECT_EQ(merc->GetGameObject()->GetParent() != nullptr, placed) << i;
        EXPECT_EQ(CountLog("部署佣兵" + std::to_string(i)), placed ? 1 : 0);
        if (placed) {
            // The index shifts by one: mercenary 0 stands on "M1", mercenary 1 on "M2".
            battle::NavPathBase* path = Path("MercBattlePaths/M" + std::to_string(i + 1));
            EXPECT_EQ(merc->RoleNavBase()->RolePath(), path);
            EXPECT_EQ(path->PathRole(), merc);
        }
    }
    // Paths beyond the last mercenary stay empty: with 2 mercenaries and 3 paths that is M3. When
    // the mercenaries outnumber the paths the loop doesn't run.
    for (int i = c.placed + 1; i <= c.paths; ++i) EXPECT_EQ(Path("MercBattlePaths/M" + std::to_string(i))->PathRole(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Battle, MercPaths, ::testing::Values(MercCase{2, 3, 2}, MercCase{4, 2, 2}, MercCase{0, 2, 0}));

TEST_F(Paths, ASecondLevelObjectRebindsThePlayerAndLeavesTheMercenaries) {
    WriteRoles();
    WriteBattleScene();
    WriteLevel("Level_81101", Level({}, {Battle("R", kRifle)}, {PlayerPath()}, {Merc("M1")}));
    LoadArchive();
    FieldMercs(1);
    EnterScene("Chapter1");
    battle::LevelLoader* loader = UI()->GetLevelLoader();
    battle::RolePlayer* player = loader->CurRolePlayer();
    battle::RoleMerc* merc = UI()->GetRoleMercs().at(0);
    // A handle, not a plain pointer, because this role is destroyed with its level and is asked
    // about afterwards. The old level's pointer below is used for comparing addresses and never
    // followed.
    engine::Handle<battle::RoleBase> oldEnemy = Path("EnemyBattlePaths/R")->PathRole();
    engine::GameObject* oldLevel = loader->LevelObject();

    loader->LoadLevelConfig(core::GameHelper::Instance().GetCurrentLevelData());
    Step(2);

    ASSERT_NE(loader->LevelObject(), oldLevel);
    // The player is carried over, not made anew: the same object, still the one player in the
    // world, now bound to the new level's path.
    EXPECT_EQ(loader->CurRolePlayer(), player);
    EXPECT_EQ(Eng().GetWorld().FindAll<battle::RolePlayer>().size(), 1u);
    EXPECT_EQ(player->RoleNavBase()->RolePath(), Path("PlayerBattlePaths/PlayerPath"));
    EXPECT_EQ(UI()->GetRoleMercs(), (std::vector<battle::RoleMerc*>{merc}));
    EXPECT_EQ(merc->GetGameObject()->GetParent()->GetName(), "PathBattleMercs");
    EXPECT_EQ(merc->RoleNavBase()->RolePath(), nullptr);  // its path went with the old level
    // Loading a level object again doesn't deploy the mercenaries a second time, so the new path
    // stays empty.
    EXPECT_EQ(Path("MercBattlePaths/M1")->PathRole(), nullptr);
    EXPECT_FALSE(oldEnemy.Alive());  // a path's own role goes with it
    EXPECT_NE(Path("EnemyBattlePaths/R")->PathRole(), nullptr);
}

TEST_F(Paths, ABatchOfLimitsOneThreeThreeReturnsAsWaves) {
    // A batch names its members by their path within the level, and after loading each member
    // points back to the shared batch through navBatch.
    json fields = {{"navBatchs",
                    {{{"navPaths", {{{"ref", "EnemyBattlePaths/B1"}}, {{"ref", "EnemyBattlePaths/B3a"}},
                                    {{"ref", "EnemyBattlePaths/B3b"}}}}}}}};
    Enter(Level({}, {Battle("B1", kRifle, 1), Battle("B3a", kRifle, 3), Battle("B3b", kRifle, 3)}, {PlayerPath()}, {},
                fields));
    auto* one = Path<battle::BattlePathEnemy>("EnemyBattlePaths/B1");
    auto* threeA = Path<battle::BattlePathEnemy>("EnemyBattlePaths/B3a");
    auto* threeB = Path<battle::BattlePathEnemy>("EnemyBattlePaths/B3b");
    ASSERT_NE(one->navBatch, nullptr);
    battle::BattlePathBatch& batch = *one->navBatch;
    EXPECT_EQ(threeA->navBatch, &batch);

    // Wave 1: everyone once.
    for (auto* p : {one, threeA, threeB}) p->RoleBirth();
    // The flag marks a path that has had its birth in the current wave; clearing the batch takes
    // it back so that the path can be born again.
    EXPECT_TRUE(threeA->bronInBatch);
    Kill(one);
    Kill(threeA);
    EXPECT_FALSE(batch.IsBatchCleared());
    Kill(threeB);
    EXPECT_TRUE(batch.IsBatchCleared());
    // After the clear the count starts at 1, not 0, because B1 has used its single birth. The next
    // wave is therefore full after two kills: 1 + 2 = 3.
    EXPECT_EQ(batch.killCount, 1);  // the exhausted path keeps counting
    EXPECT_FALSE(threeA->bronInBatch);
    EXPECT_TRUE(one->IsMaxBirth());

    // Wave 2: the two others must both fall.
    threeA->RoleBirth();
    threeB->RoleBirth();
    Kill(threeA);
    EXPECT_FALSE(batch.IsBatchCleared());
    // The 2/3 is B3a's own second kill out of its limit of 3, not the batch's count. B3b reaches
    // the same figure with the next kill, so the line must be counted before it.
    EXPECT_EQ(CountLogContaining("击杀角色2/3 ID=74001"), 1);
    Kill(threeB);
    EXPECT_TRUE(batch.IsBatchCleared());
    // B3a and B3b stand at two of three births, so neither is exhausted and B1 alone is carried
    // into a third wave.
    EXPECT_EQ(batch.killCount, 1);
}

}  // namespace
