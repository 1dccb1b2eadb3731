#pragma once
// The base of everything in a battle that can be shot: the player, enemies, hostages,
// mercenaries and destructible scenery. It ties together the role's hit points, the record of
// what kind of role it is, its navigation driver, its animator and its two optional effects.
// The level flow creates roles, prepares them and starts each life through the virtual
// operations below.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Animator;
class GameObject;
class Template;
class Transform;
}  // namespace engine
namespace data {
class RoleSkinData;
}  // namespace data

namespace battle {

class HpDamage;
class RoleNavBase;
class WeaponArmPlayerData;
enum class DamageType;

/// A role or target of the battle.
class RoleBase : public engine::Behaviour {
    LS_COMPONENT(RoleBase, engine::Behaviour)
public:
    /// The value an animation-state hash holds when the role has no such clip.
    static constexpr int HashAnimUnset = -999;

    /// Points at which shots aim (set on the role object).
    std::vector<engine::Handle<engine::Transform>> damagePoints;
    /// Resource name of the first-aid effect template; empty for none.
    std::string prebNameEfxFirstAid;
    /// Resource name of the respawn effect template; empty for none.
    std::string prebNameEfxRespawn;
    /// Seconds a dead enemy or hostage stays shown before it is hidden; 0 keeps it shown.
    float deathHideTime = 2.0f;
    /// Seconds since the death.
    float deathElapsed = 0.0f;

    /// The role's navigation driver, or null.
    battle::RoleNavBase* RoleNavBase() const;
    /// The role's hit points, or null.
    battle::HpDamage* HpDamage() const;
    /// The animator that plays the role's clips, or null.
    engine::Animator* Anim() const;
    /// The role's configuration record; the role kinds keep it in a typed field of their own.
    virtual std::shared_ptr<data::RoleSkinData> RoleSkinData() const { return roleSkinData_; }
    virtual void SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) { roleSkinData_ = std::move(value); }

    /// The loaded first-aid template; null until loaded or when none.
    const engine::Template* Go1() const { return go1_; }
    /// The loaded respawn template.
    const engine::Template* Go2() const { return go2_; }
    /// The first-aid effect instance; null until first shown.
    engine::GameObject* Go3() const;
    /// The respawn effect instance.
    engine::GameObject* Go4() const;

    /// The point where shots at this role aim; here its position.
    virtual engine::Vec3 GetRandomDamagePoint();
    /// Starts the role's entry close-up; nothing here.
    virtual void PlayEnterCamera() {}
    /// Starts a new life; each role kind gives its own.
    virtual void Birth() {}
    /// Prepares a role created ahead of its birth; nothing here.
    virtual void PreLoadObj() {}

    /// The death clip of a hit: 1 (the second clip) for a head shot, else 0.
    static int DeathTypeOf(DamageType type);

    /// Plays the first-aid effect at a world point (nothing without a template).
    void ShowExfFirstAid(const engine::Vec3& point);
    /// Plays the respawn effect at a world point (nothing without a template).
    void ShowEfxRespawn(const engine::Vec3& point);

protected:
    /// Loads the effect templates; the role kinds call it first, then wire themselves.
    void Awake() override;
    /// The first-frame hook; nothing here.
    void Start() override {}
    /// The destruction hook; nothing here.
    void OnDestroy() override {}

    /// How an enemy or hostage reports its kill: stops navigating, dies (OnDeath), wants its
    /// death body, picks the death clip, lets its path count the death, cleans up, then hands
    /// the death to the battle interface's kill chain.
    void ReportKill(const std::shared_ptr<WeaponArmPlayerData>& hit);
    /// The role's own clean-up between its path's count and the report; nothing here.
    virtual void OnKillCleanUp() {}
    /// The death clean-up of the decision step while dead: counts the time and, once it
    /// passes deathHideTime (never when that is 0), hides the role and restores its body for
    /// the next life. True while the role is still shown.
    bool UpdateDeathCleanUp(float deltaTime);
    /// The late step's death body: once dead and playing "Death0" or "Death1" in the death state.
    void CheckDeathBody(bool inDeathState, bool playingDeathClip);

    /// Sets the parts the role kinds find on their objects.
    void SetRoleNav(battle::RoleNavBase* nav);
    void SetHpDamage(battle::HpDamage* hp);
    void SetAnim(engine::Animator* animator);

    engine::Handle<battle::RoleNavBase> roleNav;

private:
    static void ShowEffect(const engine::Template* templ, engine::Handle<engine::GameObject>& instance,
                           engine::GameObject* parent, const engine::Vec3& point);

    engine::Handle<battle::HpDamage> hpDamage_;
    engine::Handle<engine::Animator> anim_;
    std::shared_ptr<data::RoleSkinData> roleSkinData_;
    const engine::Template* go1_ = nullptr;
    const engine::Template* go2_ = nullptr;
    engine::Handle<engine::GameObject> go3_;
    engine::Handle<engine::GameObject> go4_;
};

}  // namespace battle
