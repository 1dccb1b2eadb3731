// longshot: parse the options, make the engine, load the start scene, run the loop.

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "app/DataFolderLock.h"
#include "engine/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/window/DesktopWindow.h"
#include "engine/window/GLRenderer.h"
#include "engine/window/Image.h"
#include "src/archive/ArchiveCipher.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTypes.h"
#include "src/data/DataArchiveLoader.h"

namespace {

// Exit codes, as the README and --help list them.
constexpr int kExitStartScene = 1;
constexpr int kExitUsage = 2;
constexpr int kExitSettings = 3;
constexpr int kExitDataFolder = 4;
constexpr int kExitDataLoad = 5;
constexpr int kExitFinalSave = 6;

// The one thing the signal handler touches. RunFixedFrames tests it before each frame, and the
// normal run hands its address to Engine::Run.
std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

// What Parse fills in. An empty dataDir means the default folder, an empty scene means the first
// of the build list, and frames at 0 counts as not given for --screenshot.
struct Options {
    bool headless = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string screenshot;
    long long frames = 0;
    std::string dataDir;
    std::string resources = LONGSHOT_RESOURCES_DIR;
    std::string settings;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::uint64_t seed = 0;
    // Needed beside seed because 0 is a seed a player may ask for.
    bool seedGiven = false;
    std::string scene;
};

const char* const kUsage =
    "usage: longshot [--headless] [--window WxH] [--screenshot FILE] [--frames N] [--data-dir DIR]\n"
    "                [--resources DIR] [--settings FILE] [--log-level LEVEL] [--seed N] [--scene NAME]\n";

const char* const kControls =
    "window (opened when a display is available and --headless is not given):\n"
    "  --window WxH       client size (default 1280x720)\n"
    "  --screenshot FILE  with --frames N: the N frames run at the target frame rate's fixed\n"
    "                     step, then the last one is written as a PNG\n"
    "  left mouse button  presses, clicks and drags the interface (the look pad too)\n"
    "  keys in battle     Space fire (held), C crouch, R reload, G grenade, H aid kit,\n"
    "                     Q change gun, P pause; Escape is the back key\n";

const char* const kExitCodes =
    "exit codes:\n"
    "  0  the game ran and closed normally\n"
    "  1  the start scene could not be loaded\n"
    "  2  bad command line\n"
    "  3  unusable settings: the file is missing, unreadable or not a JSON object, or \"archiveKey\"\n"
    "     is missing, not a text or not 32 bytes (no archive file is touched)\n"
    "  4  the data folder is in use by another longshot, or cannot be locked\n"
    "  5  the data load failed: a configuration table, or the player archive could not be loaded\n"
    "     without risking the saved progress (nothing is saved then)\n"
    "  6  the final save of the archive failed\n";

// Accepts the text only when strtoll consumes all of it: "720" passes, "720p" stops at the p and
// fails. A sign is accepted, so callers check the range themselves. The copy supplies the
// terminating NUL that a string_view, such as the width cut out of "1280x720", does not have.
bool ParseNumber(std::string_view text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const std::string s(text);
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0';
}

// Returns 0 to run, otherwise the exit code.
int Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // The argument is taken whatever it looks like, which lets --seed -5 work. At the end of
        // the line it returns false and leaves out as it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--window") {
            // A missing value and a value without an x both end up as npos, so one message covers
            // them. For "1280x720" x is 4, the width is the four characters before it and the
            // height starts at 5.
            const auto x = value(v) ? v.find('x') : std::string::npos;
            long long w = 0;
            long long h = 0;
            // The limits are checked on the long long values, before the casts to int can lose
            // anything. In the return, as in those of the other options, the comma operator prints
            // the message first and then yields the exit code.
            if (x == std::string::npos || !ParseNumber(std::string_view(v).substr(0, x), w) ||
                !ParseNumber(std::string_view(v).substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                return std::cerr << "--window needs a size such as 1280x720\n" << kUsage, kExitUsage;
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return std::cerr << "--screenshot needs a file\n" << kUsage, kExitUsage;
        } else if (arg == "--frames") {
            long long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return std::cerr << "--frames needs a count\n" << kUsage, kExitUsage;
            o.frames = n;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return std::cerr << "--data-dir needs a folder\n" << kUsage, kExitUsage;
        } else if (arg == "--resources") {
            if (!value(o.resources) || o.resources.empty()) return std::cerr << "--resources needs a folder\n" << kUsage, kExitUsage;
        } else if (arg == "--settings") {
            if (!value(o.settings) || o.settings.empty()) return std::cerr << "--settings needs a file\n" << kUsage, kExitUsage;
        } else if (arg == "--log-level") {
            if (!value(v) || !engine::ParseLogLevel(v, o.logLevel))
                return std::cerr << "--log-level needs debug, info, warning, error or exception\n" << kUsage, kExitUsage;
        } else if (arg == "--seed") {
            long long n = 0;
            if (!value(v) || !ParseNumber(v, n)) return std::cerr << "--seed needs a number\n" << kUsage, kExitUsage;
            // A negative number wraps round instead of being refused: -1 becomes
            // 18446744073709551615. The same text still gives the same seed.
            o.seed = static_cast<std::uint64_t>(n);
            o.seedGiven = true;
        } else if (arg == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return std::cerr << "--scene needs a scene name\n" << kUsage, 2;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << kControls << kExitCodes;
            // Neither 0, which would start the game, nor a real exit code: main turns a negative
            // result into exit code 0.
            return -1;
        } else {
            std::cerr << "unknown option " << arg << "\n" << kUsage;
            return kExitUsage;
        }
    }
    // Tested after the loop so that the order of the options does not matter. Without a frame
    // count there would be no last frame to capture.
    if (!o.screenshot.empty() && (o.headless || o.frames <= 0))
        return std::cerr << "--screenshot needs the window and --frames N\n" << kUsage, kExitUsage;
    return 0;
}

