#include "src/battle/ConvergeFireData.h"

#include "src/battle/RoleBase.h"

namespace battle {

RoleBase* ConvergeFireData::RoleEnemy() const {
    if (RoleBase* shot = ShotEnemy.Get()) return shot;
    return AimEnemy.Get();
}

// The enemy keeps its own marker at the point once the enemy role exists.
void ConvergeFireData::SetAimEnemy(const engine::Vec3&, engine::GameObject*, RoleBase* enemy) { AimEnemy = enemy; }

void ConvergeFireData::SetShotEnemy(const engine::Vec3&, engine::GameObject*, RoleBase* enemy) { ShotEnemy = enemy; }

void ConvergeFireData::Clear() {
    AimEnemy.Reset();
    ShotEnemy.Reset();
}

}  // namespace battle
