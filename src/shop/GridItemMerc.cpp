#include "src/shop/GridItemMerc.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/MercDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(GridItemMerc, "shop.GridItemMerc") {
    using G = GridItemMerc;
    t.Field("goStars", &G::goStars);
    t.Field("avatarSprite", &G::avatarSprite);
    t.Field("powerLabel", &G::powerLabel);
    t.Field("gunTypeSprite", &G::gunTypeSprite);
    t.Field("nameLabel", &G::nameLabel);
    t.Field("levelLabel", &G::levelLabel);
    t.Field("priceSprite", &G::priceSprite);
    t.Field("priceLabel", &G::priceLabel);
    t.Field("goSelectBtn", &G::goSelectBtn);
    t.Field("goDetailBtn", &G::goDetailBtn);
    t.Field("goBuyBtn", &G::goBuyBtn);
    t.Field("goSelectTip", &G::goSelectTip);
}

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}
void SetSprite(const engine::Handle<engine::ui::Sprite>& sprite, const std::string& name) {
    if (engine::ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

}  // namespace

void GridItemMerc::Start() {
    auto bind = [this](const engine::Handle<engine::GameObject>& button, ItemBtnClickHandler GridItemMerc::*callback) {
        engine::GameObject* b = button.Get();
        if (b == nullptr) return;
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [this, callback](engine::GameObject* /*sender*/) {
            (this->*callback)(GetGameObject());
        });
    };
    bind(goSelectBtn, &GridItemMerc::OnSelectBtnClick);
    bind(goDetailBtn, &GridItemMerc::OnDetailBtnClick);
    bind(goBuyBtn, &GridItemMerc::OnBuyBtnClick);
}

void GridItemMerc::ShowCommon(const std::string& starId) {
    const auto star = core::GameHelper::Instance().GetMercStarData(starId, core::OnMiss::Log);
    std::vector<engine::ui::Sprite*> stars;
    for (const auto& s : goStars) stars.push_back(s.Get());
    WeaponQuality::UpdateStars(star ? star->Star : 0, stars);
    SetSprite(avatarSprite, configData->Icon);
    SetSprite(gunTypeSprite, WeaponQuality::WeaponTypeSprite(configData->WeaponType));
    SetText(nameLabel, configData->Name());
}

void GridItemMerc::RefreshInShop() {
    if (!configData) return;
    ShowCommon(configData->ShopSellID);
    SetText(powerLabel, std::to_string(configData->GetP0Power(1)));
    SetText(levelLabel, "Lv.1");
    SetSprite(priceSprite, configData->PriceType);
    SetText(priceLabel, " x" + std::to_string(configData->Price));
}

void GridItemMerc::RefreshInWarehouse() {
    if (!dataArchive) return;
    if (!configData)
        if (const auto star = core::GameHelper::Instance().GetMercStarData(dataArchive->MercID, core::OnMiss::Log))
            configData = star->MercBaseData;
    if (!configData) return;
    ShowCommon(dataArchive->MercID);
    if (engine::GameObject* tip = goSelectTip.Get()) tip->SetActive(dataArchive->IsSelected());
    SetText(powerLabel, std::to_string(configData->GetP0Power(dataArchive->Level)));
    SetText(levelLabel, "Lv." + std::to_string(dataArchive->Level));
}

}  // namespace shop
