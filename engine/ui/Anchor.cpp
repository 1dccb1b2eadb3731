#include "engine/ui/Anchor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EnumRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace engine::ui {

LS_ENUM(Anchor::Target, Parent, Screen)
LS_ENUM(Anchor::Horizontal, None, Left, Center, Right, Stretch)
LS_ENUM(Anchor::Vertical, None, Bottom, Center, Top, Stretch)

LS_REGISTER_COMPONENT(Anchor, "engine.ui.Anchor") {
    t.Field("target", &Anchor::target);
    t.Field("horizontal", &Anchor::horizontal);
    t.Field("vertical", &Anchor::vertical);
    t.Field("left", &Anchor::left);
    t.Field("right", &Anchor::right);
    t.Field("bottom", &Anchor::bottom);
    t.Field("top", &Anchor::top);
    t.Field("center", &Anchor::center);
    t.Field("safeMargin", &Anchor::safeMargin);
}

// Before the interface picks (the dispatch joins phase 4 in the first frame, after these) and
// before the window draws (it presents at phase 14 and opens after every module installed).
LS_ENGINE_MODULE(Anchor) {
    engine.AddSystem(FramePhase::Input, [&engine] { Anchor::ResolveAll(engine.GetWorld()); });
    engine.AddSystem(FramePhase::InputClear, [&engine] { Anchor::ResolveAll(engine.GetWorld()); });
}

namespace {

// Where the pixel's ray meets the plane z = planeZ.
std::optional<Vec2> OnPlane(const Camera& camera, Vec2 pixel, float planeZ) {
    const Ray ray = camera.ScreenPointToRay({pixel.x, pixel.y, 0.0f});
    if (std::fabs(ray.direction.z) < 1e-6f) return std::nullopt;
    const Vec3 p = ray.GetPoint((planeZ - ray.origin.z) / ray.direction.z);
    return Vec2(p.x, p.y);
}

struct Span {
    float lo = 0;
    float size = 0;
};

// The widget's new world span on one axis; `size` is its current world size.
std::optional<Span> Place(int mode, float targetLo, float targetHi, float insetLo, float insetHi, float offset, float size) {
    enum { None, Near, Center, Far, Stretch };
    switch (mode) {
        case Near: return Span{targetLo + insetLo, size};
        case Center: return Span{(targetLo + targetHi) * 0.5f + offset - size * 0.5f, size};
        case Far: return Span{targetHi - insetHi - size, size};
        case Stretch: {
            const float lo = targetLo + insetLo;
            return Span{lo, std::max(0.0f, targetHi - insetHi - lo)};
        }
        default: return std::nullopt;
    }
}

// Within one ResolveAll the cameras do not change, so each layer's camera is looked up once per
// pass instead of once per anchor (each look-up walks the world).
struct LayerCameras {
    std::array<const Camera*, 32> camera{};
    std::array<bool, 32> known{};
    const Camera* For(int layer) {
        if (layer < 0 || layer >= 32) return Camera::ForLayer(layer);
        if (!known[layer]) {
            camera[layer] = Camera::ForLayer(layer);
            known[layer] = true;
        }
        return camera[layer];
    }
};
LayerCameras* passCameras = nullptr;

const Camera* CameraForLayer(int layer) { return passCameras ? passCameras->For(layer) : Camera::ForLayer(layer); }

}  // namespace

std::optional<Rect> Anchor::TargetRect() const {
    const GameObject* self = GetGameObject();
    if (!self) return std::nullopt;
    if (target == Target::Parent) {
        const GameObject* parent = self->GetParent();
        const Widget* w = parent ? parent->GetComponent<Widget>() : nullptr;
        if (!w) return std::nullopt;
        return w->WorldBounds();
    }
    const Camera* camera = CameraForLayer(self->GetLayer());
    if (!camera) return std::nullopt;
    const float z = GetTransform()->GetPosition().z;
    const float x0 = camera->rect.x * static_cast<float>(Screen::Width());
    const float y0 = camera->rect.y * static_cast<float>(Screen::Height());
    const auto a = OnPlane(*camera, {x0, y0}, z);
    const auto b = OnPlane(*camera, {x0 + camera->PixelWidth(), y0 + camera->PixelHeight()}, z);
    if (!a || !b) return std::nullopt;
    Rect r{std::min(a->x, b->x), std::min(a->y, b->y), std::fabs(b->x - a->x), std::fabs(b->y - a->y)};
    // A margin wider than the screen leaves a zero-size rectangle at the centre.
    const float mx = std::min(safeMargin, r.width * 0.5f);
    const float my = std::min(safeMargin, r.height * 0.5f);
    return Rect{r.x + mx, r.y + my, r.width - 2 * mx, r.height - 2 * my};
}

