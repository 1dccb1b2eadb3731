// The aim aids and marks: the converge-fire target, the laser line of an enemy weapon and the
// self-removing bullet hole.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "src/battle/ConvergeFireData.h"
#include "src/battle/IKBulletHole.h"
#include "src/battle/LevelLoader.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/WeaponSnipeLine.h"
#include "src/battle_ui/BattleUIController.h"
#include "tests/support/BattleFixture.h"

namespace {

using namespace testsupport::battlejson;

// Runs the aiming helpers inside a stepped battle fixture. The target test needs a written level
// with two enemies, because the marks refer to live roles; the laser line and the bullet hole work
// on bare objects. Components act during Step, so their results are checked after stepping, while
// the target answers at once.
class AimAids : public testsupport::BattleFixture {};

TEST_F(AimAids, TheShotMarkIsPreferredUntilCleared) {
    WriteBattleScene("Chapter1");
    // Builds an enemy path node whose points sit under the path's own name, so two paths in one
    // level stay apart.
    auto path = [](const std::string& name) {
        return Node(name, {Component("BattlePathEnemy", {{"roleID", "74001"}, {"comeStageTime", 0.0}})},
                    LinkedPoints("EnemyBattlePaths/" + name, 2));
    };
    WriteLevel("Level_81101", Level({}, {path("A"), path("B")},
                                    {Node("PlayerPath", {Component("BattlePathPlayer")}, NumberedPoints(2))}, {}));
    LoadArchive();
    EnterScene("Chapter1", 2);
    engine::GameObject* level = UI()->GetLevelLoader()->LevelObject();
    auto* a = dynamic_cast<battle::RoleEnemy*>(level->FindChild("EnemyBattlePaths/A")->GetComponent<battle::NavPathBase>()->PathRole());
    auto* b = dynamic_cast<battle::RoleEnemy*>(level->FindChild("EnemyBattlePaths/B")->GetComponent<battle::NavPathBase>()->PathRole());
    // The cast gives null when a path has no role or one of another type, so stop before the
    // pointers are used.
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);

    battle::ConvergeFireData target;
    EXPECT_EQ(target.RoleEnemy(), nullptr);
    target.SetAimEnemy({1, 2, 3}, a->GetGameObject(), a);
    EXPECT_EQ(target.RoleEnemy(), a);
    target.SetShotEnemy({4, 5, 6}, b->GetGameObject(), b);
    // Aiming at a again after the shot must not take the target back from b; the shot mark wins
    // whatever the call order.
    target.SetAimEnemy({1, 2, 3}, a->GetGameObject(), a);
    EXPECT_EQ(target.RoleEnemy(), b);
    EXPECT_EQ(b->ConvergeFirePoint()->GetTransform()->GetPosition(), (engine::Vec3{4, 5, 6}));
    // The point is a child of the enemy, so it moves along with him after being placed at the shot
    // position.
    EXPECT_EQ(b->ConvergeFirePoint()->GetParent(), b->GetGameObject());
    target.Clear();
    EXPECT_EQ(target.RoleEnemy(), nullptr);
}

TEST_F(AimAids, TheLaserLineNeedsItsStartAndDrawsBothPointsOnTheFrameItShows) {
    engine::GameObject* bare = engine::GameObject::Create("BareGun");
    auto* none = bare->AddComponent<battle::WeaponSnipeLine>();
    engine::GameObject* gun = engine::GameObject::Create("Gun");
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", gun);
    muzzle->GetTransform()->SetPosition({0, 1, 0});
    auto* line = gun->AddComponent<battle::WeaponSnipeLine>();
    line->snipeLinePointStart = muzzle->GetTransform();
    Step(1);
    // Without a start point the component builds no line object.
    EXPECT_EQ(none->LineObject(), nullptr);
    ASSERT_NE(line->LineObject(), nullptr);
    ASSERT_NE(line->Line(), nullptr);
    EXPECT_EQ(line->LineObject()->GetParent(), muzzle);
    // The far end lies 50 units along z from the muzzle: (0, 1, 0) gives (0, 1, 50).
    EXPECT_EQ(line->Line()->GetPosition(1), (engine::Vec3{0, 1, 50}));

    line->SnipeLineVisible = false;
    Step(1);
    EXPECT_FALSE(line->LineObject()->ActiveSelf());
    // Moved while hidden, so the single step that shows the line must also refresh both points;
    // otherwise the old position would be visible for a frame.
    muzzle->GetTransform()->SetPosition({2, 1, 0});
    line->SnipeLineVisible = true;
    Step(1);
    EXPECT_TRUE(line->LineObject()->ActiveSelf()) << "the same object again";
    EXPECT_EQ(line->Line()->GetPosition(0), (engine::Vec3{2, 1, 0}));
    EXPECT_EQ(line->Line()->GetPosition(1), (engine::Vec3{2, 1, 50}));
}

TEST_F(AimAids, ABulletHoleIsGoneAfterItsLifeTime) {
    engine::GameObject* mark = engine::GameObject::Create("Hole");
    mark->AddComponent<battle::IKBulletHole>()->lifeTime = 1.0f;
    // A handle can still be asked after the object is destroyed, where the raw pointer would
    // dangle.
    const engine::Handle<engine::GameObject> handle(mark);
    // Three steps stay within the life time of 1.0 and six go past it.
    Step(3);
    EXPECT_TRUE(handle.Alive());
    Step(3);
    EXPECT_FALSE(handle.Alive());
}

}  // namespace
