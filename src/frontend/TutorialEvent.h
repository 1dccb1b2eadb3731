#pragma once
// A tutorial hook on an interface object: when it becomes active it registers with the runner
// and, once the archive is loaded, offers its step; when it goes inactive or is destroyed while
// its step is on screen, the step goes back to waiting.

#include <string>

#include "engine/Component.h"
#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "src/data/TutorialKey.h"

namespace engine {
class GameObject;
}

namespace frontend {

/// What the tutorial panel shows for a step.
enum class TutorialTypes { PortraitClick = 0, BtnClick = 1, ScreenDrag = 2 };

/// The place of one tutorial step.
class TutorialEvent : public engine::Behaviour {
    LS_COMPONENT(TutorialEvent, engine::Behaviour)
public:
    TutorialTypes tutorialType = TutorialTypes::PortraitClick;
    /// The step this hook belongs to.
    data::TutorialKey tutorialKey;
    /// Where the hand points for BtnClick.
    engine::Handle<engine::GameObject> clickPoint;
    /// The handler is shown only while the step is on screen.
    bool activeDuringHandler = false;
    /// Receives the step's click.
    engine::Handle<engine::GameObject> handler;
    /// Find the handler by a path of names instead.
    bool handlerByNameEnable = false;
    /// Where the search by names starts.
    engine::Handle<engine::GameObject> handlerFindRoot;
    /// Names separated by "/".
    std::string handlerName;

    /// The object that receives the step's click, or null.
    engine::GameObject* GetHandler() const;
    /// "tutorialType=" + type name + the key's text.
    std::string ToString() const;

protected:
    void OnEnable() override;
    // Runs on destruction too: a step whose hook leaves the screen goes back to waiting.
    void OnDisable() override;
};

}  // namespace frontend

LS_ENUM(frontend::TutorialTypes, PortraitClick, BtnClick, ScreenDrag);
