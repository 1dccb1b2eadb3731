#pragma once
// The player's role: a sniper who crouches behind cover at one point of the player path, rises
// to aim through the battle camera, fires, throws grenades, fires rockets, changes magazines and
// weapons, heals with aid kits, runs from point to point and dies.
//
// A button handler never acts directly: it only requests a state. After all updates of the
// frame a transition table accepts or drops the request, the animator is told to play the
// state's clip, and the state's own logic calls the weapon control at set points of the clip.

#include <memory>

#include "engine/Animator.h"
#include "engine/EnumRegistry.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/battle/NavSettings.h"
#include "src/battle/RoleBase.h"

namespace engine {
class AimIK;
class GameObject;
class MovementCapsule;
class Transform;
}  // namespace engine
namespace data {
class PlayerSkinData;
}  // namespace data

namespace battle {

class BattleCamera;
class WeaponControlPlayer;

/// The player's states; also the names of the animator's clips.
enum class PlayerState {
    Identity = 0,
    StandIdle = 1,
    StandIdle0 = 2,
    CrouchIdle = 3,
    CrouchChangeWeapon = 4,
    CrouchChangeMag = 5,
    AttackIdle1 = 6,
    AttackIdle2 = 7,
    AttackIdle3 = 8,
    AttackIdle4 = 9,
    Attack1 = 10,
    Attack2 = 11,
    Attack3 = 12,
    Attack4 = 13,
    StandChangeWeapon = 14,
    Run = 15,
    Death = 16
};

/// The player in battle.
class RolePlayer : public RoleBase {
    LS_COMPONENT(RolePlayer, RoleBase)
public:
    using HpChangedHandler = engine::Event<bool>;
    using ChangeWeaponBeganHandler = engine::Event<>;

    RolePlayer();

    /// Centre and height of the movement capsule when standing and when crouched.
    engine::Vec3 standCenter{0.12f, 0.98f, 0.0f};
    float standHeight = 2.0f;
    engine::Vec3 crouchCenter{0.12f, 0.5f, 0.0f};
    float crouchHeight = 1.0f;
    /// The fire button is held.
    bool firePressed = false;
    /// The test axes the battle controls write each frame (keyboard move and scroll-wheel zoom).
    engine::Vec2 moveAxis{0.0f, 0.0f};
    float zoomAxis = 0.0f;
    /// The animation step has just fired the current state's trigger.
    bool stateEntered = false;
    /// A magazine change that a move interrupted is still owed.
    bool reloadPending = false;
    PlayerState currentState = PlayerState::Identity;
    /// The request of this frame; Identity for none.
    PlayerState pendingState = PlayerState::Identity;
    /// The animator's layer-0 clip, taken at each step.
    engine::AnimStateInfo stateInfo;
    /// Raised with true when the change came from damage.
    HpChangedHandler OnHpChanged;
    /// Raised when a swap clip starts.
    ChangeWeaponBeganHandler OnChangeWeaponBegan;

    /// Clip hash of each state, by value.
    static int StateHash(PlayerState state);
    /// Whether `current` accepts a request of `requested`.
    static bool Allows(PlayerState current, PlayerState requested);

    /// The record is kept only when it is a player skin.
    std::shared_ptr<data::RoleSkinData> RoleSkinData() const override;
    void SetRoleSkinData(std::shared_ptr<data::RoleSkinData> value) override;
    /// The typed skin record, or null.
    const std::shared_ptr<data::PlayerSkinData>& SkinData() const { return skinData; }
    /// The player's weapon control, or null.
    WeaponControlPlayer* WeaponControl() const;
    /// The battle camera found at creation, or null.
    battle::BattleCamera* BattleCamera() const;
    /// The aim solver's target.
    engine::GameObject* AimTarget() const;

    /// Faces left (scale 1, 1, 1) or right (scale -1, 1, 1).
    DirType1 FaceDirection() const { return faceDirection; }
    void SetFaceDirection(DirType1 value);

    // --- button handlers (the button's object is ignored) ---
    void OnFireBtnClick(engine::GameObject* button = nullptr);
    void OnFireBtnPress(bool pressed);
    void OnCrouchBtnClick(engine::GameObject* button = nullptr);
    void OnChangeMagBtnClick(engine::GameObject* button = nullptr);
    void OnChangeWeaponBtnClick(engine::GameObject* button = nullptr);
    void OnGrenadeBtnClick(engine::GameObject* button = nullptr);
    void OnRpgBtnClick(engine::GameObject* button = nullptr);
    void OnGoLeftBtnClick(engine::GameObject* button = nullptr);
    void OnGoRightBtnClick(engine::GameObject* button = nullptr);
    void OnAidBtnClick(engine::GameObject* button = nullptr);
    void OnTutorialWeaponBtnClick(engine::GameObject* button = nullptr);
    void OnPauseBtnClick(engine::GameObject* = nullptr) {}

    /// The aiming crosshair shows (the gun or rocket raised, not the grenade).
    bool IsCrossHairAimState() const;
    /// Heals by `amount` up to full, with the first-aid effect.
    void AddHp(int amount);
    /// A random entry of damagePoints; the position when none is set (logged).
    engine::Vec3 GetRandomDamagePoint() override;
    /// First life and every revive.
    void Birth() override;
    /// Turns the player object into a display model for the character screens.
    void ShowMode();
    /// The player's damage rule.
    void OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& hit);

    /// Requests a state for this frame.
    void RequestState(PlayerState state) { pendingState = state; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void TakeStateInfo();
    bool IsPlayingClip(int hash) const;
    bool IsClipPast(int hash, float t) const;
    void ApplyPendingState();
    void ApplyStateAnimation();
    void UpdatePlayerState();
    /// The attack states' step of UpdatePlayerState.
    void UpdateAttackState(WeaponControlPlayer& weapons, int hash);
    void CheckArrival();
    void CheckDeath();
    void UpdateControllerShape();
    void RotateWithCamera();
    /// Fires the weapon in hand; true when it fired.
    bool ShootOnce();
    void ResetRotation();
    void RaiseGun();
    void Move(bool toNext);
    void UpdateFaceDirection();
    void ReadyPropWeapon(const std::string& seqId, PlayerState aimState);
    bool IsMagChanging() const;
    void PlayState(PlayerState state);

    std::shared_ptr<data::PlayerSkinData> skinData;
    DirType1 faceDirection = DirType1::Left;
    engine::Handle<engine::Transform> bodyHips;
    engine::Handle<battle::BattleCamera> battleCamera;
    engine::Handle<WeaponControlPlayer> weaponControl;
    engine::Handle<engine::MovementCapsule> characterController;
    engine::Handle<engine::Animator> playerAnimator;
    engine::Handle<engine::AimIK> aimIK;
    engine::Handle<engine::GameObject> aimTarget;
};

}  // namespace battle

LS_ENUM(battle::PlayerState, Identity, StandIdle, StandIdle0, CrouchIdle, CrouchChangeWeapon, CrouchChangeMag, AttackIdle1,
        AttackIdle2, AttackIdle3, AttackIdle4, Attack1, Attack2, Attack3, Attack4, StandChangeWeapon, Run, Death);
