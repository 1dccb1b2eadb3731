/*
 * Draws the role buttons from the fields their owner has set. The base Refresh picks one of three
 * looks; the player and mercenary versions call it first, then set the icon, and the mercenary one
 * also updates the level-up mark. Widget handles are optional here, and an empty one is skipped.
 */
#include "src/frontend/CharSelectItem.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/PlayerSkinData.h"
#include "src/frontend/NotifyNewFlag.h"
#include "src/frontend/PanelMercUp.h"

namespace frontend {

LS_REGISTER_COMPONENT(CharSelectItemBase, "frontend.CharSelectItemBase") {
    t.Field("roleName", &CharSelectItemBase::roleName);
    t.Field("goItemHead", &CharSelectItemBase::goItemHead);
    t.Field("roleIcon", &CharSelectItemBase::roleIcon);
    t.Field("goItemLock", &CharSelectItemBase::goItemLock);
    t.Field("goItemAdd", &CharSelectItemBase::goItemAdd);
}
LS_REGISTER_COMPONENT(CharSelectItemPlayer, "frontend.CharSelectItemPlayer") {}
LS_REGISTER_COMPONENT(CharSelectItemMerc, "frontend.CharSelectItemMerc") {
    t.Field("notifyNewFlag", &CharSelectItemMerc::notifyNewFlag);
}

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void CharSelectItemBase::Refresh() {
    // All three are hidden first, so a button that changes state keeps nothing of its former look.
    SetActive(goItemLock, false);
    SetActive(goItemAdd, false);
    SetActive(goItemHead, false);
    if (IsLocked)
        SetActive(goItemLock, true);
    else if (HasRole)
        SetActive(goItemHead, true);
    else
        SetActive(goItemAdd, true);
}

std::string CharSelectItemBase::RoleNameText() const {
    const engine::ui::Label* label = roleName.Get();
    return label ? label->text : std::string();
}

void CharSelectItemPlayer::Awake() {
    // With the default fields, HasRole false and IsLocked false, Refresh would show the add mark
    // instead of the head.
    HasRole = true;
    IsLocked = false;
}

void CharSelectItemPlayer::Refresh() {
    CharSelectItemBase::Refresh();
    const auto skin = core::GameHelper::Instance().GetCurrentPlayerSkinData();
    if (engine::ui::Sprite* icon = roleIcon.Get(); icon && skin) icon->SetSpriteName(skin->Sprite);
}

void CharSelectItemMerc::Refresh() {
    CharSelectItemBase::Refresh();
    // Stays false for an empty slot, so the flag below is still told that nothing is new after a
    // mercenary has left.
    bool hasNew = false;
    if (ItemData) {
        if (const auto merc = core::GameHelper::Instance().GetMercData(*ItemData, core::OnMiss::Log))
            if (engine::ui::Sprite* icon = roleIcon.Get()) icon->SetSpriteName(merc->Icon);
        // Asked even when the data lookup missed, since it needs the archive entry only.
        hasNew = PanelMercUp::IsMercLevelUpEnable(*ItemData);
    }
    if (NotifyNewFlag* flag = notifyNewFlag.Get()) flag->Refresh(hasNew);
}

}  // namespace frontend
