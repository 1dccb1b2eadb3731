/*
 * Runs an area strike as a chain of timers, with a cool-down counted beside it in Update. PowerHit
 * records the weapon and the centre and starts the wait timer; its end starts the strike timer on
 * the panel's own object, and PowerHitStrike re-arms that timer until the hit count is reached. A
 * hit walks the living paths, tests the range, shows a pooled effect and deals damage. The two
 * tracks are independent: the end of the cool-down removes the centre effect but does not stop
 * hits still to come.
 */
#include "src/battle_ui/PanelSkillWeapon.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"
#include "src/data/WeaponData.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PanelSkillWeapon, "battle_ui.PanelSkillWeapon") {
    t.Field("goHitBloodPrefab", &PanelSkillWeapon::goHitBloodPrefab);
    t.Field("goHitPointName", &PanelSkillWeapon::goHitPointName);
    t.Field("powerHitRange", &PanelSkillWeapon::powerHitRange);
    t.Field("goPowerHitTipPanel", &PanelSkillWeapon::goPowerHitTipPanel);
    t.Field("goPowerHitPrefab", &PanelSkillWeapon::goPowerHitPrefab);
    t.Field("goWaitTimer", &PanelSkillWeapon::goWaitTimer);
    t.Field("powerHitWaitTime", &PanelSkillWeapon::powerHitWaitTime);
    t.Field("powerHitAtkDurTime", &PanelSkillWeapon::powerHitAtkDurTime);
    t.Field("powerHitAtkTimes", &PanelSkillWeapon::powerHitAtkTimes);
    t.Field("powerHitEffectTime", &PanelSkillWeapon::powerHitEffectTime);
    t.Field("goEquipToUseTip", &PanelSkillWeapon::goEquipToUseTip);
    t.Field("goTimeCD", &PanelSkillWeapon::goTimeCD);
}

