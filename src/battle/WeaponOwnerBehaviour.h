#pragma once
// How a weapon fires for its owner kind: whether a fire command becomes a shot, where its rays
// start and point, how many rays a shot has and which effects go with it. The damage rule of
// each ray hit is the weapon's own.

#include "engine/Handle.h"
#include "engine/Math.h"

namespace battle {

class WeaponArmPlayer;

/// The fire behaviour of one weapon.
class WeaponOwnerBehaviour {
public:
    explicit WeaponOwnerBehaviour(battle::WeaponArmPlayer* weapon);
    virtual ~WeaponOwnerBehaviour() = default;

    /// The weapon it fires.
    battle::WeaponArmPlayer* WeaponArmPlayer() const { return weapon_.Get(); }
    void SetWeaponArmPlayer(battle::WeaponArmPlayer* weapon);
    /// A muzzle flash without a shot.
    virtual void MakeMuzzleOnly() = 0;
    /// Fires one shot if it can; true when it did.
    virtual bool TryFire() = 0;

protected:
    // One ray from the bullet of `bullet`'s placement toward `point`; the bullet then flies to
    // the hit point or the ray's end. Shared by the mercenary and enemy behaviours.
    static void CastFromBullet(battle::WeaponArmPlayer& weapon, const engine::Vec3& origin, const engine::Vec3& direction,
                               bool spread);

private:
    engine::Handle<battle::WeaponArmPlayer> weapon_;
};

/// The player's weapons: cooldown, stagger, rays from the scope's view.
class PlayerGunFireMode : public WeaponOwnerBehaviour {
public:
    using WeaponOwnerBehaviour::WeaponOwnerBehaviour;
    void MakeMuzzleOnly() override {}
    bool TryFire() override;
    /// One ray per warhead from the main camera along its spread forward direction.
    void FireShots();
};

/// A mercenary's weapon: rays from its bullets toward its shot target.
class MercWeaponBehaviour : public WeaponOwnerBehaviour {
public:
    using WeaponOwnerBehaviour::WeaponOwnerBehaviour;
    void MakeMuzzleOnly() override {}
    bool TryFire() override;
    /// False without a target or for an empty weapon.
    bool FireShots();
};

/// An enemy's weapon: one straight ray at a damage point of the player, or the knife.
class EnemyWeaponBehaviour : public WeaponOwnerBehaviour {
public:
    using WeaponOwnerBehaviour::WeaponOwnerBehaviour;
    void MakeMuzzleOnly() override;
    bool TryFire() override;
    void FireShots();
    /// The knife: hits the player within reach.
    void MeleeCutPlayer();
};

}  // namespace battle
