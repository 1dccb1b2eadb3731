// Rigidbody integration, swept contacts and 2D bodies. The fixed delta is set to 0.125 s and
// gravity to (0, -8, 0) so that every expected value is exact in floats.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/Rigidbody2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace fs = std::filesystem;
using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Collision;
using engine::ForceMode;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::Rigidbody2D;
using engine::SphereCollider;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kDt = 0.125f;

// An engine whose physics settings give gravity (0, -8, 0) and 2D gravity (0, -8), with a
// fixed delta of 0.125 s; Step() runs one frame holding exactly one fixed step.
class BodyEngine {
public:
    // With gameResources set, the engine reads the game's own resource folder and the fixed delta
    // is left alone, so a test sees the real settings. Otherwise it reads the small physics.json
    // written below.
    explicit BodyEngine(bool gameResources = false) {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("longshot-rigidbody-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(root_);
        fs::create_directories(root_ / "res" / "Settings");
        fs::create_directories(root_ / "data");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the engine is built.
        std::ofstream(root_ / "res" / "Settings" / "physics.json") << R"({"gravity": [0, -8, 0], "gravity2D": [0, -8]})";
        engine::EngineOptions opt;
        opt.resourcesDir = gameResources ? std::string(LONGSHOT_RESOURCES_DIR) : (root_ / "res").string();
        opt.dataDir = (root_ / "data").string();
        // The fake clock keeps real elapsed time out of the tests; frames advance by the delta
        // handed to Step.
        opt.clock = std::make_unique<engine::FakeClock>();
        engine_ = std::make_unique<engine::Engine>(std::move(opt));
        if (!gameResources) Time::SetFixedDeltaTime(kDt);
    }
    ~BodyEngine() {
        // The engine has to go before its folders do. Left to member destruction, it would be torn
        // down only after remove_all had run.
        engine_.reset();
        fs::remove_all(root_);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(kDt);
    }
    engine::Engine& Get() { return *engine_; }

private:
    fs::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

// Counts the collisions its object receives and keeps the last one.
class CollisionRecorder : public engine::Behaviour {
public:
    int count = 0;
    Collision last;
    std::function<void()> onHit;

protected:
    // The count and the collision are stored before onHit runs, so a callback that deactivates the
    // object still leaves a complete record.
    void OnCollisionEnter(const Collision& c) override {
        ++count;
        last = c;
        if (onHit) onHit();
    }
};

// Gravity is off unless asked for, so tests about forces or sweeps get velocities without a
// vertical part.
Rigidbody* Body(GameObject* o, Vec3 velocity = {}, bool gravity = false) {
    auto* rb = o->AddComponent<Rigidbody>();
    rb->useGravity = gravity;
    rb->velocity = velocity;
    return rb;
}

// Builds an obstacle without a Rigidbody. The size is the full extent centred on pos: 0.05 at x =
// 10 spans 9.975 to 10.025.
GameObject* Wall(Vec3 pos, Vec3 size) {
    GameObject* w = GameObject::Create("Wall");
    w->GetTransform()->SetPosition(pos);
    w->AddComponent<BoxCollider>()->size = size;
    return w;
}

void ExpectVec(const Vec3& actual, const Vec3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST(Rigidbody, ForceModesApplyOnceAtTheNextStep) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // force 8 on mass 2 over 0.125 s
    };
    // Force divides by mass and scales with time: 8 / 2 * 0.125 = 0.5. Acceleration skips the
    // mass: 8 * 0.125 = 1. Impulse skips the time: 8 / 2 = 4. VelocityChange skips both, which
    // leaves 8.
    const std::vector<Case> cases = {
        {ForceMode::Force, 0.5f},
        {ForceMode::Acceleration, 1.0f},
        {ForceMode::Impulse, 4.0f},
        {ForceMode::VelocityChange, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BodyEngine eng;
        Rigidbody* rb = Body(GameObject::Create("Body"));
        rb->mass = 2;
        rb->AddForce({8, 0, 0}, c.mode);
        EXPECT_EQ(rb->velocity.x, 0.0f);  // nothing before the step
        eng.Step();
        EXPECT_EQ(rb->velocity.x, c.expectedSpeed);
        // The step updates velocity first and then moves by the new velocity, so the first step
        // already covers ground: 0.5 * 0.125 = 0.0625 for Force.
        EXPECT_EQ(rb->GetTransform()->GetPosition().x, c.expectedSpeed * kDt);
        eng.Step();
        EXPECT_EQ(rb->velocity.x, c.expectedSpeed);  // applied once, not every step
        EXPECT_EQ(rb->GetTransform()->GetPosition().x, 2 * c.expectedSpeed * kDt);
    }
}

TEST(Rigidbody, GravityAndKinematic) {
    struct Case {
        const char* name;
        bool useGravity;
        bool kinematic;
        Vec3 velocity;
        Vec3 expectVelocity;  // after two steps
        Vec3 expectPosition;
    };
    // Gravity adds -1 to the speed each step, and the move uses the new speed: -1 * 0.125, then -2
    // * 0.125, together -0.375. Sideways, 2 * 0.25 s = 0.5. A kinematic body keeps the velocity it
    // was given but does not move by it.
    const std::vector<Case> cases = {
        {"gravity on", true, false, {}, {0, -2, 0}, {0, -0.375f, 0}},
        {"gravity on, moving", true, false, {2, 0, 0}, {2, -2, 0}, {0.5f, -0.375f, 0}},
        {"gravity off", false, false, {2, 0, 0}, {2, 0, 0}, {0.5f, 0, 0}},
        {"kinematic ignores velocity, gravity and forces", true, true, {2, 0, 0}, {2, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyEngine eng;
        Rigidbody* rb = Body(GameObject::Create("Body"), c.velocity, c.useGravity);
        rb->isKinematic = c.kinematic;
        // The two forces cancel, so the expected values contain gravity and the starting velocity
        // alone.
        rb->AddForce({0, 0, 100}, ForceMode::VelocityChange);
        rb->AddForce({0, 0, -100}, ForceMode::VelocityChange);
        eng.Step(2);
        EXPECT_EQ(rb->velocity, c.expectVelocity);
        EXPECT_EQ(rb->GetTransform()->GetPosition(), c.expectPosition);
    }
}

TEST(Rigidbody, GameSettingsGiveEarthGravityAtTheDefaultFixedDelta) {
    BodyEngine eng(true);
    Rigidbody* rb = Body(GameObject::Create("Body"), {}, true);
    eng.Get().Step(0.02f);
    // One step of 0.02 s gives -0.1962. Neither factor is exact in binary, hence the tolerance.
    EXPECT_NEAR(rb->velocity.y, -9.81f * 0.02f, 1e-6f);
}

TEST(Rigidbody, NoStepAtTimeScaleZero) {
    BodyEngine eng;
    Rigidbody* rb = Body(GameObject::Create("Body"), {1, 0, 0}, true);
    rb->AddForce({4, 0, 0}, ForceMode::Impulse);
    Time::SetTimeScale(0);
    // At time scale 0 these frames hold no fixed step, so neither gravity nor the queued impulse
    // acts.
    eng.Step(4);
    EXPECT_EQ(rb->velocity, Vec3(1, 0, 0));
    EXPECT_EQ(rb->GetTransform()->GetPosition(), Vec3::Zero());
    Time::SetTimeScale(1);
    eng.Step();
    // The impulse waited through the paused frames and acts on the first real step: 1 + 4 = 5 with
    // the default mass of 1, while gravity adds -8 * 0.125 = -1.
    EXPECT_EQ(rb->velocity, Vec3(5, -1, 0));
}

TEST(Rigidbody, AngularVelocityTurnsInDegreesPerSecond) {
    BodyEngine eng;
    Rigidbody* rb = Body(GameObject::Create("Body"));
    rb->angularVelocity = {0, 360, 0};
    eng.Step();  // 45 degrees about +Y
    // The expected direction is built with AngleAxis, so the test checks agreement with the
    // engine's own rotation sense and does not spell out a sign.
    ExpectVec(rb->GetTransform()->Forward(), engine::Quat::AngleAxis(45, Vec3::Up()) * Vec3::Forward());
}

TEST(Rigidbody, FastRocketStopsAtAThinWall) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> shape;
        float boundingRadius;
    };
    // The sweep treats each shape as a sphere. The 0.2 box has a half diagonal of sqrt(3 * 0.01) =
    // sqrt(0.03), about 0.173, and the capsule reaches half its height, 0.2. A collider on a child
    // counts as part of the body above it.
    const std::vector<Case> cases = {
        {"sphere", [](GameObject* o) { o->AddComponent<SphereCollider>()->radius = 0.1f; }, 0.1f},
        {"box as its bounding sphere",
         [](GameObject* o) { o->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f}; }, std::sqrt(0.03f)},
        {"capsule as its bounding sphere",
         [](GameObject* o) {
             auto* c = o->AddComponent<CapsuleCollider>();
             c->radius = 0.1f;
             c->height = 0.4f;
         },
         0.2f},
        {"collider on a child",
         [](GameObject* o) { GameObject::Create("Tip", o)->AddComponent<SphereCollider>()->radius = 0.1f; }, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyEngine eng;
        GameObject* wall = Wall({10, 0, 0}, {0.05f, 4, 4});
        GameObject* rocket = GameObject::Create("Rocket");
        c.shape(rocket);
        auto* first = rocket->AddComponent<CollisionRecorder>();
        auto* disabled = rocket->AddComponent<CollisionRecorder>();
        disabled->SetEnabled(false);
        // An unswept move would put the rocket at x = 62.5, far beyond the wall, without ever
        // overlapping it.
        Rigidbody* rb = Body(rocket, {500, 0, 0});  // 62.5 units a step, the wall is 0.05 thick

        eng.Step();
        // The centre stops one bounding radius short of the near face at 9.975: at 9.875 for the
        // sphere.
        ExpectVec(rocket->GetTransform()->GetPosition(), {9.975f - c.boundingRadius, 0, 0});
        EXPECT_EQ(rb->velocity, Vec3::Zero());
        ASSERT_EQ(first->count, 1);
        EXPECT_EQ(disabled->count, 1);  // collisions reach disabled components too
        EXPECT_EQ(first->last.other.Get(), wall->GetComponent<Collider>());
        EXPECT_EQ(first->last.otherObject.Get(), wall);
        ExpectVec(first->last.point, {9.975f, 0, 0});
        // The normal points from the wall toward the rocket, against its flight.
        ExpectVec(first->last.normal, {-1, 0, 0});

        eng.Step(4);  // resting against the wall: the same contact, no new event
        EXPECT_EQ(first->count, 1);
        ExpectVec(rocket->GetTransform()->GetPosition(), {9.975f - c.boundingRadius, 0, 0});
    }
}

TEST(Rigidbody, RocketPassesWhatItCannotTouch) {
    struct Case {
        const char* name;
        std::function<void(GameObject* wall)> setup;
    };
    // Each case removes the wall from the sweep in a different way; the full 62.5 units, the
    // unchanged velocity and the zero count show that nothing was touched.
    const std::vector<Case> cases = {
        {"layer pair ignored",
         [](GameObject* wall) {
             wall->SetLayer(5);
             // The rocket stays on the default layer 0, so the pair ignored is rocket and wall.
             Physics::IgnoreLayerCollision(0, 5);
         }},
        {"wall collider disabled", [](GameObject* wall) { wall->GetComponent<Collider>()->SetEnabled(false); }},
        {"wall inactive", [](GameObject* wall) { wall->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyEngine eng;
        c.setup(Wall({10, 0, 0}, {0.05f, 4, 4}));
        GameObject* rocket = GameObject::Create("Rocket");
        rocket->AddComponent<SphereCollider>()->radius = 0.1f;
        auto* rec = rocket->AddComponent<CollisionRecorder>();
        Rigidbody* rb = Body(rocket, {500, 0, 0});
        eng.Step();
        EXPECT_EQ(rocket->GetTransform()->GetPosition(), Vec3(62.5f, 0, 0));
        EXPECT_EQ(rb->velocity, Vec3(500, 0, 0));
        EXPECT_EQ(rec->count, 0);
    }
}

TEST(Rigidbody, LandsOnceThenRestsAndSlides) {
    BodyEngine eng;
    // The top of the ground is at -0.5 + 0.5 = 0, so a ball of radius 0.5 rests with its centre at
    // y = 0.5.
    GameObject* ground = Wall({0, -0.5f, 0}, {40, 1, 40});
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({0, 1.5f, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* rec = ball->AddComponent<CollisionRecorder>();
    Rigidbody* rb = Body(ball, {}, true);

    eng.Step(3);  // falls 0.125 + 0.25 + 0.375 of its 1.0 gap
    EXPECT_EQ(rec->count, 0);
    // 1.5 - 0.75 = 0.75, which leaves a gap of 0.25 below the ball.
    EXPECT_EQ(ball->GetTransform()->GetPosition().y, 0.75f);
    eng.Step();  // the fourth step would fall 0.5: it lands after 0.25
    ASSERT_EQ(rec->count, 1);
    EXPECT_EQ(rec->last.otherObject.Get(), ground);
    ExpectVec(rec->last.point, {0, 0, 0});
    ExpectVec(rec->last.normal, {0, 1, 0});
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(rb->velocity, Vec3::Zero());

    // Each step gravity adds -1 to the vertical speed and the contact takes it away again. The
    // contact itself must persist, or every step would raise a new event.
    eng.Step(8);  // gravity keeps pressing: it stays on the surface
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(rb->velocity.y, 0.0f);
    ASSERT_EQ(rb->GetContacts().size(), 1u);

    // Only the part of the velocity that presses into the surface is removed; the 2 along x
    // survives and covers 2 * 0.25 s = 0.5.
    rb->velocity = {2, 0, 0};
    eng.Step(2);  // slides along the touched surface without a new event
    EXPECT_NEAR(ball->GetTransform()->GetPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(rb->velocity, Vec3(2, 0, 0));
    EXPECT_EQ(rec->count, 1);
}

TEST(Rigidbody, DirectMovesBeginContactsAndLeavingEndsThem) {
    BodyEngine eng;
    GameObject* mine = GameObject::Create("Mine");
    mine->GetTransform()->SetPosition({5, 0, 0});
    mine->AddComponent<SphereCollider>()->radius = 1;
    GameObject* shell = GameObject::Create("Shell");
    shell->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* rec = shell->AddComponent<CollisionRecorder>();
    Rigidbody* rb = Body(shell, {3, 0, 0});

    // The centres are now 1.3 apart while the radii sum to 1.5, so the shapes overlap before any
    // sweep. The contact has to come from an overlap test.
    shell->GetTransform()->SetPosition({3.7f, 0, 0});  // moved straight into the mine
    eng.Step();
    ASSERT_EQ(rec->count, 1);
    EXPECT_EQ(rec->last.otherObject.Get(), mine);
    ExpectVec(rec->last.point, {4, 0, 0});
    ExpectVec(rec->last.normal, {-1, 0, 0});
    EXPECT_EQ(rb->velocity, Vec3::Zero());
    // The overlap stops the shell but does not push it out; it stays where it was placed.
    EXPECT_EQ(shell->GetTransform()->GetPosition(), Vec3(3.7f, 0, 0));

    eng.Step();  // still overlapping: no new contact
    EXPECT_EQ(rec->count, 1);

    // Ten units from the mine, well clear of it. The step that follows is needed for the contact
    // to end, since contacts are updated during steps.
    shell->GetTransform()->SetPosition({-5, 0, 0});
    eng.Step();  // apart: the contact ends
    EXPECT_TRUE(rb->GetContacts().empty());
    // 80 * 0.125 = 10 units would carry the shell from -5 to the mine's centre. The sweep stops it
    // at 5 - 1 - 0.5 = 3.5 instead.
    rb->velocity = {80, 0, 0};
    eng.Step();  // swept back in: a new contact on the near side
    ASSERT_EQ(rec->count, 2);
    ExpectVec(shell->GetTransform()->GetPosition(), {3.5f, 0, 0});
}

TEST(Rigidbody, HandlerThatPoolsTheObjectEndsDelivery) {
    BodyEngine eng;
    Wall({10, 0, 0}, {0.05f, 4, 4});
    GameObject* rocket = GameObject::Create("Rocket");
    rocket->AddComponent<SphereCollider>()->radius = 0.1f;
    auto* pooler = rocket->AddComponent<CollisionRecorder>();
    auto* after = rocket->AddComponent<CollisionRecorder>();
    Rigidbody* rb = Body(rocket, {500, 0, 0});
    // The handler switches the object off in the middle of delivery. The recorder added after it
    // must then hear nothing, although a merely disabled component would still be told.
    pooler->onHit = [rocket] { rocket->SetActive(false); };

    eng.Step();
    EXPECT_EQ(pooler->count, 1);
    EXPECT_EQ(after->count, 0);

    // Reused from the pool: placed at the start again, it flies and hits anew.
    rocket->GetTransform()->SetPosition({0, 0, 0});
    // Deactivation must also have dropped the old contact: the wall is the same, and a remembered
    // contact would suppress the second event.
    rocket->SetActive(true);
    // With the callback gone the object stays active, so this time the event reaches both
    // recorders.
    pooler->onHit = nullptr;
    rb->velocity = {500, 0, 0};
    eng.Step();
    EXPECT_EQ(pooler->count, 2);
    EXPECT_EQ(after->count, 1);
}

TEST(Rigidbody, ZeroMassWarnsAndActsAsOne) {
    engine::LogCapture capture;
    BodyEngine eng;
    Rigidbody* rb = Body(GameObject::Create("Body"));
    rb->mass = 0;
    // With the mass treated as 1 the impulse gives 2 / 1 = 2, and no division by zero occurs.
    rb->AddForce({2, 0, 0}, ForceMode::Impulse);
    eng.Step(2);
    EXPECT_EQ(rb->velocity.x, 2.0f);
    int warnings = 0;
    // Filtering by text keeps unrelated warnings from the engine out of the count.
    for (const auto& e : capture.Entries())
        if (e.level == engine::LogLevel::Warning && e.text.find("mass of 0 or less") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);  // once per body, not once per step
}

TEST(Rigidbody2D, DynamicAndKinematicBodies) {
    struct Case {
        const char* name;
        bool kinematic;
        float gravityScale;
        Vec2 velocity;
        Vec2 impulse;  // on mass 2
        Vec2 expectVelocity;
        Vec3 expectPosition;
    };
    // Scaled gravity gives -8 * 2 * 0.125 = -2 and a move of -0.25; the impulse gives 4 / 2 = 2
    // and a move of 0.25. Unlike the 3D body, a kinematic 2D body does move by its velocity, 1 *
    // 0.125 on each axis, but it ignores gravity and impulses.
    const std::vector<Case> cases = {
        {"gravity scaled", false, 2, {}, {}, {0, -2}, {0, -0.25f, 0}},
        {"impulse without gravity", false, 0, {}, {4, 0}, {2, 0}, {0.25f, 0, 0}},
        {"kinematic moves by velocity only", true, 1, {1, 1}, {4, 0}, {1, 1}, {0.125f, 0.125f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyEngine eng;
        auto* rb = GameObject::Create("Number")->AddComponent<Rigidbody2D>();
        rb->mass = 2;
        rb->isKinematic = c.kinematic;
        rb->gravityScale = c.gravityScale;
        rb->velocity = c.velocity;
        rb->AddForce(c.impulse, ForceMode::Impulse);
        eng.Step();
        EXPECT_EQ(rb->velocity, c.expectVelocity);
        EXPECT_EQ(rb->GetTransform()->GetPosition(), c.expectPosition);
    }
}

TEST(Rigidbody2D, TurnsFromXTowardY) {
    BodyEngine eng;
    auto* rb = GameObject::Create("Number")->AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    // 720 * 0.125 = 90. A positive rate turns the local X axis toward +Y, which is a positive turn
    // about Z.
    rb->angularVelocity = 720;  // 90 degrees in one step
    eng.Step();
    ExpectVec(rb->GetTransform()->Right(), {0, 1, 0});
    EXPECT_NEAR(rb->GetTransform()->GetEulerAngles().z, 90.0f, 1e-3f);
}
