#include "engine/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

void Tri(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 n) {
    m.vertices.push_back({a, n});
    m.vertices.push_back({b, n});
    m.vertices.push_back({c, n});
}

void Quad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    Tri(m, a, b, c, n);
    Tri(m, a, c, d, n);
}

Vec3 Around(int segment, float radius, float y) {
    const float a = 2 * kPi * static_cast<float>(segment % kRoundSegments) / kRoundSegments;
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

void Box(MeshData& m) {
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = Vec3::Cross(n, u);
        const Vec3 c = n * 0.5f;
        Quad(m, c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f, c + u * 0.5f + v * 0.5f, c - u * 0.5f + v * 0.5f, n);
    }
}

// Full height at the back (-z), down to nothing at the front (+z): a ramp or a roof half.
void Wedge(MeshData& m) {
    const Vec3 b0(-0.5f, -0.5f, -0.5f), b1(0.5f, -0.5f, -0.5f), f0(-0.5f, -0.5f, 0.5f), f1(0.5f, -0.5f, 0.5f);
    const Vec3 t0(-0.5f, 0.5f, -0.5f), t1(0.5f, 0.5f, -0.5f);
    Quad(m, b0, b1, f1, f0, {0, -1, 0});
    Quad(m, b0, t0, t1, b1, {0, 0, -1});
    Quad(m, t0, f0, f1, t1, Vec3(0, 1, 1).Normalized());
    Tri(m, b0, f0, t0, {-1, 0, 0});
    Tri(m, b1, t1, f1, {1, 0, 0});
}

void Plane(MeshData& m) { Quad(m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0}); }

// A band of the round side between two heights, normals from the two rings' own normals.
void Band(MeshData& m, float r0, float y0, Vec3 n0, float r1, float y1, Vec3 n1) {
    for (int s = 0; s < kRoundSegments; ++s) {
        const Vec3 a = Around(s, r0, y0), b = Around(s + 1, r0, y0), c = Around(s + 1, r1, y1), d = Around(s, r1, y1);
        const Vec3 na = Around(s, n0.x, n0.y), nb = Around(s + 1, n0.x, n0.y);
        const Vec3 nc = Around(s + 1, n1.x, n1.y), nd = Around(s, n1.x, n1.y);
        if (r0 > 1e-6f) {
            m.vertices.push_back({a, na});
            m.vertices.push_back({d, nd});
            m.vertices.push_back({b, nb});
        }
        if (r1 > 1e-6f) {
            m.vertices.push_back({b, nb});
            m.vertices.push_back({d, nd});
            m.vertices.push_back({c, nc});
        }
    }
}

void Disc(MeshData& m, float y, bool up) {
    const Vec3 n(0, up ? 1.0f : -1.0f, 0);
    for (int s = 0; s < kRoundSegments; ++s) {
        const Vec3 a = Around(s, 0.5f, y), b = Around(s + 1, 0.5f, y);
        if (up) Tri(m, {0, y, 0}, b, a, n);
        else Tri(m, {0, y, 0}, a, b, n);
    }
}

void Cylinder(MeshData& m) {
    Band(m, 0.5f, -0.5f, {1, 0, 0}, 0.5f, 0.5f, {1, 0, 0});
    Disc(m, 0.5f, true);
    Disc(m, -0.5f, false);
}

void Cone(MeshData& m) {
    // The side's normal leans up by the slope of a unit-high cone of radius 0.5.
    const Vec3 n = Vec3(1, 0.5f, 0).Normalized();
    Band(m, 0.5f, -0.5f, {n.x, n.y, 0}, 0.0f, 0.5f, {n.x, n.y, 0});
    Disc(m, -0.5f, false);
}

