/*
 * Holds the framework's settings and passes them on to the engine. `Awake` applies the values
 * registered as fields, and the setters later change field and engine together. Pausing has no
 * flag of its own: a `m_GameSpeed` of 0 is the paused state.
 */
#include "src/core/BaseComponent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace core {

LS_REGISTER_COMPONENT(BaseComponent, "core.BaseComponent") {
    t.Field("m_EditorLanguage", &BaseComponent::m_EditorLanguage);
    t.Field("m_GameSpeed", &BaseComponent::m_GameSpeed);
    t.Field("m_RunInBackground", &BaseComponent::m_RunInBackground);
    t.Field("m_NeverSleep", &BaseComponent::m_NeverSleep);
}

void BaseComponent::Awake() {
    engine::Log::Info(engine::Format("公共组件中间版本：{0}", PublicComponentCenterVersion));
    engine::Log::Info(engine::Format("当前编辑器游戏语言为：{0}", m_EditorLanguage));
    // The framework's JSON conversions use the engine's JSON library; nothing to install.
    engine::Time::SetTimeScale(m_GameSpeed);
    engine::Log::Info(engine::Format("设置游戏速度为：{0}", engine::Time::TimeScale()));
    engine::Application::SetRunInBackground(m_RunInBackground);
    // The same two values as in `SetNeverSleep`; keep both places in step.
    engine::Application::SetSleepTimeout(m_NeverSleep ? -1 : -2);
}

// A speed of 0 also counts as paused, but `m_GameSpeedBeforePause` is not updated, so `ResumeGame`
// then restores the speed saved earlier, 1 by default.
void BaseComponent::SetGameSpeed(float speed) {
    m_GameSpeed = std::max(speed, 0.0f);
    engine::Time::SetTimeScale(m_GameSpeed);
}

void BaseComponent::SetRunInBackground(bool run) {
    m_RunInBackground = run;
    engine::Application::SetRunInBackground(run);
}

void BaseComponent::SetNeverSleep(bool never) {
    m_NeverSleep = never;
    engine::Application::SetSleepTimeout(never ? -1 : -2);
}

void BaseComponent::PauseGame() {
    // Without this return a second pause would save 0 and lose the speed to go back to. From speed
    // 2, pausing twice still resumes at 2.
    if (m_GameSpeed <= 0) return;
    m_GameSpeedBeforePause = m_GameSpeed;
    m_GameSpeed = 0;
    engine::Time::SetTimeScale(0);
}

void BaseComponent::ResumeGame() {
    if (m_GameSpeed > 0) return;
    m_GameSpeed = std::max(m_GameSpeedBeforePause, 0.0f);
    engine::Time::SetTimeScale(m_GameSpeed);
}

// Ends a pause too, since it sets the speed whatever it was.
void BaseComponent::ResetNormalGameSpeed() {
    if (m_GameSpeed == 1) return;
    m_GameSpeed = 1;
    engine::Time::SetTimeScale(1);
}

// Destroys the whole object, so other components on it go as well.
void BaseComponent::Shutdown() { GetGameObject()->GetWorld()->Destroy(GetGameObject()); }

void BaseComponent::OnApplicationQuit() { StopAllRoutines(); }

}  // namespace core
