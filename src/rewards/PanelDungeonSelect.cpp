/*
 * Lets the player pick one of two dungeons and start it anew or continue it, with diamonds when no
 * free continue is left. The dungeon buttons only select a key; New and Continue set
 * IsDungeonContinue, select a key for the loaded record and then open the pre-battle page. Refresh
 * writes the labels from that record, both on entry and whenever OnDungeonSelected is raised. The
 * record's FreeCount links the price label to the charge, and its LastRound links the round label
 * to the round continued.
 */
#include "src/rewards/PanelDungeonSelect.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Toggle.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/GlobalSetting.h"
#include "src/core/Localize.h"
#include "src/core/PlayerRecords.h"
#include "src/data/PayData.h"
#include "src/data/PropData.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/DungeonSelectBtn.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/PanelDungeonReward.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelDungeonSelect, "rewards.PanelDungeonSelect") {
    t.Field("backBtn", &PanelDungeonSelect::backBtn);
    t.Field("goContinueBtn", &PanelDungeonSelect::goContinueBtn);
    t.Field("continueCostLabel", &PanelDungeonSelect::continueCostLabel);
    t.Field("goNewBtn", &PanelDungeonSelect::goNewBtn);
    t.Field("goRewardBtn", &PanelDungeonSelect::goRewardBtn);
    t.Field("lastRound", &PanelDungeonSelect::lastRound);
    t.Field("bestRound", &PanelDungeonSelect::bestRound);
    t.Field("dungeonBtn1", &PanelDungeonSelect::dungeonBtn1);
    t.Field("dungeonBtn2", &PanelDungeonSelect::dungeonBtn2);
}

namespace {

using engine::GameObject;

}  // namespace

// The root belongs to the controller, not to a field here, so without a controller there is no
// page root.
engine::GameObject* PanelDungeonSelect::PageRoot() const {
    return Controller() ? Controller()->goPanelDungeonSelect.Get() : nullptr;
}

void PanelDungeonSelect::Awake() {
    EntryPageStandIn::Awake();
    core::GameHelper::Instance().OnDungeonSelected.Add(this, &PanelDungeonSelect::Refresh);
}

void PanelDungeonSelect::OnDestroy() {
    core::GameHelper::Instance().OnDungeonSelected.Remove(this, &PanelDungeonSelect::Refresh);
}

void PanelDungeonSelect::Start() {
    // Buttons that are not set are skipped, so a layout without one of them still binds the rest.
    auto bind = [this](GameObject* button, void (PanelDungeonSelect::*handler)(GameObject*)) {
        if (button != nullptr) engine::ui::PointerListener::Get(button)->onClick.Add(this, handler);
    };
    bind(backBtn.Get(), &PanelDungeonSelect::OnBtnBackClick);
    bind(goContinueBtn.Get(), &PanelDungeonSelect::OnBtnContinueClick);
    bind(goNewBtn.Get(), &PanelDungeonSelect::OnBtnNewClick);
    bind(goRewardBtn.Get(), &PanelDungeonSelect::OnBtnRewardClick);
    // The dungeon buttons are held as components, so each handle is tested before its object is
    // taken.
    bind(dungeonBtn1.Get() ? dungeonBtn1->GetGameObject() : nullptr, &PanelDungeonSelect::OnBtnDungeon1Click);
    bind(dungeonBtn2.Get() ? dungeonBtn2->GetGameObject() : nullptr, &PanelDungeonSelect::OnBtnDungeon2Click);
}

void PanelDungeonSelect::EnterShow() {
    EntryPageStandIn::EnterShow();
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.LevelType = core::LevelType::Dungeon;
    const auto& role = helper.PlayerArchive ? helper.PlayerArchive->RoleData() : nullptr;
    const std::string current = role ? role->dungeonKey.ID : std::string();
    DungeonSelectBtn* first = dungeonBtn1.Get();
    // Any current id other than the first button's falls to the second button, including one that
    // matches neither.
    DungeonSelectBtn* on = first != nullptr && first->levelID == current ? first : dungeonBtn2.Get();
    if (engine::ui::Toggle* toggle = on != nullptr ? on->GetGameObject()->GetComponent<engine::ui::Toggle>() : nullptr)
        toggle->Set(true);
    // Called directly, so the labels are filled on entry without waiting for a selection event.
    Refresh();
    // A pending request for this page is used up by showing it and falls back to Main; other
    // values are left alone.
    if (core::GameHelper::gameUIType == frontend::GameUIType::DungeonSelect)
        core::GameHelper::gameUIType = frontend::GameUIType::Main;
    if (GlobalPosterUtils* posters = GlobalPosterUtils::Instance())
        posters->RunPosterSet(SmartPosterType::S8_LevelSelect_Enter, true);
}

