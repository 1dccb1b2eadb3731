#pragma once
// The player's way into the cloud archive: a save button and a load button on a screen. Each asks
// for confirmation, runs the cloud operation, and shows its stages and its outcome in the shared
// confirm dialog of the screen it sits on (the front end's, else the battle interface's).
// After a load the game ends, so the next start reads the loaded archive.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace battle_ui {
class BattleUIController;
}

namespace frontend {

class ConfirmDialog;
class EntryUIController;

/// The cloud-archive buttons of a screen.
class CloudArchiveEntry : public engine::Behaviour {
    LS_COMPONENT(CloudArchiveEntry, engine::Behaviour)
public:
    /// Task whose progress grows by one with every successful cloud save.
    static constexpr const char* kCloudSaveTaskId = "1011";

    /// The front end's controller; wins when both controllers are set.
    engine::Handle<EntryUIController> entryController;
    /// The battle interface's controller.
    engine::Handle<battle_ui::BattleUIController> battleController;
    /// The save button; may be absent.
    engine::Handle<engine::GameObject> goBtnSave;
    /// The load button; may be absent.
    engine::Handle<engine::GameObject> goBtnLoad;

    /// The shared confirm dialog of the screen, or null when no controller is set.
    ConfirmDialog* GetConfirmDialog() const;
    /// Shows a text in the shared confirm dialog, without the video icon.
    void ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose);

    /// Save button: asks for confirmation.
    void OnBtnCloudArchiveSaveClick(engine::GameObject* button);
    /// Load button: asks for confirmation.
    void OnBtnCloudArchiveLoadClick(engine::GameObject* button);
    /// The save confirmation's OK.
    void CloudArchiveSaveEvent(engine::GameObject* button);
    /// The load confirmation's OK.
    void CloudArchiveLoadEvent(engine::GameObject* button);
    /// Starts a cloud save at once, without asking.
    void SaveCloudArchiveNoDialog();
    /// Subscribes this entry's handlers to the cloud archive and starts the login.
    void CloudArchiveProcess();
    /// Ends the game after a load; saves first unless a cloud copy waits for the next start.
    void ExitGame(engine::GameObject* button);

    /// The login ended: shows it when signed in, then runs the pending operation.
    void OnAuthenticateDone();
    /// Counts the cloud-save task and shows the save as done.
    void OnSaveDone();
    /// Shows the load as done; its OK ends the game.
    void OnLoadDone();
    /// Not used by any flow; only logs.
    void OnDeleteDone();
    /// Shows the waiting text of the pending save or load.
    void OnOpDoing();
    /// Shows the operation as done.
    void OnOpDone();
    /// Shows the login error (not signed in) or the operation error, followed by the code.
    void OnUnknownError(int code);

protected:
    /// Binds the buttons that are present.
    void Start() override;
};

}  // namespace frontend
