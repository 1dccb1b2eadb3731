/*
 * Shows what a VIP rank offers and hands out its one-time gift. Two ranks are in play: the Level
 * in the player's record, and vipLevel, the rank being looked at, which the arrows move. The paths
 * that change either end in RefreshVipInfo, which redraws the page and calls BuildLists when the
 * previewed rank has changed; the grids then read _stringList and _rewardDataList by index.
 * Payment, archive and date events also lead to CompleteVipDailyTasks, which marks the daily tasks
 * that PanelTask pays out.
 */
#include "src/rewards/PanelVip.h"

#include <algorithm>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/core/PlayerRecords.h"
#include "src/core/Utility1.h"
#include "src/data/MonthCardData.h"
#include "src/data/VipData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/rewards/PanelTask.h"
#include "src/rewards/RewardDialog.h"
#include "src/rewards/RewardItem.h"
#include "src/rewards/VipBonusUtil.h"

namespace rewards {

using engine::GameObject;

LS_REGISTER_COMPONENT(PanelVip, "rewards.PanelVip") {
    t.Field("currentLevelLabel", &PanelVip::currentLevelLabel);
    t.Field("nextLevelLabel", &PanelVip::nextLevelLabel);
    t.Field("rechargeLabel", &PanelVip::rechargeLabel);
    t.Field("previewLevelLabel", &PanelVip::previewLevelLabel);
    t.Field("rechargeProgress", &PanelVip::rechargeProgress);
    t.Field("backBtn", &PanelVip::backBtn);
    t.Field("goRechargeBtn", &PanelVip::goRechargeBtn);
    t.Field("goPrevBtn", &PanelVip::goPrevBtn);
    t.Field("goNextBtn", &PanelVip::goNextBtn);
    t.Field("goDrawBtnEnable", &PanelVip::goDrawBtnEnable);
    t.Field("goDrawBtnDisable", &PanelVip::goDrawBtnDisable);
    t.Field("goPrivilegeGrid", &PanelVip::goPrivilegeGrid);
    t.Field("goPrivilegeTemplate", &PanelVip::goPrivilegeTemplate);
    t.Field("goRewardGrid", &PanelVip::goRewardGrid);
    t.Field("goRewardTemplate", &PanelVip::goRewardTemplate);
    t.Field("rewardDialog", &PanelVip::rewardDialog);
}

namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

// List entries travel as text and become an index again here: "7" gives 7. Empty text, text that
// does not start with a number and a number too large for int leave -1, which the callers' range
// checks reject.
int IndexOf(const std::string& text) {
    int index = -1;
    std::from_chars(text.data(), text.data() + text.size(), index);
    return index;
}

}  // namespace

void PanelVip::Awake() {
    entryUIController_ = GetComponentInParent<frontend::EntryUIController>();
    core::GameHelper& gh = core::GameHelper::Instance();
    gh.OnUpdatePayHistoryEvent.Add(this, &PanelVip::OnVipUpgrade);
    gh.OnVipUpgradeEvent.Add(this, &PanelVip::OnVipUpgrade);
    gh.OnArchiveLoaded.Add(this, &PanelVip::OnVipUpgrade);
    gh.OnDateChanged.Add(this, &PanelVip::OnDateChanged);

    // The lists exist from creation: the events above may redraw before the first frame.
    engine::Handle<PanelVip> self(this);
    privilegeList_.SetGrid(goPrivilegeGrid.Get());
    privilegeList_.SetItemTemplate(goPrivilegeTemplate.Get());
    // The index is looked up in _stringList at the moment of filling, so the vector must be in
    // place before the fill starts. An index outside it leaves the item as it was.
    privilegeList_.OnFillItem = [self](GameObject* item, const std::string& data) {
        const PanelVip* panel = self.Get();
        const int index = IndexOf(data);
        if (panel == nullptr || item == nullptr || index < 0 || index >= static_cast<int>(panel->_stringList.size()))
            return;
        item->SetName(data);
        if (auto* label = item->GetComponentInChildren<engine::ui::Label>(true))
            label->text = panel->_stringList[static_cast<std::size_t>(index)];
    };

    rewardList_.SetGrid(goRewardGrid.Get());
    rewardList_.SetItemTemplate(goRewardTemplate.Get());
    rewardList_.OnFillItem = [self](GameObject* item, const std::string& data) {
        const PanelVip* panel = self.Get();
        const int index = IndexOf(data);
        if (panel == nullptr || item == nullptr || index < 0 ||
            index >= static_cast<int>(panel->_rewardDataList.size()))
            return;
        const auto& reward = panel->_rewardDataList[static_cast<std::size_t>(index)];
        item->SetName(reward->goodsID);
        if (auto* view = item->GetComponent<RewardItem>()) view->SetItemData(reward);
    };
    // By goods id as text, ascending; the items are named after their goods.
    rewardList_.CustomSort = [](engine::Transform* a, engine::Transform* b) {
        return a->GetGameObject()->GetName() < b->GetGameObject()->GetName();
    };
}

