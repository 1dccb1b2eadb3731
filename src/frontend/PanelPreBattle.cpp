/*
 * Shows the level's recommended power beside the team's, the two equipped weapons and the props on
 * sale, and starts the battle. EnterShow sets the level type and draws the page; later changes
 * arrive through the facade's role and prop events. A start runs in stages: OnStartClick checks
 * energy and power, ConfirmStart takes the energy and may open a dialogue first, and StartLevel
 * prepares the dungeon state and loads the scene. Level, role and archive are looked up anew in
 * each stage, because the power warning puts a wait for the player between the first two.
 */
#include "src/frontend/PanelPreBattle.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/DailogueDataArchive.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/DungeonData.h"
#include "src/data/LevelData.h"
#include "src/data/PayData.h"
#include "src/data/PropData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuButtons.h"
#include "src/frontend/PowerText.h"
#include "src/frontend/SoftTutorailUtil.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/CloudParamUtil.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/shop/PropBuyItem.h"
#include "src/shop/ShopHeldDialogs.h"
#include "src/shop/ShopPages.h"
#include "src/shop/WeaponGridItem.h"
#include "src/shop/WeaponQuality.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelPreBattle, "frontend.PanelPreBattle") {
    t.Field("backBtn", &PanelPreBattle::backBtn);
    t.Field("startBtn", &PanelPreBattle::startBtn);
    t.Field("goTroopBtn", &PanelPreBattle::goTroopBtn);
    t.Field("goSwitchWeaponBtn", &PanelPreBattle::goSwitchWeaponBtn);
    t.Field("goSwitchSaved", &PanelPreBattle::goSwitchSaved);
    t.Field("goWeapon1", &PanelPreBattle::goWeapon1);
    t.Field("goWeapon2", &PanelPreBattle::goWeapon2);
    t.Field("changeWeaponBtn1", &PanelPreBattle::changeWeaponBtn1);
    t.Field("changeWeaponBtn2", &PanelPreBattle::changeWeaponBtn2);
    t.Field("enhanceWeaponBtn1", &PanelPreBattle::enhanceWeaponBtn1);
    t.Field("enhanceWeaponBtn2", &PanelPreBattle::enhanceWeaponBtn2);
    t.Field("propItems", &PanelPreBattle::propItems);
    t.Field("goADBtn", &PanelPreBattle::goADBtn);
    t.Field("adItems", &PanelPreBattle::adItems);
    t.Field("recommandPowerLabel", &PanelPreBattle::recommandPowerLabel);
    t.Field("currentPowerLabel", &PanelPreBattle::currentPowerLabel);
    t.Field("powerLackDialog", &PanelPreBattle::powerLackDialog);
}

namespace {

using engine::GameObject;

// An unset handle is skipped, so callers needn't check whether the page has the object.
void SetActive(const engine::Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}
void Bind(const engine::Handle<GameObject>& button, PanelPreBattle* panel,
          void (PanelPreBattle::*handler)(GameObject*)) {
    if (GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(panel, handler);
}

// Gives a plain pointer to an archive the facade owns. Use it within the call at hand and fetch it
// again later rather than storing it.
archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }
archive::RoleDataArchive* Role() {
    archive::PlayerArchive* a = Archive();
    return a ? a->RoleData().get() : nullptr;
}

// The current level, or null with the refusal logged.
std::shared_ptr<data::LevelData> LevelToStart() {
    // Without a role the level isn't even asked for; the result is null and the same refusal is
    // logged. A caller that gets a level therefore knows a role was present at this moment.
    auto level = Role() ? core::GameHelper::Instance().GetCurrentLevelData() : nullptr;
    if (level == nullptr) engine::Log::Info("当前关卡无配置数据，无法开始！");
    return level;
}

}  // namespace

