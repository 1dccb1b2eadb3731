/*
 * Drives the weapon upgrade dialog, from the owned weapon in UpgradeWeapon to its stats, prices
 * and material slots. A refresh first compares the weapon's level with the maximum of its star,
 * which sets CanLevelUp and CanStarUp, and the two price steps then show or hide their groups by
 * those flags. The chosen materials live in starUpMaterials, one entry per slot with null for an
 * empty one, and the slot list is rebuilt from that vector after each change. Button clicks go out
 * through the callbacks, while the help panel and the slot clicks are handled here. UpgradeWeapon
 * has to be set before ShowDialog.
 */
#include "src/shop/WeaponUpDialog.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/DisplayNumber.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PayData.h"
#include "src/data/PropData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/data/WeaponStarUpPriceData.h"
#include "src/shop/ShopFacade.h"
#include "src/shop/WeaponQuality.h"
#include "src/shop/WeaponStarMaterial.h"

namespace shop {

LS_REGISTER_COMPONENT(WeaponPartUpItem, "shop.WeaponPartUpItem") {
    t.Field("partSprite", &WeaponPartUpItem::partSprite);
    t.Field("nameLabel", &WeaponPartUpItem::nameLabel);
    t.Field("qualitySprite", &WeaponPartUpItem::qualitySprite);
    t.Field("amountLabel", &WeaponPartUpItem::amountLabel);
}

// The registered names are plain strings beside the member pointers, so renaming a member does not
// rename its entry. The stat limits at the end are registered as well, so the values in the header
// are defaults that a template can replace.
LS_REGISTER_COMPONENT(WeaponUpDialog, "shop.WeaponUpDialog") {
    t.Field("typeSprite", &WeaponUpDialog::typeSprite);
    t.Field("typeLabel", &WeaponUpDialog::typeLabel);
    t.Field("weaponSprite", &WeaponUpDialog::weaponSprite);
    t.Field("gunNameLabel", &WeaponUpDialog::gunNameLabel);
    t.Field("bannerSprite", &WeaponUpDialog::bannerSprite);
    t.Field("bgSprite", &WeaponUpDialog::bgSprite);
    t.Field("dscLabel", &WeaponUpDialog::dscLabel);
    t.Field("powerLabel", &WeaponUpDialog::powerLabel);
    t.Field("curLevelLabel", &WeaponUpDialog::curLevelLabel);
    t.Field("nextLevelLabel", &WeaponUpDialog::nextLevelLabel);
    t.Field("rankSprite", &WeaponUpDialog::rankSprite);
    t.Field("starSprites", &WeaponUpDialog::starSprites);
    t.Field("statLabels1", &WeaponUpDialog::statLabels1);
    t.Field("statBars1", &WeaponUpDialog::statBars1);
    t.Field("statLabels2", &WeaponUpDialog::statLabels2);
    t.Field("statBars2", &WeaponUpDialog::statBars2);
    t.Field("partItem1", &WeaponUpDialog::partItem1);
    t.Field("partItem2", &WeaponUpDialog::partItem2);
    t.Field("partItem3", &WeaponUpDialog::partItem3);
    t.Field("partItem4", &WeaponUpDialog::partItem4);
    t.Field("partItem5", &WeaponUpDialog::partItem5);
    t.Field("goLevelUpGroup", &WeaponUpDialog::goLevelUpGroup);
    t.Field("goLevelUpBtn", &WeaponUpDialog::goLevelUpBtn);
    t.Field("levelUpPriceSprite", &WeaponUpDialog::levelUpPriceSprite);
    t.Field("levelUpPriceLabel", &WeaponUpDialog::levelUpPriceLabel);
    t.Field("goLevelMaxBtn", &WeaponUpDialog::goLevelMaxBtn);
    t.Field("levelMaxPriceLabel", &WeaponUpDialog::levelMaxPriceLabel);
    t.Field("goStarUpGroup", &WeaponUpDialog::goStarUpGroup);
    t.Field("goStarUpCoinBtn", &WeaponUpDialog::goStarUpCoinBtn);
    t.Field("starUpCoinLabel", &WeaponUpDialog::starUpCoinLabel);
    t.Field("goStarUpDiamondBtn", &WeaponUpDialog::goStarUpDiamondBtn);
    t.Field("starUpDiamondLabel", &WeaponUpDialog::starUpDiamondLabel);
    t.Field("slotGrid", &WeaponUpDialog::slotGrid);
    t.Field("slotTemplate", &WeaponUpDialog::slotTemplate);
    t.Field("starMaterialDailog", &WeaponUpDialog::starMaterialDailog);
    t.Field("starUpSucDailog", &WeaponUpDialog::starUpSucDailog);
    t.Field("goEffectTemplate", &WeaponUpDialog::goEffectTemplate);
    t.Field("goHelpPanel", &WeaponUpDialog::goHelpPanel);
    t.Field("goHelpBtn", &WeaponUpDialog::goHelpBtn);
    t.Field("goHelpCloseBtn", &WeaponUpDialog::goHelpCloseBtn);
    t.Field("goCloseBtn", &WeaponUpDialog::goCloseBtn);
    t.Field("attkMax", &WeaponUpDialog::attkMax);
    t.Field("criticalMax", &WeaponUpDialog::criticalMax);
    t.Field("rateMax", &WeaponUpDialog::rateMax);
    t.Field("magMax", &WeaponUpDialog::magMax);
    t.Field("reloadMax", &WeaponUpDialog::reloadMax);
    t.Field("accBase", &WeaponUpDialog::accBase);
    t.Field("accMax", &WeaponUpDialog::accMax);
    t.Field("pierceMax", &WeaponUpDialog::pierceMax);
}

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Bind(const engine::Handle<engine::GameObject>& button, engine::Behaviour& owner,
          std::function<void(engine::GameObject*)> fn) {
    if (engine::GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(owner, std::move(fn));
}

}  // namespace

// --- part cell ---

void WeaponPartUpItem::Refresh(const data::PropData* part, int held, int required) {
    known_ = part != nullptr;
    partID = part ? part->ID : std::string();
    partHasAmount = held;
    partReqAmount = required;
    if (engine::ui::Sprite* s = partSprite.Get()) s->SetSpriteName(part ? part->Sprite : std::string());
    SetText(nameLabel, part ? part->Name() : std::string());
    if (engine::ui::Sprite* s = qualitySprite.Get()) s->SetTint(WeaponQuality::GetPropColor(part ? part->Star : 1));
    if (engine::ui::Label* l = amountLabel.Get()) {
        l->text = std::to_string(held) + "/" + std::to_string(required);
        l->color = IsPartEnough() ? engine::Color::White() : engine::Color::Red();
    }
}

// --- dialog ---

void WeaponUpDialog::Awake() {
    SetShown(goEffectTemplate, false);
    slots_.SetGrid(slotGrid.Get());
    slots_.SetItemTemplate(slotTemplate.Get());
    slots_.OnFillItem = [this](engine::GameObject* item, const std::string& data) { FillSlot(item, data); };
    slots_.OnItemRefresh = [](engine::GameObject* item) {
        if (auto* slot = item->GetComponent<WeaponStarUpItem>()) slot->Refresh();
    };
    // The buttons report; a callback nobody set is skipped.
    const auto report = [this](const WeaponUpBtnClickHandler WeaponUpDialog::*handler) {
        return [this, handler](engine::GameObject*) {
            if (this->*handler) (this->*handler)(GetGameObject());
        };
    };
    Bind(goLevelUpBtn, *this, report(&WeaponUpDialog::OnLevelUpBtnClick));
    Bind(goLevelMaxBtn, *this, report(&WeaponUpDialog::OnLevelMaxBtnClick));
    Bind(goStarUpCoinBtn, *this, report(&WeaponUpDialog::OnStarUpCoinBtnClick));
    Bind(goStarUpDiamondBtn, *this, report(&WeaponUpDialog::OnStarUpDiamondBtnClick));
    Bind(goCloseBtn, *this, report(&WeaponUpDialog::OnCloseBtnClick));
    Bind(goHelpBtn, *this, [this](engine::GameObject*) { SetShown(goHelpPanel, true); });
    Bind(goHelpCloseBtn, *this, [this](engine::GameObject*) { SetShown(goHelpPanel, false); });
    for (WeaponPartUpItem* cell : PartItems()) {
        engine::GameObject* cellObject = cell->GetGameObject();
        // The listener sits on the cell's own object, and that object is what the callback
        // receives, so the receiver can tell which part was clicked.
        engine::ui::PointerListener::Get(cellObject)->onClick.Add(*this, [this, cellObject](engine::GameObject*) {
            if (OnPartGoBtnClick) OnPartGoBtnClick(cellObject);
        });
    }
}

// Cells missing from the scene are left out, so a position in the result matches a part category
// only when all five exist.
std::vector<WeaponPartUpItem*> WeaponUpDialog::PartItems() const {
    std::vector<WeaponPartUpItem*> cells;
    for (const auto* h : {&partItem1, &partItem2, &partItem3, &partItem4, &partItem5})
        if (WeaponPartUpItem* c = h->Get()) cells.push_back(c);
    return cells;
}

// The object is activated before the refresh because Awake gives slots_ its grid, template and
// callbacks, which RebuildSlots needs. Both groups are switched on here, and the refresh then
// hides those the weapon's state does not allow.
void WeaponUpDialog::ShowDialog() {
    GetGameObject()->SetActive(true);
    SetShown(goLevelUpGroup, true);
    SetShown(goStarUpGroup, true);
    RefreshDialog();
}

// The weapon info must come first: it sets CanLevelUp and CanStarUp, which the two price steps
// read. A full refresh during a star-up also empties the chosen materials, because
// RefreshStarUpPrice resets them.
void WeaponUpDialog::RefreshDialog() {
    RefreshWeaponInfo();
    RefreshLevelUpPrice();
    RefreshStarUpPrice();
}

std::shared_ptr<data::WeaponStarData> WeaponUpDialog::QueryWeaponStar() const {
    if (!UpgradeWeapon) return nullptr;
    return Helper().GetWeaponStarData(UpgradeWeapon->WeaponID, core::OnMiss::Log);
}

int WeaponUpDialog::QueryLevelUpCoin() const {
    return WeaponQuality::QueryLevelUpCoin(UpgradeWeapon ? UpgradeWeapon->Level : 0);
}

int WeaponUpDialog::QueryStarUpCoin() const {
    const auto star = QueryWeaponStar();
    return WeaponQuality::QueryStarUpCoin(star ? star->Star : 0, UpgradeWeapon ? UpgradeWeapon->Level : 0);
}

// A star record is found only when UpgradeWeapon is set, so the level can be read without another
// null check. With no record the result is the UnpricedStar marker and not a price.
int WeaponUpDialog::QueryStarUpDiamond() const {
    const auto star = QueryWeaponStar();
    if (!star) return data::WeaponStarUpPriceData::UnpricedStar;
    return WeaponQuality::QueryStarUpDiamond(*star, UpgradeWeapon->Level);
}

// A missing price row is a normal case here, so the lookup is quiet, unlike the star lookup, which
// logs.
bool WeaponUpDialog::HasStarUpDiamond() const {
    const auto star = QueryWeaponStar();
    return star && Helper().GetWeaponStarUpPriceData(star->WeaponBaseID, core::OnMiss::Quiet) != nullptr;
}

void WeaponUpDialog::RefreshWeaponInfo() {
    const auto record = QueryWeaponStar();
    // Without a complete record both flags are cleared, so the price steps hide their groups. The
    // labels and sprites keep what they showed before.
    if (!record || !record->WeaponBaseData || !UpgradeWeapon) {
        CanLevelUp = false;
        CanStarUp = false;
        return;
    }
    const data::WeaponData& base = *record->WeaponBaseData;
    const int star = record->Star;
    const int level = UpgradeWeapon->Level;
    const int maxLevel = WeaponQuality::QueryMaxLevel(star);
    // Caps the preview at the star's maximum. If that maximum is 20, level 19 previews 20 and can
    // level up. Level 20 previews 20 again and can star up, unless 20 is also the highest level of
    // any weapon. Level 21 previews 20 and gets neither upgrade.
    const int next = std::min(level + 1, maxLevel);
    // Below the maximum rather than "not at it": a record above its star's maximum offers nothing.
    CanLevelUp = level < maxLevel;
    CanStarUp = level == maxLevel && level != WeaponQuality::QueryMaxLevelWeapon();

    if (engine::ui::Sprite* s = typeSprite.Get()) s->SetSpriteName(base.WeaponTypeSpriteName());
    SetText(typeLabel, base.GetWeaponTypeDsp());
    if (engine::ui::Sprite* s = weaponSprite.Get()) s->SetSpriteName(base.Sprite);
    if (engine::ui::Label* l = gunNameLabel.Get()) {
        l->text = base.NameWithLevel(level);
        l->color = WeaponQuality::GetGunNameColor(star);
    }
    if (engine::ui::Sprite* s = bannerSprite.Get()) s->SetTint(WeaponQuality::GetBannerColor(star));
    if (engine::ui::Sprite* s = bgSprite.Get()) s->SetTint(WeaponQuality::GetBgColor(star));
    SetText(dscLabel, base.Dsc());
    SetText(powerLabel, core::LocalizationUtility::GetValue4("TIP_POWER") + core::DisplayDecimal(base.GetP0Power(level)));
    SetText(curLevelLabel, "Lv." + std::to_string(level));
    SetText(nextLevelLabel, "Lv." + std::to_string(next));

    // Fills one column of stats for the given level; it runs once for the current level and once
    // for the next. The texts, the bar values and the scene lists share one order, so a new stat
    // must go into the same place in each and raise the loop count. Shorter scene lists are
    // allowed, and their missing entries are skipped.
    const auto show = [&](std::vector<engine::Handle<engine::ui::Label>>& labels,
                          std::vector<engine::Handle<engine::ui::ProgressBar>>& bars, int at) {
        const float attack = base.GetP1Attack(at);
        const float critical = base.GetP2Critical(at);
        const float rate = base.GetP3Rate(at);
        const int mag = base.GetPresetLevel(at);
        const float reload = base.GetP5Reload(at);
        const float acc = base.GetP6Acc(at);
        const int pierce = base.GetP11Pierce(at);
        const std::string texts[] = {core::DisplayDecimal(attack), core::DisplayDecimal(critical), core::DisplayDecimal(rate), std::to_string(mag),
                                     core::DisplayDecimal(reload), core::DisplayDecimal(acc),      std::to_string(pierce)};
        // Bar values are shares of the limits, so the limits used as divisors must not be zero.
        // Reload is turned round so that a shorter time fills more: 2 with a limit of 5 gives 0.6.
        // Accuracy is counted from accBase: 95 with base 75 and range 40 gives 0.5.
        const float values[] = {attack / attkMax,
                                critical / criticalMax,
                                rate / rateMax,
                                static_cast<float>(mag) / magMax,
                                (reloadMax - reload) / reloadMax,
                                (acc - accBase) / accMax,
                                static_cast<float>(pierce) / pierceMax};
        for (std::size_t i = 0; i < 7; ++i) {
            if (i < labels.size()) SetText(labels[i], texts[i]);
            if (i < bars.size())
                if (engine::ui::ProgressBar* b = bars[i].Get()) b->SetValue(values[i]);
        }
    };
    show(statLabels1, statBars1, level);
    show(statLabels2, statBars2, next);

    std::vector<engine::ui::Sprite*> stars;
    // Null sprites are kept so that each star stays at its own position.
    for (const auto& h : starSprites) stars.push_back(h.Get());
    WeaponQuality::UpdateStars(star, stars);
    if (engine::ui::Sprite* s = rankSprite.Get()) s->SetSpriteName(WeaponQuality::QueryRankName(base.Rank));
}

// UpgradeWeapon is read below without a check. That holds because CanLevelUp is set to true only
// by RefreshWeaponInfo, after it has found the weapon, so the weapon must not be cleared between
// the two calls.
void WeaponUpDialog::RefreshLevelUpPrice() {
    if (!CanLevelUp) {
        SetShown(goLevelUpGroup, false);
        return;
    }
    SetShown(goLevelUpGroup, true);
    if (engine::ui::Sprite* s = levelUpPriceSprite.Get()) s->SetSpriteName("63002");
    SetText(levelUpPriceLabel, std::to_string(QueryLevelUpCoin()));
    const auto pay = Helper().GetPayData(data::PayData::PayID15_OneKeyMaxLevel_Y1800);
    SetText(levelMaxPriceLabel, pay ? pay->PriceDisplay() : std::string());
    SetShown(goLevelMaxBtn, true);
    static constexpr const char* kCategories[] = {WeaponQuality::PartCategory1, WeaponQuality::PartCategory2,
                                                  WeaponQuality::PartCategory3, WeaponQuality::PartCategory4,
                                                  WeaponQuality::PartCategory5};
    // The cells are paired with kCategories by index, so both must keep the same order. PartItems
    // would not do here, as it drops missing cells and would shift the later ones to the wrong
    // category.
    const std::array cells = {&partItem1, &partItem2, &partItem3, &partItem4, &partItem5};
    for (std::size_t i = 0; i < cells.size(); ++i) RefreshPartItem(cells[i]->Get(), kCategories[i], UpgradeWeapon->Level);
}

// The part depends on both category and level, while the cost depends on the level alone. The
// number returned by Add2SavePropData is shown as the held amount, or 0 when there is no player
// archive. An unknown part is logged and still passed on as null, which leaves the cell empty and
// never enough.
void WeaponUpDialog::RefreshPartItem(WeaponPartUpItem* cell, const std::string& category, int level) {
    if (cell == nullptr) return;
    const std::string id = WeaponQuality::QueryPartID(category, level);
    const auto part = Helper().GetPropDataById(id, core::OnMiss::Log);
    const int held = Helper().PlayerArchive ? Helper().PlayerArchive->Add2SavePropData(id) : 0;
    cell->Refresh(part.get(), held, WeaponQuality::QueryPartCost(level));
}

void WeaponUpDialog::RefreshStarUpPrice() {
    if (!CanStarUp) {
        SetShown(goStarUpGroup, false);
        return;
    }
    SetShown(goStarUpGroup, true);
    SetText(starUpCoinLabel, std::to_string(QueryStarUpCoin()));
    // A base without a price row is offered the coin path only.
    const bool diamond = HasStarUpDiamond();
    SetShown(goStarUpDiamondBtn, diamond);
    SetText(starUpDiamondLabel, diamond ? std::to_string(QueryStarUpDiamond()) : std::string());
    // The record is used without a null check, relying on CanStarUp having just been worked out
    // from the same weapon.
    const auto star = QueryWeaponStar();
    // Drops all earlier choices and makes one empty entry per needed material, so a need of 3
    // gives three nulls and three empty slots.
    starUpMaterials.assign(static_cast<std::size_t>(WeaponQuality::QueryStarUpMaterials(star->Star)), nullptr);
    RebuildSlots();
}

// The items carry indexes, not weapons, and FillSlot looks each weapon up in starUpMaterials. The
// vector must therefore be up to date before this call.
void WeaponUpDialog::RebuildSlots() {
    slots_.BeginFill();
    for (std::size_t i = 0; i < starUpMaterials.size(); ++i) slots_.AddItem(std::to_string(i));
    slots_.EndFill();
}

// Binds one list item to its entry in starUpMaterials. An index out of range gives an empty slot,
// and text that is not a number counts as index 0. The item is named after the weapon's SeqID, or
// "WaitAdd" while it is empty.
void WeaponUpDialog::FillSlot(engine::GameObject* item, const std::string& data) {
    int index = 0;
    try {
        index = std::stoi(data);
    } catch (...) {
        index = 0;
    }
    std::shared_ptr<archive::WeaponDataArchive> weapon;
    if (index >= 0 && static_cast<std::size_t>(index) < starUpMaterials.size())
        weapon = starUpMaterials[static_cast<std::size_t>(index)];
    auto* slot = item->GetComponent<WeaponStarUpItem>();
    if (slot == nullptr) return;
    // The slot needs its owner for two things: to report a chosen weapon, and to let the chooser
    // leave out the upgraded weapon and those already placed.
    slot->OwnerDialog = this;
    slot->MaterialArchive = weapon;
    const engine::Handle<WeaponUpDialog> self(this);
    // Dialog and slot are held by handle and resolved on click, so a click after either is gone
    // does no harm here. The target is set before EnterShow because the candidates are collected
    // from it.
    slot->OnAddBtnClick = [self, target = engine::Handle<WeaponStarUpItem>(slot)](engine::GameObject*) {
        WeaponUpDialog* dialog = self.Get();
        WeaponStarMaterialDialog* chooser = dialog ? dialog->starMaterialDailog.Get() : nullptr;
        if (chooser == nullptr) return;
        chooser->TargetSlot = target;
        chooser->EnterShow();
    };
    slot->OnClearBtnClick = [self](engine::GameObject* slotObject) {
        if (WeaponUpDialog* dialog = self.Get()) dialog->ClearSlot(slotObject);
    };
    item->SetName(weapon ? weapon->SeqID : "WaitAdd");
}

// Finds the entry by the weapon it holds and not by slot position. The comparison is by pointer,
// so another copy with the same WeaponID keeps its slot. The list is rebuilt only if an entry was
// really cleared.
void WeaponUpDialog::ClearSlot(engine::GameObject* item) {
    auto* slot = item ? item->GetComponent<WeaponStarUpItem>() : nullptr;
    if (slot == nullptr || !slot->MaterialArchive) return;
    const auto weapon = slot->MaterialArchive;
    bool changed = false;
    for (auto& held : starUpMaterials)
        if (held == weapon) {
            held = nullptr;
            changed = true;
        }
    if (changed) RebuildSlots();
}

// Also true when the list is empty, so it says something about a star-up only after
// RefreshStarUpPrice has sized the list.
bool WeaponUpDialog::IsMaterialFull() const {
    return std::none_of(starUpMaterials.begin(), starUpMaterials.end(), [](const auto& w) { return w == nullptr; });
}

bool WeaponUpDialog::IsMaterialContain(const archive::WeaponDataArchive* weapon) const {
    return std::any_of(starUpMaterials.begin(), starUpMaterials.end(),
                       [weapon](const auto& w) { return w && w.get() == weapon; });
}

// Removes the chosen weapons through the helper and skips empty slots. It does not check that the
// slots are full, and it leaves starUpMaterials as it is; the next RefreshStarUpPrice with a
// star-up on offer resets it.
void WeaponUpDialog::CostMaterials() {
    for (const auto& weapon : starUpMaterials)
        if (weapon) Helper().RemoveWeapon(weapon->WeaponID, weapon->SeqID);
}

// Called by a slot that has just taken a weapon. The slot's place in the list is used as the index
// into starUpMaterials, so both must have the same order. A slot that is null, empty or not in the
// list changes nothing. On success the weapon is written over the old entry and the slots are
// rebuilt from the vector.
void WeaponUpDialog::ChooseMaterial(WeaponStarUpItem* slot) {
    int index = -1;
    const auto& items = slots_.GetItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (slot && items[i].Get() == slot->GetGameObject()) index = static_cast<int>(i);
    if (index < 0) engine::Log::Info("检索武器材料序号错误！");
    if (slot == nullptr || !slot->MaterialArchive) return;
    if (index < 0 || static_cast<std::size_t>(index) >= starUpMaterials.size()) {
        engine::Log::Info("添加武器材料序号错误！" + std::to_string(index));
        return;
    }
    starUpMaterials[static_cast<std::size_t>(index)] = slot->MaterialArchive;
    RebuildSlots();
}

// Plays on a copy placed under the template's parent. The template is switched off first and stays
// hidden for later calls; without a template nothing happens.
void WeaponUpDialog::ShowUpEffect() {
    engine::GameObject* effect = goEffectTemplate.Get();
    if (effect == nullptr) return;
    effect->SetActive(false);
    if (engine::GameObject* clone = engine::Instantiate(*effect, effect->GetParent())) clone->SetActive(true);
}

}  // namespace shop
