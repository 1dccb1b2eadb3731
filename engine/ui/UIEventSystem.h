#pragma once
// Turns this frame's pointer events into presses, clicks and drags on interface objects.
//
// Picking a screen point:
// - Cameras are tried from the highest depth down (search order on a tie); a camera is skipped
//   when the point lies outside its part of the screen. The first camera with a candidate wins.
// - Candidates are widgets active in the hierarchy whose click area is enabled, whose layer is
//   in the camera's culling mask, whose world click rectangle holds the point where the pixel's
//   ray meets the widget's plane (z = the widget's world z; in front of a perspective camera),
//   and whose panel (and enclosing clipping panels) leaves that point visible.
// - While a modal panel the camera sees is shown (Panel::modal), the top one (highest depth,
//   later in tree order) leaves as candidates only the widgets on its object or below and those
//   of panels of a higher depth; the camera's answer is then final, even when it is nothing,
//   so no lower camera sees the click either.
// - The winner has the highest panel depth (no panel counts as 0), then the highest widget
//   depth, then comes later in tree order. The picked object is the winner's object.
//
// One pointer gesture:
// - Down: press(true) to the picked object (a press on nothing still tracks the gesture).
// - Moving more than kDragThreshold pixels from the down point starts a drag: drag start, then
//   drag(delta) for every move (several per frame), the first delta covering the whole way
//   from the down point, so the deltas add up to the pointer's movement.
// - Up: an up away from the last position counts as a move there first. Then, when dragging,
//   drag end; then press(false); then, without a drag, click when the object picked at the up
//   point is the pressed one. Drags and the release go to the pressed object wherever the
//   pointer is. A down while pressed ends the old gesture first, without a click.
//
// Delivery to one object, nothing when it is missing or inactive in the hierarchy:
// - a click on an enabled Button or a Toggle first plays the audio manager's click sound;
// - its PointerListener events (enabled or not, like send-message), with deltas in pixels;
// - Button::Click, Toggle::Click, Slider::Click on click, Slider::DragEnd on drag end; a slider
//   also takes its value from the pointer on press and on every drag move (and is then not
//   scrolled); each direct call is skipped when the component's type registered the matching
//   operation itself, so send-message alone reaches it (Button registers "OnClick");
// - send-message "OnPress" (bool: pressed), "OnClick", "OnDragStart", "OnDrag" (no argument:
//   receivers read DragDelta()) and "OnDragEnd";
// - a drag also moves the nearest ScrollView on the object or an ancestor, by the pointer's
//   movement over the object's plane, in the scroll view's parent units.
// The mouse wheel scrolls the ScrollView whose clip window holds the pointer (the highest panel
// depth wins; beneath a shown modal panel only its own views and those above it take it).
// A throwing handler is logged and delivery goes on.
//
// Lifetime and frame timing:
// - One event system per scene, made on first need (the active scene's when pointer events
//   arrive or Current() is called); its gesture state only holds weak handles, and the system
//   of a scene that is no longer loaded is dropped.
// - The dispatch runs at phase 4 (FramePhase::Input) and must follow the input module's
//   sampling in that phase. Module install order is not fixed, so the module adds its phase-4
//   system from a one-shot phase-2 system in the engine's first frame: by then every module
//   has installed, and systems of one phase run in add order.

#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

class Widget;

/// What a screen point hits.
struct PickResult {
    /// The picked object; null when nothing was hit.
    GameObject* object = nullptr;
    /// The widget whose click area was hit.
    Widget* widget = nullptr;
    /// The camera that saw it.
    Camera* camera = nullptr;
    /// Where the pixel's ray meets the widget's plane.
    Vec3 worldPoint;
    /// True when something was hit.
    explicit operator bool() const { return object != nullptr; }
};

/// Pointer picking and delivery for one scene.
class UIEventSystem {
public:
    /// Pixels the pointer must move away from the down point before a drag starts.
    static constexpr float kDragThreshold = 5.0f;

    /// The event system of the active scene, made on first need; null without an engine or
    /// active scene.
    static UIEventSystem* Current();
    /// The event system of a loaded scene, made on first need; null for a null scene.
    static UIEventSystem* ForScene(Scene* scene);

    /// Made by ForScene; use that instead.
    explicit UIEventSystem(Scene* scene) : scene_(scene) {}

    /// The scene this system belongs to.
    Scene* GetScene() const { return scene_; }

    /// The top widget under a screen point (see the picking rules).
    PickResult Pick(Vec2 screen) const;
    /// Runs one frame's pointer events in order.
    void Process(const std::vector<PointerEvent>& events);
    /// Runs one pointer event.
    void HandleEvent(const PointerEvent& event);
    /// Scrolls the view under a screen point by wheel notches; false when none is there.
    bool Wheel(Vec2 screen, float notches);
    /// Ends the gesture in progress without delivering anything more.
    void Cancel();

    /// The object pressed by the gesture in progress, or null.
    GameObject* Pressed() const { return pressed_.Get(); }
    /// True while the pointer is down (over an object or not).
    bool IsPointerDown() const { return pointerDown_; }
    /// True while the gesture in progress is a drag.
    bool IsDragging() const { return dragging_; }
    /// The delta, in pixels, of the drag move being delivered (the last one afterwards).
    Vec2 DragDelta() const { return dragDelta_; }

    /// Delivers press (true) or release (false) to `object`, the pointer at `screen`.
    void SendPress(GameObject* object, bool pressed, Vec2 screen);
    /// Delivers a click to `object`.
    void SendClick(GameObject* object);
    /// Delivers a drag start to `object`.
    void SendDragStart(GameObject* object);
    /// Delivers a drag move on `object` from `from` to `to` (screen pixels).
    void SendDrag(GameObject* object, Vec2 from, Vec2 to);
    /// Delivers a drag end to `object`.
    void SendDragEnd(GameObject* object);

    /// The screen point at the centre of the object's first enabled click area, as seen by the
    /// camera for its layer; nullopt when it has none or no camera sees the layer.
    static std::optional<Vec2> ScreenPointOf(const GameObject* object);

private:
    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);
    void DeliverPress(GameObject* object, bool pressed, Vec2 screen, Camera* camera);
    void DeliverClick(GameObject* object);
    void DeliverDragStart(GameObject* object);
    void DeliverDrag(GameObject* object, Vec2 from, Vec2 to, Camera* camera);
    void DeliverDragEnd(GameObject* object);

    Scene* scene_ = nullptr;
    Handle<GameObject> pressed_;
    Handle<Camera> pressCamera_;
    bool pointerDown_ = false;
    bool dragging_ = false;
    Vec2 downPosition_;
    Vec2 lastPosition_;
    Vec2 dragDelta_;
};

}  // namespace engine::ui
