// Loading a path's points: numbered children up to the first gap, linked chains from the one
// start to the one end (with a bound on runaway chains), the patrol path's alarm point kept out
// of the chain, and the player's path that loads itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "src/battle/BattlePathPlayer.h"
#include "src/battle/BattlePoint.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/battle/PatrolPathEnemy.h"
#include "src/battle/PatrolPoint.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// A chain of `count` points, each linked to the next.
std::vector<int> Line(int count) {
    std::vector<int> next;
    for (int i = 0; i < count; ++i) next.push_back(i + 1 < count ? i + 1 : -1);
    return next;
}

// A closed ring of `count` points.
std::vector<int> Ring(int count) {
    std::vector<int> next;
    for (int i = 0; i < count; ++i) next.push_back((i + 1) % count);
    return next;
}

class NavPoints : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }

    template <class Path = battle::NavPathBase>
    Path* MakePath() {
        return GameObject::Create("Path")->AddComponent<Path>();
    }
    // `count` linked points under `parent`; `next[i]` is the index point i links to (-1: none).
    std::vector<battle::NavPointBase*> Chain(GameObject* parent, const std::vector<int>& next) {
        std::vector<battle::NavPointBase*> points;
        for (std::size_t i = 0; i < next.size(); ++i)
            points.push_back(
                GameObject::Create("P" + std::to_string(i), parent)->AddComponent<battle::BattlePoint>());
        for (std::size_t i = 0; i < next.size(); ++i)
            if (next[i] >= 0) points[i]->navPointNext = points[static_cast<std::size_t>(next[i])];
        return points;
    }
    std::vector<std::string> Names(const battle::NavPathBase& path) const {
        std::vector<std::string> names;
        for (const auto& p : path.NavPoints()) names.push_back(p->GetGameObject()->GetName());
        return names;
    }
};

