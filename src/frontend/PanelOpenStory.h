#pragma once
// The start page: once the data is loaded it shows the page GameHelper::gameUIType names, or,
// on the very first run, the language view and the opening story first, then that page, and
// arms the first tutorial.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Camera;
}

namespace frontend {

class EntryUIController;

/// The start page.
class PanelOpenStory : public engine::Behaviour {
    LS_COMPONENT(PanelOpenStory, engine::Behaviour)
public:
    /// The opening story's resource.
    static constexpr const char* kOpenStoryResource = "UI/UI_Prefab_Panel_OpenStory";
    /// The tutorial armed after the story.
    static constexpr const char* kFirstTutorialId = "900001";

    /// Handler of the facade's data-loaded event.
    void OnArchiveLoaded();
    /// Hides the pages and plays the language view and the story.
    void ShowLanguageDialog();
    /// The story's end: shows the pages again, opens the first page and arms the first tutorial.
    void OnPageOver();
    /// The camera that draws this page's layer (cached), or null.
    engine::Camera* GetUICamera();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Camera> _camera;
    engine::Handle<EntryUIController> _entryUIController;
};

}  // namespace frontend