void PanelPreBattle::Awake() {
    entryUIController = GetComponent<EntryUIController>();
    core::GameHelper& helper = core::GameHelper::Instance();
    // Both subscriptions are taken back in OnDestroy; a handler added here needs its counterpart
    // there.
    helper.RoleOpTypeChangedEvent.Add(this, &PanelPreBattle::OnRoleOpChanged);
    helper.OnBattlePropChanged.Add(this, &PanelPreBattle::OnBattlePropChanged);
}

void PanelPreBattle::OnDestroy() {
    core::GameHelper& helper = core::GameHelper::Instance();
    helper.RoleOpTypeChangedEvent.Remove(this, &PanelPreBattle::OnRoleOpChanged);
    helper.OnBattlePropChanged.Remove(this, &PanelPreBattle::OnBattlePropChanged);
}

void PanelPreBattle::Start() {
    Bind(backBtn, this, &PanelPreBattle::OnBackBtnClick);
    BindClick(startBtn, this, &PanelPreBattle::OnStartClick);  // the tutorial hands its click on
    Bind(goTroopBtn, this, &PanelPreBattle::OnTroopClick);
    Bind(goSwitchWeaponBtn, this, &PanelPreBattle::OnSwitchWeaponClick);
    // Both change buttons share one handler, since either one just opens the warehouse, whichever
    // weapon it belongs to.
    Bind(changeWeaponBtn1, this, &PanelPreBattle::OnChangeWeaponClick);
    Bind(changeWeaponBtn2, this, &PanelPreBattle::OnChangeWeaponClick);
    Bind(enhanceWeaponBtn1, this, &PanelPreBattle::OnEnhanceWeapon1Click);
    Bind(enhanceWeaponBtn2, this, &PanelPreBattle::OnEnhanceWeapon2Click);
    Bind(goADBtn, this, &PanelPreBattle::OnAdClick);
    // The callbacks stored in the items hold a handle instead of the bare pointer and ask it again
    // when a purchase ends, so a panel that is gone by then is skipped.
    engine::Handle<PanelPreBattle> self(this);
    for (const auto& row : propItems)
        if (shop::PropBuyItem* item = row.Get())
            item->OnBuyDone = [self](shop::PropBuyItem* bought, bool success) {
                if (PanelPreBattle* p = self.Get()) p->OnPropBuyDone(bought, success);
            };
}

void PanelPreBattle::EnterShow(core::LevelType levelType) {
    if (EntryUIController* controller = entryUIController.Get()) SetActive(controller->goPanelPreBattle, true);
    if (SoftTutorailUtil* hints = GetComponent<SoftTutorailUtil>()) hints->Refresh();
    SetActive(goADBtn, platform::CloudParamUtil::GetInstance().GetCurTriggerData().LevelSelectMysticalEnabled());
    // Set before RefreshPower below, which asks the same facade for the current level.
    core::GameHelper::Instance().LevelType = levelType;
    // The "saved" mark belongs to a switch made during this visit, so each showing starts without
    // it.
    SetActive(goSwitchSaved, false);
    ShowRandomAdItem();
    RefreshPower();
    RefreshWeapons();
}

void PanelPreBattle::ShowRandomAdItem() {
    // Leaves before a number is drawn from an empty range.
    if (adItems.empty()) return;
    engine::Engine* eng = engine::Engine::Current();
    const int count = static_cast<int>(adItems.size());
    const int shown = eng ? eng->GetRandom().RangeInt(0, count) : 0;
    // Walks the whole list so that the item from the last visit is hidden again. With three items
    // and a draw of 1, items 0 and 2 are hidden and item 1 is shown. Without an engine the first
    // item is taken.
    for (int i = 0; i < count; ++i) SetActive(adItems[static_cast<std::size_t>(i)], i == shown);
}

