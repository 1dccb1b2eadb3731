// A role's navigation driver: the alarm point of a patrol path after the alarm, the speed
// record that applies, a hidden role, arrival with no tolerance, stays, and a role born on a
// path walking all its points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/NavAgent.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PatrolPathEnemy.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoundController.h"
#include "src/battle_ui/BattleUIController.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/TestRole.h"

namespace {

using namespace testsupport::battlejson;
using nlohmann::json;

class Navigation : public testsupport::BattleFixture {
protected:
    // The files must exist before the archive and the scene are loaded. The role is not born here;
    // a test calls RoleBirth when it wants that, and one test needs the role still hidden.
    void Enter(const json& level) {
        WriteRoles();
        WriteBattleScene();
        WriteLevel("Level_81101", level);
        LoadArchive();
        EnterScene("Chapter1");
    }
    // The path is given from the root of the level object. Neither lookup is checked for null, so
    // it must name an object the test's level really holds. The default type suits patrol and
    // battle paths alike.
    template <class T = battle::NavPathBase>
    T* Path(const std::string& path) {
        return UI()->GetLevelLoader()->LevelObject()->FindChild(path)->GetComponent<T>();
    }
    static json Player() { return Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2)); }
    testsupport::TestRole* RoleOf(battle::NavPathBase* path) {
        return dynamic_cast<testsupport::TestRole*>(path->PathRole());
    }
};

// A patrol path of three linked points, with or without a fourth object as its alarm point. The
// pair of tests below differ in this alone.
json PatrolWithAlarm(bool alarmPoint) {
    std::vector<json> points = LinkedPoints("EnemyPatrolPaths/Patrol", 3, "PatrolPoint");
    json fields = {{"roleID", "74001"}};
    if (alarmPoint) {
        // Hidden under the path, so the chain's search leaves it out.
        json alarm = Node("Alarm", {Component("PatrolPoint")}, {}, {0, 0, 20});
        alarm["active"] = false;
        points.push_back(alarm);
        // The alarm point is reached by this reference and not by its place among the points,
        // which is why the path still counts three.
        fields["alarmToPoint"] = {{"ref", "EnemyPatrolPaths/Patrol/Alarm"}};
    }
    return Node("Patrol", {Component("PatrolPathEnemy", fields)}, points);
}

TEST_F(Navigation, AfterTheAlarmAPatrolRoleHeadsForTheAlarmPoint) {
    Enter(Level({PatrolWithAlarm(true)}, {}, {Player()}, {}));
    auto* path = Path("EnemyPatrolPaths/Patrol");
    path->RoleBirth();
    battle::RoleNavBase* nav = path->PathRole()->RoleNavBase();
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Error), 0) << log_.Dump();
    EXPECT_EQ(path->NavPointCount(), 3);

    // Before the alarm the role heads for its first patrol point.
    EXPECT_EQ(nav->CurrentNavPoint(), path->NavPointAt(0));
    EXPECT_FALSE(nav->IsArrivedTerminal());

    UI()->GetRoundController()->RoundAlarmRaised = true;
    EXPECT_TRUE(nav->IsPatrolPathAlarm());
    // Nothing is called on the driver between raising the alarm and this line: the current point
    // is worked out when asked for, so the alarm takes effect at once.
    EXPECT_EQ(nav->CurrentNavPoint(), path->GetAlarmDest());
    EXPECT_TRUE(nav->CheckStayDone());  // no stay on the way to the alarm
    EXPECT_FALSE(nav->IsArrivedTerminal());
    nav->GoDestPoint();
    // 40 steps of 0.25 s make 10 s. The way is about 20 units, some 4.5 s at the template's speed
    // of 4.5, so the role has ample time to arrive.
    Step(40);
    EXPECT_TRUE(nav->CheckNavDone());
    EXPECT_TRUE(nav->ArrivedAlarmDest);
    EXPECT_TRUE(nav->IsArrivedTerminal());
    EXPECT_EQ(path->PathRole()->GetTransform()->GetPosition(), engine::Vec3(0, 0, 20));
}

