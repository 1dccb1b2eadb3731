/*
 * Runs the win screen from the opening sound to the OK click. EnterShow keeps the panel hidden
 * while ShowResult grants and lists the rewards and ShowAtkStatistics fills the damage rows; then
 * it shows the panel at once or hands over to the card panel, whose two callbacks lead to
 * ShowWinPanel and the rating check. Stars, kill counts and damage data come from the pass
 * controller, reached through uiController, which Awake hands to the wiring, so Awake has to come
 * before EnterShow. Between calls rewarded_ closes the granting step and granted_ holds what was
 * given.
 */
#include "src/battle_ui/PanelBattleWin.h"

#include <string>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/PassController.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelChooseCard.h"
#include "src/battle_ui/ResultPanelWiring.h"
#include "src/battle_ui/WidgetAtkStatistic.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/Utility1.h"
#include "src/data/LevelData.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/RewardItem.h"
#include "src/rewards/VipBonusUtil.h"
#include "src/core/Sounds.h"

namespace battle_ui {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
    if (engine::GameObject* go = o.Get()) go->SetActive(active);
}

// Id 63004 takes the experience bonus and 63002 the coin bonus. Under another id the amount comes
// back unchanged, so ShowResult can pass its rewards through without sorting them first.
int ApplyVipBonus(const std::string& id, int amount) {
    const rewards::VipBonusUtil& vip = rewards::VipBonusUtil::Instance();
    if (id == "63004") return vip.AddCountExpPlus1(amount);
    if (id == "63002") return vip.AddCountCoinPlus1(amount);
    return amount;
}

using Self = PanelBattleWin;
// Names the root, the OK button, the grid and the item template once, as text and as member
// pointer, so that Register, Awake and Start work from the same table.
constexpr ResultPanelWiring<Self> kWiring{"goPanelBattleWin", &Self::goPanelBattleWin, "goWinOkBtn", &Self::goWinOkBtn,
                                          &Self::OnBtnWinOkClick, "rewardGrid", &Self::rewardGrid,
                                          "goRewardItemTemp", &Self::goRewardItemTemp};

}  // namespace

// The four fields named in kWiring go in through kWiring.Register and are therefore left out of
// the list below.
LS_REGISTER_COMPONENT(PanelBattleWin, "battle_ui.PanelBattleWin") {
    kWiring.Register(t);
    t.Field("goStar1", &PanelBattleWin::goStar1);
    t.Field("goStar2", &PanelBattleWin::goStar2);
    t.Field("goStar3", &PanelBattleWin::goStar3);
    t.Field("totalKill", &PanelBattleWin::totalKill);
    t.Field("comboKill", &PanelBattleWin::comboKill);
    t.Field("headKill", &PanelBattleWin::headKill);
    t.Field("atkStatistics", &PanelBattleWin::atkStatistics);
    t.Field("chooseCard", &PanelBattleWin::chooseCard);
    t.Field("rateDialog", &PanelBattleWin::rateDialog);
}

void PanelBattleWin::Awake() { kWiring.Awake(*this, uiController); }

void PanelBattleWin::Start() {
    kWiring.Start(*this);
    if (frontend::ConfirmDialog* dialog = rateDialog.Get()) {
        // The dialog keeps these callbacks, so they hold a handle and not a bare pointer: a click
        // that comes after the panel is gone finds null and does nothing.
        engine::Handle<PanelBattleWin> self(this);
        dialog->OnOkBtnClick = [self](engine::GameObject* d) {
            if (PanelBattleWin* p = self.Get()) p->OnBtnOkClick(d);
        };
        dialog->OnCloseBtnClick = [self](engine::GameObject* d) {
            if (PanelBattleWin* p = self.Get()) p->OnRateCloseClick(d);
        };
    }
}

