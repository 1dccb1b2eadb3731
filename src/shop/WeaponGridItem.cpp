/*
 * Draws one weapon cell in whichever mode its list asks for and reports button presses to the
 * list. Owned modes first take the star record from dataArchive, while sale modes use the one
 * already set; both stop early if the star or base record is missing. After that each mode sets
 * its own buttons and texts and ends in RefreshCommon, which draws the type, picture, colours,
 * stars and rank. The private label helpers dereference the records unchecked, so they may run
 * only after those checks.
 */
#include "src/shop/WeaponGridItem.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/DisplayNumber.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/data/ShopWeaponData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(WeaponGridItem, "shop.WeaponGridItem") {
    t.Field("gunTypeSprite", &WeaponGridItem::gunTypeSprite);
    t.Field("gunTypeLabel", &WeaponGridItem::gunTypeLabel);
    t.Field("gunSprite", &WeaponGridItem::gunSprite);
    t.Field("powerLabel", &WeaponGridItem::powerLabel);
    t.Field("gunNameLabel", &WeaponGridItem::gunNameLabel);
    t.Field("bannerSprite", &WeaponGridItem::bannerSprite);
    t.Field("bgSprite", &WeaponGridItem::bgSprite);
    t.Field("goStars", &WeaponGridItem::goStars);
    t.Field("rank", &WeaponGridItem::rank);
    t.Field("fullPriceSprite", &WeaponGridItem::fullPriceSprite);
    t.Field("fullPriceLabel", &WeaponGridItem::fullPriceLabel);
    t.Field("priceSprite", &WeaponGridItem::priceSprite);
    t.Field("priceLabel", &WeaponGridItem::priceLabel);
    t.Field("goHasEquip", &WeaponGridItem::goHasEquip);
    t.Field("hasEquipLabel", &WeaponGridItem::hasEquipLabel);
    t.Field("equipBtn", &WeaponGridItem::equipBtn);
    t.Field("sellBtn", &WeaponGridItem::sellBtn);
    t.Field("enhanceBtn", &WeaponGridItem::enhanceBtn);
    t.Field("buyBtn", &WeaponGridItem::buyBtn);
    t.Field("detailBtn", &WeaponGridItem::detailBtn);
    t.Field("goHasBuy", &WeaponGridItem::goHasBuy);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

void SetSprite(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name) {
    if (engine::ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

}  // namespace

int WeaponGridItem::HotSellPrice(int price, float discount) {
    // The product is rounded to float before the floor. Price 10 at 0.7f gives exactly 7, whereas
    // the same product in double would be just below 7 and floor to 6. A price of 99 at 0.5 gives
    // 49.
    return static_cast<int>(std::floor(static_cast<float>(price) * discount));
}

void WeaponGridItem::Start() {
    // The callback is passed as a member pointer and read at the press, so a list may assign or
    // replace a handler after Start.
    auto bind = [this](const engine::Handle<engine::GameObject>& button, ItemBtnClickHandler WeaponGridItem::*callback) {
        engine::GameObject* b = button.Get();
        if (b == nullptr) return;
        // The handler receives the cell's object, not the button's, because lists look up the
        // WeaponGridItem on what they are given.
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this, callback](engine::GameObject* /*sender*/) {
            (this->*callback)(GetGameObject());
        });
    };
    bind(equipBtn, &WeaponGridItem::OnEquipBtnClick);
    bind(sellBtn, &WeaponGridItem::OnSellBtnClick);
    bind(enhanceBtn, &WeaponGridItem::OnEnhanceBtnClick);
    bind(buyBtn, &WeaponGridItem::OnBuyBtnClick);
    bind(detailBtn, &WeaponGridItem::OnDetailBtnClick);
}

bool WeaponGridItem::TakeOwnedRecord() {
    // The old star record is dropped first, so a cell whose weapon changed can't keep the previous
    // weapon's record when the lookup fails. On false the callers return and leave the widgets
    // untouched.
    weaponStarData = nullptr;
    if (!dataArchive) return false;
    weaponStarData = core::GameHelper::Instance().GetWeaponStarData(dataArchive->WeaponID, core::OnMiss::Log);
    return weaponStarData && weaponStarData->WeaponBaseData;
}

void WeaponGridItem::ShowOwnedLabels() {
    const data::WeaponData& base = *weaponStarData->WeaponBaseData;
    SetText(powerLabel, core::Localize("TIP_POWER") + core::DisplayDecimal(base.GetP0Power(dataArchive->Level)));
    SetText(gunNameLabel, base.NameWithLevel(dataArchive->Level));
}

void WeaponGridItem::ShowSaleLabels(const data::ShopWeaponData* row, int price, bool withName) {
    const data::WeaponData& base = *weaponStarData->WeaponBaseData;
    SetShown(buyBtn, true);
    SetShown(goHasBuy, false);
    SetText(powerLabel, core::Localize("TIP_POWER") + core::DisplayDecimal(base.P0Power));
    if (withName) SetText(gunNameLabel, base.NameWithLevel(1));
    // Without a shop row the power and name are already written, but the price widgets keep their
    // previous content.
    if (!row) return;
    SetSprite(priceSprite, row->PriceType);
    SetText(priceLabel, " x" + std::to_string(price));
}

