// Vectors, rotations, matrices, colours and scalar helpers in the game's left-handed frame.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"

namespace engine {
namespace {

// Checks vectors, quaternions, matrices, colours and scalar helpers against values worked out by
// hand. Many tests hold a local table of cases and loop over it under SCOPED_TRACE, so a failure
// names the row it came from. Vectors are mostly compared by distance and rotations by Quat's own
// equality, with Str printing both sides when they differ. There is no fixture and no state shared
// between tests; those that expect a logged error open their own LogCapture first.
std::string Str(Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

std::string Str(Quat q) {
    return "(" + std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.z) +
           ", " + std::to_string(q.w) + ")";
}

// The tolerance is an absolute distance, not a share of the length, so large vectors need a wider
// one passed in. A NaN distance fails as well, because the less-than comparison is then false.
void ExpectVecNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_LT(Vec3::Distance(actual, expected), tolerance)
        << "actual " << Str(actual) << " expected " << Str(expected);
}

// Relies on Quat's operator==, which accepts q and -q as one rotation and forgives tiny
// differences. QuatEqualityBoundaries pins how tiny, so loosening that operator weakens every test
// that calls this.
void ExpectSameRotation(Quat actual, Quat expected) {
    EXPECT_TRUE(actual == expected) << "actual " << Str(actual) << " expected " << Str(expected);
}

// ---------------------------------------------------------------------------------------------
// Euler angles

TEST(MathEuler, RoundTripReadsBackInZeroTo360) {
    struct Case {
        Vec3 in;
        Vec3 readBack;
    };
    // Inputs outside 0 to 360 wrap: 370 reads back as 10 and -370 as 350. In the gimbal rows, {90,
    // 30, 45} gives y = 30 - 45 = -15, which reads as 345, and {270, 0, 20} gives y = 0 + 20 = 20.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, -370}, {10, 10, 350}},
        {{0, 0, 359.5f}, {0, 0, 359.5f}},
        {{45, 180, 0}, {45, 180, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        // X past 90 is the same rotation as 180 - x with Y and Z turned half round.
        {{100, 0, 0}, {80, 180, 180}},
        // Gimbal lock: Z folds into Y (y - z at x = 90, y + z at x = 270).
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 45}, {90, 345, 0}},
        {{270, 0, 20}, {270, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler" + Str(c.in));
        const Quat q = Quat::Euler(c.in);
        const Vec3 e = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // DeltaAngle compares round the circle, so a reading of 359.9999 still matches 0. It
            // would also accept 360 for 0, which is why the range is checked separately above.
            EXPECT_NEAR(math::DeltaAngle(e[i], c.readBack[i]), 0.0f, 1e-3f)
                << "component " << i << " read " << Str(e);
        }
        // The angles read back may differ from those put in, as {100, 0, 0} and {80, 180, 180} do,
        // but they must rebuild the same rotation.
        ExpectSameRotation(Quat::Euler(e), q);
    }
}

TEST(MathEuler, AppliesZThenXThenY) {
    const float x = 20, y = 50, z = -70;
    // A product applies its rightmost factor first, so the Z turn stands last. Three different
    // non-zero angles make a swapped order show up as a different rotation.
    ExpectSameRotation(Quat::Euler(x, y, z), Quat::AngleAxis(y, Vec3::Up()) *
                                                 Quat::AngleAxis(x, Vec3::Right()) *
                                                 Quat::AngleAxis(z, Vec3::Forward()));
}

// ---------------------------------------------------------------------------------------------
// Rotation directions

TEST(MathRotation, LeftHandedDirections) {
    struct Case {
        const char* what;
        Quat rotation;
        Vec3 in;
        Vec3 out;
    };
    // Positive yaw takes forward to right, positive pitch takes forward down and positive roll
    // takes right up. The two order rows would fail if the turns were swapped: with Y before X,
    // Euler(90, 90, 0) would take Right to Back and then to Up, and with Y before Z, Euler(0, 90,
    // 90) would leave Up at Left.
    const std::vector<Case> cases = {
        {"AngleAxis(90, Up) * Forward", Quat::AngleAxis(90, Vec3::Up()), Vec3::Forward(),
         Vec3::Right()},
        {"Euler(0, 90, 0) * Forward", Quat::Euler(0, 90, 0), Vec3::Forward(), Vec3::Right()},
        {"Euler(0, -90, 0) * Forward", Quat::Euler(0, -90, 0), Vec3::Forward(), Vec3::Left()},
        {"Euler(90, 0, 0) * Forward", Quat::Euler(90, 0, 0), Vec3::Forward(), Vec3::Down()},
        {"Euler(90, 0, 0) * Up", Quat::Euler(90, 0, 0), Vec3::Up(), Vec3::Forward()},
        {"Euler(0, 0, 90) * Right", Quat::Euler(0, 0, 90), Vec3::Right(), Vec3::Up()},
        {"AngleAxis(90, Forward) * Up", Quat::AngleAxis(90, Vec3::Forward()), Vec3::Up(),
         Vec3::Left()},
        {"AngleAxis(90, Right) * Right", Quat::AngleAxis(90, Vec3::Right()), Vec3::Right(),
         Vec3::Right()},
        {"AngleAxis(37, Up) * Up", Quat::AngleAxis(37, Vec3::Up()), Vec3::Up(), Vec3::Up()},
        {"AngleAxis(90, 5 * Up) normalises the axis", Quat::AngleAxis(90, Vec3::Up() * 5),
         Vec3::Forward(), Vec3::Right()},
        // Order tells: X first keeps Right, then Y turns it to Back.
        {"Euler(90, 90, 0) * Right", Quat::Euler(90, 90, 0), Vec3::Right(), Vec3::Back()},
        {"Euler(0, 90, 90) * Up", Quat::Euler(0, 90, 90), Vec3::Up(), Vec3::Forward()},
        {"AngleAxis(180, Up) * (1, 2, 3)", Quat::AngleAxis(180, Vec3::Up()), {1, 2, 3},
         {-1, 2, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectVecNear(c.rotation * c.in, c.out);
    }
}

TEST(MathRotation, CrossProductFollowsTheFrame) {
    ExpectVecNear(Vec3::Cross(Vec3::Up(), Vec3::Forward()), Vec3::Right());
    ExpectVecNear(Vec3::Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
    // Worked by components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3. Swapping the
    // arguments would flip all three signs.
    ExpectVecNear(Vec3::Cross({1, 2, 3}, {4, 5, 6}), {-3, 6, -3});
}

TEST(MathRotation, CompositionInverseAndAngleAxis) {
    const Quat a = Quat::Euler(10, 20, 30);
    const Quat b = Quat::AngleAxis(75, Vec3{1, -2, 0.5f});
    const Vec3 v{0.3f, -1.2f, 2.5f};
    // The right factor acts first, the same order that the Euler test relies on.
    ExpectVecNear((a * b) * v, a * (b * v));
    ExpectSameRotation(a.Inverse() * a, Quat::Identity());
    ExpectVecNear(a.Inverse() * (a * v), v);
    // Inverse of a non-unit quaternion is still the inverse.
    const Quat scaled{a.x * 3, a.y * 3, a.z * 3, a.w * 3};
    ExpectSameRotation((scaled.Inverse() * scaled).Normalized(), Quat::Identity());

    float degrees = 0;
    Vec3 axis;
    // Both results come back through the arguments, and the axis comes back at unit length
    // although (1, 1, 0) went in.
    Quat::AngleAxis(30, {1, 1, 0}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 30, 1e-4);
    ExpectVecNear(axis, Vec3{1, 1, 0}.Normalized());
    // The angle is reported as positive, so a turn of -30 about Up reads back as 30 about Down.
    Quat::AngleAxis(-30, Vec3::Up()).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 30, 1e-4);
    ExpectVecNear(axis, Vec3::Down());
    // No turn has no axis of its own; callers get angle 0 with Right, a usable unit vector instead
    // of zero or NaN.
    Quat::Identity().ToAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0);
    ExpectVecNear(axis, Vec3::Right());
    // A zero axis gives no direction to turn about, so the angle is ignored and the result is the
    // identity.
    ExpectSameRotation(Quat::AngleAxis(45, Vec3::Zero()), Quat::Identity());
}

TEST(MathRotation, NormalizedAndZeroQuaternion) {
    // A zero quaternion has no length to divide by, so it becomes the identity.
    ExpectSameRotation(Quat{0, 0, 0, 0}.Normalized(), Quat::Identity());
    // The length is the square root of 8, so y and w both become 0.7071, the sine and cosine of 45
    // degrees. A quaternion stores half the angle, hence 90 degrees about Up.
    const Quat n = Quat{0, 2, 0, 2}.Normalized();
    EXPECT_NEAR(Quat::Dot(n, n), 1.0f, 1e-6f);
    ExpectSameRotation(n, Quat::AngleAxis(90, Vec3::Up()));
}

// ---------------------------------------------------------------------------------------------
// LookRotation and FromToRotation

TEST(MathRotation, LookRotation) {
    ExpectSameRotation(Quat::LookRotation(Vec3::Forward()), Quat::Identity());
    // A zero direction is answered with the identity, the same result as looking along Forward.
    ExpectSameRotation(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
    ExpectSameRotation(Quat::LookRotation(Vec3::Right()), Quat::AngleAxis(90, Vec3::Up()));

    struct Case {
        const char* what;
        Vec3 forward;
        Vec3 up;
        Vec3 expectedUp;
    };
    // The up argument is a hint: its part along forward is removed. In "up leans", (0, 1, 1) loses
    // its z and leaves Up. In "pitched", Up loses (0, 0.5, 0.5) and leaves (0, 0.5, -0.5), which
    // is then normalised.
    const std::vector<Case> cases = {
        {"diagonal", {1, 0, 1}, Vec3::Up(), Vec3::Up()},
        {"long vector", {0, 0, -7}, Vec3::Up(), Vec3::Up()},
        {"rolled", Vec3::Forward(), Vec3::Right(), Vec3::Right()},
        {"up leans", Vec3::Forward(), {0, 1, 1}, Vec3::Up()},
        {"pitched", {0, 1, 1}, Vec3::Up(), Vec3{0, 1, -1}.Normalized()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Quat q = Quat::LookRotation(c.forward, c.up);
        ExpectVecNear(q * Vec3::Forward(), c.forward.Normalized());
        ExpectVecNear(q * Vec3::Up(), c.expectedUp);
        // Up cross forward must equal right. This catches a basis that faces the right way but is
        // mirrored, which no rotation can represent.
        ExpectVecNear(q * Vec3::Right(), Vec3::Cross(c.expectedUp, c.forward.Normalized()));
    }

    // Forward along up leaves the roll undetermined, but must still face the right way.
    for (const Vec3 forward : {Vec3::Up(), Vec3::Down() * 3}) {
        SCOPED_TRACE("parallel " + Str(forward));
        const Quat q = Quat::LookRotation(forward, Vec3::Up());
        // Up cross forward is zero here, so the usual right axis does not exist. Unit length shows
        // that the result is still a proper rotation and not a collapsed or NaN one.
        EXPECT_NEAR(Quat::Dot(q, q), 1.0f, 1e-5f);
        ExpectVecNear(q * Vec3::Forward(), forward.Normalized());
    }
}

TEST(MathRotation, FromToRotation) {
    struct Case {
        const char* what;
        Vec3 from;
        Vec3 to;
    };
    // Opposite vectors have a zero cross product, so it cannot supply the axis, and any
    // perpendicular axis is a valid answer. The skew row lies on no coordinate axis, so a fixed
    // fallback axis would not be perpendicular to it. The nearly opposite rows have a cross
    // product that is tiny but not zero, where rounding hurts most.
    const std::vector<Case> cases = {
        {"quarter turn", Vec3::Forward(), Vec3::Right()},
        {"unnormalised", {3, 0, 0}, {0, 0.5f, 0.5f}},
        {"opposite forward", Vec3::Forward(), Vec3::Back()},
        {"opposite up", Vec3::Up(), Vec3::Down()},
        {"opposite skew", {1, 2, 3}, {-2, -4, -6}},
        {"nearly opposite", Vec3::Forward(), {1e-4f, 0, -1}},
        {"very nearly opposite", Vec3::Up(), {0, -1, 3e-6f}},
        {"nearly same", Vec3::Forward(), {1e-4f, 0, 1}},
        {"same", {1, 1, 1}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Quat q = Quat::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quat::Dot(q, q), 1.0f, 1e-5f);
        ExpectVecNear(q * c.from.Normalized(), c.to.Normalized(), 1e-4f);
        // A rotation that carries one vector onto the other turns at least by the angle between
        // them. Equality shows that it took the shortest turn, with no extra twist about the
        // target.
        EXPECT_NEAR(Quat::Angle(Quat::Identity(), q), Vec3::Angle(c.from, c.to), 1e-2f);
    }
    // A zero vector has no direction to turn from, so the result is the identity.
    ExpectSameRotation(Quat::FromToRotation(Vec3::Zero(), Vec3::Up()), Quat::Identity());
}

// ---------------------------------------------------------------------------------------------
// Interpolation of rotations

TEST(MathRotation, SlerpLerpAndRotateTowards) {
    const Quat a = Quat::Identity();
    const Quat b = Quat::AngleAxis(90, Vec3::Up());
    // The same rotation as b with every sign flipped. Interpolating towards it without first
    // picking the nearer sign would go the long way round, and the midpoint would be -135 degrees
    // instead of 45.
    const Quat minusB{-b.x, -b.y, -b.z, -b.w};

    ExpectSameRotation(Quat::Slerp(a, b, 0.5f), Quat::AngleAxis(45, Vec3::Up()));
    ExpectSameRotation(Quat::Slerp(a, minusB, 0.5f), Quat::AngleAxis(45, Vec3::Up()));
    // Slerp clamps t to 0..1, so 2 stops at b and -1 stays at a. SlerpUnclamped carries on at the
    // same rate, and t = 2 gives 2 * 90 = 180 degrees.
    ExpectSameRotation(Quat::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quat::Slerp(a, b, -1.0f), a);
    ExpectSameRotation(Quat::SlerpUnclamped(a, b, 2.0f), Quat::AngleAxis(180, Vec3::Up()));
    // With equal ends the angle between them is zero, where the usual slerp formula divides by a
    // zero sine, so this pins a finite answer.
    ExpectSameRotation(Quat::Slerp(b, b, 0.3f), b);

    const Quat lerped = Quat::Lerp(a, minusB, 0.5f);
    // A plain average of a and b would have length cos(22.5 degrees), about 0.924, so Lerp has to
    // normalise its result to return a rotation.
    EXPECT_NEAR(Quat::Dot(lerped, lerped), 1.0f, 1e-6f);
    ExpectSameRotation(lerped, Quat::AngleAxis(45, Vec3::Up()));
    ExpectSameRotation(Quat::Lerp(a, b, 5.0f), b);

    // The step is in degrees and stops at the target: 30 of the 90 is a partial turn, 200 lands on
    // b, and equal ends stay put.
    ExpectSameRotation(Quat::RotateTowards(a, b, 30), Quat::AngleAxis(30, Vec3::Up()));
    ExpectSameRotation(Quat::RotateTowards(a, b, 200), b);
    ExpectSameRotation(Quat::RotateTowards(b, b, 10), b);
}

TEST(MathRotation, AngleBetweenRotations) {
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::AngleAxis(90, Vec3::Up())), 90, 1e-3);
    // Headings of 10 and 350 are 20 degrees apart across zero, not 340.
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 10, 0), Quat::Euler(0, 350, 0)), 20, 1e-3);
    // The quaternion dot product here is 1 minus about 4e-9, which rounds to 1 in a float. An arc
    // cosine of it would give 0 and miss the tolerance, so Angle has to keep small turns by
    // another route.
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::AngleAxis(0.01f, Vec3::Right())), 0.01f,
                1e-4);
    const Quat q = Quat::Euler(10, 20, 30);
    EXPECT_NEAR(Quat::Angle(q, Quat{-q.x, -q.y, -q.z, -q.w}), 0, 1e-3);
}

