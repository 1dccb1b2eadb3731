/*
 * Runs the main menu: it shows the page, keeps its badges, locks and optional buttons in step with
 * the role archive, and turns taps into page changes. Awake subscribes to the change events of
 * GameHelper and the cloud parameters, and OnDestroy takes the same subscriptions back. EnterShow
 * recomputes what may have changed while another page was open, calling some of the event handlers
 * directly. Most taps go through Push to the EntryUIController, while dialogs, posters and reward
 * pages have calls of their own. The role archive may be absent, so the code that reads it tests
 * for null first.
 */
#include "src/frontend/PanelMain.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GlobalSetting.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/Utility1.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/frontend/MenuHostCalls.h"
#include "src/frontend/NickNameDialog.h"
#include "src/frontend/NotifyNewFlag.h"
#include "src/frontend/PanelUncharted.h"
#include "src/frontend/SoftTutorailUtil.h"
#include "src/frontend/WidgetMainBtn.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/NetTimeChecker.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/RewardPages.h"
#include "src/rewards/SmartPosterGate.h"
#include "src/shop/ShopPages.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelMain, "frontend.PanelMain") {
    t.Field("optionBtn", &PanelMain::optionBtn);
    t.Field("contactBtn", &PanelMain::contactBtn);
    t.Field("goVersionNotify", &PanelMain::goVersionNotify);
    t.Field("versionLabel", &PanelMain::versionLabel);
    t.Field("btnListGrid", &PanelMain::btnListGrid);
    t.Field("goNewbiePosterBtn", &PanelMain::goNewbiePosterBtn);
    t.Field("goPaySeniorBtn", &PanelMain::goPaySeniorBtn);
    t.Field("goPayPTBtn", &PanelMain::goPayPTBtn);
    t.Field("goPayDeluxeBtn", &PanelMain::goPayDeluxeBtn);
    t.Field("goRebateBtn", &PanelMain::goRebateBtn);
    t.Field("goVideoADBtn", &PanelMain::goVideoADBtn);
    t.Field("goRankBtn", &PanelMain::goRankBtn);
    t.Field("goRankLock", &PanelMain::goRankLock);
    t.Field("goUnchartedBtn", &PanelMain::goUnchartedBtn);
    t.Field("goUnchartedLock", &PanelMain::goUnchartedLock);
    t.Field("freeDiamondBtn", &PanelMain::freeDiamondBtn);
    t.Field("charInfoBtn", &PanelMain::charInfoBtn);
    t.Field("taskBtn", &PanelMain::taskBtn);
    t.Field("battleBtn", &PanelMain::battleBtn);
    t.Field("dungeonBtn", &PanelMain::dungeonBtn);
    t.Field("goDungeonLock", &PanelMain::goDungeonLock);
    t.Field("shopBtn", &PanelMain::shopBtn);
    t.Field("wareHouseBtn", &PanelMain::wareHouseBtn);
    t.Field("posterBtn", &PanelMain::posterBtn);
    t.Field("goDailyBtn", &PanelMain::goDailyBtn);
    t.Field("goLotteryBtn", &PanelMain::goLotteryBtn);
    t.Field("goVipBtn", &PanelMain::goVipBtn);
    t.Field("goHeroWeaponBtn", &PanelMain::goHeroWeaponBtn);
    t.Field("teamPowerLabel", &PanelMain::teamPowerLabel);
    t.Field("regionSprite", &PanelMain::regionSprite);
    t.Field("nickNameLabel", &PanelMain::nickNameLabel);
    t.Field("goComplainPhone", &PanelMain::goComplainPhone);
    t.Field("testDataLabel", &PanelMain::testDataLabel);
    t.Field("goRateBtn", &PanelMain::goRateBtn);
    t.Field("goFacebookBtn", &PanelMain::goFacebookBtn);
}

