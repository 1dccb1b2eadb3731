/*
 * Converts points between world, camera, viewport and screen space, and finds the camera for a tag
 * or a layer. World points pass through WorldToViewSpace, the projection and the camera's rect to
 * reach pixels; the way back undoes the same steps in reverse, so a change to one direction needs
 * its counterpart changed. Pixel sizes come from the current engine's ScreenState. Cameras enter a
 * process-wide list on construction and leave it on destruction, and Main and ForLayer search that
 * list.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TreeOrder.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace engine {

// Culling masks in templates: a number (the bits; -1 for every layer) or a list of layer
// names. Only this file reads LayerMask fields, so the reader lives here.
template <>
bool ReadValue<LayerMask>(const nlohmann::json& j, LayerMask& out, TemplateReadContext&, std::string& error) {
    // The narrowing cast keeps the low 32 bits, so -1 becomes a mask with every bit set.
    if (j.is_number_integer()) {
        out = LayerMask(static_cast<std::uint32_t>(j.get<long long>()));
        return true;
    }
    // The comma expression stores the message and then yields false as the result.
    if (!j.is_array()) return error = "expected a layer mask (number or list of layer names), got " + detail::JsonKind(j), false;
    LayerMask mask;
    for (const auto& item : j) {
        if (!item.is_string()) return error = "expected a layer name, got " + detail::JsonKind(item), false;
        const int layer = Layers::NameToLayer(item.get<std::string>());
        if (layer < 0) return error = "unknown layer '" + item.get<std::string>() + "'", false;
        mask = mask | LayerMask::Of(layer);
    }
    // Written only after every name has resolved, so a bad list leaves the target as it was. An
    // empty list gives a mask with no layers added.
    out = mask;
    return true;
}

LS_REGISTER_RECORD(ViewportRect, "engine.ViewportRect") {
    t.Field("x", &ViewportRect::x);
    t.Field("y", &ViewportRect::y);
    t.Field("width", &ViewportRect::width);
    t.Field("height", &ViewportRect::height);
}

// cullingMask depends on the LayerMask reader above, which must be specialised before anything
// instantiates the general template for that type.
LS_REGISTER_COMPONENT(Camera, "engine.Camera") {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("rect", &Camera::rect);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
}

// Gives each engine its own screen values, which CurrentScreen looks up.
LS_ENGINE_MODULE(Screen) { engine.AddService(std::make_shared<ScreenState>()); }

// --- Screen ---

namespace {
ScreenState& CurrentScreen() {
    // Lives for the whole process: sizes set without an engine stay here and are not carried into
    // an engine started later.
    static ScreenState fallback;  // when no engine runs
    Engine* e = Engine::Current();
    ScreenState* s = e ? e->GetService<ScreenState>() : nullptr;
    return s ? *s : fallback;
}

// A zero denominator (zero-sized rect, fov 0, a point in the camera's plane) gives 0 instead
// of an infinity that would spread through every later sum.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

int Screen::Width() { return CurrentScreen().width; }
int Screen::Height() { return CurrentScreen().height; }
float Screen::Dpi() { return CurrentScreen().dpi; }

void Screen::SetSize(int width, int height) {
    // One bad side refuses both: 0x1080 leaves the old width and height in place.
    if (width < 1 || height < 1) {
        Log::Warning("Screen: refused size " + std::to_string(width) + "x" + std::to_string(height) + ".");
        return;
    }
    CurrentScreen().width = width;
    CurrentScreen().height = height;
}

void Screen::SetDpi(float dpi) {
    // Written as a negated comparison so that NaN is refused too; dpi <= 0 would let it through.
    if (!(dpi > 0.0f)) {
        Log::Warning("Screen: refused dpi " + std::to_string(dpi) + ".");
        return;
    }
    CurrentScreen().dpi = dpi;
}

// --- Camera: lookups ---

namespace {

// Every camera alive: the look-ups run every frame (anchors, aim, world-following items), and
// cameras are few, so they look among these instead of walking every object of the world.
std::vector<Camera*>& LiveCameras() {
    // Created at first use, so it exists before the first camera registers, whatever the order of
    // static initialisation. The pointers are not owned.
    static std::vector<Camera*> cameras;
    return cameras;
}

// A camera the look-ups may return: enabled, on an active object of the current world's tree.
bool Seen(const Camera* c, const World& world) {
    const GameObject* o = c->GetGameObject();
    // The list spans all worlds, hence the world comparison. The null check on the object has to
    // stay first, as the later tests use it.
    return o && o->GetWorld() == &world && o->ActiveInHierarchy() && o->GetScene() && c->IsEnabled() &&
           !c->IsPendingDestroy();
}

}  // namespace

// Registers at once, even before the camera sits on an object; Seen filters out those not ready.
Camera::Camera() { LiveCameras().push_back(this); }

Camera::~Camera() {
    std::vector<Camera*>& cameras = LiveCameras();
    // Without this the list would keep a dangling pointer for the next look-up to follow.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Main() {
    if (!Engine::Current()) return nullptr;
    const World& world = World::Current();
    Camera* main = nullptr;
    for (Camera* c : LiveCameras()) {
        if (!Seen(c, world) || !c->CompareTag("MainCamera")) continue;
        // The list is in creation order, which says nothing about the tree, so every match is
        // compared and the earliest in the tree wins.
        if (!main || TreeBefore(world, c->GetGameObject(), main->GetGameObject())) main = c;
    }
    return main;
}

Camera* Camera::ForLayer(int layer) {
    if (!Engine::Current()) return nullptr;
    const World& world = World::Current();
    Camera* best = nullptr;
    for (Camera* c : LiveCameras()) {
        if (!Seen(c, world) || !c->cullingMask.Contains(layer)) continue;
        // With depths 0, 2 and 2, the first camera loses and tree order decides between the other
        // two.
        if (!best || c->depth > best->depth ||
            (c->depth == best->depth && TreeBefore(world, c->GetGameObject(), best->GetGameObject())))
            best = c;
    }
    return best;
}

// --- Camera: maths ---

float Camera::PixelWidth() const { return rect.width * static_cast<float>(Screen::Width()); }
float Camera::PixelHeight() const { return rect.height * static_cast<float>(Screen::Height()); }

float Camera::Aspect() const {
    const float h = PixelHeight();
    // A neutral ratio for a rect of no height keeps the projection finite.
    return h == 0.0f ? 1.0f : PixelWidth() / h;
}

Vec3 Camera::WorldToViewSpace(const Vec3& world) const {
    const Transform* t = GetTransform();
    // The position is subtracted before the inverse rotation, the reverse of the order in
    // ViewSpaceToWorld.
    return t->GetRotation().Inverse() * (world - t->GetPosition());
}

Vec3 Camera::ViewSpaceToWorld(const Vec3& view) const {
    const Transform* t = GetTransform();
    return t->GetPosition() + t->GetRotation() * view;
}

// Projects to -1..1 across the view and then shifts to 0..1. With orthographicSize 5, a view-space
// y of 5 gives 1 and then (1 + 1) / 2 = 1, the top edge; y = 0 gives 0.5, the middle.
Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewSpace(world);
    const float aspect = Aspect();
    float ndcX = 0;
    float ndcY = 0;
    if (orthographic) {
        ndcX = SafeDiv(v.x, orthographicSize * aspect);
        ndcY = SafeDiv(v.y, orthographicSize);
    } else {
        const float tanHalf = std::tan(fieldOfView * 0.5f * math::Deg2Rad);
        // Dividing by depth shrinks distant things. At depth 0 SafeDiv returns 0, which puts the
        // point at the viewport's centre with z = 0.
        ndcX = SafeDiv(v.x, v.z * tanHalf * aspect);
        ndcY = SafeDiv(v.y, v.z * tanHalf);
    }
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    // Undoes the 0..1 shift of WorldToViewportPoint: 0.5 becomes 0, the centre.
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    const float aspect = Aspect();
    Vec3 v;
    if (orthographic) {
        v = {ndcX * orthographicSize * aspect, ndcY * orthographicSize, viewport.z};
    } else {
        const float tanHalf = std::tan(fieldOfView * 0.5f * math::Deg2Rad);
        // The view widens in proportion to depth, so at depth 0 every viewport point collapses
        // onto the camera's position.
        v = {ndcX * tanHalf * aspect * viewport.z, ndcY * tanHalf * viewport.z, viewport.z};
    }
    return ViewSpaceToWorld(v);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 vp = WorldToViewportPoint(world);
    const float left = rect.x * static_cast<float>(Screen::Width());
    const float bottom = rect.y * static_cast<float>(Screen::Height());
    // On a 1920-wide screen, a rect with x 0.5 and width 0.5 starts at 960, so viewport x 0.5
    // lands at 960 + 0.5 × 960 = 1440.
    return {left + vp.x * PixelWidth(), bottom + vp.y * PixelHeight(), vp.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const float left = rect.x * static_cast<float>(Screen::Width());
    const float bottom = rect.y * static_cast<float>(Screen::Height());
    // A rect without width or height maps each pixel to viewport 0 on that axis instead of
    // infinity.
    const Vec3 vp{SafeDiv(screen.x - left, PixelWidth()), SafeDiv(screen.y - bottom, PixelHeight()), screen.z};
    return ViewportToWorldPoint(vp);
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays are parallel; only their origin changes with the pixel.
    if (orthographic) return {origin, GetTransform()->Forward()};
    // The depth-1 point of the pixel gives the direction without depending on the near plane.
    const Vec3 far = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    const Vec3 eye = GetTransform()->GetPosition();
    // Perspective rays spread from the eye, so the direction is taken from there and not from the
    // near-plane origin.
    return {origin, (far - eye).Normalized()};
}

}  // namespace engine