TEST(MathRotation, QuatEqualityBoundaries) {
    const Quat q = Quat::Euler(10, 20, 30);
    EXPECT_TRUE(q == (Quat{-q.x, -q.y, -q.z, -q.w}));  // the same rotation
    // The limit of equality lies between these two turns: 0.05 degrees apart still counts as the
    // same rotation, 0.5 degrees does not.
    EXPECT_TRUE(q == q * Quat::AngleAxis(0.05f, Vec3::Up()));
    EXPECT_TRUE(q != q * Quat::AngleAxis(0.5f, Vec3::Up()));
    EXPECT_TRUE(q != Quat::Identity());
}

// ---------------------------------------------------------------------------------------------
// Vec3

TEST(MathVec3, EqualityBoundaries) {
    struct Case {
        Vec3 offset;
        bool equal;
    };
    // The limit lies between 5e-6 and 2e-5. In the last row the offsets have opposite signs, so a
    // comparison that merely added up the differences would cancel them and wrongly report equal.
    const std::vector<Case> cases = {
        {{0, 0, 0}, true},     {{1e-6f, 0, 0}, true},  {{0, 5e-6f, 0}, true},
        {{0, 0, 2e-5f}, false}, {{1e-4f, 0, 0}, false}, {{-1e-4f, 1e-4f, 0}, false},
    };
    const Vec3 base{1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + Str(c.offset));
        EXPECT_EQ(base == base + c.offset, c.equal);
        EXPECT_EQ(base != base + c.offset, !c.equal);
    }
}

