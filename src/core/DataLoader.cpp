/*
 * Ties the player archive, the sound switch and leaving the game to the component's life cycle.
 * `Awake` subscribes to settings changes and to the exit dialog's buttons before `Start` loads the
 * archive, and `OnDestroy` undoes those subscriptions. The archive is saved when the game goes to
 * the background and before an exit made here.
 */
#include "src/core/DataLoader.h"

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/core/SoundSetting.h"
#include "src/core/Sounds.h"
#include "src/frontend/ExitDialog.h"
#include "src/platform/OskelAppUtil.h"

namespace core {

LS_REGISTER_COMPONENT(DataLoader, "core.DataLoader") { t.Field("exitDialog", &DataLoader::exitDialog); }

void DataLoader::Awake() {
    GameHelper::Instance().OnSettingsChanged.Add(this, &DataLoader::OnSettingsChanged);
    if (engine::AudioManager* audio = engine::AudioManager::Instance()) audio->SetClickSound(sounds::kClick);
    // Bound to this loader, so a dialog that outlives it never calls a destroyed one.
    if (frontend::ExitDialog* dialog = exitDialog.Get()) {
        dialog->OnExitBtnClick.Add(this, &DataLoader::OnExitBtnClick);
        // Continue and close share one handler, since both just hide the dialog.
        dialog->OnContinueBtnClick.Add(this, &DataLoader::OnHideBtnClick);
        dialog->OnCloseBtnClick.Add(this, &DataLoader::OnHideBtnClick);
    }
}

void DataLoader::Start() { GameHelper::Instance().LoadGameArchive(); }

void DataLoader::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    engine::Log::Info("点击退出！");
    // A true exit type skips the game's own dialog and leaves at once; otherwise the dialog is
    // shown and its exit button leads to the same `SaveAndExit`.
    if (platform::OskelAppUtil::GetExitType()) {
        SaveAndExit();
        return;
    }
    if (frontend::ExitDialog* dialog = exitDialog.Get()) dialog->GetGameObject()->SetActive(true);
}

void DataLoader::SaveAndExit() {
    // Saving comes first, as nothing after the exit call can be relied on to run.
    GameHelper::Instance().SaveArchiveToLocal();
    platform::OskelAppUtil::Exit();
}

void DataLoader::HideExitDialog() {
    if (frontend::ExitDialog* dialog = exitDialog.Get()) dialog->GetGameObject()->SetActive(false);
}

void DataLoader::OnApplicationPause(bool paused) {
    // Coming back to the foreground needs no save.
    if (!paused) return;
    engine::Log::Info("进入后台+");
    GameHelper::Instance().SaveArchiveToLocal();
    engine::Log::Info("进入后台-");
}

void DataLoader::OnSettingsChanged() {
    engine::AudioManager* audio = engine::AudioManager::Instance();
    const bool on = SoundSetting::IsSoundOn();
    // Without an audio manager the muting is skipped, but the output's pause and volume below
    // still follow the switch.
    if (audio) {
        if (on)
            audio->UnmuteAll();
        else
            audio->MuteAll();
    }
    engine::AudioOutput::SetPaused(!on);
    engine::AudioOutput::SetMasterVolume(on ? 1.0f : 0.0f);
    // The buses sit below the switch's master volume, so the switch never resets them.
    sounds::ApplyVolumes();
}

void DataLoader::OnExitBtnClick(engine::GameObject*) { SaveAndExit(); }

void DataLoader::OnHideBtnClick(engine::GameObject*) { HideExitDialog(); }

// Mirrors `Awake`: each listener added there is removed here, so a pair must be changed in both
// places. The dialog may already be gone, hence the check.
void DataLoader::OnDestroy() {
    GameHelper::Instance().OnSettingsChanged.Remove(this, &DataLoader::OnSettingsChanged);
    if (frontend::ExitDialog* dialog = exitDialog.Get()) {
        dialog->OnExitBtnClick.Remove(this, &DataLoader::OnExitBtnClick);
        dialog->OnContinueBtnClick.Remove(this, &DataLoader::OnHideBtnClick);
        dialog->OnCloseBtnClick.Remove(this, &DataLoader::OnHideBtnClick);
    }
}

}  // namespace core
