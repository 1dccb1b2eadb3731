/*
 * Waits for the data-loaded event, then either opens the page named by gameUIType or plays the
 * opening story first. ShowLanguageDialog hides the page root, builds the story dialog from its
 * resource and gives it OnPageOver as the end signal. A story that can't be loaded, or that comes
 * without its dialog component, also goes to OnPageOver, so the hidden root is shown again and the
 * player reaches the first page either way.
 */
#include "src/frontend/PanelOpenStory.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/PlayerRecords.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/OpenStoryDialog.h"
#include "src/frontend/TutorialManager.h"

namespace frontend {

LS_REGISTER_COMPONENT(PanelOpenStory, "frontend.PanelOpenStory") {}

void PanelOpenStory::Awake() {
    _entryUIController = GetComponent<EntryUIController>();
    core::GameHelper::Instance().OnArchiveLoaded.Add(this, &PanelOpenStory::OnArchiveLoaded);
}

void PanelOpenStory::OnDestroy() {
    core::GameHelper::Instance().OnArchiveLoaded.Remove(this, &PanelOpenStory::OnArchiveLoaded);
}

void PanelOpenStory::OnArchiveLoaded() {
    EntryUIController* controller = _entryUIController.Get();
    // Checked before the role is touched, so a missing controller leaves ShowOpenStory set.
    if (controller == nullptr) {
        engine::Log::Error("Missing EntryUIController error!");
        return;
    }
    archive::RoleDataArchive* role = core::LoadedRole();
    // No loaded role is treated like a role whose story is already over: the page opens at once.
    if (role == nullptr || !role->ShowOpenStory) {
        controller->ShowNextPanel(core::GameHelper::gameUIType);
        return;
    }
    // Cleared before the story, so a story cut short is not shown again once the archive is saved.
    role->ShowOpenStory = false;
    ShowLanguageDialog();
}

engine::Camera* PanelOpenStory::GetUICamera() {
    // Looks the camera up again whenever the cached one is no longer usable. The result can still
    // be null, and ShowLanguageDialog then falls back to the dialog root.
    if (!_camera.Usable()) _camera = engine::Camera::ForLayer(GetGameObject()->GetLayer());
    return _camera.Get();
}

void PanelOpenStory::ShowLanguageDialog() {
    EntryUIController* controller = _entryUIController.Get();
    if (engine::GameObject* root = controller->goPanelRoot.Get()) root->SetActive(false);
    engine::Engine* eng = engine::Engine::Current();
    const engine::Template* story = eng ? eng->GetResources().Load<engine::Template>(kOpenStoryResource) : nullptr;
    if (story == nullptr) {
        // Without the story the player still gets the first page.
        engine::Log::Error(std::string("Missing ") + kOpenStoryResource + " error!");
        OnPageOver();
        return;
    }
    engine::GameObject* parent = nullptr;
    if (engine::Camera* camera = GetUICamera()) {
        parent = camera->GetGameObject();
    } else {
        engine::Log::Warning(
            "PanelOpenStory: no camera draws the page's layer; the story goes under goPanelDialogRoot");
        parent = controller->goPanelDialogRoot.Get();
    }
    engine::GameObject* made = engine::Instantiate(*story, parent);
    OpenStoryDialog* dialog = made ? made->GetComponent<OpenStoryDialog>() : nullptr;
    // Covers both a failed instantiate and an instance without the component.
    if (dialog == nullptr) {
        engine::Log::Error(std::string("Missing OpenStoryDialog on ") + kOpenStoryResource + " error!");
        OnPageOver();
        return;
    }
    // Cleared first so that this page is the one listener and is called once per signal; bound
    // before ChooseLang starts the flow, so the end can't go unheard.
    dialog->OnPageOver.Clear();
    dialog->OnPageOver.Add(this, &PanelOpenStory::OnPageOver);
    dialog->ChooseLang();
}

void PanelOpenStory::OnPageOver() {
    EntryUIController* controller = _entryUIController.Get();
    if (controller == nullptr) return;
    if (engine::GameObject* root = controller->goPanelRoot.Get()) root->SetActive(true);
    controller->ShowNextPanel(core::GameHelper::gameUIType);
    TutorialManager::Instance().SetCurrentTutorial(kFirstTutorialId, 0);
}

}  // namespace frontend