void PanelPreBattle::RefreshPower() {
    archive::RoleDataArchive* role = Role();
    // The level is looked up only when a role exists, so the single null check below also covers
    // the role used for the team power.
    const auto level = role ? core::GameHelper::Instance().GetCurrentLevelData() : nullptr;
    if (level == nullptr) return;
    if (engine::ui::Label* l = recommandPowerLabel.Get()) l->text = std::to_string(level->RecommandPower);
    if (engine::ui::Label* l = currentPowerLabel.Get())
        l->text = PowerText(role->TotalData().TeamPower, level->RecommandPower);
}

// The first tile holds the weapon chosen by ShowWeapon and the second holds the other one. After a
// switch the two records trade tiles; the tiles themselves stay where they are.
void PanelPreBattle::RefreshWeapons() {
    if (shop::WeaponGridItem* item = goWeapon1.Get()) {
        item->dataArchive = core::GameHelper::Instance().GetWeaponDataArchiveByShowWeapon();
        ShowWeaponItem(*item);
    }
    if (shop::WeaponGridItem* item = goWeapon2.Get()) {
        item->dataArchive = core::GameHelper::Instance().GetWeaponDataArchiveNotShown();
        ShowWeaponItem(*item);
    }
}

void PanelPreBattle::ShowWeaponItem(shop::WeaponGridItem& item) const {
    if (item.dataArchive == nullptr) return;
    // The look of a tile comes from two sources: the star data gives the weapon's base record and
    // star, while the level comes from the player's own record. Colours and stars follow the star;
    // power and the name's suffix follow the level.
    const auto starData = core::GameHelper::Instance().GetWeaponStarData(item.dataArchive->WeaponID, core::OnMiss::Log);
    if (starData == nullptr || starData->WeaponBaseData == nullptr) return;
    const data::WeaponData& base = *starData->WeaponBaseData;
    const int star = starData->Star;
    const int level = item.dataArchive->Level;
    if (auto* s = item.gunTypeSprite.Get()) s->spriteName = base.WeaponTypeSpriteName();
    if (auto* l = item.gunTypeLabel.Get()) l->text = base.GetWeaponTypeDsp();
    if (auto* s = item.gunSprite.Get()) s->spriteName = base.Sprite;
    if (auto* l = item.powerLabel.Get())
        l->text = core::LocalizationUtility::GetValue4("TIP_POWER") + engine::ToText(base.GetP0Power(level));
    if (auto* l = item.gunNameLabel.Get()) {
        l->text = base.NameWithLevel(level);
        l->color = shop::WeaponQuality::GetGunNameColor(star);
    }
    if (auto* s = item.bannerSprite.Get()) s->color = shop::WeaponQuality::GetBannerColor(star);
    if (auto* s = item.bgSprite.Get()) s->color = shop::WeaponQuality::GetBgColor(star);
    std::vector<engine::ui::Sprite*> stars;
    // An empty handle goes in as null instead of being left out, so each star keeps its position
    // in the list.
    for (const auto& s : item.goStars) stars.push_back(s.Get());
    shop::WeaponQuality::UpdateStars(star, stars);
    if (auto* s = item.rank.Get()) s->spriteName = shop::WeaponQuality::QueryRankName(base.Rank);
}

void PanelPreBattle::OnRoleOpChanged(core::RoleOpType /*type*/) {
    RefreshPower();
    // The weapon colours exist once the shop's rules have handed over their tables, which is
    // not yet so when the archive loads; a hidden page draws its weapons when it shows.
    EntryUIController* controller = entryUIController.Get();
    GameObject* root = controller ? controller->goPanelPreBattle.Get() : nullptr;
    // The power labels above are refreshed even on a hidden page; only the weapon tiles wait.
    // ActiveInHierarchy also counts hidden parents, so a page under a switched-off root is treated
    // as hidden.
    if (root != nullptr && root->ActiveInHierarchy()) RefreshWeapons();
}

void PanelPreBattle::OnBattlePropChanged() {
    for (const auto& row : propItems)
        if (shop::PropBuyItem* item = row.Get()) item->RefreshItem();
}

