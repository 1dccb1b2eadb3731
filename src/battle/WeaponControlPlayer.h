#pragma once
// The player's weapon control: four slot weapons (two guns, the grenade and the rocket) plus a
// try weapon, built once from the archive and the player's levels. It keeps each weapon's
// bullets, spends grenades and rockets from the player's props, swaps weapons and reports
// bullets and weapon changes to the battle controls.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/battle/WeaponControlBase.h"

namespace archive {
class WeaponDataArchive;
}  // namespace archive
namespace engine {
class Transform;
}  // namespace engine

namespace battle {

class WeaponArmPlayer;

/// The player's weapons.
class WeaponControlPlayer : public WeaponControlBase {
    LS_COMPONENT(WeaponControlPlayer, WeaponControlBase)
public:
    using GunChangedHandler = engine::Event<WeaponArmPlayer*>;
    using GunBulletChangedHandler = engine::Event<int, int>;

    /// The tutorial's try weapon and its level.
    static constexpr const char* kTutorialWeaponId = "1400108";
    static constexpr int kTutorialWeaponLevel = 15;
    /// The fixed weapon of uncharted levels and its level.
    static constexpr const char* kUnchartedWeaponId = "1400206";
    static constexpr int kUnchartedWeaponLevel = 1;

    /// The hand point of the player's weapons (set on the player object).
    engine::Handle<engine::Transform> weaponHand;
    /// Raised with the weapon now in hand.
    GunChangedHandler OnGunChanged;
    /// Raised with the bullets left and the magazine size.
    GunBulletChangedHandler OnGunBulletChanged;
    /// The weapons of the slots WeaponSeqID1..4.
    engine::Handle<WeaponArmPlayer> weaponSlot1;
    engine::Handle<WeaponArmPlayer> weaponSlot2;
    engine::Handle<WeaponArmPlayer> weaponSlot3;
    engine::Handle<WeaponArmPlayer> weaponSlot4;
    /// The try weapon; empty until needed.
    engine::Handle<WeaponArmPlayer> tryWeapon;
    /// The battle is an uncharted level and uses its fixed weapon.
    bool UseUnchartedWeapon = false;
    /// The weapon in hand; empty until the birth.
    engine::Handle<WeaponArmPlayer> CurWeapon;
    /// The last gun taken; the weapon the player returns to after a grenade or rocket.
    engine::Handle<WeaponArmPlayer> TakeWeapon;

    /// weaponSlot1.
    WeaponArmPlayer* MainWeapon() const;
    bool IsPlayerWeapon() const override { return true; }

    /// Builds the four slot weapons when the player object is created.
    void PreLoadObj();
    /// Takes the starting weapon and fills its magazine.
    void Birth();
    /// Fires the weapon in hand; true when a shot was fired.
    bool WeaponShot();
    /// Takes a weapon; none keeps the weapon in hand.
    void ChangeWeapon(WeaponArmPlayer* weapon);
    /// Takes the weapon of a seq id.
    void ChangeWeapon(const std::string& seqId);
    /// Refills the weapon in hand.
    void ChangeMag();
    /// Back to the last gun.
    void UseTakeWeapon();
    /// The other of the two guns.
    void ChangeTakeWeapon();
    /// Takes a try weapon, reusing the one built for the same id and level.
    void ChangeTryWeapon(const std::string& weaponId, int level);
    void ChangeTutorialWeapon();
    void ChangeUnchartedWeapon();
    /// The try weapon is in hand.
    bool IsUsingTutorialWeapon() const;
    /// Shows the rocket or grenade in hand.
    void ReadyCannonShot();
    /// The weapon in hand has bullets left.
    bool HasBullet() const;
    /// The weapon of that seq id has bullets left.
    bool HasBullet(const std::string& seqId) const;
    /// Sets the bullets of the weapon of a seq id.
    void UpdateBullet(const std::string& seqId, int count);
    /// The weapon of a seq id; an unknown one logs and gives null.
    WeaponArmPlayer* FindWeaponArm(const std::string& seqId) const;
    void RaiseBulletChanged();
    /// The recoil shake of the battle view.
    void ShakeOnShot();

    /// Builds one weapon from its archive entry at `hand`; null when it cannot be built.
    WeaponArmPlayer* CreateWeaponArm(const std::shared_ptr<archive::WeaponDataArchive>& archive, engine::Transform* hand);
    WeaponArmPlayer* CreateWeaponArm(const std::string& seqId, engine::Transform* hand);
};

}  // namespace battle
