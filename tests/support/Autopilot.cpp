/*
 * Plays a battle by sending presses, clicks and drags to the on-screen controls, and tallies what
 * came of it. Play calls Act once before each driver step; Act answers tutorials, heals, and then
 * hands the frame to one of two routines. The machine pace aims at the nearest enemy, while the
 * person's pace is bound by sight, reaction time, turn rate and tap rate. Both learn how far a
 * drag turns the view by comparing this frame's view with the drag sent in the last one, so Act
 * and the steps have to alternate.
 */
#include "tests/support/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Prototypes.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/testing/Driver.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widget.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BattleCamera.h"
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
#include "src/data/RoleSkinData.h"
#include "src/data/WeaponData.h"
#include "src/frontend/PlayTutorial.h"
#include "src/frontend/TutorialManager.h"

namespace testsupport {

namespace {

using battle_ui::GameState;

constexpr float kRadToDeg = 57.29578f;
// Where a player puts the crosshair on a standing role: the chest.
const engine::Vec3 kChest{0.0f, 1.2f, 0.0f};

// Asked for anew at each use instead of being kept, since the controller may be gone after any
// step. Play takes null as the end of the battle.
battle_ui::BattleUIController* Battle() { return battle_ui::BattleUIController::CurBattleUIController(); }
battle_ui::PanelBattleControl* Panel() {
    battle_ui::BattleUIController* ui = Battle();
    return ui != nullptr ? ui->panelBattleControl.Get() : nullptr;
}

// A control a thumb can reach: shown, with an enabled click area.
engine::ui::UIEventSystem* Reachable(engine::GameObject* control) {
    if (control == nullptr || !control->ActiveInHierarchy()) return nullptr;
    bool area = false;
    // One enabled click area among the object's widgets is enough. The event system returned
    // doubles as the answer: null means out of reach, and the callers then send nothing.
    for (const engine::ui::Widget* w : control->GetComponents<engine::ui::Widget>()) area = area || w->ClickAreaEnabled();
    return area ? engine::ui::UIEventSystem::ForScene(control->GetScene()) : nullptr;
}

engine::Vec2 PointOf(const engine::GameObject* control) {
    return engine::ui::UIEventSystem::ScreenPointOf(control).value_or(engine::Vec2(0.0f, 0.0f));
}

// Press, release and click go out in one call with no step between, so controls listening for
// either kind react. True means the control was within reach, not that the game did something with
// the tap.
bool Tap(engine::GameObject* control) {
    engine::ui::UIEventSystem* es = Reachable(control);
    if (es == nullptr) return false;
    es->SendPress(control, true, PointOf(control));
    es->SendPress(control, false, PointOf(control));
    es->SendClick(control);
    return true;
}

// A role without an HpDamage or with a hidden object counts as not alive, so it is neither aimed
// at nor counted in a group.
bool Alive(const battle::RoleBase* role) {
    const battle::HpDamage* hp = role != nullptr ? role->HpDamage() : nullptr;
    return hp != nullptr && !hp->IsDead() && role->GetGameObject()->ActiveInHierarchy();
}

// Yaw 0 points along +z and 90 along +x, which is why x is the first argument.
float YawOf(const engine::Vec3& d) { return std::atan2(d.x, d.z) * kRadToDeg; }
// The unit direction of a yaw and a pitch (down positive), in degrees.
engine::Vec3 DirectionOf(float yaw, float pitch) {
    // The inverse of YawOf and PitchOf: yaw 90 with pitch 0 gives (1, 0, 0), and pitch 30 gives y
    // = -0.5.
    const float y = yaw / kRadToDeg, p = pitch / kRadToDeg;
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}
// Down is positive, as the view's pitch turns.
float PitchOf(const engine::Vec3& d) {
    const float len = d.Magnitude();
    // The clamp keeps rounding from pushing the ratio past 1, where asin yields NaN. A direction
    // of (0, -1, 1) gives 45; a zero vector counts as level.
    return len > 0.0f ? -std::asin(std::clamp(d.y / len, -1.0f, 1.0f)) * kRadToDeg : 0.0f;
}

archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }

// The player's grenade weapon, or null.
battle::WeaponArmPlayer* GrenadeWeapon(const battle::RolePlayer& player) {
    archive::PlayerArchive* pa = Archive();
    const battle::WeaponControlPlayer* weapons = player.WeaponControl();
    return pa != nullptr && weapons != nullptr ? weapons->FindWeaponArm(pa->WeaponSeqID3()) : nullptr;
}

battle::WeaponArmPlayer* CurrentWeapon(const battle::RolePlayer& player) {
    const battle::WeaponControlPlayer* weapons = player.WeaponControl();
    return weapons != nullptr ? weapons->CurWeapon.Get() : nullptr;
}

bool IsVip(const battle::RoleBase& role) {
    const auto skin = role.RoleSkinData();
    return skin != nullptr && skin->RoleType == data::RoleType::EnemyVip;
}

// A boss, a tank or a helicopter: long to bring down with a rifle.
bool IsHeavy(const battle::RoleBase& role) {
    const auto skin = role.RoleSkinData();
    // A role without skin data is taken as Identity and so never as heavy.
    const data::RoleType type = skin != nullptr ? skin->RoleType : data::RoleType::Identity;
    return type == data::RoleType::EnemyBoss || type == data::RoleType::EnemyTank || type == data::RoleType::EnemyHelicopter;
}

// Climbs the parents starting with t itself, so a ray that meets a collider on a child object
// counts as meeting the role.
bool Within(const engine::Transform* t, const engine::Transform* root) {
    for (; t != nullptr; t = t->GetParent())
        if (t == root) return true;
    return false;
}

// Where a person looks for a role: its chest, its head, its middle.
const engine::Vec3 kSightPoints[] = {{0.0f, 1.2f, 0.0f}, {0.0f, 1.6f, 0.0f}, {0.0f, 0.6f, 0.0f}};

// States in which Play keeps stepping. Loading and the interludes are waited through; Act aims and
// fires in Normal alone.
bool Fighting(GameState state) {
    return state == GameState::Loading || state == GameState::Normal || state == GameState::BulletTime ||
           state == GameState::EnemyPose || state == GameState::ResumeGame || state == GameState::Identity;
}

}  // namespace

