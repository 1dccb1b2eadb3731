/*
 * Keeps the raw strings in a hash map, loads text resources and has the installed parser turn them
 * into entries. LoadDictionary leads to ParseDictionary, which refuses to work until
 * SetLocalizationHelper has supplied a parser. Lookups that find no entry or cannot format it
 * return a marker text in place of the string.
 */
#include "src/core/LocalizationManager.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(LocalizationManager, "core.LocalizationManager") {}

namespace {

constexpr const char* kNoHelper = "You must set localization helper first.";

void LogInvalidKey() { engine::Log::Error("Key is invalid."); }

std::string NoKey(const std::string& key) { return engine::Format("<NoKey>{0}", key); }

}  // namespace

void LocalizationManager::SetLanguage(Language language) {
    // Once this has run, the current language is a real one, which the resource paths built from
    // it rely on.
    m_Language = language == Language::Unspecified ? Language::English : language;
}

Language LocalizationManager::GetSystemLanguage() const {
    if (!m_LocalizationHelper) {
        engine::Log::Error(kNoHelper);
        return Language::Unspecified;
    }
    return m_LocalizationHelper->GetSystemLanguage();
}

void LocalizationManager::SetLocalizationHelper(std::unique_ptr<ILocalizationHelper> localizationHelper) {
    if (!localizationHelper) {
        engine::Log::Error("Localization helper is invalid.");
        return;
    }
    // The parser gets a plain pointer back to its owner, so it must not use it after this manager
    // is gone. The move below destroys the former parser.
    localizationHelper->SetLocalizationManager(this);
    m_LocalizationHelper = std::move(localizationHelper);
}

// No current engine counts as a missing resource. Nothing here empties the table, so a caller that
// switches language has to do that first.
void LocalizationManager::LoadDictionary(const std::string& assetName, int /*priority*/, const std::any& /*userData*/) {
    engine::Engine* engine = engine::Engine::Current();
    const engine::TextAsset* asset = engine ? engine->GetResources().Load<engine::TextAsset>(assetName) : nullptr;
    if (!asset) {
        engine::Log::Error(engine::Format("没有语言配置：{0}", assetName));
        return;
    }
    // On a failure the parser has said why.
    if (ParseDictionary(asset->Text(), assetName)) engine::Log::Info(engine::Format("解析语言配置{0}成功.", assetName));
}

bool LocalizationManager::ParseDictionary(const DictionaryData& data, const std::any& userData) {
    if (!m_LocalizationHelper) {
        engine::Log::Error(kNoHelper);
        return false;
    }
    return m_LocalizationHelper->ParseDictionary(data, userData);
}

// An empty key is logged but still looked up, so it gives "<NoKey>" alone unless an entry with an
// empty key exists.
std::string LocalizationManager::GetString(const std::string& key) const {
    if (key.empty()) LogInvalidKey();
    const auto it = m_Dictionary.find(key);
    return it == m_Dictionary.end() ? NoKey(key) : it->second;
}

std::string LocalizationManager::GetString(const std::string& key, const engine::TextArg& arg0) const {
    if (key.empty()) LogInvalidKey();
    // The array lives until the call returns, which is long enough for the span that Formatted
    // takes over it.
    const std::array<engine::TextArg, 1> args{arg0};
    return Formatted(key, args);
}

std::string LocalizationManager::GetString(const std::string& key, const engine::TextArg& arg0,
                                           const engine::TextArg& arg1) const {
    if (key.empty()) LogInvalidKey();
    const std::array<engine::TextArg, 2> args{arg0, arg1};
    return Formatted(key, args);
}

std::string LocalizationManager::GetString(const std::string& key, const engine::TextArg& arg0,
                                           const engine::TextArg& arg1, const engine::TextArg& arg2) const {
    if (key.empty()) LogInvalidKey();
    const std::array<engine::TextArg, 3> args{arg0, arg1, arg2};
    return Formatted(key, args);
}

std::string LocalizationManager::GetString(const std::string& key, std::span<const engine::TextArg> args) const {
    // An empty key ends here, while the overloads with fixed arguments log it and go on to the
    // table.
    if (key.empty()) {
        LogInvalidKey();
        return {};
    }
    return Formatted(key, args);
}

// Shared by the overloads with arguments. If formatting the raw string "{1} coins" of key "Gold"
// with the single argument 5 fails, the result is "<Error>Gold,{1} coins,5," followed by the
// formatter's message.
std::string LocalizationManager::Formatted(const std::string& key, std::span<const engine::TextArg> args) const {
    const auto it = m_Dictionary.find(key);
    if (it == m_Dictionary.end()) return NoKey(key);
    const engine::FormatResult result = engine::TryFormat(it->second, args);
    if (result.ok) return result.text;
    // Key, raw string, each argument and the fault, comma-joined, so a broken entry is visible on screen.
    std::string text = engine::Format("<Error>{0},{1}", key, it->second);
    for (const engine::TextArg& arg : args) text += "," + engine::ToText(arg);
    text += "," + result.error;
    return text;
}

bool LocalizationManager::HasRawString(const std::string& key) const {
    if (key.empty()) LogInvalidKey();
    // Tells a missing key from an entry whose text merely looks like the "<NoKey>" marker.
    return m_Dictionary.contains(key);
}

std::string LocalizationManager::GetRawString(const std::string& key) const {
    if (key.empty()) LogInvalidKey();
    const auto it = m_Dictionary.find(key);
    return it == m_Dictionary.end() ? NoKey(key) : it->second;
}

// try_emplace leaves an existing entry untouched, and its second result tells whether the pair
// went in: adding the same key twice gives true, then false.
bool LocalizationManager::AddRawString(const std::string& key, const std::string& value) {
    return m_Dictionary.try_emplace(key, value).second;
}

bool LocalizationManager::RemoveRawString(const std::string& key) { return m_Dictionary.erase(key) > 0; }

}  // namespace core
