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
#include "engine/TreeOrder.h"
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

// Within one ResolveAll the cameras and the screen do not change, so each layer's camera is
// looked up once per pass instead of once per anchor, and the screen's size read once. Only the
// layers asked for are filled in (`known` bit by bit).
struct Pass {
    std::array<const Camera*, 32> camera;
    std::uint32_t known = 0;
    int screenWidth = Screen::Width();
    int screenHeight = Screen::Height();
    const Camera* For(int layer) {
        if (layer < 0 || layer >= 32) return Camera::ForLayer(layer);
        const std::uint32_t bit = std::uint32_t{1} << layer;
        if (!(known & bit)) {
            camera[static_cast<std::size_t>(layer)] = Camera::ForLayer(layer);
            known |= bit;
        }
        return camera[static_cast<std::size_t>(layer)];
    }
};
Pass* pass = nullptr;

const Camera* CameraForLayer(int layer) { return pass ? pass->For(layer) : Camera::ForLayer(layer); }
int ScreenWidth() { return pass ? pass->screenWidth : Screen::Width(); }
int ScreenHeight() { return pass ? pass->screenHeight : Screen::Height(); }

// The object's first Widget, told by registered type: anchors ask for it several times each
// pass, and a dynamic_cast on each component costs far more.
Widget* FirstWidget(const GameObject* o) {
    for (const auto& c : o->Components())
        if (c->GetType().IsA(Widget::StaticType()) && !c->IsPendingDestroy()) return static_cast<Widget*>(c.get());
    return nullptr;
}

}  // namespace

std::optional<Rect> Anchor::TargetRect() const {
    const GameObject* self = GetGameObject();
    if (!self) return std::nullopt;
    if (target == Target::Parent) {
        const Widget* w = Widgets().parentWidget;
        if (!w) return std::nullopt;
        return w->WorldBounds();
    }
    const Camera* camera = CameraForLayer(self->GetLayer());
    if (!camera) return std::nullopt;
    const float z = GetTransform()->GetPosition().z;
    const float x0 = camera->rect.x * static_cast<float>(ScreenWidth());
    const float y0 = camera->rect.y * static_cast<float>(ScreenHeight());
    const auto a = OnPlane(*camera, {x0, y0}, z);
    const auto b = OnPlane(*camera, {x0 + camera->PixelWidth(), y0 + camera->PixelHeight()}, z);
    if (!a || !b) return std::nullopt;
    Rect r{std::min(a->x, b->x), std::min(a->y, b->y), std::fabs(b->x - a->x), std::fabs(b->y - a->y)};
    // A margin wider than the screen leaves a zero-size rectangle at the centre.
    const float mx = std::min(safeMargin, r.width * 0.5f);
    const float my = std::min(safeMargin, r.height * 0.5f);
    return Rect{r.x + mx, r.y + my, r.width - 2 * mx, r.height - 2 * my};
}

const Anchor::Found& Anchor::Widgets() const {
    if (!found_.known || found_.tree != TreeChanges() || found_.components != ComponentChanges()) {
        const GameObject* self = GetGameObject();
        const GameObject* parent = self->GetParent();
        found_.widget = FirstWidget(self);
        found_.parentWidget = parent ? FirstWidget(parent) : nullptr;
        found_.tree = TreeChanges();
        found_.components = ComponentChanges();
        found_.known = true;
    }
    return found_;
}

bool Anchor::Resolve() {
    Widget* widget = Widgets().widget;
    const std::optional<Rect> t = TargetRect();
    if (!widget || !t) return false;
    Transform* transform = GetTransform();
    const Transform* parent = transform->GetParent();
    const Vec3 ps = parent ? parent->GetLossyScale() : Vec3(1, 1, 1);
    const Vec3 s = transform->GetLossyScale();
    const float sx = std::fabs(s.x), sy = std::fabs(s.y);
    const float px = std::fabs(ps.x), py = std::fabs(ps.y);
    const Rect now = widget->WorldBounds();
    const Vec3 was = transform->GetPosition();
    Vec3 position = was;

    if (const auto h = Place(static_cast<int>(horizontal), t->x, t->XMax(), left * px, right * px, center.x * px, now.width)) {
        if (horizontal == Horizontal::Stretch && sx > 0) widget->width = h->size / sx;
        position.x = h->lo + widget->pivot.x * h->size;
    }
    if (const auto v = Place(static_cast<int>(vertical), t->y, t->YMax(), bottom * py, top * py, center.y * py, now.height)) {
        if (vertical == Vertical::Stretch && sy > 0) widget->height = v->size / sy;
        position.y = v->lo + widget->pivot.y * v->size;
    }
    // An unmoved widget keeps its world version, so the anchors inside it see nothing changed.
    if (position.x != was.x || position.y != was.y || position.z != was.z) transform->SetPosition(position);
    placed_ = CurrentInputs();
    placedKnown_ = true;
    return true;
}