void AutopilotTally::Add(const AutopilotTally& t) {
    for (auto [mine, theirs] : {std::pair{&looks, t.looks}, {&shotsHeld, t.shotsHeld}, {&raises, t.raises},
                                {&crouches, t.crouches}, {&reloads, t.reloads}, {&grenades, t.grenades},
                                {&grenadeHits, t.grenadeHits}, {&aids, t.aids}, {&aidHeals, t.aidHeals},
                                {&heldForHostage, t.heldForHostage}, {&tutorialTaps, t.tutorialTaps},
                                {&shotsFired, t.shotsFired}, {&shotHits, t.shotHits}, {&kills, t.kills},
                                {&rockets, t.rockets}, {&enemiesSeen, t.enemiesSeen}})
        *mine += theirs;
    // These four are extremes rather than counts, so a sum over several runs would mean nothing;
    // they merge by minimum or maximum.
    lowestHpPercent = std::min(lowestHpPercent, t.lowestHpPercent);
    largestGroup = std::max(largestGroup, t.largestGroup);
    mostTapsInASecond = std::max(mostTapsInASecond, t.mostTapsInASecond);
    fastestTurn = std::max(fastestTurn, t.fastestTurn);
}

// Tries the portrait, the click area and the drag area in that order and stops at the first within
// reach, so one call taps at most once. False, with no step shown or none reachable, lets Act go
// on playing.
bool AnswerTutorial() {
    frontend::PlayTutorial* step = frontend::TutorialManager::Instance().CurPlayTutorial();
    if (step == nullptr || !step->GetGameObject()->ActiveInHierarchy()) return false;
    for (engine::GameObject* area : {step->goPortait.Get(), step->goClick.Get(), step->goDrag.Get()})
        if (Tap(area)) return true;
    return false;
}

// Seeding from the pace makes the aim errors repeat from run to run. The first one is drawn here
// so that aimError_ is set before any target is chosen.
Autopilot::Autopilot(engine::testing::Driver& driver, float dt, AutopilotPace pace)
    : driver_(driver), dt_(dt), pace_(pace), aimRandom_(pace.seed) {
    DrawAimError();
}

GameState Autopilot::Play(float seconds) {
    // The cast drops a partial frame: one second at a dt of 0.3 plays 3 frames.
    const int frames = static_cast<int>(seconds / dt_);
    for (int i = 0; i < frames; ++i) {
        battle_ui::BattleUIController* ui = Battle();
        if (ui == nullptr) return GameState::Exit;
        // Checked before Act, so a battle that has left the fighting states gets no further aiming
        // or taps.
        if (!Fighting(ui->GetGameState())) break;
        Act();
        driver_.Step(1, dt_);
        ++tally_.frames;
    }
    // Lets go of the trigger on leaving, so that fire is not held while the caller steps the world
    // or starts another Play.
    HoldFire(false);
    battle_ui::BattleUIController* ui = Battle();
    return ui != nullptr ? ui->GetGameState() : GameState::Exit;
}

// Measures straight distance with no test of sight, so the machine pace may turn toward an enemy
// behind a wall. Null when none is alive.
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

// With a null set every living enemy counts, otherwise only those in it. TryGrenade asks about the
// target's own position, so the target is part of the count.
int Autopilot::EnemiesNear(const engine::Vec3& point, float radius, const std::set<const battle::RoleBase*>* seen) const {
    int n = 0;
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>())
        n += Alive(enemy) && (seen == nullptr || seen->count(enemy) > 0) &&
             (enemy->GetTransform()->GetPosition() - point).Magnitude() <= radius;
    return n;
}

bool Autopilot::HostageNear(const engine::Vec3& point, float radius) const {
    for (battle::RoleHostage* hostage : driver_.GetWorld().FindAll<battle::RoleHostage>())
        if (Alive(hostage) && (hostage->GetTransform()->GetPosition() - point).Magnitude() <= radius) return true;
    return false;
}

// Splits the way to the hostage's chest into a part along the aim and a part across it; forward
// must have unit length for that. A hostage 10 ahead and 0.5 to the side gives along = 10 and off
// = 0.5, and blocks the shot if the margin is above 0.5.
bool Autopilot::HostageInLine(const engine::Vec3& eye, const engine::Vec3& forward, float targetDistance, float margin) const {
    for (battle::RoleHostage* hostage : driver_.GetWorld().FindAll<battle::RoleHostage>()) {
        if (!Alive(hostage)) continue;
        const engine::Vec3 to = hostage->GetTransform()->GetPosition() + kChest - eye;
        const float along = engine::Vec3::Dot(to, forward);
        // Skips hostages behind the eye or well past the target; the extra 2 still covers one
        // standing close behind it.
        if (along <= 0.0f || along > targetDistance + 2.0f) continue;
        const float off = (to - forward * along).Magnitude();
        if (off < margin) return true;
    }
    return false;
}

