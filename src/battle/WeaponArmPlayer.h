#pragma once
// One weapon in the scene, whoever holds it. The template brings the model, the points where
// bullets, shells and muzzle flashes appear, the effect templates and the sound; the weapon
// control gives it its configuration, its control and its fire behaviour. The rules here are
// the same for every owner: cooldown, accuracy and its spread, the stagger distribution, the
// bullet and knife damage rule, the layer masks of each owner's rays, the target decal, the
// shooting-down of flying warheads and the pooled effects.

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/TemplateRef.h"
#include "src/battle/WeaponArmBase.h"

namespace archive {
class WeaponDataArchive;
}  // namespace archive
namespace data {
class WeaponData;
}  // namespace data
namespace engine {
class GameObject;
class Template;
class Transform;
struct RayHit;
}  // namespace engine
namespace core {
class ObjectPool;
}  // namespace core

namespace battle {

class WeaponBulletPlayer;
class WeaponControlBase;
class WeaponArmPlayerData;
class WeaponOwnerBehaviour;

/// A weapon object with its data, control and shot rules.
class WeaponArmPlayer : public WeaponArmBase {
    LS_COMPONENT(WeaponArmPlayer, WeaponArmBase)
public:
    WeaponArmPlayer();
    ~WeaponArmPlayer() override;

    /// Window of the stagger distribution, in shots.
    static constexpr int kCrickWindow = 20;

    // --- set on the weapon template ---
    /// The weapon's id, for log texts.
    std::string weaponId;
    /// Where bullets start, and an offset added to it.
    engine::Handle<engine::Transform> bulletBirthPoint;
    engine::Vec3 bulletBirthOffset;
    /// Bullet template; unset for weapons that fire no visible bullet.
    engine::TemplateRef goBulletPrefab;
    /// How far the accuracy is below full, written each frame (the crosshair widens by it).
    float crosshairWidth = 0.0f;
    /// The bullet's lifetime.
    float bulletLifeTime = 1.0f;
    /// Ejected shell.
    engine::Handle<engine::Transform> shellBirthPoint;
    engine::TemplateRef goShellPrefab;
    float shellLifeTime = 0.5f;
    /// Hit effect on a living human, and on anything else.
    engine::TemplateRef goHitBodyPrefab;
    engine::TemplateRef goHitBlockPrefab;
    /// Lifetime of every hit effect.
    float hitBlockTime = 0.5f;
    /// Muzzle flash.
    engine::TemplateRef goMuzzlePrefab;
    engine::Handle<engine::Transform> muzzleBirthPoint;
    float muzzleTime = 0.2f;
    /// The bone the player's aim solver turns to aim this weapon.
    engine::Handle<engine::Transform> aimIKSolver;
    /// The rocket or grenade model shown in hand before the shot.
    engine::Handle<engine::GameObject> rocket;
    /// Masks of the rays, built on the first frame.
    engine::LayerMask m_LayerIdGroundLayer;
    engine::LayerMask m_LayerIdPlayerAbout0;
    engine::LayerMask m_LayerIdPlayerAbout;
    engine::LayerMask m_LayerIdEnemyAbout;
    /// Sound clip played once per shot.
    std::string fireSound;
    /// Target decal template of a rocket or grenade weapon, loaded on the first frame.
    const engine::Template* goDecalPrefab = nullptr;
    /// The one decal of this weapon; empty until placed.
    engine::Handle<engine::GameObject> goDecal;
    /// Explosion template of a rocket or grenade weapon (used by its bullet).
    engine::TemplateRef goExplosionPrefab;

    /// The archive entry of a player's weapon; null for others.
    const std::shared_ptr<archive::WeaponDataArchive>& WeaponDataArchive() const { return weaponArchiveData; }
    void SetWeaponDataArchive(std::shared_ptr<archive::WeaponDataArchive> value) { weaponArchiveData = std::move(value); }
    /// The configuration with the owner's levels and bonuses applied; null until given.
    const std::shared_ptr<data::WeaponData>& WeaponData() const { return weaponData; }
    void SetWeaponData(std::shared_ptr<data::WeaponData> value) { weaponData = std::move(value); }

