/*
 * Draws the character screen for the player or a mercenary and handles the mercenary view's
 * buttons. Both views refresh through RefreshView, which updates the role buttons, runs the view's
 * own stats and model step, and then points the equipment panel at the same role. The order
 * matters, because the mercenary view reads its data from the button that was just updated. The
 * model, weapon and animator on display are kept in PanelCharInfo, so either view can clear what
 * the other one placed.
 */
#include "src/frontend/CharInfoViews.h"

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toggle.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerTotalData.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlMerc.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/EquipData.h"
#include "src/data/MercData.h"
#include "src/data/MercSkillData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/CharEquipsPanel.h"
#include "src/frontend/CharScreenUtil.h"
#include "src/frontend/CharSelectItem.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MercDialogs.h"
#include "src/frontend/NotifyNewFlag.h"
#include "src/frontend/PanelCharInfo.h"
#include "src/frontend/PanelMercUp.h"
#include "src/frontend/TutorialManager.h"
#include "src/shop/ShopPages.h"
#include "src/shop/WeaponGridItem.h"

namespace frontend {

// Registered without fields: EntryUI, CharInfoPanel and SelectedItem are not among the named
// fields of the derived views either, so they have to be assigned in code.
LS_REGISTER_COMPONENT(CharInfoBase, "frontend.CharInfoBase") {}
LS_REGISTER_COMPONENT(CharInfoPlayer, "frontend.CharInfoPlayer") {
    t.Field("playerPower", &CharInfoPlayer::playerPower);
    t.Field("playerLevel", &CharInfoPlayer::playerLevel);
    t.Field("playerExp", &CharInfoPlayer::playerExp);
    t.Field("playerExpProgress", &CharInfoPlayer::playerExpProgress);
    t.Field("playerHp", &CharInfoPlayer::playerHp);
    t.Field("playerDef", &CharInfoPlayer::playerDef);
    t.Field("playerCritical", &CharInfoPlayer::playerCritical);
    t.Field("playerChangeMag", &CharInfoPlayer::playerChangeMag);
    t.Field("playerAttack", &CharInfoPlayer::playerAttack);
    t.Field("playerPierce", &CharInfoPlayer::playerPierce);
}
LS_REGISTER_COMPONENT(CharInfoMerc, "frontend.CharInfoMerc") {
    t.Field("weaponSelecter", &CharInfoMerc::weaponSelecter);
    t.Field("mercPower", &CharInfoMerc::mercPower);
    t.Field("mercLevel", &CharInfoMerc::mercLevel);
    t.Field("mercExp", &CharInfoMerc::mercExp);
    t.Field("mercExpProgress", &CharInfoMerc::mercExpProgress);
    t.Field("mercSkillIcon", &CharInfoMerc::mercSkillIcon);
    t.Field("mercSkillDec", &CharInfoMerc::mercSkillDec);
    t.Field("goMercLevelUpBtn", &CharInfoMerc::goMercLevelUpBtn);
    t.Field("infoPanelNoWeapon", &CharInfoMerc::infoPanelNoWeapon);
    t.Field("needGunTypeSprite", &CharInfoMerc::needGunTypeSprite);
    t.Field("needGunTypeLabel", &CharInfoMerc::needGunTypeLabel);
    t.Field("goNoGunEquipBtn", &CharInfoMerc::goNoGunEquipBtn);
    t.Field("infoPanelHasWeapon", &CharInfoMerc::infoPanelHasWeapon);
    t.Field("hasGunWeaponItem", &CharInfoMerc::hasGunWeaponItem);
    t.Field("goMercExchangeBtn", &CharInfoMerc::goMercExchangeBtn);
    t.Field("goMercClearBtn", &CharInfoMerc::goMercClearBtn);
}

using namespace charscreen;

namespace {

// Floors a display value and writes it in plain decimal.
std::string Floor(float value) { return std::to_string(static_cast<long long>(std::floor(value))); }

void SetBar(const engine::Handle<engine::ui::ProgressBar>& bar, float value) {
    if (engine::ui::ProgressBar* b = bar.Get()) b->SetValue(value);
}

}  // namespace

// --- CharInfoBase ---

void CharInfoBase::Refresh() {
    // Redraws the role buttons only. The derived views override this and reach it through
    // RefreshView.
    RefreshPlayerItem();
    RefreshMercItems();
}

PanelCharInfo* CharInfoBase::RefreshView(const std::function<void()>& showRole,
                                         void (CharEquipsPanel::*selectRole)()) {
    if (Archive() == nullptr) return nullptr;  // nothing to show before the archive is loaded
    // The qualified name bypasses virtual dispatch. A plain Refresh() would call the derived
    // view's override, which calls RefreshView again without end. It runs before showRole because
    // it refills the ItemData that CurrentMerc reads.
    CharInfoBase::Refresh();
    showRole();
    PanelCharInfo* screen = CharInfoPanel.Get();
    if (screen == nullptr) return nullptr;
    if (CharEquipsPanel* equips = screen->EquipsPanel()) {
        (equips->*selectRole)();
        // The role is selected first, so the slots are redrawn with the new owner in place and not
        // the previous role's.
        equips->Refresh();
    }
    return screen;
}

// Button 0 belongs to the player; the mercenary buttons follow it.
void CharInfoBase::RefreshPlayerItem() {
    PanelCharInfo* screen = CharInfoPanel.Get();
    if (screen && !screen->roleSelectBtns.empty())
        if (CharSelectItemBase* item = screen->roleSelectBtns[0].Get()) item->Refresh();
}

// Copies the state of the three team slots into buttons 1 to 3 and redraws them. With fewer
// buttons than RoleBtnCount it logs the two counts and leaves all the mercenary buttons as they
// were. The loop indexes up to 3, so RoleBtnCount must not drop below 4.
void CharInfoBase::RefreshMercItems() {
    PanelCharInfo* screen = CharInfoPanel.Get();
    if (screen == nullptr) return;
    const int count = static_cast<int>(screen->roleSelectBtns.size());
    if (count < screen->RoleBtnCount()) {
        engine::Log::Error("角色数量设定错误！" + std::to_string(count) + "/" + std::to_string(screen->RoleBtnCount()));
        return;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    const bool passed = TutorialManager::Instance().IsTutorialPassed();
    const int level = RoleLevel();
    // Row i describes button i + 1, so the rows must stay in button order. Each one ties an unlock
    // level to the mercenary in that slot and to the slot type that OnClearBtnClick later uses to
    // empty it.
    const struct {
        int unlock;
        std::shared_ptr<archive::MercDataArchive> merc;
        archive::MercType slot;
    } slots[] = {
        {core::GameHelper::MercSlot1UnlockLevel, helper.GetMercDataArchiveSeqID1(), archive::MercType::No1},
        {core::GameHelper::MercSlot2UnlockLevel, helper.GetMercDataArchiveSeqID2(), archive::MercType::No2},
        {core::GameHelper::MercSlot3UnlockLevel, helper.GetMercDataArchiveSeqID3(), archive::MercType::No3},
    };
    for (int i = 0; i < 3; ++i) {
        auto* item = dynamic_cast<CharSelectItemMerc*>(screen->roleSelectBtns[static_cast<std::size_t>(i + 1)].Get());
        if (item == nullptr) continue;
        // Both conditions must be met to open a slot. With an unlock level of 15, say, level 14 is
        // locked, and level 15 is open only once the tutorial has been passed.
        item->IsLocked = level < slots[i].unlock || !passed;
        item->UnlockLevel = slots[i].unlock;
        // An empty slot stores null here, which also removes a mercenary who has left the team.
        // HasRole follows from the same pointer and later decides whether ShowInfoPanels shows the
        // panels. Everything is assigned before the button redraws itself.
        item->ItemData = slots[i].merc;
        item->HasRole = slots[i].merc != nullptr;
        item->SlotType = slots[i].slot;
        item->Refresh();
    }
}

// Removes the displayed role and forgets its weapon. Both ShowRole methods call it before their
// lookups, so a missing skin, mercenary or weapon record leaves the display point empty instead of
// showing the previous role.
void CharInfoBase::ClearPlayerShow() {
    PanelCharInfo* screen = CharInfoPanel.Get();
    if (screen == nullptr) return;
    screen->WeaponShow = nullptr;  // a child of the role model, it goes with it
    if (engine::GameObject* model = screen->PlayerShow.Get()) model->GetWorld()->Destroy(model);
    screen->PlayerShow = nullptr;
}

// Removes the weapon alone and keeps the role model.
void CharInfoBase::ClearWeaponShow() {
    PanelCharInfo* screen = CharInfoPanel.Get();
    if (screen == nullptr) return;
    if (engine::GameObject* model = screen->WeaponShow.Get()) model->GetWorld()->Destroy(model);
    screen->WeaponShow = nullptr;
}

// The weapon record picks the animation, since the pose depends on what is held. Only Female
// selects AnimFemale; every other gender value gets AnimMale.
std::string CharInfoBase::GetAnimatorPath(data::GenderType gender, const data::WeaponData& weapon) {
    return "Roles/" + (gender == data::GenderType::Female ? weapon.AnimFemale : weapon.AnimMale);
}

// Places the model and records it in the screen, together with its animator. It does not remove an
// earlier model, so the caller must run ClearPlayerShow first or the old one stays in the world
// with no handle to it.
engine::GameObject* CharInfoBase::PlaceRole(const std::string& path, const std::string& name,
                                            const std::string& controller) {
    PanelCharInfo* screen = CharInfoPanel.Get();
    engine::GameObject* point = screen ? screen->goCharBirthPoint.Get() : nullptr;
    engine::Engine* eng = engine::Engine::Current();
    const engine::Template* prefab = eng ? eng->GetResources().Load<engine::Template>(path) : nullptr;
    if (point == nullptr || prefab == nullptr) return nullptr;
    engine::Transform* at = point->GetTransform();
    // The model becomes a sibling of the display point, not its child. Copying the point's local
    // scale therefore gives it the same size, as both are scaled by the same parent.
    engine::GameObject* model = engine::Instantiate(*prefab, at->GetPosition(), at->GetRotation(), point->GetParent());
    if (model == nullptr) return nullptr;
    model->GetTransform()->SetLocalScale(at->GetLocalScale());
    model->SetName(name);
    // Recorded before the animator is looked up, so a model without "Fbx_Char" can still be
    // cleared later. In that case RoleAnimator becomes null and no longer refers to the previous
    // model's animator.
    screen->PlayerShow = model;
    engine::GameObject* body = model->FindChild("Fbx_Char");
    engine::Animator* animator = body ? body->GetComponent<engine::Animator>() : nullptr;
    screen->RoleAnimator = animator;
    if (animator) animator->SetController(controller);
    return model;
}

void CharInfoBase::PlaceWeapon(engine::GameObject* hand, const data::WeaponData& weapon, const std::string& name) {
    PanelCharInfo* screen = CharInfoPanel.Get();
    engine::GameObject* point = screen ? screen->goCharBirthPoint.Get() : nullptr;
    engine::Engine* eng = engine::Engine::Current();
    const engine::Template* prefab =
        eng ? eng->GetResources().Load<engine::Template>("Weapons/" + weapon.Prefab) : nullptr;
    screen->WeaponHand = hand;
    if (hand == nullptr || point == nullptr || prefab == nullptr) return;
    engine::Transform* at = hand->GetTransform();
    engine::GameObject* model = engine::Instantiate(*prefab, at->GetPosition(), at->GetRotation(), hand);
    if (model == nullptr) return;
    // The weapon takes its position and rotation from the hand but its local scale from the
    // display point, the same value PlaceRole gives the role.
    model->GetTransform()->SetLocalScale(point->GetTransform()->GetLocalScale());
    model->SetName(name);
    screen->WeaponShow = model;
}

// Control supplies the hand and Role the battle behaviour to switch off, so the player and
// mercenary models share these steps although their components differ. A model without Control, or
// without a hand set in it, is shown unarmed.
template <class Control, class Role>
void CharInfoBase::DressModel(engine::GameObject* model, const data::WeaponData& weapon, const std::string& weaponName) {
    // Clearing first also means that WeaponShow is null if PlaceWeapon fails, so the ShowMode step
    // below cannot pick up an earlier weapon.
    ClearWeaponShow();
    auto* control = model->GetComponent<Control>();
    engine::Transform* hand = control ? control->weaponHand.Get() : nullptr;
    PlaceWeapon(hand ? hand->GetGameObject() : nullptr, weapon, weaponName);
    // Display models: the battle behaviour goes in the frame they were made.
    if (auto* role = model->GetComponent<Role>()) role->ShowMode();
    if (engine::GameObject* shown = CharInfoPanel.Get()->WeaponShow.Get())
        if (auto* arm = shown->GetComponent<battle::WeaponArmPlayer>()) arm->ShowMode();
}

// --- CharInfoPlayer ---

void CharInfoPlayer::SelectItem() {
    // Turns on the chosen button's toggle, so the marked button agrees with the view even when the
    // selection did not come from a click on it.
    if (CharSelectItemBase* item = SelectedItem.Get())
        if (auto* toggle = item->GetComponent<engine::ui::Toggle>()) toggle->Set(true);
    Refresh();
}

void CharInfoPlayer::Refresh() {
    const auto showRole = [this] {
        RefreshStats();
        ShowRole();
    };
    // Null means that the archive or the screen is missing. The info panels then keep their
    // visibility.
    PanelCharInfo* screen = RefreshView(showRole, &CharEquipsPanel::SelectPlayer);
    if (screen == nullptr) return;
    SetActive(screen->infoPanelPlayer, true);
    SetActive(screen->infoPanelMerc, false);
    SetActive(screen->infoPanelEquips, true);
}

// Fills the labels from two sources. Power, HP and defence come from the archive's totals, while
// critical, magazine, attack and pierce come from a weapon record built up here with level, skin,
// role and equipment bonuses.
void CharInfoPlayer::RefreshStats() {
    archive::PlayerArchive* archive = Archive();
    if (archive == nullptr || archive->RoleData() == nullptr) return;
    core::GameHelper& helper = core::GameHelper::Instance();
    archive::RoleDataArchive& role = *archive->RoleData();
    archive::PlayerTotalData& totals = role.TotalData();
    // The totals are stored values, so they are recalculated before Power, Hp, Def and EquipSum
    // are read below.
    totals.Recalculate();
    // A ShowWeapon of 1 means the first weapon and any other value the second. The same flag picks
    // both the star record and the owned weapon, so the base values and the level belong to one
    // weapon.
    const bool first = role.ShowWeapon == 1;
    const auto star = first ? helper.GetWeaponStarDataNo1() : helper.GetWeaponStarDataNo2();
    const auto held = archive->GetWeaponDataArchiveById(first ? archive->WeaponSeqID1() : archive->WeaponSeqID2());
    // A local record takes the level and bonuses. The base record is shared by all users of that
    // weapon kind, so changing it directly would alter their values and add the bonuses again at
    // each refresh.
    data::WeaponData shown;
    if (star && star->WeaponBaseData) shown.UpdateData(star->WeaponBaseData.get());
    // Without an owned weapon in the slot the values are those of level 1.
    shown.SetEquipLevel(held ? held->Level : 1);
    const auto skin = helper.GetCurrentPlayerSkinData();
    shown.UpdatePlayerSkinData(skin.get());
    const auto roleData = helper.GetRoleData();
    shown.AddEquipP1Attack(roleData.get());
    shown.AddEquipProp(&totals.EquipSum);
    // Experience is shown against the role record's NextExp: 30 of 100 reads "30/100". A missing
    // role record makes the second number 0.
    const int next = roleData ? roleData->NextExp : 0;
    SetText(playerPower, std::to_string(totals.Power));
    SetText(playerLevel, std::to_string(role.RoleLevel));
    SetText(playerExp, std::to_string(archive->Exp()) + "/" + std::to_string(next));
    SetBar(playerExpProgress, Fraction(archive->Exp(), next));
    SetText(playerHp, std::to_string(totals.Hp));
    SetText(playerDef, std::to_string(totals.Def));
    SetText(playerCritical, Floor(shown.EquipP2Critical()));
    SetText(playerChangeMag, std::to_string(shown.EquipP4Mag()));
    SetText(playerAttack, Floor(shown.EquipP1Attack()));
    SetText(playerPierce, std::to_string(shown.EquipP11Pierce()));
}

// Rebuilds the model from the current skin and the weapon chosen by ShowWeapon. Both records are
// needed: the skin gives the prefab and gender, the weapon the animator path. If either is
// missing, the display stays empty.
void CharInfoPlayer::ShowRole() {
    ClearPlayerShow();
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto skin = helper.GetCurrentPlayerSkinData();
    const auto weapon = helper.GetWeaponDataArchiveByShowWeapon();
    const auto star = weapon ? helper.GetWeaponStarData(weapon->WeaponID, core::OnMiss::Log) : nullptr;
    const data::WeaponData* w = star ? star->WeaponBaseData.get() : nullptr;
    if (skin == nullptr || w == nullptr) return;
    engine::GameObject* model = PlaceRole("Roles/" + skin->Prefab, skin->ID, GetAnimatorPath(skin->Gender, *w));
    if (model == nullptr) return;
    DressModel<battle::WeaponControlPlayer, battle::RolePlayer>(model, *w, weapon->SeqID);
}

// --- CharInfoMerc ---

void CharInfoMerc::Awake() {
    Bind(goMercLevelUpBtn, this, &CharInfoMerc::OnLevelUpBtnClick);
    Bind(goMercExchangeBtn, this, &CharInfoMerc::OnExchangeBtnClick);
    Bind(goMercClearBtn, this, &CharInfoMerc::OnClearBtnClick);
    Bind(goNoGunEquipBtn, this, &CharInfoMerc::OnNoGunEquipBtnClick);
    // The callbacks hold a handle, not a raw pointer. They are stored in other components, so each
    // one resolves the handle when it runs and does nothing if the view is gone.
    engine::Handle<CharInfoMerc> self(this);
    if (shop::WeaponGridItem* item = hasGunWeaponItem.Get()) {
        item->OnEquipBtnClick = [self](engine::GameObject* b) {
            if (CharInfoMerc* v = self.Get()) v->OnWeaponSwitchClick(b);
        };
        item->OnEnhanceBtnClick = [self](engine::GameObject* b) {
            if (CharInfoMerc* v = self.Get()) v->OnWeaponEnhanceClick(b);
        };
    }
    if (MercWeaponSelectPanel* picker = weaponSelecter.Get())
        picker->OnWeaponChanged = [self] {
            if (CharInfoMerc* v = self.Get()) v->OnMercWeaponChanged();
        };
}

CharSelectItemMerc* CharInfoMerc::GetRoleCategoryBtn() const {
    CharSelectItemBase* item = SelectedItem.Get();
    // IsMerc guards the static_cast: the selected item is held as the base type and may be the
    // player's button.
    return item && item->IsMerc() ? static_cast<CharSelectItemMerc*>(item) : nullptr;
}

archive::MercDataArchive* CharInfoMerc::CurrentMerc() const {
    CharSelectItemMerc* item = GetRoleCategoryBtn();
    return item ? item->ItemData.get() : nullptr;
}

bool CharInfoMerc::HasWeapon() const {
    const archive::MercDataArchive* merc = CurrentMerc();
    // Tests the mercenary's WeaponEquip flag and does not look the weapon up in the archive.
    return merc && merc->WeaponEquip;
}

void CharInfoMerc::SelectItem() {
    // Refresh comes first because it reloads the button's ItemData from the team slots. Checked
    // before that, HasMercData could answer for a mercenary who has since left. If the slot is
    // still empty, the mercenary selection opens.
    Refresh();
    if (!HasMercData())
        if (EntryUIController* controller = EntryUI.Get()) controller->ShowNextPanel(GameUIType::MercSelect);
}

void CharInfoMerc::Refresh() {
    const auto showRole = [this] {
        RefreshStats();
        ShowRole();
    };
    PanelCharInfo* screen = RefreshView(showRole, &CharEquipsPanel::SelectMerc);
    if (screen == nullptr) return;
    // Runs only when RefreshView found a screen, which ShowInfoPanels relies on.
    RefreshWeaponInfo();
    ShowInfoPanels();
}

void CharInfoMerc::RefreshStats() {
    archive::MercDataArchive* merc = CurrentMerc();
    // An empty slot leaves the old texts in the labels. They are not seen, because ShowInfoPanels
    // hides the panel when the button has no role.
    if (merc == nullptr) return;
    core::GameHelper& helper = core::GameHelper::Instance();
    // Brings TotalData up to date before P0Power is read.
    merc->RecalculateTotals();
    const int need = data::MercData::LevelUpExp(merc->Level);
    SetText(mercPower, Floor(merc->TotalData().P0Power));
    SetText(mercLevel, std::to_string(merc->Level));
    SetText(mercExp, std::to_string(merc->Exp) + "/" + std::to_string(need));
    SetBar(mercExpProgress, Fraction(merc->Exp, need));
    if (const auto base = helper.GetMercData(*merc, core::OnMiss::Log))
        if (const auto skill = helper.GetMercSkillData(*base, core::OnMiss::Log)) {
            SetSprite(mercSkillIcon, skill->Icon);
            SetText(mercSkillDec, skill->SkillDes());
        }
    // The button's new flag uses PanelMercUp's own test, so the hint and the upgrade panel apply
    // the same rule.
    if (engine::GameObject* button = goMercLevelUpBtn.Get())
        if (NotifyNewFlag* flag = button->GetComponent<NotifyNewFlag>())
            flag->Refresh(PanelMercUp::IsMercLevelUpEnable(*merc));
}

void CharInfoMerc::ShowRole() {
    ClearPlayerShow();
    archive::MercDataArchive* merc = CurrentMerc();
    if (merc == nullptr) return;
    const auto base = core::GameHelper::Instance().GetMercData(*merc, core::OnMiss::Log);
    // The weapon record comes from the mercenary, with no check of HasWeapon here.
    // RefreshWeaponInfo asks for the same record when nothing is equipped, to name the type of gun
    // needed.
    const auto star = merc->GetMercWeaponStarData();
    const data::WeaponData* w = star ? star->WeaponBaseData.get() : nullptr;
    if (base == nullptr || w == nullptr) return;
    engine::GameObject* model =
        PlaceRole("Roles/" + base->Prefab, merc->MercID + "_" + merc->SeqID, GetAnimatorPath(base->Gender, *w));
    if (model == nullptr) return;
    DressModel<battle::WeaponControlMerc, battle::RoleMerc>(model, *w, star->WeaponID);
}

// Shows one of two panels: the equipped weapon's details, or the type of gun the mercenary needs.
// With no mercenary the second panel is switched on but its icon and label keep their old content.
void CharInfoMerc::RefreshWeaponInfo() {
    archive::MercDataArchive* merc = CurrentMerc();
    archive::PlayerArchive* archive = Archive();
    if (merc && HasWeapon() && archive) {
        SetActive(infoPanelHasWeapon, true);
        SetActive(infoPanelNoWeapon, false);
        if (shop::WeaponGridItem* item = hasGunWeaponItem.Get()) {
            // The grid item is given the owned weapon before it redraws. OnWeaponEnhanceClick
            // later takes the weapon to enhance from this same item.
            item->dataArchive = archive->GetWeaponDataArchiveById(merc->WeaponSeqID);
            item->RefreshInMercDetail();
        }
        return;
    }
    SetActive(infoPanelHasWeapon, false);
    SetActive(infoPanelNoWeapon, true);
    if (merc == nullptr) return;
    const auto star = merc->GetMercWeaponStarData();
    if (const data::WeaponData* w = star ? star->WeaponBaseData.get() : nullptr) {
        SetSprite(needGunTypeSprite, w->WeaponTypeSpriteName());
        SetText(needGunTypeLabel, w->GetWeaponTypeDsp());
    }
}

void CharInfoMerc::ShowInfoPanels() {
    PanelCharInfo* screen = CharInfoPanel.Get();
    const CharSelectItemBase* item = SelectedItem.Get();
    // HasRole was set by RefreshMercItems earlier in the same refresh. For an empty slot all three
    // panels are hidden, leaving only the role buttons.
    const bool shown = item && item->HasRole;
    SetActive(screen->infoPanelPlayer, false);
    SetActive(screen->infoPanelMerc, shown);
    SetActive(screen->infoPanelEquips, shown);
}

// Tells whether the picker would have something to offer: at least one owned weapon of the
// mercenary's type that is neither hidden nor already equipped. It stops at the first match.
bool CharInfoMerc::HasSuitableWeapon() const {
    const archive::MercDataArchive* merc = CurrentMerc();
    archive::PlayerArchive* archive = Archive();
    if (merc == nullptr || archive == nullptr) return false;
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto base = helper.GetMercData(*merc, core::OnMiss::Log);
    if (base == nullptr) return false;
    for (const auto& [seq, weapon] : archive->WeaponDatas()) {
        if (weapon == nullptr || weapon->IsHdieWeapon || weapon->Equip) continue;
        // Looked up quietly, since a missing record just rules the weapon out; this loop may pass
        // over many weapons.
        const auto star = helper.GetWeaponStarData(weapon->WeaponID, core::OnMiss::Quiet);
        if (star && star->WeaponBaseData && star->WeaponBaseData->WeaponType == base->WeaponType) return true;
    }
    return false;
}

// Shared by the equip and switch buttons. A suitable weapon leads to the picker; otherwise a
// prompt offers the way to the shop. The currently equipped weapon does not count, so switching
// with no spare of that type also ends at the prompt.
void CharInfoMerc::ChooseWeapon() {
    if (HasSuitableWeapon()) {
        if (MercWeaponSelectPanel* picker = weaponSelecter.Get()) {
            CharSelectItemMerc* item = GetRoleCategoryBtn();
            // The picker must know its mercenary before EnterShow.
            picker->OwnerMerc = item ? item->ItemData : nullptr;
            picker->EnterShow();
        }
        return;
    }
    EntryUIController* controller = EntryUI.Get();
    if (controller == nullptr) return;
    // The shared dialog binds for this prompt only: closing it drops the way to the shop.
    if (ConfirmDialog* dialog = controller->GetConfirmDialog()) {
        engine::Handle<CharInfoMerc> self(this);
        dialog->OnOkBtnClick = [self](engine::GameObject* b) {
            if (CharInfoMerc* v = self.Get()) v->OnGoShopConfirm(b);
        };
    }
    controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_MERC_NO_WEAPON"));
}

void CharInfoMerc::OnLevelUpBtnClick(engine::GameObject*) {
    engine::Log::Info("佣兵升级");
    if (EntryUIController* controller = EntryUI.Get()) controller->ShowNextPanel(GameUIType::MercUp);
}

void CharInfoMerc::OnExchangeBtnClick(engine::GameObject*) {
    engine::Log::Info("佣兵替换");
    if (EntryUIController* controller = EntryUI.Get()) controller->ShowNextPanel(GameUIType::MercSelect);
}

void CharInfoMerc::OnClearBtnClick(engine::GameObject*) {
    engine::Log::Info("佣兵下阵");
    CharSelectItemMerc* item = GetRoleCategoryBtn();
    archive::PlayerArchive* archive = Archive();
    if (item && archive) {
        // The slot number comes from the button, not from the mercenary. Clearing slot 2, for
        // example, writes an empty id to slot 2; a number outside 1 to 4 is logged and the archive
        // is left unchanged.
        const int slot = static_cast<int>(item->SlotType);
        if (slot >= 1 && slot <= 4)
            archive->SetMercSeqID(slot, "");
        else
            engine::Log::Error("佣兵下阵目标位置错误！" + std::to_string(slot));
    }
    // Goes back to the player even when nothing was cleared, so the view does not stay on a slot
    // that has just been emptied.
    if (PanelCharInfo* screen = CharInfoPanel.Get()) screen->SelectPlayer();
}

void CharInfoMerc::OnNoGunEquipBtnClick(engine::GameObject*) {
    engine::Log::Info("佣兵武器装备");
    ChooseWeapon();
}

void CharInfoMerc::OnWeaponSwitchClick(engine::GameObject*) {
    engine::Log::Info("佣兵武器切换");
    ChooseWeapon();
}

void CharInfoMerc::OnWeaponEnhanceClick(engine::GameObject*) {
    engine::Log::Info("佣兵武器升级");
    EntryUIController* controller = EntryUI.Get();
    shop::WeaponGridItem* item = hasGunWeaponItem.Get();
    if (controller == nullptr || item == nullptr) return;
    // Passes on the weapon that RefreshWeaponInfo last put in the grid item; the pointer is null
    // if the archive did not find it.
    shop::ShowWeaponEnhance(controller, item->dataArchive.get());
}

void CharInfoMerc::OnGoShopConfirm(engine::GameObject*) {
    EntryUIController* controller = EntryUI.Get();
    if (controller == nullptr) return;
    // The weapon page, filtered to the weapons this mercenary can carry.
    if (shop::SetShopSpecialToggle(controller, 2)) {
        // The type filter is applied only when the first toggle call succeeds and the mercenary's
        // record is found. The shop opens in either case, at worst unfiltered, and the toggles are
        // set before it is shown.
        const archive::MercDataArchive* merc = CurrentMerc();
        const auto base = merc ? core::GameHelper::Instance().GetMercData(*merc, core::OnMiss::Log) : nullptr;
        if (base) shop::SetShopWeaponSpecialToggle(controller, base->WeaponType);
    }
    controller->ShowNextPanel(GameUIType::Shop);
}

// A full refresh is needed because the weapon affects the model in the hand, the animator path and
// the weapon panel, not just one label.
void CharInfoMerc::OnMercWeaponChanged() { Refresh(); }

}  // namespace frontend
