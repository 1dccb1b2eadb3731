#pragma once
// The record of one hit. Whoever hurts a role builds one and hands it to the target's
// HpDamage.TakeDamage; the target's damage rule writes what it finally took, the kill report
// carries it on, and the level flow, the combo counter and the cameras read it afterwards. One
// record is made per hit and never reused, so it is shared by pointer.

#include "engine/EnumRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/TemplateRef.h"

namespace battle {

class WeaponArmPlayer;

/// How a hit struck.
enum class DamageType { Identity = -1, DamageBody = 0, DamageHead = 1, DamageExplode = 2, DamageCritical = 3, DamageSkillAtk = 4 };

/// One hit, from its source to the counters.
class WeaponArmPlayerData {
public:
    /// The weapon credited with the hit; empty when none is.
    engine::Handle<battle::WeaponArmPlayer> WeaponArmPlayer;
    /// Raw damage, before the target's rule.
    int Damage = 0;
    /// Damage the target took, written by its rule.
    int FinalDamage = 0;
    /// How the hit struck.
    battle::DamageType DamageType = battle::DamageType::DamageBody;
    /// The object that carries the hit HpDamage.
    engine::Handle<engine::GameObject> HitTarget;
    /// World point of the hit.
    engine::Vec3 HitPoint;
    /// The hit-effect template chosen for this hit; unset when none.
    engine::TemplateRef HitEffectPrefab;
    /// Surface normal at the hit (for an explosion, the direction its effect uses).
    engine::Vec3 HitNormal;
    /// The kill is shown by the bullet-time camera (set by the battle interface).
    bool InBulletTime = false;
    /// The kill extended a combo to at least its threshold (set by the controls panel).
    bool IsComboKill = false;
    /// The combo length at that kill.
    int ComboCount = 0;

    /// The credited weapon's control is a mercenary's.
    bool IsMercWeapon() const;
    /// A kill by this hit may be shown by the bullet-time camera: one ray of a player's
    /// magazine weapon, not an explosion.
    bool CanShowBulletTime() const;
};

}  // namespace battle

LS_ENUM(battle::DamageType, Identity, DamageBody, DamageHead, DamageExplode, DamageCritical, DamageSkillAtk);