void PanelPreBattle::OnStartClick(GameObject* /*button*/) {
    const auto level = LevelToStart();
    archive::PlayerArchive* archive = Archive();
    archive::RoleDataArchive* role = Role();
    if (level == nullptr || archive == nullptr || role == nullptr) return;
    // Energy comes before power, so a player who can't pay isn't asked about the power gap first.
    // Having exactly the needed amount is enough: 5 against a cost of 5 goes on. Nothing is
    // deducted yet.
    if (archive->Energy() < level->Energy) {
        if (EntryUIController* controller = entryUIController.Get()) controller->ShowBuyEnergyDialog();
        return;
    }
    // Looked up quietly because a level that was not played yet may have no record, which is no
    // error here.
    const auto record = archive->GetLevelDataArchive(level->ID, core::OnMiss::Quiet);
    // The warning is skipped when the team reaches the recommended power, equality included, or
    // when the level was passed before. A team of 900 against 1000 is asked on a new level but not
    // on a passed one.
    if (role->TotalData().TeamPower >= level->RecommandPower || (record && record->Pass)) {
        ConfirmStart();
        return;
    }
    engine::Handle<PanelPreBattle> self(this);
    // Returns at once; the start goes on in the callback if the player confirms. The dialog may
    // outlast this panel, hence the handle.
    const bool shown = shop::ShowPowerLackDialog(powerLackDialog, [self](GameObject*) {
        if (PanelPreBattle* p = self.Get()) p->ConfirmStart();
    });
    if (!shown) engine::Log::Error("Missing powerLackDialog error!");
}

void PanelPreBattle::ConfirmStart() {
    // Fetched again because this method may run from the dialog's callback, well after
    // OnStartClick made its checks.
    const auto level = LevelToStart();
    archive::PlayerArchive* archive = Archive();
    if (level == nullptr || archive == nullptr) return;
    // The energy is taken here, before the dialogue branch, so a start that leads into a dialogue
    // has already been paid for.
    core::GameHelper::Instance().LostReward(data::PropData::PropIDEnergy, level->Energy,
                                            core::ObtainMethodType::StartBattle);
    const auto dialogue = archive->GetDailogueDataArchive(level->ID, core::OnMiss::Quiet);
    if (dialogue && !dialogue->IsDone) {
        // Marked before the page opens, so the next start of this level skips the dialogue and
        // goes straight to StartLevel.
        dialogue->IsDone = true;
        if (EntryUIController* controller = entryUIController.Get()) controller->ShowNextPanel(GameUIType::Dailogue);
        return;
    }
    StartLevel(*level);
}

void PanelPreBattle::StartLevel(const data::LevelData& levelData) {
    core::GameHelper& helper = core::GameHelper::Instance();
    core::GameHelper::OpenUIType = GameUIType::InBattle;
    // Only dungeon levels touch the dungeon record and the round counters; other level types go
    // straight on to the loading steps.
    if (helper.LevelTypeIsDungeon()) {
        archive::PlayerArchive* archive = Archive();
        if (const auto dungeon = archive ? archive->GetDungeonDataArchive() : nullptr;
            dungeon && dungeon->FreeCount != 0)
            dungeon->FreeCount = 0;
        // A new run forgets the last round, a continued one keeps it. This comes before the
        // dungeon data is read below, so the start round is taken after the reset.
        if (!core::GameHelper::IsDungeonContinue && archive) archive->ResetDungeonLastRound();
        if (const auto current = helper.GetCurrentDungeonData())
            core::GameHelper::DungeonStartRound = current->dataKey.Round;
        core::GameHelper::IsDungeonLastRoundCleared = false;
        platform::AnalyseUtil::CountEventDungeon(levelData.GetName());
    }
    platform::AnalyseUtil::LevelBegin(levelData.ID);
    // The loading page goes up before the scene load is requested, so it covers the wait.
    if (EntryUIController* controller = entryUIController.Get()) controller->ShowNextPanel(GameUIType::Loading);
    if (engine::Engine* eng = engine::Engine::Current()) eng->GetScenes().LoadSceneAsync(levelData.ChapterPrefab);
    // Started last: the backup then includes the energy taken in ConfirmStart and the dungeon
    // changes made above.
    StartRoutine(SaveArchiveBackup());
}

