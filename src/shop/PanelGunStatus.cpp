/*
 * Carries out the actions of the weapon upgrade dialog: level-up, one-key maximum level, star-up
 * and the way to the levels that give a part. ShowWeaponEnhance comes first, as it puts the
 * archive's record into the dialog's UpgradeWeapon, where the upgrade handlers find their weapon.
 * The coin and diamond handlers check first, then spend, then refresh the dialog and raise the
 * player events. The one-key level is split in two: the press starts a purchase, and the level
 * rises when the payment result comes back through the bridge.
 */
#include "src/shop/PanelGunStatus.h"

#include <functional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/data/LevelData.h"
#include "src/data/PayData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/OskelAppUtil.h"
#include "src/shop/ShopFacade.h"
#include "src/shop/WeaponPartLevelDialog.h"
#include "src/shop/WeaponQuality.h"
#include "src/shop/WeaponStarMaterial.h"
#include "src/shop/WeaponUpDialog.h"

namespace shop {

LS_REGISTER_COMPONENT(PanelGunStatus, "shop.PanelGunStatus") {
    t.Field("goDialogPanel", &PanelGunStatus::goDialogPanel);
    t.Field("goDialogWeaponUp", &PanelGunStatus::goDialogWeaponUp);
    t.Field("goDialogPartGoLevel", &PanelGunStatus::goDialogPartGoLevel);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// "<name>_<star>" of the analytics lines.
std::string WeaponTag(const data::WeaponStarData& record) {
    // A record without base data gives an empty name, so star 3 is then tagged "_3".
    const std::string name = record.WeaponBaseData ? record.WeaponBaseData->Name() : std::string();
    return name + "_" + std::to_string(record.Star);
}

// A dialog callback that reaches the panel through a handle and does nothing once it is gone.
std::function<void(engine::GameObject*)> Via(PanelGunStatus* panel, void (PanelGunStatus::*handler)(engine::GameObject*)) {
    return [self = engine::Handle<PanelGunStatus>(panel), handler](engine::GameObject* sender) {
        if (PanelGunStatus* p = self.Get()) (p->*handler)(sender);
    };
}

}  // namespace

void PanelGunStatus::Awake() { controller_ = GetComponent<frontend::EntryUIController>(); }

void PanelGunStatus::Start() {
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(*this, [this](std::string payId, platform::PayResType result) {
            OnPayStateChangedEvent(payId, result);
        });
}

// Looked up at each call and null when the object is unset or lacks the component, so callers have
// to check the result.
WeaponUpDialog* PanelGunStatus::UpDialog() const {
    engine::GameObject* o = goDialogWeaponUp.Get();
    return o ? o->GetComponent<WeaponUpDialog>() : nullptr;
}

WeaponPartLevelDialog* PanelGunStatus::PartDialog() const {
    engine::GameObject* o = goDialogPartGoLevel.Get();
    return o ? o->GetComponent<WeaponPartLevelDialog>() : nullptr;
}

void PanelGunStatus::ShowWeaponEnhance(const archive::WeaponDataArchive* weapon) {
    WeaponUpDialog* dialog = UpDialog();
    const auto& archive = Helper().PlayerArchive;
    if (weapon == nullptr || dialog == nullptr || !archive) {
        engine::Log::Error("PanelGunStatus: no weapon or no upgrade dialog to show.");
        return;
    }
    // The dialog works on the archive's own record, never on a caller's copy.
    auto owned = archive->WeaponDatas().FindOrNull(weapon->SeqID);
    const auto record = owned ? Helper().GetWeaponStarData(owned->WeaponID, core::OnMiss::Log) : nullptr;
    if (!owned || !record || !record->WeaponBaseData) {
        // The ids come from the caller's weapon because owned may be null here.
        engine::Log::Error("PanelGunStatus: the weapon " + weapon->SeqID + "/" + weapon->WeaponID +
                           " has no star or base record; not opened.");
        return;
    }
    SetShown(goDialogPanel, true);
    SetShown(goDialogPartGoLevel, false);
    // The callbacks are assigned, not added, so opening the dialog again replaces them and a press
    // is handled once. They and the weapon are set before ShowDialog, so the dialog opens with
    // both in place.
    dialog->OnLevelUpBtnClick = Via(this, &PanelGunStatus::OnLevelUpBtnClick);
    dialog->OnLevelMaxBtnClick = Via(this, &PanelGunStatus::OnLevelMaxBtnClick);
    dialog->OnStarUpCoinBtnClick = Via(this, &PanelGunStatus::OnStarUpCoinBtnClick);
    dialog->OnStarUpDiamondBtnClick = Via(this, &PanelGunStatus::OnStarUpDiamondBtnClick);
    dialog->OnCloseBtnClick = Via(this, &PanelGunStatus::OnCloseBtnClick);
    dialog->OnPartGoBtnClick = Via(this, &PanelGunStatus::OnPartGoBtnClick);
    dialog->UpgradeWeapon = owned;
    dialog->ShowDialog();
}

// --- level-up ---

void PanelGunStatus::OnLevelUpBtnClick(engine::GameObject* /*sender*/) {
    WeaponUpDialog* dialog = UpDialog();
    const auto& archive = Helper().PlayerArchive;
    if (dialog == nullptr || !dialog->UpgradeWeapon || !archive) return;
    auto& weapon = *dialog->UpgradeWeapon;
    const auto record = dialog->QueryWeaponStar();
    if (!record) return;
    // The button shows only below the star's highest level; a press that arrives later is refused.
    if (weapon.Level >= WeaponQuality::QueryMaxLevel(record->Star)) {
        engine::Log::Warning("PanelGunStatus: " + weapon.SeqID + " is at its star's highest level.");
        return;
    }
    frontend::EntryUIController* controller = controller_.Get();
    // Coins and then every part cell are checked before anything is taken, so a shortage in the
    // last cell leaves the player's goods untouched.
    if (archive->Coin() < dialog->QueryLevelUpCoin()) {
        if (controller)
            controller->ShowConfirmPayDialog(data::PayData::PayPropType::Coin, "",
                    core::Localize("TIP_LEVEL_UP_COIN1"));
        return;
    }
    const auto cells = dialog->PartItems();
    for (WeaponPartUpItem* cell : cells)
        if (!cell->IsPartEnough()) {
            if (controller) controller->ShowConfirmDialog(core::Localize("TIP_LEVEL_UP_PART1"));
            return;
        }
    platform::AnalyseUtil::CountEventLevelUpWeapon("升级" + WeaponTag(*record));
    // Pays from the same cell list that was just checked.
    for (WeaponPartUpItem* cell : cells)
        Helper().LostReward(cell->partID, cell->partReqAmount, core::ObtainMethodType::WeaponLevelUp);
    // The price is queried a second time, so this has to stay ahead of the level change for the
    // amount paid to match the amount checked.
    Helper().LostReward("63002", dialog->QueryLevelUpCoin(), core::ObtainMethodType::WeaponLevelUp);
    Helper().PlayerMoneyChangedEvent();
    archive->UpdateTaskInfo1("1005", 1);
    weapon.Level += 1;
    // The refresh follows the new level so that the dialog shows it; the effect plays last, on the
    // updated dialog.
    dialog->RefreshDialog();
    Helper().OnRoleOpTypeChanged(core::RoleOpType::WeaponEquip);
    Helper().RaisePlayerInfoChanged();
    dialog->ShowUpEffect();
}

// --- one-key maximum level ---

void PanelGunStatus::OnLevelMaxBtnClick(engine::GameObject* /*sender*/) {
    // Refuses a second purchase while one is being paid. The weapon is not stored with the
    // purchase: ApplyOneKeyMaxLevel reads the dialog's UpgradeWeapon when the result arrives.
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    if (bridge != nullptr && bridge->IsPaying) return;
    purchase_.Buy(data::PayData::PayID15_OneKeyMaxLevel_Y1800);
}

void PanelGunStatus::OnPayStateChangedEvent(const std::string& payId, platform::PayResType result) {
    // Results of purchases started elsewhere, for example in PanelBuyDiamond, reach this listener
    // too; Accept keeps them from raising a weapon.
    if (!purchase_.Accept(payId, result)) return;
    ApplyOneKeyMaxLevel();
    rewards::PayPurchase::Grant(payId, core::ObtainMethodType2::CostCashOneKeyMax);
}

void PanelGunStatus::ApplyOneKeyMaxLevel() {
    WeaponUpDialog* dialog = UpDialog();
    const auto& archive = Helper().PlayerArchive;
    const auto record = dialog ? dialog->QueryWeaponStar() : nullptr;
    if (!record || !archive) {
        engine::Log::Error("PanelGunStatus: no weapon to raise to its highest level.");
        return;
    }
    platform::AnalyseUtil::CountEventLevelUpWeapon("一键升级" + WeaponTag(*record));
    archive->UpdateTaskInfo1("1005", 1);
    // Jumps straight to the highest level of the current star, so with a limit of 20 a weapon at 7
    // becomes 20. No parts or coins are taken, as the purchase has paid for it.
    dialog->UpgradeWeapon->Level = WeaponQuality::QueryMaxLevel(record->Star);
    dialog->RefreshDialog();
    Helper().OnRoleOpTypeChanged(core::RoleOpType::WeaponEquip);
    Helper().RaisePlayerInfoChanged();
    dialog->ShowUpEffect();
}

// --- star-up ---

bool PanelGunStatus::HasNextStar() const {
    WeaponUpDialog* dialog = UpDialog();
    const auto record = dialog ? dialog->QueryWeaponStar() : nullptr;
    if (!record) return false;
    // The star is padded to two digits: base id "B" at star 2 looks for "B03", and at star 9 for
    // "B10".
    const std::string next = record->WeaponBaseID + engine::Format("{0:D2}", record->Star + 1);
    // A miss is the normal answer at the top star, so it is not logged.
    return Helper().GetWeaponStarData(next, core::OnMiss::Quiet) != nullptr;
}

// The materials were chosen earlier and the archive may have changed since, so each one is checked
// again just before it is spent.
bool PanelGunStatus::MaterialsStillFit() const {
    WeaponUpDialog* dialog = UpDialog();
    const auto& archive = Helper().PlayerArchive;
    if (dialog == nullptr || !dialog->UpgradeWeapon || !archive) return false;
    const std::string required = WeaponQuality::QueryMaterialWeaponID(dialog->UpgradeWeapon->WeaponID);
    for (const auto& material : dialog->starUpMaterials) {
        if (!material) return false;
        const auto owned = archive->WeaponDatas().FindOrNull(material->SeqID);
        // Compares the objects themselves: the archive must still hold this very record under its
        // SeqID. A weapon removed meanwhile gives null and fails, and so does the weapon being
        // upgraded.
        if (owned != material || owned == dialog->UpgradeWeapon) return false;
        // Equipped weapons and those marked IsHdieWeapon are never consumed, and the id must be
        // the one required for the upgraded weapon.
        if (owned->Equip || owned->IsHdieWeapon || owned->WeaponID != required) return false;
    }
    // An empty list also ends here with true, so IsMaterialFull has to be asked before this
    // method.
    return true;
}

void PanelGunStatus::OnStarUpCoinBtnClick(engine::GameObject* /*sender*/) {
    WeaponUpDialog* dialog = UpDialog();
    const auto& archive = Helper().PlayerArchive;
    if (dialog == nullptr || !dialog->UpgradeWeapon || !archive) return;
    frontend::EntryUIController* controller = controller_.Get();
    // Read once and kept, so the amount checked is the amount paid, even though the materials are
    // consumed in between.
    const int coins = dialog->QueryStarUpCoin();
    if (archive->Coin() < coins) {
        if (controller)
            controller->ShowConfirmPayDialog(data::PayData::PayPropType::Coin, "", core::Localize("TIP_STAR_UP_COIN2"));
        return;
    }
    if (!dialog->IsMaterialFull()) {
        if (controller) controller->ShowConfirmDialog(core::Localize("TIP_STAR_UP_MATERIAL1"));
        return;
    }
    // Nothing is spent before the star-up is sure.
    if (!HasNextStar()) {
        if (controller) controller->ShowConfirmDialog(core::Localize("TIP_STAR_UP_TOP1"));
        return;
    }
    if (!MaterialsStillFit()) {
        engine::Log::Warning("PanelGunStatus: a chosen material is no longer fit; star-up refused.");
        // Redraws the dialog before the message, as its shown choice no longer matches the
        // archive.
        dialog->RefreshDialog();
        if (controller) controller->ShowConfirmDialog(core::Localize("TIP_STAR_UP_MATERIAL1"));
        return;
    }
    dialog->CostMaterials();
    Helper().LostReward("63002", coins, core::ObtainMethodType::WeaponStarUp);
    Helper().PlayerMoneyChangedEvent();
    // Decides whether FinishStarUp runs. Neither this handler nor FinishStarUp writes the weapon's
    // star itself, so this call must not be dropped as a mere repeat of HasNextStar.
    if (!Helper().CanAdvanceWeapon(*dialog->UpgradeWeapon)) {
        if (controller) controller->ShowConfirmDialog(core::Localize("TIP_STAR_UP_TOP1"));
        return;
    }
    FinishStarUp("进阶");
}

// The diamond path replaces both coins and materials: chosen materials are neither required nor
// consumed here.
void PanelGunStatus::OnStarUpDiamondBtnClick(engine::GameObject* /*sender*/) {
    WeaponUpDialog* dialog = UpDialog();
    const auto& archive = Helper().PlayerArchive;
    if (dialog == nullptr || !dialog->UpgradeWeapon || !archive) return;
    // A base without price row is offered the coin path only.
    if (!dialog->HasStarUpDiamond()) {
        engine::Log::Warning("PanelGunStatus: " + dialog->UpgradeWeapon->WeaponID +
                             " has no star-up price row; no diamond star-up.");
        return;
    }
    frontend::EntryUIController* controller = controller_.Get();
    // As in the coin path, one reading of the price serves both the check and the payment.
    const int diamonds = dialog->QueryStarUpDiamond();
    if (archive->Diamond() < diamonds) {
        if (controller)
            controller->ShowConfirmPayDialog(data::PayData::PayPropType::Diamond, "",
                                             core::Localize("TIP_STAR_UP_DIAMOND2"));
        return;
    }
    if (!HasNextStar()) {
        if (controller) controller->ShowConfirmDialog(core::Localize("TIP_STAR_UP_TOP1"));
        return;
    }
    Helper().LostReward("63003", diamonds, core::ObtainMethodType::WeaponStarUp);
    Helper().PlayerMoneyChangedEvent();
    if (!Helper().CanAdvanceWeapon(*dialog->UpgradeWeapon)) {
        if (controller) controller->ShowConfirmDialog(core::Localize("TIP_STAR_UP_TOP1"));
        return;
    }
    FinishStarUp("一键进阶");
}

// Common end of both star-up paths; countTitle just tells them apart in the analytics. It uses the
// dialog without a null check, so a caller must have made sure of the dialog and its
// UpgradeWeapon.
void PanelGunStatus::FinishStarUp(const std::string& countTitle) {
    WeaponUpDialog* dialog = UpDialog();
    // Queried afresh instead of being passed in, so the tag follows the weapon as it stands after
    // the star-up call.
    const auto record = dialog->QueryWeaponStar();
    if (record) platform::AnalyseUtil::CountEventStarUpWeapon(countTitle + WeaponTag(*record));
    // The success dialog is optional, and it gets its weapon before it is shown.
    if (WeaponStarUpSucDialog* success = dialog->starUpSucDailog.Get()) {
        success->toArchiveData = dialog->UpgradeWeapon;
        success->EnterShow();
    }
    dialog->RefreshDialog();
    // Reports WeaponAddRemove where the level paths report WeaponEquip; the coin path has consumed
    // other weapons as materials.
    Helper().OnRoleOpTypeChanged(core::RoleOpType::WeaponAddRemove);
    Helper().RaisePlayerInfoChanged();
}

// --- close and part sources ---

void PanelGunStatus::OnCloseBtnClick(engine::GameObject* /*sender*/) { SetShown(goDialogPanel, false); }

// The sender must carry the WeaponPartUpItem whose part is looked for. The part dialog takes the
// place of the upgrade dialog, whose weapon and callbacks stay as they are for the way back.
void PanelGunStatus::OnPartGoBtnClick(engine::GameObject* cell) {
    WeaponPartLevelDialog* partDialog = PartDialog();
    auto* part = cell ? cell->GetComponent<WeaponPartUpItem>() : nullptr;
    if (partDialog == nullptr || part == nullptr) return;
    SetShown(goDialogPanel, true);
    SetShown(goDialogWeaponUp, false);
    partDialog->OnGoLevelBtnClick = Via(this, &PanelGunStatus::OnGoLevelBtnClick);
    partDialog->OnCloseBtnClick = Via(this, &PanelGunStatus::OnPartDialogCloseBtnClick);
    // The part is set before ShowDialog so that the dialog opens on it.
    partDialog->SetPartId(part->partID);
    partDialog->ShowDialog();
}

void PanelGunStatus::OnGoLevelBtnClick(engine::GameObject* row) {
    auto* item = row ? row->GetComponent<WeaponPartLevelItem>() : nullptr;
    // A row without a source level leaves the dialog open and changes nothing.
    if (item == nullptr || !item->SourceLevel()) return;
    SetShown(goDialogPanel, false);
    // The level is selected before the page changes, so the level page opens with the choice
    // already made.
    Helper().SelectNormalLevel(*item->SourceLevel());
    if (frontend::EntryUIController* controller = controller_.Get())
        controller->ShowNextPanel(frontend::GameUIType::LevelSelect);
}

// Undoes the swap of OnPartGoBtnClick. The upgrade dialog is just made visible again, without a
// new pass through ShowWeaponEnhance, so it still holds the same weapon.
void PanelGunStatus::OnPartDialogCloseBtnClick(engine::GameObject* /*sender*/) {
    SetShown(goDialogPanel, true);
    SetShown(goDialogWeaponUp, true);
    SetShown(goDialogPartGoLevel, false);
}

}  // namespace shop
