/*
 * Runs an SDL window as the engine's display and input source. Open builds the parts in order of
 * need: video, GL library, window, context, renderer, key bindings, then sound and controllers.
 * Attach registers Pump and Present as engine systems, so from then on the engine's frame loop
 * drives both. Pump turns SDL events into input, quit and pause calls, and Present draws the world
 * at the size Pump last recorded in width_ and height_. The engine is held by a plain pointer, so
 * it must outlive the attachment or Detach must come first.
 */
#include "engine/window/DesktopWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/window/AudioDevice.h"
#include "engine/window/GLRenderer.h"
#include "engine/window/GameController.h"
#include "engine/window/Image.h"

namespace engine::window {

namespace {

// Letters and digits are mapped by their distance from the first one, which needs both enums to
// list them consecutively: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. Keys without a mapping
// give None, which OnKey drops.
KeyCode FromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_F2: return KeyCode::F2;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

}  // namespace

DesktopWindow::DesktopWindow(WindowOptions options) : options_(std::move(options)) {}

// Also cleans up after an Open that failed halfway, which is why the context and the window are
// checked separately.
DesktopWindow::~DesktopWindow() {
    Detach();
    if (context_ != nullptr) {
        // The renderer goes while its own context is current, since GL objects can only be deleted
        // through a current context. Another window may have made its context current in the
        // meantime.
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
        renderer_.reset();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    // The video subsystem and the GL library stay until the process ends: unloading the driver
    // early leaves its allocations behind unaccounted, and a later window would load it again.
}

// Looks only at the environment and opens nothing, so Open can still fail after a true. A variable
// that is set but empty counts as not set.
bool DesktopWindow::DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return true;
    return false;
}

KeyCode DesktopWindow::KeyByName(const std::string& name) {
    static const std::unordered_map<std::string, KeyCode> named = {
        {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"Return", KeyCode::Return},
        {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"LeftShift", KeyCode::LeftShift},
        {"LeftControl", KeyCode::LeftControl}, {"UpArrow", KeyCode::UpArrow}, {"DownArrow", KeyCode::DownArrow},
        {"LeftArrow", KeyCode::LeftArrow}, {"RightArrow", KeyCode::RightArrow}};
    // Only capital letters match, so "a" is unknown. For "C" the distance from 'A' is 2, giving
    // KeyCode::A + 2.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    const auto it = named.find(name);
    return it == named.end() ? KeyCode::None : it->second;
}

// A file that cannot be opened gives an empty list without a warning, so bindings are optional.
// Bad rows are dropped one by one and the rest are kept in file order.
std::vector<KeyBinding> DesktopWindow::ReadBindings(const std::string& file) {
    std::vector<KeyBinding> out;
    std::ifstream in(file);
    if (!in) return out;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is not an
    // object and so ends in the warning below.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("bindings") || !doc["bindings"].is_array()) {
        Log::Warning("The key bindings " + file + " must be {\"bindings\": [...]}.");
        return out;
    }
    for (const auto& row : doc["bindings"]) {
        // The null default makes an absent "object" fail the string test just like one of the
        // wrong type; such rows are skipped silently.
        if (!row.is_object() || !row.value("object", nlohmann::json()).is_string()) continue;
        const bool hasKey = row.value("key", nlohmann::json()).is_string();
        const bool hasButton = row.value("button", nlohmann::json()).is_string();
        if (!hasKey && !hasButton) {
            Log::Warning("A key binding names neither a \"key\" nor a \"button\": " + row.dump());
            continue;
        }
        const KeyCode key = hasKey ? KeyByName(row["key"].get<std::string>()) : KeyCode::None;
        // An unknown key drops the whole row, even when it also names a valid button.
        if (hasKey && key == KeyCode::None) {
            Log::Warning("Unknown key in the key bindings: " + row["key"].get<std::string>());
            continue;
        }
        // A row with only a button keeps KeyCode::None as its key and an empty button text means
        // none, so each input route can tell which rows concern it.
        out.push_back({key, row["object"].get<std::string>(), row.value("hold", false),
                       hasButton ? row["button"].get<std::string>() : std::string()});
    }
    return out;
}

// On failure the parts made so far stay in the members until the destructor releases them.
bool DesktopWindow::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        return false;
    }
    // A static, so the library is loaded once per process however many windows open; a failed load
    // is remembered as well.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) {
        error = std::string("no OpenGL library: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= options_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (window_ == nullptr) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(0);  // the engine paces the frames
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    // Needs the context, which SDL_GL_CreateContext has just made current on this thread.
    renderer_ = std::make_unique<GLRenderer>(options_.resourcesDir);
    if (!renderer_->Init(error)) return false;
    const std::filesystem::path keys = std::filesystem::path(options_.resourcesDir) / "Config" / "keys.json";
    bindings_ = ReadBindings(keys.string());
    audio_ = std::make_unique<AudioDevice>();
    // The result is ignored on purpose: a machine without sound still gets its window, and
    // AudioDevice::Attach does nothing without a device.
    audio_->Open();
    // Comes after ReadBindings, because the controllers are constructed from the bindings.
    controllers_ = std::make_unique<GameControllers>(bindings_);
    controllers_->Start();
    return true;
}

