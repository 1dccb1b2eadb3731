/*
 * Fills a dialog with one weapon's statistics at level 1 beside those at the general weapon
 * maximum. ShowForCell copies the star record from a grid cell to the dialog, and ShowDialog then
 * activates the object and refreshes it. The record must be in place before that, because
 * RefreshDialog reads everything from it and from its base data. Each statistic goes through
 * ShowStat, which writes two texts and two bars from the same raw values.
 */
#include "src/shop/WeaponShopDialog.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "src/core/DisplayNumber.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/WeaponData.h"
#include "src/shop/WeaponGridItem.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(WeaponShopDialog, "shop.WeaponShopDialog") {
    using D = WeaponShopDialog;
    t.Field("goCloseBtn", &D::goCloseBtn);
    t.Field("gunTypeSprite", &D::gunTypeSprite);
    t.Field("gunTypeLabel", &D::gunTypeLabel);
    t.Field("gunSprite", &D::gunSprite);
    t.Field("powerLabel", &D::powerLabel);
    t.Field("gunNameLabel", &D::gunNameLabel);
    t.Field("bannerSprite", &D::bannerSprite);
    t.Field("bgSprite", &D::bgSprite);
    t.Field("dspLabel", &D::dspLabel);
    t.Field("level1Label", &D::level1Label);
    t.Field("levelMaxLabel", &D::levelMaxLabel);
    t.Field("attkLabel1", &D::attkLabel1);
    t.Field("attkLabel2", &D::attkLabel2);
    t.Field("attkSlider1", &D::attkSlider1);
    t.Field("attkSlider2", &D::attkSlider2);
    t.Field("criticalLabel1", &D::criticalLabel1);
    t.Field("criticalLabel2", &D::criticalLabel2);
    t.Field("criticalSlider1", &D::criticalSlider1);
    t.Field("criticalSlider2", &D::criticalSlider2);
    t.Field("rateLabel1", &D::rateLabel1);
    t.Field("rateLabel2", &D::rateLabel2);
    t.Field("rateSlider1", &D::rateSlider1);
    t.Field("rateSlider2", &D::rateSlider2);
    t.Field("magLabel1", &D::magLabel1);
    t.Field("magLabel2", &D::magLabel2);
    t.Field("magSlider1", &D::magSlider1);
    t.Field("magSlider2", &D::magSlider2);
    t.Field("reloadLabel1", &D::reloadLabel1);
    t.Field("reloadLabel2", &D::reloadLabel2);
    t.Field("reloadSlider1", &D::reloadSlider1);
    t.Field("reloadSlider2", &D::reloadSlider2);
    t.Field("accLabel1", &D::accLabel1);
    t.Field("accLabel2", &D::accLabel2);
    t.Field("accSlider1", &D::accSlider1);
    t.Field("accSlider2", &D::accSlider2);
    t.Field("pierceLabel1", &D::pierceLabel1);
    t.Field("pierceLabel2", &D::pierceLabel2);
    t.Field("pierceSlider1", &D::pierceSlider1);
    t.Field("pierceSlider2", &D::pierceSlider2);
    t.Field("goStars", &D::goStars);
    t.Field("rank", &D::rank);
}

