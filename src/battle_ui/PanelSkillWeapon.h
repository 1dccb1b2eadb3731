#pragma once
// The power hit of a weapon: a strike called in on a spot. After a wait it hits every living
// enemy near the spot several times, each hit a skill attack scaled from the weapon's attack.
// The panel runs the strike, shows its cool-down and the tip asking for a weapon with power
// hits. Its timers count scaled time.
//
// Rules:
// - The wait timer and the strike timer live on reused objects: their done-handlers are set for
//   the run, never added, so later strikes keep their spacing.
// - A strike started once the cool-down is over replaces the weapon and the centre for a hit
//   still pending from the previous one.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/TemplateRef.h"
#include "engine/ui/Sprite.h"
#include "src/battle/WeaponArmPlayer.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace battle {
class RoleBase;
}  // namespace battle

namespace battle_ui {

/// The weapon skill panel.
class PanelSkillWeapon : public engine::Behaviour {
    LS_COMPONENT(PanelSkillWeapon, engine::Behaviour)
public:
    /// Effect of each hit, drawn from the hit pool.
    engine::TemplateRef goHitBloodPrefab;
    /// The scene object that anchors the hit points.
    std::string goHitPointName = "GameObject_PowerHitPoint";
    float powerHitRange = 5.0f;
    /// Tip shown for 1.5 s when a strike starts.
    engine::Handle<engine::GameObject> goPowerHitTipPanel;
    /// Effect placed at the centre for the whole strike.
    engine::Handle<engine::GameObject> goPowerHitPrefab;
    /// Carrier of the wait timer.
    engine::Handle<engine::GameObject> goWaitTimer;
    float powerHitWaitTime = 5.0f;
    float powerHitAtkDurTime = 5.0f;
    int powerHitAtkTimes = 6;
    int powerHitAtkCount = 0;
    /// Cool-down seconds, also the life of the centre effect.
    int powerHitEffectTime = 10;
    engine::Handle<engine::GameObject> goEquipToUseTip;
    /// Cool-down display (1 full, 0 empty).
    engine::Handle<engine::ui::Sprite> goTimeCD;

    battle::WeaponArmPlayer* CurWeapon() const { return curWeapon_.Get(); }
    engine::GameObject* DefaultHitPoint() const { return defaultHitPoint_.Get(); }
    engine::GameObject* EnemyHitPoint() const { return enemyHitPoint_.Get(); }
    engine::GameObject* HitCenter() const { return hitCenter_.Get(); }
    float Timer() const { return timer_; }
    engine::GameObject* PowerHitEffect() const { return powerHitEffect_.Get(); }
    bool TimerStart() const { return timerStart_; }

    /// Starts a strike for the weapon around the centre object.
    void PowerHit(battle::WeaponArmPlayer* weapon, engine::GameObject* center);
    /// Shows the equip tip for 3 s.
    void ShowEquipToUseTip();
    /// The position lies within the strike's radius of its centre.
    bool IsHitRangeEnable(const engine::Vec3& position);

protected:
    void Start() override;
    void Update() override;

private:
    void OnPowerHitWaitDone();
    void PowerHitStrike();
    void ShowHitEffect(const engine::Vec3& point, const engine::Vec3& normal);
    void DamagePath(battle::RoleBase& role, const engine::Vec3& point, const engine::Vec3& normal);
    void SetFill(float value);

    engine::Handle<battle::WeaponArmPlayer> curWeapon_;
    engine::Handle<engine::GameObject> defaultHitPoint_;
    engine::Handle<engine::GameObject> enemyHitPoint_;
    engine::Handle<engine::GameObject> hitCenter_;
    float timer_ = 0.0f;
    engine::Handle<engine::GameObject> powerHitEffect_;
    bool timerStart_ = false;
};

}  // namespace battle_ui