void PanelDungeonSelect::Refresh() {
    const auto record = core::LoadedDungeon();
    if (!record) return;
    // A positive setting overwrites the record itself, not just the label, so it also decides
    // where Continue resumes: with 12 the label shows 12 and ContinueDungeon selects round 12.
    // Zero or less leaves the record as it is.
    if (const core::GlobalSetting* switches = core::GlobalSetting::Instance(); switches && switches->LatestDungeonRound > 0)
        record->LastRound = switches->LatestDungeonRound;
    if (engine::ui::Label* l = lastRound.Get()) l->text = engine::Format(core::Localize("TIP_THE_ROUND"), record->LastRound);
    if (engine::ui::Label* l = bestRound.Get()) l->text = engine::Format(core::Localize("TIP_THE_ROUND"), record->BestRound);
    // Uses the same test as the charge in OnBtnContinueClick, so the two must change together: a
    // count of 1 shows the free text, 0 shows the price.
    if (engine::ui::Label* l = continueCostLabel.Get())
        l->text = record->FreeCount > 0 ? core::Localize("TIP_FREE") : "x" + std::to_string(ContinuePrice);
}

// Returns a reference to the one key_ member, which the next call overwrites; a caller that needs
// the key for longer must copy it.
const data::DungeonKey& PanelDungeonSelect::MakeDungeonKey(const std::string& dungeonId, int round) {
    key_.ID = dungeonId;
    key_.Round = round;
    return key_;
}

// Selects round 1 of the button's dungeon and stays on this page; moving on is left to New and
// Continue.
void PanelDungeonSelect::OnBtnDungeon1Click(GameObject*) {
    if (DungeonSelectBtn* b = dungeonBtn1.Get()) core::GameHelper::Instance().SelectDungeon(MakeDungeonKey(b->levelID, 1));
}

void PanelDungeonSelect::OnBtnDungeon2Click(GameObject*) {
    if (DungeonSelectBtn* b = dungeonBtn2.Get()) core::GameHelper::Instance().SelectDungeon(MakeDungeonKey(b->levelID, 1));
}

void PanelDungeonSelect::OnBtnNewClick(GameObject*) {
    // Set before the selection and the page change, so whatever they run already sees which kind
    // of start this is.
    core::GameHelper::IsDungeonContinue = false;
    const auto record = core::LoadedDungeon();
    if (!record) return;
    // Restarts the dungeon of the loaded record at round 1; the stored LastRound is not reset
    // here.
    core::GameHelper::Instance().SelectDungeon(MakeDungeonKey(record->ID, 1));
    if (frontend::EntryUIController* controller = Controller())
        controller->ShowNextPanel(frontend::GameUIType::PreBattleDungeon);
}

void PanelDungeonSelect::OnBtnContinueClick(GameObject*) {
    core::GameHelper::IsDungeonContinue = true;
    const auto record = core::LoadedDungeon();
    if (!record) return;
    // Only a count of zero or less costs diamonds; a remaining free continue goes straight to
    // ContinueDungeon.
    if (record->FreeCount <= 0) {
        core::GameHelper& helper = core::GameHelper::Instance();
        // The returned value is taken as the diamond balance. A balance equal to the price is
        // enough; one below it opens the pay dialog and ends the press with nothing spent.
        if (helper.PlayerArchive->Add2SavePropData(data::PropData::PropIDDiamond) < ContinuePrice) {
            if (frontend::EntryUIController* controller = Controller())
                controller->ShowConfirmPayDialog(data::PayData::PayPropType::Diamond, "", core::Localize("TIP_DIAMOND_CONTINUE1"));
            return;
        }
        helper.LostReward(data::PropData::PropIDDiamond, ContinuePrice, core::ObtainMethodType::ContinueDungeon);
        // Raised after the diamonds are taken, so listeners that read the balance see the reduced
        // amount.
        helper.PlayerMoneyChangedEvent();
        // The payment is turned into a free continue, taking the count from 0 to 1. This class
        // does not lower it, so pressing Continue again while it remains charges nothing.
        record->FreeCount += 1;
    }
    ContinueDungeon();
}

void PanelDungeonSelect::ContinueDungeon() {
    const auto record = core::LoadedDungeon();
    if (!record) return;
    // Free and paid continues both resume at the record's LastRound; the key is selected before
    // the pre-battle page opens.
    core::GameHelper::Instance().SelectDungeon(MakeDungeonKey(record->ID, record->LastRound));
    if (frontend::EntryUIController* controller = Controller())
        controller->ShowNextPanel(frontend::GameUIType::PreBattleDungeon);
}

void PanelDungeonSelect::OnBtnRewardClick(GameObject*) {
    frontend::EntryUIController* controller = Controller();
    // The preview is opened through its own ShowDialog and not as the controller's next panel, so
    // this page is not left.
    if (PanelDungeonReward* reward = controller != nullptr ? controller->panelDungeonReward.Get() : nullptr)
        reward->ShowDialog();
}

void PanelDungeonSelect::OnBtnBackClick(GameObject*) {
    if (frontend::EntryUIController* controller = Controller()) controller->BackPrevPanel();
}

}  // namespace rewards