namespace {

using LabelRef = engine::Handle<engine::ui::Label>;
using SliderRef = engine::Handle<engine::ui::Slider>;

void SetText(const LabelRef& label, const std::string& text) {
    // A handle that resolves to nothing is skipped, here and in the two helpers below, so a layout
    // may leave widgets out.
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

void SetSprite(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name) {
    if (engine::ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

void SetBar(const SliderRef& slider, float value) {
    // The value goes in unclamped; an accuracy of 70, for example, arrives as (70 - 75) / 40 =
    // -0.125.
    if (engine::ui::Slider* s = slider.Get()) s->SetValue(value);
}

// One statistic: its level-1 and highest-level texts and bars.
void ShowStat(const LabelRef& label1, const LabelRef& label2, const SliderRef& slider1, const SliderRef& slider2,
              float base, float atMax, float (*scaled)(float)) {
    SetText(label1, core::DisplayDecimal(base));
    SetText(label2, engine::Format("{0:0.##}", atMax));
    // Scaling touches the bars only; the texts show the raw numbers. As `scaled` is a plain
    // function pointer, the lambdas passed in can't capture anything.
    SetBar(slider1, scaled(base));
    SetBar(slider2, scaled(atMax));
}

}  // namespace

void WeaponShopDialog::Start() {
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this](engine::GameObject* /*sender*/) {
            // Hands over the dialog's own object, not the pressed button; the handler set in
            // ShowForCell relies on this to hide the whole dialog.
            OnCloseBtnClick(GetGameObject());
        });
}

void WeaponShopDialog::ShowDialog() {
    GetGameObject()->SetActive(true);
    // Nothing is cached: every show fills all fields again from the current record.
    RefreshDialog();
}

void WeaponShopDialog::RefreshDialog() {
    // Both the star record and its base data are needed. Without them the earlier contents stay,
    // although ShowDialog has already activated the object.
    if (!weaponStarData || !weaponStarData->WeaponBaseData) return;
    const data::WeaponData& b = *weaponStarData->WeaponBaseData;
    const int star = weaponStarData->Star;
    // The same maximum for every weapon, whatever its star; the star affects only the colours and
    // the star icons.
    const int level = WeaponQuality::QueryMaxLevelWeapon();
    const bool atPreset = level == b.PresetMaxLevel;
    SetSprite(gunTypeSprite, b.WeaponTypeSpriteName());
    SetText(gunTypeLabel, b.GetWeaponTypeDsp());
    SetSprite(gunSprite, b.Sprite);
    // Only the colour is set here; the name itself follows further down.
    if (engine::ui::Label* l = gunNameLabel.Get()) l->color = WeaponQuality::GetGunNameColor(star);
    if (engine::ui::Sprite* s = bannerSprite.Get()) s->color = WeaponQuality::GetBannerColor(star);
    if (engine::ui::Sprite* s = bgSprite.Get()) s->color = WeaponQuality::GetBgColor(star);
    SetText(dspLabel, b.Dsc());
    SetText(powerLabel, core::LocalizationUtility::GetValue4("TIP_POWER") + core::DisplayDecimal(b.P0Power));
    SetText(gunNameLabel, b.NameWithLevel(1));
    SetText(level1Label, "Lv.1");
    SetText(levelMaxLabel, "Lv." + std::to_string(level));

    // When the shown maximum equals the weapon's preset maximum, the stored end value is used as
    // it is. Otherwise the value grows linearly from level 1, hence level - 1 steps: base 10 with
    // rate 0.5 at level 60 gives 10 + 0.5 × 59 = 39.5.
    const auto grown = [&](float base, float max, float rate) {
        return atPreset ? max : base + rate * static_cast<float>(level - 1);
    };
    // Attack, magazine and pierce get their second value from the weapon data's own methods; the
    // other four use `grown`.
    ShowStat(attkLabel1, attkLabel2, attkSlider1, attkSlider2, b.P1Attack, b.GetP1Attack(level),
             [](float v) { return v / kAttackScale; });
    ShowStat(criticalLabel1, criticalLabel2, criticalSlider1, criticalSlider2, b.P2Critical,
             grown(b.P2Critical, b.MaxP2Critical, b.RateP2Critical), [](float v) { return v / kCriticalScale; });
    ShowStat(rateLabel1, rateLabel2, rateSlider1, rateSlider2, b.P3Rate, grown(b.P3Rate, b.MaxP3Rate, b.RateP3Rate),
             [](float v) { return v / kRateScale; });
    ShowStat(magLabel1, magLabel2, magSlider1, magSlider2, static_cast<float>(b.P4Mag),
             static_cast<float>(b.GetPresetLevel(level)), [](float v) { return v / kMagScale; });
    // The bar is inverted so that a shorter reload fills more of it: 2 gives (5 - 2) / 5 = 0.6,
    // and 5 or more leaves it empty.
    ShowStat(reloadLabel1, reloadLabel2, reloadSlider1, reloadSlider2, b.P5Reload,
             grown(b.P5Reload, b.MaxP5Reload, b.RateP5Reload), [](float v) { return (kReloadScale - v) / kReloadScale; });
    // The bar starts at 75 instead of zero: 75 is empty, 95 gives 20 / 40 = 0.5 and 115 is full.
    ShowStat(accLabel1, accLabel2, accSlider1, accSlider2, b.P6Acc, grown(b.P6Acc, b.MaxP6Acc, b.RateP6Acc),
             [](float v) { return (v - kAccOffset) / kAccRange; });
    ShowStat(pierceLabel1, pierceLabel2, pierceSlider1, pierceSlider2, static_cast<float>(b.P11Pierce),
             static_cast<float>(b.GetP11Pierce(level)), [](float v) { return v / kPierceScale; });

    std::vector<engine::ui::Sprite*> stars;
    // Unresolved handles are dropped before the call, so the remaining icons close up and the lit
    // count runs over those that exist. UpdateStars would otherwise count a null as a position.
    for (const auto& s : goStars)
        if (engine::ui::Sprite* sprite = s.Get()) stars.push_back(sprite);
    WeaponQuality::UpdateStars(star, stars);
    SetSprite(rank, WeaponQuality::QueryRankName(b.Rank));
}

void WeaponShopDialog::ShowForCell(engine::GameObject* holder, engine::GameObject* cell) {
    const auto* item = cell ? cell->GetComponent<WeaponGridItem>() : nullptr;
    auto* dialog = holder ? holder->GetComponent<WeaponShopDialog>() : nullptr;
    // Checked before anything is written, so a cell without a WeaponGridItem leaves the dialog and
    // its close handler untouched.
    if (item == nullptr || dialog == nullptr) return;
    // Assigned on every call, replacing any handler set earlier. It captures nothing and works
    // only on the object passed to it.
    dialog->OnCloseBtnClick = [](engine::GameObject* sender) {
        if (sender != nullptr) sender->SetActive(false);
    };
    // Has to come before ShowDialog, which reads it at once. The dialog's shared pointer keeps the
    // record alive while it is displayed.
    dialog->weaponStarData = item->weaponStarData;
    dialog->ShowDialog();
}

}  // namespace shop
