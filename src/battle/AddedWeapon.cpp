/*
 * Turns a fire command into a delayed shot: the hand counts the delay, then calls back and the
 * weapon object fires.
 */
#include "src/battle/AddedWeapon.h"

#include "engine/TypeBuilder.h"
#include "src/battle/AddedHand.h"
#include "src/battle/WeaponArmPlayer.h"

namespace battle {

LS_REGISTER_COMPONENT(AddedWeapon, "battle.AddedWeapon") {}

void AddedWeapon::Fire() {
    battle::AddedHand* hand = AddedHand.Get();
    if (hand == nullptr || hand->IsRun()) return;
    // Emptied first, since every accepted Fire subscribes again and leftovers would multiply the
    // shots.
    hand->OnDelayDone.Set(nullptr);
    hand->OnDelayDone.Add(this, &AddedWeapon::OnFireDelayDone);
    hand->RunDelay();
}

void AddedWeapon::OnFireDelayDone(engine::GameObject*) {
    if (battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get()) weapon->Fire();
}

}  // namespace battle
