#pragma once
// The sell confirmation of the warehouse. For now showing it only activates it.

#include <string>

#include "engine/Component.h"

namespace shop {

/// The sell confirmation dialog.
class SellWeaponDialog : public engine::Behaviour {
    LS_COMPONENT(SellWeaponDialog, engine::Behaviour)
public:
    /// The SeqID of the weapon to sell.
    std::string SellWeaponArchiveId;

    /// Shows the dialog for SellWeaponArchiveId.
    void EnterShow();
};

}  // namespace shop
