/*
 * Draws one fragment kind as the weapon it makes and turns enough fragments into that weapon.
 * Refresh and the press handler both count through Owned, so the number on the cell and the test
 * at the press have the same source. A press runs in a fixed order: test, spend, grant, redraw,
 * then the result dialog, which is reached through the WareHouseFragment page above the cell.
 * fragmentData must be set first; without it neither Refresh nor a press does anything.
 */
#include "src/shop/FragmentGridItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/FragmentExhangeDailog.h"
#include "src/shop/WareHouseFragment.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(FragmentGridItem, "shop.FragmentGridItem") {
    t.Field("gunTypeSprite", &FragmentGridItem::gunTypeSprite);
    t.Field("gunTypeLabel", &FragmentGridItem::gunTypeLabel);
    t.Field("gunSprite", &FragmentGridItem::gunSprite);
    t.Field("fromLabel", &FragmentGridItem::fromLabel);
    t.Field("fragmentLabel", &FragmentGridItem::fragmentLabel);
    t.Field("gunNameLabel", &FragmentGridItem::gunNameLabel);
    t.Field("bannerSprite", &FragmentGridItem::bannerSprite);
    t.Field("bgSprite", &FragmentGridItem::bgSprite);
    t.Field("goStars", &FragmentGridItem::goStars);
    t.Field("rank", &FragmentGridItem::rank);
    t.Field("goLackTip", &FragmentGridItem::goLackTip);
    t.Field("goExchangeBtn", &FragmentGridItem::goExchangeBtn);
}

namespace {

// Without a player archive the count is 0, so a kind that needs at least one fragment shows as
// lacking.
int Owned(const std::string& id) {
    auto& helper = core::GameHelper::Instance();
    return helper.PlayerArchive ? helper.PlayerArchive->Add2SavePropData(id) : 0;
}

}  // namespace

void FragmentGridItem::Start() {
    if (engine::GameObject* b = goExchangeBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &FragmentGridItem::OnBtnExchangeClick);
}

void FragmentGridItem::Refresh() {
    if (!fragmentData) return;
    const auto star = core::GameHelper::Instance().GetWeaponStarData(fragmentData->WeaponID, core::OnMiss::Log);
    // Both early returns come before any drawing, so a cell with missing records keeps its former
    // look as a whole instead of mixing two weapons.
    if (!star || !star->WeaponBaseData) return;
    const data::WeaponData& base = *star->WeaponBaseData;
    const int owned = Owned(fragmentData->ID);
    const int needed = fragmentData->Amount;
    if (engine::ui::Sprite* s = gunTypeSprite.Get()) s->spriteName = base.WeaponTypeSpriteName();
    if (engine::ui::Label* l = gunTypeLabel.Get()) l->text = base.GetWeaponTypeDsp();
    if (engine::ui::Sprite* s = gunSprite.Get()) s->spriteName = base.Sprite;
    if (engine::ui::Label* l = fromLabel.Get()) l->text = fragmentData->SaleSourceText();
    if (engine::ui::Label* l = fragmentLabel.Get()) l->text = std::to_string(owned) + "/" + std::to_string(needed);
    if (engine::ui::Label* l = gunNameLabel.Get()) {
        l->text = base.Name();
        l->color = WeaponQuality::GetGunNameColor(star->Star);
    }
    if (engine::ui::Sprite* s = bannerSprite.Get()) s->color = WeaponQuality::GetBannerColor(star->Star);
    if (engine::ui::Sprite* s = bgSprite.Get()) s->color = WeaponQuality::GetBgColor(star->Star);
    std::vector<engine::ui::Sprite*> stars;
    for (const auto& s : goStars)
        if (engine::ui::Sprite* sprite = s.Get()) stars.push_back(sprite);
    WeaponQuality::UpdateStars(star->Star, stars);
    if (engine::ui::Sprite* s = rank.Get()) s->spriteName = WeaponQuality::QueryRankName(base.Rank);
    // The tip and the button exclude each other. With 30 owned of 50 the label reads 30/50 and the
    // tip shows; at 50 of 50 lacking is false and the button takes its place.
    const bool lacking = owned < needed;
    if (engine::GameObject* o = goLackTip.Get()) o->SetActive(lacking);
    if (engine::GameObject* o = goExchangeBtn.Get()) o->SetActive(!lacking);
}

void FragmentGridItem::OnBtnExchangeClick(engine::GameObject* /*sender*/) {
    if (!fragmentData) return;
    // Our own copy: the reload of the spend may give this cell another record.
    const auto exchanged = fragmentData;
    auto& helper = core::GameHelper::Instance();
    // The star record is tested before the spend because the cell and the result dialog both draw
    // the weapon from it.
    if (Owned(exchanged->ID) < exchanged->Amount || !helper.GetWeaponStarData(exchanged->WeaponID, core::OnMiss::Log)) {
        engine::Log::Error("碎片不足，无法兑换！" + exchanged->ID);
        return;
    }
    // The weapon is granted only after the spend succeeds; a refused spend ends the exchange with
    // nothing given.
    if (!helper.TryLostReward(exchanged->ID, exchanged->Amount, core::ObtainMethodType::FragmentExchange)) return;
    helper.AddPropAmount(exchanged->WeaponID, 1, core::ObtainMethodType2::FragmentExchange);
    Refresh();
    WareHouseFragment* page = GetComponentInParent<WareHouseFragment>();
    FragmentExhangeDailog* dialog = page ? page->fragmentDailog.Get() : nullptr;
    // By now the fragments are spent and the weapon is granted, so a missing page or dialog costs
    // only the result display.
    if (dialog == nullptr) {
        engine::Log::Error("Missing fragmentDailog error!");
        return;
    }
    dialog->fragmentData = exchanged;
    dialog->EnterShow();
}

}  // namespace shop
