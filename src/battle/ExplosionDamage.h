#pragma once
// A pooled explosion: armed by its spawner with a delay, it blasts once, hurts every damageable
// collider within its radius by a falloff of 1 / distance, and goes back to its pool `lifeTime`
// seconds after the blast. Grenades, rockets, exploding bodies and obstacles spawn it.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/TemplateRef.h"

namespace battle {

class WeaponArmPlayer;

/// The blast of one explosion object.
class ExplosionDamage : public engine::Behaviour {
    LS_COMPONENT(ExplosionDamage, engine::Behaviour)
public:
    /// Targets at the blast's own position count as this far away.
    static constexpr float kMinDistance = 0.1f;

    /// The template the object came from; it keys the explode pool.
    engine::TemplateRef explosionPrefab;
    float explosionRadius = 10.0f;
    /// The damage at distance 1.
    float baseDamage = 10.0f;
    engine::LayerMask hitLayers;
    bool hitAllLayers = true;
    /// Seconds from the blast until the object goes back to its pool.
    float lifeTime = 2.0f;
    bool waitingExplode = true;
    float explodeDelay = 0.0f;
    float explodeElapsed = 0.0f;
    /// The blast starts the battle view's explosion shake.
    bool ShakeCamera = false;
    /// The weapon credited with the damage; empty for none.
    engine::Handle<WeaponArmPlayer> SourceWeapon;

    /// Arms the blast `seconds` from now.
    void DelayToExplode(float seconds);
    void SetExplosionPrefab(const engine::TemplateRef& prefab) { explosionPrefab = prefab; }
    const engine::TemplateRef& ExplosionPrefab() const { return explosionPrefab; }
    void SetBaseDamage(float value) { baseDamage = value; }
    /// Limits the blast to these layers.
    void SetHitLayers(engine::LayerMask mask) {
        hitLayers = mask;
        hitAllLayers = false;
    }
    /// The raw damage at a distance: base / distance (at least kMinDistance), clamped to int.
    static int DamageAt(float factor, float base, float distance);

    /// Spawns an explosion of `prefab` from its pool at a place; null without a template, a
    /// pool manager or the component. Every spawner sets the shake and the weapon itself.
    static ExplosionDamage* Spawn(const engine::TemplateRef& prefab, const engine::Vec3& position,
                                  const engine::Quat& rotation);

protected:
    void Update() override;

private:
    void ShakeOnShot();
    void ExplodeNow();
    void ReleaseToPool();
    void ReleaseToPoolHandler(engine::GameObject* target, engine::GameObject* self);
};

}  // namespace battle
