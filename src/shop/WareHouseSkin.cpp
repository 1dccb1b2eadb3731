#include "src/shop/WareHouseSkin.h"

#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"

namespace shop {

LS_REGISTER_COMPONENT(WareHouseSkin, "shop.WareHouseSkin") {}

void WareHouseSkin::EquipSkin(const std::string& skinId) {
    auto& helper = core::GameHelper::Instance();
    if (helper.PlayerArchive != nullptr) helper.PlayerArchive->SetSkinID(skinId);
    helper.OnRoleOpTypeChanged(core::RoleOpType::SkinEquip);
    helper.RaisePlayerInfoChanged();
}

}  // namespace shop
