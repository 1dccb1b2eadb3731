// The round controller's births, stepped in frames of 0.25 s: sneaking and fighting starts,
// patrol roles once at their entry time, battle roles together after a late alarm, rebirth
// after the body is hidden, birth limits, batches, and unborn patrol paths at the alarm.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "src/battle/HpDamage.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/PathController.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/TestRole.h"

namespace {

using battle::EntityType;
using namespace testsupport::battlejson;
using nlohmann::json;

// Builds the JSON of one enemy path node with two linked points below it. `root` and `name`
// together give the place under the level object, such as "EnemyBattlePaths/A", which is the same
// string the tests later hand to PathNamed.
json Path(const std::string& root, const std::string& kind, const std::string& name, const std::string& roleId,
          float comeStageTime, int maxBirthCount = 1, float killBackTime = 0.5f) {
    json fields = {{"roleID", roleId}, {"comeStageTime", comeStageTime}};
    // The birth limit and the delay are written for battle paths alone; for a patrol path both
    // arguments are dropped.
    if (kind == "BattlePathEnemy") {
        fields["maxBirthCount"] = maxBirthCount;
        fields["killBackTime"] = killBackTime;
    }
    const std::string point = kind == "BattlePathEnemy" ? "BattlePoint" : "PatrolPoint";
    return Node(name, {Component(kind, fields)}, LinkedPoints(root + "/" + name, 2, point));
}
// The defaults give one birth and half a second of delay. A limit of 0 stands for births without
// end.
json Battle(const std::string& name, float come, int limit = 1, float back = 0.5f) {
    return Path("EnemyBattlePaths", "BattlePathEnemy", name, "74001", come, limit, back);
}
json Patrol(const std::string& name, float come, const std::string& roleId = "74001") {
    return Path("EnemyPatrolPaths", "PatrolPathEnemy", name, roleId, come);
}

class Births : public testsupport::BattleFixture {
protected:
    // Writes every file first, then loads the archive, then enters the scene, so the level being
    // entered is the one just written. It has to return void because ASSERT_NE leaves the function
    // with a plain return.
    void Enter(std::vector<json> patrols, std::vector<json> battles, json controllerFields = json::object()) {
        WriteRoles();
        WriteBattleScene("Chapter1");
        WriteLevel("Level_81101", Level(std::move(patrols), std::move(battles),
                                        {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2))}, {},
                                        std::move(controllerFields)));
        LoadArchive();
        EnterScene("Chapter1", 1);
        ASSERT_NE(UI()->GetRoundController(), nullptr);
    }
    battle::RoundController& Round() { return *UI()->GetRoundController(); }
    battle::PathController& Paths() { return *UI()->GetPathController(); }
    // `path` is relative to the level object and must name a child that carries a path component,
    // as the result is used without a check.
    battle::NavPathBase* PathNamed(const std::string& path) {
        return UI()->GetLevelLoader()->LevelObject()->FindChild(path)->GetComponent<battle::NavPathBase>();
    }
    // Gives null when the role of the path is not a TestRole, so WriteRoles has to have put the
    // test roles in place.
    testsupport::TestRole* RoleOf(const std::string& path) {
        return dynamic_cast<testsupport::TestRole*>(PathNamed(path)->PathRole());
    }
    // The counter sits on the role object. Tests read 0 before the first birth and 2 after a
    // rebirth, so one object is expected to serve all lives of its path.
    int BirthsOf(const std::string& path) { return RoleOf(path)->births; }
    // Frames of 0.25 s until the round clock reads `t` exactly.
    void StepTo(float t) {
        while (Round().RoundElapsed < t) Step(1);
        // Exact comparison of floats works because 0.25 and its multiples have exact binary
        // values. `t` must be such a multiple: 0.3 would stop at 0.5 and fail here.
        ASSERT_EQ(Round().RoundElapsed, t);
    }
    // Leaves the body shown; HideBody is a separate step so that a test can put time between the
    // two.
    void Kill(const std::string& path) { RoleOf(path)->Die(std::make_shared<battle::WeaponArmPlayerData>()); }
    void HideBody(const std::string& path) { RoleOf(path)->HpDamage()->SetShowDeathBody(false); }
};

TEST_F(Births, AFightingLevelBirthsItsBattleRolesByEntryTime) {
    Enter({}, {Battle("A", 1.0f), Battle("B", 2.0f)});
    // One frame before the entry time of A. With no patrol path in the level the alarm is already
    // up by now.
    StepTo(0.75f);
    EXPECT_TRUE(Round().RoundAlarmRaised);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 0);
    StepTo(1.0f);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 1);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/B"), 0);
    StepTo(2.0f);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/B"), 1);
    StepTo(4.0f);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 1) << "alive roles are not born again";
}

