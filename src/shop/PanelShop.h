#pragma once
// The shop. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace shop {

/// The shop.
class PanelShop : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelShop, frontend::EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace shop
