#include "src/shop/WareHouseWeapon.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace shop {

LS_REGISTER_COMPONENT(WareHouseWeapon, "shop.WareHouseWeapon") {}

void WareHouseWeapon::EquipWeapon(const std::string& weaponId) {
    engine::Log::Info("WareHouseWeapon.EquipWeapon " + weaponId);
}

}  // namespace shop
