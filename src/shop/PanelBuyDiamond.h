#pragma once
// The diamond purchase page. For now showing it only activates its root.

#include "src/frontend/EntryPageStandIn.h"

namespace shop {

/// The diamond purchase page.
class PanelBuyDiamond : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelBuyDiamond, frontend::EntryPageStandIn)
protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace shop