namespace {

using core::GameHelper;
using rewards::SmartPosterType;

// The pointer is borrowed from the player archive and is null while none is loaded. Callers fetch
// it afresh and test it rather than keep it between calls.
archive::RoleDataArchive* Role() {
    const auto& archive = GameHelper::Instance().PlayerArchive;
    return archive ? archive->RoleData().get() : nullptr;
}

// Does nothing when no poster object exists. The flag is passed on unchanged: the two menu sets
// and the newbie poster use true, the three pack buttons false.
void RunPosters(SmartPosterType type, bool isNotShown) {
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(type, isNotShown);
}

// Accepts a null button and one without a NotifyNewFlag, so the handlers can pass the result of
// Get() without testing it.
void Badge(engine::GameObject* button, bool hasNew) {
    if (NotifyNewFlag* flag = button ? button->GetComponent<NotifyNewFlag>() : nullptr) flag->Refresh(hasNew);
}

// Uses the widget's own Show and Hide instead of switching its object directly; an unset handle is
// skipped.
void ShowOrHide(const engine::Handle<WidgetMainBtn>& button, bool show) {
    if (WidgetMainBtn* b = button.Get()) show ? b->Show() : b->Hide();
}

}  // namespace

// Each event added here needs its matching Remove in OnDestroy, with the same method, so a new
// subscription has to be entered in both places.
void PanelMain::Awake() {
    entryUIController = GetComponent<EntryUIController>();
    GameHelper& gh = GameHelper::Instance();
    gh.OnRoleLevelChanged.Add(this, &PanelMain::OnRoleLevelChanged);
    gh.RoleOpTypeChangedEvent.Add(this, &PanelMain::OnRoleOpTypeChanged);
    gh.OnTaskChanged.Add(this, &PanelMain::OnTaskChanged);
    gh.OnDailyGiftChanged.Add(this, &PanelMain::OnDailyChanged);
    gh.OnDateChanged.Add(this, &PanelMain::OnNetDayChanged);
    gh.OnLotteryChanged.Add(this, &PanelMain::OnLotteryChanged);
    gh.OnCharInfoNoticeChanged.Add(this, &PanelMain::OnNotifyFlagChanged);
    gh.OnRebateChanged.Add(this, &PanelMain::OnRebateChanged);
    gh.OnNickNameChanged.Add(this, &PanelMain::RefreshNickName);
    gh.OnUpdatePayHistoryEvent.Add(this, &PanelMain::OnUpdatePayHistory);
    platform::CloudParamUtil::GetInstance().OnCloudPayTypeChanged.Add(this, &PanelMain::OnCloudPayTypeChanged);
}

// GameHelper and the cloud parameters are shared instances that this page does not own. An event
// left out here would keep a listener for a page that is gone.
void PanelMain::OnDestroy() {
    GameHelper& gh = GameHelper::Instance();
    gh.OnRoleLevelChanged.Remove(this, &PanelMain::OnRoleLevelChanged);
    gh.RoleOpTypeChangedEvent.Remove(this, &PanelMain::OnRoleOpTypeChanged);
    gh.OnTaskChanged.Remove(this, &PanelMain::OnTaskChanged);
    gh.OnDailyGiftChanged.Remove(this, &PanelMain::OnDailyChanged);
    gh.OnDateChanged.Remove(this, &PanelMain::OnNetDayChanged);
    gh.OnLotteryChanged.Remove(this, &PanelMain::OnLotteryChanged);
    gh.OnCharInfoNoticeChanged.Remove(this, &PanelMain::OnNotifyFlagChanged);
    gh.OnRebateChanged.Remove(this, &PanelMain::OnRebateChanged);
    gh.OnNickNameChanged.Remove(this, &PanelMain::RefreshNickName);
    gh.OnUpdatePayHistoryEvent.Remove(this, &PanelMain::OnUpdatePayHistory);
    platform::CloudParamUtil::GetInstance().OnCloudPayTypeChanged.Remove(this, &PanelMain::OnCloudPayTypeChanged);
}

