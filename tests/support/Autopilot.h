#pragma once
// A player for whole battles: each frame it looks at what the screen shows (the view, the roles
// where they stand, the hit-point bar, which buttons are up) and answers through the battle
// interface's controls only, as a thumb would: the look pad turns the view toward the nearest
// live enemy, the fire button raises the gun and holds the trigger while the crosshair sits on
// it, the crouch button ducks while the view swings far, the reload button fills the magazine
// in a lull, the grenade button goes to a group within the grenade's blast, the aid button when
// the bar runs low. It never holds the trigger while a hostage stands in the line of fire, nor
// throws where a hostage stands near the blast.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Math.h"
#include "src/battle_ui/GameState.h"

namespace engine {
class GameObject;
namespace testing {
class Driver;
}
}  // namespace engine

namespace battle {
class ExplosionDamage;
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
    /// The lowest share of the hit points seen, in percent.
    int lowestHpPercent = 100;
    /// The most live enemies seen within one grenade blast of an enemy.
    int largestGroup = 0;
    int heldForHostage = 0;
    int tutorialTaps = 0;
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
    explicit Autopilot(engine::testing::Driver& driver, float dt = 1.0f / 30.0f);

    /// Plays the current battle until it leaves the fighting states (win, fail, revive offer)
    /// or `seconds` of play pass; returns the state it ended in.
    battle_ui::GameState Play(float seconds);
    /// One frame's look at the screen and the presses it calls for (no frame is stepped).
    void Act();

    const AutopilotTally& Tally() const { return tally_; }

private:
    battle::RoleBase* NearestEnemy(const engine::Vec3& eye) const;
    int EnemiesNear(const engine::Vec3& point, float radius) const;
    bool HostageNear(const engine::Vec3& point, float radius) const;
    bool HostageInLine(const engine::Vec3& eye, const engine::Vec3& forward, float targetDistance) const;
    void Look(float yawError, float pitchError);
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
};

}  // namespace testsupport
