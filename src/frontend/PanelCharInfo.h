#pragma once
// The character screen: four role buttons (the player and the team slots No1..No3), the
// chosen role's model, stats and equipment. It owns the choice of role; its views fill the
// screen.
//
// Rules:
// - A slot is locked while the player is below its level (0, 10, 20) or the tutorial is not
//   passed: "TIP_LOCK_MERC1" with the level after the tutorial, "TIP_LOCK_MERC3" before it.
// - An empty slot opens only while some mercenary is free, else "TIP_MERC_NO_BATTLE".
// - EnterMercType is a one-shot request of the mercenary pages; a plain visit opens on the
//   player, and leaving always chooses the player first.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/archive/MercDataArchive.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace frontend {

class CharEquipsPanel;
class CharInfoBase;
class CharInfoMerc;
class CharInfoPlayer;
class CharSelectItemBase;
class CharSelectItemMerc;
class EntryUIController;

/// The character screen.
class PanelCharInfo : public engine::Behaviour {
    LS_COMPONENT(PanelCharInfo, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> goCharInfoRoot;
    engine::Handle<engine::GameObject> infoPanelPlayer;
    engine::Handle<engine::GameObject> infoPanelMerc;
    engine::Handle<engine::GameObject> infoPanelEquips;
    engine::Handle<engine::GameObject> goCharBirthPoint;
    std::vector<engine::Handle<CharSelectItemBase>> roleSelectBtns;
    int roleBtnCount = 4;
    engine::Handle<EntryUIController> entryUIController;

    archive::MercType EnterMercType = archive::MercType::None;
    engine::Handle<engine::GameObject> PlayerShow;
    engine::Handle<engine::GameObject> WeaponShow;
    engine::Handle<engine::GameObject> WeaponHand;
    engine::Handle<engine::Animator> RoleAnimator;

    int RoleBtnCount() const { return roleBtnCount; }
    CharInfoPlayer* PlayerInfo() const;
    CharInfoMerc* MercInfo() const;
    /// The view shown last; null until the first choice.
    CharInfoBase* CurrentInfo() const;
    CharEquipsPanel* EquipsPanel() const;

    void EnterShow();
    void SelectPlayer();
    void SelectMerc(archive::MercType type);
    /// Every mercenary in no slot, and the button's own.
    std::vector<std::shared_ptr<archive::MercDataArchive>> QueryValidArchives(const CharSelectItemMerc& item) const;

    void OnBackBtnClick(engine::GameObject* button);
    void OnRoleBtnClick(engine::GameObject* button);
    void OnPlayerInfoChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SelectRoleItem(CharSelectItemBase* item);
    bool CanSelectMercItem(const CharSelectItemMerc& item) const;
    void RefreshMercLevelUpFlag();

    engine::Handle<CharInfoPlayer> playerInfo_;
    engine::Handle<CharInfoMerc> mercInfo_;
    engine::Handle<CharInfoBase> currentInfo_;
    engine::Handle<CharEquipsPanel> equipsPanel_;
};

}  // namespace frontend