void PanelVip::OnDestroy() {
    core::GameHelper& gh = core::GameHelper::Instance();
    gh.OnUpdatePayHistoryEvent.Remove(this, &PanelVip::OnVipUpgrade);
    gh.OnVipUpgradeEvent.Remove(this, &PanelVip::OnVipUpgrade);
    gh.OnArchiveLoaded.Remove(this, &PanelVip::OnVipUpgrade);
    gh.OnDateChanged.Remove(this, &PanelVip::OnDateChanged);
}

void PanelVip::Start() {
    frontend::BindClick(backBtn, this, &PanelVip::OnBtnBackClick);
    frontend::BindClick(goRechargeBtn, this, &PanelVip::OnBtnRechargeClick);
    frontend::BindClick(goPrevBtn, this, &PanelVip::OnBtnPrevClick);
    frontend::BindClick(goNextBtn, this, &PanelVip::OnBtnGoNextClick);
    frontend::BindClick(goDrawBtnEnable, this, &PanelVip::OnBtnDrawEnableClick);
}

void PanelVip::EnterShow() {
    frontend::EntryUIController* entry = entryUIController_.Get();
    if (GameObject* root = entry != nullptr ? entry->goPanelVip.Get() : nullptr) root->SetActive(true);
    const archive::VipDataArchive* record = core::LoadedVip();
    // Opening the page returns the preview to the player's own rank, but at least to 1: Level 0
    // previews 1, Level 5 previews 5. Without a loaded record it is 1 as well.
    vipLevel = record != nullptr && record->Level > 0 ? record->Level : 1;
    RefreshVipInfo(false);
}

// The level labels and the bar follow the record's Level, while the lists, the arrows and the
// claim button follow vipLevel. Without a loaded record the page stays as it is.
void PanelVip::RefreshVipInfo(bool isLevelUp) {
    const archive::VipDataArchive* record = core::LoadedVip();
    if (record == nullptr) return;
    core::GameHelper& gh = core::GameHelper::Instance();
    SetText(currentLevelLabel, std::to_string(record->Level));
    // At the top rank there is no next one, so the label and the bar are measured against the rank
    // already held.
    const int next = data::VipData::IsVipDataValid(record->Level + 1) ? record->Level + 1 : record->Level;
    SetText(nextLevelLabel, std::to_string(next));

    const auto nextRow = gh.GetVipData(next);
    const auto shownRow = gh.GetVipData(vipLevel);
    if (nextRow == nullptr || shownRow == nullptr)
        engine::Log::Warning("VIP page without row of rank " + std::to_string(nextRow == nullptr ? next : vipLevel));
    // A next price of 0 or less, or no row for it, counts as reached: a full bar, never a NaN.
    const float progress = nextRow != nullptr && nextRow->Price > 0
                               ? static_cast<float>(record->Recharge) / static_cast<float>(nextRow->Price)
                               : 1.0f;
    // The bar compares raw values, 300 of 1200 giving 0.25, whereas the text below shows Recharge
    // divided by 100, so 1200 reads as 12.
    if (engine::ui::Slider* bar = rechargeProgress.Get()) bar->SetValue(progress);
    std::string recharge = std::to_string(record->Recharge / 100);
    if (nextRow != nullptr) recharge += "/" + nextRow->GetPriceStr();
    SetText(rechargeLabel, recharge);
    SetText(previewLevelLabel, std::to_string(vipLevel));

    frontend::SetShown(goPrevBtn, vipLevel >= 2);
    frontend::SetShown(goNextBtn, data::VipData::IsVipDataValid(vipLevel + 1));

    // The lists are rebuilt when the previewed rank differs from the one they were built for; a
    // claim redraws the rest and leaves them alone. They must match vipLevel, since the claim
    // button grants what _rewardDataList holds.
    if (isLevelUp || vipLevel != builtLevel) {
        builtLevel = vipLevel;
        BuildLists(shownRow.get());
    }

    // The rank needs a row, the player must have reached it, and its gift must still be undrawn.
    // At Level 3 a preview of 4 is refused, and 2 is offered until its gift is claimed.
    const bool canDraw = shownRow != nullptr && record->Level >= vipLevel && !record->hasLevel(vipLevel);
    frontend::SetShown(goDrawBtnEnable, canDraw);
    frontend::SetShown(goDrawBtnDisable, !canDraw);
}

