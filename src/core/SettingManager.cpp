/*
 * Checks each settings operation and passes it to the installed storage, which it does not own.
 * Every operation fetches the storage through Helper(), which logs and gives null when none is
 * installed or its engine object is gone; the operation then returns an empty value or the
 * caller's default, or does nothing. Bad names and types are logged but do not stop the call.
 * Plain values share the Read, ReadOr and Write templates, while object calls run the checks
 * themselves.
 */
#include "src/core/SettingManager.h"

#include <utility>

#include "engine/Log.h"

namespace core {

namespace {

// Logs and returns, so an empty name still reaches the storage.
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
        // A refused helper leaves the previously installed one in place.
        return;
    }
    m_SettingHelper = settingHelper;
    // A storage that is also an engine object can be destroyed by the engine, so a handle tracks
    // its life. For any other storage the cast gives null, and whoever installed it must keep it
    // alive while it is in use.
    auto* object = dynamic_cast<engine::Object*>(settingHelper);
    // Remembered separately because an empty handle would otherwise make a storage that is no
    // engine object look destroyed.
    helperIsObject_ = object != nullptr;
    helperObject_ = engine::Handle<engine::Object>(object);
}

ISettingHelper* SettingManager::Helper() const {
    // The handle is asked before the raw pointer is given out, since that pointer may dangle once
    // the object is destroyed.
    if (!m_SettingHelper || (helperIsObject_ && !helperObject_.Alive())) {
        engine::Log::Error("Setting helper is invalid.");
        return nullptr;
    }
    return m_SettingHelper;
}

int SettingManager::Count() const {
    ISettingHelper* helper = Helper();
    // 0 means no usable storage here; a storage that cannot count may answer -1, which passes
    // through.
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

// The name is checked first, so an empty name with no usable storage logs two errors.
ISettingHelper* SettingManager::NamedHelper(std::string_view name) const {
    CheckName(name);
    return Helper();
}

template <class T>
T SettingManager::Read(std::string_view name, T (ISettingHelper::*get)(std::string_view)) const {
    ISettingHelper* helper = NamedHelper(name);
    // T() is the answer without a storage: false, 0 or empty text.
    return helper ? (helper->*get)(name) : T();
}

template <class T>
T SettingManager::ReadOr(std::string_view name, T (ISettingHelper::*get)(std::string_view, T), T fallback) const {
    ISettingHelper* helper = NamedHelper(name);
    if (!helper) return fallback;
    // The storage decides whether the setting is absent and so whether the fallback is used.
    return (helper->*get)(name, std::move(fallback));
}

// T is deduced from both the setter and the value, so the two types must match exactly.
template <class T>
void SettingManager::Write(std::string_view name, void (ISettingHelper::*set)(std::string_view, T), T value) const {
    if (ISettingHelper* helper = NamedHelper(name)) (helper->*set)(name, std::move(value));
}

bool SettingManager::HasSetting(std::string_view name) { return Read(name, &ISettingHelper::HasSetting); }

bool SettingManager::RemoveSetting(std::string_view name) { return Read(name, &ISettingHelper::RemoveSetting); }

void SettingManager::RemoveAllSettings() {
    if (ISettingHelper* helper = Helper()) helper->RemoveAllSettings();
}

// GetBool is overloaded; the parameter type of Read selects the form without a default, as ReadOr
// selects the one with it.
bool SettingManager::GetBool(std::string_view name) { return Read(name, &ISettingHelper::GetBool); }

bool SettingManager::GetBool(std::string_view name, bool defaultValue) {
    return ReadOr(name, &ISettingHelper::GetBool, defaultValue);
}

void SettingManager::SetBool(std::string_view name, bool value) { Write(name, &ISettingHelper::SetBool, value); }

int SettingManager::GetInt(std::string_view name) { return Read(name, &ISettingHelper::GetInt); }

int SettingManager::GetInt(std::string_view name, int defaultValue) {
    return ReadOr(name, &ISettingHelper::GetInt, defaultValue);
}

void SettingManager::SetInt(std::string_view name, int value) { Write(name, &ISettingHelper::SetInt, value); }

float SettingManager::GetFloat(std::string_view name) { return Read(name, &ISettingHelper::GetFloat); }

float SettingManager::GetFloat(std::string_view name, float defaultValue) {
    return ReadOr(name, &ISettingHelper::GetFloat, defaultValue);
}

void SettingManager::SetFloat(std::string_view name, float value) { Write(name, &ISettingHelper::SetFloat, value); }

std::string SettingManager::GetString(std::string_view name) { return Read(name, &ISettingHelper::GetString); }

std::string SettingManager::GetString(std::string_view name, std::string defaultValue) {
    return ReadOr(name, &ISettingHelper::GetString, std::move(defaultValue));
}

void SettingManager::SetString(std::string_view name, std::string value) {
    Write(name, &ISettingHelper::SetString, std::move(value));
}

// A null type is logged here and still passed on; a storage built on SettingHelperBase then throws
// SettingConversionError.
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
    // Just one branch is evaluated, so the default has not been moved from when there is no
    // storage.
    return helper ? helper->GetObject(type, name, std::move(defaultObj)) : defaultObj;
}

void SettingManager::SetObject(std::string_view name, const SettingObjectType* type, const std::any& object) {
    CheckName(name);
    CheckType(type);
    // Without a storage the object is never converted, so nothing is thrown for one that cannot be
    // written.
    if (ISettingHelper* helper = Helper()) helper->SetObject(name, type, object);
}

}  // namespace core
