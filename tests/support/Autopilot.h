#pragma once
// A player for whole battles: each frame it looks at what the screen shows (the view, the roles
// where they stand, the hit-point bar, which buttons are up) and answers through the battle
// interface's controls only, as a thumb would: the look pad turns the view toward the nearest
// live enemy, the fire button raises the gun and holds the trigger while the crosshair sits on
// it, the crouch button ducks while the view swings far, the reload button fills the magazine
// in a lull, the grenade button goes to a group within the grenade's blast, the aid button when
// the bar runs low. It never holds the trigger while a hostage stands in the line of fire, nor
// throws where a hostage stands near the blast.
//
// At machine pace it knows where every role is, turns at once and never misses. At a person's
// pace it knows only what the screen shows (a role inside the view that a ray from the camera
// reaches), answers 0.4 s after it first sees a role, turns the view at 180 degrees a second at
// most, taps five times a second at most, and aims with an error of up to 1.5 degrees drawn
// from a seed; with nothing in sight it sweeps the view across its limits.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Layers.h"
#include "src/battle_ui/GameState.h"

namespace engine {
class Camera;
class GameObject;
namespace testing {
class Driver;
}
}  // namespace engine

namespace battle_ui {
class PanelBattleControl;
}

namespace battle {
enum class PlayerState;
class ExplosionDamage;
class RolePlayer;
class WeaponArmPlayer;
class RoleBase;
class WeaponArmPlayerData;
}  // namespace battle

namespace testsupport {

/// What one battle took.
struct AutopilotTally {
    int frames = 0;
    int looks = 0;
    int shotsHeld = 0;
    int raises = 0;
    int crouches = 0;
    int reloads = 0;
    /// Grenades thrown (the stock went down), and those whose blast hurt an enemy.
    int grenades = 0;
    int grenadeHits = 0;
    /// Aid kits used, and those that raised the hit points.
    int aids = 0;
    int aidHeals = 0;
    /// Rockets fired (a person's pace fires them at bosses, tanks and helicopters).
    int rockets = 0;
    /// The lowest share of the hit points seen, in percent.
    int lowestHpPercent = 100;
    /// The most live enemies seen within one grenade blast of an enemy.
    int largestGroup = 0;
    int heldForHostage = 0;
    int tutorialTaps = 0;
    /// Shots the player's gun fired, those that took an enemy's hit points, and enemies killed.
    int shotsFired = 0;
    int shotHits = 0;
    int kills = 0;
    /// Enemies seen (person's pace only), and the most taps within one second.
    int enemiesSeen = 0;
    int mostTapsInASecond = 0;
    /// The fastest turn of the view the pilot's own drags made, in degrees a second.
    float fastestTurn = 0.0f;

    /// Adds another battle's tally: counts summed, the extremes kept (frames are left alone).
    void Add(const AutopilotTally& other);
};

/// How fast the autopilot sees, turns, taps and aims.
struct AutopilotPace {
    /// False: machine pace, the regression player.
    bool person = false;
    float reactionSeconds = 0.4f;
    float turnDegreesPerSecond = 180.0f;
    float tapsPerSecond = 5.0f;
    float aimErrorDegrees = 1.5f;
    /// The aim errors' seed.
    std::uint64_t seed = 0;

    static AutopilotPace Machine() { return {}; }
    static AutopilotPace Person(std::uint64_t seed) {
        AutopilotPace pace;
        pace.person = true;
        pace.seed = seed;
        return pace;
    }
};

/// Below this share of its hit points, in percent, the autopilot uses an aid kit; the sample
/// campaign's hardest levels bring the bar down to about 60 %.
inline constexpr int kAidBelowHpPercent = 70;
/// It throws a grenade at an enemy with at least this many live enemies within the blast.
inline constexpr int kGrenadeGroup = 2;

/// Taps what a shown tutorial step points at (its portrait, hand or drag area), as a player
/// follows it; false when no step is shown.
bool AnswerTutorial();

class Autopilot {
public:
    /// Plays on `driver`'s engine with frames of `dt` seconds.
    explicit Autopilot(engine::testing::Driver& driver, float dt = 1.0f / 30.0f,
                       AutopilotPace pace = AutopilotPace::Machine());

    /// Plays the current battle until it leaves the fighting states (win, fail, revive offer)
    /// or `seconds` of play pass; returns the state it ended in.
    battle_ui::GameState Play(float seconds);
    /// One frame's look at the screen and the presses it calls for (no frame is stepped).
    void Act();

