#pragma once
// Typed key-value preferences kept in memory and saved as prefs.json in one folder.
// File: {"version":1,"entries":{"key":{"type":"int"|"float"|"string","value":...}}}.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Storage.h"

namespace engine {

/// The player's preferences (volume, last profile, flags...), one typed value per key.
class Prefs {
public:
    /// The file name inside the folder.
    static constexpr std::string_view kFileName = "prefs.json";
    /// Where an unreadable file is moved so the player's data is not lost.
    static constexpr std::string_view kCorruptName = "prefs.json.corrupt";

    /// Stores prefs.json in `folder`; nothing is read until Load().
    explicit Prefs(std::string folder);

    /// Replaces the entries with the file's; a missing file gives none, a corrupt one is moved aside.
    void Load();
    /// Writes every entry atomically; false (old file intact) on failure.
    bool Save();

    /// The int stored under key, or def when absent or stored as another type.
    int GetInt(std::string_view key, int def = 0) const;
    /// The float stored under key, or def when absent or stored as another type.
    float GetFloat(std::string_view key, float def = 0.0f) const;
    /// The string stored under key, or def when absent or stored as another type.
    std::string GetString(std::string_view key, std::string def = "") const;

    /// Stores an int, replacing any value and type under key.
    void SetInt(std::string_view key, int value);
    /// Stores a float, replacing any value and type under key.
    void SetFloat(std::string_view key, float value);
    /// Stores a string, replacing any value and type under key.
    void SetString(std::string_view key, std::string value);

    /// True when key holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Forgets key (nothing happens when absent).
    void DeleteKey(std::string_view key);
    /// Forgets every key.
    void DeleteAll();

    /// The folder holding prefs.json.
    const std::string& Folder() const;

private:
    using Value = std::variant<int, float, std::string>;

    bool Parse(const std::string& text);
    void SetAside(const std::string& reason);

    Storage storage_;
    std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace engine
