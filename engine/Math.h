#pragma once
// The game's maths: vectors, rotations, matrices and colours.
//
// Conventions (the game's content was authored for them):
// - Left-handed axes: +X right, +Y up, +Z forward. Angles in the API are degrees.
// - A positive rotation about an axis turns clockwise when looking along that axis, so
//   AngleAxis(90, Up) turns Forward into Right and Euler(90, 0, 0) turns Forward into Down.
// - Euler angles apply Z first, then X, then Y (q = qy * qx * qz) and read back in [0, 360).
// - 32-bit float everywhere, so results do not depend on the optimiser or the machine.

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Scalar helpers with the game's rounding and angle rules.
namespace math {

/// Pi as a float.
inline constexpr float PI = 3.14159265358979323846f;
/// Multiply degrees by this to get radians.
inline constexpr float Deg2Rad = PI / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float Rad2Deg = 180.0f / PI;
/// The gap between 1 and the next float (FLT_EPSILON), a tolerance for "practically zero".
inline constexpr float Epsilon = FLT_EPSILON;

/// a + (b - a) * t with t clamped to [0, 1].
float Lerp(float a, float b, float t);
/// a + (b - a) * t, t unclamped.
float LerpUnclamped(float a, float b, float t);
/// Where value sits between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
/// Lerp between angles in degrees along the shorter way round; t clamped.
float LerpAngle(float a, float b, float t);
/// value limited to [min, max].
inline float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
/// value limited to [min, max].
inline int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
/// value limited to [0, 1].
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
/// True when a and b differ by less than a relative 1e-6 (at least 8 float epsilons absolute).
bool Approximately(float a, float b);
/// t wrapped into [0, length); 0 when length <= 0.
float Repeat(float t, float length);
/// t bounced back and forth in [0, length]; 0 when length <= 0.
float PingPong(float t, float length);
/// The shortest signed turn in degrees from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
/// current moved towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
/// Largest int <= value (saturated to the int range; NaN gives 0).
int FloorToInt(float value);
/// Smallest int >= value (saturated to the int range; NaN gives 0).
int CeilToInt(float value);
/// Nearest int, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); saturated, NaN gives 0.
int RoundToInt(float value);
/// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);
/// Absolute value.
inline float Abs(float value) { return std::fabs(value); }
/// Absolute value.
int Abs(int value);
/// The smaller of a and b.
inline float Min(float a, float b) { return a < b ? a : b; }
/// The smaller of a and b.
inline int Min(int a, int b) { return a < b ? a : b; }
/// The larger of a and b.
inline float Max(float a, float b) { return a > b ? a : b; }
/// The larger of a and b.
inline int Max(int a, int b) { return a > b ? a : b; }

/// Below this length a vector has no usable direction.
inline constexpr float kNormalizeEpsilon = 1e-5f;
/// Squared length of a difference under which two vectors count as equal.
inline constexpr float kEqualSqr = 1e-10f;

}  // namespace math

/// A 2D vector or point.
struct Vec2 {
    float x = 0;  ///< Right.
    float y = 0;  ///< Up.

    /// The zero vector.
    constexpr Vec2() = default;
    /// A vector from its components.
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    /// (0, 0).
    static constexpr Vec2 Zero() { return {0, 0}; }
    /// (1, 1).
    static constexpr Vec2 One() { return {1, 1}; }

    /// Length.
    float Magnitude() const;
    /// Length squared (cheaper, for comparisons).
    float SqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction; zero when the length is below 1e-5.
    Vec2 Normalized() const;

    /// Dot product.
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    /// Distance between two points.
    static float Distance(Vec2 a, Vec2 b);
    /// Linear interpolation with t clamped to [0, 1].
    static Vec2 Lerp(Vec2 a, Vec2 b, float t);

    /// Adds a vector.
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    /// Subtracts a vector.
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    /// Scales by s.
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    /// Divides by s.
    Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
};