namespace {

// A null parent is allowed: the point is then placed under no transform.
engine::GameObject* MakePoint(const char* name, engine::GameObject* parent) {
    engine::GameObject* point = engine::GameObject::Create(name);
    core::Utility1::SetParent(parent != nullptr ? parent->GetTransform() : nullptr, point->GetTransform(), true);
    return point;
}

// Runs `owner`'s timer once with `time`, the done-handler set for this run.
void RunOnce(engine::GameObject* owner, float time, std::function<void()> done) {
    core::TriggerTimer* timer = core::Utility1::UpdateTriggerTime(owner, time);
    // The handler has to be in place before RunTrigger starts the run.
    timer->OnTriggerDone.Set([done = std::move(done)](engine::GameObject*, engine::GameObject*) { done(); });
    timer->RunTrigger();
}

void Hide(const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

}  // namespace

void PanelSkillWeapon::Start() {
    engine::GameObject* anchor = engine::GameObject::Find(goHitPointName);
    // A missing anchor is logged but does not stop the set-up: both points are still made, so the
    // range test keeps its fallback centre.
    if (anchor == nullptr) engine::Log::Error("未找到武器技能发射挂载点错误！");
    enemyHitPoint_ = MakePoint("EnemyHitPoint", anchor);
    defaultHitPoint_ = MakePoint("DefaultHitPoint", anchor);
    SetFill(0.0f);
}

void PanelSkillWeapon::SetFill(float value) {
    if (engine::ui::Sprite* cd = goTimeCD.Get()) cd->SetFillAmount(value);
}

// The cool-down starts with the call, not with the first hit, so the wait counts against it: by
// default 5 of its 10 seconds pass before the strike timer is even set.
void PanelSkillWeapon::PowerHit(battle::WeaponArmPlayer* weapon, engine::GameObject* center) {
    timerStart_ = true;
    timer_ = 0.0f;
    SetFill(1.0f);
    curWeapon_ = weapon;
    hitCenter_ = center;
    const engine::Handle<PanelSkillWeapon> self = this;
    if (engine::GameObject* tip = goPowerHitTipPanel.Get()) {
        tip->SetActive(true);
        RunOnce(tip, 1.5f, [self] {
            if (PanelSkillWeapon* p = self.Get()) Hide(p->goPowerHitTipPanel);
        });
    }
    // Without a centre there is no effect to place, but the strike goes on, as IsHitRangeEnable
    // falls back to the default point.
    if (const engine::GameObject* effect = goPowerHitPrefab.Get(); effect != nullptr && center != nullptr) {
        engine::GameObject* copy = engine::Instantiate(*effect, center);
        core::Utility1::SetParent(center->GetTransform(), copy->GetTransform(), true);
        copy->SetActive(true);
        powerHitEffect_ = copy;
    }
    // The hits hang on this timer: with no carrier none follow, while the cool-down still runs.
    if (engine::GameObject* carrier = goWaitTimer.Get()) {
        RunOnce(carrier, powerHitWaitTime, [self] {
            if (PanelSkillWeapon* p = self.Get()) p->OnPowerHitWaitDone();
        });
    }
}

void PanelSkillWeapon::OnPowerHitWaitDone() {
    powerHitAtkCount = 0;
    // N hits have N - 1 gaps between them: by default 5 / (6 - 1) = 1 second. The max keeps a
    // single hit from dividing by zero; its gap is then the full 5 seconds. The first hit also
    // comes one gap after the wait ends.
    const float interval = powerHitAtkDurTime / static_cast<float>(std::max(powerHitAtkTimes - 1, 1));
    const engine::Handle<PanelSkillWeapon> self = this;
    RunOnce(GetGameObject(), interval, [self] {
        if (PanelSkillWeapon* p = self.Get()) p->PowerHitStrike();
    });
}

void PanelSkillWeapon::PowerHitStrike() {
    // The timer is armed once more after the last hit; that extra call returns here and ends the
    // chain.
    if (powerHitAtkCount >= powerHitAtkTimes) return;
    ++powerHitAtkCount;
    // Re-armed before the paths are looked up, so a moment without a battle UI or path controller
    // uses up one hit but does not end the series. The handler set in OnPowerHitWaitDone stays in
    // use.
    if (auto* timer = GetGameObject()->GetComponent<core::TriggerTimer>()) timer->RunTrigger();
    const BattleUIController* ui = BattleUIController::CurBattleUIController();
    const battle::PathController* paths = ui != nullptr ? ui->GetPathController() : nullptr;
    if (paths == nullptr) return;
    for (battle::NavPathBase* path : paths->GetAllAlivePath()) {
        battle::RoleBase* role = path != nullptr ? path->PathRole() : nullptr;
        // The range is tested anew at each hit, so an enemy that walks in during the strike is
        // struck from then on, and one that has left is spared.
        if (role == nullptr || !IsHitRangeEnable(role->GetTransform()->GetPosition())) continue;
        const engine::Vec3 point = role->GetRandomDamagePoint();
        const engine::Vec3 normal = engine::Vec3::Up();
        ShowHitEffect(point, normal);
        DamagePath(*role, point, normal);
    }
}

void PanelSkillWeapon::ShowHitEffect(const engine::Vec3& point, const engine::Vec3& normal) {
    battle::BattlePoolManager* pools = battle::BattlePoolManager::Instance();
    if (pools == nullptr || !goHitBloodPrefab.IsSet()) return;
    core::ObjectPool& pool = pools->GetHitPool(goHitBloodPrefab);
    engine::GameObject* effect = pool.Spawn(goHitBloodPrefab, point, engine::Quat::LookRotation(normal));
    if (effect == nullptr) return;
    // A pooled effect goes back once per use: the handler is set, never added.
    const engine::Handle<engine::GameObject> handle = effect;
    const engine::TemplateRef prefab = goHitBloodPrefab;
    // The callback captures the effect and the prefab, not the panel, so the effect can return to
    // its pool even if the panel is gone by then. The same prefab picks the pool for spawning and
    // release.
    RunOnce(effect, 0.5f, [handle, prefab] {
        battle::BattlePoolManager* p = battle::BattlePoolManager::Instance();
        if (engine::GameObject* o = handle.Get(); o != nullptr && p != nullptr) p->GetHitPool(prefab).Release(o);
    });
}

// The weapon is read at the moment of the hit: if it has gone or has no data, the effect has been
// shown but no damage follows. Each victim gets a record of its own, since the point and the
// target differ.
void PanelSkillWeapon::DamagePath(battle::RoleBase& role, const engine::Vec3& point, const engine::Vec3& normal) {
    battle::HpDamage* hp = role.HpDamage();
    const battle::WeaponArmPlayer* weapon = curWeapon_.Get();
    if (hp == nullptr || weapon == nullptr || weapon->WeaponData() == nullptr) return;
    const data::WeaponData& data = *weapon->WeaponData();
    auto hit = std::make_shared<battle::WeaponArmPlayerData>();
    // PowerHitAtk is a percentage and fractions are dropped: an attack of 45 at 150 gives 67.5,
    // stored as 67.
    hit->Damage = static_cast<int>(std::floor(data.EquipP1Attack() * static_cast<float>(data.PowerHitAtk) / 100.0f));
    hit->DamageType = battle::DamageType::DamageSkillAtk;
    hit->HitPoint = point;
    hit->HitTarget = hp->GetGameObject();
    hit->HitEffectPrefab = goHitBloodPrefab;
    hit->HitNormal = normal;
    hp->TakeDamage(hit);
}

bool PanelSkillWeapon::IsHitRangeEnable(const engine::Vec3& position) {
    // The centre may be null from the start or be destroyed during the strike. The fallback is
    // stored, so the remaining hits stay on the default point until the next PowerHit. A position
    // exactly at powerHitRange still counts as inside.
    if (!hitCenter_.Alive()) hitCenter_ = defaultHitPoint_;
    const engine::GameObject* center = hitCenter_.Get();
    if (center == nullptr) return false;
    return engine::Vec3::Distance(position, center->GetTransform()->GetPosition()) <= powerHitRange;
}

void PanelSkillWeapon::ShowEquipToUseTip() {
    engine::GameObject* tip = goEquipToUseTip.Get();
    if (tip == nullptr) return;
    tip->SetActive(true);
    const engine::Handle<PanelSkillWeapon> self = this;
    RunOnce(tip, 3.0f, [self] {
        if (PanelSkillWeapon* p = self.Get()) Hide(p->goEquipToUseTip);
    });
}

// The display runs from 1 down to 0: after 2.5 of 10 seconds it shows (10 - 2.5) / 10 = 0.75. Past
// the end the centre effect is destroyed, and clearing timerStart_ makes later frames return at
// once until the next PowerHit.
void PanelSkillWeapon::Update() {
    if (!timerStart_) return;
    timer_ += engine::Time::DeltaTime();
    const float total = static_cast<float>(powerHitEffectTime);
    if (timer_ > total) {
        if (engine::GameObject* effect = powerHitEffect_.Get()) effect->GetWorld()->Destroy(effect);
        powerHitEffect_ = nullptr;
        timerStart_ = false;
        timer_ = 0.0f;
        SetFill(0.0f);
        return;
    }
    SetFill((total - timer_) / total);
}

}  // namespace battle_ui