// The frames of a screenshot run: a fixed step each, so the same seed draws the same picture.
int RunFixedFrames(engine::Engine& eng, long long frames) {
    // A quit request or a signal ends the run before its count is reached. The step comes from the
    // target rate and not from the time that passed: 60 gives 1/60 s, and a rate of 0 or below
    // falls back to 60, which also avoids dividing by zero.
    for (long long i = 0; i < frames && !eng.QuitRequested() && !g_stop; ++i)
        eng.Step(1.0f / static_cast<float>(eng.targetFrameRate > 0 ? eng.targetFrameRate : 60));
    return 0;
}

// The key is checked before the engine exists: with an unusable key every archive copy would
// fail to read, and nothing may then be moved aside or written over.
bool SettingsUsable(const std::string& path) {
    // A throwaway copy, read just for this check; the engine is later given the path, not this
    // object.
    engine::Settings settings;
    if (!settings.LoadFile(path)) {
        engine::Log::Error("longshot stops: the settings file cannot be used; no archive file was touched.");
        return false;
    }
    // An empty answer means the key can be used. Otherwise the text is worded to follow the
    // setting's name in the message below.
    const std::string problem = archive::ArchiveCipher::KeyProblem(settings);
    if (!problem.empty()) {
        engine::Log::Error("longshot stops: the setting \"" + std::string(archive::ArchiveCipher::kKeySetting) + "\" " +
                           problem + " in " + path + "; no archive file was touched.");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    // Parse has already printed its message, so there is nothing to add before leaving.
    if (int rc = Parse(argc, argv, opt); rc != 0) return rc < 0 ? 0 : rc;

    // The sink comes before the lock and the settings check, because both report their failures
    // through the log.
    engine::Log::AddSink(std::make_shared<engine::StderrSink>());
    engine::Log::SetMinLevel(opt.logLevel);

    // From here on Ctrl+C or a terminate request no longer kills the process at once. It sets
    // g_stop, and the run ends through the shutdown and the checks at the end of main.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    const std::string dataDir = opt.dataDir.empty() ? engine::Storage::DefaultFolder("longshot") : opt.dataDir;
    // Held to the end of main, so to the end of the final save.
    const DataFolderLock lock(dataDir);
    // Tested before the settings are read, so when both are at fault the exit code is 4, not 3.
    if (!lock.Held()) {
        engine::Log::Error("longshot stops: " + lock.Error() + ".");
        return kExitDataFolder;
    }
    const std::string settingsFile = engine::Settings::ResolvePath(opt.settings, opt.resources);
    if (!SettingsUsable(settingsFile)) return kExitSettings;

    core::RegisterGameTypes();

    engine::EngineOptions eo;
    eo.resourcesDir = opt.resources;
    eo.dataDir = dataDir;
    eo.settingsFile = settingsFile;
    // Without --seed the value comes from random_device, so runs differ; with it a run can be
    // repeated.
    eo.seed = opt.seedGiven ? opt.seed : static_cast<std::uint64_t>(std::random_device{}());
    engine::Engine eng(std::move(eo));
    // Under the lock, a temporary file in the folder can only be a killed run's.
    eng.GetStorage().RemoveStaleTemps();
    // The desktop build has no video player: a rewarded video may succeed on the next frame.
    if (eng.GetSettings().GetBool("rewardedVideoAutoSuccess")) {
        // With any other kind of host the cast gives null and the setting has no effect.
        if (auto* desktop = dynamic_cast<engine::DesktopHost*>(&engine::HostBridge::Of(eng)))
            desktop->SetRewardedAdAutoReply(true);
    }

    engine::SceneManager& scenes = eng.GetScenes();
    // The empty list is refused here because build.front() below needs at least one entry.
    if (!scenes.LoadBuildList() || scenes.BuildList().empty()) {
        engine::Log::Error("The start scene could not be loaded; see the lines above.");
        return 1;
    }
    // --scene starts in a scene of the build list, as opening it directly would.
    const auto& build = scenes.BuildList();
    // A wrong scene name is a command line mistake and ends with code 2, unlike a listed scene
    // that fails to load, which ends with 1.
    if (!opt.scene.empty() && std::find(build.begin(), build.end(), opt.scene) == build.end()) {
        engine::Log::Error("The scene " + opt.scene + " is not in the build list.");
        return 2;
    }
    if (!scenes.LoadNow(opt.scene.empty() ? build.front() : opt.scene)) {
        engine::Log::Error("The start scene could not be loaded; see the lines above.");
        return kExitStartScene;
    }
    // The game cannot be played on a failed data load: end the run after that frame.
    const data::DataArchiveLoader& loader = core::GameHelper::Instance().DataArchiveLoader();
    // The lambda keeps references to loader and eng, so both must live as long as frames run. It
    // only asks for the quit; the exit code is chosen after the run, where LoadFailed is read
    // again.
    eng.AddSystem(engine::FramePhase::InputClear, [&] {
        if (loader.LoadFailed()) eng.RequestQuit();
    });
    // The window, when there is a display to open it on; the game runs headless otherwise.
    std::unique_ptr<engine::window::DesktopWindow> window;
    // window is declared after eng, so on every return from here it is destroyed before the
    // engine.
    if (!opt.headless && engine::window::DesktopWindow::DisplayAvailable()) {
        engine::window::WindowOptions wo;
        wo.width = opt.windowWidth;
        wo.height = opt.windowHeight;
        wo.resourcesDir = opt.resources;
        window = std::make_unique<engine::window::DesktopWindow>(wo);
        std::string why;
        // Only an opened window is attached. After a failure the pointer is reset, so that a
        // non-null window means an open one in the rest of main.
        if (window->Open(why)) {
            window->Attach(eng);
        } else {
            engine::Log::Warning("No window: " + why + "; the game runs headless.");
            window.reset();
        }
    }
    // Parse has already refused --screenshot together with --headless, so this is reached when
    // there is no display or Open failed. The check also guarantees the window that the screenshot
    // branch uses without testing.
    if (!window && !opt.screenshot.empty()) {
        engine::Log::Error("--screenshot needs a window, and none could be opened.");
        return kExitUsage;
    }
    engine::Log::Info("longshot started " + std::string(window ? "in a window" : "headless") + " with scene " +
                      scenes.ActiveSceneName());
    int code = 0;
    if (!opt.screenshot.empty()) {
        code = RunFixedFrames(eng, opt.frames);
        // Captured before Detach and Shutdown, while the window still belongs to the running
        // scene.
        const engine::window::Image shot = window->Capture();
        const engine::window::RenderStats& drawn = window->Stats();
        engine::Log::Info("The screenshot's frame drew " + std::to_string(drawn.shapes) + " shapes, " +
                          std::to_string(drawn.widgets) + " widgets and " + std::to_string(drawn.texts) + " texts through " +
                          std::to_string(drawn.cameras) + " cameras in " + scenes.ActiveSceneName() + ".");
        if (!engine::window::WritePng(opt.screenshot, shot))
            engine::Log::Error("The screenshot " + opt.screenshot + " could not be written.");
        window->Detach();
        // RunFixedFrames only steps the engine, so this branch shuts it down itself, before the
        // loader's failure flags are read below.
        eng.Shutdown();
    } else {
        code = eng.Run(opt.frames, &g_stop);
    }
    // A screenshot run has detached already, so Detach must tolerate a second call.
    if (window) window->Detach();
    // The two loader checks come after the run and override its code. The failed load goes first
    // because it is the root cause: nothing is saved after it.
    if (loader.LoadFailed()) {
        engine::Log::Error("longshot stops: the data load failed; see the lines above.");
        return kExitDataLoad;
    }
    if (loader.MainSaveFailed()) {
        engine::Log::Error("longshot stops: the final save failed; the archive file keeps the last good save.");
        return kExitFinalSave;
    }
    return code;
}
