#pragma once
// Game controllers through SDL's game-controller mappings, turned into the engine's input.
//
// Rules:
// - Start opens SDL's game-controller subsystem on its own; a failure warns and the keys still
//   work. Controllers may be plugged in and out at any time; each one plugged in is opened.
// - The right stick feeds the axes "Look Horizontal" and "Look Vertical" in [-1, 1] (up is
//   positive), zero inside a small dead zone; the battle turns the view by them.
// - Buttons ("a", "b", "x", "y", "back", "start", "leftshoulder", "dpup" ... as SDL names them)
//   and the triggers ("lefttrigger", "righttrigger", pressed past half way) press the bindings
//   of keys.json whose "button" names them, as keys do.
// - The interface's focus (engine/ui/UIFocus.h) takes the d-pad, the left stick (pushed past
//   half way counts as that d-pad direction, once per push), "a" (press) and "b" (back) when no
//   binding of that button has its object shown: the battle's bindings win in battle, the focus
//   works the pages and dialogs. Update (each frame, after the events) keeps its mark in place.
// - Fed SDL events by the window's pump, so it can be driven without a window.

#include <map>
#include <string>
#include <vector>

#include "engine/ui/UIFocus.h"
#include "engine/window/DesktopWindow.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine::window {

/// Presses an interface button by object path as a binding does (see DesktopWindow's rules).
void PressBinding(const KeyBinding& binding, bool down);

class GameControllers {
public:
    /// Reads the bindings from `bindings` (owned by the caller, read at each button).
    explicit GameControllers(const std::vector<KeyBinding>& bindings) : bindings_(bindings) {}
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    /// Starts SDL's controller support; false (after a warning) without it.
    bool Start();
    /// Handles one SDL event; controller events only, the rest are ignored.
    void Handle(const SDL_Event& e);
    /// Keeps the interface focus's mark in place (after each frame's events).
    void Update() { focus_.Refresh(); }
    /// Controllers open now.
    int Count() const { return static_cast<int>(open_.size()); }
    /// The interface focus the controllers move.
    ui::UIFocus& Focus() { return focus_; }

private:
    void Button(const std::string& name, bool down);
    void Navigate(const std::string& name);
    void LeftStick(int axis, float value);

    const std::vector<KeyBinding>& bindings_;
    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by instance id
    std::map<std::string, bool> triggers_;
    std::map<int, int> stick_;  // the left stick's pushed direction per axis: -1, 0 or 1
    ui::UIFocus focus_;
};

}  // namespace engine::window