void WeaponGridItem::RefreshCommon(bool tintName) {
    const data::WeaponData& base = *weaponStarData->WeaponBaseData;
    const int star = weaponStarData->Star;
    SetSprite(gunTypeSprite, base.WeaponTypeSpriteName());
    SetText(gunTypeLabel, base.GetWeaponTypeDsp());
    SetSprite(gunSprite, base.Sprite);
    // The name colour follows the star and is set only when the caller asks for it and the
    // template has the label.
    if (engine::ui::Label* l = gunNameLabel.Get(); l && tintName) l->color = WeaponQuality::GetGunNameColor(star);
    if (engine::ui::Sprite* s = bannerSprite.Get()) s->color = WeaponQuality::GetBannerColor(star);
    if (engine::ui::Sprite* s = bgSprite.Get()) s->color = WeaponQuality::GetBgColor(star);
    // Unassigned star sprites are left out, so UpdateStars gets only usable pointers, in the order
    // of goStars.
    std::vector<engine::ui::Sprite*> stars;
    for (const auto& s : goStars)
        if (engine::ui::Sprite* sprite = s.Get()) stars.push_back(sprite);
    WeaponQuality::UpdateStars(star, stars);
    SetSprite(rank, WeaponQuality::QueryRankName(base.Rank));
}

void WeaponGridItem::RefreshInWarehouse() {
    if (!TakeOwnedRecord()) return;
    const bool equipped = dataArchive->Equip;
    // Equip and sell are offered only for a free weapon; an equipped one shows the goHasEquip mark
    // in their place.
    SetShown(equipBtn, !equipped);
    SetShown(sellBtn, !equipped);
    SetShown(goHasEquip, equipped);
    if (equipped) {
        // The assistant hand is the default text. A weapon on a mercenary replaces it at once;
        // otherwise the main-hand text is used only if the shown weapon has the same SeqID.
        // Comparing SeqID rather than WeaponID keeps two copies of one weapon apart.
        const char* key = "TIP_WEAPON_ASSIST_EQUIPED";
        if (dataArchive->EquipNo == archive::EquipNoType::OnMerc) {
            key = "TIP_WEAPON_MERC_EQUIPED";
        } else {
            const auto shown = core::GameHelper::Instance().GetWeaponDataArchiveByShowWeapon();
            if (shown && shown->SeqID == dataArchive->SeqID) key = "TIP_WEAPON_MAIN_EQUIPED";
        }
        SetText(hasEquipLabel, core::Localize(key));
    }
    ShowOwnedLabels();
    RefreshCommon(true);
}

void WeaponGridItem::RefreshInShop() {
    if (!weaponStarData || !weaponStarData->WeaponBaseData) return;
    const auto row = core::GameHelper::Instance().GetShopWeaponData(weaponStarData->WeaponID, core::OnMiss::Log);
    // The zero for a missing row is never displayed, since ShowSaleLabels returns before it writes
    // the price.
    ShowSaleLabels(row.get(), row ? row->Price : 0, true);
    RefreshCommon(true);
}

void WeaponGridItem::RefreshInHotSell(float discount) {
    if (!weaponStarData || !weaponStarData->WeaponBaseData) return;
    const auto row = core::GameHelper::Instance().GetShopWeaponData(weaponStarData->WeaponID, core::OnMiss::Log);
    // With a price of 99 and a discount of 0.5, the sale label reads " x49" and the full price
    // label " x99". A template without a name label skips both the name text and its tint.
    ShowSaleLabels(row.get(), HotSellPrice(row ? row->Price : 0, discount), gunNameLabel.Get() != nullptr);
    if (row) {
        SetSprite(fullPriceSprite, row->PriceType);
        SetText(fullPriceLabel, " x" + std::to_string(row->Price));
    }
    RefreshCommon(gunNameLabel.Get() != nullptr);
}

void WeaponGridItem::RefreshInMercDetail() {
    if (!TakeOwnedRecord()) return;
    // Unlike in the warehouse, the equip button appears here for an equipped weapon and is hidden
    // for a free one, together with the enhance button.
    SetShown(equipBtn, dataArchive->Equip);
    SetShown(enhanceBtn, dataArchive->Equip);
    ShowOwnedLabels();
    RefreshCommon(true);
}

void WeaponGridItem::RefreshInMercWeaponSelecter() {
    if (!TakeOwnedRecord()) return;
    const bool equipped = dataArchive->Equip;
    SetShown(equipBtn, !equipped);
    SetShown(goHasEquip, equipped);
    // For a free weapon the old text stays in the label, but goHasEquip is hidden by then.
    if (equipped) SetText(hasEquipLabel, core::Localize("TIP_WEAPON_EQUIPING"));
    ShowOwnedLabels();
    RefreshCommon(true);
}

}  // namespace shop
