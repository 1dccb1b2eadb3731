#include "src/core/SettingManager.h"

#include <utility>

#include "engine/Log.h"

namespace core {

namespace {

void CheckName(std::string_view name) {
    if (name.empty()) engine::Log::Error("Setting name is invalid.");
}

void CheckType(const SettingObjectType* type) {
    if (!type) engine::Log::Error("Object type is invalid.");
}

}  // namespace

void SettingManager::SetSettingHelper(ISettingHelper* settingHelper) {
    // The manager as its own storage would hand every operation back to itself.
    if (!settingHelper || settingHelper == this) {
        engine::Log::Error("Setting helper is invalid.");
        return;
    }
    m_SettingHelper = settingHelper;
    auto* object = dynamic_cast<engine::Object*>(settingHelper);
    helperIsObject_ = object != nullptr;
    helperObject_ = engine::Handle<engine::Object>(object);
}

ISettingHelper* SettingManager::Helper() const {
    if (!m_SettingHelper || (helperIsObject_ && !helperObject_.Alive())) {
        engine::Log::Error("Setting helper is invalid.");
        return nullptr;
    }
    return m_SettingHelper;
}

int SettingManager::Count() const {
    ISettingHelper* helper = Helper();
    return helper ? helper->Count() : 0;
}

bool SettingManager::Load() {
    ISettingHelper* helper = Helper();
    return helper && helper->Load();
}

bool SettingManager::Save() {
    ISettingHelper* helper = Helper();
    return helper && helper->Save();
}

std::vector<std::string> SettingManager::GetAllSettingNames() {
    ISettingHelper* helper = Helper();
    return helper ? helper->GetAllSettingNames() : std::vector<std::string>{};
}

void SettingManager::GetAllSettingNames(std::vector<std::string>* results) {
    if (ISettingHelper* helper = Helper()) helper->GetAllSettingNames(results);
}

bool SettingManager::HasSetting(std::string_view name) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper && helper->HasSetting(name);
}

bool SettingManager::RemoveSetting(std::string_view name) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper && helper->RemoveSetting(name);
}

void SettingManager::RemoveAllSettings() {
    if (ISettingHelper* helper = Helper()) helper->RemoveAllSettings();
}

bool SettingManager::GetBool(std::string_view name) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper && helper->GetBool(name);
}

bool SettingManager::GetBool(std::string_view name, bool defaultValue) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetBool(name, defaultValue) : defaultValue;
}

void SettingManager::SetBool(std::string_view name, bool value) {
    CheckName(name);
    if (ISettingHelper* helper = Helper()) helper->SetBool(name, value);
}

int SettingManager::GetInt(std::string_view name) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetInt(name) : 0;
}

int SettingManager::GetInt(std::string_view name, int defaultValue) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetInt(name, defaultValue) : defaultValue;
}

void SettingManager::SetInt(std::string_view name, int value) {
    CheckName(name);
    if (ISettingHelper* helper = Helper()) helper->SetInt(name, value);
}

float SettingManager::GetFloat(std::string_view name) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetFloat(name) : 0.0f;
}

float SettingManager::GetFloat(std::string_view name, float defaultValue) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetFloat(name, defaultValue) : defaultValue;
}

void SettingManager::SetFloat(std::string_view name, float value) {
    CheckName(name);
    if (ISettingHelper* helper = Helper()) helper->SetFloat(name, value);
}

std::string SettingManager::GetString(std::string_view name) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetString(name) : std::string();
}

std::string SettingManager::GetString(std::string_view name, std::string defaultValue) {
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetString(name, std::move(defaultValue)) : defaultValue;
}

void SettingManager::SetString(std::string_view name, std::string value) {
    CheckName(name);
    if (ISettingHelper* helper = Helper()) helper->SetString(name, std::move(value));
}

std::any SettingManager::GetObject(const SettingObjectType* type, std::string_view name) {
    CheckType(type);
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetObject(type, name) : std::any();
}

std::any SettingManager::GetObject(const SettingObjectType* type, std::string_view name, std::any defaultObj) {
    CheckType(type);
    CheckName(name);
    ISettingHelper* helper = Helper();
    return helper ? helper->GetObject(type, name, std::move(defaultObj)) : defaultObj;
}

void SettingManager::SetObject(std::string_view name, const SettingObjectType* type, const std::any& object) {
    CheckName(name);
    CheckType(type);
    if (ISettingHelper* helper = Helper()) helper->SetObject(name, type, object);
}

}  // namespace core
