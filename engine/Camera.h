#pragma once
// Cameras and the screen: the maths between world points and screen pixels. Nothing draws.
//
// Conventions:
// - Left-handed: a camera looks along its own +Z, +X is screen right, +Y screen up. Only the
//   camera's world position and rotation count, never its scale.
// - Screen points are pixels from the bottom left of the screen; their z is the view depth
//   (distance along the camera's forward axis). A camera draws into its `rect`, a normalised
//   part of the screen, and its aspect is that part's width / height in pixels.
// - Perspective: `fieldOfView` is the vertical angle in degrees. Orthographic:
//   `orthographicSize` is half the view's height in world units.
// - ScreenToWorldPoint({x, y, z}) is the point at depth z on that pixel's ray: at z = 0 the
//   camera's position for perspective, the view plane through the camera for orthographic.
// - ScreenPointToRay starts on the near plane; its direction is unit length.
// - Points behind a perspective camera project mirrored with a negative z; callers check z.
// - Defaults: fov 60, near 0.3, far 1000, perspective, orthographic size 5, full-screen rect,
//   depth 0, culling mask all layers. Screen: 1920x1080 at 240 dpi, per engine.

#include <string>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Math.h"

namespace engine {

/// The screen of the current engine (defaults when no engine runs).
class Screen {
public:
    /// Width in pixels (default 1920).
    static int Width();
    /// Height in pixels (default 1080).
    static int Height();
    /// Dots per inch (default 240).
    static float Dpi();
    /// Sets the size; values below 1 are refused with a warning.
    static void SetSize(int width, int height);
    /// Sets the dpi; values not above 0 are refused with a warning.
    static void SetDpi(float dpi);
};

/// The per-engine screen values behind Screen (a service).
struct ScreenState {
    /// Width in pixels.
    int width = 1920;
    /// Height in pixels.
    int height = 1080;
    /// Dots per inch.
    float dpi = 240.0f;
};

/// A half line: origin and unit direction.
struct Ray {
    /// Where the ray starts.
    Vec3 origin;
    /// Its direction (unit length when made by a camera).
    Vec3 direction;
    /// The point `distance` along the ray.
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A normalised rectangle of the screen: (0, 0, 1, 1) is all of it.
struct ViewportRect {
    LS_RECORD(ViewportRect)
public:
    /// Left edge, 0..1 of the screen width.
    float x = 0;
    /// Bottom edge, 0..1 of the screen height.
    float y = 0;
    /// Width, 0..1 of the screen width.
    float width = 1;
    /// Height, 0..1 of the screen height.
    float height = 1;
};

/// A view onto the world.
class Camera : public Component {
    LS_COMPONENT(Camera, Component)
public:
    Camera();
    ~Camera() override;

    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    /// Nearest depth seen.
    float nearClipPlane = 0.3f;
    /// Farthest depth seen.
    float farClipPlane = 1000.0f;
    /// Orthographic instead of perspective.
    bool orthographic = false;
    /// Half the view height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// The part of the screen this camera draws into.
    ViewportRect rect;
    /// Draw order: higher depth draws later, on top.
    float depth = 0.0f;
    /// The layers this camera sees.
    LayerMask cullingMask = LayerMask::All();

    /// The first enabled camera on an active object tagged "MainCamera", in search order; null
    /// when there is none.
    static Camera* Main();
    /// The enabled camera of highest depth whose mask holds `layer` (the first in search order
    /// on a tie); null when none sees it.
    static Camera* ForLayer(int layer);

    /// Width of the camera's part of the screen in pixels.
    float PixelWidth() const;
    /// Height of the camera's part of the screen in pixels.
    float PixelHeight() const;
    /// PixelWidth / PixelHeight (1 when the height is 0).
    float Aspect() const;

    /// World point → screen pixels from the bottom left, z = view depth.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// Screen pixels and view depth → world point.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The ray through a screen pixel, from the near plane.
    Ray ScreenPointToRay(const Vec3& screen) const;
    /// World point → viewport coordinates (0..1 over the camera's rect), z = view depth.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// Viewport coordinates and view depth → world point.
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// World point → the camera's own axes (x right, y up, z depth).
    Vec3 WorldToViewSpace(const Vec3& world) const;
    /// Camera axes → world point.
    Vec3 ViewSpaceToWorld(const Vec3& view) const;
};

}  // namespace engine