void PanelMain::Start() {
    BindClick(optionBtn, this, &PanelMain::OnOptionBtnClick);
    BindClick(contactBtn, this, &PanelMain::OnContactBtnClick);
    // This entry and the five after it are handles to widget components, not to objects, so each
    // one has to be resolved before its game object can be bound. An unset one is left without a
    // click.
    if (WidgetMainBtn* b = goNewbiePosterBtn.Get()) BindClick(b->GetGameObject(), this, &PanelMain::OnNewbiePosterBtnClick);
    if (WidgetMainBtn* b = goPaySeniorBtn.Get()) BindClick(b->GetGameObject(), this, &PanelMain::OnPaySeniorBtnClick);
    if (WidgetMainBtn* b = goPayPTBtn.Get()) BindClick(b->GetGameObject(), this, &PanelMain::OnPayPTBtnClick);
    if (WidgetMainBtn* b = goPayDeluxeBtn.Get()) BindClick(b->GetGameObject(), this, &PanelMain::OnPayDeluxeBtnClick);
    if (WidgetMainBtn* b = goRebateBtn.Get()) BindClick(b->GetGameObject(), this, &PanelMain::OnRebateBtnClick);
    if (WidgetMainVideoADBtn* b = goVideoADBtn.Get()) BindClick(b->GetGameObject(), this, &PanelMain::OnVideoADBtnClick);
    BindClick(goRankBtn, this, &PanelMain::OnRankBtnClick);
    BindClick(goUnchartedBtn, this, &PanelMain::OnUnchartedBtnClick);
    BindClick(freeDiamondBtn, this, &PanelMain::OnFreeDiamondBtnClick);
    BindClick(charInfoBtn, this, &PanelMain::OnCharInfoBtnClick);
    BindClick(taskBtn, this, &PanelMain::OnTaskBtnClick);
    BindClick(battleBtn, this, &PanelMain::OnBattleBtnClick);
    BindClick(dungeonBtn, this, &PanelMain::OnDungeonBtnClick);
    BindClick(shopBtn, this, &PanelMain::OnShopBtnClick);
    BindClick(wareHouseBtn, this, &PanelMain::OnWareHouseBtnClick);
    BindClick(posterBtn, this, &PanelMain::OnNothingClick);
    BindClick(goComplainPhone, this, &PanelMain::OnNothingClick);
    BindClick(goDailyBtn, this, &PanelMain::OnDailyBtnClick);
    BindClick(goLotteryBtn, this, &PanelMain::OnLotteryBtnClick);
    BindClick(goVipBtn, this, &PanelMain::OnVipBtnClick);
    BindClick(goHeroWeaponBtn, this, &PanelMain::OnHeroWeaponBtnClick);
    // Only the object is switched off; OnRoleLevelChanged goes on writing the label's text.
    if (engine::ui::Label* l = testDataLabel.Get()) l->GetGameObject()->SetActive(false);
}

// The order matters at three points: totals are recalculated before the power is read, optional
// buttons are settled before the grid is laid out, and the open page is recorded last because
// CheckNetOnEnter still needs the previous value.
void PanelMain::EnterShow() {
    EntryUIController* controller = entryUIController.Get();
    if (archive::RoleDataArchive* role = Role()) {
        archive::PlayerTotalData& totals = role->TotalData();
        // TeamPower is read from the same object just below, so without this call the label could
        // show the power from before the last change.
        totals.Recalculate();
        if (engine::ui::Label* l = teamPowerLabel.Get()) l->text = std::to_string(totals.TeamPower);
    }
    if (controller != nullptr) SetShown(controller->goPanelMain, true);
    if (SoftTutorailUtil* hints = GetComponent<SoftTutorailUtil>()) hints->Refresh();
    // Has to run before OpenUIType is set to Main at the end of this method; after that it would
    // return at once on every entry.
    CheckNetOnEnter();
    // Both the notice and its label must be set, or the version is not looked at. The label's text
    // is written only for a newer version and otherwise keeps its old value, hidden if it lies
    // within the notice.
    if (goVersionNotify.Get() && versionLabel.Get()) {
        const platform::CloudTriggerData& cloud = platform::CloudParamUtil::GetInstance().GetCurTriggerData();
        const bool newer = cloud.HasNewerVersion(platform::OskelAppUtil::GetVersionCode());
        goVersionNotify->SetActive(newer);
        if (newer) versionLabel->text = std::to_string(cloud.LatestVersionCode);
    }
    // The three pack gates are asked again on every entry, so a button can appear or go between
    // two visits.
    ShowOrHide(goPayPTBtn, rewards::SmartPosterGate::CanShowPackPT());
    ShowOrHide(goPayDeluxeBtn, rewards::SmartPosterGate::CanShowPackDeluxe());
    ShowOrHide(goPaySeniorBtn, rewards::SmartPosterGate::CanShowPackSenior());
    RefreshNewbiePoster();
    if (WidgetMainVideoADBtn* b = goVideoADBtn.Get()) b->Hide();
    // Called directly so that the mark is right on entry without waiting for a rebate event.
    OnRebateChanged();
    // Comes after all the showing and hiding above, so the layout is made from the final set of
    // buttons.
    RepositionGrid();
    engine::Log::Info("发送请求获取gif广告");
    // No rating prompt is offered from here.
    RefreshNickName();
    // Applies the operation code on entry too, as the cloud event may not fire while the menu is
    // open.
    OnCloudPayTypeChanged();
    // The name request and the posters exclude each other: while a name is due no poster set runs,
    // even if the dialog itself cannot be found.
    if (NeedNickName()) {
        if (NickNameDialog* dialog = controller ? controller->GetNickNameDialog() : nullptr) dialog->EnterShow();
    } else {
        RunPosters(SmartPosterType::S1_Main_GameStart, true);
        RunPosters(SmartPosterType::S2_Main_BattleBack, true);
    }
    // Records the menu as the open page. Entering again without another page having changed this
    // value skips the network check.
    GameHelper::OpenUIType = GameUIType::Main;
}

