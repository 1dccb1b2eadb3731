#pragma once
// All settings of the file-backed storage, as text kept sorted by name: booleans "1" or "0",
// numbers in their text form (floats with the shortest digits that read back the same value),
// text as is.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/BinaryStream.h"

namespace core {

/// Named settings held as text.
class DefaultSetting {
public:
    /// Number of settings.
    int Count() const { return static_cast<int>(m_Settings.size()); }
    /// Every name, sorted.
    std::vector<std::string> GetAllSettingNames() const;
    /// Replaces `results` with every name, sorted; a null list logs "Results is invalid.".
    void GetAllSettingNames(std::vector<std::string>* results) const;
    /// True when `name` is stored.
    bool HasSetting(std::string_view name) const;
    /// Forgets `name`; true when it was stored.
    bool RemoveSetting(std::string_view name);
    /// Forgets every setting.
    void RemoveAllSettings();

    /// The flag; a missing name logs "Setting '{0}' is not exist." and gives false.
    bool GetBool(std::string_view name) const;
    /// The flag, or `defaultValue` when missing.
    bool GetBool(std::string_view name, bool defaultValue) const;
    /// Stores "1" or "0".
    void SetBool(std::string_view name, bool value);
    /// The integer; a missing name logs "Setting '{0}' is not exist." and gives 0.
    int GetInt(std::string_view name) const;
    /// The integer, or `defaultValue` when missing.
    int GetInt(std::string_view name, int defaultValue) const;
    /// Stores the integer's decimal text.
    void SetInt(std::string_view name, int value);
    /// The float; a missing name logs "Setting '{0}' is not exist." and gives 0.
    float GetFloat(std::string_view name) const;
    /// The float, or `defaultValue` when missing.
    float GetFloat(std::string_view name, float defaultValue) const;
    /// Stores the float's shortest text.
    void SetFloat(std::string_view name, float value);
    /// The text; a missing name logs "Setting '{0}' is not exist." and gives the empty text.
    std::string GetString(std::string_view name) const;
    /// The text, or `defaultValue` when missing.
    std::string GetString(std::string_view name, std::string defaultValue) const;
    /// Stores the text.
    void SetString(std::string_view name, std::string value);

    /// Writes the count, then each name and value in name order.
    bool Serialize(BinaryStream& stream) const;
    /// Empties the settings, then reads what Serialize wrote; false (stream says why) when
    /// the data is cut short, a length or count exceeds it, or a name repeats.
    bool Deserialize(BinaryStream& stream);

private:
    const std::string* Find(std::string_view name) const;
    const std::string* FindOrWarn(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> m_Settings;
};

}  // namespace core
