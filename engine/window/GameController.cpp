/*
 * Sorts SDL controller events into binding presses, focus moves and look axes. Buttons, triggers
 * and the left stick all end in Button, which presses each binding of that name and passes the
 * name on to Navigate when none of them has its object shown; the right stick goes straight to
 * Input. Triggers and the left stick report a stream of values, so their pressed state is kept
 * between events and a press is sent when a threshold is crossed. That state is shared by all open
 * controllers.
 */
#include "engine/window/GameController.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/UIEventSystem.h"

namespace engine::window {

namespace {

// Values outside the zone pass unscaled: a raw 4000 (0.12) gives 0, a raw 6000 gives 0.18.
constexpr float kDeadZone = 0.15f;
constexpr float kTriggerDown = 0.5f;
constexpr float kTriggerUp = 0.3f;  // below this a pressed trigger lets go, so a wobble does not re-fire
// The left stick moves the focus like the d-pad, with the triggers' thresholds.
constexpr float kStickPush = 0.5f;
constexpr float kStickRelease = 0.3f;

float Stick(Sint16 raw) {
    // Sint16 reaches -32768, which divides to just below -1; the clamp keeps the axis in range.
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    return std::fabs(v) < kDeadZone ? 0.0f : v;
}

}  // namespace

void PressBinding(const KeyBinding& binding, bool down) {
    // A binding without hold gets its whole press, release and click on the way down, so its
    // release has nothing left to do.
    if (!down && !binding.hold) return;
    GameObject* object = GameObject::Find(binding.object);
    if (object == nullptr || !object->ActiveInHierarchy()) return;
    ui::UIEventSystem* events = ui::UIEventSystem::ForScene(object->GetScene());
    if (events == nullptr) return;
    const Vec2 at = ui::UIEventSystem::ScreenPointOf(object).value_or(Vec2());
    if (binding.hold) {
        // A held binding is a trigger: down presses and taps (the tap is what raises a crouched
        // player's gun), up releases.
        events->SendPress(object, down, at);
        if (down) events->SendClick(object);
    } else {
        events->SendPress(object, true, at);
        events->SendPress(object, false, at);
        events->SendClick(object);
    }
}

GameControllers::~GameControllers() {
    for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    open_.clear();
    // Quits once for the one successful Start, and after the controllers are closed, as they need
    // the subsystem.
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::Start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No game controllers: ") + SDL_GetError() + "; the keys still work.");
        return false;
    }
    started_ = true;
    return true;
}

void GameControllers::Button(const std::string& name, bool down) {
    bool bound = false;
    for (const KeyBinding& binding : bindings_) {
        if (binding.button != name) continue;
        const GameObject* object = GameObject::Find(binding.object);
        // Looked up before the press, because the press may hide the object; checked afterwards,
        // the same button would then move the focus as well.
        bound = bound || (object != nullptr && object->ActiveInHierarchy());
        PressBinding(binding, down);
    }
    if (!bound && down) Navigate(name);
}

void GameControllers::Navigate(const std::string& name) {
    using D = ui::UIFocus::Direction;
    if (name == "dpup") focus_.Move(D::Up);
    else if (name == "dpdown") focus_.Move(D::Down);
    else if (name == "dpleft") focus_.Move(D::Left);
    else if (name == "dpright") focus_.Move(D::Right);
    else if (name == "a") focus_.Press();
    else if (name == "b") focus_.Back();
}

void GameControllers::LeftStick(int axis, float value) {
    // Pushed at 0.5, let go at 0.3: 0.6 sends one press, a drop to 0.4 keeps the direction, and
    // 0.3 arms the axis for the next push.
    int& pushed = stick_[axis];
    const bool x = axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (pushed == 0 && std::fabs(value) >= kStickPush) {
        pushed = value > 0 ? 1 : -1;
        // SDL's y grows downwards.
        Button(x ? (pushed > 0 ? "dpright" : "dpleft") : (pushed > 0 ? "dpdown" : "dpup"), true);
    } else if (pushed != 0 && std::fabs(value) <= kStickRelease) {
        pushed = 0;
    }
}

void GameControllers::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here "which" is a device index, but in the removal event it is an instance id, so
            // the map is keyed by the instance id asked from the opened controller.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto it = open_.find(e.cdevice.which); it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
                // Clears what a tilt held at the moment of unplugging would leave behind: a view
                // that goes on turning, or a direction that counts as still pushed.
                Input::SetAxis("Look Horizontal", 0);
                Input::SetAxis("Look Vertical", 0);
                stick_.clear();
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
            // The left stick needs no dead zone, since both of its thresholds lie above it.
            if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY)
                LeftStick(axis, static_cast<float>(e.caxis.value) / 32767.0f);
            else if (axis == SDL_CONTROLLER_AXIS_RIGHTX) Input::SetAxis("Look Horizontal", Stick(e.caxis.value));
            else if (axis == SDL_CONTROLLER_AXIS_RIGHTY) Input::SetAxis("Look Vertical", -Stick(e.caxis.value));
            else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                const std::string name = SDL_GameControllerGetStringForAxis(axis);
                const float v = static_cast<float>(e.caxis.value) / 32767.0f;
                // A trigger not seen before starts as released. At 0.55 it presses, at 0.4 nothing
                // changes, at 0.3 it releases.
                bool& pressed = triggers_[name];
                if (!pressed && v >= kTriggerDown) {
                    pressed = true;
                    Button(name, true);
                } else if (pressed && v <= kTriggerUp) {
                    pressed = false;
                    Button(name, false);
                }
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL gives null for a button it has no name for; such events are dropped.
            if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                Button(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default: break;
    }
}

}  // namespace engine::window