TEST_F(Navigation, APatrolPathWithoutAnAlarmPointKeepsItsPointsAfterTheAlarm) {
    Enter(Level({PatrolWithAlarm(false)}, {}, {Player()}, {}));
    auto* path = Path("EnemyPatrolPaths/Patrol");
    path->RoleBirth();
    battle::RoleNavBase* nav = path->PathRole()->RoleNavBase();
    UI()->GetRoundController()->RoundAlarmRaised = true;
    // The last of three points. The alarm is raised, but with no alarm point to go to, the index
    // still selects the target and its end still counts as the terminal.
    nav->CurPointIndex = 2;
    EXPECT_EQ(nav->CurrentNavPoint(), path->NavPointAt(2));
    EXPECT_TRUE(nav->IsArrivedTerminal());
}

struct SpeedCase {
    bool pathSpeed;
    bool pointSpeed;
    float expected;
};

class SpeedPrecedence : public Navigation, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedPrecedence, PointOverPathOverTheRecordLastApplied) {
    const SpeedCase& c = GetParam();
    // Both speeds are written even when their flag is off, so the cases show that the flag decides
    // and not the mere presence of a value.
    json fields = {{"roleID", "74001"}, {"enableNavSpeed", c.pathSpeed}, {"navSpeed", {{"speed", 3.0}}}};
    json pointFields = {{"enableNavSpeed", c.pointSpeed}, {"navSpeed", {{"speed", 6.0}, {"stoppingDistance", 0.5}}}};
    Enter(Level({}, {Node("Path", {Component("BattlePathEnemy", fields)},
                          LinkedPoints("EnemyBattlePaths/Path", 2, "BattlePoint", 2.0f, pointFields))},
                {Player()}, {}));
    auto* path = Path("EnemyBattlePaths/Path");
    path->RoleBirth();
    engine::NavAgent* agent = path->PathRole()->RoleNavBase()->NavAgent();
    EXPECT_EQ(agent->speed, c.expected);  // the template's record is 4.5
}

// The point's 6.0 wins over the path's 3.0, and either wins over the template's 4.5; with both
// flags set the result is 6.0.
INSTANTIATE_TEST_SUITE_P(Battle, SpeedPrecedence,
                         ::testing::Values(SpeedCase{false, false, 4.5f}, SpeedCase{true, false, 3.0f},
                                           SpeedCase{false, true, 6.0f}, SpeedCase{true, true, 6.0f}));

TEST_F(Navigation, TheRecordLastAppliedStaysWhereNothingOverridesIt) {
    json points = LinkedPoints("EnemyBattlePaths/Path", 2, "BattlePoint");
    // The first point alone gets a speed of its own; the second and the path have none.
    points[0]["components"][0]["fields"]["enableNavSpeed"] = true;
    points[0]["components"][0]["fields"]["navSpeed"] = {{"speed", 7.0}};
    Enter(Level({}, {Node("Path", {Component("BattlePathEnemy", {{"roleID", "74001"}})}, points)}, {Player()}, {}));
    auto* path = Path("EnemyBattlePaths/Path");
    path->RoleBirth();
    battle::RoleNavBase* nav = path->PathRole()->RoleNavBase();
    EXPECT_EQ(nav->NavAgent()->speed, 7.0f);
    nav->GoNextPoint();
    // The way to the second point names no speed, and the agent keeps 7.0 instead of falling back
    // to the template's 4.5.
    EXPECT_EQ(nav->NavAgent()->speed, 7.0f);
    // The driver's own record was replaced too, so later points without an override start from
    // 7.0.
    EXPECT_EQ(nav->navSpeed.speed, 7.0f);
}

TEST_F(Navigation, AHiddenRoleGetsNoDestinationButKeepsItsAgentEnabled) {
    Enter(Level({}, {Node("Path", {Component("BattlePathEnemy", {{"roleID", "74001"}})},
                          LinkedPoints("EnemyBattlePaths/Path", 2))},
                {Player()}, {}));
    battle::RoleNavBase* nav = Path("EnemyBattlePaths/Path")->PathRole()->RoleNavBase();
    // Stopped first, so that a true IsNaving further down can come from GoDestPoint alone.
    nav->StopNav();
    EXPECT_FALSE(nav->IsNaving());

    nav->GoDestPoint();  // the role is still hidden before its birth

    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                              "SetDestination can only be called on an active agent that has been placed on a NavMesh."));
    // The driver counts as naving although the agent refused the destination. IsNaving tells what
    // was asked for, HasPath whether the agent has anywhere to go.
    EXPECT_TRUE(nav->IsNaving());
    EXPECT_FALSE(nav->NavAgent()->HasPath());
}

