/*
 * Connects a preferences-backed storage to the settings manager, then forwards each settings call
 * to that manager without checks of its own. Awake builds the storage and hands it over; Start
 * loads through it, so Awake has to come first. Until then the manager has no storage: calls log
 * an error, reads give an empty value or the caller's default, and writes are dropped.
 */
#include "src/core/SettingComponent.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/core/PlayerPrefsSettingHelper.h"

namespace core {

LS_REGISTER_COMPONENT(SettingComponent, "core.SettingComponent") {}

void SettingComponent::Awake() {
    engine::GameObject* helperObject = engine::GameObject::Create(kHelperObjectName, GetGameObject());
    helperObject->GetTransform()->SetLocalScale(engine::Vec3(1, 1, 1));
    // The manager keeps this pointer without owning it and notices when the component is
    // destroyed, so the child object must live as long as settings are needed.
    m_SettingManager->SetSettingHelper(helperObject->AddComponent<PlayerPrefsSettingHelper>());
}

void SettingComponent::Start() {
    // The preferences storage always reports a successful load, so a failure here means the
    // manager had no usable storage and has already logged that.
    if (!m_SettingManager->Load()) engine::Log::Error("Load settings failure.");
}

// Gives 0, not -1, when the manager has no usable storage.
int SettingComponent::Count() const { return m_SettingManager->Count(); }

// False covers both a missing storage and a failed write.
bool SettingComponent::Save() { return m_SettingManager->Save(); }

std::vector<std::string> SettingComponent::GetAllSettingNames() { return m_SettingManager->GetAllSettingNames(); }

void SettingComponent::GetAllSettingNames(std::vector<std::string>* results) {
    // Without a usable storage `results` keeps its old content, whereas the preferences storage
    // empties it.
    m_SettingManager->GetAllSettingNames(results);
}

bool SettingComponent::HasSetting(std::string_view name) { return m_SettingManager->HasSetting(name); }

bool SettingComponent::RemoveSetting(std::string_view name) { return m_SettingManager->RemoveSetting(name); }

void SettingComponent::RemoveAllSettings() { m_SettingManager->RemoveAllSettings(); }

bool SettingComponent::GetBool(std::string_view name) { return m_SettingManager->GetBool(name); }

bool SettingComponent::GetBool(std::string_view name, bool defaultValue) {
    return m_SettingManager->GetBool(name, defaultValue);
}

void SettingComponent::SetBool(std::string_view name, bool value) { m_SettingManager->SetBool(name, value); }

int SettingComponent::GetInt(std::string_view name) { return m_SettingManager->GetInt(name); }

int SettingComponent::GetInt(std::string_view name, int defaultValue) { return m_SettingManager->GetInt(name, defaultValue); }

void SettingComponent::SetInt(std::string_view name, int value) { m_SettingManager->SetInt(name, value); }

float SettingComponent::GetFloat(std::string_view name) { return m_SettingManager->GetFloat(name); }

float SettingComponent::GetFloat(std::string_view name, float defaultValue) {
    return m_SettingManager->GetFloat(name, defaultValue);
}

void SettingComponent::SetFloat(std::string_view name, float value) { m_SettingManager->SetFloat(name, value); }

std::string SettingComponent::GetString(std::string_view name) { return m_SettingManager->GetString(name); }

std::string SettingComponent::GetString(std::string_view name, std::string defaultValue) {
    return m_SettingManager->GetString(name, std::move(defaultValue));
}

void SettingComponent::SetString(std::string_view name, std::string value) {
    m_SettingManager->SetString(name, std::move(value));
}

std::any SettingComponent::GetObject(const SettingObjectType* type, std::string_view name) {
    return m_SettingManager->GetObject(type, name);
}

std::any SettingComponent::GetObject(const SettingObjectType* type, std::string_view name, std::any defaultObj) {
    return m_SettingManager->GetObject(type, name, std::move(defaultObj));
}

// The name comes first here, while GetObject takes the type first.
void SettingComponent::SetObject(std::string_view name, const SettingObjectType* type, const std::any& object) {
    m_SettingManager->SetObject(name, type, object);
}

}  // namespace core
