#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 context that shows the engine's frames
// and feeds the mouse and keyboard into its input.
//
// Rules:
// - Attach adds two engine systems: the event pump at phase 2 (before input sampling) and the
//   drawing at phase 14 (after the frame's scene switch). Detach removes them.
// - The left mouse button is the pointer (engine pixels from the bottom left); the wheel feeds
//   "Mouse ScrollWheel"; keys feed their KeyCode. Bound keys (resources/Config/keys.json) also
//   press or click interface buttons by object path: a held binding presses and clicks on key
//   down and releases on key up, the others press, release and click on key down. A binding
//   whose object is not shown does nothing.
// - Game controllers (GameController.h) aim with the right stick and press bindings too.
// - Closing the window asks the engine to quit (the normal shutdown saves the archive); losing
//   focus sends the application pause, gaining it the resume.
// - A resize sets the engine's screen size to the new client size. F11 switches between the
//   window and fullscreen (at the desktop's resolution); the key still reaches the input.
// - F3 switches the debug view on and off: the colliders drawn as wire frames over the world
//   (GLRenderer::SetDebugView). The window handles it itself; it is no key binding.
// - The window opens the audio device beside it (AudioDevice.h) and attaches it with the engine;
//   a machine without sound gets one warning and a silent game.

#include <memory>
#include <string>
#include <vector>

#include "engine/Input.h"

struct SDL_Window;

namespace engine {
class Engine;
}

namespace engine::window {

class AudioDevice;
class GameControllers;
class GLRenderer;
struct Image;
struct RenderStats;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "longshot";
    /// Where icons and the key bindings are read from.
    std::string resourcesDir;
    /// Not shown on screen (tests under a virtual display may still read its pixels).
    bool hidden = false;
};

/// One key or controller button bound to an interface button.
struct KeyBinding {
    KeyCode key = KeyCode::None;
    std::string object;
    bool hold = false;
    /// The controller button or trigger, as SDL names it (GameController.h); empty for none.
    std::string button;
};

class DesktopWindow {
public:
    explicit DesktopWindow(WindowOptions options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// True when a display can be opened (an X11 or Wayland display is named, or SDL is told
    /// which video driver to use).
    static bool DisplayAvailable();
    /// Reads key bindings: {"bindings": [{"key": "Space", "object": "path", "hold": true}]}, a
    /// row may name a controller "button" instead of (or with) a key; unknown keys and rows
    /// with neither are skipped with a warning.
    static std::vector<KeyBinding> ReadBindings(const std::string& file);
    /// The engine key of a key name ("A".."Z", "0".."9", "Space", "Escape", ...); None when unknown.
    static KeyCode KeyByName(const std::string& name);

    /// Opens the window and the context; false (with `error`) when it cannot.
    bool Open(std::string& error);
    /// Shows `engine`'s frames and feeds its input (see the rules).
    void Attach(Engine& engine);
    void Detach();

    /// Pumps the window's events into the attached engine (phase 2).
    void Pump();
    /// Draws the attached engine's world and presents it (phase 14).
    void Present();
    /// The attached engine's current frame drawn again and read back, rows from the top.
    Image Capture();
    const RenderStats& Stats() const;
    /// Switches between the window and fullscreen at the desktop's resolution.
    void ToggleFullscreen();
    /// True while the window is fullscreen.
    bool IsFullscreen() const;
    /// Switches the colliders' debug view (F3).
    void ToggleDebugView();
    /// True while the debug view is on.
    bool IsDebugView() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<KeyBinding>& Bindings() const { return bindings_; }

private:
    void OnKey(KeyCode key, bool down);

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GLRenderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<GameControllers> controllers_;
    std::vector<KeyBinding> bindings_;
    Engine* engine_ = nullptr;
    std::vector<int> systems_;
    int width_ = 0;
    int height_ = 0;
    bool pointerDown_ = false;
};

}  // namespace engine::window
