#pragma once
// The detail of a weapon on sale: its statistics at level 1 beside those at the highest weapon
// level, each with a bar on a fixed scale.
//
// Rules:
// - Level-1 and highest-level texts as a player reads a decimal (at most two places: "5.25").
// - Bars: attack /2500, critical /150, rate /40, magazine /500, reload (5 - v)/5,
//   accuracy (v - 75)/40, pierce /500, clamped to [0, 1] by the bar.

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
class Slider;
class Sprite;
}  // namespace engine::ui
namespace data {
class WeaponStarData;
}

namespace shop {

/// The weapon detail dialog of the shop.
class WeaponShopDialog : public engine::Behaviour {
    LS_COMPONENT(WeaponShopDialog, engine::Behaviour)
public:
    static constexpr float kAttackScale = 2500;
    static constexpr float kCriticalScale = 150;
    static constexpr float kRateScale = 40;
    static constexpr float kMagScale = 500;
    static constexpr float kReloadScale = 5;
    static constexpr float kAccOffset = 75;
    static constexpr float kAccRange = 40;
    static constexpr float kPierceScale = 500;

    /// Called with the dialog's object by its close button.
    engine::Callback<engine::GameObject*> OnCloseBtnClick;
    engine::Handle<engine::GameObject> goCloseBtn;
    /// The weapon shown.
    std::shared_ptr<data::WeaponStarData> weaponStarData;
    engine::Handle<engine::ui::Sprite> gunTypeSprite;
    engine::Handle<engine::ui::Label> gunTypeLabel;
    engine::Handle<engine::ui::Sprite> gunSprite;
    engine::Handle<engine::ui::Label> powerLabel;
    engine::Handle<engine::ui::Label> gunNameLabel;
    engine::Handle<engine::ui::Sprite> bannerSprite;
    engine::Handle<engine::ui::Sprite> bgSprite;
    engine::Handle<engine::ui::Label> dspLabel;
    engine::Handle<engine::ui::Label> level1Label;
    engine::Handle<engine::ui::Label> levelMaxLabel;
    engine::Handle<engine::ui::Label> attkLabel1, attkLabel2;
    engine::Handle<engine::ui::Slider> attkSlider1, attkSlider2;
    engine::Handle<engine::ui::Label> criticalLabel1, criticalLabel2;
    engine::Handle<engine::ui::Slider> criticalSlider1, criticalSlider2;
    engine::Handle<engine::ui::Label> rateLabel1, rateLabel2;
    engine::Handle<engine::ui::Slider> rateSlider1, rateSlider2;
    engine::Handle<engine::ui::Label> magLabel1, magLabel2;
    engine::Handle<engine::ui::Slider> magSlider1, magSlider2;
    engine::Handle<engine::ui::Label> reloadLabel1, reloadLabel2;
    engine::Handle<engine::ui::Slider> reloadSlider1, reloadSlider2;
    engine::Handle<engine::ui::Label> accLabel1, accLabel2;
    engine::Handle<engine::ui::Slider> accSlider1, accSlider2;
    engine::Handle<engine::ui::Label> pierceLabel1, pierceLabel2;
    engine::Handle<engine::ui::Slider> pierceSlider1, pierceSlider2;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;
    engine::Handle<engine::ui::Sprite> rank;

    /// Activates the dialog and fills it.
    void ShowDialog();
    /// Shows the dialog on `holder` for the weapon of a grid cell, closing by hiding itself;
    /// nothing when either is missing.
    static void ShowForCell(engine::GameObject* holder, engine::GameObject* cell);
    /// Fills the dialog for weaponStarData.
    void RefreshDialog();

protected:
    void Start() override;
};

}  // namespace shop
