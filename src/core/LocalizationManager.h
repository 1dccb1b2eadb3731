#pragma once
// The framework's table of raw strings for the current language. It sits on the localization
// component's object and is filled by the installed parser; lookups never fail loudly: a missing
// key gives "<NoKey>" followed by the key, a formatting fault "<Error>" followed by the details.

#include <any>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "src/core/ComponentBase.h"
#include "src/core/ILocalizationManager.h"

namespace core {

/// The localization manager: raw strings by key, the current language and the parser.
class LocalizationManager : public ComponentBase, public ILocalizationManager {
    LS_COMPONENT(LocalizationManager, ComponentBase)
public:
    /// The current language (`Unspecified` until set).
    Language GetLanguage() const override { return m_Language; }
    /// Sets the current language; `Unspecified` becomes `English`. The table is not reloaded.
    void SetLanguage(Language language) override;
    /// The device's language as the parser tells it; `Unspecified` (with an error) without one.
    Language GetSystemLanguage() const override;
    /// Number of raw strings held.
    int GetDictionaryCount() const override { return static_cast<int>(m_Dictionary.size()); }

    /// Installs the parser and hands it this table; nothing given keeps the one before.
    void SetLocalizationHelper(std::unique_ptr<ILocalizationHelper> localizationHelper) override;
    /// The installed parser, or null.
    ILocalizationHelper* GetLocalizationHelper() const { return m_LocalizationHelper.get(); }

    using ILocalizationManager::LoadDictionary;
    /// Loads the text resource `assetName` and parses it; a missing resource leaves the table as it is.
    void LoadDictionary(const std::string& assetName, int priority, const std::any& userData) override;
    using ILocalizationManager::ParseDictionary;
    /// Parses dictionary data with the installed parser; false without one or on a failure.
    bool ParseDictionary(const DictionaryData& data, const std::any& userData) override;

    /// The raw string of `key`, or "<NoKey>" followed by the key.
    std::string GetString(const std::string& key) const override;
    /// The raw string formatted with one argument.
    std::string GetString(const std::string& key, const engine::TextArg& arg0) const override;
    /// The raw string formatted with two arguments.
    std::string GetString(const std::string& key, const engine::TextArg& arg0,
                          const engine::TextArg& arg1) const override;
    /// The raw string formatted with three arguments.
    std::string GetString(const std::string& key, const engine::TextArg& arg0, const engine::TextArg& arg1,
                          const engine::TextArg& arg2) const override;
    /// The raw string formatted with an argument list; an empty key gives the empty text.
    std::string GetString(const std::string& key, std::span<const engine::TextArg> args) const override;

    /// Whether the key is in the table.
    bool HasRawString(const std::string& key) const override;
    /// The raw string unformatted, or "<NoKey>" followed by the key.
    std::string GetRawString(const std::string& key) const override;
    /// Stores a raw string; false when the key is already there (the first value wins).
    bool AddRawString(const std::string& key, const std::string& value) override;
    /// Removes a raw string; false when it was absent.
    bool RemoveRawString(const std::string& key) override;
    /// Empties the table.
    void RemoveAllRawStrings() override { m_Dictionary.clear(); }

private:
    std::string Formatted(const std::string& key, std::span<const engine::TextArg> args) const;

    std::unordered_map<std::string, std::string> m_Dictionary;
    std::unique_ptr<ILocalizationHelper> m_LocalizationHelper;
    Language m_Language = Language::Unspecified;
};

}  // namespace core