/// Sum.
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
/// Difference.
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
/// Negation.
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
/// Scaled by s.
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
/// Scaled by s.
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
/// Divided by s.
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
/// True when the squared length of the difference is below 1e-10.
bool operator==(Vec2 a, Vec2 b);
/// Negation of ==.
inline bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }

namespace detail {
// Logs an index outside 0..2 (kept out of line: the indexing itself is hot).
void ReportBadVec3Index(int i);
}  // namespace detail

/// A 3D vector or point.
struct Vec3 {
    float x = 0;  ///< Right.
    float y = 0;  ///< Up.
    float z = 0;  ///< Forward.

    /// The zero vector.
    constexpr Vec3() = default;
    /// A vector from its components.
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// A vector in the XY plane (z = 0).
    constexpr Vec3(float x_, float y_) : x(x_), y(y_), z(0) {}

    /// (0, 0, 0).
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    /// (1, 1, 1).
    static constexpr Vec3 One() { return {1, 1, 1}; }
    /// (0, 1, 0).
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    /// (0, -1, 0).
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    /// (-1, 0, 0).
    static constexpr Vec3 Left() { return {-1, 0, 0}; }
    /// (1, 0, 0).
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    /// (0, 0, 1).
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    /// (0, 0, -1).
    static constexpr Vec3 Back() { return {0, 0, -1}; }

    /// Length.
    float Magnitude() const;
    /// Length squared (cheaper, for comparisons).
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction; zero when the length is below 1e-5.
    Vec3 Normalized() const;
    /// Makes this vector unit length in place (zero when shorter than 1e-5).
    void Normalize() { *this = Normalized(); }

    /// Dot product.
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product (Cross(Up, Forward) == Right in this left-handed frame).
    static Vec3 Cross(Vec3 a, Vec3 b);
    /// Distance between two points.
    static float Distance(Vec3 a, Vec3 b);
    /// Unsigned angle between two directions in degrees, [0, 180]; 0 when either is near zero.
    static float Angle(Vec3 a, Vec3 b);
    /// Linear interpolation with t clamped to [0, 1].
    static Vec3 Lerp(Vec3 a, Vec3 b, float t);
    /// Linear interpolation, t unclamped.
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t);
    /// Turns the direction of a towards b by the fraction t of their angle (t clamped) while
    /// the length goes linearly from |a| to |b|: an arc about the origin.
    static Vec3 Slerp(Vec3 a, Vec3 b, float t);
    /// current moved towards target by at most maxDelta, never past it.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
    /// Componentwise product.
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// v shortened to at most maxLength, direction kept.
    static Vec3 ClampMagnitude(Vec3 v, float maxLength);
    /// Componentwise minimum.
    static Vec3 Min(Vec3 a, Vec3 b);
    /// Componentwise maximum.
    static Vec3 Max(Vec3 a, Vec3 b);
    /// v projected onto the line along onNormal; zero when onNormal is near zero.
    static Vec3 Project(Vec3 v, Vec3 onNormal);
    /// v with its component along planeNormal removed.
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);

    /// Component 0 = x, 1 = y, 2 = z; any other index logs an error and gives x.
    float& operator[](int i) {
        if (i == 1) return y;
        if (i == 2) return z;
        if (i != 0) detail::ReportBadVec3Index(i);
        return x;
    }
    /// Component 0 = x, 1 = y, 2 = z; any other index logs an error and gives x.
    float operator[](int i) const {
        if (i == 1) return y;
        if (i == 2) return z;
        if (i != 0) detail::ReportBadVec3Index(i);
        return x;
    }

    /// Adds a vector.
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    /// Subtracts a vector.
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    /// Scales by s.
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    /// Divides by s.
    Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    /// The same vector as glm.
    glm::vec3 ToGlm() const { return {x, y, z}; }
    /// A vector from glm.
    static Vec3 FromGlm(const glm::vec3& v) { return {v.x, v.y, v.z}; }
};

/// Sum.
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
/// Difference.
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
/// Negation.
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
/// Scaled by s.
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
/// Scaled by s.
inline Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
/// Divided by s.
inline Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
/// True when the squared length of the difference is below 1e-10.
bool operator==(Vec3 a, Vec3 b);
/// Negation of ==.
inline bool operator!=(Vec3 a, Vec3 b) { return !(a == b); }

