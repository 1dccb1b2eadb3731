#include "src/core/DataLoader.h"

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/core/SoundSetting.h"
#include "src/frontend/ExitDialog.h"
#include "src/platform/OskelAppUtil.h"

namespace core {

LS_REGISTER_COMPONENT(DataLoader, "core.DataLoader") { t.Field("exitDialog", &DataLoader::exitDialog); }

void DataLoader::Awake() {
    GameHelper::Instance().OnSettingsChanged.Add(this, &DataLoader::OnSettingsChanged);
    if (frontend::ExitDialog* dialog = exitDialog.Get()) {
        dialog->OnExitBtnClick.Add([this](engine::GameObject*) { SaveAndExit(); });
        dialog->OnContinueBtnClick.Add([this](engine::GameObject*) { HideExitDialog(); });
        dialog->OnCloseBtnClick.Add([this](engine::GameObject*) { HideExitDialog(); });
    }
}

void DataLoader::Start() { GameHelper::Instance().LoadGameArchive(); }

void DataLoader::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    engine::Log::Info("点击退出！");
    if (platform::OskelAppUtil::GetExitType()) {
        SaveAndExit();
        return;
    }
    if (frontend::ExitDialog* dialog = exitDialog.Get()) dialog->GetGameObject()->SetActive(true);
}

void DataLoader::SaveAndExit() {
    GameHelper::Instance().SaveArchiveToLocal();
    platform::OskelAppUtil::Exit();
}

void DataLoader::HideExitDialog() {
    if (frontend::ExitDialog* dialog = exitDialog.Get()) dialog->GetGameObject()->SetActive(false);
}

void DataLoader::OnApplicationPause(bool paused) {
    if (!paused) return;
    engine::Log::Info("进入后台+");
    GameHelper::Instance().SaveArchiveToLocal();
    engine::Log::Info("进入后台-");
}

void DataLoader::OnSettingsChanged() {
    engine::AudioManager* audio = engine::AudioManager::Instance();
    const bool on = SoundSetting::IsSoundOn();
    if (audio) {
        if (on)
            audio->UnmuteAll();
        else
            audio->MuteAll();
    }
    engine::AudioOutput::SetPaused(!on);
    engine::AudioOutput::SetMasterVolume(on ? 1.0f : 0.0f);
}

void DataLoader::OnDestroy() { GameHelper::Instance().OnSettingsChanged.Remove(this, &DataLoader::OnSettingsChanged); }

}  // namespace core
