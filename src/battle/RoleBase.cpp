/*
 * Keeps the parts that battle roles share and carries out the common steps of dying and of showing
 * effects. Awake finds the parts and loads the templates, after which a derived kind can replace
 * parts through the setters. ReportKill marks the death and passes it to the path and then to the
 * interface; from then on UpdateDeathCleanUp times the hiding and CheckDeathBody asks for the
 * body. Parts sit in handles, so a getter can give null and callers test for it.
 */
#include "src/battle/RoleBase.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/TypeBuilder.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/data/RoleSkinData.h"

namespace battle {

LS_REGISTER_COMPONENT(RoleBase, "battle.RoleBase") {
    t.Field("damagePoints", &RoleBase::damagePoints);
    t.Field("prebNameEfxFirstAid", &RoleBase::prebNameEfxFirstAid);
    t.Field("prebNameEfxRespawn", &RoleBase::prebNameEfxRespawn);
    t.Field("deathHideTime", &RoleBase::deathHideTime);
}

namespace {

const engine::Template* LoadEffect(const std::string& name) {
    // An empty name or a missing engine gives null, which ShowEffect takes as having no effect to
    // show.
    if (name.empty()) return nullptr;
    engine::Engine* e = engine::Engine::Current();
    return e != nullptr ? e->GetResources().Load<engine::Template>(name) : nullptr;
}

}  // namespace

void RoleBase::Awake() {
    go1_ = LoadEffect(prebNameEfxFirstAid);
    go2_ = LoadEffect(prebNameEfxRespawn);
    // The parts every role carries; the role kinds may point them elsewhere afterwards.
    roleNav = GetComponent<battle::RoleNavBase>();
    hpDamage_ = GetComponent<battle::HpDamage>();
    anim_ = GetComponentInChildren<engine::Animator>(true);
}

battle::RoleNavBase* RoleBase::RoleNavBase() const { return roleNav.Get(); }
battle::HpDamage* RoleBase::HpDamage() const { return hpDamage_.Get(); }
engine::Animator* RoleBase::Anim() const { return anim_.Get(); }
engine::GameObject* RoleBase::Go3() const { return go3_.Get(); }
engine::GameObject* RoleBase::Go4() const { return go4_.Get(); }
void RoleBase::SetRoleNav(battle::RoleNavBase* nav) { roleNav = nav; }
void RoleBase::SetHpDamage(battle::HpDamage* hp) { hpDamage_ = hp; }
void RoleBase::SetAnim(engine::Animator* animator) { anim_ = animator; }

engine::Vec3 RoleBase::GetRandomDamagePoint() { return GetTransform()->GetPosition(); }

int RoleBase::DeathTypeOf(DamageType type) { return type == DamageType::DamageHead ? 1 : 0; }

void RoleBase::ReportKill(const std::shared_ptr<WeaponArmPlayerData>& hit) {
    battle::RoleNavBase* nav = RoleNavBase();
    if (nav != nullptr) nav->StopNav();
    if (battle::HpDamage* hp = HpDamage()) {
        hp->SetIsDead(true);
        hp->SetShowDeathBody(true);
    }
    deathElapsed = 0.0f;
    // A null hit counts as Identity, for which DeathTypeOf gives 0.
    const DamageType type = hit != nullptr ? hit->DamageType : DamageType::Identity;
    if (type >= DamageType::Identity && type <= DamageType::DamageSkillAtk)
        if (engine::Animator* animator = Anim()) animator->SetInteger("deathType", DeathTypeOf(type));
    NavPathBase* path = nav != nullptr ? nav->RolePath() : nullptr;
    if (path != nullptr) path->KillRole(hit);
    OnKillCleanUp();

    // NavPath stays null in the report when the role has no driver or no path.
    RoleNavData data;
    data.NavPath = path;
    data.Role = this;
    data.WeaponArmPlayerData = hit;
    if (auto* ui = battle_ui::BattleUIController::CurBattleUIController()) ui->KillRole(data);
}

bool RoleBase::UpdateDeathCleanUp(float deltaTime) {
    if (deathHideTime <= 0.0f) return true;
    deathElapsed += deltaTime;
    // The limit itself still counts as shown: with deathHideTime 2.0 and steps of 0.5, the fourth
    // step reaches 2.0 and keeps the role, and the fifth hides it.
    if (deathElapsed <= deathHideTime) return true;
    if (battle::HpDamage* hp = HpDamage()) hp->SetShowDeathBody(false);
    GetGameObject()->SetActive(false);
    return false;
}

void RoleBase::CheckDeathBody(bool inDeathState, bool playingDeathClip) {
    battle::HpDamage* hp = HpDamage();
    if (hp != nullptr && hp->IsDead() && inDeathState && playingDeathClip) hp->ShowBodyRot();
}

void RoleBase::ShowExfFirstAid(const engine::Vec3& point) { ShowEffect(go1_, go3_, GetGameObject(), point); }

void RoleBase::ShowEfxRespawn(const engine::Vec3& point) { ShowEffect(go2_, go4_, GetGameObject(), point); }

void RoleBase::ShowEffect(const engine::Template* templ, engine::Handle<engine::GameObject>& instance,
                          engine::GameObject* parent, const engine::Vec3& point) {
    if (templ == nullptr) return;
    // The instance is made on first use and kept in the caller's handle, so later calls restart
    // its particles instead of creating another object.
    if (!instance.Usable()) {
        instance = engine::Instantiate(*templ);
    } else if (auto* particles = instance->GetComponentInChildren<engine::ParticleEffect>(true)) {
        particles->Restart();
    }
    engine::GameObject* effect = instance.Get();
    if (effect == nullptr) return;
    effect->SetParent(parent);
    // The position is set after the parent, so the change of parent cannot decide where the effect
    // ends up.
    effect->GetTransform()->SetPosition(point);
    effect->SetActive(true);
}

}  // namespace battle
