#pragma once
// One pack cell of the shop: cover, name, price in diamonds or money, and up to six goods
// lines. The buy button only reports the press.
//
// Rules:
// - A goods line with an empty id or an amount of 0 hides.
// - A cash pack takes its price and goods from its billing record; Refresh is not called for a
//   cash pack without one (the list leaves such a pack out).

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class PackData;
}

namespace shop {

/// A pack list item.
class PackGridItem : public engine::Behaviour {
    LS_COMPONENT(PackGridItem, engine::Behaviour)
public:
    /// Called with the cell's object by the buy button.
    engine::Callback<engine::GameObject*> OnBuyBtnClick;
    engine::Handle<engine::ui::Sprite> spirteCover;
    engine::Handle<engine::ui::Label> nameLabel;
    /// Groups the diamond price; hidden for a cash pack.
    engine::Handle<engine::GameObject> goDiamondPrice;
    engine::Handle<engine::ui::Label> diamondPriceLabel;
    engine::Handle<engine::ui::Label> cashPriceLabel;
    engine::Handle<engine::ui::Label> dsp1Label;
    engine::Handle<engine::ui::Label> dsp2Label;
    engine::Handle<engine::ui::Label> dsp3Label;
    engine::Handle<engine::ui::Label> dsp4Label;
    engine::Handle<engine::ui::Label> dsp5Label;
    engine::Handle<engine::ui::Label> dsp6Label;
    engine::Handle<engine::GameObject> goBuyBtn;
    /// The row shown.
    std::shared_ptr<data::PackData> packData;

    /// Shows the row's cover, name, price and goods.
    void Refresh();
    void OnBtnBuyClick(engine::GameObject* button);

protected:
    void Start() override;
};

}  // namespace shop
