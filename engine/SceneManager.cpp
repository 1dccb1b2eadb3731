/*
 * Resolves scene names and build indexes, queues at most one switch and carries it out when
 * ProcessSwitch is called. LoadScene and LoadSceneAsync only record a request, in pending_ or
 * pendingAsync_, and each accepted request clears the other kind. LoadNow skips the queue and goes
 * straight to Switch, which replaces the loaded scenes.
 */
#include "engine/SceneManager.h"

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/World.h"

namespace engine {

SceneManager::SceneManager(World& world, Resources& resources) : world_(world), resources_(resources) {}

bool SceneManager::LoadBuildList() {
    // Cleared before reading, so after a failed load every build index is refused rather than
    // matched against an old list.
    build_.clear();
    const TextAsset* text = resources_.Load<TextAsset>("Scenes/build");
    if (!text) {
        Log::Error("The scene build list Scenes/build is missing.");
        return false;
    }
    std::optional<nlohmann::json> parsed = ParseObject(text->Text());
    if (!parsed || !parsed->contains("scenes") || !(*parsed)["scenes"].is_array()) {
        Log::Error("The scene build list must be {\"scenes\": [names]}.");
        return false;
    }
    for (auto& n : (*parsed)["scenes"]) {
        // A skipped entry takes no index: ["A", 5, "B"] leaves B at index 1.
        if (n.is_string()) build_.push_back(n.get<std::string>());
        else Log::Error("A scene name in the build list is not a string.");
    }
    return true;
}

bool SceneManager::Exists(std::string_view name) const {
    return Resources::ValidName(name) && resources_.Exists("Scenes/" + std::string(name), AssetKind::Scene);
}

std::string SceneManager::Refusal(std::string_view name) const {
    if (Exists(name)) return {};
    return "Scene '" + std::string(name) + "' couldn't be loaded: it is not in the resources.";
}

std::string SceneManager::NameAt(int buildIndex, std::string& why) const {
    if (buildIndex >= 0 && buildIndex < static_cast<int>(build_.size())) return build_[static_cast<std::size_t>(buildIndex)];
    why = "Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: the build list has " +
          std::to_string(build_.size()) + (build_.size() == 1 ? " scene." : " scenes.");
    return {};
}

bool SceneManager::LoadScene(std::string_view name) {
    lastError_ = Refusal(name);
    if (!lastError_.empty()) {
        Log::Error(lastError_);
        return false;
    }
    pending_ = std::string(name);
    // The latest request wins: a SceneLoad dropped here stays not done and its completed event is
    // not raised by this manager.
    pendingAsync_.reset();
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    std::string why;
    const std::string name = NameAt(buildIndex, why);
    if (!why.empty()) {
        lastError_ = why;
        Log::Error(lastError_);
        return false;
    }
    return LoadScene(name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    return Request(std::string(name), Refusal(name));
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string why;
    std::string name = NameAt(buildIndex, why);
    // The index error is kept if there is one; checking the empty name would replace it with a
    // less useful message.
    if (why.empty()) why = Refusal(name);
    return Request(std::move(name), std::move(why));
}

std::shared_ptr<SceneLoad> SceneManager::Request(std::string name, std::string error) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::move(name);
    load->requestFrame_ = world_.GetTime().frameCount;
    // A refused request returns a load that is already done, without raising completed, and leaves
    // a switch that is already waiting untouched.
    if (!error.empty()) {
        load->ok_ = false;
        load->done_ = true;
        load->error_ = std::move(error);
        Log::Error(load->error_);
        return load;
    }
    pending_.clear();
    pendingAsync_ = load;
    return load;
}

bool SceneManager::LoadNow(std::string_view name) {
    if (const std::string why = Refusal(name); !why.empty()) {
        Log::Error(why);
        return false;
    }
    return Switch(std::string(name));
}

std::string SceneManager::ActiveSceneName() const {
    Scene* s = world_.ActiveScene();
    return s ? s->GetName() : std::string();
}

void SceneManager::ProcessSwitch(long long frame) {
    if (!pending_.empty()) {
        // The request is taken out before Switch, so a scene requested while the new one is being
        // built is kept for a later call instead of being erased.
        std::string name = std::move(pending_);
        pending_.clear();
        Switch(name);
        return;
    }
    // The comparison is strict: a load requested in frame 10 is passed over by a call with frame
    // 10 and switches at 11.
    if (pendingAsync_ && frame > pendingAsync_->requestFrame_) {
        auto load = std::move(pendingAsync_);
        pendingAsync_.reset();
        Switch(load->name_);
        // Set before the event is raised, so handlers already see IsDone() true and Progress() 1.
        load->done_ = true;
        load->completed.Raise();
    }
}

bool SceneManager::Switch(const std::string& name) {
    // Loaded before anything is unloaded, so an unreadable asset leaves the current scenes in
    // place.
    const SceneAsset* asset = resources_.Load<SceneAsset>("Scenes/" + name);
    if (!asset) {
        Log::Error("Scene '" + name + "' couldn't be read.");
        return false;
    }
    for (Scene* s : world_.LoadedScenes()) world_.UnloadScene(s);
    Scene* scene = world_.AddScene(name);
    // Made active before the build, so ActiveSceneName() gives the new name to code that runs
    // while objects are created.
    world_.SetActiveScene(scene);
    return TemplateReader::BuildScene(asset->Json(), asset->Path(), world_, scene);
}

}  // namespace engine