void Autopilot::Look(float yawError, float pitchError) {
    battle_ui::PanelBattleControl* panel = Panel();
    engine::GameObject* pad = panel != nullptr ? panel->lookTouchPad.Get() : nullptr;
    engine::ui::UIEventSystem* es = Reachable(pad);
    if (es == nullptr) return;
    // A drag is started once and then carried on from frame to frame, so later calls only add
    // movement to it.
    if (!dragging_) {
        es->SendDragStart(pad);
        dragging_ = true;
    }
    // Aims to close 60 percent of the error per frame, so a gain that is slightly off does not
    // swing the view past the mark. With a gain of 0.2 the factor is 3: an error of 10 degrees
    // drags 30 and turns about 6.
    const float ky = yawGain_ > 0.0f ? 0.6f / yawGain_ : 1.0f;
    const float kp = pitchGain_ > 0.0f ? 0.6f / pitchGain_ : 1.0f;
    // The vertical part is negated because a positive drag lowers the pitch, which counts
    // downward.
    engine::Vec2 delta(std::clamp(yawError * ky, -80.0f, 80.0f), std::clamp(-pitchError * kp, -80.0f, 80.0f));
    // Returning here leaves lastDelta_ at the zero the caller set, so the next frame learns
    // nothing from a drag that was not sent.
    if (std::fabs(delta.x) < 0.05f && std::fabs(delta.y) < 0.05f) return;
    const engine::Vec2 from = PointOf(pad);
    es->SendDrag(pad, from, from + delta);
    lastDelta_ = delta;
    ++tally_.looks;
}

void Autopilot::HoldFire(bool hold) {
    battle_ui::PanelBattleControl* panel = Panel();
    engine::GameObject* fire = panel != nullptr ? panel->goFireBtn.Get() : nullptr;
    // Sends something only when the state changes, so calling this every frame neither repeats the
    // press nor counts it twice.
    if (hold == fireHeld_) return;
    engine::ui::UIEventSystem* es = Reachable(fire);
    // Without a reachable button no release can be sent. Forgetting the press makes the next call
    // with hold press anew instead of taking the trigger as still held.
    if (es == nullptr) {
        fireHeld_ = false;
        return;
    }
    // The tap rate limits presses only; a release goes out at once.
    if (hold && !MayTap()) return;
    es->SendPress(fire, hold, PointOf(fire));
    fireHeld_ = hold;
    if (hold) {
        ++tally_.shotsHeld;
        if (pace_.person) CountTap();
    }
}

// Read once from the explosion prototype and then kept, a negative value meaning not yet known. It
// also stores the blast's prefab name, by which TryGrenade and WatchGrenadeBlasts tell this
// grenade's blasts from others. With a radius of 0 TryGrenade counts no group.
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
    // Replaced rather than merged: a blast object that was hidden drops out of the set, so when it
    // is reused for another explosion it counts as fresh again.
    blasted_ = std::move(blasted);
    bool hurt = false;
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>()) {
        const battle::HpDamage* hp = enemy->HpDamage();
        if (hp == nullptr) continue;
        // A reference into the map, so the assignment below is what the next frame compares with.
        // An enemy that appeared after the throw starts with null, and its first hit is therefore
        // new.
        std::shared_ptr<battle::WeaponArmPlayerData>& seen = lastHits_[enemy];
        const auto& hit = hp->LastHit();
        // Needs three things in the same frame: a fresh blast, a hit record other than the one
        // remembered, and explosive damage above zero.
        hurt = hurt || (fresh && hit != nullptr && hit != seen && hit->DamageType == battle::DamageType::DamageExplode &&
                        hit->FinalDamage > 0);
        // Updated even when no blast is fresh, so a hit from an earlier frame is not credited to a
        // later blast.
        seen = hit;
    }
    // Ending the watch here counts a throw once, however many enemies it hurt.
    if (hurt) {
        ++tally_.grenadeHits;
        blastWatch_ = 0.0f;
    }
}

bool Autopilot::MayTap() const {
    if (!pace_.person) return true;
    // The gap is rounded up so that the rate is never exceeded: 4 taps a second at a dt of 0.02 is
    // 12.5 frames, so 13. The small subtraction keeps a whole number that came out a hair too high
    // from gaining a frame.
    const int gap = static_cast<int>(std::ceil(1.0f / (pace_.tapsPerSecond * dt_) - 1e-3f));
    return tapFrames_.empty() || frame_ - tapFrames_.back() >= gap;
}

void Autopilot::CountTap() {
    // The list keeps the taps of the last second, this one included, so its length is the current
    // rate. At 30 frames a second a tap of frame 0 drops out at frame 30.
    const int second = static_cast<int>(std::lround(1.0f / dt_));
    tapFrames_.push_back(frame_);
    while (!tapFrames_.empty() && frame_ - tapFrames_.front() >= second) tapFrames_.pop_front();
    tally_.mostTapsInASecond = std::max(tally_.mostTapsInASecond, static_cast<int>(tapFrames_.size()));
}

// The pace is checked first because Tap already acts on the game. A control out of reach uses up
// none of the tap rate.
bool Autopilot::PacedTap(engine::GameObject* control) {
    if (!MayTap() || !Tap(control)) return false;
    CountTap();
    return true;
}

// The square root is what makes the spread even: for a largest error of 2, a draw of 0.25 gives
// radius 1, and the inner disc of that radius is a quarter of the area. At machine pace the error
// is zero.
void Autopilot::DrawAimError() {
    // Evenly over the disc of the largest error.
    const float r = pace_.aimErrorDegrees * std::sqrt(aimRandom_.Value01());
    const float a = aimRandom_.RangeFloat(0.0f, 6.2831853f);
    aimError_ = pace_.person ? engine::Vec2(r * std::cos(a), r * std::sin(a)) : engine::Vec2(0.0f, 0.0f);
}

