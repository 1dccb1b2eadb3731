#pragma once
// One mercenary cell of the mercenary lists and of the shop: the owned mercenary with its
// level (warehouse), or a mercenary for sale at level 1 with its price (shop). The cell only
// reports presses.
//
// Rules:
// - Every button is optional; a missing one is not bound.
// - The select press reports the button's object, the detail and buy presses the cell's.
// - The warehouse refresh needs dataArchive and configData, the shop refresh configData; the
//   shop refresh leaves the selection tip alone and the warehouse one the price.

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
    std::shared_ptr<archive::MercDataArchive> dataArchive;
    std::shared_ptr<data::MercData> configData;
    /// Called with the select button's object.
    engine::Callback<engine::GameObject*> OnSelectBtnClick;
    /// Called with the cell's object.
    engine::Callback<engine::GameObject*> OnDetailBtnClick;
    engine::Callback<engine::GameObject*> OnBuyBtnClick;
    engine::Handle<engine::GameObject> selectBtn;
    engine::Handle<engine::GameObject> goDetailBtn;
    engine::Handle<engine::GameObject> goBuyBtn;
    engine::Handle<engine::GameObject> goSelectTip;
    engine::Handle<engine::ui::Sprite> iconSprite;
    engine::Handle<engine::ui::Sprite> gunTypeSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> levelLabel;
    engine::Handle<engine::ui::Label> powerLabel;
    engine::Handle<engine::ui::Sprite> priceSprite;
    engine::Handle<engine::ui::Label> priceLabel;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;

    /// Draws the cell from dataArchive and configData.
    void RefreshInWarehouse();
    /// Draws the mercenary for sale at level 1 with its price, from configData.
    void RefreshInShop();

protected:
    void Awake() override;

private:
    void OnSelectClick(engine::GameObject* button);
    void DrawCommon(int star);
};

}  // namespace shop