TEST_F(Navigation, WithNoToleranceARoleArrivesOnlyWhenNoDistanceRemains) {
    Enter(Level({}, {Node("Path", {Component("BattlePathEnemy", {{"roleID", "74001"}})},
                          LinkedPoints("EnemyBattlePaths/Path", 2, "BattlePoint", 4.5f))},
                {Player()}, {}));
    auto* path = Path("EnemyBattlePaths/Path");
    path->RoleBirth();
    battle::RoleNavBase* nav = path->PathRole()->RoleNavBase();
    EXPECT_EQ(nav->ArriveDistance, 0.0f);
    nav->SetNavDest(path->NavPointAt(1));  // 4.5 units at 4.5 a second
    // Three steps are 0.75 s, at most 3.375 of the 4.5 units, so at least 1.125 remain.
    Step(3);
    EXPECT_GT(nav->NavAgent()->RemainingDistance(), 0.0f);
    // Makes the point the agent is walking to the current one, so that the arrival check is about
    // that point.
    nav->CurPointIndex = 1;
    EXPECT_FALSE(nav->CheckNavDone());
    // Now 1.25 s in all, where the 4.5 units take one second at full speed.
    Step(2);
    EXPECT_TRUE(nav->CheckNavDone());
}

TEST_F(Navigation, ARoleBornOnAPathWalksAllItsPointsAndStaysAtEach) {
    json points = LinkedPoints("EnemyBattlePaths/Path", 4, "BattlePoint", 2.0f, {{"stayTime", 1.0}});
    Enter(Level({}, {Node("Path", {Component("BattlePathEnemy", {{"roleID", "74001"}})}, points)}, {Player()}, {}));
    auto* path = Path("EnemyBattlePaths/Path");
    path->RoleBirth();
    testsupport::TestRole* role = RoleOf(path);
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(role->GetGameObject()->ActiveInHierarchy());

    Step(4);  // a second at the first point
    // The role is born at the first point, which counts as reached without a step walked.
    EXPECT_EQ(role->reached, (std::vector<int>{0}));
    // Three ways of 2 units at 4.5 a second and three more stays of one second take less than 5 s;
    // the 10 s given here are plenty.
    Step(40);
    EXPECT_EQ(role->reached, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(role->IsWalking());
    // The points lie 2 units apart beginning at x = 2, so the fourth is at 8 and not at 6.
    EXPECT_EQ(role->GetTransform()->GetPosition(), engine::Vec3(8, 0, 0));
    EXPECT_TRUE(path->NavPointAt(3)->IsStayOver());

    // A rebirth starts the stays again.
    path->RoleBirth();
    // Stay times are kept on the points, not on the role. Without the reset, a role born again
    // would find its stays already over and hurry through the path.
    EXPECT_EQ(path->NavPointAt(3)->stayedTime, 0.0f);
    // The same role object is born a second time; the path does not replace it.
    EXPECT_EQ(role->births, 2);
}

TEST_F(Navigation, ARoleWithoutAPointIsNotBorn) {
    Enter(Level({}, {Node("Path", {Component("BattlePathEnemy", {{"roleID", "74001"}})})}, {Player()}, {}));
    auto* path = Path("EnemyBattlePaths/Path");
    // Logged while the scene loads, before any birth is asked for.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "未检索到路径起始点!"));
    path->RoleBirth();
    EXPECT_EQ(RoleOf(path)->births, 0);
    // The role object exists even so, but it stays hidden, and its driver has to cope with having
    // no current point.
    EXPECT_FALSE(path->PathRole()->GetGameObject()->ActiveSelf());
    battle::RoleNavBase* nav = path->PathRole()->RoleNavBase();
    EXPECT_EQ(nav->CurrentNavPoint(), nullptr);
    nav->GoDestPoint();  // only logged
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "未得到导航目标点！"));
}

}  // namespace
