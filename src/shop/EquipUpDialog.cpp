#include "src/shop/EquipUpDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace shop {

LS_REGISTER_COMPONENT(EquipUpDialog, "shop.EquipUpDialog") {}

void EquipUpDialog::EnterShow(const std::string& equipId) {
    ShownEquipId = equipId;
    GetGameObject()->SetActive(true);
}

}  // namespace shop
