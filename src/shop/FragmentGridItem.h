#pragma once
// One fragment kind of the warehouse: the weapon it makes, owned against needed, and the
// exchange button once enough are owned.
//
// Rules:
// - The exchange tests again at the press: enough fragments and the weapon's star record,
//   else it logs and spends nothing (a double press or a stale cell).
// - The handler copies its record before spending: the fragment page reloads during the
//   spend and may hand this cell another record before the redraw and the result dialog.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class WeaponFragmentData;
}

namespace shop {

/// A fragment list item.
class FragmentGridItem : public engine::Behaviour {
    LS_COMPONENT(FragmentGridItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> gunTypeSprite;
    engine::Handle<engine::ui::Label> gunTypeLabel;
    engine::Handle<engine::ui::Sprite> gunSprite;
    engine::Handle<engine::ui::Label> fromLabel;
    engine::Handle<engine::ui::Label> fragmentLabel;
    engine::Handle<engine::ui::Label> gunNameLabel;
    engine::Handle<engine::ui::Sprite> bannerSprite;
    engine::Handle<engine::ui::Sprite> bgSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;
    engine::Handle<engine::ui::Sprite> rank;
    engine::Handle<engine::GameObject> goLackTip;
    engine::Handle<engine::GameObject> goExchangeBtn;
    /// The fragment kind shown.
    std::shared_ptr<data::WeaponFragmentData> fragmentData;

    /// Redraws the cell.
    void Refresh();
    /// Exchanges Amount fragments for one weapon and shows the result.
    void OnBtnExchangeClick(engine::GameObject* sender);

protected:
    void Start() override;
};

}  // namespace shop
