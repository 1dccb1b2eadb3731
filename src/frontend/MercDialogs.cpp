/*
 * Drives four mercenary windows: a comparison of two records, a detail view, and pickers for
 * star-up materials and for a weapon. The subject of a window has to be set before EnterShow,
 * which draws from it. The two pickers feed seq ids to a grid list, and callbacks installed in
 * Awake supply the sort order, each cell's data and its drawing. A click in a picker changes the
 * archive records themselves, not just the cells, so selection and equip state outlast the window
 * being hidden.
 */
#include "src/frontend/MercDialogs.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/data/MercData.h"
#include "src/data/MercSkillData.h"
#include "src/data/MercStarData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/CharScreenUtil.h"
#include "src/shop/GridItemMerc.h"
#include "src/shop/WeaponGridItem.h"

namespace frontend {

// The two compared records and the level mode are not registered: they are run-time state, not
// references to parts of the window.
LS_REGISTER_COMPONENT(MercCompareDialog, "frontend.MercCompareDialog") {
    t.Field("goCurrentBtn", &MercCompareDialog::goCurrentBtn);
    t.Field("goMaxBtn", &MercCompareDialog::goMaxBtn);
    t.Field("goOkBtn", &MercCompareDialog::goOkBtn);
    t.Field("battlePowerLabel", &MercCompareDialog::battlePowerLabel);
    t.Field("battleGoStars", &MercCompareDialog::battleGoStars);
    t.Field("battleAvatarSprite", &MercCompareDialog::battleAvatarSprite);
    t.Field("battleGunTypeSprite", &MercCompareDialog::battleGunTypeSprite);
    t.Field("battleNameLabel", &MercCompareDialog::battleNameLabel);
    t.Field("battleLevelLabel", &MercCompareDialog::battleLevelLabel);
    t.Field("battleHpLabel", &MercCompareDialog::battleHpLabel);
    t.Field("battleDefLabel", &MercCompareDialog::battleDefLabel);
    t.Field("battleAttkLabel", &MercCompareDialog::battleAttkLabel);
    t.Field("selectPowerLabel", &MercCompareDialog::selectPowerLabel);
    t.Field("selectGoStars", &MercCompareDialog::selectGoStars);
    t.Field("selectAvatarSprite", &MercCompareDialog::selectAvatarSprite);
    t.Field("selectGunTypeSprite", &MercCompareDialog::selectGunTypeSprite);
    t.Field("selectNameLabel", &MercCompareDialog::selectNameLabel);
    t.Field("selectLevelLabel", &MercCompareDialog::selectLevelLabel);
    t.Field("selectHpLabel", &MercCompareDialog::selectHpLabel);
    t.Field("selectDefLabel", &MercCompareDialog::selectDefLabel);
    t.Field("selectAttkLabel", &MercCompareDialog::selectAttkLabel);
    t.Field("compareHpLabel", &MercCompareDialog::compareHpLabel);
    t.Field("compareDefLabel", &MercCompareDialog::compareDefLabel);
    t.Field("compareAttkLabel", &MercCompareDialog::compareAttkLabel);
}
LS_REGISTER_COMPONENT(MercDetailDialog, "frontend.MercDetailDialog") {
    t.Field("backBtn", &MercDetailDialog::backBtn);
    t.Field("goStars", &MercDetailDialog::goStars);
    t.Field("avatarSprite", &MercDetailDialog::avatarSprite);
    t.Field("nameLabel", &MercDetailDialog::nameLabel);
    t.Field("mercDescLabel", &MercDetailDialog::mercDescLabel);
    t.Field("skillDescLabel", &MercDetailDialog::skillDescLabel);
    t.Field("basePowerLabel", &MercDetailDialog::basePowerLabel);
    t.Field("baseHpLabel", &MercDetailDialog::baseHpLabel);
    t.Field("baseDefLabel", &MercDetailDialog::baseDefLabel);
    t.Field("baseAttkLabel", &MercDetailDialog::baseAttkLabel);
    t.Field("maxPowerLabel", &MercDetailDialog::maxPowerLabel);
    t.Field("maxHpLabel", &MercDetailDialog::maxHpLabel);
    t.Field("maxDefLabel", &MercDetailDialog::maxDefLabel);
    t.Field("maxAttkLabel", &MercDetailDialog::maxAttkLabel);
}
// The grid list itself is not registered; Awake hands it the registered itemGroup and itemTemp.
LS_REGISTER_COMPONENT(MercStarUpSelectPanel, "frontend.MercStarUpSelectPanel") {
    t.Field("NeedMercNum", &MercStarUpSelectPanel::NeedMercNum);
    t.Field("SelectMercNum", &MercStarUpSelectPanel::SelectMercNum);
    t.Field("goOkBtn", &MercStarUpSelectPanel::goOkBtn);
    t.Field("itemGroup", &MercStarUpSelectPanel::itemGroup);
    t.Field("itemTemp", &MercStarUpSelectPanel::itemTemp);
    t.Field("goGridContent", &MercStarUpSelectPanel::goGridContent);
}
LS_REGISTER_COMPONENT(MercWeaponSelectPanel, "frontend.MercWeaponSelectPanel") {
    t.Field("goItemGroup", &MercWeaponSelectPanel::goItemGroup);
    t.Field("goItemTemp", &MercWeaponSelectPanel::goItemTemp);
    t.Field("goGridContent", &MercWeaponSelectPanel::goGridContent);
}

using namespace charscreen;

namespace {

shop::GridItemMerc* ItemOf(engine::Transform* t) {
    return t ? t->GetGameObject()->GetComponent<shop::GridItemMerc>() : nullptr;
}
// A mercenary without a star row counts as star 0, which places it behind any higher star when the
// powers are equal.
int StarOf(const archive::MercDataArchive& merc) {
    const auto star = data::MercStarData::GetData(merc.MercID, core::OnMiss::Quiet);
    return star ? star->Star : 0;
}
// The row leads on to the weapon's base values through WeaponBaseData. Both the row and that
// pointer can be null, so callers test the two.
std::shared_ptr<data::WeaponStarData> WeaponStar(const archive::WeaponDataArchive& weapon) {
    return core::GameHelper::Instance().GetWeaponStarData(weapon.WeaponID, core::OnMiss::Log);
}

}  // namespace

// Each key decides only when the one before it is equal. With level-1 powers of 100 and 90 the
// first mercenary leads, even if the second has been raised to a higher power at its own level.
// With 100 and 100, the powers at their own levels decide, and then the star.
bool MercSortBefore(engine::Transform* a, engine::Transform* b) {
    const shop::GridItemMerc* x = ItemOf(a);
    const shop::GridItemMerc* y = ItemOf(b);
    if (!x || !y || !x->dataArchive || !y->dataArchive || !x->configData || !y->configData) return false;
    const int p1 = x->configData->GetP0Power(1), q1 = y->configData->GetP0Power(1);
    if (p1 != q1) return p1 > q1;
    const int p2 = x->configData->GetP0Power(x->dataArchive->Level);
    const int q2 = y->configData->GetP0Power(y->dataArchive->Level);
    if (p2 != q2) return p2 > q2;
    return StarOf(*x->dataArchive) > StarOf(*y->dataArchive);
}

// Looks up the owned record by seq id and then the config data by that record. Without a record
// both pointers become null, so a reused cell doesn't keep its former mercenary, though the object
// keeps its former name.
void FillMercItem(engine::GameObject* item, const std::string& seqId,
                  std::function<void(engine::GameObject*)> onSelect) {
    shop::GridItemMerc* cell = item ? item->GetComponent<shop::GridItemMerc>() : nullptr;
    archive::PlayerArchive* archive = Archive();
    if (cell == nullptr || archive == nullptr) return;
    cell->dataArchive = archive->GetMercDataArchive(seqId, core::OnMiss::Log);
    cell->configData =
        cell->dataArchive ? core::GameHelper::Instance().GetMercData(*cell->dataArchive, core::OnMiss::Log) : nullptr;
    cell->OnSelectBtnClick = std::move(onSelect);
    // The name is the MercID, not the seq id, so two owned copies of one mercenary give cells of
    // the same name. Use dataArchive to tell them apart.
    if (cell->dataArchive) item->SetName(cell->dataArchive->MercID);
}

void RefreshMercItem(engine::GameObject* item) {
    if (shop::GridItemMerc* cell = item ? item->GetComponent<shop::GridItemMerc>() : nullptr) cell->RefreshInWarehouse();
}

// --- MercCompareDialog ---

void MercCompareDialog::Awake() {
    Bind(goCurrentBtn, this, &MercCompareDialog::OnCurrentClick);
    Bind(goMaxBtn, this, &MercCompareDialog::OnMaxClick);
    Bind(goOkBtn, this, &MercCompareDialog::OnOkClick);
}

void MercCompareDialog::OnCurrentClick(engine::GameObject*) {
    LevelMode = CompareLevel::CurrentLevel;
    Recalculate();
}
void MercCompareDialog::OnMaxClick(engine::GameObject*) {
    LevelMode = CompareLevel::MaxLevel;
    Recalculate();
}
void MercCompareDialog::OnOkClick(engine::GameObject*) { GetGameObject()->SetActive(false); }

// Each opening goes back to the current levels, whichever mode was chosen last time.
void MercCompareDialog::EnterShow() {
    LevelMode = CompareLevel::CurrentLevel;
    Recalculate();
    GetGameObject()->SetActive(true);
}

// Draws both sides and their differences for the chosen mode. For levels 12 and 30, the current
// mode shows "Lv.12" and "Lv.30" with the values at those levels; the maximum mode puts both at
// the one top level, so only their config data sets them apart.
void MercCompareDialog::Recalculate() {
    // Both records are needed for any drawing. The early returns leave the labels as they were.
    if (BattleMerc == nullptr || SelectedMerc == nullptr) {
        engine::Log::Error("对比角色内容为空错误！");
        return;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto battle = helper.GetMercData(*BattleMerc, core::OnMiss::Log);
    const auto select = helper.GetMercData(*SelectedMerc, core::OnMiss::Log);
    if (battle == nullptr || select == nullptr) return;
    const bool top = LevelMode == CompareLevel::MaxLevel;
    const int bl = top ? shop::WeaponQuality::QueryMaxLevelMerc() : BattleMerc->Level;
    const int sl = top ? shop::WeaponQuality::QueryMaxLevelMerc() : SelectedMerc->Level;
    SetText(battlePowerLabel, std::to_string(battle->GetP0Power(bl)));
    // The stars come from the owned record's MercID and stay the same in both modes.
    Stars(StarOf(*BattleMerc), battleGoStars);
    SetSprite(battleAvatarSprite, battle->Icon);
    SetSprite(battleGunTypeSprite, shop::WeaponQuality::WeaponTypeSprite(battle->WeaponType));
    SetText(battleNameLabel, battle->Name());
    SetText(battleLevelLabel, "Lv." + std::to_string(bl));
    SetText(battleHpLabel, std::to_string(battle->GetP1Hp(bl)));
    SetText(battleDefLabel, std::to_string(battle->GetP3Def(bl)));
    SetText(battleAttkLabel, std::to_string(battle->GetP2Attk(bl)));
    SetText(selectPowerLabel, std::to_string(select->GetP0Power(sl)));
    Stars(StarOf(*SelectedMerc), selectGoStars);
    SetSprite(selectAvatarSprite, select->Icon);
    SetSprite(selectGunTypeSprite, shop::WeaponQuality::WeaponTypeSprite(select->WeaponType));
    SetText(selectNameLabel, select->Name());
    SetText(selectLevelLabel, "Lv." + std::to_string(sl));
    SetText(selectHpLabel, std::to_string(select->GetP1Hp(sl)));
    SetText(selectDefLabel, std::to_string(select->GetP3Def(sl)));
    SetText(selectAttkLabel, std::to_string(select->GetP2Attk(sl)));
    // The slot's value goes first and the chosen one's second in all three calls. Swapping one
    // pair would turn that row's comparison round against the others. Power has no difference
    // label.
    CompareLabel(battle->GetP1Hp(bl), select->GetP1Hp(sl), compareHpLabel);
    CompareLabel(battle->GetP3Def(bl), select->GetP3Def(sl), compareDefLabel);
    CompareLabel(battle->GetP2Attk(bl), select->GetP2Attk(sl), compareAttkLabel);
}

// --- MercDetailDialog ---

void MercDetailDialog::Awake() { Bind(backBtn, this, &MercDetailDialog::OnBackClick); }
void MercDetailDialog::OnBackClick(engine::GameObject*) { GetGameObject()->SetActive(false); }

void MercDetailDialog::EnterShow() {
    GetGameObject()->SetActive(true);
    Recalculate();
}

void MercDetailDialog::Recalculate() {
    if (configData == nullptr) return;
    // There need not be an owned record here, so the star row is found by the config's ShopSellID,
    // where the other windows use a record's MercID.
    const auto star = data::MercStarData::GetData(configData->ShopSellID, core::OnMiss::Log);
    Stars(star ? star->Star : 0, goStars);
    SetSprite(avatarSprite, configData->Icon);
    SetText(nameLabel, configData->Name());
    SetText(mercDescLabel, configData->MercDes());
    const auto skill = core::GameHelper::Instance().GetMercSkillData(*configData, core::OnMiss::Log);
    // A missing skill writes an empty text, so that the skill of the mercenary shown before
    // doesn't stay on the label.
    SetText(skillDescLabel, skill ? skill->SkillDes() : std::string());
    // The base labels use level 1 and the max labels the top level; an owned copy's own level
    // plays no part.
    const int top = shop::WeaponQuality::QueryMaxLevelMerc();
    SetText(basePowerLabel, std::to_string(configData->GetP0Power(1)));
    SetText(baseHpLabel, std::to_string(configData->GetP1Hp(1)));
    SetText(baseDefLabel, std::to_string(configData->GetP3Def(1)));
    SetText(baseAttkLabel, std::to_string(configData->GetP2Attk(1)));
    SetText(maxPowerLabel, std::to_string(configData->GetP0Power(top)));
    SetText(maxHpLabel, std::to_string(configData->GetP1Hp(top)));
    SetText(maxDefLabel, std::to_string(configData->GetP3Def(top)));
    SetText(maxAttkLabel, std::to_string(configData->GetP2Attk(top)));
}

// --- MercStarUpSelectPanel ---

void MercStarUpSelectPanel::Awake() {
    // The callbacks hold a handle instead of this and test it on each click, because cells and
    // list keep them and a click must do nothing once the panel is gone.
    engine::Handle<MercStarUpSelectPanel> self(this);
    gridList.CustomSort = MercSortBefore;
    gridList.OnFillItem = [self](engine::GameObject* item, const std::string& seqId) {
        FillMercItem(item, seqId, [self](engine::GameObject* button) {
            if (MercStarUpSelectPanel* p = self.Get()) p->OnMercSelectClick(button);
        });
    };
    gridList.OnItemRefresh = RefreshMercItem;
    gridList.SetGrid(itemGroup.Get());
    gridList.SetItemTemplate(itemTemp.Get());
    Bind(goOkBtn, this, &MercStarUpSelectPanel::OnOkClick);
}

// Only hides the panel. The choice stays readable through SelectedMercs until ClearSelected.
void MercStarUpSelectPanel::OnOkClick(engine::GameObject*) { GetGameObject()->SetActive(false); }

// Uses no panel state, only the archive and the star table. A copy qualifies when it is not
// equipped, has the target's MercBaseID and stands at exactly the material star. If the rule asks
// for star 2, a copy at star 3 is refused just as one at star 1 is. An empty result also covers a
// target without a star row or no player archive.
std::vector<std::shared_ptr<archive::MercDataArchive>> MercStarUpSelectPanel::GetValidArchives(
    const archive::MercDataArchive& merc) {
    std::vector<std::shared_ptr<archive::MercDataArchive>> out;
    const auto star = data::MercStarData::GetData(merc.MercID, core::OnMiss::Log);
    archive::PlayerArchive* archive = Archive();
    if (star == nullptr || archive == nullptr) return out;
    const int s = shop::WeaponQuality::QueryMercStarUpMaterialStar(star->Star);
    engine::Log::Info("佣兵进阶需要星级=" + std::to_string(s));
    for (const auto& [seq, other] : archive->MercDatas()) {
        if (other == nullptr || other->Equip) continue;
        // An owned mercenary without a star row is passed over and doesn't stop the search.
        const auto os = data::MercStarData::GetData(other->MercID, core::OnMiss::Quiet);
        if (os && os->MercBaseID == star->MercBaseID && os->Star == s) out.push_back(other);
    }
    return out;
}

// LoadDatas relies on the grid, template and callbacks that Awake installs, so Awake must have run
// by then.
void MercStarUpSelectPanel::EnterShow() {
    GetGameObject()->SetActive(true);
    LoadDatas();
    RefreshSelectInfo();
}

void MercStarUpSelectPanel::LoadDatas() {
    // The fill is begun and ended even without a target, which makes it an empty fill instead of
    // none.
    gridList.BeginFill();
    if (TargetMerc)
        for (const auto& merc : GetValidArchives(*TargetMerc)) gridList.AddItem(merc->SeqID);
    gridList.EndFill();
}

void MercStarUpSelectPanel::RefreshSelectInfo() {
    const auto star = TargetMerc ? data::MercStarData::GetData(TargetMerc->MercID, core::OnMiss::Quiet) : nullptr;
    // The needed count follows from the target's star, with star 0 standing in when there is no
    // target or no row. SelectMercItem works out its limit in the same way; keep the two alike, or
    // the label and the limit will disagree.
    SetText(NeedMercNum, std::to_string(shop::WeaponQuality::QueryMercStarUpMaterialCount(star ? star->Star : 0)));
    SetText(SelectMercNum, std::to_string(GetSelectedCount()));
}

// The click comes from a button inside the cell, hence the search through its parents. The mark is
// changed first, then the cells, the count and the listener follow, so that each of them reads the
// new state. The listener is also called when the choice was refused because enough were already
// chosen.
void MercStarUpSelectPanel::OnMercSelectClick(engine::GameObject* button) {
    engine::Log::Info("选择上阵佣兵！");
    shop::GridItemMerc* item = button ? button->GetComponentInParent<shop::GridItemMerc>() : nullptr;
    if (item == nullptr) return;
    SelectMercItem(*item);
    gridList.ForEachActiveItem();
    RefreshSelectInfo();
    if (OnSelectChanged) OnSelectChanged(item);
}

// Toggles the record's mark and then rebuilds selectedMercs from the grid. Taking a mark away is
// tried before the limit is checked, so it works at a full count. With two needed and A and B
// chosen, a click on C is refused; a click on A frees a place, and C can then be chosen.
void MercStarUpSelectPanel::SelectMercItem(shop::GridItemMerc& item) {
    if (TargetMerc == nullptr || item.dataArchive == nullptr) return;
    if (item.dataArchive->IsSelected()) {
        item.dataArchive->SetIsSelected(false);
    } else {
        const auto star = data::MercStarData::GetData(TargetMerc->MercID, core::OnMiss::Quiet);
        // The count is the size of selectedMercs as last rebuilt, so a change to the marks has to
        // be followed by a rebuild for this limit to hold.
        if (GetSelectedCount() >= shop::WeaponQuality::QueryMercStarUpMaterialCount(star ? star->Star : 0)) {
            engine::Log::Info("已经选中所需数量的佣兵！");
            return;
        }
        item.dataArchive->SetIsSelected(true);
    }
    // The grid's own order, so the materials given up are the ones seen first.
    selectedMercs.clear();
    engine::GameObject* grid = gridList.GetGrid();
    if (grid == nullptr) return;
    for (engine::GameObject* child : grid->GetChildren()) {
        // Inactive cells are left out, since a record they still hold could otherwise enter the
        // list.
        if (!child->ActiveSelf()) continue;
        const shop::GridItemMerc* cell = child->GetComponent<shop::GridItemMerc>();
        if (cell && cell->dataArchive && cell->dataArchive->IsSelected()) selectedMercs.push_back(cell->dataArchive);
    }
}

// The marks live on the archive records, so emptying the list alone would leave them set and the
// next rebuild would pick them up again. The cells are not redrawn here; RefreshMercs does that.
void MercStarUpSelectPanel::ClearSelected() {
    for (const auto& merc : selectedMercs)
        if (merc) merc->SetIsSelected(false);
    selectedMercs.clear();
}

// --- MercWeaponSelectPanel ---

namespace {

const shop::WeaponGridItem* WeaponItemOf(engine::Transform* t) {
    return t ? t->GetGameObject()->GetComponent<shop::WeaponGridItem>() : nullptr;
}

// The same three steps as for mercenaries: base power, power at the weapon's own level, then star.
// The base values are read through the star row.
bool WeaponSortBefore(engine::Transform* a, engine::Transform* b) {
    const shop::WeaponGridItem* x = WeaponItemOf(a);
    const shop::WeaponGridItem* y = WeaponItemOf(b);
    if (!x || !y || !x->dataArchive || !y->dataArchive) return false;
    const auto xs = WeaponStar(*x->dataArchive);
    const auto ys = WeaponStar(*y->dataArchive);
    if (!xs || !ys || !xs->WeaponBaseData || !ys->WeaponBaseData) return false;
    if (xs->WeaponBaseData->P0Power != ys->WeaponBaseData->P0Power) return xs->WeaponBaseData->P0Power > ys->WeaponBaseData->P0Power;
    const float xp = xs->WeaponBaseData->GetP0Power(x->dataArchive->Level);
    const float yp = ys->WeaponBaseData->GetP0Power(y->dataArchive->Level);
    // These powers are floats compared exactly, so even a tiny difference decides before the star
    // is looked at.
    if (xp != yp) return xp > yp;
    return xs->Star > ys->Star;
}

}  // namespace

void MercWeaponSelectPanel::Awake() {
    // Held by the equip callback in place of this, for the same reason as in the star-up picker.
    engine::Handle<MercWeaponSelectPanel> self(this);
    gridList.CustomSort = WeaponSortBefore;
    gridList.OnFillItem = [self](engine::GameObject* item, const std::string& seqId) {
        shop::WeaponGridItem* cell = item ? item->GetComponent<shop::WeaponGridItem>() : nullptr;
        archive::PlayerArchive* archive = Archive();
        if (cell == nullptr || archive == nullptr) return;
        // Assigned even when nothing is found, so a reused cell drops its former weapon.
        cell->dataArchive = archive->GetWeaponDataArchiveById(seqId);
        cell->OnEquipBtnClick = [self](engine::GameObject* clicked) {
            if (MercWeaponSelectPanel* p = self.Get()) p->OnWeaponEquipClick(clicked);
        };
        if (cell->dataArchive) item->SetName(cell->dataArchive->WeaponID);
    };
    gridList.OnItemRefresh = [](engine::GameObject* item) {
        if (shop::WeaponGridItem* cell = item ? item->GetComponent<shop::WeaponGridItem>() : nullptr)
            cell->RefreshInMercWeaponSelecter();
    };
    gridList.SetGrid(goItemGroup.Get());
    gridList.SetItemTemplate(goItemTemp.Get());
}

void MercWeaponSelectPanel::EnterShow() {
    GetGameObject()->SetActive(true);
    LoadDatas();
}

// Offers weapons that are free, match the mercenary's weapon type and count as damage weapons.
// Without an owner, its config data or an archive, the fill still completes but stays empty.
void MercWeaponSelectPanel::LoadDatas() {
    gridList.BeginFill();
    archive::PlayerArchive* archive = Archive();
    const auto merc = OwnerMerc ? core::GameHelper::Instance().GetMercData(*OwnerMerc, core::OnMiss::Log) : nullptr;
    if (archive && merc) {
        for (const auto& [seq, weapon] : archive->WeaponDatas()) {
            // Equipped weapons are left out, so this picker can't take one away from its present
            // holder.
            if (weapon == nullptr || weapon->IsHdieWeapon || weapon->Equip) continue;
            const auto star = WeaponStar(*weapon);
            // A borrowed pointer: star keeps the data alive until the end of this pass, so w must
            // not be kept longer.
            const data::WeaponData* w = star ? star->WeaponBaseData.get() : nullptr;
            if (w && w->WeaponType == merc->WeaponType && w->IsDamageWeapon()) gridList.AddItem(seq);
        }
    }
    gridList.EndFill();
}

// Moves the equipment in a fixed order: the old weapon is let go, the new one is marked, and the
// mercenary's record is pointed at it. The early return comes before any change and leaves the
// panel open.
void MercWeaponSelectPanel::OnWeaponEquipClick(engine::GameObject* item) {
    engine::Log::Info("佣兵使用武器！");
    archive::PlayerArchive* archive = Archive();
    const shop::WeaponGridItem* cell = item ? item->GetComponentInParent<shop::WeaponGridItem>() : nullptr;
    if (archive == nullptr || OwnerMerc == nullptr || cell == nullptr || cell->dataArchive == nullptr) return;
    // WeaponSeqID is read only while WeaponEquip is set. An old weapon no longer found in the
    // archive is skipped, and the new one is still given.
    if (OwnerMerc->WeaponEquip)
        if (const auto old = archive->GetWeaponDataArchiveById(OwnerMerc->WeaponSeqID)) old->UnEquip();
    // The link has two sides, the weapon's equip mark and the mercenary's WeaponSeqID with its
    // flag. Change them together, or the two records will contradict each other.
    cell->dataArchive->Equipping(archive::EquipNoType::OnMerc);
    OwnerMerc->WeaponSeqID = cell->dataArchive->SeqID;
    OwnerMerc->WeaponEquip = true;
    // Runs after the new link is written, so that it works on the mercenary's new weapon and not
    // on the former one.
    archive->ReleaseUnheldMercWeapons();
    // The listener and the role-change notice come once the records are complete, so whatever they
    // redraw shows the new weapon.
    if (OnWeaponChanged) OnWeaponChanged();
    core::GameHelper::Instance().OnRoleOpTypeChanged(core::RoleOpType::WeaponAddRemove);
    GetGameObject()->SetActive(false);
}

}  // namespace frontend
