#pragma once
// The rebate dialog opened from the main menu. For now showing it only activates it.

#include "engine/Component.h"

namespace rewards {

/// The rebate dialog.
class RebateDialog : public engine::Behaviour {
    LS_COMPONENT(RebateDialog, engine::Behaviour)
public:
    /// Shows the dialog.
    void EnterShow();
};

}  // namespace rewards
