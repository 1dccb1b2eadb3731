#pragma once
// One mercenary cell: the shop lists every mercenary at level 1 with its price; the warehouse
// and the mercenary pages show an owned one with its level and selected mark. The cell only
// reports presses.
//
// Rules:
// - Every button is optional; a missing one is not bound.
// - The shop refresh needs configData; the warehouse refresh needs dataArchive and configData.

#include <memory>
#include <vector>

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
namespace archive {
class MercDataArchive;
}
namespace data {
class MercData;
}

namespace shop {

/// A mercenary list item.
class GridItemMerc : public engine::Behaviour {
    LS_COMPONENT(GridItemMerc, engine::Behaviour)
public:
    /// Reports a button press with the cell's object.
    using ItemBtnClickHandler = engine::Callback<engine::GameObject*>;

    ItemBtnClickHandler OnSelectBtnClick;
    ItemBtnClickHandler OnDetailBtnClick;
    ItemBtnClickHandler OnBuyBtnClick;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;
    engine::Handle<engine::ui::Sprite> avatarSprite;
    engine::Handle<engine::ui::Label> powerLabel;
    engine::Handle<engine::ui::Sprite> gunTypeSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> levelLabel;
    engine::Handle<engine::ui::Sprite> priceSprite;
    engine::Handle<engine::ui::Label> priceLabel;
    engine::Handle<engine::GameObject> goSelectBtn;
    engine::Handle<engine::GameObject> goDetailBtn;
    engine::Handle<engine::GameObject> goBuyBtn;
    /// The selected mark.
    engine::Handle<engine::GameObject> goSelectTip;
    /// The owned mercenary (warehouse modes), or null.
    std::shared_ptr<archive::MercDataArchive> dataArchive;
    /// The mercenary's base record.
    std::shared_ptr<data::MercData> configData;

    /// The mercenary for sale at level 1 with its price.
    void RefreshInShop();
    /// The owned mercenary with its level and selected mark; the price is not touched.
    void RefreshInWarehouse();

protected:
    void Start() override;

private:
    void ShowCommon(const std::string& starId);
};

}  // namespace shop