// Detaching first keeps a second Attach from registering the pump and the drawing twice.
void DesktopWindow::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    // Passes on the size measured in Open, since Pump reports a size only when it changes.
    Screen::SetSize(width_, height_);
    systems_.push_back(engine.AddSystem(FramePhase::HostMessages, [this] { Pump(); }));
    systems_.push_back(engine.AddSystem(FramePhase::InputClear, [this] { Present(); }));
    if (audio_ != nullptr) audio_->Attach(engine, options_.resourcesDir);
}

void DesktopWindow::Detach() {
    if (engine_ != nullptr)
        for (const int id : systems_) engine_->RemoveSystem(id);
    systems_.clear();
    engine_ = nullptr;
    if (audio_ != nullptr) audio_->Detach();
}

void DesktopWindow::OnKey(KeyCode key, bool down) {
    // Without this check an unmapped key would match each binding that has only a button, as those
    // also hold None.
    if (key == KeyCode::None) return;
    if (down) Input::FeedKeyDown(key);
    else Input::FeedKeyUp(key);
    // There is no early exit, so one key can drive several interface objects.
    for (const KeyBinding& binding : bindings_)
        if (binding.key == key) PressBinding(binding, down);
}

// Drains the whole event queue, even after a quit request, so no input is left over for the next
// frame.
void DesktopWindow::Pump() {
    if (engine_ == nullptr) return;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT: engine_->RequestQuit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine_->RequestQuit();
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_->SetApplicationPaused(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_->SetApplicationPaused(false);
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GL_GetDrawableSize(window_, &width_, &height_);
                    Screen::SetSize(width_, height_);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pointerDown_ = true;
                    // SDL counts y from the top and the engine from the bottom: in a window 720
                    // high, y = 20 becomes 700.
                    Input::FeedPointerDown(static_cast<float>(e.button.x), static_cast<float>(height_ - e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves without a press only carry the pointer's place (for the wheel); gestures ignore them.
                Input::FeedPointerMove(static_cast<float>(e.motion.x), static_cast<float>(height_ - e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press seen here, so the engine gets no pointer up
                // without its pointer down.
                if (e.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                    pointerDown_ = false;
                    Input::FeedPointerUp(static_cast<float>(e.button.x), static_cast<float>(height_ - e.button.y));
                }
                break;
            case SDL_MOUSEWHEEL: Input::SetAxis("Mouse ScrollWheel", static_cast<float>(e.wheel.y)); break;
            case SDL_KEYDOWN:
                if (e.key.repeat == 0 && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                if (e.key.repeat == 0 && e.key.keysym.sym == SDLK_F3) ToggleDebugView();
                // Auto-repeat is filtered out, so holding a key presses its bindings once.
                if (e.key.repeat == 0) OnKey(FromSdl(e.key.keysym.sym), true);
                break;
            case SDL_KEYUP: OnKey(FromSdl(e.key.keysym.sym), false); break;
            default:
                if (controllers_ != nullptr) controllers_->Handle(e);
                break;
        }
    }
    // Runs once per pump, after the queue is empty, so it sees the effect of all events handled
    // above.
    if (controllers_ != nullptr) controllers_->Update();
}

void DesktopWindow::ToggleFullscreen() {
    if (window_ == nullptr) return;
    // The size change that follows sets the engine's screen size.
    if (SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
}

bool DesktopWindow::IsFullscreen() const {
    // The desktop fullscreen flag includes the bit of plain fullscreen, so the test for a non-zero
    // result is true in either mode.
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::ToggleDebugView() {
    if (renderer_ != nullptr) renderer_->SetDebugView(!renderer_->DebugView());
}

bool DesktopWindow::IsDebugView() const { return renderer_ != nullptr && renderer_->DebugView(); }

// Swapping shows the back buffer just drawn; Capture leaves the swap out, so it does not change
// what is on screen.
void DesktopWindow::Present() {
    if (engine_ == nullptr || renderer_ == nullptr) return;
    renderer_->Render(engine_->GetWorld(), width_, height_);
    SDL_GL_SwapWindow(window_);
}

Image DesktopWindow::Capture() {
    // Front buffers cannot be read back everywhere: draw the same frame again and read it.
    if (engine_ == nullptr || renderer_ == nullptr) return {};
    renderer_->Render(engine_->GetWorld(), width_, height_);
    // Waits until the drawing is complete before the pixels are read.
    glFinish();
    return renderer_->ReadPixels(width_, height_);
}

// Needs the renderer, so call it only after Open has succeeded.
const RenderStats& DesktopWindow::Stats() const { return renderer_->Stats(); }

}  // namespace engine::window
