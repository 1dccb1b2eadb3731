#pragma once
// Build settings that are secrets or addresses (archive key, analytics key, service and store
// addresses), read once at start from one JSON object. Values never reach the log.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The build's secret and address settings.
class Settings {
public:
    /// Environment variable naming the settings file when no --settings is given.
    static constexpr const char* kEnvVar = "LONGSHOT_SETTINGS";

    /// Reads a JSON object file; false with an error naming only the path (values kept as before).
    bool LoadFile(const std::string& path);
    /// Replaces the values with `object`; anything but an object gives empty settings.
    void LoadJson(nlohmann::json object);

    /// True when key is present (any type).
    bool Has(std::string_view key) const;
    /// The string under key, or def when absent or not a string.
    std::string GetString(std::string_view key, std::string def = "") const;
    /// The integer under key, or def when absent or not an integer.
    long long GetInt(std::string_view key, long long def = 0) const;
    /// The boolean under key, or def when absent or not a boolean.
    bool GetBool(std::string_view key, bool def = false) const;
    /// Every value as loaded.
    const nlohmann::json& Raw() const;

    /// The --settings path when non-empty, else $LONGSHOT_SETTINGS when non-empty, else <resourcesDir>/Config/settings.json.
    static std::string ResolvePath(const std::string& commandLinePath, const std::string& resourcesDir);

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
