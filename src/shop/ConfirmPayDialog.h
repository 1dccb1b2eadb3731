#pragma once
// The purchase confirmation of the shop. The menu's controller only holds it so far.

#include "engine/Component.h"

namespace shop {

/// The purchase confirmation dialog.
class ConfirmPayDialog : public engine::Behaviour {
    LS_COMPONENT(ConfirmPayDialog, engine::Behaviour)
};

}  // namespace shop