void PanelMain::CheckNetOnEnter() {
    // Only an arrival from another page goes further; showing the menu again while it is already
    // the open page sends nothing.
    if (GameHelper::OpenUIType == GameUIType::Main) return;
    // The network date is kept in the role archive: nothing to check before one is loaded.
    if (!core::ArchiveLoaded(GameHelper::Instance(), "PanelMain.CheckNetOnEnter", core::ArchivePart::Role,
                             engine::LogLevel::Debug))
        return;
    EntryUIController* controller = entryUIController.Get();
    // A request is made only when the checker's own test does not pass, and it runs in the
    // background, so the menu does not wait for the answer.
    if (platform::NetTimeChecker* checker = controller ? controller->timeChecker.Get() : nullptr)
        if (!checker->IsCheckTimePass()) checker->ReqNetTimeInBg();
    // Posted whether or not a time request was needed, but not after either of the early returns
    // above.
    menuhost::PostChannelCount(this);
}

// A missing role counts as not bought, so the button then depends on GetSupport10Penny alone.
// Shared by EnterShow and the purchase event; the caller lays out the grid afterwards.
void PanelMain::RefreshNewbiePoster() {
    const archive::RoleDataArchive* role = Role();
    const bool bought = role != nullptr && role->PayID10_Newbie_HasBuy;
    ShowOrHide(goNewbiePosterBtn, platform::OskelAppUtil::GetSupport10Penny() && !bought);
}

// Sets the grid's flag and also calls Reposition, so the new layout does not rest on the flag
// alone.
void PanelMain::RepositionGrid() {
    if (engine::ui::Grid* grid = btnListGrid.Get()) {
        grid->repositionNow = true;
        grid->Reposition();
    }
}

bool PanelMain::NeedNickName() const {
    const auto& archive = GameHelper::Instance().PlayerArchive;
    const archive::RoleDataArchive* role = Role();
    if (archive == nullptr || role == nullptr) return false;
    // The lookup is quiet because a missing record is an accepted case here: it gives null, and
    // the test below then returns false.
    const auto level = archive->GetLevelDataArchive(GameHelper::NickNameLevelId, core::OnMiss::Quiet);
    // A tutorial in progress holds the request back. EnterShow takes the false result as leave to
    // run the poster sets.
    return level != nullptr && level->UnLock && core::Utility1::StringIsValid(role->NickName) &&
           !archive->IsTutorialHandling();
}

// One condition, a role with a non-empty name, drives the region sprite, the name label and the
// rank button. With an empty name both displays are hidden, the rank button takes no clicks and
// its lock shows; once a name is set all of this flips together.
void PanelMain::RefreshNickName() {
    const archive::RoleDataArchive* role = Role();
    const bool has = role != nullptr && !role->NickName.empty();
    if (engine::ui::Sprite* s = regionSprite.Get()) {
        s->GetGameObject()->SetActive(has);
        // The role is safe to read here because has is true only when the role is not null; the
        // same holds for the name below.
        if (has) s->SetSpriteName(role->RegionCode);
    }
    if (engine::ui::Label* l = nickNameLabel.Get()) {
        l->GetGameObject()->SetActive(has);
        if (has) l->text = role->NickName;
    }
    SetClickable(goRankBtn.Get(), has);
    SetShown(goRankLock, !has);
}

