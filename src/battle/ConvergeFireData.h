#pragma once
// The converge-fire target: the enemy the player marked, so that the mercenaries focus on it.
// The shot mark is preferred to the aim mark. Marking an enemy also moves the enemy's own
// marker object to the marked point.

#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle {

class RoleBase;
class RoleEnemy;

/// The marked enemy of converge fire.
class ConvergeFireData {
public:
    /// Which mark a position kind sets.
    enum class PosType { AIM_POS = 0, SHOT_POS = 1 };

    /// The enemy under the crosshair when the converge-fire button was pressed.
    engine::Handle<RoleBase> AimEnemy;
    /// The enemy marked at a shot.
    engine::Handle<RoleBase> ShotEnemy;

    /// The shot mark when set, else the aim mark, else null.
    RoleBase* RoleEnemy() const;
    /// Marks the aimed enemy.
    void SetAimEnemy(const engine::Vec3& point, engine::GameObject* hitObject, battle::RoleEnemy* enemy);
    /// Marks the shot enemy.
    void SetShotEnemy(const engine::Vec3& point, engine::GameObject* hitObject, battle::RoleEnemy* enemy);
    /// Drops both marks.
    void Clear();
};

}  // namespace battle

LS_ENUM(battle::ConvergeFireData::PosType, AIM_POS, SHOT_POS);
