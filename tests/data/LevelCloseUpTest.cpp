// The close-up cameras of every level: a close-up stands back from the role it shows, never
// inside it, so the view shows the role instead of its inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/NavPointBase.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "tests/support/GameFixture.h"

namespace {

// The distance is measured to the point itself, so this also catches a camera that is too near but
// happens to lie in a gap between the role's colliders.
constexpr float kMinDistance = 1.5f;

// Tells whether p lies in the solid shape. The comparisons use <=, so a point on the surface
// counts as inside. A kind without a case here falls through to false and counts as outside.
bool Inside(const engine::ColliderShape& shape, const engine::Vec3& p) {
    switch (shape.kind) {
        case engine::ColliderShape::Kind::Box: {
            // The point is turned into the box's own frame, where the box is axis aligned and a
            // test per axis is enough. With half extents (1, 2, 1), a local point (0.5, -1.5, 0.9)
            // is inside and (0.5, -2.5, 0.9) is not.
            const engine::Vec3 local = shape.rotation.Inverse() * (p - shape.center);
            return std::abs(local.x) <= shape.halfExtents.x && std::abs(local.y) <= shape.halfExtents.y &&
                   std::abs(local.z) <= shape.halfExtents.z;
        }
        case engine::ColliderShape::Kind::Sphere: return (p - shape.center).Magnitude() <= shape.radius;
        case engine::ColliderShape::Kind::Capsule: {
            const engine::Vec3 axis = shape.segmentB - shape.segmentA;
            // This is the squared length, which is the divisor the projection below needs.
            const float length = axis.SqrMagnitude();
            // For a segment from (0,0,0) to (0,2,0) and p = (1,1,0), the dot product 2 over 4
            // gives t = 0.5, so the nearest point is (0,1,0) at distance 1. A segment of no length
            // would divide by zero, so t stays 0 and the capsule acts as a sphere.
            const float t = length > 0 ? std::clamp(engine::Vec3::Dot(p - shape.segmentA, axis) / length, 0.0f, 1.0f) : 0.0f;
            return (p - (shape.segmentA + axis * t)).Magnitude() <= shape.radius;
        }
    }
    return false;
}

// "Level_81101.prefab.json" yields "Level_81101". The names are sorted because directory iteration
// has no fixed order.
std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(LONGSHOT_RESOURCES_DIR) + "/Levels")) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (file.rfind("Level_", 0) == 0 && file.size() > suffix.size() && file.ends_with(suffix))
            names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class LevelCloseUps : public testsupport::GameFixture {};

TEST_F(LevelCloseUps, StandBackFromTheirPointAndOutsideTheRoleThatWaitsThere) {
    MakeEngine(LONGSHOT_RESOURCES_DIR);
    ASSERT_TRUE(LoadGameData());
    const std::vector<std::string> levels = LevelNames();
    // Without a lower bound, an empty or wrong directory would let the loop below pass without
    // checking a level.
    ASSERT_GE(levels.size(), 60u);
    int closeUps = 0;
    for (const std::string& name : levels) {
        SCOPED_TRACE(name);
        const auto* level = Eng().GetResources().Load<engine::Template>("Levels/" + name);
        ASSERT_NE(level, nullptr);
        engine::GameObject* root = engine::Instantiate(*level);
        ASSERT_NE(root, nullptr);
        for (battle::NavPointBase* point : root->GetComponentsInChildren<battle::NavPointBase>(true)) {
            const engine::Transform* camera = point->navPoseCamera.cameraTransform.Get();
            if (camera == nullptr) continue;
            ++closeUps;
            const std::string where = point->GetGameObject()->GetPath();
            const engine::Vec3 eye = camera->GetPosition();
            const engine::Vec3 at = point->GetTransform()->GetPosition();
            EXPECT_GE((eye - at).Magnitude(), kMinDistance) << where;
            // The role of the point's path, standing there and turned every way it might face.
            const battle::NavPathBase* path = point->GetGameObject()->GetComponentInParent<battle::NavPathBase>();
            ASSERT_NE(path, nullptr) << where;
            const auto skin = Facade().GetEnemySkinDataById(path->roleID);
            ASSERT_NE(skin, nullptr) << where << " " << path->roleID;
            const auto* prefab = Eng().GetResources().Load<engine::Template>("Roles/" + skin->Prefab);
            ASSERT_NE(prefab, nullptr) << skin->Prefab;
            // Twelve headings, from 0 to 330 degrees.
            for (float yaw = 0; yaw < 360; yaw += 30) {
                engine::GameObject* role = engine::Instantiate(*prefab, at, engine::Quat::Euler(0, yaw, 0));
                for (const engine::Collider* c : role->GetComponentsInChildren<engine::Collider>(true))
                    EXPECT_FALSE(Inside(c->GetWorldShape(), eye))
                        << where << " inside " << c->GetGameObject()->GetPath() << " of " << skin->Prefab << " at yaw " << yaw;
                role->GetWorld()->Destroy(role);
            }
        }
        root->GetWorld()->Destroy(root);
        Step(1, 0.0f);
    }
    // Points without a camera are skipped above, so this proves that at least one close-up was
    // really checked.
    EXPECT_GT(closeUps, 0);
}

}  // namespace