bool Anchor::Resolve() {
    Widget* widget = GetComponent<Widget>();
    const std::optional<Rect> t = TargetRect();
    if (!widget || !t) return false;
    Transform* transform = GetTransform();
    const Transform* parent = transform->GetParent();
    const Vec3 ps = parent ? parent->GetLossyScale() : Vec3(1, 1, 1);
    const Vec3 s = transform->GetLossyScale();
    const float sx = std::fabs(s.x), sy = std::fabs(s.y);
    const float px = std::fabs(ps.x), py = std::fabs(ps.y);
    const Rect now = widget->WorldBounds();
    Vec3 position = transform->GetPosition();

    if (const auto h = Place(static_cast<int>(horizontal), t->x, t->XMax(), left * px, right * px, center.x * px, now.width)) {
        if (horizontal == Horizontal::Stretch && sx > 0) widget->width = h->size / sx;
        position.x = h->lo + widget->pivot.x * h->size;
    }
    if (const auto v = Place(static_cast<int>(vertical), t->y, t->YMax(), bottom * py, top * py, center.y * py, now.height)) {
        if (vertical == Vertical::Stretch && sy > 0) widget->height = v->size / sy;
        position.y = v->lo + widget->pivot.y * v->size;
    }
    transform->SetPosition(position);
    return true;
}

namespace {

// Every anchor alive, of every world: resolving looks among these instead of walking every
// object of the world twice a frame.
std::vector<Anchor*>& LiveAnchors() {
    static std::vector<Anchor*> anchors;
    return anchors;
}

std::size_t IndexOf(const std::vector<GameObject*>& list, const GameObject* o) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), o) - list.begin());
}

// Where an object stands in tree order, to compare with `<`: its scene (loaded scenes in load
// order, the persistent one last), then its index at each level down from its root, so that
// parents sort before their children.
std::vector<std::size_t> TreePlace(const World& world, const GameObject* o) {
    std::vector<std::size_t> place;
    for (; o->GetParent(); o = o->GetParent()) {
        const GameObject* parent = o->GetParent();
        std::size_t i = 0;
        while (i < parent->ChildCount() && parent->GetChild(i) != o) ++i;
        place.push_back(i);
    }
    const Scene* scene = o->GetScene();
    place.push_back(scene ? IndexOf(scene->GetRootObjects(), o) : 0);
    const std::vector<Scene*> scenes = world.LoadedScenes();
    place.push_back(static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

Anchor::Anchor() { LiveAnchors().push_back(this); }

Anchor::~Anchor() {
    std::vector<Anchor*>& anchors = LiveAnchors();
    anchors.erase(std::remove(anchors.begin(), anchors.end(), this), anchors.end());
}

void Anchor::ResolveAll(World& world) {
    // The anchors due, then in tree order: by their objects' places, and by component order on
    // one object. Most frames have none or one, and skip the sort.
    struct Due {
        Anchor* anchor;
        std::vector<std::size_t> place;
        std::size_t component;
    };
    std::vector<Due> due;
    for (Anchor* a : LiveAnchors()) {
        const GameObject* o = a->GetGameObject();
        if (o == nullptr || o->GetWorld() != &world || !o->ActiveInHierarchy()) continue;
        if (!a->IsEnabled() || a->IsPendingDestroy()) continue;
        due.push_back({a, {}, 0});
    }
    if (due.size() > 1) {
        for (Due& d : due) {
            const GameObject* o = d.anchor->GetGameObject();
            d.place = TreePlace(world, o);
            const auto& components = o->Components();
            while (components[d.component].get() != d.anchor) ++d.component;
        }
        std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
            return a.place != b.place ? a.place < b.place : a.component < b.component;
        });
    }
    LayerCameras cameras;
    passCameras = &cameras;
    for (const Due& d : due) d.anchor->Resolve();
    passCameras = nullptr;
}

}  // namespace engine::ui