    const AutopilotTally& Tally() const { return tally_; }

private:
    battle::RoleBase* NearestEnemy(const engine::Vec3& eye) const;
    /// At a person's pace: the enemy to fight among those seen long enough to answer, the VIP
    /// first, else the one nearest the crosshair; null with none.
    battle::RoleBase* ChosenEnemy(const engine::Vec3& eye, const engine::Vec3& forward);
    /// True when `role` lies inside the camera's view and a ray from the camera reaches it.
    bool Sees(const engine::Camera& camera, const battle::RoleBase& role) const;
    /// Notes which enemies are in sight this frame.
    void LookAround(const engine::Camera& camera);
    /// Live enemies within `radius` of `point`; only those in `seen` when it is given.
    int EnemiesNear(const engine::Vec3& point, float radius, const std::set<const battle::RoleBase*>* seen = nullptr) const;
    void ActAtMachinePace(battle_ui::PanelBattleControl& panel, battle::RolePlayer& player, const engine::Camera& camera);
    void ActAsPerson(battle_ui::PanelBattleControl& panel, battle::RolePlayer& player, const engine::Camera& camera);
    /// Learns from the last frame: the gun's shots, what the last drag turned, the fastest turn.
    void WatchHand(const battle::RolePlayer& player);
    /// While a grenade is thrown: the trigger let go; false otherwise.
    bool Throwing(battle::PlayerState state);
    /// No enemy to fight: duck and fill the magazine once.
    void Lull(battle_ui::PanelBattleControl& panel, battle::PlayerState state);
    /// Fires a rocket at a boss, a tank or a helicopter while rockets last.
    bool TryRocket(battle_ui::PanelBattleControl& panel, const battle::RolePlayer& player, const battle::RoleBase& target);
    /// Throws at a group around `target` when the grenade's rules allow; `seen` limits the group
    /// to the enemies in sight.
    bool TryGrenade(battle_ui::PanelBattleControl& panel, const battle::RolePlayer& player, const battle::RoleBase& target,
                    float distance, const std::set<const battle::RoleBase*>* seen);
    bool HostageNear(const engine::Vec3& point, float radius) const;
    /// True when a live hostage stands within `margin` of the line of fire before the target
    /// (a body and a half by default).
    bool HostageInLine(const engine::Vec3& eye, const engine::Vec3& forward, float targetDistance, float margin = 1.2f) const;
    void Look(float yawError, float pitchError);
    /// A person's drag: turns the view's goal toward yaw and pitch (degrees, pitch down
    /// positive) at no more than the pace's turn rate.
    void TurnToward(float yaw, float pitch);
    /// With nothing in sight: sweeps the view between its yaw limits.
    void Sweep();
    /// A tap the pace allows now; false (and nothing sent) when it does not.
    bool PacedTap(engine::GameObject* control);
    bool MayTap() const;
    void CountTap();
    /// A new aim error for the next shot.
    void DrawAimError();
    void HoldFire(bool hold);
    /// The blast radius of the player's grenade; 0 without one.
    float GrenadeRadius();
    /// Counts the player's grenade blasts that hurt an enemy since the last look.
    void WatchGrenadeBlasts();

    engine::testing::Driver& driver_;
    float dt_;
    AutopilotTally tally_;
    bool dragging_ = false;
    bool fireHeld_ = false;
    // Degrees the view turned per unit of pad movement, learnt from the last drags.
    float yawGain_ = 0.5f;
    float pitchGain_ = 0.5f;
    engine::Vec2 lastDelta_{0.0f, 0.0f};
    float lastYaw_ = 0.0f;
    float lastPitch_ = 0.0f;
    float grenadeWait_ = 0.0f;
    float rocketWait_ = 0.0f;
    float aidWait_ = 0.0f;
    float grenadeRadius_ = -1.0f;
    std::string grenadeBlast_;
    int grenadeStock_ = -1;
    // Seconds left to watch for the blast of the last throw.
    float blastWatch_ = 0.0f;
    std::set<const battle::ExplosionDamage*> blasted_;
    std::map<const battle::RoleBase*, std::shared_ptr<battle::WeaponArmPlayerData>> lastHits_;
    float lullTime_ = 0.0f;
    bool reloadedInLull_ = false;

    AutopilotPace pace_;
    engine::SeededRandom aimRandom_;
    int frame_ = 0;
    std::deque<int> tapFrames_;
    // Frame at which each enemy was first seen, and whether it is in sight now.
    std::map<const battle::RoleBase*, int> firstSeen_;
    std::set<const battle::RoleBase*> inSight_;
    std::map<const battle::RoleBase*, int> lastSeen_;
    // Until which frame an enemy behind a hostage is left for another, and the frames held.
    std::map<const battle::RoleBase*, int> blockedUntil_;
    int heldFrames_ = 0;
    engine::LayerMask sightMask_;
    const battle::WeaponArmPlayer* lastWeapon_ = nullptr;
    float lastSensitivity_ = 1.0f;
    long long enemyHp_ = -1;
    std::set<const battle::RoleBase*> dead_;
    const battle::RoleBase* target_ = nullptr;
    engine::Vec2 aimError_{0.0f, 0.0f};
    float lastFireElapsed_ = 0.0f;
    // The view's goal turned by the last drag, in degrees, and the goal before it.
    engine::Vec2 handTurn_{0.0f, 0.0f};
    engine::Vec2 lastGoal_{0.0f, 0.0f};
    bool goalKnown_ = false;
    // Goal degrees per unit of pad movement at sensitivity 1, learnt from the drags.
    float padYawGain_ = 0.0f;
    float padPitchGain_ = 0.0f;
    float sweepDirection_ = 1.0f;
    // The pitch the last enemy was fought at: where the sweep looks.
    float sweepPitch_ = 5.0f;
};

}  // namespace testsupport
