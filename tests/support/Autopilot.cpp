#include "tests/support/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Prototypes.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widget.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/ExplosionDamage.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleHostage.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/core/GameHelper.h"
#include "src/data/WeaponData.h"
#include "src/frontend/PlayTutorial.h"
#include "src/frontend/TutorialManager.h"

namespace testsupport {

namespace {

using battle_ui::GameState;

constexpr float kRadToDeg = 57.29578f;
// Where a player puts the crosshair on a standing role: the chest.
const engine::Vec3 kChest{0.0f, 1.2f, 0.0f};

battle_ui::BattleUIController* Battle() { return battle_ui::BattleUIController::CurBattleUIController(); }
battle_ui::PanelBattleControl* Panel() {
    battle_ui::BattleUIController* ui = Battle();
    return ui != nullptr ? ui->panelBattleControl.Get() : nullptr;
}

// A control a thumb can reach: shown, with an enabled click area.
engine::ui::UIEventSystem* Reachable(engine::GameObject* control) {
    if (control == nullptr || !control->ActiveInHierarchy()) return nullptr;
    bool area = false;
    for (const engine::ui::Widget* w : control->GetComponents<engine::ui::Widget>()) area = area || w->ClickAreaEnabled();
    return area ? engine::ui::UIEventSystem::ForScene(control->GetScene()) : nullptr;
}

engine::Vec2 PointOf(const engine::GameObject* control) {
    return engine::ui::UIEventSystem::ScreenPointOf(control).value_or(engine::Vec2(0.0f, 0.0f));
}

bool Tap(engine::GameObject* control) {
    engine::ui::UIEventSystem* es = Reachable(control);
    if (es == nullptr) return false;
    es->SendPress(control, true, PointOf(control));
    es->SendPress(control, false, PointOf(control));
    es->SendClick(control);
    return true;
}

bool Alive(const battle::RoleBase* role) {
    const battle::HpDamage* hp = role != nullptr ? role->HpDamage() : nullptr;
    return hp != nullptr && !hp->IsDead() && role->GetGameObject()->ActiveInHierarchy();
}

float YawOf(const engine::Vec3& d) { return std::atan2(d.x, d.z) * kRadToDeg; }
// Down is positive, as the view's pitch turns.
float PitchOf(const engine::Vec3& d) {
    const float len = d.Magnitude();
    return len > 0.0f ? -std::asin(std::clamp(d.y / len, -1.0f, 1.0f)) * kRadToDeg : 0.0f;
}

archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }

// The player's grenade weapon, or null.
battle::WeaponArmPlayer* GrenadeWeapon(const battle::RolePlayer& player) {
    archive::PlayerArchive* pa = Archive();
    const battle::WeaponControlPlayer* weapons = player.WeaponControl();
    return pa != nullptr && weapons != nullptr ? weapons->FindWeaponArm(pa->WeaponSeqID3()) : nullptr;
}

bool Fighting(GameState state) {
    return state == GameState::Loading || state == GameState::Normal || state == GameState::BulletTime ||
           state == GameState::EnemyPose || state == GameState::ResumeGame || state == GameState::Identity;
}

}  // namespace

bool AnswerTutorial() {
    frontend::PlayTutorial* step = frontend::TutorialManager::Instance().CurPlayTutorial();
    if (step == nullptr || !step->GetGameObject()->ActiveInHierarchy()) return false;
    for (engine::GameObject* area : {step->goPortait.Get(), step->goClick.Get(), step->goDrag.Get()})
        if (Tap(area)) return true;
    return false;
}

Autopilot::Autopilot(engine::testing::Driver& driver, float dt) : driver_(driver), dt_(dt) {}

GameState Autopilot::Play(float seconds) {
    const int frames = static_cast<int>(seconds / dt_);
    for (int i = 0; i < frames; ++i) {
        battle_ui::BattleUIController* ui = Battle();
        if (ui == nullptr) return GameState::Exit;
        if (!Fighting(ui->GetGameState())) break;
        Act();
        driver_.Step(1, dt_);
        ++tally_.frames;
    }
    HoldFire(false);
    battle_ui::BattleUIController* ui = Battle();
    return ui != nullptr ? ui->GetGameState() : GameState::Exit;
}