engine::Routine PanelPreBattle::SaveArchiveBackup() {
    // Waits one frame, so that StartLevel has finished before the archive is written.
    co_await engine::wait::NextFrame();
    core::GameHelper::Instance().SaveArchiveBackupToLocal();
}

void PanelPreBattle::OnSwitchWeaponClick(GameObject* /*button*/) {
    archive::RoleDataArchive* role = Role();
    if (role == nullptr) return;
    // Flips between 1 and 2; a value other than 1 becomes 1.
    role->ShowWeapon = role->ShowWeapon == 1 ? 2 : 1;
    core::GameHelper& helper = core::GameHelper::Instance();
    // The tiles aren't redrawn in this method. That is left to OnRoleOpChanged, the panel's
    // handler for role changes, so a switch is drawn the same way as other equipment changes.
    helper.OnRoleOpTypeChanged(core::RoleOpType::WeaponEquip);
    helper.RaisePlayerInfoChanged();
    // Stays visible until EnterShow hides it at the next showing.
    SetActive(goSwitchSaved, true);
}

void PanelPreBattle::OnPropBuyDone(shop::PropBuyItem* item, bool success) {
    EntryUIController* controller = entryUIController.Get();
    if (controller == nullptr || item == nullptr) return;
    if (success) {
        controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_BUY_SUCC1"));
        return;
    }
    using PayPropType = data::PayData::PayPropType;
    // A failed purchase offers to buy the currency the item is priced in. Only coins are tested
    // for; any other price leads to the diamond offer.
    if (data::PropData::IsPropCoin(item->priceSpriteID))
        controller->ShowConfirmPayDialog(PayPropType::Coin, std::string(),
                                         core::LocalizationUtility::GetValue4("TIP_BUY_FAIL_COIN1"));
    else
        controller->ShowConfirmPayDialog(PayPropType::Diamond, std::string(),
                                         core::LocalizationUtility::GetValue4("TIP_BUY_FAIL_DIAMOND1"));
}

void PanelPreBattle::OnBackBtnClick(GameObject* /*button*/) {
    if (EntryUIController* controller = entryUIController.Get()) controller->BackPrevPanel();
}

void PanelPreBattle::OnTroopClick(GameObject* /*button*/) {
    if (EntryUIController* controller = entryUIController.Get()) controller->ShowNextPanel(GameUIType::CharInfo);
}

void PanelPreBattle::OnChangeWeaponClick(GameObject* /*button*/) {
    if (EntryUIController* controller = entryUIController.Get()) controller->ShowNextPanel(GameUIType::Warehouse);
}

void PanelPreBattle::OnEnhanceWeapon1Click(GameObject* /*button*/) {
    // Uses the same lookup as the first tile, so the button acts on the weapon drawn there. The
    // returned pointer is a temporary that lives until the end of this call.
    shop::ShowWeaponEnhance(entryUIController.Get(),
                            core::GameHelper::Instance().GetWeaponDataArchiveByShowWeapon().get());
}

void PanelPreBattle::OnEnhanceWeapon2Click(GameObject* /*button*/) {
    // The counterpart for the second tile. It asks for the record on each click, so after a switch
    // it follows the tile's new weapon.
    shop::ShowWeaponEnhance(entryUIController.Get(), core::GameHelper::Instance().GetWeaponDataArchiveNotShown().get());
}

void PanelPreBattle::OnAdClick(GameObject* /*button*/) {
    // Without the poster service the click does nothing.
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(rewards::SmartPosterType::S20_LevelSelect_Mystical, true);
}

}  // namespace frontend
