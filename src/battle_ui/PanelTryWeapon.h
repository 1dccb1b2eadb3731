#pragma once
// The level's try weapon: offered once a combo is long enough, lent for a fixed time, at most
// once a battle; then the slot-1 weapon comes back.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Sprite;
}  // namespace engine::ui
namespace battle {
class WeaponControlPlayer;
}  // namespace battle

namespace battle_ui {

/// The try-weapon offer and trial.
class PanelTryWeapon : public engine::Behaviour {
    LS_COMPONENT(PanelTryWeapon, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> goTryWeaponTip;
    engine::Handle<engine::ui::Sprite> gunSprite;
    engine::Handle<engine::GameObject> startTryBtn;
    engine::Handle<engine::GameObject> goTryingTip;
    engine::Handle<battle::WeaponControlPlayer> weaponControl;
    /// An offer or a trial is under way.
    bool IsTrying = false;
    /// The trial of this battle is over.
    bool HasTried = false;

    /// Offers the try weapon for a combo of `comboCount`, when the level has one.
    void EnterShow(int comboCount);
    void OnBtnStartTryClick(engine::GameObject* = nullptr);
    void StartTry();
    void OnTryTimeUp(engine::GameObject* = nullptr, engine::GameObject* = nullptr);
};

}  // namespace battle_ui
