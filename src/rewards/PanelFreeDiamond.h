#pragma once
// The free-diamond panel: a typed code is checked on the device against the cloud gift codes.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Label;
}  // namespace ui
}  // namespace engine

namespace frontend {
class EntryUIController;
}

namespace rewards {

class RewardDialog;

/// The free-diamond panel.
class PanelFreeDiamond : public engine::Behaviour {
    LS_COMPONENT(PanelFreeDiamond, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> goDialogPanel;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<engine::GameObject> goRedeemBtn;
    engine::Handle<engine::ui::InputField> inputLabel;
    engine::Handle<engine::ui::Label> tipLabel;
    engine::Handle<RewardDialog> rewardDialog;

    /// Shows the panel.
    void EnterShow();
    /// Redeems the typed code for the device's account; false without either.
    bool Redeem();
    bool RedeemInternal(const std::string& accountId, const std::string& code);
    /// Empties the input and shows the text.
    void ShowTip(const std::string& text);

protected:
    void Awake() override;

private:
    engine::Handle<frontend::EntryUIController> entryUIController;
};

}  // namespace rewards
