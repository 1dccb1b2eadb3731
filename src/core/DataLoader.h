#pragma once
// The entry scene's loader: starts the data load, saves when the game goes to the background
// or exits, and answers the back key with the exit dialog.

#include "engine/Component.h"

namespace frontend {
class ExitDialog;
}

namespace core {

class DataLoader : public engine::Behaviour {
    LS_COMPONENT(DataLoader, engine::Behaviour)
public:
    engine::Handle<frontend::ExitDialog> exitDialog;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void SaveAndExit();
    void HideExitDialog();
    void OnExitBtnClick(engine::GameObject* button);
    void OnHideBtnClick(engine::GameObject* button);
    void OnSettingsChanged();
};

}  // namespace core
