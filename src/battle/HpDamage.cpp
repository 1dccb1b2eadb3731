/*
 * Holds hit points and life state, but leaves the effect of a hit to its subscribers. TakeDamage
 * stores the record and raises OnTakeDamage; the subscribed rule lowers hp and calls SetIsDead,
 * which raises OnDeath. The swap between living and death body is driven separately by
 * showDeathBody_, and the death body is an instance this component has to destroy itself.
 */
#include "src/battle/HpDamage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Sounds.h"

namespace battle {

LS_REGISTER_COMPONENT(HpDamage, "battle.HpDamage") {
    t.Field("hp", &HpDamage::hp);
    t.Field("hpTotal", &HpDamage::hpTotal);
    t.Field("goDeathReplacePrefab", &HpDamage::goDeathReplacePrefab);
    t.Field("goBodys", &HpDamage::goBodys);
}

engine::GameObject* HpDamage::DeathBody() const { return deathBody.Get(); }

namespace {
constexpr const char* kInvincibleTimerName = "InvincibleTimer";
}  // namespace

void HpDamage::SetIsDead(bool dead) {
    // Only the change from alive to dead counts. The flag starts out true, so before the first
    // Birth this raises nothing.
    if (!isDead_ && dead) {
        core::sounds::PlayAt(core::sounds::kDeath, GetTransform()->GetPosition());
        OnDeath.Raise();
    }
    // Written after the event, so OnDeath handlers still read IsDead() as false.
    isDead_ = dead;
}

void HpDamage::SetShowDeathBody(bool value) {
    // Set first, because HideBodyRot returns while the flag is on. Turning it on shows nothing
    // yet; ShowBodyRot does that.
    showDeathBody_ = value;
    if (!value) HideBodyRot();
}

void HpDamage::TakeDamage(const std::shared_ptr<WeaponArmPlayerData>& data) {
    const battle_ui::BattleUIController* ui = battle_ui::BattleUIController::CurBattleUIController();
    // Outside a running battle the hit is dropped whole: no sound, no last hit, no event.
    if (ui == nullptr || !ui->IsGameRunning()) return;
    // Stored before the event, so the damage rule and OnDeath handlers can already read the fatal
    // hit from LastHit.
    lastHit_ = data;
    core::sounds::PlayAt(core::sounds::kHitBody, GetTransform()->GetPosition());
    // The sting is the shooter's reward, heard alike in both ears.
    if (data != nullptr && data->DamageType == DamageType::DamageHead) core::sounds::Play(core::sounds::kHeadShot);
    // isInvincible_ is not tested here; a rule that respects it asks IsInvincible.
    OnTakeDamage.Raise(data);
}

void HpDamage::Birth() {
    // Written directly, so a new life does not pass through SetIsDead.
    isDead_ = false;
    hp = hpTotal;
}

void HpDamage::Start() { hp = hpTotal; }

void HpDamage::EnterInvincible(float seconds) {
    engine::Log::Info(engine::Format("进入无敌状态！{0}+", seconds));
    isInvincible_ = true;
    core::TriggerTimer* timer = nullptr;
    // The timer object is made on first use and kept for later calls.
    if (engine::GameObject* holder = invincibleTimerObject.Get()) {
        timer = holder->GetComponent<core::TriggerTimer>();
    } else {
        engine::GameObject* created = engine::GameObject::Create(kInvincibleTimerName, GetGameObject());
        invincibleTimerObject = created;
        timer = created->AddComponent<core::TriggerTimer>();
        // Added with the timer, so a second invincibility does not end twice.
        timer->OnTriggerDone.Add(this, &HpDamage::OnInvincibleDone);
    }
    if (timer != nullptr) timer->RunTrigger(seconds);
}

void HpDamage::OnInvincibleDone(engine::GameObject*, engine::GameObject*) {
    isInvincible_ = false;
    engine::Log::Info("退出无敌状态！-");
}

void HpDamage::ShowBodyRot() {
    if (!goDeathReplacePrefab.IsSet() || !showDeathBody_) return;
    // The instance is created once, at the role's place at that moment; later calls only switch it
    // on again.
    if (!deathBody.Usable()) {
        engine::GameObject* root = nullptr;
        if (BattlePoolManager* pools = BattlePoolManager::Instance()) root = pools->GetTempGoRoot(BattlePoolManager::kNavPathDeathBodys);
        const engine::Transform* t = GetTransform();
        deathBody = engine::Instantiate(*goDeathReplacePrefab.asset, t->GetPosition(), t->GetRotation(), root);
    }
    if (engine::GameObject* body = deathBody.Get()) body->SetActive(true);
    for (const auto& part : goBodys)
        if (engine::GameObject* o = part.Get()) o->SetActive(false);
}

void HpDamage::HideBodyRot() {
    if (!goDeathReplacePrefab.IsSet() || showDeathBody_) return;
    if (engine::GameObject* body = deathBody.Get()) body->SetActive(false);
    for (const auto& part : goBodys)
        if (engine::GameObject* o = part.Get()) o->SetActive(true);
}

void HpDamage::OnDestroy() {
    // The death body is created under the pool manager's root or none, so it would outlive the
    // role.
    if (engine::GameObject* body = deathBody.Get()) body->GetWorld()->Destroy(body);
}

}  // namespace battle
