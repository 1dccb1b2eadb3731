#pragma once
// The tutorial panel: a speaking portrait, a pointing hand or a drag hint; a click on any of
// them completes the step.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace frontend {

/// The tutorial panel.
class PlayTutorial : public engine::Behaviour {
    LS_COMPONENT(PlayTutorial, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> goPortait;
    engine::Handle<engine::GameObject> goClick;
    engine::Handle<engine::GameObject> goDrag;
    engine::Handle<engine::ui::Sprite> portaitSprite;
    engine::Handle<engine::ui::Label> portaitNameLabel;
    engine::Handle<engine::ui::Label> contentLabel;

    /// Shows the part of the step on screen; pauses when its row says so.
    void ShowTutorial();
    /// Hides the portrait, the hand and the drag hint.
    void HideTutorial();
    /// A click on the panel: hides it, resumes time when the row paused it, completes the step.
    void OnTutorialClick(engine::GameObject* sender);

protected:
    // Bound at once: the panel may be tapped in the frame after it appears.
    void Awake() override;
    // The hand stays on its button while the button follows the screen's edges.
    void LateUpdate() override;

private:
    engine::Handle<engine::GameObject> clickPoint_;
};

}  // namespace frontend
