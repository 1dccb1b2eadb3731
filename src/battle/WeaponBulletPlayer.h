#pragma once
// The visible bullet, rocket or grenade of one shot: a pooled object that flies from the
// weapon's muzzle to its hit point and dies there, or flies as a rocket or a thrown grenade and
// explodes. Ordinary guns deal their damage by the ray; a bullet of theirs only shows the flight.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/TemplateRef.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

namespace battle {

class WeaponArmPlayer;

/// The common base of the two bullet behaviours.
class WeaponBulletBase : public engine::Behaviour {
    LS_COMPONENT(WeaponBulletBase, engine::Behaviour)
};

/// A bullet of a weapon.
class WeaponBulletPlayer : public WeaponBulletBase {
    LS_COMPONENT(WeaponBulletPlayer, WeaponBulletBase)
public:
    using OnDeadDelegate = std::function<void(const engine::TemplateRef& original, engine::GameObject* bullet)>;

    /// Called once when the bullet dies (set by the weapon at every use).
    OnDeadDelegate OnDeadEvent;
    /// The weapon that fired it.
    engine::Handle<battle::WeaponArmPlayer> WeaponArmPlayer;
    /// The template whose pool it returns to.
    engine::TemplateRef TargetObject;
    /// Seconds of flight after which a rocket or grenade gets the common warhead layer.
    float warheadLayerDelay = 0.4f;
    float flyTime = 0.0f;
    bool isFlying = false;
    /// Where it flies to, and where it explodes.
    engine::Vec3 DamagePoint;
    /// Deaths so far, with and without explosion.
    int deaths = 0;
    int explosions = 0;

    /// Ready at `position`: no flight time, body at rest, active, identity rotation.
    void Birth(const engine::Vec3& position);
    /// Starts the flight of its weapon type.
    void Shot();
    /// Ends the bullet (with its explosion when `explode`) and hands it back.
    void Death(bool explode);

protected:
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void LaunchRocket();
    void FlyStraight(float dt);
    void FlyRocket(float dt);
    void FlyShell(float dt);
    void Explode();
};

}  // namespace battle