void PanelVip::BuildLists(const data::VipData* row) {
    // Both vectors are replaced before either fill begins, because the fill handlers read them. A
    // null row empties both, so no gifts of the rank shown before remain to be granted.
    _stringList = row != nullptr ? BuildPrivilegeTexts(*row) : std::vector<std::string>();
    _rewardDataList = row != nullptr ? BuildGiftList(*row) : data::RewardList();
    privilegeList_.BeginFill();
    for (std::size_t i = 0; i < _stringList.size(); ++i) privilegeList_.AddItem(std::to_string(i));
    privilegeList_.EndFill();
    rewardList_.BeginFill();
    for (std::size_t i = 0; i < _rewardDataList.size(); ++i) rewardList_.AddItem(std::to_string(i));
    rewardList_.EndFill();
}

std::vector<std::string> PanelVip::BuildPrivilegeTexts(const data::VipData& row) {
    std::vector<std::string> lines;
    // The number picks the text key and is not a position in the list, so a skipped line does not
    // shift the texts of the others.
    const auto line = [&lines](int n, const std::string& argument) {
        const std::string format = BlueText(core::Localize("TIP_VIP_PRVL_" + std::to_string(n)));
        lines.push_back(engine::Format(format, GoldText(argument)));
    };
    const auto flag = [&lines](int n) { lines.push_back(GoldText(core::Localize("TIP_VIP_PRVL_" + std::to_string(n)))); };
    // A value of 20 reads "20" through plain, "+20%" through percent and "+20" through plus; 0
    // adds no line.
    const auto plain = [&line](int n, int value) {
        if (value != 0) line(n, std::to_string(value));
    };
    const auto percent = [&line](int n, int value) {
        if (value != 0) line(n, "+" + std::to_string(value) + "%");
    };
    const auto plus = [&line](int n, int value) {
        if (value != 0) line(n, "+" + std::to_string(value));
    };
    line(1, core::GameHelper::Instance().PricePrefixByI18n() + row.GetPriceStr());
    plain(2, row.DailyBuyEnergy);
    plain(3, row.DailyRakeCard);
    percent(4, row.ExpPlus1);
    percent(5, row.CoinPlus1);
    plus(6, row.UnchartedCount);
    percent(7, row.UnchartedPlus1);
    percent(8, row.UnchartedPlus2);
    if (row.RakeOneKey1) flag(9);
    percent(10, row.ExpPlus2);
    if (row.RakeInstant) flag(11);
    plain(12, row.ReviveCount1);
    if (row.RakeOneKey2) flag(13);
    plain(14, row.ReviveCount2);
    return lines;
}

data::RewardList PanelVip::BuildGiftList(const data::VipData& row) {
    data::RewardList gifts;
    for (int i = 1; i <= 4; ++i) {
        // A true result marks a slot to leave out, as in PanelRedeem. The loop goes on past it, so
        // gifts in slots 1 and 3 yield a list of two.
        if (core::Utility1::StringIsValid(row.GiftID(i))) continue;
        auto reward = std::make_shared<data::RewardData>();
        reward->SetReward(row.GiftID(i), row.GiftAmount(i));
        gifts.push_back(std::move(reward));
    }
    return gifts;
}