// Rings from the pole down to the equator of a half sphere whose y radius is `ry`, standing on
// `base`; `up` picks the top or the bottom half. The normals are stretched by the capsule's
// own ratio so that, once the renderer scales it, they are a round sphere's.
void Dome(MeshData& m, float base, float ry, bool up, float ratio, int rings) {
    const float sign = up ? 1.0f : -1.0f;
    for (int r = 0; r < rings; ++r) {
        const float t0 = (kPi / 2) * static_cast<float>(r) / static_cast<float>(rings);
        const float t1 = (kPi / 2) * static_cast<float>(r + 1) / static_cast<float>(rings);
        // From the equator (t = 0) towards the pole (t = pi / 2).
        const float r0 = 0.5f * std::cos(t0), r1 = 0.5f * std::cos(t1);
        const float y0 = base + sign * ry * std::sin(t0), y1 = base + sign * ry * std::sin(t1);
        const Vec3 n0(std::cos(t0), sign * std::sin(t0) * ratio, 0), n1(std::cos(t1), sign * std::sin(t1) * ratio, 0);
        if (up) Band(m, r0, y0, n0, r1, y1, n1);
        else Band(m, r1, y1, n1, r0, y0, n0);
    }
}

void Sphere(MeshData& m) {
    Dome(m, 0.0f, 0.5f, true, 1.0f, 3);
    Dome(m, 0.0f, 0.5f, false, 1.0f, 3);
}

void Capsule(MeshData& m, int capsuleRatio) {
    const float ratio = static_cast<float>(std::max(capsuleRatio, 10)) / 10.0f;
    const float ry = 0.5f / ratio;
    Dome(m, 0.5f - ry, ry, true, ratio, 2);
    Dome(m, -0.5f + ry, ry, false, ratio, 2);
    if (ratio > 1.0f) Band(m, 0.5f, -0.5f + ry, {1, 0, 0}, 0.5f, 0.5f - ry, {1, 0, 0});
}

}  // namespace

LocalBox MeshData::Bounds() const {
    if (vertices.empty()) return {};
    Vec3 lo = vertices.front().position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = Vec3::Min(lo, v.position);
        hi = Vec3::Max(hi, v.position);
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

int CapsuleRatio(Vec3 size) {
    const float width = std::max(std::max(size.x, size.z), 1e-4f);
    return std::clamp(static_cast<int>(std::lround(10.0f * size.y / width)), 10, 100);
}

MeshData BuildMesh(MeshKind kind, int capsuleRatio) {
    MeshData m;
    switch (kind) {
        case MeshKind::Box: Box(m); break;
        case MeshKind::Sphere: Sphere(m); break;
        case MeshKind::Capsule: Capsule(m, capsuleRatio); break;
        case MeshKind::Cylinder: Cylinder(m); break;
        case MeshKind::Cone: Cone(m); break;
        case MeshKind::Wedge: Wedge(m); break;
        case MeshKind::Plane: Plane(m); break;
    }
    return m;
}

int MeshTriangles(MeshKind kind) {
    static const int counts[] = {BuildMesh(MeshKind::Box).Triangles(),      BuildMesh(MeshKind::Sphere).Triangles(),
                                 BuildMesh(MeshKind::Capsule).Triangles(),  BuildMesh(MeshKind::Cylinder).Triangles(),
                                 BuildMesh(MeshKind::Cone).Triangles(),     BuildMesh(MeshKind::Wedge).Triangles(),
                                 BuildMesh(MeshKind::Plane).Triangles()};
    return counts[static_cast<int>(kind)];
}

bool WorldBox::Intersects(Vec3 a, Vec3 b) const {
    // Slabs along each axis, the segment as a + t (b - a) for t in [0, 1].
    float t0 = 0.0f, t1 = 1.0f;
    const Vec3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (a[i] < min[i] || a[i] > max[i]) return false;
            continue;
        }
        float near = (min[i] - a[i]) / d[i], far = (max[i] - a[i]) / d[i];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

WorldBox WorldBounds(const LocalBox& box, const Matrix4x4& localToWorld) {
    const Vec3 c = localToWorld.MultiplyPoint3x4(box.center);
    Vec3 extent;
    // Each world axis gathers the absolute spread of the three local half sizes.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 column = localToWorld.MultiplyVector(Vec3(axis == 0 ? box.size.x * 0.5f : 0, axis == 1 ? box.size.y * 0.5f : 0,
                                                             axis == 2 ? box.size.z * 0.5f : 0));
        extent += Vec3(std::abs(column.x), std::abs(column.y), std::abs(column.z));
    }
    return {c - extent, c + extent};
}

WorldBox WorldBounds(const Renderer& renderer) {
    return WorldBounds(renderer.LocalBounds(), renderer.GetGameObject()->GetTransform()->LocalToWorldMatrix());
}

}  // namespace engine
