/*
 * Keeps the settings in memory in a DefaultSetting and moves them as a whole to and from one
 * storage file. Getters and setters go straight to that object, so a change reaches the file only
 * when Save runs, and a successful Load replaces whatever is held. Both pass through the
 * serializer and a BinaryStream, and both need a running engine to reach its storage.
 */
#include "src/core/DefaultSettingHelper.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(DefaultSettingHelper, "core.DefaultSettingHelper") {}

namespace {

// Load and Save turn the null returned here into false; the error is already logged by then.
engine::Storage* CurrentStorage() {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) {
        engine::Log::Error("Setting storage needs a running engine.");
        return nullptr;
    }
    return &eng->GetStorage();
}

void WarnLoadFailure(std::string_view reason) {
    engine::Log::Warning(engine::Format("Load settings failure with exception '{0}'.", reason));
}

}  // namespace

// Load and Save do not use this path; they give the storage the bare file name. A data path of
// C:\data gives C:/data/PublicComponentCenter.dat.
std::string DefaultSettingHelper::FilePath() const {
    std::string path = engine::Application::PersistentDataPath() + "/" + SettingFileName;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

int DefaultSettingHelper::Count() const { return m_Settings.Count(); }

bool DefaultSettingHelper::Load() {
    std::lock_guard lock(mutex_);
    engine::Storage* storage = CurrentStorage();
    if (!storage) return false;
    // Having no file is the normal state before the first Save, so it counts as an empty set and
    // not as a failure; values held only in memory are dropped too.
    if (!storage->Exists(SettingFileName)) {
        m_Settings.RemoveAllSettings();
        return true;
    }
    const engine::StorageRead read = storage->ReadBytes(SettingFileName);
    if (!read.ok) {
        WarnLoadFailure(read.error);
        return false;
    }
    // Read into a fresh copy so a damaged file leaves the settings held so far in place.
    BinaryStream stream(read.data);
    DefaultSetting loaded;
    if (!m_Serializer.Deserialize(stream, loaded)) {
        WarnLoadFailure(stream.Error());
        return false;
    }
    // Reached only when the whole file was read, so the held settings are either fully replaced or
    // left alone.
    m_Settings = std::move(loaded);
    return true;
}

bool DefaultSettingHelper::Save() {
    std::lock_guard lock(mutex_);
    engine::Storage* storage = CurrentStorage();
    if (!storage) return false;
    BinaryStream stream;
    // The bytes are built in memory first, so a failed serialization returns before the file is
    // touched.
    if (!m_Serializer.Serialize(stream, m_Settings)) return false;
    return storage->WriteBytes(SettingFileName, stream.Bytes());
}

std::vector<std::string> DefaultSettingHelper::GetAllSettingNames() { return m_Settings.GetAllSettingNames(); }

void DefaultSettingHelper::GetAllSettingNames(std::vector<std::string>* results) {
    m_Settings.GetAllSettingNames(results);
}

bool DefaultSettingHelper::HasSetting(std::string_view name) { return m_Settings.HasSetting(name); }

bool DefaultSettingHelper::RemoveSetting(std::string_view name) { return m_Settings.RemoveSetting(name); }

void DefaultSettingHelper::RemoveAllSettings() { m_Settings.RemoveAllSettings(); }

bool DefaultSettingHelper::GetBool(std::string_view name) { return m_Settings.GetBool(name); }

// Text that is stored but is not an integer also gives defaultValue, after a warning.
bool DefaultSettingHelper::GetBool(std::string_view name, bool defaultValue) {
    return m_Settings.GetBool(name, defaultValue);
}

void DefaultSettingHelper::SetBool(std::string_view name, bool value) { m_Settings.SetBool(name, value); }

int DefaultSettingHelper::GetInt(std::string_view name) { return m_Settings.GetInt(name); }

int DefaultSettingHelper::GetInt(std::string_view name, int defaultValue) { return m_Settings.GetInt(name, defaultValue); }

void DefaultSettingHelper::SetInt(std::string_view name, int value) { m_Settings.SetInt(name, value); }

float DefaultSettingHelper::GetFloat(std::string_view name) { return m_Settings.GetFloat(name); }

float DefaultSettingHelper::GetFloat(std::string_view name, float defaultValue) {
    return m_Settings.GetFloat(name, defaultValue);
}

void DefaultSettingHelper::SetFloat(std::string_view name, float value) { m_Settings.SetFloat(name, value); }

std::string DefaultSettingHelper::GetString(std::string_view name) { return m_Settings.GetString(name); }

std::string DefaultSettingHelper::GetString(std::string_view name, std::string defaultValue) {
    return m_Settings.GetString(name, std::move(defaultValue));
}

void DefaultSettingHelper::SetString(std::string_view name, std::string value) {
    m_Settings.SetString(name, std::move(value));
}

}  // namespace core
