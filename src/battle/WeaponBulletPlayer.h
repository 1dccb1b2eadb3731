#pragma once
// The visible bullet, rocket or grenade that flies from a weapon to its hit point. For now
// what the weapons use: its weapon, its damage point and pool key, and its death, which hands
// it back to its weapon; the flight and the explosion come with the bullets.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/TemplateRef.h"

namespace battle {

class WeaponArmPlayer;

/// A bullet of a weapon.
class WeaponBulletPlayer : public engine::Behaviour {
    LS_COMPONENT(WeaponBulletPlayer, engine::Behaviour)
public:
    /// The weapon that fired it.
    engine::Handle<battle::WeaponArmPlayer> WeaponArmPlayer;
    /// Where it deals its damage.
    engine::Vec3 DamagePoint;
    /// The template whose pool it returns to.
    engine::TemplateRef PoolKey;
    /// Called once when it dies (set by the weapon on every use).
    std::function<void(WeaponBulletPlayer*)> OnBulletDeath;
    /// Deaths so far, with and without explosion.
    int deaths = 0;
    int explosions = 0;

    /// Starts the flight; for now it ends at once.
    void Shot();
    /// Ends the bullet (with its explosion when `explode`) and hands it back.
    void Death(bool explode);
};

}  // namespace battle
