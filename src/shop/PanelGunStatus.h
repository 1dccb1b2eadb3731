#pragma once
// Weapon enhancement: opens the upgrade dialog for one owned weapon and carries out its four
// upgrade paths (level-up with coins and parts, the one-key maximum level bought with pay id
// "2015", star-up with coins and material weapons, star-up with diamonds). The dialogs only
// price and report; this panel checks the goods, spends and raises the change events.
//
// Nothing is spent before an upgrade is sure: a star-up checks the next star record (and for
// diamonds the price row) and that every chosen material is still fit before it spends.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/platform/PayResType.h"
#include "src/rewards/PayPurchase.h"

namespace engine {
class GameObject;
}

namespace archive {
class WeaponDataArchive;
}

namespace frontend {
class EntryUIController;
}

namespace shop {

class WeaponUpDialog;
class WeaponPartLevelDialog;

/// The weapon enhancement controller.
class PanelGunStatus : public engine::Behaviour {
    LS_COMPONENT(PanelGunStatus, engine::Behaviour)
public:
    /// The dialog layer.
    engine::Handle<engine::GameObject> goDialogPanel;
    engine::Handle<engine::GameObject> goDialogWeaponUp;
    engine::Handle<engine::GameObject> goDialogPartGoLevel;

    /// Opens the upgrade dialog for that owned weapon (not opened, logged, when its records miss).
    void ShowWeaponEnhance(const archive::WeaponDataArchive* weapon);
    void OnPayStateChangedEvent(const std::string& payId, platform::PayResType result);
    void ApplyOneKeyMaxLevel();

    void OnLevelUpBtnClick(engine::GameObject* sender);
    void OnLevelMaxBtnClick(engine::GameObject* sender);
    void OnStarUpCoinBtnClick(engine::GameObject* sender);
    void OnStarUpDiamondBtnClick(engine::GameObject* sender);
    void OnCloseBtnClick(engine::GameObject* sender);
    void OnPartGoBtnClick(engine::GameObject* cell);
    void OnGoLevelBtnClick(engine::GameObject* row);
    void OnPartDialogCloseBtnClick(engine::GameObject* sender);

    WeaponUpDialog* UpDialog() const;
    WeaponPartLevelDialog* PartDialog() const;
    rewards::PayPurchase& Purchase() { return purchase_; }

protected:
    void Awake() override;
    void Start() override;

private:
    // The star-up's common tail: the success dialog, the refresh and the events.
    void FinishStarUp(const std::string& countTitle);
    // Every chosen material is still owned, unequipped, not hidden and of the required id.
    bool MaterialsStillFit() const;
    // The weapon has a next star record (looked up quietly).
    bool HasNextStar() const;

    engine::Handle<frontend::EntryUIController> controller_;
    rewards::PayPurchase purchase_;
};

}  // namespace shop
