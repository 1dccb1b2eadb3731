#pragma once
// The hit points of a role or a target. Hits arrive as hit records; the role's damage rule,
// subscribed to OnTakeDamage, decides what they do. A role is dead until its first birth.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/TemplateRef.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle {

class WeaponArmPlayerData;

/// Hit points, death, invincibility and the body shown after death.
class HpDamage : public engine::Behaviour {
    LS_COMPONENT(HpDamage, engine::Behaviour)
public:
    using TakeDamageCallback = engine::Event<const std::shared_ptr<WeaponArmPlayerData>&>;
    using DeathCallback = engine::Event<>;

    /// Hit points left.
    int hp = 0;
    /// Hit points of a full life.
    int hpTotal = 100;
    /// Body shown in place of the role after death; unset for none.
    engine::TemplateRef goDeathReplacePrefab;
    /// The role's body objects that the death body replaces.
    std::vector<engine::Handle<engine::GameObject>> goBodys;
    /// Each role kind subscribes its damage rule.
    TakeDamageCallback OnTakeDamage;
    /// Raised when the dead flag turns on.
    DeathCallback OnDeath;

    /// True after construction and after death; turning it on raises OnDeath first.
    bool IsDead() const { return isDead_; }
    void SetIsDead(bool dead);
    /// Hits change nothing while set.
    bool IsInvincible() const { return isInvincible_; }
    void SetIsInvincible(bool value) { isInvincible_ = value; }
    /// The death body is wanted; clearing it restores the living body.
    bool ShowDeathBody() const { return showDeathBody_; }
    void SetShowDeathBody(bool value);
    /// The last accepted hit; null before any.
    const std::shared_ptr<WeaponArmPlayerData>& LastHit() const { return lastHit_; }
    /// The death body instance; empty until first shown.
    engine::GameObject* DeathBody() const;

    /// Only while the battle runs: keeps the hit and hands it to the damage rule.
    void TakeDamage(const std::shared_ptr<WeaponArmPlayerData>& data);
    /// A new life: alive (without OnDeath) and full hit points.
    void Birth();
    /// Invincible for `seconds` of game time.
    void EnterInvincible(float seconds);
    /// Replaces the body by the death body, when one is set and wanted.
    void ShowBodyRot();
    /// Restores the living body, when a death body is set and not wanted.
    void HideBodyRot();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnInvincibleDone(engine::GameObject* target, engine::GameObject* owner);

    bool isDead_ = true;
    bool isInvincible_ = false;
    bool showDeathBody_ = false;
    engine::Handle<engine::GameObject> invincibleTimerObject;
    engine::Handle<engine::GameObject> deathBody;
    std::shared_ptr<WeaponArmPlayerData> lastHit_;
};

}  // namespace battle
