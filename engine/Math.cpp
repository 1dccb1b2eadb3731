/*
 * Implements scalar interpolation and angle wrapping, vector operations, quaternion rotations,
 * matrix inversion and hex colours. No function keeps state between calls; the only side effect
 * beyond results is an error log entry for a bad index. Angle helpers build on Repeat,
 * float-to-int conversions end in SaturateToInt, and rotations are built and read back through
 * unit quaternions or the columns of their matrix. Zero-length directions and singular matrices
 * are caught before any division by their size.
 */
#include "engine/Math.h"

#include <climits>
#include <cmath>

#include "engine/Log.h"

namespace engine {

using math::kEqualSqr;
using math::kNormalizeEpsilon;

namespace {

// cos above this: two unit directions are parallel for interpolation purposes.
constexpr float kParallelDot = 1.0f - 1e-6f;
// When |cos(x)| of the X Euler angle falls below this, Y and Z turn about the same axis
// (gimbal lock) and only their combination can be recovered. Chosen between float noise
// (about 1e-7 in matrix entries) and the error made by folding Z into Y.
constexpr float kGimbalCos = 5e-4f;

// Converting a NaN or out-of-range float to int is undefined behaviour in C++, so those cases are
// settled before the cast.
int SaturateToInt(float value) {
    if (std::isnan(value)) return 0;
    // As a float this literal rounds up to 2147483648, the first value that does not fit; the next
    // float below it, 2147483520, still casts exactly.
    if (value >= 2147483647.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

// Any unit vector perpendicular to the unit vector v.
Vec3 AnyPerpendicular(Vec3 v) {
    // The cross product with Right vanishes when v lies along X, hence the second try with Up: v =
    // (1, 0, 0) gives (0, 0, 1).
    Vec3 axis = Vec3::Cross(v, Vec3::Right());
    if (axis.SqrMagnitude() < 1e-6f) axis = Vec3::Cross(v, Vec3::Up());
    return axis.Normalized();
}

// Columns of the rotation matrix of a unit quaternion.
struct RotationColumns {
    Vec3 c0, c1, c2;
};

// c0, c1 and c2 are where the rotation sends Right, Up and Forward. The formulas hold only for
// unit length, so the caller normalises first.
RotationColumns ColumnsOf(Quat q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {
        {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)},
        {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
        {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)},
    };
}

// The quaternion of an orthonormal rotation matrix given by its columns.
Quat FromColumns(Vec3 c0, Vec3 c1, Vec3 c2) {
    // The digits are row, then column: m21 is row 2 of column 1.
    const float m00 = c0.x, m10 = c0.y, m20 = c0.z;
    const float m01 = c1.x, m11 = c1.y, m21 = c1.z;
    const float m02 = c2.x, m12 = c2.y, m22 = c2.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Divide by the largest of the four candidates to stay accurate near 180 degrees.
    if (trace > 0) {
        // The trace equals 4w² - 1, so s is 4w, and each off-diagonal difference, such as m21 -
        // m12 = 4wx, divided by s gives one component. Identity: trace 3, s = 4, w = 1.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x, and the next two branches do the same for y and z. A half turn about X has
        // m00 = 1 and m11 = m22 = -1, so s = 4 and x = 1, where dividing by 4w would divide by
        // zero.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Neither this nor Added keeps unit length; the interpolations normalise the final sum. Scaling by
// -1 leaves the rotation itself unchanged.
Quat Scaled(Quat q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quat Added(Quat a, Quat b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Returns -1 for anything that is not a hex digit, which Color::Parse takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scalars

namespace math {

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    // Guards the division. A descending range works too: InverseLerp(10, 0, 2.5) is -7.5 / -10 =
    // 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference -340 wraps to 20, so t = 0.5 gives 360. The result is not
    // wrapped back into [0, 360).
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

// The relative part governs large values (about 0.001 at 1000). The absolute floor governs values
// near zero, where a relative tolerance would shrink to nothing.
bool Approximately(float a, float b) {
    const float tolerance =
        std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 8.0f * FLT_EPSILON);
    return std::fabs(b - a) < tolerance;
}

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length also returns 0.
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds towards minus infinity, so negative input wraps upwards: for -30 and 360 the
    // quotient floors to -1 and the result is 330.
    const float r = t - std::floor(t / length) * length;
    // Rounding of t / length can land a hair outside; both sides are a whole turn, i.e. 0.
    if (r < 0.0f || r >= length) return 0.0f;
    return r;
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // One full cycle is there and back, hence twice the length. PingPong(7, 5): r = 7, and 5 - |7
    // - 5| = 3.
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

// From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 is kept positive,
// so opposite angles turn the positive way.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Within reach it returns target itself, so repeated calls arrive exactly and do not hover around
// it. A negative maxDelta moves away from target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

int FloorToInt(float value) { return SaturateToInt(std::floor(value)); }

int CeilToInt(float value) { return SaturateToInt(std::ceil(value)); }

int RoundToInt(float value) {
    // Done by hand so the result never depends on the FPU rounding mode.
    const float lower = std::floor(value);
    const float fraction = value - lower;  // exact for floats
    float rounded = lower;
    if (fraction > 0.5f) {
        rounded = lower + 1.0f;
    } else if (fraction == 0.5f) {
        // fmod gives 0 for even values of either sign. For -2.5, lower is -3, which is odd, so the
        // result is -2.
        rounded = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    return SaturateToInt(rounded);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// -INT_MIN does not fit in an int and would overflow, so the nearest representable value is
// returned.
int Abs(int value) { return value == INT_MIN ? INT_MAX : (value < 0 ? -value : value); }

}  // namespace math

// ---------------------------------------------------------------------------------------------
// Vec2

float Vec2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vec2 Vec2::Normalized() const {
    const float mag = Magnitude();
    // The negated test also catches a NaN length, which then gives zero rather than NaN
    // components.
    if (!(mag >= kNormalizeEpsilon)) return Zero();
    return *this / mag;
}

float Vec2::Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }

Vec2 Vec2::Lerp(Vec2 a, Vec2 b, float t) {
    t = math::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Equality means closer than 1e-5, so it is not transitive: x values of 0, 8e-6 and 1.6e-5 match
// pairwise in sequence, but the first and last differ.
bool operator==(Vec2 a, Vec2 b) { return (a - b).SqrMagnitude() < kEqualSqr; }

// ---------------------------------------------------------------------------------------------
// Vec3

float Vec3::Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }

float Vec3::Angle(Vec3 a, Vec3 b) {
    // Compared against squared lengths, so the limit is squared too. The inputs need not be unit
    // length, as both atan2 arguments below scale by |a||b|.
    const float nearZero = kNormalizeEpsilon * kNormalizeEpsilon;
    if (a.SqrMagnitude() < nearZero || b.SqrMagnitude() < nearZero) return 0.0f;
    // atan2 stays accurate for tiny and near-180 angles where acos of the dot does not.
    return std::atan2(Cross(a, b).Magnitude(), Dot(a, b)) * math::Rad2Deg;
}

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }

Vec3 Vec3::LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vec3 Vec3::Slerp(Vec3 a, Vec3 b, float t) {
    t = math::Clamp01(t);
    const float magA = a.Magnitude();
    const float magB = b.Magnitude();
    // A vector this short has no direction to turn from or to, so the blend follows a straight
    // line.
    if (magA < kNormalizeEpsilon || magB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vec3 dirA = a / magA;
    const Vec3 dirB = b / magB;
    const float length = math::LerpUnclamped(magA, magB, t);
    const float cosine = Dot(dirA, dirB);
    // Nearly parallel directions leave too little of dirB across dirA to define a plane reliably;
    // over so small an angle a normalised lerp is practically the same.
    if (cosine > kParallelDot) return LerpUnclamped(dirA, dirB, t).Normalized() * length;
    // Turn dirA within the plane of both directions, towards the part of dirB across dirA.
    const float theta = std::atan2(Cross(dirA, dirB).Magnitude(), cosine);
    Vec3 across = dirB - dirA * cosine;
    if (across.SqrMagnitude() < 1e-12f) {
        across = AnyPerpendicular(dirA);  // opposite: every plane through both works
    } else {
        across = across.Normalized();
    }
    // across is a unit vector perpendicular to dirA, so this stays unit length. Right to Up * 3 at
    // t = 0.5: theta is 90 degrees, dir is (0.707, 0.707, 0) and length is 2, giving about (1.414,
    // 1.414, 0).
    const Vec3 dir = dirA * std::cos(theta * t) + across * std::sin(theta * t);
    return dir * length;
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 diff = target - current;
    const float dist = diff.Magnitude();
    // The zero test matters when maxDelta is negative: the first test then fails even for equal
    // points, and diff / dist would be 0 / 0.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + diff / dist * maxDelta;
}

Vec3 Vec3::ClampMagnitude(Vec3 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
    return v;
}

Vec3 Vec3::Project(Vec3 v, Vec3 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < FLT_EPSILON) return Zero();
    // Dividing by the squared length means onNormal need not be unit: v = (3, 4, 0) on (2, 0, 0)
    // gives 6 / 4 = 1.5, so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

// With a near-zero normal the projection is zero, so v comes back unchanged.
Vec3 Vec3::ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }

void detail::ReportBadVec3Index(int i) { Log::Error("Vec3 index " + std::to_string(i) + " is out of range 0..2"); }

// ---------------------------------------------------------------------------------------------
// Vec4

bool operator==(Vec4 a, Vec4 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
    return dx * dx + dy * dy + dz * dz + dw * dw < kEqualSqr;
}

// ---------------------------------------------------------------------------------------------
// Quat

bool operator==(Quat a, Quat b) { return std::fabs(Quat::Dot(a, b)) > 0.999999f; }

// A quaternion stores the sine and cosine of half the turn, hence the factor 0.5.
Quat Quat::Euler(float x, float y, float z) {
    const float hx = x * math::Deg2Rad * 0.5f;
    const float hy = y * math::Deg2Rad * 0.5f;
    const float hz = z * math::Deg2Rad * 0.5f;
    const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor applies first, so this order gives Z, then X, then Y. EulerAngles
    // relies on the same order, so the two must change together.
    return qy * qx * qz;
}

Quat Quat::Euler(Vec3 euler) { return Euler(euler.x, euler.y, euler.z); }

Vec3 Quat::EulerAngles() const {
    // With R = Ry * Rx * Rz: m12 = -sin x, (m02, m22) = cos x (sin y, cos y),
    // (m10, m11) = cos x (sin z, cos z).
    const RotationColumns r = ColumnsOf(Normalized());
    const float m02 = r.c2.x, m12 = r.c2.y, m22 = r.c2.z;
    const float m10 = r.c0.y, m11 = r.c1.y;
    const float m00 = r.c0.x, m20 = r.c0.z;
    // As a root this is never negative, so X is read within -90 to 90 before wrapping. Euler(100,
    // 0, 0) therefore reads back as (80, 180, 180), the same rotation in other angles.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    const float angleX = std::atan2(-m12, cosX);
    float angleY = 0.0f;
    float angleZ = 0.0f;
    if (cosX > kGimbalCos) {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else {
        // Z stays 0 and Y takes the combined turn. At x = 90, m00 is cos(y - z) and -m20 is sin(y
        // - z), so Euler(90, 30, 10) reads back as (90, 20, 0).
        angleY = std::atan2(-m20, m00);
    }
    return {math::Repeat(angleX * math::Rad2Deg, 360.0f),
            math::Repeat(angleY * math::Rad2Deg, 360.0f),
            math::Repeat(angleZ * math::Rad2Deg, 360.0f)};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    // Normalized returns either a unit vector or exact zero, so the tolerance in == cannot reject
    // a usable axis.
    if (n == Vec3::Zero()) return Identity();
    const float half = degrees * math::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
    const Quat q = Normalized();
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // s is the sine of the half angle; near zero the axis would be a division of noise by noise.
    if (s < 1e-6f) {
        degrees = 0.0f;
        axis = Vec3::Right();
        return;
    }
    // The sign of w is kept, so turns over 180 degrees are possible: (0, 0.707, 0, -0.707) reads
    // as 270 degrees about Up.
    degrees = 2.0f * std::atan2(s, q.w) * math::Rad2Deg;
    if (degrees >= 360.0f) degrees -= 360.0f;
    axis = Vec3{q.x / s, q.y / s, q.z / s};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f == Vec3::Zero()) return Identity();
    Vec3 right = Vec3::Cross(up.Normalized(), f);
    // Reached when forward is parallel to up, and also when up is zero, since neither fixes a
    // sideways direction.
    if (right.SqrMagnitude() < 1e-10f) return FromToRotation(Vec3::Forward(), f);
    right.Normalize();
    // up need only lean the right way; this second cross product gives the exact perpendicular
    // that FromColumns requires.
    const Vec3 realUp = Vec3::Cross(f, right);
    return FromColumns(right, realUp, f);
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 f = from.Normalized();
    const Vec3 t = to.Normalized();
    if (f == Vec3::Zero() || t == Vec3::Zero()) return Identity();
    // Half-way quaternion: (f x t, 1 + f.t) normalised turns f into t about f x t. It loses
    // precision as 1 + f.t nears 0, so nearly opposite vectors first turn half round about
    // that axis and then take the small remaining step from -f.
    const float cosine = Vec3::Dot(f, t);
    // -0.5 corresponds to 120 degrees. Forward to Right has c = (0, 1, 0) and cosine 0, so (0, 1,
    // 0, 1) normalises to 90 degrees about Up.
    if (cosine >= -0.5f) {
        const Vec3 c = Vec3::Cross(f, t);
        return Quat{c.x, c.y, c.z, 1.0f + cosine}.Normalized();
    }
    Vec3 axis = Vec3::Cross(f, t);
    // Exactly opposite vectors have no cross product to use as an axis, so a perpendicular one is
    // picked.
    axis = axis.SqrMagnitude() < 1e-10f ? AnyPerpendicular(f) : axis.Normalized();
    const Quat halfTurn{axis.x, axis.y, axis.z, 0.0f};
    const Vec3 flipped = -f;
    const Vec3 c = Vec3::Cross(flipped, t);
    const Quat rest = Quat{c.x, c.y, c.z, 1.0f + Vec3::Dot(flipped, t)}.Normalized();
    // halfTurn applies first and takes f to -f; rest then covers the remaining angle, under 60
    // degrees, where its formula is accurate.
    return (rest * halfTurn).Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, math::Clamp01(t)); }

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {  // q and -q are the same rotation; take the shorter arc
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    // sine nears 0 as the inputs meet and would spoil the divisions below; under about 1.8 degrees
    // between the quaternions, the linear blend is close enough.
    if (cosine > 0.9995f) return Added(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
    const float theta = std::acos(math::Min(cosine, 1.0f));
    const float sine = std::sin(theta);
    // With theta at 60 degrees and t = 0.5 both weights are 0.5 / 0.866 = 0.577. A t outside [0,
    // 1] makes a weight negative and carries on along the same arc.
    const float wa = std::sin((1.0f - t) * theta) / sine;
    const float wb = std::sin(t * theta) / sine;
    return Added(Scaled(a, wa), Scaled(b, wb)).Normalized();
}

Quat Quat::Lerp(Quat a, Quat b, float t) {
    t = math::Clamp01(t);
    // Without the flip, two quaternions of opposite sign would blend the long way round.
    if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
    return Added(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below. For rotations 90 degrees apart and a limit of 30, the
    // fraction is 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, math::Min(1.0f, maxDegrees / angle));
}

float Quat::Angle(Quat a, Quat b) {
    // The relative rotation's half angle from atan2 keeps small angles accurate.
    const Quat d = a.Normalized().Inverse() * b.Normalized();
    const float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // q and -q are the same rotation, so |w| keeps the half angle within 90 degrees and the result
    // within 180.
    return 2.0f * std::atan2(s, std::fabs(d.w)) * math::Rad2Deg;
}

glm::quat Quat::ToGlm() const {
    glm::quat q;
    // Named fields: glm's constructor argument order differs from its storage order.
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

// ---------------------------------------------------------------------------------------------
// Matrix4x4

Matrix4x4 Matrix4x4::Inverse() const {
    const float det = glm::determinant(m);
    Matrix4x4 out;
    // Only an exact zero counts as singular, so small scales still invert: a uniform scale of
    // 0.001 has a determinant near 1e-9.
    if (det == 0.0f || !std::isfinite(det)) {
        out.m = glm::mat4(0.0f);
        return out;
    }
    out.m = glm::inverse(m);
    return out;
}

Vec4 Matrix4x4::GetColumn(int i) const {
    if (i < 0 || i > 3) {
        Log::Error("Matrix4x4 column " + std::to_string(i) + " is out of range 0..3");
        return {};
    }
    // glm indexes by column first, so m[3] is the translation column of a TRS matrix.
    const glm::vec4& c = m[i];
    return {c.x, c.y, c.z, c.w};
}

// ---------------------------------------------------------------------------------------------
// Color

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1 and keeps that value when only six digits are given.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" is 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool withAlpha) const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    const float channels[4] = {r, g, b, a};
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        // Clamping first keeps byte in 0..255, so both digit lookups stay inside the table. A
        // channel of 0.5 gives 127.5, which rounds to the even 128 and prints as "80"; NaN prints
        // as "00".
        const int byte = math::RoundToInt(math::Clamp01(channels[i]) * 255.0f);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace engine