TEST_F(Births, PatrolRolesAreBornOnceAndBattleRolesTogetherTheFrameAfterALateAlarm) {
    // At 3 s the entry times of A and B have passed while that of C is still ahead, which
    // separates overdue paths from future ones.
    Enter({Patrol("P", 1.0f)}, {Battle("A", 0.5f), Battle("B", 1.5f), Battle("C", 9.0f)});
    EXPECT_FALSE(Round().RoundAlarmRaised);
    StepTo(1.0f);
    EXPECT_EQ(BirthsOf("EnemyPatrolPaths/P"), 1);
    StepTo(3.0f);
    EXPECT_EQ(BirthsOf("EnemyPatrolPaths/P"), 1);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 0) << "battle paths wait for the alarm";
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/B"), 0);

    Round().RoundAlarmRaised = true;
    // This frame ends at 3.25 s: A (0.5) and B (1.5) are both overdue and appear together, C (9.0)
    // keeps its own time.
    Step(1);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 1);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/B"), 1);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/C"), 0);
    Kill("EnemyPatrolPaths/P");
    HideBody("EnemyPatrolPaths/P");
    StepTo(8.0f);
    EXPECT_EQ(BirthsOf("EnemyPatrolPaths/P"), 1) << "patrol roles are never reborn";
}

TEST_F(Births, ARebirthWaitsItsDelayAfterTheBodyIsHiddenNotAfterTheDeath) {
    // The limit of 0 leaves the two-second delay as the only thing that can hold the rebirth back.
    Enter({}, {Battle("A", 0.0f, 0, 2.0f)});
    StepTo(0.25f);
    ASSERT_EQ(BirthsOf("EnemyBattlePaths/A"), 1);
    Kill("EnemyBattlePaths/A");
    Step(20);  // five seconds with the body shown
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 1);
    HideBody("EnemyBattlePaths/A");
    Step(8);  // 2.0 s: not yet past the delay
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 1);
    // The ninth frame makes 2.25 s since hiding; after exactly 2.0 s there was still no birth.
    Step(1);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 2);
}

TEST_F(Births, LimitOneIsBornOnceLimitZeroWithoutEnd) {
    Enter({}, {Battle("Once", 0.0f, 1), Battle("Always", 0.0f, 0)});
    StepTo(0.25f);
    for (int life = 1; life <= 3; ++life) {
        EXPECT_EQ(BirthsOf("EnemyBattlePaths/Always"), life);
        for (const char* path : {"EnemyBattlePaths/Once", "EnemyBattlePaths/Always"})
            if (!RoleOf(path)->HpDamage()->IsDead()) {
                // The check above keeps "Once" from being killed again: it stays dead after the
                // first pass, while "Always" is back each time.
                Kill(path);
                HideBody(path);
            }
        // Three frames are 0.75 s, enough to pass the default delay of 0.5 s.
        Step(3);
    }
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/Once"), 1);
}

TEST_F(Births, ABatchReturnsOnlyOnceTheOthersOfTheWaveHaveDied) {
    // Brace depth matters: nlohmann::json makes an object from a list of string-first pairs and an
    // array from other lists. Here navBatchs becomes an array of one object, whose navPaths holds
    // three "ref" objects.
    json batch = {{"navBatchs",
                   {{{"navPaths",
                      {{{"ref", "EnemyBattlePaths/A"}}, {{"ref", "EnemyBattlePaths/B"}}, {{"ref", "EnemyBattlePaths/C"}}}}}}}};
    Enter({}, {Battle("A", 0.0f, 1), Battle("B", 0.0f, 3), Battle("C", 0.0f, 3)}, batch);
    StepTo(0.25f);
    auto killAndHide = [&](const char* path) {
        Kill(path);
        HideBody(path);
        // One second exceeds the delay of 0.5 s, so a birth that fails to come is held back by the
        // batch and not by the timer.
        Step(4);
    };
    killAndHide("EnemyBattlePaths/B");
    killAndHide("EnemyBattlePaths/C");
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/B"), 1) << "A of this wave still lives";
    // The last death of the wave frees B and C for their second life; A has used up its limit of
    // one.
    killAndHide("EnemyBattlePaths/A");
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/B"), 2);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/C"), 2);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/A"), 1);

    // The second wave: the exhausted path counts as killed, the two others are needed.
    killAndHide("EnemyBattlePaths/B");
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/B"), 2);
    killAndHide("EnemyBattlePaths/C");
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/B"), 3);
    EXPECT_EQ(BirthsOf("EnemyBattlePaths/C"), 3);
}

TEST_F(Births, APatrolPathWhoseEnemyWasNeverBornIsClearedAtTheAlarm) {
    // At the alarm Early has been born, Late and Captive have not. Role 71001 makes Captive a
    // hostage, so the alarm must treat it differently from Late.
    Enter({Patrol("Early", 1.0f), Patrol("Late", 10.0f), Patrol("Captive", 10.0f, "71001")}, {Battle("A", 0.0f)});
    StepTo(2.0f);
    Round().RoundAlarmRaised = true;
    Step(1);
    EXPECT_EQ(CountLog("警报已拉响，未出现的巡逻角色不再出现！74001"), 1);
    // The one cleared path is Late; Early was born and still lives.
    EXPECT_EQ(Paths().GetClearedPatrolPathCount(EntityType::AllEnemy), 1);
    EXPECT_EQ(Paths().GetClearedPatrolPathCount(EntityType::Hostage), 0) << "hostage paths stay uncleared";
    Kill("EnemyPatrolPaths/Early");
    // Late was cleared by the alarm and Early by its death, without its body being hidden. The
    // unborn hostage does not count among the enemies.
    EXPECT_TRUE(Paths().IsPatrolRoleClear(EntityType::AllEnemy));
    // Runs past the entry time of Late at 10 s to show that clearing the path also cancelled its
    // birth.
    StepTo(12.0f);
    EXPECT_EQ(BirthsOf("EnemyPatrolPaths/Late"), 0);
}

}  // namespace