TEST(MathVec3, SlerpIsAnArcAroundTheOrigin) {
    const Vec3 half = Vec3::Slerp(Vec3::Right(), Vec3::Forward(), 0.5f);
    // A straight blend would cut the corner and have length 0.707 here; the arc keeps length 1.
    EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-6f);
    ExpectVecNear(half, Vec3{1, 0, 1}.Normalized());

    // Length goes linearly while the direction turns evenly.
    const Vec3 mixed = Vec3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
    // The length is halfway between 2 and 4.
    EXPECT_NEAR(mixed.Magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vec3::Angle(mixed, Vec3::Right()), 45.0f, 1e-3f);
    // A third of the quarter turn is 30 degrees. A straight blend would give (1.33, 0, 1.33),
    // which is at 45 degrees, so this row tells the two apart.
    const Vec3 third = Vec3::Slerp({2, 0, 0}, {0, 0, 4}, 1.0f / 3.0f);
    EXPECT_NEAR(Vec3::Angle(third, Vec3::Right()), 30.0f, 1e-3f);

    // Opposite vectors define no single plane, so the test fixes just the length and the angle and
    // leaves the side open. A straight blend would pass through zero here.
    const Vec3 opposite = Vec3::Slerp(Vec3::Right(), Vec3::Left(), 0.5f);
    EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vec3::Angle(opposite, Vec3::Right()), 90.0f, 1e-3f);

    // Nearly opposite: still turns within the plane of both vectors and ends on b.
    const Vec3 almostLeft{-1, 1e-3f, 0};
    ExpectVecNear(Vec3::Slerp(Vec3::Right(), almostLeft, 1.0f), almostLeft, 1e-6f);
    // The slight positive y of almostLeft chooses the side, so halfway round lies close to Up and
    // not Down.
    ExpectVecNear(Vec3::Slerp(Vec3::Right(), almostLeft, 0.5f), Vec3::Up(), 1e-3f);

    // Clamped at t = 1, so 3 ends on the target.
    ExpectVecNear(Vec3::Slerp(Vec3::Right(), Vec3::Up(), 3.0f), Vec3::Up());
    // Zero has no direction to turn from, so the blend is linear: a quarter of 4 is 1 along z.
    ExpectVecNear(Vec3::Slerp(Vec3::Zero(), {0, 0, 4}, 0.25f), {0, 0, 1});
}