Anchor::Inputs Anchor::CurrentInputs() const {
    Inputs in;
    const Transform* transform = GetTransform();
    const Found& found = Widgets();
    if (const Widget* widget = found.widget) {
        in.widget = widget;
        in.width = widget->width;
        in.height = widget->height;
        in.pivotX = widget->pivot.x;
        in.pivotY = widget->pivot.y;
    }
    in.self = transform->WorldVersion();
    if (target == Target::Parent) {
        if (const Widget* w = found.parentWidget) {
            in.parentWidget = w;
            in.parentWidth = w->width;
            in.parentHeight = w->height;
            in.parentPivotX = w->pivot.x;
            in.parentPivotY = w->pivot.y;
        }
    } else if (const Camera* camera = CameraForLayer(GetGameObject()->GetLayer())) {
        in.camera = camera;
        in.cameraPlace = camera->GetTransform()->WorldVersion();
        in.lens[0] = camera->fieldOfView;
        in.lens[1] = camera->nearClipPlane;
        in.lens[2] = camera->orthographic ? 1.0f : 0.0f;
        in.lens[3] = camera->orthographicSize;
        in.viewport[0] = camera->rect.x;
        in.viewport[1] = camera->rect.y;
        in.viewport[2] = camera->rect.width;
        in.viewport[3] = camera->rect.height;
        in.screenWidth = ScreenWidth();
        in.screenHeight = ScreenHeight();
    }
    in.axes[0] = static_cast<int>(target);
    in.axes[1] = static_cast<int>(horizontal);
    in.axes[2] = static_cast<int>(vertical);
    const float insets[7] = {left, right, bottom, top, center.x, center.y, safeMargin};
    std::copy(std::begin(insets), std::end(insets), std::begin(in.insets));
    return in;
}

namespace {

// Every anchor alive, of every world: resolving looks among these instead of walking every
// object of the world twice a frame.
std::vector<Anchor*>& LiveAnchors() {
    static std::vector<Anchor*> anchors;
    return anchors;
}

// The last pass's tree order, kept while the anchors due and their places in the tree stay
// the same: sorting looks up every anchor's place, and most frames change neither.
struct Order {
    struct Entry {
        Anchor* anchor = nullptr;
        std::vector<std::size_t> place;        // TreePlace
        std::size_t component = 0;             // the anchor's index among its object's components
        std::vector<const GameObject*> chain;  // its root, then each object down to its own
        const Scene* scene = nullptr;
    };
    const World* world = nullptr;
    std::uint64_t treeChanges = 0;  // TreeChanges() when the places were last seen to hold
    std::vector<Scene*> scenes;
    std::vector<Anchor*> due;  // in live order, as last sorted
    std::vector<Entry> sorted;
    std::vector<Anchor*> scratch;
};

Order& LastOrder() {
    static Order order;
    return order;
}

// True while the object still stands where the entry saw it. Each parent is compared before it
// is read, so a chain whose upper objects were moved away (or destroyed) is never followed.
bool StillPlaced(const Order::Entry& e) {
    const std::size_t depth = e.chain.size() - 1;
    const GameObject* o = e.anchor->GetGameObject();
    if (o != e.chain[depth]) return false;
    for (std::size_t k = depth; k > 0; --k) {
        const GameObject* node = e.chain[k];
        if (node->GetParent() != e.chain[k - 1]) return false;
        if (e.chain[k - 1]->GetChild(e.place[k + 1]) != node) return false;
    }
    const GameObject* root = e.chain[0];
    if (root->GetParent() || root->GetScene() != e.scene) return false;
    if (static_cast<std::size_t>(root->GetSiblingIndex()) != e.place[1]) return false;
    const auto& components = o->Components();
    return e.component < components.size() && components[e.component].get() == e.anchor;
}

void Sort(Order& order, const World& world) {
    order.sorted.clear();
    for (Anchor* a : order.due) {
        Order::Entry e;
        e.anchor = a;
        const GameObject* o = a->GetGameObject();
        e.place = TreePlace(world, o);
        const auto& components = o->Components();
        while (components[e.component].get() != a) ++e.component;
        for (const GameObject* n = o; n; n = n->GetParent()) e.chain.push_back(n);
        std::reverse(e.chain.begin(), e.chain.end());
        e.scene = o->GetScene();
        order.sorted.push_back(std::move(e));
    }
    std::stable_sort(order.sorted.begin(), order.sorted.end(),
                     [](const Order::Entry& a, const Order::Entry& b) {
                         return a.place != b.place ? a.place < b.place : a.component < b.component;
                     });
}

}  // namespace

Anchor::Anchor() { LiveAnchors().push_back(this); }

Anchor::~Anchor() {
    std::vector<Anchor*>& anchors = LiveAnchors();
    anchors.erase(std::remove(anchors.begin(), anchors.end(), this), anchors.end());
}

void Anchor::ResolveAll(World& world) {
    // The anchors due, then in tree order: by their objects' places, and by component order on
    // one object.
    Order& order = LastOrder();
    std::vector<Anchor*>& due = order.scratch;
    due.clear();
    for (Anchor* a : LiveAnchors()) {
        const GameObject* o = a->GetGameObject();
        if (o == nullptr || o->GetWorld() != &world || !o->ActiveInHierarchy()) continue;
        if (!a->IsEnabled() || a->IsPendingDestroy()) continue;
        due.push_back(a);
    }
    bool same = order.world == &world && due == order.due;
    // Nothing moved in the tree since the places were last checked: they all still hold.
    if (same && order.treeChanges != TreeChanges()) {
        std::vector<Scene*> scenes = world.LoadedScenes();
        same = scenes == order.scenes;
        for (std::size_t i = 0; same && i < order.sorted.size(); ++i) same = StillPlaced(order.sorted[i]);
    }
    if (!same) {
        order.world = &world;
        order.scenes = world.LoadedScenes();
        std::swap(order.due, due);
        Sort(order, world);
    }
    order.treeChanges = TreeChanges();
    Pass here;
    pass = &here;
    for (const Order::Entry& e : order.sorted) {
        Anchor* a = e.anchor;
        if (a->placedKnown_ && a->CurrentInputs() == a->placed_) continue;
        a->Resolve();
    }
    pass = nullptr;
}

}  // namespace engine::ui