// More than a query: it may store the cloud's code in the role. A stored 2 locks at once and is
// never overwritten here. Any other stored code is replaced when channel data is present, so a
// stored 1 with a channel code of 0 becomes 0 and unlocks, while a stored 1 without channel data
// stays and locks.
bool PanelMain::IsOpCodeLocked() {
    archive::RoleDataArchive* role = Role();
    // Without a role nothing is locked, so OnCloudPayTypeChanged shows the panel root.
    if (role == nullptr) return false;
    if (role->OpCode > 0 && role->OpCode == 2) return true;
    platform::CloudParamUtil& cloud = platform::CloudParamUtil::GetInstance();
    const platform::CloudTriggerData& data = cloud.GetCurTriggerData();
    if (cloud.IsChannelData()) role->OpCode = data.OpCode;
    return role->OpCode > 0;
}

// A locked code hides the controller's goPanelRoot, not just the menu's own object. The free
// diamond button is hidden in either case.
void PanelMain::OnCloudPayTypeChanged() {
    if (EntryUIController* controller = entryUIController.Get()) SetShown(controller->goPanelRoot, !IsOpCodeLocked());
    SetShown(freeDiamondBtn, false);
}

// --- events ---

void PanelMain::OnRoleLevelChanged() {
    const archive::RoleDataArchive* role = Role();
    if (role == nullptr) return;
    // Reaching the unlock level exactly is enough. Button and lock take opposite values from one
    // test, so they cannot disagree; the uncharted pair below works the same way with its own
    // level.
    const bool dungeon = role->RoleLevel >= GameHelper::DungeonUnlockLevel;
    SetClickable(dungeonBtn.Get(), dungeon);
    SetShown(goDungeonLock, !dungeon);
    const bool uncharted = role->RoleLevel >= GameHelper::UnchartedUnlockLevel;
    SetClickable(goUnchartedBtn.Get(), uncharted);
    SetShown(goUnchartedLock, !uncharted);
    if (engine::ui::Label* l = testDataLabel.Get())
        l->text = "累计免费金币:" + std::to_string(role->FreeCoin) + " 累计免费钻石:" + std::to_string(role->FreeDiamond);
}

// Lets through only the changes that concern fragments, plus All, since the warehouse badge
// depends on the fragment exchange alone. Other role operations skip that check.
void PanelMain::OnRoleOpTypeChanged(core::RoleOpType type) {
    if (type != core::RoleOpType::All && type != core::RoleOpType::FragmentAddRemove &&
        type != core::RoleOpType::FragmentAmountChange)
        return;
    Badge(wareHouseBtn.Get(), shop::IsFragmentExchangeEnable());
}

void PanelMain::OnTaskChanged() {
    // The controller is passed as it is, which may be null.
    Badge(taskBtn.Get(), rewards::HasNewTask(entryUIController.Get()));
}

void PanelMain::OnDailyChanged() { Badge(goDailyBtn.Get(), rewards::HasNewDaily()); }

// A new network date can change both marks without a task or gift event of its own, so both are
// worked out again.
void PanelMain::OnNetDayChanged() {
    OnTaskChanged();
    OnDailyChanged();
}

void PanelMain::OnLotteryChanged() { Badge(goLotteryBtn.Get(), rewards::CheckFreeLottery()); }

// Two causes share one badge: it clears only when neither an equipment upgrade nor a mercenary
// level-up is flagged.
void PanelMain::OnNotifyFlagChanged() {
    const GameHelper& gh = GameHelper::Instance();
    Badge(charInfoBtn.Get(), gh.HasEquipUpgrade || gh.HasMercLevelUp);
}

// Either condition is enough for the mark. An amount of 5 shows it whatever IsRebate1 says; an
// amount of 0 shows it only while IsRebate1 is false. Without a role the mark stays as it was.
void PanelMain::OnRebateChanged() {
    const archive::RoleDataArchive* role = Role();
    if (WidgetMainBtn* b = goRebateBtn.Get(); b && role)
        b->ShowHasNew(role->RebateAmount1 > 0 || !role->IsRebate1);
}

// A purchase can remove the newbie button, so the grid is laid out after it to close the gap.
void PanelMain::OnUpdatePayHistory() {
    RefreshNewbiePoster();
    RepositionGrid();
}

// --- buttons ---

void PanelMain::Push(GameUIType type) {
    // Without a controller the tap is dropped, so the handlers that only push a page need no test
    // of their own.
    if (EntryUIController* controller = entryUIController.Get()) controller->ShowNextPanel(type);
}

void PanelMain::OnOptionBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::Option); }
void PanelMain::OnContactBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::Contact); }

