#pragma once
// The framework's localization service, reached as `GameEntry::Localization()`. When it starts
// it prepares the host bridge, chooses the language (the host's answer, else the player's
// stored choice or the editor's or device's language) and loads the dictionary "Default";
// framework forms then look their texts up here. The game's own panels use LocalizationUtility.

#include <any>
#include <span>
#include <string>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "src/core/ComponentBase.h"
#include "src/core/ILocalizationManager.h"
#include "src/core/Language.h"

namespace engine {
class Picture;
}  // namespace engine

namespace core {

class BaseComponent;
class LocalizationManager;

/// Framework component forwarding the localization operations to its manager.
class LocalizationComponent : public ComponentBase {
    LS_COMPONENT(LocalizationComponent, ComponentBase)
public:
    /// Priority of dictionary loads that name none.
    static constexpr int DefaultPriority = 0;
    /// The setting holding the player's chosen language as an integer.
    static constexpr const char* kLanguageSettingName = "App_Language5";
    /// The dictionary loaded at start and after a language change.
    static constexpr const char* kDefaultDictionaryName = "Default";

    /// Whether a language chosen by the player is stored and used next time (set in the scene).
    bool m_SaveLanguage = false;

    /// The current language.
    Language GetLanguage() const;
    /// Sets the current language (`Unspecified` becomes `English`); the table is not reloaded.
    void SetLanguage(Language language);
    /// The device's language as the parser tells it.
    Language GetSystemLanguage() const;
    /// Number of raw strings held.
    int GetDictionaryCount() const;
    /// Whether the player's choice is stored.
    bool GetSaveLanguage() const { return m_SaveLanguage; }
    /// Whether the player may change the language (decided at start).
    bool GetAllowSetLanguage() const { return m_AllowSetLanguage; }
    /// Sets whether the player may change the language, and logs it.
    void SetAllowSetLanguage(bool allow);
    /// The manager on this object, or null when it could not be made.
    ILocalizationManager* GetLocalizationManager() const;

    /// Loads the resource `dictionaryAssetName` as the dictionary `dictionaryName`.
    void LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName);
    /// The same with user data for the parser.
    void LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName,
                        const std::any& userData);
    /// The same with a priority (not used) and user data.
    void LoadDictionary(const std::string& dictionaryName, const std::string& dictionaryAssetName, int priority,
                        const std::any& userData);
    /// Parses dictionary data into the table.
    bool ParseDictionary(const DictionaryData& data);
    /// Parses dictionary data into the table, with user data for the parser.
    bool ParseDictionary(const DictionaryData& data, const std::any& userData);

    /// The raw string of `key`, or "<NoKey>" followed by the key.
    std::string GetString(const std::string& key) const;
    /// The raw string formatted with one argument.
    std::string GetString(const std::string& key, const engine::TextArg& arg0) const;
    /// The raw string formatted with two arguments.
    std::string GetString(const std::string& key, const engine::TextArg& arg0, const engine::TextArg& arg1) const;
    /// The raw string formatted with three arguments.
    std::string GetString(const std::string& key, const engine::TextArg& arg0, const engine::TextArg& arg1,
                          const engine::TextArg& arg2) const;
    /// The raw string formatted with an argument list; an empty key gives the empty text.
    std::string GetString(const std::string& key, std::span<const engine::TextArg> args) const;
    /// Whether the key is in the table.
    bool HasRawString(const std::string& key) const;
    /// The raw string unformatted, or "<NoKey>" followed by the key.
    std::string GetRawString(const std::string& key) const;
    /// Removes a raw string; false when it was absent.
    bool RemoveRawString(const std::string& key);
    /// Empties the table.
    void RemoveAllRawStrings();

    /// The picture "UiSprite/<language>/<assetName>" of the current language, or null.
    const engine::Picture* GetUiSprite(const std::string& assetName) const;
    /// Switches the language: stores it when saving is on, reloads "Default" and loads scene 1.
    void ChangeLanguage(Language language);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetLanguageSystem(const BaseComponent& baseComponent);
    void SetLanguagePlayerSelected();
    LocalizationManager* Manager() const;

    engine::Handle<LocalizationManager> m_LocalizationManager;
    bool m_AllowSetLanguage = false;
};

}  // namespace core
