#pragma once
// The framework's localization: one table of raw strings for the current language, filled from
// dictionary resources by an exchangeable parser and looked up by key.

#include <any>
#include <memory>
#include <span>
#include <string>

#include "engine/Text.h"
#include "src/core/ILocalizationHelper.h"
#include "src/core/Language.h"

namespace core {

/// The localization manager's operations; the localization component forwards to them.
class ILocalizationManager {
public:
    /// Managers are used through this interface.
    virtual ~ILocalizationManager() = default;

    /// The current language.
    virtual Language GetLanguage() const = 0;
    /// Sets the current language; `Unspecified` becomes `English`. The table is not reloaded.
    virtual void SetLanguage(Language language) = 0;
    /// The device's language as the parser tells it.
    virtual Language GetSystemLanguage() const = 0;
    /// Number of raw strings held.
    virtual int GetDictionaryCount() const = 0;

    /// Installs the parser; nothing given keeps the one installed before.
    virtual void SetLocalizationHelper(std::unique_ptr<ILocalizationHelper> localizationHelper) = 0;

    /// Loads and parses the text resource `assetName` (priority and user data are not used).
    virtual void LoadDictionary(const std::string& assetName, int priority, const std::any& userData) = 0;
    /// The same with priority 0 and no user data.
    void LoadDictionary(const std::string& assetName) { LoadDictionary(assetName, 0, std::any()); }
    /// The same with no user data.
    void LoadDictionary(const std::string& assetName, int priority) { LoadDictionary(assetName, priority, std::any()); }
    /// The same with priority 0.
    void LoadDictionary(const std::string& assetName, const std::any& userData) { LoadDictionary(assetName, 0, userData); }

    /// Parses dictionary data with the installed parser; false without one or on a failure.
    virtual bool ParseDictionary(const DictionaryData& data, const std::any& userData) = 0;
    /// The same with no user data.
    bool ParseDictionary(const DictionaryData& data) { return ParseDictionary(data, std::any()); }

    /// The raw string of `key`, or "<NoKey>" followed by the key.
    virtual std::string GetString(const std::string& key) const = 0;
    /// The raw string formatted with one argument ("<NoKey>..." or "<Error>..." on failure).
    virtual std::string GetString(const std::string& key, const engine::TextArg& arg0) const = 0;
    /// The raw string formatted with two arguments.
    virtual std::string GetString(const std::string& key, const engine::TextArg& arg0,
                                  const engine::TextArg& arg1) const = 0;
    /// The raw string formatted with three arguments.
    virtual std::string GetString(const std::string& key, const engine::TextArg& arg0, const engine::TextArg& arg1,
                                  const engine::TextArg& arg2) const = 0;
    /// The raw string formatted with an argument list; an empty key gives the empty text.
    virtual std::string GetString(const std::string& key, std::span<const engine::TextArg> args) const = 0;

    /// Whether the key is in the table.
    virtual bool HasRawString(const std::string& key) const = 0;
    /// The raw string unformatted, or "<NoKey>" followed by the key.
    virtual std::string GetRawString(const std::string& key) const = 0;
    /// Stores a raw string; false when the key is already there (the first value wins).
    virtual bool AddRawString(const std::string& key, const std::string& value) = 0;
    /// Removes a raw string; false when it was absent.
    virtual bool RemoveRawString(const std::string& key) = 0;
    /// Empties the table.
    virtual void RemoveAllRawStrings() = 0;
};

}  // namespace core