void PanelMain::OnNewbiePosterBtnClick(engine::GameObject* /*sender*/) {
    const core::GlobalSetting* setting = core::GlobalSetting::Instance();
    // With this test setting on, each tap also moves the cached network date on by one day, so
    // three taps move it three days. The poster set runs afterwards in either case.
    if (setting != nullptr && setting->TestNetDayChange) {
        GameHelper& gh = GameHelper::Instance();
        const engine::DateTime next = gh.RoleCachedNetTime().AddDays(1);
        gh.SetRoleCachedNetTime(next);
        engine::Log::Info("测试网络日期改变！" + next.Format("yyyy-MM-dd"));
    }
    RunPosters(SmartPosterType::S54_PayID10_Newbie, true);
}

void PanelMain::OnPaySeniorBtnClick(engine::GameObject* /*sender*/) {
    RunPosters(SmartPosterType::S61_PayID18_Senior, false);
}
void PanelMain::OnPayPTBtnClick(engine::GameObject* /*sender*/) { RunPosters(SmartPosterType::S59_PayID16_PT, false); }
void PanelMain::OnPayDeluxeBtnClick(engine::GameObject* /*sender*/) {
    RunPosters(SmartPosterType::S60_PayID17_Deluxe, false);
}

void PanelMain::OnRebateBtnClick(engine::GameObject* /*sender*/) {
    // Opened as a dialog through the controller, without a page change by Push.
    if (EntryUIController* controller = entryUIController.Get()) controller->ShowRebateDialog();
}

void PanelMain::OnVideoADBtnClick(engine::GameObject* /*sender*/) {}
void PanelMain::OnNothingClick(engine::GameObject* /*sender*/) {}
void PanelMain::OnRankBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::Leaderboard); }

void PanelMain::OnUnchartedBtnClick(engine::GameObject* /*sender*/) {
    EntryUIController* controller = entryUIController.Get();
    const archive::RoleDataArchive* role = Role();
    if (controller == nullptr || role == nullptr) return;
    // The level is tested again here, so the outcome does not rest on OnRoleLevelChanged having
    // already set the button. The page is opened directly from the controller's handle, not
    // through Push.
    if (role->RoleLevel >= GameHelper::UnchartedUnlockLevel) {
        if (PanelUncharted* page = controller->panelUncharted.Get()) page->EnterShow();
        return;
    }
    // The unlock level is formatted into the localized text, so the message follows the constant
    // if that changes.
    controller->ShowConfirmDialog(engine::Format(core::LocalizationUtility::GetValue4("TIP_UNLOCK_UNCHARTED"),
                                                 GameHelper::UnchartedUnlockLevel));
}

void PanelMain::OnFreeDiamondBtnClick(engine::GameObject* /*sender*/) {
    rewards::ShowFreeDiamond(entryUIController.Get());
}

void PanelMain::OnCharInfoBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::CharInfo); }
void PanelMain::OnTaskBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::Task); }
void PanelMain::OnBattleBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::LevelSelect); }

void PanelMain::OnDungeonBtnClick(engine::GameObject* /*sender*/) {
    EntryUIController* controller = entryUIController.Get();
    const archive::RoleDataArchive* role = Role();
    if (controller == nullptr || role == nullptr) return;
    // Same rule as for the uncharted button, but the dungeon is a page of its own type and goes
    // through Push.
    if (role->RoleLevel >= GameHelper::DungeonUnlockLevel) {
        Push(GameUIType::DungeonSelect);
        return;
    }
    controller->ShowConfirmDialog(engine::Format(core::LocalizationUtility::GetValue4("TIP_UNLOCK_DUNGEON"),
                                                 GameHelper::DungeonUnlockLevel));
}

void PanelMain::OnShopBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::Shop); }
void PanelMain::OnWareHouseBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::Warehouse); }

void PanelMain::OnDailyBtnClick(engine::GameObject* /*sender*/) {
    // The reward code opens this page itself and is given the controller, so Push is not involved.
    rewards::ShowDaily(entryUIController.Get());
}

void PanelMain::OnLotteryBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::Lottery); }
void PanelMain::OnVipBtnClick(engine::GameObject* /*sender*/) { Push(GameUIType::Vip); }

void PanelMain::OnHeroWeaponBtnClick(engine::GameObject* /*sender*/) {
    // Like the rebate entry, this opens a dialog and leaves the choice of page alone.
    if (EntryUIController* controller = entryUIController.Get()) controller->ShowHeroWeaponDialog();
}

}  // namespace frontend