TEST(MathVec3, Helpers) {
    // Vectors that are too short normalise to exactly zero instead of amplifying rounding noise:
    // 5e-6 is below the limit, 2e-5 is above it and becomes a unit vector.
    EXPECT_EQ((Vec3{0, 0, 5e-6f}).Normalized().SqrMagnitude(), 0.0f);
    ExpectVecNear((Vec3{0, 0, 2e-5f}).Normalized(), Vec3::Forward());
    ExpectVecNear(Vec3{0, 3, 4}.Normalized(), {0, 0.6f, 0.8f});
    Vec3 v{0, 0, -2};
    v.Normalize();
    ExpectVecNear(v, Vec3::Back());

    EXPECT_NEAR(Vec3::Angle(Vec3::Right(), Vec3::Forward()), 90, 1e-4);
    EXPECT_NEAR(Vec3::Angle(Vec3::Right(), Vec3::Left() * 3), 180, 1e-4);
    // As with Quat::Angle, the cosine of 1e-4 radians rounds to 1 in a float, so an arc cosine
    // would return 0 instead of about 0.0057 degrees.
    EXPECT_NEAR(Vec3::Angle({1, 0, 0}, {1, 0, 1e-4f}), 1e-4f * math::Rad2Deg, 1e-5);
    EXPECT_EQ(Vec3::Angle(Vec3::Zero(), Vec3::Right()), 0);

    // The third argument is the largest step, and the target is never passed. When start and
    // target coincide there is no direction to divide out, yet the point must come back unchanged.
    ExpectVecNear(Vec3::MoveTowards(Vec3::Zero(), {10, 0, 0}, 3), {3, 0, 0});
    ExpectVecNear(Vec3::MoveTowards(Vec3::Zero(), {10, 0, 0}, 30), {10, 0, 0});
    ExpectVecNear(Vec3::MoveTowards({1, 1, 1}, {1, 1, 1}, 1), {1, 1, 1});

    ExpectVecNear(Vec3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6});
    ExpectVecNear(Vec3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), {3, 6, 9});
    // The length is 5, so the vector is scaled by 2/5. A vector already within the limit is left
    // as it is.
    ExpectVecNear(Vec3::ClampMagnitude({0, 3, 4}, 2), {0, 1.2f, 1.6f});
    ExpectVecNear(Vec3::ClampMagnitude({0, 3, 4}, 10), {0, 3, 4});
    // The dot product is 8 and the squared length of the second vector is 4, so the result is 2
    // times (0, 2, 0). The second vector need not be a unit vector, and a zero one gives zero
    // instead of a division by zero.
    ExpectVecNear(Vec3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    ExpectVecNear(Vec3::Project({3, 4, 5}, Vec3::Zero()), Vec3::Zero());
    ExpectVecNear(Vec3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5});
    ExpectVecNear(Vec3::Scale({1, 2, 3}, {-1, 0, 2}), {-1, 0, 6});
    ExpectVecNear(Vec3::Min({1, 5, -3}, {2, -5, 0}), {1, -5, -3});
    ExpectVecNear(Vec3::Max({1, 5, -3}, {2, -5, 0}), {2, 5, 0});

    // Opened before the bad index is used, so that the error it logs is recorded.
    LogCapture capture;
    Vec3 w{1, 2, 3};
    // Indexing returns a reference, so assigning through it changes the vector itself.
    w[2] = 7;
    EXPECT_EQ(w.z, 7);
    EXPECT_EQ(w[5], 1);  // falls back to x
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "out of range"));
}

