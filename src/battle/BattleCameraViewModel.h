#pragma once
// The weapon in the player's hand, drawn by the view-model camera at the bottom right of the
// battle view: a rifle, a scoped rifle, a launcher or a grenade by the weapon held; raised
// while aiming, lowered at rest, kicked back by each shot, dropped and tilted while the magazine
// or the weapon changes, and put away behind the scope. It only reads the player and the weapon
// in hand and moves its own drawing-only objects, so nothing the battle's rules read ever moves
// with it.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle {

class RolePlayer;
class WeaponArmPlayer;
enum class PlayerState;

/// The weapon in hand of the view-model camera (on the camera's object).
class BattleCameraViewModel : public engine::Behaviour {
    LS_COMPONENT(BattleCameraViewModel, engine::Behaviour)
public:
    /// The drawn weapon and hands, a child of the camera (set on the rig).
    engine::Handle<engine::GameObject> weaponInHand;
    /// The models under it, one shown by the kind of weapon in hand (the hands always show):
    /// the rifle for guns, with the scope for a sniper rifle, the launcher, the grenade.
    engine::Handle<engine::GameObject> rifleModel;
    engine::Handle<engine::GameObject> scopeModel;
    engine::Handle<engine::GameObject> launcherModel;
    engine::Handle<engine::GameObject> grenadeModel;
    /// Where the weapon rests while aiming, in the camera's space, and its turn in degrees.
    engine::Vec3 aimPosition{0.2f, -0.2f, 0.5f};
    engine::Vec3 aimEuler{0.0f, -2.0f, 0.0f};
    /// How far it is lowered and turned while not aiming.
    engine::Vec3 restOffset{0.03f, -0.05f, -0.03f};
    engine::Vec3 restEuler{10.0f, -10.0f, 4.0f};
    /// The drop and tilt of a magazine change, and the drop of a weapon change.
    engine::Vec3 reloadOffset{-0.02f, -0.16f, -0.04f};
    engine::Vec3 reloadEuler{28.0f, 8.0f, -30.0f};
    engine::Vec3 changeWeaponOffset{0.0f, -0.45f, -0.1f};
    /// One shot's kick: back along the view and the muzzle up, in metres and degrees.
    float recoilDistance = 0.06f;
    float recoilAngle = 7.0f;
    /// How fast the kick dies away and the pose follows the state, per second.
    float recoilRecover = 14.0f;
    float poseSpeed = 10.0f;

    /// The pose the state asks for, before recoil: offset from the aim position, and turn.
    struct Pose {
        engine::Vec3 offset;
        engine::Vec3 euler;
        bool shown = true;
    };
    Pose PoseOf(PlayerState state) const;
    /// The model drawn for a weapon.
    enum class Model { Rifle, Sniper, Launcher, Grenade };
    static Model ModelOf(const WeaponArmPlayer& weapon);
    /// The kick still left from the last shots, 0..1.
    float Kick() const { return kick_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    RolePlayer* Player() const;
    void Apply();
    void ShowModel(Model model);

    engine::Vec3 offset_;
    engine::Vec3 euler_;
    float kick_ = 0.0f;
    float stateTime_ = 0.0f;
    int lastState_ = -1;
    engine::Handle<WeaponArmPlayer> lastWeapon_;
    float lastFireElapsed_ = 0.0f;
};

}  // namespace battle