// One point is enough: it must lie inside the view, and the first thing a ray meets on the way to
// it must belong to the role. An enemy behind a low wall is thus seen by its head.
bool Autopilot::Sees(const engine::Camera& camera, const battle::RoleBase& role) const {
    const engine::Vec3 eye = camera.GetTransform()->GetPosition();
    const engine::Transform* body = role.GetTransform();
    for (const engine::Vec3& offset : kSightPoints) {
        const engine::Vec3 point = body->GetPosition() + offset;
        const engine::Vec3 vp = camera.WorldToViewportPoint(point);
        if (vp.z <= camera.nearClipPlane || vp.x < 0.0f || vp.x > 1.0f || vp.y < 0.0f || vp.y > 1.0f) continue;
        const engine::Vec3 to = point - eye;
        const float distance = to.Magnitude();
        if (distance <= 0.0f) continue;
        // Dividing by the distance gives a unit direction. The ray runs half a unit past the
        // point, so it can still meet a body whose surface lies just behind it. ActAsPerson has to
        // set sightMask_ first.
        const auto hit = engine::Physics::RayCast(eye, to / distance, distance + 0.5f, sightMask_);
        if (hit.has_value() && hit->object.Get() != nullptr && Within(hit->object->GetTransform(), body)) return true;
    }
    return false;
}

// inSight_ is rebuilt each frame, while lastSeen_ and firstSeen_ carry over; ChosenEnemy reads all
// three, so this has to run before it.
void Autopilot::LookAround(const engine::Camera& camera) {
    inSight_.clear();
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>()) {
        if (!Alive(enemy) || !Sees(camera, *enemy)) continue;
        inSight_.insert(enemy);
        lastSeen_[enemy] = frame_;
        // emplace inserts only the first time, so an enemy that hides and returns is neither
        // counted again nor given a new reaction delay.
        if (firstSeen_.emplace(enemy, frame_).second) ++tally_.enemiesSeen;
    }
}

battle::RoleBase* Autopilot::ChosenEnemy(const engine::Vec3& eye, const engine::Vec3& forward) {
    // Rounded up to whole frames: 0.25 seconds at a dt of 0.1 makes an enemy eligible 3 frames
    // after it was first seen.
    const int react = static_cast<int>(std::ceil(pace_.reactionSeconds / dt_ - 1e-3f));
    const int memory = static_cast<int>(std::lround(1.0f / dt_));
    battle::RoleBase* best = nullptr;
    float bestAngle = std::numeric_limits<float>::max();
    // Ranks run from 0 to 5, so the first eligible enemy beats this start value.
    int bestRank = 6;
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>()) {
        if (!Alive(enemy)) continue;
        const auto first = firstSeen_.find(enemy);
        if (first == firstSeen_.end() || frame_ - first->second < react) continue;
        // Out of sight, only the enemy being fought is kept in mind, for a second.
        if (inSight_.count(enemy) == 0 && (enemy != target_ || frame_ - lastSeen_[enemy] > memory)) continue;
        // The VIP first, as it leaves; then the quick kills, the heavy ones last; one a hostage
        // stands before only when there is no other.
        const auto blocked = blockedUntil_.find(enemy);
        const bool held = blocked != blockedUntil_.end() && frame_ < blocked->second;
        // Being held back for a hostage adds 3, which puts it behind every enemy that is not: a
        // held VIP has rank 3 and comes after a free tank at 2, but before a held ordinary enemy
        // at 4.
        const int rank = (held ? 3 : 0) + (IsVip(*enemy) ? 0 : IsHeavy(*enemy) ? 2 : 1);
        // The enemy in hand is kept over a nearer one of its rank, so the aim does not flit.
        const float angle = enemy == target_ ? -1.0f
                                             : engine::Vec3::Angle(forward, enemy->GetTransform()->GetPosition() + kChest - eye);
        // The -1 given to the current target is below any angle, so it wins within its rank but
        // still gives way to a better rank.
        if (rank < bestRank || (rank == bestRank && angle < bestAngle)) {
            best = enemy;
            bestAngle = angle;
            bestRank = rank;
        }
    }
    return best;
}