TEST(MathVec3, Vec2Basics) {
    EXPECT_FLOAT_EQ((Vec2{3, 4}).Magnitude(), 5);
    EXPECT_TRUE((Vec2{3, 4}).Normalized() == (Vec2{0.6f, 0.8f}));
    // Vec2::Lerp clamps t too: 4 counts as 1 and gives the end point (2, 2).
    EXPECT_TRUE(Vec2::Lerp({0, 0}, {2, 2}, 4) == Vec2::One() * 2);
    EXPECT_TRUE((Vec2{1, 1} + Vec2{1e-6f, 0}) == Vec2::One());
    EXPECT_TRUE((Vec2{1, 1} + Vec2{1e-4f, 0}) != Vec2::One());
    EXPECT_TRUE((Vec4{1, 2, 3, 4}) == (Vec4{1, 2, 3, 4 + 1e-6f}));
    EXPECT_TRUE((Vec4{1, 2, 3, 4}) != (Vec4{1, 2, 3, 4.001f}));
}

// ---------------------------------------------------------------------------------------------
// Matrix4x4

TEST(MathMatrix, TrsWithNegativeScaleMirrors) {
    const Matrix4x4 m =
        Matrix4x4::TRS({1, 2, 3}, Quat::AngleAxis(90, Vec3::Up()), {-1, 1, 1});
    // Right is mirrored to Left, then turned to Forward, then moved.
    ExpectVecNear(m.MultiplyPoint({1, 0, 0}), {1, 2, 4});
    ExpectVecNear(m.MultiplyPoint3x4({1, 0, 0}), {1, 2, 4});
    // A direction is scaled and turned but not moved, so the translation (1, 2, 3) is absent.
    ExpectVecNear(m.MultiplyVector({1, 0, 0}), {0, 0, 1});
    ExpectVecNear(m.MultiplyPoint({0, 5, 0}), {1, 7, 3});
    const Vec4 c0 = m.GetColumn(0), c1 = m.GetColumn(1), c2 = m.GetColumn(2);
    // The triple product of the first three columns is the determinant of the linear part. A
    // rotation keeps it positive and one negative scale flips it; here it is -1.
    const float handedness = Vec3::Dot(Vec3::Cross({c0.x, c0.y, c0.z}, {c1.x, c1.y, c1.z}),
                                       {c2.x, c2.y, c2.z});
    EXPECT_LT(handedness, 0.0f);
    EXPECT_TRUE(m.GetColumn(3) == (Vec4{1, 2, 3, 1}));
}

