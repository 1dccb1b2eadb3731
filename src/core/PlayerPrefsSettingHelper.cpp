/*
 * Stores settings in the preferences of the running engine. Each operation that touches storage
 * fetches them anew through CurrentPrefs, so no pointer is kept across engines. Without an engine
 * an error is logged, reads give their default, writes do nothing and queries answer false.
 * Booleans are kept as integers, and the getters without a default pass a zero or empty one to the
 * fuller overload.
 */
#include "src/core/PlayerPrefsSettingHelper.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(PlayerPrefsSettingHelper, "core.PlayerPrefsSettingHelper") {}

// The result may be null, so callers test it before use. The pointer belongs to the engine and
// should not be stored.
engine::Prefs* PlayerPrefsSettingHelper::CurrentPrefs() {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) {
        engine::Log::Error("Setting storage needs a running engine.");
        return nullptr;
    }
    return &eng->GetPrefs();
}

bool PlayerPrefsSettingHelper::Save() {
    engine::Prefs* prefs = CurrentPrefs();
    // False means either that no engine is running or that the preferences reported a failed save.
    return prefs && prefs->Save();
}

std::vector<std::string> PlayerPrefsSettingHelper::GetAllSettingNames() {
    engine::Log::Warning("GetAllSettingNames is not supported.");
    return {};
}

// Empties the caller's list even though names cannot be listed, so old entries are not mistaken
// for a result.
void PlayerPrefsSettingHelper::GetAllSettingNames(std::vector<std::string>* results) {
    if (!results) {
        engine::Log::Error("Results is invalid.");
        return;
    }
    results->clear();
    engine::Log::Warning("GetAllSettingNames is not supported.");
}

bool PlayerPrefsSettingHelper::HasSetting(std::string_view name) {
    engine::Prefs* prefs = CurrentPrefs();
    return prefs && prefs->HasKey(name);
}

// The key is looked up first because the return value tells whether there was something to remove:
// a second call for the same name gives false.
bool PlayerPrefsSettingHelper::RemoveSetting(std::string_view name) {
    engine::Prefs* prefs = CurrentPrefs();
    if (!prefs || !prefs->HasKey(name)) return false;
    prefs->DeleteKey(name);
    return true;
}

void PlayerPrefsSettingHelper::RemoveAllSettings() {
    if (engine::Prefs* prefs = CurrentPrefs()) prefs->DeleteAll();
}

// Any stored number other than 0 reads as true, so 1 and 2 both count as set.
bool PlayerPrefsSettingHelper::GetBool(std::string_view name) { return GetInt(name) != 0; }

bool PlayerPrefsSettingHelper::GetBool(std::string_view name, bool defaultValue) {
    // The default travels as 1 or 0 and comes back through the same test, so a missing key yields
    // exactly the default given.
    return GetInt(name, defaultValue ? 1 : 0) != 0;
}

// Shares the integer storage, so GetInt on the same name reads 1 or 0.
void PlayerPrefsSettingHelper::SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }

int PlayerPrefsSettingHelper::GetInt(std::string_view name) { return GetInt(name, 0); }

int PlayerPrefsSettingHelper::GetInt(std::string_view name, int defaultValue) {
    engine::Prefs* prefs = CurrentPrefs();
    return prefs ? prefs->GetInt(name, defaultValue) : defaultValue;
}

void PlayerPrefsSettingHelper::SetInt(std::string_view name, int value) {
    if (engine::Prefs* prefs = CurrentPrefs()) prefs->SetInt(name, value);
}

float PlayerPrefsSettingHelper::GetFloat(std::string_view name) { return GetFloat(name, 0.0f); }

float PlayerPrefsSettingHelper::GetFloat(std::string_view name, float defaultValue) {
    engine::Prefs* prefs = CurrentPrefs();
    return prefs ? prefs->GetFloat(name, defaultValue) : defaultValue;
}

void PlayerPrefsSettingHelper::SetFloat(std::string_view name, float value) {
    if (engine::Prefs* prefs = CurrentPrefs()) prefs->SetFloat(name, value);
}

std::string PlayerPrefsSettingHelper::GetString(std::string_view name) { return GetString(name, std::string()); }

std::string PlayerPrefsSettingHelper::GetString(std::string_view name, std::string defaultValue) {
    engine::Prefs* prefs = CurrentPrefs();
    // Only the chosen branch runs, so the default is still intact when it is returned without
    // preferences.
    return prefs ? prefs->GetString(name, std::move(defaultValue)) : defaultValue;
}

void PlayerPrefsSettingHelper::SetString(std::string_view name, std::string value) {
    if (engine::Prefs* prefs = CurrentPrefs()) prefs->SetString(name, std::move(value));
}

}  // namespace core
