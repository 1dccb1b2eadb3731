/*
 * Turns pointer events and wheel notches into calls on interface objects, through a registry that
 * keeps one UIEventSystem per scene. An input-phase system hands the frame's events to the active
 * scene's instance, where Down, Move and Up track one gesture and pass it on to the Deliver
 * functions. Pick and Wheel find their targets by querying the World and do not look at scene_.
 * Delivery runs handlers that may destroy or deactivate objects, so receivers are held by handle
 * and checked again before each call.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Message.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// The per-engine set of event systems, one per loaded scene.
struct UIEventRegistry {
    // The system sits behind a unique_ptr, so a pointer handed out by For stays valid while the
    // vector grows or other entries are erased; only removal of its own entry ends it.
    struct Entry {
        Scene* scene = nullptr;
        std::string name;  // guards against a new scene at the address of an unloaded one
        std::unique_ptr<UIEventSystem> system;
    };
    std::vector<Entry> entries;

    // The address test comes first and short-circuits, so e.scene is dereferenced only when it is
    // among the live scenes; a pointer to an unloaded scene is compared but never followed. The
    // persistent scene is added to the list so that its system is kept too.
    void Prune(const World& world) {
        std::vector<Scene*> live = world.LoadedScenes();
        live.push_back(world.PersistentScene());
        std::erase_if(entries, [&](const Entry& e) {
            return std::find(live.begin(), live.end(), e.scene) == live.end() || e.scene->GetName() != e.name;
        });
    }

    // Needs a non-null scene, and Prune before it: the search compares addresses only, so an entry
    // left by an unloaded scene could otherwise answer for a new one at the same address.
    UIEventSystem* For(Scene* scene) {
        for (Entry& e : entries)
            if (e.scene == scene) return e.system.get();
        entries.push_back({scene, scene->GetName(), std::make_unique<UIEventSystem>(scene)});
        return entries.back().system.get();
    }
};

// Null when no engine is current, so callers must check the result.
UIEventRegistry* Registry() {
    Engine* e = Engine::Current();
    return e ? e->GetService<UIEventRegistry>() : nullptr;
}

// Runs one receiver; a throwing handler must not stop the others.
void Guarded(const char* what, const std::function<void()>& fn) {
    try {
        // fn runs to its end before Guarded returns, which is why the callers' lambdas can capture
        // locals by reference.
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Interface ") + what + " handler failed: " + e.what());
    }
}

// Asked before each receiver and not just once per delivery: a handler that destroys or
// deactivates the object thereby stops the direct calls that would follow.
bool Live(const Handle<GameObject>& h) {
    const GameObject* o = h.Get();
    return o && o->ActiveInHierarchy();
}

// Whether the component's type receives `operation` through send-message already.
bool ReceivesMessage(const Component& c, std::string_view operation) {
    // A registered operation means that SendMessage will reach the component, so the direct call
    // has to be left out or the handler would run twice for one event.
    return c.GetType().FindOperation(operation) != nullptr;
}

// Copies the component list before any handler runs, so handlers may add or remove components
// during the loop. A component destroyed meanwhile reads as null, and one added meanwhile is first
// reached by the next delivery.
template <class T>
std::vector<Handle<T>> Snapshot(const GameObject* object) {
    std::vector<Handle<T>> out;
    for (T* c : object->GetComponents<T>()) out.emplace_back(c);
    return out;
}

// Where the pixel's ray meets the plane z = planeZ; false when it misses (parallel, or behind
// a perspective camera).
bool PointOnPlane(const Camera& camera, Vec2 screen, float planeZ, Vec3& out) {
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0.0f});
    if (std::fabs(ray.direction.z) < 1e-6f) return false;
    // For an origin at z = -10, a direction z of 0.5 and planeZ = 0, t is 10 / 0.5 = 20. With
    // planeZ = -15 it is -10, which lies behind the origin. The check above keeps the divisor away
    // from zero, and out is left untouched on both failing paths.
    const float t = (planeZ - ray.origin.z) / ray.direction.z;
    // An orthographic view sees its whole depth range; a perspective one only what is ahead.
    if (!camera.orthographic && t < 0) return false;
    out = ray.GetPoint(t);
    return true;
}

// camera.rect holds fractions of the screen: rect.x = 0.5 on a screen 1920 pixels wide puts the
// left edge at 960. Both edges are inclusive, so a point on a border shared by two cameras lies in
// both and the one tried first gets it.
bool InCameraRect(const Camera& camera, Vec2 p) {
    const float left = camera.rect.x * static_cast<float>(Screen::Width());
    const float bottom = camera.rect.y * static_cast<float>(Screen::Height());
    return p.x >= left && p.x <= left + camera.PixelWidth() && p.y >= bottom && p.y <= bottom + camera.PixelHeight();
}

// The shown modal panel on top for this camera (highest depth, later in tree order on a tie).
const Panel* TopModal(const std::vector<Panel*>& modals, const Camera& camera) {
    const Panel* top = nullptr;
    for (const Panel* p : modals)
        if (camera.cullingMask.Contains(p->GetGameObject()->GetLayer()) && (!top || p->depth >= top->depth)) top = p;
    // Null when this camera sees no modal panel, which lifts the modal restriction for this camera
    // alone.
    return top;
}

// Enabled cameras, the highest depth first (search order on a tie).
std::vector<Camera*> CamerasByDepth(const World& world) {
    std::vector<Camera*> cameras;
    for (Camera* c : world.FindAll<Camera>())
        if (c->IsEnabled() && !c->IsPendingDestroy()) cameras.push_back(c);
    // The sort has to be stable, since it is what keeps cameras of equal depth in the order the
    // search found them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    return cameras;
}

// Gathered once per pick or wheel turn; TopModal then filters the list by each camera's culling
// mask.
std::vector<Panel*> ShownModals(const World& world) {
    std::vector<Panel*> modals;
    for (Panel* p : world.FindAll<Panel>())
        if (p->IsShownModal()) modals.push_back(p);
    return modals;
}

Widget* FirstEnabledClickArea(const GameObject* object) {
    for (Widget* w : object->GetComponents<Widget>())
        if (w->ClickAreaEnabled()) return w;
    return nullptr;
}

}  // namespace

LS_ENGINE_MODULE(UIEventSystem) {
    engine.AddService(std::make_shared<UIEventRegistry>());
    // The dispatch must come after the input module's sampling in phase 4; by the first frame
    // every module has installed, so a system added then runs after theirs.
    auto bootstrap = std::make_shared<int>(0);
    *bootstrap = engine.AddSystem(FramePhase::HostMessages, [&engine, bootstrap] {
        // The id exists only after AddSystem has returned, so the lambda reads it through the
        // shared int. Removing itself here makes the system run once.
        engine.RemoveSystem(*bootstrap);
        engine.AddSystem(FramePhase::Input, [] {
            const std::vector<PointerEvent> events = Input::PointerEvents();
            static const std::string kWheel = "Mouse ScrollWheel";  // made once, not at every frame
            const float wheel = Input::GetAxis(kWheel);
            // A frame without input leaves before Current(), so it neither creates a system nor
            // prunes the registry.
            if (events.empty() && wheel == 0) return;
            UIEventSystem* system = UIEventSystem::Current();
            if (!system) return;
            system->Process(events);
            // The wheel goes last, so it scrolls what is shown after this frame's presses and
            // clicks have taken effect.
            if (wheel != 0) system->Wheel(Input::PointerPosition(), wheel);
        });
    });
}

UIEventSystem* UIEventSystem::Current() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    return ForScene(e->GetWorld().ActiveScene());
}

UIEventSystem* UIEventSystem::ForScene(Scene* scene) {
    UIEventRegistry* registry = Registry();
    if (!scene || !registry) return nullptr;
    // A non-null registry implies a current engine, so it needs no second check. Every lookup
    // prunes, so the system of an unloaded scene lasts until the next lookup of any scene; callers
    // should look the system up again rather than keep the pointer.
    registry->Prune(Engine::Current()->GetWorld());
    return registry->For(scene);
}

PickResult UIEventSystem::Pick(Vec2 screen) const {
    Engine* e = Engine::Current();
    if (!e) return {};
    const World& world = e->GetWorld();

    const std::vector<Camera*> cameras = CamerasByDepth(world);

    // Widgets are filtered once here because every camera tried below walks the same list.
    std::vector<Widget*> widgets;
    for (Widget* w : world.FindAll<Widget>())
        if (w->ClickAreaEnabled() && !w->IsPendingDestroy()) widgets.push_back(w);

    const std::vector<Panel*> modals = ShownModals(world);

    for (Camera* camera : cameras) {
        if (!InCameraRect(*camera, screen)) continue;
        const Panel* modal = TopModal(modals, *camera);
        // Starts afresh for each camera: depths are compared only among widgets seen by the same
        // one, and camera order settles the rest.
        PickResult best;
        int bestPanelDepth = 0;
        for (Widget* w : widgets) {
            if (!camera->cullingMask.Contains(w->GetGameObject()->GetLayer())) continue;
            // Beneath a modal panel nothing but its own widgets takes a click.
            if (modal && !w->GetGameObject()->IsChildOf(modal->GetGameObject())) {
                const Panel* own = w->GetPanel();
                // With a modal at depth 10, an outside widget on a panel of depth 10 is skipped
                // and one at depth 11 stays. A widget without a panel counts as depth 0.
                if ((own ? own->depth : 0) <= modal->depth) continue;
            }
            // The plane lies at each widget's own z, so under a perspective camera one pixel can
            // map to a different x and y for each widget; the point cannot be computed once for
            // all.
            Vec3 point;
            if (!PointOnPlane(*camera, screen, w->GetTransform()->GetPosition().z, point)) continue;
            const Vec2 p{point.x, point.y};
            if (!w->WorldRect().Contains(p)) continue;
            const Panel* panel = w->GetPanel();
            if (panel && !panel->IsPointVisible(p)) continue;
            // Panel depth outranks widget depth: a widget of depth 0 on a panel of depth 2 beats
            // one of depth 50 on a panel of depth 1. The !best test below lets the first hit in
            // even when its panel depth is negative and so under the starting 0.
            const int panelDepth = panel ? panel->depth : 0;
            // Widgets come in tree order, so ">=" lets a later one win a full tie.
            if (!best || panelDepth > bestPanelDepth ||
                (panelDepth == bestPanelDepth && w->depth >= best.widget->depth)) {
                best = {w->GetGameObject(), w, camera, point};
                bestPanelDepth = panelDepth;
            }
        }
        // A modal panel's backdrop takes the click even where none of its widgets is.
        if (best || modal) return best;
    }
    return {};
}

// Walks cameras and modals as Pick does, but tests the pointer against the view's panel and not
// against a widget's click rectangle. True means that a view was found, even if its handler threw.
bool UIEventSystem::Wheel(Vec2 screen, float notches) {
    Engine* e = Engine::Current();
    if (!e) return false;
    const World& world = e->GetWorld();
    const std::vector<Camera*> cameras = CamerasByDepth(world);
    const std::vector<Panel*> modals = ShownModals(world);

    for (Camera* camera : cameras) {
        if (!InCameraRect(*camera, screen)) continue;
        const Panel* modal = TopModal(modals, *camera);
        ScrollView* best = nullptr;
        for (ScrollView* view : world.FindAll<ScrollView>()) {
            const Panel* panel = view->GetPanel();
            // Only a clipping panel has a window the pointer can be inside, so other views are
            // passed over. The depth comparisons below also rely on the panel being non-null.
            if (!view->IsActiveAndEnabled() || !panel || !panel->clipping) continue;
            if (!camera->cullingMask.Contains(view->GetGameObject()->GetLayer())) continue;
            if (modal && !view->GetGameObject()->IsChildOf(modal->GetGameObject()) && panel->depth <= modal->depth) continue;
            Vec3 point;
            if (!PointOnPlane(*camera, screen, view->GetTransform()->GetPosition().z, point)) continue;
            if (!panel->IsPointVisible({point.x, point.y})) continue;
            if (!best || panel->depth >= best->GetPanel()->depth) best = view;
        }
        if (best) {
            Guarded("wheel", [&] { best->Wheel(notches); });
            return true;
        }
        // A modal stops the wheel here just as it stops a click, so cameras of lower depth do not
        // scroll what lies beneath it.
        if (modal) return false;
    }
    return false;
}

void UIEventSystem::Process(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) HandleEvent(e);
}

void UIEventSystem::HandleEvent(const PointerEvent& event) {
    switch (event.type) {
        case PointerEventType::Down: Down(event.position); break;
        case PointerEventType::Move: Move(event.position); break;
        case PointerEventType::Up: Up(event.position); break;
    }
}

// Positions and dragDelta_ are left as they are: Down sets both positions before they are used
// again, and DragDelta() goes on reporting the last drag.
void UIEventSystem::Cancel() {
    pressed_.Reset();
    pressCamera_.Reset();
    pointerDown_ = false;
    dragging_ = false;
}

void UIEventSystem::Down(Vec2 p) {
    if (pointerDown_) {
        // A lost up: end the old gesture quietly, no click.
        GameObject* old = pressed_.Get();
        if (dragging_) DeliverDragEnd(old);
        DeliverPress(old, false, lastPosition_, pressCamera_.Get());
        Cancel();
    }
    // Picked only after the old gesture has ended, so anything its handlers opened or closed
    // counts for this press.
    const PickResult hit = Pick(p);
    pressed_ = Handle<GameObject>(hit.object);
    pressCamera_ = Handle<Camera>(hit.camera);
    pointerDown_ = true;
    dragging_ = false;
    downPosition_ = lastPosition_ = p;
    // Delivered after the state is stored, so a handler can read Pressed() or call Cancel()
    // without having its change overwritten.
    if (hit.object) DeliverPress(hit.object, true, p, hit.camera);
}

void UIEventSystem::Move(Vec2 p) {
    if (!pointerDown_) return;
    if (!dragging_) {
        // After a down at (100, 100), a move to (103, 104) is exactly 5 pixels away and starts
        // nothing. lastPosition_ stays at the down point, so a further move to (106, 108) starts
        // the drag with a first delta of (6, 8).
        if (Vec2::Distance(p, downPosition_) <= kDragThreshold) return;
        dragging_ = true;
        DeliverDragStart(pressed_.Get());
    }
    // pressed_ is read again because the drag start handler may have cancelled the gesture; the
    // handle is then empty and nothing is delivered.
    DeliverDrag(pressed_.Get(), lastPosition_, p, pressCamera_.Get());
    lastPosition_ = p;
}

void UIEventSystem::Up(Vec2 p) {
    if (!pointerDown_) return;
    if (p != lastPosition_) Move(p);
    // The gesture is copied out and reset before any handler runs, so handlers already see the
    // pointer as up and no drag in progress.
    const Handle<GameObject> pressed = pressed_;
    Camera* camera = pressCamera_.Get();
    const bool dragged = dragging_;
    Cancel();
    GameObject* object = pressed.Get();
    if (!object) return;
    if (dragged) DeliverDragEnd(object);
    DeliverPress(object, false, p, camera);
    // Checked after the release has been delivered, so a release handler that hides, destroys or
    // covers the object prevents the click.
    if (!dragged && Live(pressed) && Pick(p).object == object) DeliverClick(object);
}

// --- delivery ---

void UIEventSystem::SendPress(GameObject* object, bool pressed, Vec2 screen) {
    // Goes straight to delivery without touching the gesture state. No pick has supplied a camera
    // here, so the one for the object's layer maps the screen point onto a slider.
    DeliverPress(object, pressed, screen, object ? Camera::ForLayer(object->GetLayer()) : nullptr);
}

void UIEventSystem::SendClick(GameObject* object) { DeliverClick(object); }

void UIEventSystem::SendDragStart(GameObject* object) { DeliverDragStart(object); }

void UIEventSystem::SendDrag(GameObject* object, Vec2 from, Vec2 to) {
    DeliverDrag(object, from, to, object ? Camera::ForLayer(object->GetLayer()) : nullptr);
}

void UIEventSystem::SendDragEnd(GameObject* object) { DeliverDragEnd(object); }

void UIEventSystem::DeliverPress(GameObject* object, bool pressed, Vec2 screen, Camera* camera) {
    const Handle<GameObject> h(object);
    if (!Live(h)) return;
    for (auto& l : Snapshot<PointerListener>(object))
        if (Live(h) && l.Get()) Guarded("press", [&] { l->onPress.Raise(object, pressed); });
    // Only a press moves the slider; a release leaves its value alone, and without a camera the
    // screen point cannot be mapped to its plane.
    if (pressed && camera)
        for (auto& s : Snapshot<Slider>(object)) {
            Vec3 point;
            if (Live(h) && s.Get() && s->IsActiveAndEnabled() &&
                PointOnPlane(*camera, screen, s->GetTransform()->GetPosition().z, point))
                Guarded("press", [&] { s->SetValueFromPoint({point.x, point.y}); });
        }
    SendMessage(object, "OnPress", pressed);
}

void UIEventSystem::DeliverClick(GameObject* object) {
    const Handle<GameObject> h(object);
    if (!Live(h)) return;
    // Heard first, so a page the click opens is heard after it.
    const Button* button = object->GetComponent<Button>();
    const Toggle* toggle = object->GetComponent<Toggle>();
    // This condition governs the sound alone; the calls below are made even when it fails.
    if ((button != nullptr && button->IsActiveAndEnabled() && button->IsEnabled()) ||
        (toggle != nullptr && toggle->IsActiveAndEnabled()))
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
    for (auto& l : Snapshot<PointerListener>(object))
        if (Live(h) && l.Get()) Guarded("click", [&] { l->onClick.Raise(object); });
    for (auto& b : Snapshot<Button>(object))
        if (Live(h) && b.Get() && !ReceivesMessage(*b, "OnClick")) Guarded("click", [&] { b->Click(); });
    for (auto& t : Snapshot<Toggle>(object))
        if (Live(h) && t.Get() && !ReceivesMessage(*t, "OnClick")) Guarded("click", [&] { t->Click(); });
    for (auto& s : Snapshot<Slider>(object))
        if (Live(h) && s.Get() && !ReceivesMessage(*s, "OnClick")) Guarded("click", [&] { s->Click(); });
    // Reaches the components that the loops above left out because their type registered
    // "OnClick".
    SendMessage(object, "OnClick");
}

void UIEventSystem::DeliverDragStart(GameObject* object) {
    const Handle<GameObject> h(object);
    if (!Live(h)) return;
    for (auto& l : Snapshot<PointerListener>(object))
        if (Live(h) && l.Get()) Guarded("drag start", [&] { l->onDragStart.Raise(object); });
    SendMessage(object, "OnDragStart");
}

void UIEventSystem::DeliverDrag(GameObject* object, Vec2 from, Vec2 to, Camera* camera) {
    const Handle<GameObject> h(object);
    if (!Live(h)) return;
    dragDelta_ = to - from;
    // Copied so that every listener gets the same delta, even if one of them sends a drag itself
    // and so overwrites dragDelta_.
    const Vec2 delta = dragDelta_;
    for (auto& l : Snapshot<PointerListener>(object))
        if (Live(h) && l.Get()) Guarded("drag", [&] { l->onDrag.Raise(object, delta); });

    const auto sliders = Snapshot<Slider>(object);
    if (camera) {
        for (auto& s : sliders) {
            Vec3 point;
            if (Live(h) && s.Get() && s->IsActiveAndEnabled() &&
                PointOnPlane(*camera, to, s->GetTransform()->GetPosition().z, point))
                Guarded("drag", [&] { s->SetValueFromPoint({point.x, point.y}); });
        }
        // A slider keeps its drag; anything else scrolls the view it sits in.
        ScrollView* view = sliders.empty() && Live(h) ? object->GetComponentInParent<ScrollView>() : nullptr;
        Vec3 a;
        Vec3 b;
        const float z = object->GetTransform()->GetPosition().z;
        if (view && view->IsActiveAndEnabled() && PointOnPlane(*camera, from, z, a) && PointOnPlane(*camera, to, z, b)) {
            const Transform* parent = view->GetTransform()->GetParent();
            // Both points are converted before subtracting, so the parent's position cancels out
            // while its rotation and scale still count. Under a parent scaled to 0.01, a world
            // movement of 0.5 becomes 50 units.
            const Vec3 move = parent ? parent->InverseTransformPoint(b) - parent->InverseTransformPoint(a) : b - a;
            Guarded("drag", [&] { view->Drag({move.x, move.y}); });
        }
    }
    SendMessage(object, "OnDrag");
}

void UIEventSystem::DeliverDragEnd(GameObject* object) {
    const Handle<GameObject> h(object);
    if (!Live(h)) return;
    for (auto& l : Snapshot<PointerListener>(object))
        if (Live(h) && l.Get()) Guarded("drag end", [&] { l->onDragEnd.Raise(object); });
    // UIFocus::Move comes here as well, through SendDragEnd, so a slider stepped by focus finishes
    // like a dragged one.
    for (auto& s : Snapshot<Slider>(object))
        if (Live(h) && s.Get() && !ReceivesMessage(*s, "OnDragEnd")) Guarded("drag end", [&] { s->DragEnd(); });
    SendMessage(object, "OnDragEnd");
}

std::optional<Vec2> UIEventSystem::ScreenPointOf(const GameObject* object) {
    if (!object) return std::nullopt;
    const Widget* w = FirstEnabledClickArea(object);
    const Camera* camera = Camera::ForLayer(object->GetLayer());
    if (!w || !camera) return std::nullopt;
    const Vec2 c = w->WorldRect().Center();
    // The widget's z goes into the projection so that the point matches the plane Pick intersects;
    // UIFocus feeds the result back into Pick. The projected depth is dropped.
    const Vec3 s = camera->WorldToScreenPoint({c.x, c.y, w->GetTransform()->GetPosition().z});
    return Vec2(s.x, s.y);
}

}  // namespace engine::ui