TEST(MathMatrix, InverseRoundTripAndProduct) {
    const Matrix4x4 m = Matrix4x4::TRS({4, -2, 7}, Quat::Euler(30, 60, -20), {2, -0.5f, 3});
    const Matrix4x4 inverse = m.Inverse();
    for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-5, 0.25f, 9}}) {
        SCOPED_TRACE(Str(p));
        // Both orders are tried, since an error may cancel in one of them. The scale is uneven and
        // partly negative, so transposing the linear part would not pass for an inverse.
        ExpectVecNear(inverse.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f);
        ExpectVecNear(m.MultiplyPoint(inverse.MultiplyPoint(p)), p, 1e-4f);
    }
    const Matrix4x4 product = m * inverse;
    for (int i = 0; i < 4; ++i) {
        const Vec4 c = product.GetColumn(i);
        const Vec4 e = Matrix4x4::Identity().GetColumn(i);
        EXPECT_NEAR(c.x, e.x, 1e-5);
        EXPECT_NEAR(c.y, e.y, 1e-5);
        EXPECT_NEAR(c.z, e.z, 1e-5);
        EXPECT_NEAR(c.w, e.w, 1e-5);
    }

    // (a * b) applies b first.
    const Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quat::Identity(), Vec3::One());
    const Matrix4x4 b = Matrix4x4::TRS(Vec3::Zero(), Quat::Identity(), {2, 2, 2});
    // Scaling first gives (2, 2, 2), then the move gives (3, 2, 2). The other order would give (4,
    // 2, 2).
    ExpectVecNear((a * b).MultiplyPoint({1, 1, 1}), {3, 2, 2});

    // Zero scale on x flattens space, so no inverse exists. Inverse then returns a matrix of
    // default Vec4 columns, which callers can test for, instead of infinities.
    const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quat::Identity(), {0, 1, 1});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(flat.Inverse().GetColumn(i) == Vec4{});
}

