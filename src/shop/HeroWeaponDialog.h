#pragma once
// The hero weapon offer opened from the main menu. For now showing it only activates it.

#include "engine/Component.h"

namespace shop {

/// The hero weapon offer.
class HeroWeaponDialog : public engine::Behaviour {
    LS_COMPONENT(HeroWeaponDialog, engine::Behaviour)
public:
    /// Shows the dialog.
    void EnterShow();
};

}  // namespace shop
