#pragma once
// The tutorial runner: one step at a time, each waiting for the hook (TutorialEvent) put on an
// interface object for its key. When the current step's hook becomes active the runner opens
// the tutorial panel (PlayTutorial) over it; a click on the panel completes the step, passes
// the click on to the hook's handler and moves to the next step.
//
// Rules:
// - The current key and IsTutorialHandling live in the player archive; the key is not saved.
// - Scene objects are held through handles only: a hook whose object is gone counts as absent,
//   a dead camera or panel counts as none (the panel is made again under the camera of the
//   hook's layer), and hiding or showing a panel that is gone does nothing.
// - A step whose hook goes inactive or is destroyed while it is on screen, other than through
//   its own click, goes back to waiting under the same key: it starts again when its hook is
//   active again.
// - Nothing starts while the GlobalSetting switch IsDisableTutorial is on.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/data/TutorialKey.h"

namespace engine {
class Camera;
class GameObject;
class Template;
}  // namespace engine
namespace archive {
class TutorialDataArchive;
}

namespace frontend {

class PlayTutorial;
class TutorialEvent;

/// The tutorial runner, one for the process.
class TutorialManager {
public:
    using TutorialStepDelegate = engine::Event<>;
    /// Resource of the tutorial panel.
    static constexpr const char* kPanelResource = "UI/UI_Prefab_Panel_Totorial";

    /// Called when a step is completed.
    TutorialStepDelegate OnStepCompleted;
    /// Called when the last step of a tutorial is completed.
    TutorialStepDelegate OnTutorialCompleted;

    /// The runner, made on first use.
    static TutorialManager& Instance();
    /// Drops the runner so the next use makes a fresh one (tests only).
    static void ResetForTests();

    /// Makes (id, step) the current key and waits for its hook.
    void SetCurrentTutorial(const std::string& id, int step);
    /// Keeps the hook under its key unless a live hook is there already.
    void RegisterEvent(TutorialEvent* hook);
    /// The live hook registered for the key, or null.
    TutorialEvent* GetEvent(const data::TutorialKey& key) const;
    /// Starts the step when the hook belongs to the current key.
    void OnTutorialEvent(TutorialEvent* hook);
    /// Starts the current step when its hook is registered and alive.
    void TryStartCurrentEvent();
    /// Completes the step on screen.
    void CompleteStep();
    /// The hook went inactive or is destroyed: its step, when on screen, goes back to waiting.
    void OnEventLeft(TutorialEvent* hook);
    /// Makes the current key wait for its hook.
    void WaitForTrigger();
    /// True when no tutorial runs or the current step is past the character screens' lock.
    bool IsTutorialPassed() const;
    /// Sends the analytics event of the current row once.
    void CountTutorialStep();
    /// CountTutorialStep for the first tutorial only.
    void CountFirstTutorialStep();

    /// The panel component, or null.
    PlayTutorial* CurPlayTutorial() const;
    /// The panel object, or null.
    engine::GameObject* PanelObject() const;
    /// The hook of the step on screen, or null.
    TutorialEvent* CurrentEvent() const;

private:
    TutorialManager() = default;
    void PreparePanel(TutorialEvent& hook);
    std::shared_ptr<archive::TutorialDataArchive> CurrentArchive() const;

    std::shared_ptr<archive::TutorialDataArchive> currentArchive_;
    std::unordered_map<data::TutorialKey, engine::Handle<TutorialEvent>, data::TutorialKeyComparer,
                       data::TutorialKeyComparer>
        eventMap_;
    // The archive records stay free of scene objects, so the hook on screen is kept here.
    engine::Handle<TutorialEvent> currentEvent_;
    // Set while the step's click is handed to its handler, which may hide the hook's page.
    bool handingClickOn_ = false;
    const engine::Template* panelPrefab_ = nullptr;
    engine::Handle<engine::GameObject> panelObject_;
    engine::Handle<engine::Camera> uiCamera_;
    engine::Handle<PlayTutorial> curPlayTutorial_;
};

}  // namespace frontend