TEST(MathMatrix, ProjectionAndBadColumn) {
    Matrix4x4 m;
    m.m[3][3] = 2;  // w = 2 for every point
    // MultiplyPoint divides by w, so (2, 4, 6) is halved. MultiplyPoint3x4 skips that division and
    // suits only matrices that keep w at 1.
    ExpectVecNear(m.MultiplyPoint({2, 4, 6}), {1, 2, 3});
    ExpectVecNear(m.MultiplyPoint3x4({2, 4, 6}), {2, 4, 6});

    LogCapture capture;
    // Valid columns are 0 to 3. A bad index logs an error and returns a default Vec4 instead of
    // reading past the matrix.
    EXPECT_TRUE(m.GetColumn(4) == Vec4{});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "column 4"));
}

// ---------------------------------------------------------------------------------------------
// Color

TEST(MathColor, Parse) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // The leading # is optional and letter case is ignored, but exactly six or eight hex digits
    // must follow, with no spaces. Six digits leave alpha at 1. Each pair is divided by 255, so 80
    // becomes 128/255, slightly more than a half.
    const std::vector<Case> cases = {
        {"#FF0000", Color::Red()},
        {"00ff00", Color::Green()},
        {"#0000FF80", Color{0, 0, 1, 128.0f / 255.0f}},
        {"#FfFfFf", Color::White()},
        {"#00000000", Color::Clear()},
        {"#102030", Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#FFF", std::nullopt},
        {"#FF00001", std::nullopt},
        {"#FF0000FF00", std::nullopt},
        {"#GG0000", std::nullopt},
        {"##FF0000", std::nullopt},
        {" FF0000", std::nullopt},
        {"red", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<Color> parsed = Color::Parse(c.text);
        // This must be an ASSERT: once both sides agree on having a value, the dereferences below
        // are valid.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_TRUE(*parsed == *c.expected) << parsed->ToHex(true);
        }
    }
}

TEST(MathColor, ToHexAndLerp) {
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex. In the next line an alpha of
    // 0.25 gives 63.75, which rounds to 64, or 40.
    EXPECT_EQ(Color::Gray().ToHex(false), "808080");
    EXPECT_EQ(Color(1, 0.5f, 0, 0.25f).ToHex(true), "FF800040");
    // Channels are clamped before conversion, so 2 becomes FF and -1 becomes 00 and neither spills
    // into its neighbours.
    EXPECT_EQ(Color(2, -1, 0.5f).ToHex(false), "FF0080");
    EXPECT_EQ(Color::Parse("#1A2B3C4D")->ToHex(true), "1A2B3C4D");
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::Clear(), 3) == Color::Clear());
}

// ---------------------------------------------------------------------------------------------
// Scalar helpers