// The person's counterpart of Look: it works on the battle camera's pivot angles instead of the
// camera's direction, and limits the turn of each frame to the pace's rate.
void Autopilot::TurnToward(float yaw, float pitch) {
    battle_ui::PanelBattleControl* panel = Panel();
    engine::GameObject* pad = panel != nullptr ? panel->lookTouchPad.Get() : nullptr;
    engine::ui::UIEventSystem* es = Reachable(pad);
    const battle_ui::BattleUIController* ui = Battle();
    const battle::RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    const battle::BattleCamera* view = player != nullptr ? player->BattleCamera() : nullptr;
    // The sensitivity is a divisor further down, so a view with none is left alone.
    if (es == nullptr || view == nullptr || view->additionMouseSen <= 0.0f) return;
    if (!dragging_) {
        es->SendDragStart(pad);
        dragging_ = true;
    }
    engine::Vec2 want(engine::math::DeltaAngle(view->pivotYaw, yaw), engine::math::DeltaAngle(view->pivotPitch, pitch));
    // A little under the rate, so the learnt gain's last rounding cannot pass it.
    const float step = pace_.turnDegreesPerSecond * dt_ * 0.95f;
    // Both axes shrink together, so the view moves straight toward the goal: a wish of (6, 8) with
    // a step of 5 becomes (3, 4).
    if (want.Magnitude() > step) want = want * (step / want.Magnitude());
    engine::Vec2 delta(0.0f, 0.0f);
    if (padYawGain_ <= 0.0f || padPitchGain_ <= 0.0f) {
        // Unknown gain: a small first drag to learn it from.
        delta = engine::Vec2(want.x >= 0.0f ? 1.0f : -1.0f, want.y >= 0.0f ? -1.0f : 1.0f);
    } else {
        // The gain is degrees per unit of drag at sensitivity 1: to turn 2 degrees with a gain of
        // 0.1 and a sensitivity of 2 takes a drag of 10.
        delta = engine::Vec2(want.x / (padYawGain_ * view->additionMouseSen), -want.y / (padPitchGain_ * view->additionMouseSen));
    }
    if (std::fabs(want.x) < 0.01f && std::fabs(want.y) < 0.01f) return;
    const engine::Vec2 from = PointOf(pad);
    es->SendDrag(pad, from, from + delta);
    lastDelta_ = delta;
    // Stored with the drag, because WatchHand works out the gain a frame later and needs the
    // sensitivity that applied when it was sent.
    lastSensitivity_ = view->additionMouseSen;
    ++tally_.looks;
}

void Autopilot::Sweep() {
    const battle_ui::BattleUIController* ui = Battle();
    const battle::RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    const battle::BattleCamera* view = player != nullptr ? player->BattleCamera() : nullptr;
    if (view == nullptr) return;
    constexpr float kMargin = 5.0f;
    // Turns back 5 degrees before a yaw limit, so with a limit of 60 the sweep reverses at 55. In
    // between the last direction is kept.
    if (view->pivotYaw >= view->yawMax - kMargin) sweepDirection_ = -1.0f;
    if (view->pivotYaw <= view->yawMin + kMargin) sweepDirection_ = 1.0f;
    // A person sweeps at a third of the fastest turn, so that a role crossing the view is seen.
    const float speed = pace_.turnDegreesPerSecond / 3.0f;
    // The goal lies just one frame's turn ahead. sweepPitch_ holds the pitch of the last target,
    // so the search goes on at that height.
    TurnToward(view->pivotYaw + sweepDirection_ * speed * dt_, sweepPitch_);
}

// Judges what the last frame's drag and trigger did, then stores this frame's values for the next
// comparison. It has to run once a frame and before TurnToward, which overwrites lastDelta_.
void Autopilot::WatchHand(const battle::RolePlayer& player) {
    const battle::BattleCamera* view = player.BattleCamera();
    const battle::WeaponArmPlayer* weapon = CurrentWeapon(player);
    const float elapsed = weapon != nullptr ? weapon->FireElapsed : 0.0f;
    // The time since firing falls only when it starts over, so 0.3 followed by 0.02 means a shot.
    // Comparing the weapon as well keeps a switch to another gun from looking like one.
    const bool shot = weapon != nullptr && weapon == lastWeapon_ && elapsed < lastFireElapsed_;
    lastWeapon_ = weapon;
    lastFireElapsed_ = elapsed;
    long long enemyHp = 0;
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>()) {
        const battle::HpDamage* hp = enemy->HpDamage();
        if (hp == nullptr) continue;
        // Health below zero is taken as zero, so further damage to a dead enemy does not lower the
        // sum and pass for a hit.
        enemyHp += std::max(0, hp->hp);
        // insert succeeds once per enemy, so a body that stays in the world is counted as one
        // kill.
        if (hp->IsDead() && dead_.insert(enemy).second) ++tally_.kills;
    }
    if (shot) {
        ++tally_.shotsFired;
        // A shot hit if the enemies' total health fell since the last frame. A negative enemyHp_
        // means there is no earlier total to compare with.
        const bool hit = enemyHp_ >= 0 && enemyHp < enemyHp_;
        tally_.shotHits += hit;
        // The screen shows whether a shot told: a person keeps an aim that hits and aims anew
        // after a miss.
        if (!hit) DrawAimError();
    }
    enemyHp_ = enemyHp;
    if (view == nullptr) return;
    const engine::Vec2 goal(view->pivotYaw, view->pivotPitch);
    // A shot's kick turns the view too; only frames without one tell what the hand did.
    if (goalKnown_ && !shot) {
        const engine::Vec2 moved(engine::math::DeltaAngle(lastGoal_.x, goal.x), engine::math::DeltaAngle(lastGoal_.y, goal.y));
        tally_.fastestTurn = std::max(tally_.fastestTurn, moved.Magnitude() / dt_);
        // At a limit the view stops while the drag goes on, which would teach a gain that is too
        // small, so each axis is judged only when clear of its limits.
        const bool yawFree = goal.x > view->yawMin + 0.01f && goal.x < view->yawMax - 0.01f;
        const bool pitchFree = goal.y > view->pitchMin + 0.01f && goal.y < view->pitchMax - 0.01f;
        // The first clean drag sets a gain; later ones refine it only when they agree, since a
        // kick the shot count missed would teach a wild one.
        auto learn = [](float& gain, float seen) {
            // A turn against the drag teaches nothing. With a gain of 0.1 a reading of 0.12 is
            // accepted and moves it to 0.104, while 0.2 lies beyond the upper bound of 0.15 and is
            // ignored.
            if (seen <= 0.0f) return;
            if (gain <= 0.0f)
                gain = seen;
            else if (seen < gain * 1.5f && seen > gain / 1.5f)
                gain = 0.8f * gain + 0.2f * seen;
        };
        // Very small drags are left out, as rounding would weigh too much in the quotient. A turn
        // of 2 degrees from a drag of 10 at sensitivity 2 reads as 0.1.
        if (yawFree && std::fabs(lastDelta_.x) >= 0.5f) learn(padYawGain_, moved.x / (lastDelta_.x * lastSensitivity_));
        if (pitchFree && std::fabs(lastDelta_.y) >= 0.5f) learn(padPitchGain_, -moved.y / (lastDelta_.y * lastSensitivity_));
    }
    lastGoal_ = goal;
    goalKnown_ = true;
    // Cleared so that a frame without a drag is not matched with an old one.
    lastDelta_ = engine::Vec2(0.0f, 0.0f);
}

