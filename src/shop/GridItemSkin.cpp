/*
 * Draws a skin in one of two modes and reports presses on its buttons. RefreshInShop and
 * RefreshInWarehouse each look the skin up in the player archive, switch their own pair of button
 * and mark, and share RefreshBuffs for the picture, name and bonus lines. Neither touches the
 * other's pair, which keeps the state it had. skinData must be set first; without it both leave
 * the cell unchanged.
 */
#include "src/shop/GridItemSkin.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerSkinDataArchive.h"
#include "src/core/DisplayNumber.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PlayerSkinData.h"

namespace shop {

LS_REGISTER_COMPONENT(GridItemSkin, "shop.GridItemSkin") {
    using G = GridItemSkin;
    t.Field("avatarSprite", &G::avatarSprite);
    t.Field("nameLabel", &G::nameLabel);
    t.Field("buff1", &G::buff1);
    t.Field("buff2", &G::buff2);
    t.Field("buff3", &G::buff3);
    t.Field("buff4", &G::buff4);
    t.Field("buff5", &G::buff5);
    t.Field("buff6", &G::buff6);
    t.Field("priceSprite", &G::priceSprite);
    t.Field("priceLabel", &G::priceLabel);
    t.Field("goHasEquip", &G::goHasEquip);
    t.Field("goEquipBtn", &G::goEquipBtn);
    t.Field("goHasBuy", &G::goHasBuy);
    t.Field("goBuyBtn", &G::goBuyBtn);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void GridItemSkin::Start() {
    if (engine::GameObject* b = goEquipBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &GridItemSkin::OnBtnEquipClick);
    if (engine::GameObject* b = goBuyBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &GridItemSkin::OnBtnBuyClick);
}

// Listeners get the cell's object, not the button, so they can reach this component and its
// skinData.
void GridItemSkin::OnBtnEquipClick(engine::GameObject* /*button*/) { OnEquipBtnClick(GetGameObject()); }

void GridItemSkin::OnBtnBuyClick(engine::GameObject* /*button*/) { OnBuyBtnClick(GetGameObject()); }

// Values of 0 or less give no line and leave no gap: with only P9Agility and P10Hp above 0, their
// lines are at index 0 and 1. The table order below is the showing order.
std::vector<std::string> GridItemSkin::BuffLines(const data::PlayerSkinData& skin) {
    const std::array<std::pair<double, const char*>, 7> values = {{
        {skin.P4Mag, "TIP_WEAPON_P1"},
        {skin.P9Agility, "TIP_WEAPON_P2"},
        {skin.P2Critical, "TIP_WEAPON_P3"},
        {skin.P1Attack, "TIP_WEAPON_P4"},
        {skin.P10Hp, "TIP_WEAPON_P5"},
        {skin.P11Def, "TIP_WEAPON_P6"},
        {skin.P6Acc, "TIP_WEAPON_P7"},
    }};
    std::vector<std::string> lines;
    for (const auto& [value, key] : values)
        if (value > 0)
            lines.push_back(core::LocalizationUtility::GetValue4(key) + " +" + core::DisplayDecimal(value));
    return lines;
}

// Dereferences skinData without a test; both callers return early when it is null.
void GridItemSkin::RefreshBuffs() {
    if (engine::ui::Sprite* s = avatarSprite.Get()) s->spriteName = skinData->Sprite;
    if (engine::ui::Label* l = nameLabel.Get()) l->text = skinData->Name();
    const std::vector<std::string> lines = BuffLines(*skinData);
    const std::array<engine::ui::Label*, 6> labels = {buff1.Get(), buff2.Get(), buff3.Get(),
                                                      buff4.Get(), buff5.Get(), buff6.Get()};
    // Line i goes to label i. With two lines buff1 and buff2 show and the other four hide; with
    // seven, the last one, from P6Acc, gets no label. Labels in use are switched on again, since
    // an earlier skin with fewer lines may have hidden them.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        engine::ui::Label* label = labels[i];
        if (label == nullptr) continue;
        const bool used = i < lines.size();
        if (used) label->text = lines[i];
        label->GetGameObject()->SetActive(used);
    }
}

void GridItemSkin::RefreshInShop() {
    if (!skinData) return;
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    // Not owning a skin is normal in the shop, so the lookup is quiet. Without an archive the skin
    // counts as not owned.
    const bool owned = archive && archive->GetSkinDataArchive(skinData->ID, core::OnMiss::Quiet);
    SetShown(goBuyBtn, !owned);
    SetShown(goHasBuy, owned);
    RefreshBuffs();
    if (engine::ui::Sprite* s = priceSprite.Get()) s->spriteName = skinData->PriceType;
    if (engine::ui::Label* l = priceLabel.Get()) l->text = " x" + std::to_string(skinData->Price);
}

void GridItemSkin::RefreshInWarehouse() {
    if (!skinData) return;
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    const auto owned = archive ? archive->GetSkinDataArchive(skinData->ID, core::OnMiss::Log) : nullptr;
    // A missing archive or entry counts as not equipped, so the equip button shows.
    const bool equipped = owned && owned->Equip;
    SetShown(goEquipBtn, !equipped);
    SetShown(goHasEquip, equipped);
    RefreshBuffs();
}

int FlooredSkinPower(engine::Transform* cell) {
    const auto* item = cell ? cell->GetGameObject()->GetComponent<GridItemSkin>() : nullptr;
    if (item == nullptr || !item->skinData) return -1;
    // The fraction is dropped, so powers of 12.1 and 12.9 both give 12 and compare as equal.
    return static_cast<int>(std::floor(item->skinData->P0Power));
}

}  // namespace shop
