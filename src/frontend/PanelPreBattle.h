#pragma once
// The page before a normal level or a dungeon round: the two carried weapons, battle props to
// buy, the powers, an advert, and the start. The level started is always the game's current
// level.
//
// Rules:
// - Start: too little energy opens the buy-energy dialog; too little power on a level never
//   passed opens the power-lack dialog, whose force start goes on. Going on spends the energy,
//   then plays the level's story dialogue once (marked done before it shows), else starts.
// - StartLevel marks the game as in battle, keeps the dungeon bookkeeping, shows the loading
//   page, loads the level's chapter scene and writes the archive backup one frame later, on
//   this component, whose object stays active until the switch.
// - A current level without a record starts nothing and spends nothing (one log line).

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}
namespace core {
enum class LevelType;
enum class RoleOpType;
}  // namespace core
namespace data {
class LevelData;
}
namespace shop {
class PowerLackDialog;
class PropBuyItem;
class WeaponGridItem;
}  // namespace shop

namespace frontend {

class EntryUIController;

/// The pre-battle page.
class PanelPreBattle : public engine::Behaviour {
    LS_COMPONENT(PanelPreBattle, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> startBtn;
    engine::Handle<engine::GameObject> goTroopBtn;
    engine::Handle<engine::GameObject> goSwitchWeaponBtn;
    /// Notice shown after a swap.
    engine::Handle<engine::GameObject> goSwitchSaved;
    engine::Handle<shop::WeaponGridItem> goWeapon1;
    engine::Handle<shop::WeaponGridItem> goWeapon2;
    engine::Handle<engine::GameObject> changeWeaponBtn1;
    engine::Handle<engine::GameObject> changeWeaponBtn2;
    engine::Handle<engine::GameObject> enhanceWeaponBtn1;
    engine::Handle<engine::GameObject> enhanceWeaponBtn2;
    std::vector<engine::Handle<shop::PropBuyItem>> propItems;
    engine::Handle<engine::GameObject> goADBtn;
    /// Advert pictures, one shown at a time.
    std::vector<engine::Handle<engine::GameObject>> adItems;
    engine::Handle<engine::ui::Label> recommandPowerLabel;
    engine::Handle<engine::ui::Label> currentPowerLabel;
    engine::Handle<shop::PowerLackDialog> powerLackDialog;
    engine::Handle<EntryUIController> entryUIController;

    /// Shows the page for a level of that kind.
    void EnterShow(core::LevelType levelType);
    /// Starts the level (also called by the story dialogue at its end).
    void StartLevel(const data::LevelData& levelData);
    /// Waits one frame, then writes the archive backup.
    engine::Routine SaveArchiveBackup();

    void OnStartClick(engine::GameObject* button);
    void OnSwitchWeaponClick(engine::GameObject* button);
    void RefreshPower();
    void RefreshWeapons();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ConfirmStart();
    void ShowRandomAdItem();
    void ShowWeaponItem(shop::WeaponGridItem& item) const;
    void OnRoleOpChanged(core::RoleOpType type);
    void OnBattlePropChanged();
    void OnPropBuyDone(shop::PropBuyItem* item, bool success);
    void OnBackBtnClick(engine::GameObject* button);
    void OnTroopClick(engine::GameObject* button);
    void OnChangeWeaponClick(engine::GameObject* button);
    void OnEnhanceWeapon1Click(engine::GameObject* button);
    void OnEnhanceWeapon2Click(engine::GameObject* button);
    void OnAdClick(engine::GameObject* button);
};

}  // namespace frontend
