/*
 * Decides which role the character screen shows and hands it to the matching view. Role buttons,
 * SelectPlayer and SelectMerc all lead to SelectRoleItem, which refuses locked or unusable slots,
 * or else makes the player or mercenary view current and tells it to show the item. Awake connects
 * the views to this panel and subscribes to player changes, which refresh the current view and the
 * level-up notice. A caller that wants a certain mercenary slot sets EnterMercType before
 * EnterShow.
 */
#include "src/frontend/PanelCharInfo.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MercData.h"
#include "src/frontend/CharEquipsPanel.h"
#include "src/frontend/CharInfoViews.h"
#include "src/frontend/CharScreenUtil.h"
#include "src/frontend/CharSelectItem.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelMercUp.h"
#include "src/frontend/TutorialManager.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterType.h"

namespace frontend {

// entryUIController and the view handles are not registered here; Awake looks them up as
// components.
LS_REGISTER_COMPONENT(PanelCharInfo, "frontend.PanelCharInfo") {
    t.Field("backBtn", &PanelCharInfo::backBtn);
    t.Field("goCharInfoRoot", &PanelCharInfo::goCharInfoRoot);
    t.Field("infoPanelPlayer", &PanelCharInfo::infoPanelPlayer);
    t.Field("infoPanelMerc", &PanelCharInfo::infoPanelMerc);
    t.Field("infoPanelEquips", &PanelCharInfo::infoPanelEquips);
    t.Field("goCharBirthPoint", &PanelCharInfo::goCharBirthPoint);
    t.Field("roleSelectBtns", &PanelCharInfo::roleSelectBtns);
    t.Field("roleBtnCount", &PanelCharInfo::roleBtnCount);
}

using namespace charscreen;

CharInfoPlayer* PanelCharInfo::PlayerInfo() const { return playerInfo_.Get(); }
CharInfoMerc* PanelCharInfo::MercInfo() const { return mercInfo_.Get(); }
CharInfoBase* PanelCharInfo::CurrentInfo() const { return currentInfo_.Get(); }
CharEquipsPanel* PanelCharInfo::EquipsPanel() const { return equipsPanel_.Get(); }

void PanelCharInfo::Awake() {
    entryUIController = GetComponent<EntryUIController>();
    if (engine::GameObject* root = goCharInfoRoot.Get()) {
        playerInfo_ = root->GetComponent<CharInfoPlayer>();
        mercInfo_ = root->GetComponent<CharInfoMerc>();
        equipsPanel_ = root->GetComponent<CharEquipsPanel>();
    }
    for (CharInfoBase* view : {static_cast<CharInfoBase*>(playerInfo_.Get()), static_cast<CharInfoBase*>(mercInfo_.Get())})
        if (view) {
            view->EntryUI = entryUIController;
            view->CharInfoPanel = this;
        }
    if (CharEquipsPanel* equips = equipsPanel_.Get()) {
        equips->EntryUI = entryUIController;
        equips->CharInfoPanel = this;
        // Comes after EntryUI is assigned, because the equipment panel passes that controller on.
        equips->HandOverEntryUI();
    }
    core::GameHelper::Instance().OnPlayerInfoChanged.Add(this, &PanelCharInfo::OnPlayerInfoChanged);
}

void PanelCharInfo::OnDestroy() {
    // The event belongs to the shared GameHelper, so the subscription made in Awake has to be
    // removed with this panel.
    core::GameHelper::Instance().OnPlayerInfoChanged.Remove(this, &PanelCharInfo::OnPlayerInfoChanged);
}

void PanelCharInfo::Start() {
    Bind(backBtn, this, &PanelCharInfo::OnBackBtnClick);
    for (const auto& item : roleSelectBtns)
        if (CharSelectItemBase* b = item.Get())
            engine::ui::PointerListener::Get(b->GetGameObject())->onClick.Add(this, &PanelCharInfo::OnRoleBtnClick);
}

void PanelCharInfo::EnterShow() {
    if (EntryUIController* controller = entryUIController.Get()) SetActive(controller->goPanelCharInfo, true);
    if (EnterMercType != archive::MercType::None) {
        SelectMerc(EnterMercType);
        // Cleared even if SelectMerc found no slot or the slot was refused, so the next plain
        // visit opens on the player.
        EnterMercType = archive::MercType::None;
    } else {
        SelectPlayer();
    }
    if (rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance())
        posters->RunPosterSet(rewards::SmartPosterType::S5_Team_Enter, true);
}

void PanelCharInfo::SelectPlayer() {
    // The first entry of roleSelectBtns has to be the player's button.
    if (!roleSelectBtns.empty()) SelectRoleItem(roleSelectBtns[0].Get());
}

void PanelCharInfo::SelectMerc(archive::MercType type) {
    for (const auto& h : roleSelectBtns) {
        CharSelectItemBase* item = h.Get();
        // IsMerc is tested before the cast, which is valid for mercenary buttons alone. If no
        // button has this slot type, the current choice stays.
        if (item && item->IsMerc() && static_cast<CharSelectItemMerc*>(item)->SlotType == type) {
            SelectRoleItem(item);
            return;
        }
    }
}

// For example, with A free, B in slot No1 and C in slot No2, the No2 button gets A and C. Without
// a player archive the result is empty.
std::vector<std::shared_ptr<archive::MercDataArchive>> PanelCharInfo::QueryValidArchives(
    const CharSelectItemMerc& item) const {
    std::vector<std::shared_ptr<archive::MercDataArchive>> out;
    if (archive::PlayerArchive* archive = Archive())
        for (const auto& [seq, merc] : archive->MercDatas())
            if (merc && (!merc->Equip || merc == item.ItemData)) out.push_back(merc);
    return out;
}

bool PanelCharInfo::CanSelectMercItem(const CharSelectItemMerc& item) const {
    return item.ItemData != nullptr || !QueryValidArchives(item).empty();
}

void PanelCharInfo::SelectRoleItem(CharSelectItemBase* item) {
    if (item == nullptr) return;
    engine::Log::Info("选择项目" + item->RoleNameText());
    EntryUIController* controller = entryUIController.Get();
    bool listed = false;
    for (const auto& h : roleSelectBtns) listed = listed || h.Get() == item;
    // The lock is tested before the empty slot, so a locked empty slot shows just the lock
    // message. Both refusals return before currentInfo_ changes, which leaves the earlier view in
    // place.
    if (listed) {
        if (item->IsLocked) {
            if (controller) {
                if (TutorialManager::Instance().IsTutorialPassed())
                    controller->ShowConfirmDialog(
                        engine::Format(core::LocalizationUtility::GetValue4("TIP_LOCK_MERC1"), item->UnlockLevel));
                else
                    controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_LOCK_MERC3"));
            }
            return;
        }
        if (item->IsMerc() && !CanSelectMercItem(*static_cast<CharSelectItemMerc*>(item))) {
            if (controller) controller->ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_MERC_NO_BATTLE"));
            return;
        }
    }
    if (item->IsPlayer())
        currentInfo_ = playerInfo_.Get();
    else if (item->IsMerc())
        currentInfo_ = mercInfo_.Get();
    CharInfoBase* view = currentInfo_.Get();
    if (view == nullptr) {
        engine::Log::Error("选中角色为空错误！");
        return;
    }
    // SelectItem takes no argument, so the item has to be set on the view first.
    view->SelectedItem = item;
    view->SelectItem();
}

// Selects the button's role, then plays the mercenary's voice: an ID of "X1" posts "Event_X1Voice"
// at this panel's position. The player's button, an empty slot and a mercenary without data stay
// silent.
void PanelCharInfo::OnRoleBtnClick(engine::GameObject* button) {
    CharSelectItemBase* item = button ? button->GetComponent<CharSelectItemBase>() : nullptr;
    SelectRoleItem(item);
    if (item == nullptr || !item->IsMerc()) return;
    const auto& merc = static_cast<CharSelectItemMerc*>(item)->ItemData;
    if (merc == nullptr) return;
    if (const auto data = core::GameHelper::Instance().GetMercData(*merc, core::OnMiss::Quiet))
        if (engine::AudioManager* audio = engine::AudioManager::Instance())
            audio->PostEvent("Event_" + data->ID + "Voice", GetGameObject()->GetTransform()->GetPosition());
}

void PanelCharInfo::OnBackBtnClick(engine::GameObject*) {
    // Going back to the player first means later player changes refresh the player's view, not
    // that of the last mercenary visited.
    SelectPlayer();
    if (EntryUIController* controller = entryUIController.Get()) controller->BackPrevPanel();
}

void PanelCharInfo::OnPlayerInfoChanged() {
    // The event may arrive before any role was chosen; then there is no view to refresh and the
    // player is selected instead.
    if (CharInfoBase* view = currentInfo_.Get())
        view->Refresh();
    else
        SelectPlayer();
    RefreshMercLevelUpFlag();
}

void PanelCharInfo::RefreshMercLevelUpFlag() {
    core::GameHelper& helper = core::GameHelper::Instance();
    bool flag = false;
    // One mercenary that can level up is enough, so the search stops at the first; empty entries
    // are skipped.
    for (const auto& merc :
         {helper.GetMercDataArchiveSeqID1(), helper.GetMercDataArchiveSeqID2(), helper.GetMercDataArchiveSeqID3()}) {
        if (merc && PanelMercUp::IsMercLevelUpEnable(*merc)) {
            flag = true;
            break;
        }
    }
    // Set before the notice is raised, so listeners read the new flag. The notice goes out even
    // when the flag has not changed.
    helper.HasMercLevelUp = flag;
    helper.RaiseCharInfoNoticeChanged();
}

}  // namespace frontend