TEST_F(NavPoints, NumberedPointsEndAtTheFirstGapAndAreHidden) {
    auto* path = MakePath();
    for (int n : {1, 2, 4}) GameObject::Create("NavPoint" + std::to_string(n), path->GetGameObject())->AddComponent<battle::BattlePoint>();

    path->LoadNavPathVersion1();

    EXPECT_EQ(Names(*path), (std::vector<std::string>{"NavPoint1", "NavPoint2"}));
    EXPECT_FALSE(path->NavPointAt(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(path->NavPointAt(2), nullptr);
    EXPECT_EQ(path->NavPointAt(-1), nullptr);
}

TEST_F(NavPoints, ANumberedChildWithoutAPointEndsTheScanWithALog) {
    auto* path = MakePath();
    GameObject::Create("NavPoint1", path->GetGameObject())->AddComponent<battle::BattlePoint>();
    GameObject::Create("NavPoint2", path->GetGameObject());
    GameObject::Create("NavPoint3", path->GetGameObject())->AddComponent<battle::BattlePoint>();

    path->LoadNavPathVersion1();

    EXPECT_EQ(path->NavPointCount(), 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Got null path point index=2"));
}

struct ChainCase {
    const char* name;
    std::vector<int> next;
    int loaded;
    const char* error;  // "" for none
};

class LinkedChains : public NavPoints, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(LinkedChains, LoadFromTheStartToTheEnd) {
    const ChainCase& c = GetParam();
    auto* path = MakePath();
    // The points may sit anywhere below the path.
    GameObject* group = GameObject::Create("Group", path->GetGameObject());
    const auto points = Chain(group, c.next);

    path->LoadNavPathVersion2();

    EXPECT_EQ(path->NavPointCount(), c.loaded);
    if (*c.error) {
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.error)) << log_.Dump();
    } else {
        EXPECT_EQ(log_.CountAtLeast(LogLevel::Error), 0) << log_.Dump();
    }
    for (auto* p : points) EXPECT_FALSE(p->GetGameObject()->ActiveSelf());
    if (c.loaded > 1) {
        EXPECT_EQ(path->NavPointAt(1)->navPointPrev.Get(), path->NavPointAt(0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Battle, LinkedChains,
    ::testing::Values(ChainCase{"Line", {1, 2, -1}, 3, ""},
                      // Listed out of walking order: the links decide.
                      ChainCase{"Shuffled", {-1, 0, 1}, 3, ""},
                      ChainCase{"OneHundredAndOne", Line(101), 101, ""},
                      ChainCase{"OneHundredAndTwo", Line(102), 102, "路点设定过多，或设定错误导致死循环！"},
                      ChainCase{"Ring", Ring(4), 0, "未检索到路径起始点!"},
                      // Two starts meet at one end: the last start found is used.
                      ChainCase{"TwoStarts", {2, 2, -1}, 2, "检索到多个起始点错误！"},
                      // A start leading into a loop never ends: no end point.
                      ChainCase{"LoopAfterStart", {1, 2, 1}, 0, "未检索到路径终点!"}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(NavPoints, TwoStartsUseTheLastFound) {
    auto* path = MakePath();
    const auto points = Chain(path->GetGameObject(), {2, 2, -1});
    path->LoadNavPathVersion2();
    EXPECT_EQ(path->NavPointAt(0), points[1]);
}

TEST_F(NavPoints, ThePatrolAlarmPointOutsideTheChainLoadsSilently) {
    auto* path = MakePath<battle::PatrolPathEnemy>();
    const auto points = Chain(path->GetGameObject(), {1, 2, -1});
    // Placed hidden under the path: the chain's search does not see it.
    GameObject* alarm = GameObject::Create("AlarmPoint", path->GetGameObject());
    alarm->SetActive(false);
    path->alarmToPoint = alarm->AddComponent<battle::PatrolPoint>();

    path->LoadNavPathVersion2();

    EXPECT_EQ(path->NavPointCount(), 3);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Error), 0) << log_.Dump();
    EXPECT_EQ(path->GetAlarmDest(), path->alarmToPoint.Get());
}

TEST_F(NavPoints, AnActiveAlarmPointInsideThePathIsASecondStartAndEndAndIsHidden) {
    auto* path = MakePath<battle::PatrolPathEnemy>();
    Chain(path->GetGameObject(), {1, 2, -1});
    path->alarmToPoint = GameObject::Create("AlarmPoint", path->GetGameObject())->AddComponent<battle::PatrolPoint>();

    path->LoadNavPathVersion2();

    EXPECT_TRUE(log_.Contains(LogLevel::Error, "检索到多个起始点错误！"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "检索到多个终点错误！"));
    EXPECT_FALSE(path->alarmToPoint->GetGameObject()->ActiveSelf()) << "hidden like the path's other points";
}

TEST_F(NavPoints, ThePlayerPathLoadsItsNumberedPointsItselfAndKeepsThemShown) {
    GameObject* object = GameObject::Create("PlayerPath");
    object->SetActive(false);
    for (int n : {1, 2, 3}) GameObject::Create("NavPoint" + std::to_string(n), object)->AddComponent<battle::BattlePoint>();
    auto* path = object->AddComponent<battle::BattlePathPlayer>();
    object->SetActive(true);

    EXPECT_TRUE(path->PointsLoaded());
    EXPECT_EQ(path->NavPointCount(), 3);
    EXPECT_TRUE(path->NavPointAt(2)->GetGameObject()->ActiveSelf());
}

TEST_F(NavPoints, PointStaysAndResets) {
    auto* path = MakePath();
    auto* battlePoint = GameObject::Create("B", path->GetGameObject())->AddComponent<battle::BattlePoint>();
    auto* plainPoint = GameObject::Create("N", path->GetGameObject())->AddComponent<battle::NavPointBase>();
    path->SetNavPoints({battlePoint, plainPoint});
    for (battle::NavPointBase* p : {static_cast<battle::NavPointBase*>(battlePoint), plainPoint}) {
        p->stayTime = 1.0f;
        p->StayHold(0.5f);
        EXPECT_FALSE(p->IsStayOver());
        p->StayHold(0.5f);
        EXPECT_TRUE(p->IsStayOver());
    }

    path->Reset();

    EXPECT_EQ(battlePoint->stayedTime, 0.0f);  // a battle point's stay restarts
    EXPECT_EQ(plainPoint->stayedTime, 1.0f);   // a plain point keeps it
}

}  // namespace