TEST(MathHelpers, Table) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // DeltaAngle stays above -180 and reaches +180, so a half turn is positive from either side.
    // LerpAngle adds a share of that difference without wrapping: 350 + 20 * 0.5 = 360, and 0 to
    // 270 goes by -90, giving -45. PingPong(3, 2) has turned back at 2, so it reads 1.
    // InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. Adding 360 to -1e-6 rounds to 360 itself, so
    // Repeat must bring that back to 0.
    const std::vector<Case> cases = {
        {"DeltaAngle(10, 350)", math::DeltaAngle(10, 350), -20},
        {"DeltaAngle(350, 10)", math::DeltaAngle(350, 10), 20},
        {"DeltaAngle(0, 180)", math::DeltaAngle(0, 180), 180},
        {"DeltaAngle(180, 0)", math::DeltaAngle(180, 0), 180},
        {"DeltaAngle(0, 540)", math::DeltaAngle(0, 540), 180},
        {"DeltaAngle(0, -190)", math::DeltaAngle(0, -190), 170},
        {"DeltaAngle(720, 30)", math::DeltaAngle(720, 30), 30},
        {"Repeat(370, 360)", math::Repeat(370, 360), 10},
        {"Repeat(-10, 360)", math::Repeat(-10, 360), 350},
        {"Repeat(720, 360)", math::Repeat(720, 360), 0},
        {"Repeat(-1e-6, 360) stays below 360", math::Repeat(-1e-6f, 360), 0},
        {"Repeat(5, 0)", math::Repeat(5, 0), 0},
        {"Repeat(-0.5, 2)", math::Repeat(-0.5f, 2), 1.5f},
        {"PingPong(3, 2)", math::PingPong(3, 2), 1},
        {"PingPong(4, 2)", math::PingPong(4, 2), 0},
        {"PingPong(-1, 2)", math::PingPong(-1, 2), 1},
        {"LerpAngle(350, 10, 0.5)", math::LerpAngle(350, 10, 0.5f), 360},
        {"LerpAngle(10, 350, 0.5)", math::LerpAngle(10, 350, 0.5f), 0},
        {"LerpAngle(0, 270, 0.5)", math::LerpAngle(0, 270, 0.5f), -45},
        {"LerpAngle(0, 90, 2)", math::LerpAngle(0, 90, 2), 90},
        {"InverseLerp(5, 5, 5)", math::InverseLerp(5, 5, 5), 0},
        {"InverseLerp(0, 10, 5)", math::InverseLerp(0, 10, 5), 0.5f},
        {"InverseLerp(0, 10, 20)", math::InverseLerp(0, 10, 20), 1},
        {"InverseLerp(10, 0, 2.5)", math::InverseLerp(10, 0, 2.5f), 0.75f},
        {"Lerp(0, 10, 1.5)", math::Lerp(0, 10, 1.5f), 10},
        {"LerpUnclamped(0, 10, 1.5)", math::LerpUnclamped(0, 10, 1.5f), 15},
        {"MoveTowards(0, 10, 3)", math::MoveTowards(0, 10, 3), 3},
        {"MoveTowards(10, 0, 3)", math::MoveTowards(10, 0, 3), 7},
        {"MoveTowards(0, 10, 30)", math::MoveTowards(0, 10, 30), 10},
        {"Clamp(5, 0, 3)", math::Clamp(5.0f, 0.0f, 3.0f), 3},
        {"Clamp01(-2)", math::Clamp01(-2), 0},
        {"Sign(0)", math::Sign(0), 1},
        {"Sign(-0.0)", math::Sign(-0.0f), 1},
        {"Sign(-3)", math::Sign(-3), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.actual, c.expected, 1e-4f);
        if (std::string(c.what).starts_with("Repeat")) {
            EXPECT_LT(c.actual, 360.0f);
        }
    }

    struct IntCase {
        const char* what;
        int actual;
        int expected;
    };
    // Exact halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Converting an
    // out-of-range or NaN float to int is undefined in C++, so these helpers saturate at the int
    // limits and turn NaN into 0. The positive of INT_MIN does not fit in an int, so Abs returns
    // INT_MAX.
    const std::vector<IntCase> intCases = {
        {"RoundToInt(2.5)", math::RoundToInt(2.5f), 2},
        {"RoundToInt(3.5)", math::RoundToInt(3.5f), 4},
        {"RoundToInt(-2.5)", math::RoundToInt(-2.5f), -2},
        {"RoundToInt(-3.5)", math::RoundToInt(-3.5f), -4},
        {"RoundToInt(0.5)", math::RoundToInt(0.5f), 0},
        {"RoundToInt(2.49)", math::RoundToInt(2.49f), 2},
        {"RoundToInt(2.51)", math::RoundToInt(2.51f), 3},
        {"RoundToInt(-2.51)", math::RoundToInt(-2.51f), -3},
        {"RoundToInt(1e20)", math::RoundToInt(1e20f), INT_MAX},
        {"RoundToInt(NaN)", math::RoundToInt(nan), 0},
        {"FloorToInt(-0.5)", math::FloorToInt(-0.5f), -1},
        {"FloorToInt(-1e20)", math::FloorToInt(-1e20f), INT_MIN},
        {"CeilToInt(-0.5)", math::CeilToInt(-0.5f), 0},
        {"CeilToInt(1.01)", math::CeilToInt(1.01f), 2},
        {"Clamp(-4, 0, 3)", math::Clamp(-4, 0, 3), 0},
        {"Abs(INT_MIN)", math::Abs(INT_MIN), INT_MAX},
        {"Min(2, -7)", math::Min(2, -7), -7},
        {"Max(2, -7)", math::Max(2, -7), 2},
    };
    for (const IntCase& c : intCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(MathHelpers, Approximately) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the values: at a million a gap of 0.5 passes and 2 does not. Near
    // zero a small fixed floor takes over, between 5e-7 and 1e-6.
    const std::vector<Case> cases = {
        {1, 1 + 1e-7f, true},     {0, 5e-7f, true},        {0, 1e-6f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false}, {-1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(math::Approximately(c.a, c.b), c.expected);
    }
}

}  // namespace
}  // namespace engine