// The order carries meaning. The frame number advances first, since tap and sight times are kept
// in it. A tutorial tap takes the whole frame, and the grenade stock and blasts are followed
// before the state check, so they are also seen outside Normal.
void Autopilot::Act() {
    ++frame_;
    battle_ui::BattleUIController* ui = Battle();
    battle_ui::PanelBattleControl* panel = Panel();
    battle::RolePlayer* player = ui != nullptr ? ui->GetRolePlayer() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (ui == nullptr || panel == nullptr || player == nullptr || camera == nullptr) return;
    // AnswerTutorial taps without regard to the pace, so the rate is checked before it and the tap
    // is counted after it.
    if (MayTap() && AnswerTutorial()) {
        if (pace_.person) CountTap();
        ++tally_.tutorialTaps;
        return;
    }
    archive::PlayerArchive* pa = Archive();
    if (pa != nullptr) {
        const int stock = pa->Grenade();
        // A throw is counted when the stock drops, not when the button is tapped, so a tap that
        // led to nothing adds none. A rise only moves the baseline.
        if (grenadeStock_ > stock) tally_.grenades += grenadeStock_ - stock;
        grenadeStock_ = stock;
    }
    if (blastWatch_ > 0.0f) {
        blastWatch_ = std::max(0.0f, blastWatch_ - dt_);
        WatchGrenadeBlasts();
    }
    if (ui->GetGameState() != GameState::Normal) {
        HoldFire(false);
        // The game may turn the view itself in other states. Dropping the baseline keeps that turn
        // from being taken for the hand's speed or gain.
        goalKnown_ = false;
        return;
    }
    // These three waits run down in Normal only, unlike the blast watch above.
    grenadeWait_ = std::max(0.0f, grenadeWait_ - dt_);
    rocketWait_ = std::max(0.0f, rocketWait_ - dt_);
    aidWait_ = std::max(0.0f, aidWait_ - dt_);

    // Heal when the bar runs low, once a second at most.
    if (battle::HpDamage* hp = player->HpDamage(); hp != nullptr && hp->hpTotal > 0 && !hp->IsDead()) {
        // Integer division rounds down, so 59 of 200 is 29 percent. The check of hpTotal keeps the
        // divisor above zero.
        const int percent = hp->hp * 100 / hp->hpTotal;
        tally_.lowestHpPercent = std::min(tally_.lowestHpPercent, percent);
        if (percent < kAidBelowHpPercent && aidWait_ <= 0.0f && pa != nullptr && pa->Aid() > 0 && MayTap()) {
            // Set before the tap, so a button out of reach is tried once a second and not every
            // frame.
            aidWait_ = 1.0f;
            const int before = hp->hp;
            if (PacedTap(panel->goAidBtn.Get())) {
                ++tally_.aids;
                // Health is compared right after the tap, with no step between, so only healing
                // applied at once is counted.
                tally_.aidHeals += hp->hp > before;
            }
        }
    }
    if (pace_.person)
        ActAsPerson(*panel, *player, *camera);
    else
        ActAtMachinePace(*panel, *player, *camera);
}

void Autopilot::ActAtMachinePace(battle_ui::PanelBattleControl& panel, battle::RolePlayer& player, const engine::Camera& camera) {
    const engine::Transform* view = camera.GetTransform();
    const engine::Vec3 eye = view->GetPosition();
    const engine::Vec3 forward = view->Forward().Normalized();
    const float yaw = YawOf(forward);
    const float pitch = PitchOf(forward);

    // Learn how far the last drag turned the view.
    if (std::fabs(lastDelta_.x) > 1.0f) {
        // The gain is degrees turned per unit of drag: 4 degrees from a drag of 20 reads as 0.2
        // and moves a gain of 0.1 to 0.13. Readings near zero or below, as when the view did not
        // follow the drag, are left out.
        const float seen = engine::math::DeltaAngle(lastYaw_, yaw) / lastDelta_.x;
        if (seen > 0.005f) yawGain_ = std::clamp(0.7f * yawGain_ + 0.3f * seen, 0.01f, 5.0f);
    }
    if (std::fabs(lastDelta_.y) > 1.0f) {
        const float seen = -(pitch - lastPitch_) / lastDelta_.y;
        if (seen > 0.005f) pitchGain_ = std::clamp(0.7f * pitchGain_ + 0.3f * seen, 0.01f, 5.0f);
    }
    // Cleared once read: if Look sends nothing this frame, the next one must not divide a new turn
    // by an old drag.
    lastDelta_ = engine::Vec2(0.0f, 0.0f);
    lastYaw_ = yaw;
    lastPitch_ = pitch;

    battle::RoleBase* target = NearestEnemy(eye);
    const battle::PlayerState state = player.currentState;
    if (target == nullptr) {
        HoldFire(false);
        Lull(panel, state);
        return;
    }
    // An enemy ends the lull, so the waiting time starts over and the next lull may reload again.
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
        // In cover a tap on the fire button raises the player, so a held press is released first.
        // The view already turns meanwhile, but no shot is tried in this frame.
        HoldFire(false);
        if (Tap(panel.goFireBtn.Get())) ++tally_.raises;
        Look(yawError, pitchError);
        return;
    }
    Look(yawError, pitchError);
    // On the body (half a metre around the chest).
    const float onBody = std::atan2(0.5f, std::max(distance, 0.5f)) * kRadToDeg;
    // The half metre is turned into an angle: about 2.9 degrees at a distance of 10, and at most
    // 45 close up, as the distance is taken as no less than 0.5.
    const bool onTarget = offAngle < onBody;
    // Throwing is asked first, so nothing new starts during a throw. In either case the frame ends
    // with the trigger released.
    if (Throwing(state) || (onTarget && TryGrenade(panel, player, *target, distance, nullptr))) return;
    const bool hostage = onTarget && HostageInLine(eye, forward, distance);
    if (hostage) ++tally_.heldForHostage;
    HoldFire(onTarget && !hostage);
}