void PanelVip::OnBtnBackClick(GameObject* /*sender*/) {
    if (frontend::EntryUIController* entry = entryUIController_.Get()) entry->BackPrevPanel();
}

void PanelVip::OnBtnRechargeClick(GameObject* /*sender*/) {
    if (frontend::EntryUIController* entry = entryUIController_.Get())
        entry->ShowNextPanel(frontend::GameUIType::BuyDiamond);
}

void PanelVip::OnBtnPrevClick(GameObject* /*sender*/) {
    // At rank 1 the press ends here, whatever the arrow's visibility; OnBtnGoNextClick checks the
    // upper end the same way.
    if (vipLevel - 1 <= 0) return;
    --vipLevel;
    RefreshVipInfo(false);
}

void PanelVip::OnBtnGoNextClick(GameObject* /*sender*/) {
    if (!data::VipData::IsVipDataValid(vipLevel + 1)) return;
    ++vipLevel;
    RefreshVipInfo(false);
}

void PanelVip::OnBtnDrawEnableClick(GameObject* /*sender*/) {
    archive::VipDataArchive* record = core::LoadedVip();
    // Checked here as well: the button's visibility is no guard against a second press.
    if (record == nullptr || record->Level < vipLevel || record->hasLevel(vipLevel) ||
        !data::VipData::IsVipDataValid(vipLevel)) {
        engine::Log::Warning("VIP gift of rank " + std::to_string(vipLevel) + " cannot be claimed");
        return;
    }
    core::GameHelper& gh = core::GameHelper::Instance();
    for (const auto& reward : _rewardDataList)
        gh.AddPropAmount(reward->goodsID, reward->amount, core::ObtainMethodType2::OneTimeRewardVip);
    // Recording the level is what makes the gift one-time: the redraw after it switches the
    // buttons, and a further press fails the hasLevel check above. It must therefore come before
    // RefreshVipInfo.
    record->AddDrawLevels(vipLevel);
    RefreshVipInfo(false);
    if (RewardDialog* dialog = rewardDialog.Get()) {
        // Copies for the dialog, taken after the redraw: vipLevel has not changed, so
        // _rewardDataList still holds the gifts just granted.
        std::vector<data::RewardData> shown;
        for (const auto& reward : _rewardDataList) shown.push_back(*reward);
        dialog->SetRewardInfo(std::move(shown));
        dialog->ShowRewardInfo();
    }
}

// Serves the payment, rank and archive-load events alike. vipLevel is left untouched, so a player
// looking at another rank keeps that view while the level labels and the bar move on.
void PanelVip::OnVipUpgrade() {
    RefreshVipInfo(false);
    CompleteVipDailyTasks();
}

void PanelVip::OnDateChanged() {
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    if (archive == nullptr) return;
    // The records are reset first, so that the redraw and the marking below judge the new day and
    // not the counts of the one before.
    if (archive->RoleVipData()) archive->RoleVipData()->Reset();
    if (archive->RoleMonthCardData()) archive->RoleMonthCardData()->ResetDrawCount();
    RefreshVipInfo(false);
    CompleteVipDailyTasks();
}

void PanelVip::CompleteVipDailyTasks() {
    core::GameHelper& gh = core::GameHelper::Instance();
    const auto& archive = gh.PlayerArchive;
    if (archive == nullptr) return;
    const std::string today = PanelTask::Today();
    bool marked = false;
    // The flag is set after Init, so it stands whatever Init writes. Marking grants nothing
    // itself; the goods come from PanelTask::OnDrawTask when the player claims.
    const auto mark = [&](const char* taskId) {
        if (const auto task = archive->GetTaskDataArchive(taskId)) {
            task->Init(today);
            task->IsCompeleted = true;
            marked = true;
        }
    };
    if (VipBonusUtil::Instance().CheckCanAddByType(BuyType1003::DailyRakeCard)) mark("92023");
    const auto& card = archive->RoleMonthCardData();
    const int days = gh.MonthCardData != nullptr ? gh.MonthCardData->DurationDays : 0;
    if (card != nullptr && card->IsDrawCountValid(days)) mark("92022");
    // One call covers both marks, and a pass that marked nothing makes none.
    if (marked) gh.Callback1008();
}

}  // namespace rewards