/// A 4-component vector (matrix columns, homogeneous points).
struct Vec4 {
    float x = 0;  ///< First component.
    float y = 0;  ///< Second component.
    float z = 0;  ///< Third component.
    float w = 0;  ///< Fourth component.

    /// The zero vector.
    constexpr Vec4() = default;
    /// A vector from its components.
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

/// True when the squared length of the difference is below 1e-10.
bool operator==(Vec4 a, Vec4 b);
/// Negation of ==.
inline bool operator!=(Vec4 a, Vec4 b) { return !(a == b); }

/// A rotation as a unit quaternion.
struct Quat {
    float x = 0;  ///< Vector part, x.
    float y = 0;  ///< Vector part, y.
    float z = 0;  ///< Vector part, z.
    float w = 1;  ///< Scalar part.

    /// The identity rotation.
    constexpr Quat() = default;
    /// A quaternion from raw components (not normalised).
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    /// No rotation.
    static constexpr Quat Identity() { return {0, 0, 0, 1}; }
    /// Rotation by z degrees about Z, then x about X, then y about Y.
    static Quat Euler(float x, float y, float z);
    /// Euler(e.x, e.y, e.z).
    static Quat Euler(Vec3 euler);
    /// Euler angles in degrees that rebuild this rotation, each in [0, 360). At x = 90 or 270
    /// the z turn is folded into y and z reads 0.
    Vec3 EulerAngles() const;
    /// Rotation of degrees about axis (normalised here); zero axis gives Identity.
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Angle in degrees [0, 360) and unit axis of this rotation; axis Right when there is none.
    void ToAngleAxis(float& degrees, Vec3& axis) const;
    /// Rotation whose Forward is forward and whose Up leans towards up. Zero forward gives
    /// Identity; forward parallel to up gives the shortest turn from Forward to forward.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    /// Shortest rotation turning from's direction into to's; opposite vectors turn 180 degrees
    /// about some perpendicular axis; a zero vector gives Identity.
    static Quat FromToRotation(Vec3 from, Vec3 to);
    /// Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quat Slerp(Quat a, Quat b, float t);
    /// Spherical interpolation along the shorter arc, t unclamped.
    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    /// Normalised linear interpolation along the shorter arc, t clamped (cheaper than Slerp).
    static Quat Lerp(Quat a, Quat b, float t);
    /// from turned towards to by at most maxDegrees, never past it.
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    /// The opposite rotation.
    Quat Inverse() const;
    /// Unit-length copy; a (near) zero quaternion gives Identity.
    Quat Normalized() const;
    /// Four-component dot product.
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees [0, 180] of the rotation between a and b.
    static float Angle(Quat a, Quat b);

    /// The same rotation as glm.
    glm::quat ToGlm() const;
    /// A rotation from glm.
    static Quat FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
};

/// Composition: (a * b) * v == a * (b * v), i.e. b applies first.
Quat operator*(Quat a, Quat b);
/// v rotated by q (q must be unit length).
Vec3 operator*(Quat q, Vec3 v);
/// True when a and b are the same rotation: |Dot(a, b)| > 0.999999 (q and -q are equal).
bool operator==(Quat a, Quat b);
/// Negation of ==.
inline bool operator!=(Quat a, Quat b) { return !(a == b); }

/// A 4x4 transform matrix acting on column vectors; m[column][row] as in glm.
struct Matrix4x4 {
    glm::mat4 m{1.0f};  ///< The matrix; identity unless set.