battle::RoleBase* Autopilot::NearestEnemy(const engine::Vec3& eye) const {
    battle::RoleBase* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>()) {
        if (!Alive(enemy)) continue;
        const float d = (enemy->GetTransform()->GetPosition() - eye).Magnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = enemy;
        }
    }
    return best;
}

int Autopilot::EnemiesNear(const engine::Vec3& point, float radius) const {
    int n = 0;
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>())
        n += Alive(enemy) && (enemy->GetTransform()->GetPosition() - point).Magnitude() <= radius;
    return n;
}

bool Autopilot::HostageNear(const engine::Vec3& point, float radius) const {
    for (battle::RoleHostage* hostage : driver_.GetWorld().FindAll<battle::RoleHostage>())
        if (Alive(hostage) && (hostage->GetTransform()->GetPosition() - point).Magnitude() <= radius) return true;
    return false;
}

bool Autopilot::HostageInLine(const engine::Vec3& eye, const engine::Vec3& forward, float targetDistance) const {
    for (battle::RoleHostage* hostage : driver_.GetWorld().FindAll<battle::RoleHostage>()) {
        if (!Alive(hostage)) continue;
        const engine::Vec3 to = hostage->GetTransform()->GetPosition() + kChest - eye;
        const float along = engine::Vec3::Dot(to, forward);
        if (along <= 0.0f || along > targetDistance + 2.0f) continue;
        // A body and a half of margin around the line of fire.
        const float off = (to - forward * along).Magnitude();
        if (off < 1.2f) return true;
    }
    return false;
}

void Autopilot::Look(float yawError, float pitchError) {
    battle_ui::PanelBattleControl* panel = Panel();
    engine::GameObject* pad = panel != nullptr ? panel->lookTouchPad.Get() : nullptr;
    engine::ui::UIEventSystem* es = Reachable(pad);
    if (es == nullptr) return;
    if (!dragging_) {
        es->SendDragStart(pad);
        dragging_ = true;
    }
    const float ky = yawGain_ > 0.0f ? 0.6f / yawGain_ : 1.0f;
    const float kp = pitchGain_ > 0.0f ? 0.6f / pitchGain_ : 1.0f;
    engine::Vec2 delta(std::clamp(yawError * ky, -80.0f, 80.0f), std::clamp(-pitchError * kp, -80.0f, 80.0f));
    if (std::fabs(delta.x) < 0.05f && std::fabs(delta.y) < 0.05f) return;
    const engine::Vec2 from = PointOf(pad);
    es->SendDrag(pad, from, from + delta);
    lastDelta_ = delta;
    ++tally_.looks;
}

void Autopilot::HoldFire(bool hold) {
    battle_ui::PanelBattleControl* panel = Panel();
    engine::GameObject* fire = panel != nullptr ? panel->goFireBtn.Get() : nullptr;
    if (hold == fireHeld_) return;
    engine::ui::UIEventSystem* es = Reachable(fire);
    if (es == nullptr) {
        fireHeld_ = false;
        return;
    }
    es->SendPress(fire, hold, PointOf(fire));
    fireHeld_ = hold;
    if (hold) ++tally_.shotsHeld;
}

float Autopilot::GrenadeRadius() {
    if (grenadeRadius_ >= 0.0f) return grenadeRadius_;
    battle_ui::BattleUIController* ui = Battle();
    battle::RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    battle::WeaponArmPlayer* grenade = player != nullptr ? GrenadeWeapon(*player) : nullptr;
    if (grenade == nullptr || !grenade->goExplosionPrefab.IsSet()) return 0.0f;  // asked again later
    engine::GameObject* prototype = engine::Prototypes::Get(grenade->goExplosionPrefab);
    const auto* blast = prototype != nullptr ? prototype->GetComponent<battle::ExplosionDamage>() : nullptr;
    grenadeRadius_ = blast != nullptr ? blast->explosionRadius : 0.0f;
    grenadeBlast_ = grenade->goExplosionPrefab.name;
    return grenadeRadius_;
}

