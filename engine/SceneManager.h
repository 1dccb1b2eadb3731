#pragma once
// Scene loading by name or build index.
//
// Rules:
// - "Scenes/build" lists the scenes by name in index order: {"scenes": ["Start", "Menu"]};
//   index 0 is the start scene. A scene named N is the resource "Scenes/N" (.scene.json).
// - LoadScene switches at the end of the current frame (phase 13).
// - LoadSceneAsync switches at least one frame after the request, whatever the time scale,
//   so a one-frame routine started with the request runs first; it reports progress, a done
//   flag and a completion event.
// - An unknown name or index is an error result and unloads nothing. The error text is logged
//   and kept: in LastError() for LoadScene, in the result's Error() for LoadSceneAsync, the
//   same text for a name and for an index.
// - The switch destroys every object not kept across scenes (with their hooks), builds the
//   new scene and runs creation; Start hooks run next frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine {

class Resources;
class World;

/// The progress of an asynchronous scene load.
class SceneLoad {
public:
    /// 0 until the switch, then 1.
    float Progress() const { return done_ ? 1.0f : 0.0f; }
    bool IsDone() const { return done_; }
    /// False when the request was refused (unknown scene); `Error()` says why.
    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }
    /// Raised once, right after the new scene was built.
    Event<> completed;

private:
    friend class SceneManager;
    std::string name_;
    long long requestFrame_ = 0;
    bool done_ = false;
    bool ok_ = true;
    std::string error_;
};

/// Loads and switches scenes.
class SceneManager {
public:
    SceneManager(World& world, Resources& resources);

    /// Reads the build list; false (with an error) when it is missing or malformed.
    bool LoadBuildList();
    /// Scene names in build order.
    const std::vector<std::string>& BuildList() const { return build_; }

    /// Switches to that scene at the end of this frame; false (see LastError) when it does not
    /// exist.
    bool LoadScene(std::string_view name);
    /// Switches to the scene at that index of the build list; false (see LastError) when there
    /// is none.
    bool LoadScene(int buildIndex);
    /// Why the last LoadScene was refused; empty after one that was accepted.
    const std::string& LastError() const { return lastError_; }
    /// Switches at least one frame later; the result is never null.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    /// The same by build index.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
    /// Builds a scene now (start-up, before the first frame); false when it does not exist.
    bool LoadNow(std::string_view name);

    /// The active scene's name ("" when none).
    std::string ActiveSceneName() const;
    /// True when a switch is waiting.
    bool SwitchPending() const { return !pending_.empty() || pendingAsync_ != nullptr; }

    /// Runs a pending switch (frame phase 13).
    void ProcessSwitch(long long frame);

private:
    bool Exists(std::string_view name) const;
    // Why the scene cannot be loaded; empty when it can.
    std::string Refusal(std::string_view name) const;
    // The scene name at that index, or empty with the reason in `why`.
    std::string NameAt(int buildIndex, std::string& why) const;
    std::shared_ptr<SceneLoad> Request(std::string name, std::string error);
    bool Switch(const std::string& name);

    World& world_;
    Resources& resources_;
    std::vector<std::string> build_;
    std::string pending_;
    std::shared_ptr<SceneLoad> pendingAsync_;
    std::string lastError_;
};

}  // namespace engine
