#include "src/shop/ConfirmPayDialog.h"

#include "engine/TypeBuilder.h"

namespace shop {

LS_REGISTER_COMPONENT(ConfirmPayDialog, "shop.ConfirmPayDialog") {}

}  // namespace shop