    /// Bullets left in the magazine; for a grenade or rocket weapon, the player's stock.
    int PlayerArchiveId = 0;
    /// Layer numbers of the three warhead layers.
    int m_LayerIdWarhead = -1;
    int m_LayerIdWarheadEnemy = -1;
    int m_LayerIdWarheadPlayer = -1;
    /// Decal templates of friendly and enemy warheads.
    std::string prebNamePlayerSendDecal = "Widgets/Prefab_Efx_Decal03";
    std::string prebNameEnemySendDecal = "Widgets/Prefab_Efx_Decal04";
    /// Seconds between shots, and since the last one.
    float FireInterval = 0.0f;
    float FireElapsed = 0.0f;
    /// Current accuracy; 0 when created.
    float CurAccuracy = 0.0f;
    /// The control that owns this weapon.
    engine::Handle<WeaponControlBase> WeaponControl;
    /// The behaviour that fires it (set by the control).
    std::unique_ptr<WeaponOwnerBehaviour> OwnerBehaviour;
    /// Power hits used so far.
    int PowerHitAmount = 0;
    /// Shots counted by the stagger distribution, and staggering shots dealt.
    int ShotCount = 0;
    int CrickCount = 0;
    /// The shot being fired staggers its target.
    bool IsCrickShot = false;

    // --- firing ---
    /// One shot through the behaviour; true when fired.
    bool Fire();
    /// A muzzle flash without a shot (the behaviour decides).
    void MakeMuzzleFire();
    bool IsFireCoolDown() const { return FireElapsed >= FireInterval; }
    void FireCoolDown() { FireElapsed = 0.0f; }
    /// Decides IsCrickShot for the shot being fired.
    void UpdateCrick();
    /// The spread direction of one ray; lowers the accuracy.
    engine::Vec3 AccuracyDirection(const engine::Vec3& direction);
    /// The mask of this weapon's rays, by owner.
    engine::LayerMask GetShotIgnore() const;

    // --- hits ---
    /// The rule for a ray hit; the record handed to the target, or null.
    std::shared_ptr<WeaponArmPlayerData> HitDamage(const engine::RayHit& hit);
    /// The knife rule: the same as a bullet's.
    std::shared_ptr<WeaponArmPlayerData> CutDamage(engine::GameObject* target, const engine::Vec3& point,
                                                   const engine::Vec3& direction);
    /// The bullet and knife damage rule.
    std::shared_ptr<WeaponArmPlayerData> BulletDamage(engine::GameObject* target, const engine::Vec3& point,
                                                      const engine::Vec3& normal);

    // --- bullets and effects ---
    /// A bullet from the pool, ready to fly at `target`; null without a bullet template.
    WeaponBulletPlayer* GetBullet(const engine::Vec3& target);
    /// Back to the pool of its template.
    void ReleaseBullet(WeaponBulletPlayer* bullet);
    void JumpShell();
    void MakeMuzzle();
    void MakeSound();
    void ReadyCannonShot();
    void HideRocket();
    void PlayHitEffect(const engine::TemplateRef& effect, const engine::Vec3& point, const engine::Vec3& normal);
    void ResetWarheadLayer(WeaponBulletPlayer* bullet);
    void HideDecal();
    /// The magazine never empties: a rifle-class weapon in an uncharted level.
    bool IsInfiniteBullet() const;
    bool IsPowerHitCap() const;
    bool IsPowerHitCountLeft() const;
    void PowerHit() { ++PowerHitAmount; }
    /// Turns the weapon into a display model.
    void ShowMode();

    /// A grenade or rocket weapon.
    bool IsWarheadWeapon() const;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceDecal(const engine::Vec3& point);
    // A pooled effect that goes back to its pool after `lifeTime`.
    void SpawnPooled(core::ObjectPool& pool, const engine::TemplateRef& effect, const engine::Vec3& position,
                     const engine::Quat& rotation, float lifeTime, bool deactivate);

    std::shared_ptr<archive::WeaponDataArchive> weaponArchiveData;
    std::shared_ptr<data::WeaponData> weaponData;
    bool decalBakePending_ = false;
    // Game time when the weapon was put away; negative while in hand.
    double putAwayAt_ = -1.0;
};

}  // namespace battle
