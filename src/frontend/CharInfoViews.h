#pragma once
// The two views of the character screen: the player and a team mercenary. A refresh redraws
// the role buttons and stats and rebuilds the role model holding its weapon at the screen's
// display point, stripped of its battle behaviour in the frame it was made. The mercenary
// view also leads to the upgrade, the choice of another mercenary and the weapon picker, and
// takes the mercenary out of the team.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui
namespace archive {
class MercDataArchive;
}
namespace data {
class WeaponData;
enum class GenderType;
}  // namespace data
namespace shop {
class WeaponGridItem;
}

namespace frontend {

class CharEquipsPanel;
class CharSelectItemBase;
class CharSelectItemMerc;
class EntryUIController;
class MercWeaponSelectPanel;
class NotifyNewFlag;
class PanelCharInfo;

/// What both views share.
class CharInfoBase : public engine::Behaviour {
    LS_COMPONENT(CharInfoBase, engine::Behaviour)
public:
    engine::Handle<EntryUIController> EntryUI;
    engine::Handle<PanelCharInfo> CharInfoPanel;
    engine::Handle<CharSelectItemBase> SelectedItem;

    virtual void SelectItem() {}
    virtual void Refresh();
    void ClearPlayerShow();
    void ClearWeaponShow();

protected:
    void RefreshPlayerItem();
    void RefreshMercItems();
    /// The start of both views' refresh: nothing before the archive is loaded; else the role
    /// buttons, the view's own step (`showRole`: its stats and model) and the equipment panel on
    /// the view's role (`selectRole`). The screen; null when the refresh ends there.
    PanelCharInfo* RefreshView(const std::function<void()>& showRole, void (CharEquipsPanel::*selectRole)());
    /// Makes the role model at the display point; null when the resource is missing.
    engine::GameObject* PlaceRole(const std::string& path, const std::string& name, const std::string& controller);
    /// Makes the weapon model in `hand`.
    void PlaceWeapon(engine::GameObject* hand, const data::WeaponData& weapon, const std::string& name);
    static std::string GetAnimatorPath(data::GenderType gender, const data::WeaponData& weapon);
    /// Puts the weapon in the hand of the model's `Control`, then strips the battle behaviour of
    /// the model's `Role` and of the weapon.
    template <class Control, class Role>
    void DressModel(engine::GameObject* model, const data::WeaponData& weapon, const std::string& weaponName);
};

/// The player's view.
class CharInfoPlayer : public CharInfoBase {
    LS_COMPONENT(CharInfoPlayer, CharInfoBase)
public:
    engine::Handle<engine::ui::Label> playerPower;
    engine::Handle<engine::ui::Label> playerLevel;
    engine::Handle<engine::ui::Label> playerExp;
    engine::Handle<engine::ui::ProgressBar> playerExpProgress;
    engine::Handle<engine::ui::Label> playerHp;
    engine::Handle<engine::ui::Label> playerDef;
    engine::Handle<engine::ui::Label> playerCritical;
    engine::Handle<engine::ui::Label> playerChangeMag;
    engine::Handle<engine::ui::Label> playerAttack;
    engine::Handle<engine::ui::Label> playerPierce;

    void SelectItem() override;
    void Refresh() override;

private:
    void RefreshStats();
    void ShowRole();
};

/// A team mercenary's view.
class CharInfoMerc : public CharInfoBase {
    LS_COMPONENT(CharInfoMerc, CharInfoBase)
public:
    engine::Handle<MercWeaponSelectPanel> weaponSelecter;
    engine::Handle<engine::ui::Label> mercPower;
    engine::Handle<engine::ui::Label> mercLevel;
    engine::Handle<engine::ui::Label> mercExp;
    engine::Handle<engine::ui::ProgressBar> mercExpProgress;
    engine::Handle<engine::ui::Sprite> mercSkillIcon;
    engine::Handle<engine::ui::Label> mercSkillDec;
    engine::Handle<engine::GameObject> goMercLevelUpBtn;
    engine::Handle<engine::GameObject> infoPanelNoWeapon;
    engine::Handle<engine::ui::Sprite> needGunTypeSprite;
    engine::Handle<engine::ui::Label> needGunTypeLabel;
    engine::Handle<engine::GameObject> goNoGunEquipBtn;
    engine::Handle<engine::GameObject> infoPanelHasWeapon;
    engine::Handle<shop::WeaponGridItem> hasGunWeaponItem;
    engine::Handle<engine::GameObject> goMercExchangeBtn;
    engine::Handle<engine::GameObject> goMercClearBtn;

    void SelectItem() override;
    void Refresh() override;
    /// The chosen button when it is a mercenary button, else null.
    CharSelectItemMerc* GetRoleCategoryBtn() const;
    /// The chosen slot's mercenary, or null.
    archive::MercDataArchive* CurrentMerc() const;
    bool HasMercData() const { return CurrentMerc() != nullptr; }
    bool HasWeapon() const;

    void OnLevelUpBtnClick(engine::GameObject* button);
    void OnExchangeBtnClick(engine::GameObject* button);
    void OnClearBtnClick(engine::GameObject* button);
    void OnNoGunEquipBtnClick(engine::GameObject* button);
    void OnWeaponSwitchClick(engine::GameObject* button);
    void OnWeaponEnhanceClick(engine::GameObject* button);
    void OnGoShopConfirm(engine::GameObject* button);
    void OnMercWeaponChanged();

protected:
    /// Binds the buttons when the view wakes: the screen may be shown and clicked in one frame.
    void Awake() override;

private:
    void RefreshStats();
    void ShowRole();
    void RefreshWeaponInfo();
    void ShowInfoPanels();
    bool HasSuitableWeapon() const;
    void ChooseWeapon();
};

}  // namespace frontend
