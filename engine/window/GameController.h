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
// - Fed SDL events by the window's pump, so it can be driven without a window.

#include <map>
#include <string>
#include <vector>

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
    /// Controllers open now.
    int Count() const { return static_cast<int>(open_.size()); }

private:
    void Button(const std::string& name, bool down);

    const std::vector<KeyBinding>& bindings_;
    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by instance id
    std::map<std::string, bool> triggers_;
};

}  // namespace engine::window
