#pragma once
// Framework-wide settings: version, game speed, running in the background, screen sleep.

#include <string>

#include "src/core/ComponentBase.h"
#include "src/core/Language.h"

namespace core {

class BaseComponent : public ComponentBase {
    LS_COMPONENT(BaseComponent, ComponentBase)
public:
    std::string PublicComponentCenterVersion = "v4.0.4";
    float m_GameSpeedBeforePause = 1.0f;
    Language m_EditorLanguage = Language::Unspecified;
    float m_GameSpeed = 1.0f;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;

    float GetGameSpeed() const { return m_GameSpeed; }
    /// Negative values clamp to 0; the engine's time scale follows.
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return m_GameSpeed <= 0; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }
    bool GetRunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool run);
    bool GetNeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool never);
    Language GetEditorLanguage() const { return m_EditorLanguage; }
    void SetEditorLanguage(Language l) { m_EditorLanguage = l; }

    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

    /// Destroys the object that carries this component.
    void Shutdown() override;

protected:
    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace core