bool PanelBattleWin::OffersCards() const {
    core::GameHelper& helper = core::GameHelper::Instance();
    if (platform::OskelAppUtil::IsUnicomChannel()) {
        // On this channel cards can come at levels 4, 6, 8 and so on: level 2 fails the lower
        // bound and level 5 the even test. Without level data the number is 0, which fails too.
        const auto level = helper.GetCurrentLevelData();
        const int number = level ? level->Level : 0;
        if (number < 4 || number % 2 != 0) return false;
    }
    if (!platform::CloudParamUtil::GetInstance().GetCurTriggerData().ChooseCardDisabled()) return false;
    // Without a card row there is nothing to flip: straight to the result.
    return chooseCard.Alive() && !helper.ChooseCardDataList.empty();
}

void PanelBattleWin::EnterShow() {
    core::sounds::Play(core::sounds::kWin);
    // Hidden first so that it does not show behind the card choice. The rewards are granted while
    // it is hidden, before a card can be flipped.
    SetActive(goPanelBattleWin, false);
    ShowResult();
    ShowAtkStatistics();
    if (!OffersCards()) {
        SetActive(goPanelBattleWin, true);
        return;
    }
    // OffersCards has just checked that this handle is alive, so the pointer is used without a
    // null test.
    PanelChooseCard* cards = chooseCard.Get();
    engine::Handle<PanelBattleWin> self(this);
    auto show = [self]() {
        if (PanelBattleWin* p = self.Get()) p->ShowWinPanel();
    };
    cards->OnOkClicked = show;
    cards->OnCloseClicked = show;
    cards->EnterShow();
}

void PanelBattleWin::ShowWinPanel() {
    SetActive(goPanelBattleWin, true);
    CheckRateDialog();
}

void PanelBattleWin::CheckRateDialog() {
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto level = helper.GetCurrentLevelData();
    if (!level || level->ID != RateLevelId || !helper.PlayerArchive) return;
    // OnBtnOkClick raises RateTimes, so one accepted request ends the asking. Closing the dialog
    // leaves the count alone, and a later win of this level can ask again.
    if (helper.PlayerArchive->RoleData()->RateTimes > 0) return;
    if (frontend::ConfirmDialog* dialog = rateDialog.Get())
        dialog->EnterShow(core::LocalizationUtility::GetValue4("TIP_RATE_TITLE"),
                          core::LocalizationUtility::GetValue4("TIP_RATE_CONTENT"), true, true, false);
}

void PanelBattleWin::OnBtnOkClick(engine::GameObject*) {
    core::GameHelper& helper = core::GameHelper::Instance();
    if (helper.PlayerArchive) helper.PlayerArchive->RoleData()->RateTimes += 1;
    engine::Device::Current().OpenUrl(core::GameHelper::GetStoreUrl());
}

void PanelBattleWin::OnRateCloseClick(engine::GameObject*) {}

void PanelBattleWin::ShowResult() {
    core::GameHelper& helper = core::GameHelper::Instance();
    BattleUIController* ui = uiController.Get();
    battle::PassController* pass = ui ? ui->GetPassController() : nullptr;
    if (pass) ShowStars(pass->Stars());
    if (!rewarded_) {
        // Set before the grants, and also when there is no level data: the list is then empty and
        // a later call does not try again.
        rewarded_ = true;
        const auto level = helper.GetCurrentLevelData();
        const data::RewardList rewards = level ? level->GetRewardList() : data::RewardList{};
        engine::Log::Info("RewardCount:" + std::to_string(rewards.size()));
        for (const auto& reward : rewards) {
            // A level's blank sure drop is an empty id of amount 0: nothing to grant or show.
            if (!reward || reward->goodsID.empty() || reward->amount <= 0) continue;
            // The list holds pointers, so the record is copied before its amount changes. The same
            // copy serves the grant and granted_, which keeps the listed amount equal to the
            // amount given.
            auto granted = std::make_shared<data::RewardData>(*reward);
            granted->amount = ApplyVipBonus(granted->goodsID, granted->amount);
            helper.AddPropAmount(granted->goodsID, granted->amount, core::ObtainMethodType2::GateReward);
            granted_.push_back(granted);
        }
        // Kept inside the guard because ShowRewardItems adds clones without removing earlier ones;
        // a second run would list each reward twice.
        ShowRewards();
    }
    if (pass) {
        if (engine::ui::Label* l = totalKill.Get()) l->text = std::to_string(pass->KillCount);
        if (engine::ui::Label* l = comboKill.Get()) l->text = std::to_string(pass->ComboKillCount);
        if (engine::ui::Label* l = headKill.Get()) l->text = std::to_string(pass->HeadKillCount);
    }
}

