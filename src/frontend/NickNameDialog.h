#pragma once
// The dialog that asks the player once for a nickname and a region. For now showing it only
// activates it.

#include "engine/Component.h"

namespace frontend {

/// The nickname dialog.
class NickNameDialog : public engine::Behaviour {
    LS_COMPONENT(NickNameDialog, engine::Behaviour)
public:
    /// Shows the dialog.
    void EnterShow();
};

}  // namespace frontend
