#include "src/shop/WareHouseSkin.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace shop {

LS_REGISTER_COMPONENT(WareHouseSkin, "shop.WareHouseSkin") {}

void WareHouseSkin::EquipSkin(const std::string& skinId) { engine::Log::Info("WareHouseSkin.EquipSkin " + skinId); }

}  // namespace shop
