#pragma once
// The warehouse's weapon page. For now equipping only logs.

#include <string>

#include "engine/Component.h"

namespace shop {

/// The warehouse's weapon page.
class WareHouseWeapon : public engine::Behaviour {
    LS_COMPONENT(WareHouseWeapon, engine::Behaviour)
public:
    /// Equips a weapon (the SeqID of an owned one).
    void EquipWeapon(const std::string& weaponId);
};

}  // namespace shop
