/*
 * Fills a scrolling list with the mercenaries that may take the open slot, tracks one choice among
 * them, and puts that choice into the slot. EnterShow loads the list and then the two info sides;
 * a tab click reloads the list alone, and an item click only moves the mark and redraws. The
 * choice has no field of its own: it lives as a selected mark on the archive entries, and
 * FindBattleAndSelected reads it back from mercList whenever it is needed. The character screen is
 * reached through the entry controller, both to find the open slot and to tell it what to show on
 * return.
 */
#include "src/frontend/PanelMercSelect.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/ScrollView.h"
#include "src/archive/MercDataArchive.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MercData.h"
#include "src/frontend/CharInfoViews.h"
#include "src/frontend/CharScreenUtil.h"
#include "src/frontend/CharSelectItem.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MercDialogs.h"
#include "src/frontend/PanelCharInfo.h"
#include "src/shop/GridItemMerc.h"

namespace frontend {

// Run-time members such as gridStartPos, mercList and filterType are not registered; they are set
// by the code below.
LS_REGISTER_COMPONENT(PanelMercSelect, "frontend.PanelMercSelect") {
    t.Field("backBtn", &PanelMercSelect::backBtn);
    t.Field("battleMercName", &PanelMercSelect::battleMercName);
    t.Field("battleMercPower", &PanelMercSelect::battleMercPower);
    t.Field("selectMercName", &PanelMercSelect::selectMercName);
    t.Field("selectMercPower", &PanelMercSelect::selectMercPower);
    t.Field("goCompareBtn", &PanelMercSelect::goCompareBtn);
    t.Field("goBattleBtn", &PanelMercSelect::goBattleBtn);
    t.Field("mercCompareDialog", &PanelMercSelect::mercCompareDialog);
    t.Field("goCategoryBtns", &PanelMercSelect::goCategoryBtns);
    t.Field("itemGroup", &PanelMercSelect::itemGroup);
    t.Field("itemTemp", &PanelMercSelect::itemTemp);
    t.Field("goGridContent", &PanelMercSelect::goGridContent);
}

using namespace charscreen;

namespace {

// Indexed in step with goCategoryBtns, so the button at index 2 filters by Snipe. Changing the
// order of either list means changing the other.
constexpr data::WeaponTypes kTabTypes[] = {data::WeaponTypes::All, data::WeaponTypes::Rifle, data::WeaponTypes::Snipe,
                                           data::WeaponTypes::Scatter, data::WeaponTypes::Gatling};

}  // namespace

void PanelMercSelect::Awake() {
    entryUIController = GetComponent<EntryUIController>();
    // The callbacks hold a handle instead of a bare this, so a click that arrives when the page no
    // longer resolves does nothing.
    engine::Handle<PanelMercSelect> self(this);
    gridList.CustomSort = MercSortBefore;
    gridList.OnFillItem = [self](engine::GameObject* item, const std::string& seqId) {
        FillMercItem(item, seqId, [self](engine::GameObject* button) {
            if (PanelMercSelect* p = self.Get()) p->OnMercSelectClick(button);
        });
    };
    gridList.OnItemRefresh = RefreshMercItem;
    gridList.SetGrid(itemGroup.Get());
    gridList.SetItemTemplate(itemTemp.Get());
    for (const auto& tab : goCategoryBtns) Bind(tab, this, &PanelMercSelect::OnCategoryBtnClick);
    // The content's untouched position, taken before any scrolling; OnCategoryBtnClick compares
    // against it to see whether the list was moved.
    if (engine::GameObject* content = goGridContent.Get()) gridStartPos = content->GetTransform()->GetLocalPosition();
    if (MercCompareDialog* dialog = mercCompareDialog.Get()) dialog->GetGameObject()->SetActive(false);
    Bind(backBtn, this, &PanelMercSelect::OnBackBtnClick);
    Bind(goCompareBtn, this, &PanelMercSelect::OnCompareBtnClick);
    Bind(goBattleBtn, this, &PanelMercSelect::OnBattleBtnClick);
}

// Walks from the controller to the character screen, its mercenary view and that view's slot
// button. A gap anywhere in the chain gives null, which every caller has to allow for.
CharSelectItemMerc* PanelMercSelect::SlotButton() const {
    EntryUIController* controller = entryUIController.Get();
    PanelCharInfo* screen = controller ? controller->panelCharInfo.Get() : nullptr;
    CharInfoMerc* view = screen ? screen->MercInfo() : nullptr;
    return view ? view->GetRoleCategoryBtn() : nullptr;
}

void PanelMercSelect::EnterShow() {
    if (EntryUIController* controller = entryUIController.Get()) SetActive(controller->goPanelMercSelect, true);
    // Must be set before LoadDatas, which uses it up to reset the marks for this visit. The tab
    // filter is not reset, so the page reopens on the last one used.
    IsFirstLoad = true;
    LoadDatas();
    RefreshSelectInfo();
}

// Rebuilds mercList and the grid together. mercList takes the mercenaries in no slot plus the one
// in the open slot; those serving in other slots are left out.
void PanelMercSelect::LoadDatas() {
    gridList.BeginFill();
    mercList.clear();
    const CharSelectItemMerc* slot = SlotButton();
    if (archive::PlayerArchive* archive = Archive())
        for (const auto& [seq, merc] : archive->MercDatas())
            if (merc && (!merc->Equip || (slot && merc == slot->ItemData))) mercList.push_back(merc);
    // The marks are stored on the archive entries and would outlast the visit. Copying Equip drops
    // an old choice and leaves only the slot's own mercenary marked. Tab changes skip this, so a
    // choice survives them.
    if (IsFirstLoad) {
        IsFirstLoad = false;
        for (const auto& merc : mercList) merc->SetIsSelected(merc->Equip);
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    // The filter decides only what the grid shows; mercList stays whole. A rifle mercenary chosen
    // before switching to the Snipe tab is thus still found and can still be sent to battle.
    for (const auto& merc : mercList) {
        const auto data = helper.GetMercData(*merc, core::OnMiss::Log);
        // An entry without config data has no weapon type to match, so it appears under All only.
        if (filterType == data::WeaponTypes::All || (data && data->WeaponType == filterType))
            gridList.AddItem(merc->SeqID);
    }
    gridList.EndFill();
}

// Both results start as null, and stay so when nothing fits. The slot's own mercenary is marked
// too, but the Equip test keeps it from counting as the choice.
void PanelMercSelect::FindBattleAndSelected(std::shared_ptr<archive::MercDataArchive>& battle,
                                            std::shared_ptr<archive::MercDataArchive>& selected) const {
    battle = nullptr;
    selected = nullptr;
    for (const auto& merc : mercList) {
        if (merc->Equip) battle = merc;
        if (!merc->Equip && merc->IsSelected()) selected = merc;
    }
}

void PanelMercSelect::RefreshSelectInfo() {
    std::shared_ptr<archive::MercDataArchive> battle, selected;
    FindBattleAndSelected(battle, selected);
    core::GameHelper& helper = core::GameHelper::Instance();
    // Fills one side, name and power; with no mercenary or no config data it shows the text for
    // noneKey and a power of 0.
    const auto side = [&helper](const std::shared_ptr<archive::MercDataArchive>& merc,
                                const engine::Handle<engine::ui::Label>& name,
                                const engine::Handle<engine::ui::Label>& power, const char* noneKey) {
        const auto data = merc ? helper.GetMercData(*merc, core::OnMiss::Log) : nullptr;
        SetText(name, data ? data->Name() : core::LocalizationUtility::GetValue4(noneKey));
        SetText(power, data ? std::to_string(data->GetP0Power(merc->Level)) : "0");
    };
    side(battle, battleMercName, battleMercPower, "TIP_NO_EQUIPED");
    side(selected, selectMercName, selectMercPower, "TIP_NO_SELECTED");
    // Without a free mercenary chosen there is nothing to send, and comparing needs both sides
    // filled.
    SetActive(goBattleBtn, selected != nullptr);
    SetActive(goCompareBtn, battle != nullptr && selected != nullptr && battle != selected);
}

void PanelMercSelect::OnMercSelectClick(engine::GameObject* button) {
    engine::Log::Info("选择上阵佣兵！");
    shop::GridItemMerc* item = button ? button->GetComponentInParent<shop::GridItemMerc>() : nullptr;
    if (item == nullptr || item->dataArchive == nullptr) return;
    // Sets the mark on one entry and clears it on the rest, so at most one choice exists at a
    // time. Clicking the slot's own mercenary therefore cancels the choice, and both action
    // buttons go away.
    for (const auto& merc : mercList) merc->SetIsSelected(merc == item->dataArchive);
    item->dataArchive->SetIsSelected(true);
    // Redraws the items already in the grid to show the moved mark; the list itself has not
    // changed and is not refilled.
    gridList.ForEachActiveItem();
    RefreshSelectInfo();
    // The voice event is named after the config ID: an ID of "A1" would post "Event_A1Voice".
    if (item->configData)
        if (engine::AudioManager* audio = engine::AudioManager::Instance())
            audio->PostEvent("Event_" + item->configData->ID + "Voice", GetGameObject()->GetTransform()->GetPosition());
}

void PanelMercSelect::OnCategoryBtnClick(engine::GameObject* tab) {
    data::WeaponTypes type = data::WeaponTypes::Identity;
    for (std::size_t i = 0; i < goCategoryBtns.size(); ++i)
        if (goCategoryBtns[i].Get() == tab && i < std::size(kTabTypes)) type = kTabTypes[i];
    // A second click on the current tab neither reloads the list nor moves it.
    if (type == filterType) return;
    filterType = type;
    if (engine::GameObject* content = goGridContent.Get())
        if (content->GetTransform()->GetLocalPosition() != gridStartPos)
            if (auto* scroll = content->GetComponent<engine::ui::ScrollView>()) scroll->ResetPosition();
    LoadDatas();
}

// Notes the open slot's type on the character screen for its next entry. Call it before
// BackPrevPanel.
void PanelMercSelect::ReselectSlotOnReturn() {
    EntryUIController* controller = entryUIController.Get();
    PanelCharInfo* screen = controller ? controller->panelCharInfo.Get() : nullptr;
    const CharSelectItemMerc* slot = SlotButton();
    if (screen && slot) screen->EnterMercType = slot->SlotType;
}

void PanelMercSelect::OnBattleBtnClick(engine::GameObject*) {
    std::shared_ptr<archive::MercDataArchive> battle, selected;
    FindBattleAndSelected(battle, selected);
    CharSelectItemMerc* slot = SlotButton();
    archive::PlayerArchive* archive = Archive();
    if (slot && archive && selected) {
        const int value = static_cast<int>(slot->SlotType);
        // Team slots are numbered 1 to 4, and the number tells the archive which one receives the
        // mercenary's SeqID.
        if (value >= 1 && value <= 4)
            archive->SetMercSeqID(value, selected->SeqID);
        else
            engine::Log::Error("佣兵上阵目标位置错误！" + std::to_string(value));
        // The slot button keeps its own reference, so it is updated along with the archive;
        // otherwise it would still point at the former mercenary.
        slot->ItemData = selected;
    }
    ReselectSlotOnReturn();
    if (EntryUIController* controller = entryUIController.Get()) controller->BackPrevPanel();
}

void PanelMercSelect::OnBackBtnClick(engine::GameObject*) {
    std::shared_ptr<archive::MercDataArchive> battle, selected;
    FindBattleAndSelected(battle, selected);
    EntryUIController* controller = entryUIController.Get();
    // Leaving drops any choice not sent to battle. Only a slot that already had a mercenary is
    // selected again.
    if (battle) {
        ReselectSlotOnReturn();
    } else if (PanelCharInfo* screen = controller ? controller->panelCharInfo.Get() : nullptr) {
        screen->EnterMercType = archive::MercType::None;
    }
    if (controller) controller->BackPrevPanel();
}

void PanelMercSelect::OnCompareBtnClick(engine::GameObject*) {
    std::shared_ptr<archive::MercDataArchive> battle, selected;
    FindBattleAndSelected(battle, selected);
    if (MercCompareDialog* dialog = mercCompareDialog.Get()) {
        // Both sides are handed over before EnterShow, so the dialog opens on the current pair.
        dialog->BattleMerc = battle;
        dialog->SelectedMerc = selected;
        dialog->EnterShow();
    }
}

}  // namespace frontend
