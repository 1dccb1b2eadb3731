/*
 * Shows a weapon with its sell price and, on OK, trades it for goods. The caller sets
 * SellWeaponArchiveId and then calls EnterShow; both the display and the OK press resolve that id
 * through Lookup, so the sale does not rely on what was found at opening. A press on any of the
 * three buttons ends by deactivating the dialog, and a callback, where one is due, runs just
 * before that.
 */
#include "src/shop/SellWeaponDialog.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(SellWeaponDialog, "shop.SellWeaponDialog") {
    t.Field("closeBtn1", &SellWeaponDialog::closeBtn1);
    t.Field("closeBtn2", &SellWeaponDialog::closeBtn2);
    t.Field("okBtn", &SellWeaponDialog::okBtn);
    t.Field("weaponSprite", &SellWeaponDialog::weaponSprite);
    t.Field("weaponNameLabel", &SellWeaponDialog::weaponNameLabel);
    t.Field("priceSprite", &SellWeaponDialog::priceSprite);
    t.Field("priceLabel", &SellWeaponDialog::priceLabel);
}

namespace {

struct Sellable {
    std::shared_ptr<archive::WeaponDataArchive> weapon;
    std::shared_ptr<data::WeaponData> base;
};

// The weapon and its base record; empty when either is missing.
Sellable Lookup(const std::string& seqId) {
    auto& helper = core::GameHelper::Instance();
    if (helper.PlayerArchive == nullptr) return {};
    auto weapon = helper.PlayerArchive->GetWeaponDataArchiveById(seqId);
    if (!weapon) return {};
    const auto star = helper.GetWeaponStarData(weapon->WeaponID, core::OnMiss::Log);
    if (!star || !star->WeaponBaseData) return {};
    // Either both pointers are set or neither is, so callers test weapon alone before they read
    // base.
    return {weapon, star->WeaponBaseData};
}

}  // namespace

// The label and the payout both use this, so they agree for the same rank and level. The product
// is rounded down once, at the end: a rate of 0.5 at level 7 would give 0.5 x 700 = 350.
int SellWeaponDialog::SellPrice(int rank, int level) {
    return static_cast<int>(std::floor(WeaponQuality::SellRate(rank) * static_cast<float>(level * 100)));
}

void SellWeaponDialog::Awake() {
    auto bind = [this](const engine::Handle<engine::GameObject>& button, void (SellWeaponDialog::*handler)(engine::GameObject*)) {
        if (engine::GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(this, handler);
    };
    bind(okBtn, &SellWeaponDialog::OnOkClick);
    bind(closeBtn1, &SellWeaponDialog::OnCloseClick);
    bind(closeBtn2, &SellWeaponDialog::OnCloseClick);
}

void SellWeaponDialog::EnterShow() {
    const Sellable s = Lookup(SellWeaponArchiveId);
    // When the lookup fails, the sprites and labels keep their last contents and the dialog still
    // opens; OK then refuses the sale.
    if (s.weapon) {
        if (engine::ui::Sprite* sprite = weaponSprite.Get()) sprite->spriteName = s.base->Sprite;
        if (engine::ui::Label* l = weaponNameLabel.Get()) l->text = s.base->Name();
        if (engine::ui::Sprite* sprite = priceSprite.Get()) sprite->spriteName = kPriceGoods;
        if (engine::ui::Label* l = priceLabel.Get()) l->text = std::to_string(SellPrice(s.base->Rank, s.weapon->Level));
    }
    GetGameObject()->SetActive(true);
}

void SellWeaponDialog::OnOkClick(engine::GameObject* /*sender*/) {
    const Sellable s = Lookup(SellWeaponArchiveId);
    // Equip is read at the press, so a weapon equipped after the dialog opened is refused.
    if (!s.weapon || s.weapon->Equip) {
        engine::Log::Error("无法出售该武器！" + SellWeaponArchiveId);
    } else {
        // Worked out before the removal. The shared pointers in s keep both records readable after
        // the weapon has left the archive.
        const int price = SellPrice(s.base->Rank, s.weapon->Level);
        auto& helper = core::GameHelper::Instance();
        helper.RemoveWeapon(s.weapon->WeaponID, SellWeaponArchiveId);
        helper.AddPropAmount(kPriceGoods, price, core::ObtainMethodType2::SellWeapon);
        // Runs after the weapon is removed and the goods are added, so a listener that redraws
        // comes after both changes.
        if (OnOkBtnClick) OnOkBtnClick(GetGameObject());
    }
    GetGameObject()->SetActive(false);
}

void SellWeaponDialog::OnCloseClick(engine::GameObject* /*sender*/) {
    if (OnCloseBtnClick) OnCloseBtnClick(GetGameObject());
    GetGameObject()->SetActive(false);
}

}  // namespace shop
