#pragma once
// Setting storage that keeps every setting in memory and in one versioned byte file,
// "PublicComponentCenter.dat" in the application's private storage. Not installed by the game
// (which keeps its settings in the engine's preferences); it stays available to the framework.

#include <mutex>
#include <string>

#include "src/core/DefaultSetting.h"
#include "src/core/DefaultSettingSerializer.h"
#include "src/core/SettingHelperBase.h"

namespace core {

/// File-backed setting storage.
class DefaultSettingHelper : public SettingHelperBase {
    LS_COMPONENT(DefaultSettingHelper, SettingHelperBase)
public:
    /// The settings file's name in the private storage folder.
    static constexpr const char* SettingFileName = "PublicComponentCenter.dat";

    /// The settings file's full path ("/" separators only).
    std::string FilePath() const;

    /// Number of settings.
    int Count() const override;
    /// Replaces the settings with the file's; a missing file gives none and true. A damaged or
    /// foreign file logs "Load settings failure with exception '{0}'.", keeps the settings
    /// held so far and gives false.
    bool Load() override;
    /// Writes the file; false (old file intact) on failure.
    bool Save() override;
    /// Every name, sorted.
    std::vector<std::string> GetAllSettingNames() override;
    /// Replaces `results` with every name, sorted; null logs "Results is invalid.".
    void GetAllSettingNames(std::vector<std::string>* results) override;
    /// True when `name` is held.
    bool HasSetting(std::string_view name) override;
    /// Forgets `name`; true when it was held.
    bool RemoveSetting(std::string_view name) override;
    /// Forgets every setting.
    void RemoveAllSettings() override;

    /// The flag; absent logs "Setting '{0}' is not exist." and gives false.
    bool GetBool(std::string_view name) override;
    /// The flag, or `defaultValue` when absent.
    bool GetBool(std::string_view name, bool defaultValue) override;
    /// Holds "1" or "0".
    void SetBool(std::string_view name, bool value) override;
    /// The integer; absent logs "Setting '{0}' is not exist." and gives 0.
    int GetInt(std::string_view name) override;
    /// The integer, or `defaultValue` when absent.
    int GetInt(std::string_view name, int defaultValue) override;
    /// Holds the integer's text.
    void SetInt(std::string_view name, int value) override;
    /// The float; absent logs "Setting '{0}' is not exist." and gives 0.
    float GetFloat(std::string_view name) override;
    /// The float, or `defaultValue` when absent.
    float GetFloat(std::string_view name, float defaultValue) override;
    /// Holds the float's text.
    void SetFloat(std::string_view name, float value) override;
    /// The text; absent logs "Setting '{0}' is not exist." and gives the empty text.
    std::string GetString(std::string_view name) override;
    /// The text, or `defaultValue` when absent.
    std::string GetString(std::string_view name, std::string defaultValue) override;
    /// Holds the text.
    void SetString(std::string_view name, std::string value) override;

private:
    DefaultSetting m_Settings;
    DefaultSettingSerializer m_Serializer;
    // Held by Load and Save, so a read and a write of the file never overlap.
    mutable std::mutex mutex_;
};

}  // namespace core
