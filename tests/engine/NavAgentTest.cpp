// The straight-line navigation agent: arrival timing and exact snap, turning, refusals, and
// a transform that scripts may move under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NavAgent.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Drives one agent through a headless engine and checks where its object stands after whole
// frames. SetUp makes the engine, then an object with the agent on it; each test sets a goal with
// SetDestination, advances time with Step and compares the transform with hand-worked positions. A
// Step without arguments lasts 0.25 s, so speed 2 means 0.5 units a frame. The agent reads its
// position from the transform, which is why tests may move the object between frames.
class Navigation : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        role_ = GameObject::Create("Role");
        agent_ = role_->AddComponent<NavAgent>();
    }

    Vec3 Position() const { return role_->GetTransform()->GetPosition(); }

    GameObject* role_ = nullptr;
    NavAgent* agent_ = nullptr;
};

// Compares with no tolerance, so an arrival that merely comes close fails. The expected mid-path
// positions are sums of binary fractions such as 0.25, which floats hold exactly.
void ExpectExactly(const Vec3& actual, const Vec3& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

TEST_F(Navigation, ArrivesOnTimeAndSnapsExactlyOntoTheDestination) {
    struct Case {
        const char* what;
        Vec3 start;
        Vec3 destination;
        float speed;
        float stoppingDistance;
        float dt;
        int arrivalFrame;
    };
    // Arrival frame is the distance left to cover over speed times dt, rounded up: 5 / (2 * 0.25)
    // = 10. At speed 3 a frame covers 0.75, so frame 6 ends at 4.5 and frame 7 would reach 5.25
    // and snaps to 5. With stopping distance 1, frame 8 ends at 4, which is close enough, and the
    // object still lands on 5. A goal equal to the start takes one frame to be noticed.
    const std::vector<Case> cases = {
        {"distance / speed", {0, 0, 0}, {0, 0, 5}, 2, 0, 0.25f, 10},
        {"finer steps", {0, 0, 0}, {0, 0, 5}, 2, 0, 0.125f, 20},
        {"backwards along z", {1, 0, 1}, {1, 0, -2}, 4, 0, 0.25f, 3},
        {"diagonal, inexact direction", {0, 0, 0}, {3, 0, 4}, 2, 0, 0.25f, 10},
        {"last step passes it", {0, 0, 0}, {0, 0, 5}, 3, 0, 0.25f, 7},
        {"ends within the stopping distance", {0, 0, 0}, {0, 0, 5}, 2, 1, 0.25f, 8},
        {"already there", {2, 0, 2}, {2, 0, 2}, 2, 0, 0.25f, 1},
        {"with a climb", {0, 0, 0}, {0, 3, 4}, 5, 0, 0.25f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The agent is shared by the cases, so each one begins by placing it afresh.
        agent_->Warp(c.start);
        agent_->speed = c.speed;
        agent_->stoppingDistance = c.stoppingDistance;
        ASSERT_TRUE(agent_->SetDestination(c.destination));
        EXPECT_TRUE(agent_->HasPath());
        EXPECT_EQ(agent_->RemainingDistance(), Vec3::Distance(c.start, c.destination)) << "known at once";
        // Runs to the frame before arrival; with an arrival frame of 1 the body is skipped.
        for (int frame = 1; frame < c.arrivalFrame; ++frame) {
            Step(1, c.dt);
            ASSERT_TRUE(agent_->HasPath()) << "arrived early, at frame " << frame;
            EXPECT_GT(agent_->RemainingDistance(), 0.0f);
            EXPECT_NEAR(agent_->Velocity().Magnitude(), c.speed, 1e-5f);
        }
        Step(1, c.dt);
        EXPECT_FALSE(agent_->HasPath()) << "not arrived at frame " << c.arrivalFrame;
        ExpectExactly(Position(), c.destination);
        EXPECT_EQ(agent_->RemainingDistance(), 0.0f);
        ExpectExactly(agent_->Velocity(), Vec3::Zero());
        // Extra frames after arrival show that no leftover velocity carries the object on.
        Step(2, c.dt);
        ExpectExactly(Position(), c.destination);
    }
}

TEST_F(Navigation, TurnsTowardTheMotionAtItsAngularSpeed) {
    struct Case {
        const char* what;
        Vec3 destination;
        bool updateRotation;
        std::vector<float> yawPerFrame;  // Euler y after each 0.25 s frame
    };
    // At 90 degrees a second a 0.25 s frame turns 22.5. A left turn counts down from 360, giving
    // 337.5 first. The goals lie 100 units off, so no path ends during the few frames tested.
    const std::vector<Case> cases = {
        {"right, 22.5 degrees a frame", {100, 0, 0}, true, {22.5f, 45, 67.5f, 90, 90}},
        {"left, the short way round", {-100, 0, 0}, true, {337.5f, 315, 292.5f, 270, 270}},
        {"straight ahead", {0, 0, 100}, true, {0, 0}},
        {"rotation left alone", {100, 0, 0}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves the object turned, and the expected yaws count from zero.
        role_->GetTransform()->SetRotation(Quat::Identity());
        agent_->Warp(Vec3::Zero());
        agent_->speed = 1;
        agent_->angularSpeed = 90;
        agent_->updateRotation = c.updateRotation;
        ASSERT_TRUE(agent_->SetDestination(c.destination));
        for (std::size_t i = 0; i < c.yawPerFrame.size(); ++i) {
            Step();
            const Vec3 euler = role_->GetTransform()->GetEulerAngles();
            EXPECT_NEAR(euler.y, c.yawPerFrame[i], 1e-3f) << "frame " << i + 1;
            EXPECT_NEAR(euler.x, 0, 1e-3f);
        }
        // Speed 1 covers 0.25 a frame, so five frames give 1.25 even while the object still faces
        // elsewhere.
        EXPECT_NEAR(Position().Magnitude(), 0.25f * static_cast<float>(c.yawPerFrame.size()), 1e-5f)
            << "turning does not slow the straight-line motion";
    }
}

TEST_F(Navigation, RefusesWhileDisabledOrInactive) {
    agent_->SetEnabled(false);
    EXPECT_FALSE(agent_->SetDestination({0, 0, 5}));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "disabled or inactive"));
    agent_->SetEnabled(true);

    ASSERT_TRUE(agent_->SetDestination({0, 0, 5}));
    Step();
    role_->SetActive(false);
    EXPECT_FALSE(agent_->HasPath()) << "leaving the world ends the path";
    // Emptied so that the count below covers the second refusal alone.
    log_.Clear();
    EXPECT_FALSE(agent_->SetDestination({0, 0, 5}));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
    Step(4);
    role_->SetActive(true);
    // One frame of travel from before the deactivation; the four frames spent inactive add
    // nothing, and reactivating does not revive the path.
    ExpectExactly(Position(), {0, 0, 0.875f});
    EXPECT_FALSE(agent_->PathPending());
    EXPECT_TRUE(agent_->IsOnNavMesh());
}

TEST_F(Navigation, ContinuesFromAPositionSetByAScript) {
    agent_->speed = 1;
    ASSERT_TRUE(agent_->SetDestination({0, 0, 10}));
    Step(2);
    ExpectExactly(Position(), {0, 0, 0.5f});

    // No frame runs before the next check, so the distance has to come from the live transform: 10
    // - 8 = 2.
    role_->GetTransform()->SetPosition({0, 0, 8});
    EXPECT_EQ(agent_->RemainingDistance(), 2.0f) << "measured from where the object is";
    Step();
    ExpectExactly(Position(), {0, 0, 8.25f});
    EXPECT_EQ(agent_->RemainingDistance(), 1.75f);

    role_->GetTransform()->SetPosition({0, 0, 12});  // past the goal: the agent walks back
    Step();
    ExpectExactly(Position(), {0, 0, 11.75f});
    ExpectExactly(agent_->Velocity(), {0, 0, -1});
}

TEST_F(Navigation, StopResumeResetWarpAndTimeScale) {
    agent_->speed = 2;
    ASSERT_TRUE(agent_->SetDestination({0, 0, 10}));
    Step();
    ExpectExactly(Position(), {0, 0, 0.5f});

    // Unlike Warp and ResetPath below, Stop keeps the goal, so Resume needs no new SetDestination.
    agent_->Stop();
    Step(2);
    ExpectExactly(Position(), {0, 0, 0.5f});
    ExpectExactly(agent_->Velocity(), Vec3::Zero());
    EXPECT_TRUE(agent_->HasPath()) << "stopping keeps the path";
    EXPECT_EQ(agent_->RemainingDistance(), 9.5f);
    agent_->Resume();
    Step();
    ExpectExactly(Position(), {0, 0, 1});

    Time::SetTimeScale(0);
    Step(2);
    ExpectExactly(Position(), {0, 0, 1});
    // Half scale halves the frame: 2 * 0.25 * 0.5 = 0.25 units.
    Time::SetTimeScale(0.5f);
    Step();
    ExpectExactly(Position(), {0, 0, 1.25f});
    Time::SetTimeScale(1);

    // The path to z = 10 is still open here, so this shows that Warp drops it.
    agent_->Warp({5, 0, 5});
    EXPECT_FALSE(agent_->HasPath());
    Step();
    ExpectExactly(Position(), {5, 0, 5});

    ASSERT_TRUE(agent_->SetDestination({5, 0, 0}));
    agent_->ResetPath();
    EXPECT_EQ(agent_->RemainingDistance(), 0.0f);
    Step();
    ExpectExactly(Position(), {5, 0, 5});
}

}  // namespace
}  // namespace engine
