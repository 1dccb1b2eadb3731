#pragma once
// The uncharted mode entry dialog: the runs left today and the start of a run. A run spends
// no energy, has no power test and is counted when it starts. The daily reset of the count
// runs while the menu scene is loaded.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}
namespace data {
class LevelData;
}

namespace frontend {

class EntryUIController;

/// The uncharted mode entry dialog.
class PanelUncharted : public engine::Behaviour {
    LS_COMPONENT(PanelUncharted, engine::Behaviour)
public:
    /// The dialog.
    engine::Handle<engine::GameObject> goDialogPanel;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<engine::GameObject> goStartBtn;
    /// Runs left today.
    engine::Handle<engine::ui::Label> leftLabel;
    engine::Handle<EntryUIController> entryUIController;

    /// Shows the dialog for the uncharted level.
    void EnterShow();
    /// Runs left today: the daily runs with the VIP extra, less the runs used.
    int GetLeftTimes() const;
    void Recalculate();
    void StartLevel(const data::LevelData& levelData);
    /// Waits one frame, then writes the archive backup.
    engine::Routine SaveArchiveBackup();
    void OnStartBtnClick(engine::GameObject* button);
    void OnDialogCloseClick(engine::GameObject* button);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNetDayChanged();
};

}  // namespace frontend
