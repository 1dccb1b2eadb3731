#pragma once
// Setting storage over the engine's stored preferences: each setting is one preference under
// its own name (flags as the integers 1 and 0). Writes reach the preferences at once; the
// engine makes them lasting when it shuts down, or now through Save().

#include "src/core/SettingHelperBase.h"

namespace engine {
class Prefs;
}

namespace core {

/// The storage the game installs under the setting component.
class PlayerPrefsSettingHelper : public SettingHelperBase {
    LS_COMPONENT(PlayerPrefsSettingHelper, SettingHelperBase)
public:
    /// -1: the preferences cannot be counted.
    int Count() const override { return -1; }
    /// Nothing to read: the engine loaded its preferences at start; true.
    bool Load() override { return true; }
    /// Asks the engine to write its preferences now; false when that failed.
    bool Save() override;
    /// Logs the warning "GetAllSettingNames is not supported." and gives nothing.
    std::vector<std::string> GetAllSettingNames() override;
    /// Empties `results` and logs the same warning; null logs "Results is invalid.".
    void GetAllSettingNames(std::vector<std::string>* results) override;
    /// True when the preference exists.
    bool HasSetting(std::string_view name) override;
    /// Deletes the preference; true when it existed.
    bool RemoveSetting(std::string_view name) override;
    /// Deletes every preference of the application.
    void RemoveAllSettings() override;

    /// The integer preference is not 0.
    bool GetBool(std::string_view name) override;
    /// The integer preference is not 0; `defaultValue` when absent.
    bool GetBool(std::string_view name, bool defaultValue) override;
    /// Stores 1 or 0 as an integer preference.
    void SetBool(std::string_view name, bool value) override;
    /// The integer preference, or 0.
    int GetInt(std::string_view name) override;
    /// The integer preference, or `defaultValue`.
    int GetInt(std::string_view name, int defaultValue) override;
    /// Stores an integer preference.
    void SetInt(std::string_view name, int value) override;
    /// The float preference, or 0.
    float GetFloat(std::string_view name) override;
    /// The float preference, or `defaultValue`.
    float GetFloat(std::string_view name, float defaultValue) override;
    /// Stores a float preference.
    void SetFloat(std::string_view name, float value) override;
    /// The text preference, or the empty text.
    std::string GetString(std::string_view name) override;
    /// The text preference, or `defaultValue`.
    std::string GetString(std::string_view name, std::string defaultValue) override;
    /// Stores a text preference.
    void SetString(std::string_view name, std::string value) override;

private:
    // The current engine's preferences; null (with an error logged) when no engine runs.
    static engine::Prefs* CurrentPrefs();
};

}  // namespace core
