#pragma once
// The body of an enemy that explodes when it dies: once per life, after the enemy's own rule.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TemplateRef.h"

namespace battle {

class HpDamage;
class RoleEnemy;
class WeaponArmPlayerData;

/// Explodes the enemy's body at its death.
class ExplodeBody : public engine::Behaviour {
    LS_COMPONENT(ExplodeBody, engine::Behaviour)
public:
    /// The explosion template; without one the body does not explode.
    engine::TemplateRef explosion;
    /// Base damage of the blast; the level's oil-drum value from the first frame.
    int sendDamage = 100;
    engine::Handle<battle::HpDamage> hpDamage;
    engine::Handle<RoleEnemy> roleEnemy;
    /// The body already exploded in this life.
    bool exploded = false;

    /// Spawns and arms the blast, credited to the weapon of `data` when given.
    void Death(const std::shared_ptr<WeaponArmPlayerData>& data);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& data);
    void ResetExploded() { exploded = false; }
};

}  // namespace battle