void Autopilot::WatchGrenadeBlasts() {
    // A pooled blast stays shown for its lifetime: each one newly seen blasted is one blast.
    std::set<const battle::ExplosionDamage*> blasted;
    bool fresh = false;
    for (const battle::ExplosionDamage* e : driver_.GetWorld().FindAll<battle::ExplosionDamage>()) {
        if (e->explosionPrefab.name != grenadeBlast_ || e->waitingExplode || !e->GetGameObject()->ActiveInHierarchy())
            continue;
        blasted.insert(e);
        fresh = fresh || blasted_.count(e) == 0;
    }
    blasted_ = std::move(blasted);
    bool hurt = false;
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>()) {
        const battle::HpDamage* hp = enemy->HpDamage();
        if (hp == nullptr) continue;
        std::shared_ptr<battle::WeaponArmPlayerData>& seen = lastHits_[enemy];
        const auto& hit = hp->LastHit();
        hurt = hurt || (fresh && hit != nullptr && hit != seen && hit->DamageType == battle::DamageType::DamageExplode &&
                        hit->FinalDamage > 0);
        seen = hit;
    }
    if (hurt) {
        ++tally_.grenadeHits;
        blastWatch_ = 0.0f;
    }
}

void Autopilot::Act() {
    battle_ui::BattleUIController* ui = Battle();
    battle_ui::PanelBattleControl* panel = Panel();
    battle::RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (ui == nullptr || panel == nullptr || player == nullptr || camera == nullptr) return;
    if (AnswerTutorial()) {
        ++tally_.tutorialTaps;
        return;
    }
    archive::PlayerArchive* pa = Archive();
    if (pa != nullptr) {
        const int stock = pa->Grenade();
        if (grenadeStock_ > stock) tally_.grenades += grenadeStock_ - stock;
        grenadeStock_ = stock;
    }
    if (blastWatch_ > 0.0f) {
        blastWatch_ = std::max(0.0f, blastWatch_ - dt_);
        WatchGrenadeBlasts();
    }
    if (ui->GetGameState() != GameState::Normal) {
        HoldFire(false);
        return;
    }
    const engine::Transform* view = camera->GetTransform();
    const engine::Vec3 eye = view->GetPosition();
    const engine::Vec3 forward = view->Forward().Normalized();
    const float yaw = YawOf(forward);
    const float pitch = PitchOf(forward);

    // Learn how far the last drag turned the view.
    if (std::fabs(lastDelta_.x) > 1.0f) {
        const float seen = engine::math::DeltaAngle(lastYaw_, yaw) / lastDelta_.x;
        if (seen > 0.005f) yawGain_ = std::clamp(0.7f * yawGain_ + 0.3f * seen, 0.01f, 5.0f);
    }
    if (std::fabs(lastDelta_.y) > 1.0f) {
        const float seen = -(pitch - lastPitch_) / lastDelta_.y;
        if (seen > 0.005f) pitchGain_ = std::clamp(0.7f * pitchGain_ + 0.3f * seen, 0.01f, 5.0f);
    }
    lastDelta_ = engine::Vec2(0.0f, 0.0f);
    lastYaw_ = yaw;
    lastPitch_ = pitch;
    grenadeWait_ = std::max(0.0f, grenadeWait_ - dt_);
    aidWait_ = std::max(0.0f, aidWait_ - dt_);

    // Heal when the bar runs low, once a second at most.
    if (battle::HpDamage* hp = player->HpDamage(); hp != nullptr && hp->hpTotal > 0 && !hp->IsDead()) {
        const int percent = hp->hp * 100 / hp->hpTotal;
        tally_.lowestHpPercent = std::min(tally_.lowestHpPercent, percent);
        if (percent < kAidBelowHpPercent && aidWait_ <= 0.0f && pa != nullptr && pa->Aid() > 0) {
            aidWait_ = 1.0f;
            const int before = hp->hp;
            if (Tap(panel->goAidBtn.Get())) {
                ++tally_.aids;
                tally_.aidHeals += hp->hp > before;
            }
        }
    }

    battle::RoleBase* target = NearestEnemy(eye);
    const battle::PlayerState state = player->currentState;
    if (target == nullptr) {
        HoldFire(false);
        lullTime_ += dt_;
        // A lull: duck and fill the magazine once.
        if (state == battle::PlayerState::AttackIdle1 || state == battle::PlayerState::AttackIdle2) {
            if (Tap(panel->goCrouchBtn.Get())) ++tally_.crouches;
        } else if (state == battle::PlayerState::CrouchIdle && lullTime_ > 1.0f && !reloadedInLull_) {
            reloadedInLull_ = true;
            tally_.reloads += Tap(panel->goChangeMagBtn.Get());
        }
        return;
    }
    lullTime_ = 0.0f;
    reloadedInLull_ = false;

    const engine::Vec3 aimPoint = target->GetTransform()->GetPosition() + kChest;
    const engine::Vec3 to = aimPoint - eye;
    const float distance = to.Magnitude();
    const float yawError = engine::math::DeltaAngle(yaw, YawOf(to));
    const float pitchError = PitchOf(to) - pitch;
    const float offAngle = engine::Vec3::Angle(forward, to);

    // Up from cover to fight.
    if (state == battle::PlayerState::CrouchIdle) {
        HoldFire(false);
        if (Tap(panel->goFireBtn.Get())) ++tally_.raises;
        Look(yawError, pitchError);
        return;
    }
    Look(yawError, pitchError);
    // On the body (half a metre around the chest).
    const float onBody = std::atan2(0.5f, std::max(distance, 0.5f)) * kRadToDeg;
    const bool onTarget = offAngle < onBody;
    // The throw keeps the crosshair on its mark until the grenade leaves the hand.
    if (state == battle::PlayerState::AttackIdle3 || state == battle::PlayerState::Attack3) {
        HoldFire(false);
        return;
    }
    // A group within one blast of the enemy under the crosshair, no hostage near it, in reach:
    // a grenade, while one lasts.
    const engine::Vec3 at = target->GetTransform()->GetPosition();
    const float radius = GrenadeRadius();
    const int group = radius > 0.0f ? EnemiesNear(at, radius) : 0;
    tally_.largestGroup = std::max(tally_.largestGroup, group);
    const battle::WeaponArmPlayer* grenade = GrenadeWeapon(*player);
    const float reach = grenade != nullptr && grenade->WeaponData() != nullptr ? grenade->WeaponData()->P13AttkDist : 0.0f;
    if (onTarget && grenadeWait_ <= 0.0f && group >= kGrenadeGroup && distance <= reach && grenadeStock_ > 0 &&
        !HostageNear(at, radius + 2.0f) && (state == battle::PlayerState::AttackIdle1 || state == battle::PlayerState::AttackIdle2)) {
        grenadeWait_ = 3.0f;
        HoldFire(false);
        if (Tap(panel->goGrenadeBtn.Get())) {
            // Watch for its blast, comparing against the hits the enemies carry now.
            blastWatch_ = 8.0f;
            blasted_.clear();
            for (const battle::ExplosionDamage* e : driver_.GetWorld().FindAll<battle::ExplosionDamage>())
                if (e->explosionPrefab.name == grenadeBlast_ && !e->waitingExplode) blasted_.insert(e);
            lastHits_.clear();
            for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>())
                if (const battle::HpDamage* hp = enemy->HpDamage()) lastHits_[enemy] = hp->LastHit();
            return;
        }
    }
    const bool hostage = onTarget && HostageInLine(eye, forward, distance);
    if (hostage) ++tally_.heldForHostage;
    HoldFire(onTarget && !hostage);
}

}  // namespace testsupport
