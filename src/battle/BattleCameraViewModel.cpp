/*
 * Poses the weapon drawn in the player's hand. Each LateUpdate reads the role's state and current
 * weapon, picks a pose and a model, eases offset_ and euler_ toward that pose and lets the recoil
 * kick fade; Apply then writes the sum to the weapon object. It only reads the weapon and the
 * role, so nothing here affects firing.
 */
#include "src/battle/BattleCameraViewModel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/data/WeaponData.h"

namespace battle {

LS_REGISTER_COMPONENT(BattleCameraViewModel, "battle.BattleCameraViewModel") {
    using V = BattleCameraViewModel;
    t.Field("weaponInHand", &V::weaponInHand);
    t.Field("rifleModel", &V::rifleModel);
    t.Field("scopeModel", &V::scopeModel);
    t.Field("launcherModel", &V::launcherModel);
    t.Field("grenadeModel", &V::grenadeModel);
    t.Field("aimPosition", &V::aimPosition);
    t.Field("aimEuler", &V::aimEuler);
    t.Field("restOffset", &V::restOffset);
    t.Field("restEuler", &V::restEuler);
    t.Field("reloadOffset", &V::reloadOffset);
    t.Field("reloadEuler", &V::reloadEuler);
    t.Field("changeWeaponOffset", &V::changeWeaponOffset);
    t.Field("recoilDistance", &V::recoilDistance);
    t.Field("recoilAngle", &V::recoilAngle);
    t.Field("recoilRecover", &V::recoilRecover);
    t.Field("poseSpeed", &V::poseSpeed);
}

RolePlayer* BattleCameraViewModel::Player() const {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->GetRolePlayer() : nullptr;
}

// A zero offset puts the weapon exactly at aimPosition. The hidden poses still carry an offset,
// because easing goes on while nothing is drawn, and the weapon then rises from there when it is
// shown again.
BattleCameraViewModel::Pose BattleCameraViewModel::PoseOf(PlayerState state) const {
    switch (state) {
        case PlayerState::AttackIdle1:
        case PlayerState::AttackIdle3:
        case PlayerState::AttackIdle4:
        case PlayerState::Attack1:
        case PlayerState::Attack3:
        case PlayerState::Attack4: return {engine::Vec3::Zero(), aimEuler, true};
        // Behind the scope the eye is at the glass: no weapon in view.
        case PlayerState::AttackIdle2:
        case PlayerState::Attack2: return {changeWeaponOffset, aimEuler, false};
        case PlayerState::CrouchChangeMag: return {reloadOffset, reloadEuler, true};
        case PlayerState::CrouchChangeWeapon:
        case PlayerState::StandChangeWeapon: return {changeWeaponOffset, restEuler, true};
        case PlayerState::Death: return {changeWeaponOffset, restEuler, false};
        case PlayerState::Identity:
        case PlayerState::StandIdle:
        case PlayerState::StandIdle0:
        case PlayerState::CrouchIdle:
        case PlayerState::Run: break;
    }
    return {restOffset, restEuler, true};
}

// The first match wins, and a weapon without data counts as a rifle, so some model is always
// chosen.
BattleCameraViewModel::Model BattleCameraViewModel::ModelOf(const WeaponArmPlayer& weapon) {
    const data::WeaponData* data = weapon.WeaponData().get();
    if (data == nullptr) return Model::Rifle;
    if (data->IsRpg()) return Model::Launcher;
    if (data->IsGrenade()) return Model::Grenade;
    if (data->IsSnipe()) return Model::Sniper;
    return Model::Rifle;
}

void BattleCameraViewModel::ShowModel(Model model) {
    auto show = [](const engine::Handle<engine::GameObject>& part, bool shown) {
        if (engine::GameObject* o = part.Get()) o->SetActive(shown);
    };
    // A sniper weapon is the rifle model with the scope added, so two parts are on for it.
    show(rifleModel, model == Model::Rifle || model == Model::Sniper);
    show(scopeModel, model == Model::Sniper);
    show(launcherModel, model == Model::Launcher);
    show(grenadeModel, model == Model::Grenade);
}

// Starts in the resting pose, so the first frames do not ease in from unset values.
void BattleCameraViewModel::Start() {
    offset_ = restOffset;
    euler_ = restEuler;
    Apply();
}

void BattleCameraViewModel::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* drawn = weaponInHand.Get();
    if (drawn == nullptr) return;
    RolePlayer* player = Player();
    const WeaponControlPlayer* weapons = player != nullptr ? player->WeaponControl() : nullptr;
    WeaponArmPlayer* weapon = weapons != nullptr ? weapons->CurWeapon.Get() : nullptr;
    const HpDamage* hp = player != nullptr ? player->HpDamage() : nullptr;
    if (weapon == nullptr || hp == nullptr || hp->IsDead()) {
        drawn->SetActive(false);
        // Forgotten so that the next weapon seen, even the same one, is not compared with an old
        // count and does not kick by mistake.
        lastWeapon_ = nullptr;
        return;
    }
    // A shot restarts the weapon's cooldown count: that is the kick, read and never written.
    if (weapon == lastWeapon_.Get() && weapon->FireElapsed < lastFireElapsed_) kick_ = 1.0f;
    lastWeapon_ = weapon;
    lastFireElapsed_ = weapon->FireElapsed;

    const int state = static_cast<int>(player->currentState);
    // Restarts at zero with each new state, so the reload bob begins at sin(0) without a jump.
    stateTime_ = state == lastState_ ? stateTime_ + dt : 0.0f;
    lastState_ = state;
    const Pose pose = PoseOf(player->currentState);
    drawn->SetActive(pose.shown);
    ShowModel(ModelOf(*weapon));
    // The exponential makes the easing independent of the frame rate: two frames of half the
    // length close the same share of the gap as one full frame. With poseSpeed * dt at 0.1, about
    // 9.5 percent is closed.
    const float follow = 1.0f - std::exp(-poseSpeed * dt);
    engine::Vec3 goal = pose.offset;
    // The hand works the magazine: a small bob while the reload runs.
    if (player->currentState == PlayerState::CrouchChangeMag) goal.y += 0.015f * std::sin(stateTime_ * 9.0f);
    offset_ = engine::Vec3::Lerp(offset_, goal, follow);
    // Angles are blended per component, so going from 350 to 10 would pass through 180; pose
    // angles need values that lie close together.
    euler_ = engine::Vec3::Lerp(euler_, pose.euler, follow);
    kick_ *= std::exp(-recoilRecover * dt);
    Apply();
}

// The kick is added on top of the eased pose and never stored in it, so the weapon returns exactly
// to the pose as kick_ fades. At kick_ 0.5 it sits half of recoilDistance back, 0.005 up, and is
// tilted by half of recoilAngle.
void BattleCameraViewModel::Apply() {
    engine::GameObject* drawn = weaponInHand.Get();
    if (drawn == nullptr) return;
    engine::Transform* t = drawn->GetTransform();
    t->SetLocalPosition(aimPosition + offset_ + engine::Vec3(0.0f, 0.01f, -recoilDistance) * kick_);
    t->SetLocalRotation(engine::Quat::Euler(euler_.x - recoilAngle * kick_, euler_.y, euler_.z));
}

}  // namespace battle