void PanelBattleWin::ShowStars(int stars) {
    // A count outside 0 to 3 leaves the stars as they were. Within the range they fill in order: 2
    // shows goStar1 and goStar2 and hides goStar3.
    if (stars < 0 || stars > 3) return;
    SetActive(goStar1, stars >= 1);
    SetActive(goStar2, stars >= 2);
    SetActive(goStar3, stars >= 3);
}

// Compares as text, not as numbers: "63002" comes before "63004", but "100" would come before
// "20". A transform without a reward item or item data counts as an empty id and sorts to the
// front.
bool PanelBattleWin::DropCustomSort(engine::Transform* a, engine::Transform* b) {
    auto id = [](engine::Transform* t) -> std::string {
        const rewards::RewardItem* item = t ? t->GetGameObject()->GetComponent<rewards::RewardItem>() : nullptr;
        return item && item->ItemData() ? item->ItemData()->goodsID : std::string();
    };
    return id(a) < id(b);
}

void PanelBattleWin::ShowRewards() { ShowRewardItems(goRewardItemTemp.Get(), rewardGrid.Get(), granted_); }

void PanelBattleWin::ShowRewardItems(engine::GameObject* temp, engine::ui::Grid* grid, const data::RewardList& rewards) {
    if (temp == nullptr || grid == nullptr) return;
    // The template is hidden so that it does not pass for a reward; the clones are switched on one
    // by one below.
    temp->SetActive(false);
    for (const auto& reward : rewards) {
        engine::GameObject* made = engine::Instantiate(*temp, grid->GetGameObject());
        if (made == nullptr) continue;
        made->SetActive(true);
        made->GetTransform()->SetLocalScale(temp->GetTransform()->GetLocalScale());
        if (rewards::RewardItem* item = made->GetComponent<rewards::RewardItem>()) item->SetItemData(reward);
    }
    // The order function has to be in place before Reposition, which lays the items out.
    grid->sorting = engine::ui::Grid::Sorting::Custom;
    grid->onCustomSort = &PanelBattleWin::DropCustomSort;
    grid->Reposition();
}

void PanelBattleWin::ShowAtkStatistics() {
    BattleUIController* ui = uiController.Get();
    battle::PassController* pass = ui ? ui->GetPassController() : nullptr;
    std::vector<battle::AtkStatisticData> entries;
    // Entries whose icon makes StringIsValid return true are left out, whatever the name suggests.
    // The rest close up, so the rows fill without gaps.
    if (pass)
        for (const auto& e : pass->AtkStatistics())
            if (!core::Utility1::StringIsValid(e.Icon)) entries.push_back(e);
    for (std::size_t i = 0; i < atkStatistics.size(); ++i) {
        WidgetAtkStatistic* row = atkStatistics[i].Get();
        if (row == nullptr) continue;
        // Rows beyond the entries get an empty value, so old data does not stay: with 5 rows and 3
        // entries, rows 3 and 4 are emptied. Entries beyond the last row are dropped.
        row->SetItemData(i < entries.size() ? std::optional(entries[i]) : std::nullopt);
        row->Refresh();
    }
}

void PanelBattleWin::OnBtnWinOkClick(engine::GameObject*) {
    platform::AnalyseUtil::CountEventOnceTutorial("战斗胜利点击确定");
    // The controller may be null here if its handle is dead; it is passed on unchecked, unlike in
    // ShowResult.
    LeaveAsPassed(uiController.Get());
}

}  // namespace battle_ui
