#pragma once
// The confirmation of one real-money offer. OK starts the purchase of its pay id and leaves
// the dialog open; any pay result, of any pay id, closes it.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/platform/PayResType.h"
#include "src/rewards/PayPurchase.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace shop {

/// The purchase confirmation dialog.
class ConfirmPayDialog : public engine::Behaviour {
    LS_COMPONENT(ConfirmPayDialog, engine::Behaviour)
public:
    engine::Callback<engine::GameObject*> OnOkBtnClick;
    engine::Callback<engine::GameObject*> OnCloseBtnClick;
    engine::Handle<engine::ui::Label> titleLabel;
    engine::Handle<engine::ui::Label> contentLabel;
    engine::Handle<engine::GameObject> goOkBtn;
    engine::Handle<engine::GameObject> goCloseBtn;
    /// The pay id to confirm; its owner sets it.
    std::string payID;

    void OnBtnOkClick(engine::GameObject* sender);
    void OnBtnCloseClick(engine::GameObject* sender);
    /// The pending purchase.
    const rewards::PayPurchase& Purchase() const { return m_Purchase; }

protected:
    void Start() override;
    /// Names the offer, what it holds and its price each time the dialog opens.
    void OnEnable() override;

private:
    void OnPayStateChanged(const std::string& payId, platform::PayResType result);
    // The billing record's name, for the analytics lines.
    std::string PayName(const std::string& payId) const;

    rewards::PayPurchase m_Purchase;
};

}  // namespace shop