    /// The identity matrix.
    static Matrix4x4 Identity() { return {}; }
    /// Translate * Rotate * Scale; negative scale mirrors.
    static Matrix4x4 TRS(Vec3 position, Quat rotation, Vec3 scale);
    /// Transforms a point with the full matrix, dividing by w (w of 0 is taken as 1).
    Vec3 MultiplyPoint(Vec3 p) const;
    /// Transforms a point with the affine part only (faster, no projection).
    Vec3 MultiplyPoint3x4(Vec3 p) const;
    /// Transforms a direction (no translation).
    Vec3 MultiplyVector(Vec3 v) const;
    /// The inverse; the zero matrix when this one is singular (for example scale 0).
    Matrix4x4 Inverse() const;
    /// Column i (0..3); another index logs an error and gives zero.
    Vec4 GetColumn(int i) const;
};

/// Matrix product: (a * b) applies b first.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

/// A linear RGBA colour, each channel nominally in [0, 1].
struct Color {
    float r = 0;  ///< Red.
    float g = 0;  ///< Green.
    float b = 0;  ///< Blue.
    float a = 1;  ///< Alpha (1 = opaque).

    /// Opaque black.
    constexpr Color() = default;
    /// A colour from its channels.
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    /// (1, 1, 1, 1).
    static constexpr Color White() { return {1, 1, 1, 1}; }
    /// (0, 0, 0, 1).
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    /// (1, 0, 0, 1).
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    /// (0, 1, 0, 1).
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    /// (0, 0, 1, 1).
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    /// (0.5, 0.5, 0.5, 1).
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    /// (1, 0, 1, 1).
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    /// (1, 1, 0, 1).
    static constexpr Color Yellow() { return {1, 1, 0, 1}; }
    /// (0, 0, 0, 0).
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional, hex digits any case); nullopt otherwise.
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBB" or "RRGGBBAA" in upper case, channels clamped and rounded to bytes.
    std::string ToHex(bool withAlpha) const;
    /// Channelwise interpolation, t clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);
};

/// Exact equality of every channel.
inline bool operator==(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
/// Negation of ==.
inline bool operator!=(Color a, Color b) { return !(a == b); }

// The small maths below runs in every transform and physics query: inline, so that it costs
// what its arithmetic costs.

inline float Vec3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

inline Vec3 Vec3::Normalized() const {
    const float mag = Magnitude();
    if (!(mag >= math::kNormalizeEpsilon)) return Zero();
    return *this / mag;
}

inline Vec3 Vec3::Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Vec3 Vec3::Min(Vec3 a, Vec3 b) { return {math::Min(a.x, b.x), math::Min(a.y, b.y), math::Min(a.z, b.z)}; }

inline Vec3 Vec3::Max(Vec3 a, Vec3 b) { return {math::Max(a.x, b.x), math::Max(a.y, b.y), math::Max(a.z, b.z)}; }

inline bool operator==(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < math::kEqualSqr; }

inline Quat operator*(Quat a, Quat b) {
    return {
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
        a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
}

inline Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::Cross(u, t);
}

inline Quat Quat::Inverse() const {
    const float sqr = Dot(*this, *this);
    if (!(sqr >= FLT_MIN)) return Identity();
    return {-x / sqr, -y / sqr, -z / sqr, w / sqr};
}

inline Quat Quat::Normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (!(mag >= math::Epsilon)) return Identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

inline Matrix4x4 Matrix4x4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    // The columns of the unit rotation's matrix, each scaled by its axis' scale.
    const Quat q = rotation.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 out;
    out.m[0] = glm::vec4((1 - 2 * (yy + zz)) * scale.x, (2 * (xy + wz)) * scale.x, (2 * (xz - wy)) * scale.x, 0.0f);
    out.m[1] = glm::vec4((2 * (xy - wz)) * scale.y, (1 - 2 * (xx + zz)) * scale.y, (2 * (yz + wx)) * scale.y, 0.0f);
    out.m[2] = glm::vec4((2 * (xz + wy)) * scale.z, (2 * (yz - wx)) * scale.z, (1 - 2 * (xx + yy)) * scale.z, 0.0f);
    out.m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return out;
}

inline Vec3 Matrix4x4::MultiplyPoint3x4(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

inline Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
    const Vec3 affine = MultiplyPoint3x4(p);
    float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    if (w == 0.0f) w = 1.0f;
    return affine / w;
}

inline Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    out.m = a.m * b.m;
    return out;
}

}  // namespace engine
