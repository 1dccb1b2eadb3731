#pragma once
// The sell confirmation of the warehouse: an unequipped owned weapon turns into coins.
//
// Rules:
// - Price: floor(SellRate(rank) x (level x 100)) in single precision, from the base record
//   looked up at the press.
// - OK sells only a weapon still owned, not equipped, with its star and base records; any
//   other press logs and grants nothing, so a double press or a stale dialog sells nothing.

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

namespace shop {

/// The sell confirmation dialog.
class SellWeaponDialog : public engine::Behaviour {
    LS_COMPONENT(SellWeaponDialog, engine::Behaviour)
public:
    /// The goods the price is paid in, also the price sprite's name.
    static constexpr const char* kPriceGoods = "63002";

    /// The SeqID of the weapon to sell.
    std::string SellWeaponArchiveId;
    /// Reported after a sale with the dialog's object.
    engine::Callback<engine::GameObject*> OnOkBtnClick;
    /// Reported by either close button.
    engine::Callback<engine::GameObject*> OnCloseBtnClick;
    engine::Handle<engine::GameObject> closeBtn1;
    engine::Handle<engine::GameObject> closeBtn2;
    engine::Handle<engine::GameObject> okBtn;
    engine::Handle<engine::ui::Sprite> weaponSprite;
    engine::Handle<engine::ui::Label> weaponNameLabel;
    engine::Handle<engine::ui::Sprite> priceSprite;
    engine::Handle<engine::ui::Label> priceLabel;

    /// Shows the dialog for SellWeaponArchiveId.
    void EnterShow();
    /// floor(SellRate(rank) x (level x 100)) in single precision.
    static int SellPrice(int rank, int level);

protected:
    void Awake() override;

private:
    void OnOkClick(engine::GameObject* sender);
    void OnCloseClick(engine::GameObject* sender);
};

}  // namespace shop
