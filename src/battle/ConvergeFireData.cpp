/*
 * Keeps the two marks in separate handles and answers with the aim mark whenever the shot handle
 * yields null.
 */
#include "src/battle/ConvergeFireData.h"

#include "src/battle/RoleEnemy.h"

namespace battle {

RoleBase* ConvergeFireData::RoleEnemy() const {
    if (RoleBase* shot = ShotEnemy.Get()) return shot;
    return AimEnemy.Get();
}

void ConvergeFireData::SetAimEnemy(const engine::Vec3& point, engine::GameObject* hitObject, battle::RoleEnemy* enemy) {
    AimEnemy = enemy;
    if (enemy != nullptr) enemy->UpdateConvergeFire(point, hitObject);
}

void ConvergeFireData::SetShotEnemy(const engine::Vec3& point, engine::GameObject* hitObject, battle::RoleEnemy* enemy) {
    // A null enemy drops this mark alone; the aim mark stays and no marker is moved.
    ShotEnemy = enemy;
    if (enemy != nullptr) enemy->UpdateConvergeFire(point, hitObject);
}

void ConvergeFireData::Clear() {
    AimEnemy.Reset();
    ShotEnemy.Reset();
}

}  // namespace battle