void Autopilot::ActAsPerson(battle_ui::PanelBattleControl& panel, battle::RolePlayer& player, const engine::Camera& camera) {
    const engine::Transform* view = camera.GetTransform();
    const engine::Vec3 eye = view->GetPosition();
    const engine::Vec3 forward = view->Forward().Normalized();
    const battle::WeaponArmPlayer* weapon = CurrentWeapon(player);
    // Sight is tested with the mask the current weapon gives for its shots, so what blocks the gun
    // and what blocks the view agree. LookAround depends on it being set here.
    sightMask_ = weapon != nullptr ? weapon->GetShotIgnore() : engine::Physics::DefaultMask();
    // WatchHand has to read the last drag before TurnToward replaces it, and LookAround has to
    // refresh the sight records before ChosenEnemy reads them.
    WatchHand(player);
    LookAround(camera);

    battle::RoleBase* target = ChosenEnemy(eye, forward);
    const battle::PlayerState state = player.currentState;
    if (target == nullptr) {
        target_ = nullptr;
        HoldFire(false);
        Lull(panel, state);
        Sweep();
        return;
    }
    lullTime_ = 0.0f;
    reloadedInLull_ = false;
    if (target != target_) {
        target_ = target;
        // A new target gets a new error, while the old one is kept on the same target until a shot
        // misses.
        DrawAimError();
    }
    const engine::Vec3 to = target->GetTransform()->GetPosition() + kChest - eye;
    const float distance = to.Magnitude();
    sweepPitch_ = PitchOf(to);
    // Where the person believes the chest is.
    const float yaw = YawOf(to) + aimError_.x;
    const float pitch = PitchOf(to) + aimError_.y;
    if (state == battle::PlayerState::CrouchIdle) {
        HoldFire(false);
        if (PacedTap(panel.goFireBtn.Get())) ++tally_.raises;
        TurnToward(yaw, pitch);
        return;
    }
    TurnToward(yaw, pitch);
    // On the mark as the person sees it: the crosshair within a hand's tremor of it.
    const float tremor = std::max(0.3f, std::atan2(0.25f, std::max(distance, 0.5f)) * kRadToDeg);
    // Measured against the believed mark, aim error included, so a shot can leave and still miss.
    // The tolerance is about 1.4 degrees at a distance of 10 and never below 0.3. A target merely
    // remembered, out of sight, is not fired on.
    const bool onMark = engine::Vec3::Angle(forward, DirectionOf(yaw, pitch)) < tremor && inSight_.count(target) > 0;
    // The rocket is offered first. Both calls return true only once their button was tapped, so a
    // refusal falls through to the grenade and then to the rifle.
    if (Throwing(state) || (onMark && (TryRocket(panel, player, *target) || TryGrenade(panel, player, *target, distance, &inSight_))))
        return;
    // A person's shot can go wide or past the mark: a wider berth, behind the target too.
    const bool hostage = onMark && HostageInLine(eye, forward, distance + 10.0f, 1.2f + 0.035f * distance);
    if (hostage) {
        ++tally_.heldForHostage;
        // Held back for half a second: another enemy for a while, if there is one.
        if (++heldFrames_ * dt_ >= 0.5f) {
            // With a dt of 0.1 this is reached on the fifth held frame in a row, and ChosenEnemy
            // then ranks the target lower for 20 frames. A frame on the way without a hostage in
            // line starts the count again.
            blockedUntil_[target] = frame_ + static_cast<int>(std::lround(2.0f / dt_));
            heldFrames_ = 0;
        }
    } else {
        heldFrames_ = 0;
    }
    HoldFire(onMark && !hostage);
}

// Besides answering, it releases the trigger. The callers have already turned the view for this
// frame and leave at once on true, so the aim keeps following the target.
bool Autopilot::Throwing(battle::PlayerState state) {
    // A throw or a rocket keeps the crosshair on its mark until it leaves.
    if (state != battle::PlayerState::AttackIdle3 && state != battle::PlayerState::Attack3 &&
        state != battle::PlayerState::AttackIdle4 && state != battle::PlayerState::Attack4)
        return false;
    HoldFire(false);
    return true;
}

