#pragma once
// One skin cell: the shop lists every skin with its price or its bought mark; the warehouse
// shows an owned one with its equipped mark. Both show the skin's bonus lines. The cell only
// reports presses.
//
// Rules:
// - Bonus lines in a fixed key order, only values above 0, at most six; unused labels hide.
// - The buttons are bound only when the template has them.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Transform;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class PlayerSkinData;
}

namespace shop {

/// A skin list item.
class GridItemSkin : public engine::Behaviour {
    LS_COMPONENT(GridItemSkin, engine::Behaviour)
public:
    /// Reports a button press with the cell's object.
    using ItemBtnClickHandler = engine::Callback<engine::GameObject*>;

    ItemBtnClickHandler OnEquipBtnClick;
    ItemBtnClickHandler OnBuyBtnClick;
    engine::Handle<engine::ui::Sprite> avatarSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> buff1;
    engine::Handle<engine::ui::Label> buff2;
    engine::Handle<engine::ui::Label> buff3;
    engine::Handle<engine::ui::Label> buff4;
    engine::Handle<engine::ui::Label> buff5;
    engine::Handle<engine::ui::Label> buff6;
    engine::Handle<engine::ui::Sprite> priceSprite;
    engine::Handle<engine::ui::Label> priceLabel;
    engine::Handle<engine::GameObject> goHasEquip;
    engine::Handle<engine::GameObject> goEquipBtn;
    engine::Handle<engine::GameObject> goHasBuy;
    engine::Handle<engine::GameObject> goBuyBtn;
    /// The skin shown.
    std::shared_ptr<data::PlayerSkinData> skinData;

    /// The skin for sale: bought mark or buy button, bonus lines and price.
    void RefreshInShop();
    /// The owned skin: equipped mark or equip button, and bonus lines.
    void RefreshInWarehouse();
    /// The bonus lines of a skin, in showing order (all of them, also past six).
    static std::vector<std::string> BuffLines(const data::PlayerSkinData& skin);

    void OnBtnEquipClick(engine::GameObject* button);
    void OnBtnBuyClick(engine::GameObject* button);

protected:
    void Start() override;

private:
    void RefreshBuffs();
};

/// The floored power bonus of a grid cell's skin, for sorting; -1 for a cell without one.
int FlooredSkinPower(engine::Transform* cell);

}  // namespace shop
