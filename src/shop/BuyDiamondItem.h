#pragma once
// One real-money offer of the diamond panel: its pay id, its texts and its buy button, which
// only reports the press.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace shop {

/// An offer cell of the diamond panel.
class BuyDiamondItem : public engine::Behaviour {
    LS_COMPONENT(BuyDiamondItem, engine::Behaviour)
public:
    /// Called with the cell's object by the buy button.
    engine::Callback<engine::GameObject*> OnBuyBtnClick;
    /// The offer's pay id.
    std::string payID = "0";
    engine::Handle<engine::ui::Label> priceLabel;
    engine::Handle<engine::ui::Label> amountLabel;
    engine::Handle<engine::ui::Label> titleLabel;
    engine::Handle<engine::ui::Label> descLabel;
    engine::Handle<engine::GameObject> goBuyBtn;

    void SetPrice(const std::string& text);
    void SetTitle(const std::string& text);
    void SetDesc(const std::string& text);
    void SetAmount(const std::string& text);
    /// The buy button's press.
    void OnBtnBuyClick(engine::GameObject* sender);

protected:
    void Start() override;
};

}  // namespace shop