void Autopilot::Lull(battle_ui::PanelBattleControl& panel, battle::PlayerState state) {
    // Both routines set this back to zero while they have a target, so it measures the time
    // without one.
    lullTime_ += dt_;
    // A person first looks around a while before taking cover.
    const float settle = pace_.person ? 2.0f : 0.0f;
    // A lull: duck and fill the magazine once.
    if ((state == battle::PlayerState::AttackIdle1 || state == battle::PlayerState::AttackIdle2) && lullTime_ > settle) {
        if (PacedTap(panel.goCrouchBtn.Get())) ++tally_.crouches;
    } else if (state == battle::PlayerState::CrouchIdle && lullTime_ > settle + 1.0f && !reloadedInLull_ && MayTap()) {
        // Marked before the tap, so a reload button out of reach is not tried again in the same
        // lull. MayTap is part of the condition so that the tap rate cannot waste this single
        // attempt. The reload comes a second later than the ducking may: after 1 second at machine
        // pace, after 3 for a person.
        reloadedInLull_ = true;
        tally_.reloads += PacedTap(panel.goChangeMagBtn.Get());
    }
}

bool Autopilot::TryRocket(battle_ui::PanelBattleControl& panel, const battle::RolePlayer& player, const battle::RoleBase& target) {
    // A person saves rockets for what a rifle takes long to bring down.
    if (!IsHeavy(target)) return false;
    archive::PlayerArchive* pa = Archive();
    const battle::PlayerState state = player.currentState;
    const engine::Transform* view = engine::Camera::Main() != nullptr ? engine::Camera::Main()->GetTransform() : nullptr;
    if (view == nullptr) return false;
    const engine::Vec3 eye = view->GetPosition();
    const engine::Vec3 at = target.GetTransform()->GetPosition();
    // No hostage near the blast or the rocket's flight: the rocket leaves seconds after the tap,
    // and a hostage walks meanwhile.
    constexpr float kRocketBlast = 8.0f, kHostageWalk = 6.0f;
    // Hostages have to be at least 14 from the target, blast and walk together, and 8 from the
    // line of flight. The player must also be standing with the gun ready, in one of the first two
    // idle states.
    if (rocketWait_ > 0.0f || pa == nullptr || pa->Rpg() <= 0 || HostageNear(at, kRocketBlast + kHostageWalk) ||
        HostageInLine(eye, view->Forward().Normalized(), (at - eye).Magnitude(), kHostageWalk + 2.0f) ||
        (state != battle::PlayerState::AttackIdle1 && state != battle::PlayerState::AttackIdle2) || !MayTap())
        return false;
    // The rocket holds the gun for seconds: one now and then, the rifle between.
    rocketWait_ = 8.0f;
    // The trigger is released before the other button is tapped. The wait is already running by
    // now, so an unreachable rocket button is not tried again for 8 seconds either.
    HoldFire(false);
    if (!PacedTap(panel.goRpgBtn.Get())) return false;
    ++tally_.rockets;
    return true;
}

// The machine pace passes no set and counts every living enemy; a person passes those in sight. On
// success it also takes the baseline from which WatchGrenadeBlasts judges this throw.
bool Autopilot::TryGrenade(battle_ui::PanelBattleControl& panel, const battle::RolePlayer& player, const battle::RoleBase& target,
                           float distance, const std::set<const battle::RoleBase*>* seen) {
    // A group within one blast of the enemy under the crosshair, no hostage near it, in reach:
    // a grenade, while one lasts.
    const engine::Vec3 at = target.GetTransform()->GetPosition();
    // Has to come before the baseline below, because this call also sets grenadeBlast_.
    const float radius = GrenadeRadius();
    const int group = radius > 0.0f ? EnemiesNear(at, radius, seen) : 0;
    // Recorded before the conditions, so the tally shows the largest group met even if no grenade
    // could be thrown at it.
    tally_.largestGroup = std::max(tally_.largestGroup, group);
    const battle::WeaponArmPlayer* grenade = GrenadeWeapon(player);
    // Without a grenade or its data the reach is 0, so the distance check below refuses the throw.
    const float reach = grenade != nullptr && grenade->WeaponData() != nullptr ? grenade->WeaponData()->P13AttkDist : 0.0f;
    const battle::PlayerState state = player.currentState;
    // A throw holds the gun for seconds: a person throws only when every enemy in sight stands
    // in the blast, so that no other shoots meanwhile.
    if (grenadeWait_ > 0.0f || group < kGrenadeGroup || (seen != nullptr && group < static_cast<int>(seen->size())) || distance > reach || grenadeStock_ <= 0 || HostageNear(at, radius + (pace_.person ? 6.0f : 2.0f)) ||
        (state != battle::PlayerState::AttackIdle1 && state != battle::PlayerState::AttackIdle2) || !MayTap())
        return false;
    // Set before the tap, so a failed attempt has to wait as well.
    grenadeWait_ = pace_.person ? 10.0f : 3.0f;
    HoldFire(false);
    if (!PacedTap(panel.goGrenadeBtn.Get())) return false;
    // Watch for its blast, comparing against the hits the enemies carry now.
    blastWatch_ = 8.0f;
    // Blasts already going off when the grenade is thrown are entered as known, so they are not
    // taken for its own.
    blasted_.clear();
    for (const battle::ExplosionDamage* e : driver_.GetWorld().FindAll<battle::ExplosionDamage>())
        if (e->explosionPrefab.name == grenadeBlast_ && !e->waitingExplode) blasted_.insert(e);
    // Emptied first, so hits remembered from an earlier throw do not linger. An enemy's present
    // hit then becomes its starting point, and only a different one counts.
    lastHits_.clear();
    for (battle::RoleEnemy* enemy : driver_.GetWorld().FindAll<battle::RoleEnemy>())
        if (const battle::HpDamage* hp = enemy->HpDamage()) lastHits_[enemy] = hp->LastHit();
    return true;
}

}  // namespace testsupport
