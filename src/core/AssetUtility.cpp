/*
 * Turns asset names into resource paths by pure string building: no file is looked up and no name
 * is checked, so an empty font name gives "Assets/GameMain/Fonts/.ttf". Paths with a choice of
 * suffix or a language go through `engine::Format`, the fixed ones through `Join`. The language
 * paths get their folder from `LanguageName`.
 */
#include "src/core/AssetUtility.h"

#include <optional>

#include "engine/Text.h"
#include "src/core/EnumUtility.h"

namespace core {

namespace {

// The engine's file suffixes of scenes and object templates (see engine/Resources.h).
constexpr std::string_view kSceneExtension = ".scene.json";
// Shared by entities and UI forms, so a change here moves both.
constexpr std::string_view kTemplateExtension = ".prefab.json";

// Reserves the full length first, so the appends don't reallocate; `c` may be left out when there
// is no suffix.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

}  // namespace

std::string AssetUtility::GetConfigAsset(std::string_view name, bool fromBytes) {
    return engine::Format("Assets/GameMain/Configs/{0}.{1}", name, fromBytes ? "bytes" : "txt");
}

std::string AssetUtility::GetDataTableAsset(std::string_view name, bool fromBytes) {
    return engine::Format("Assets/GameMain/DataTables/{0}.{1}", name, fromBytes ? "bytes" : "txt");
}

// Unlike the config and table paths, this one has neither the "Assets/GameMain/" root nor a
// suffix.
std::string AssetUtility::GetDictionaryAsset(std::string_view name, bool /*fromBytes*/, Language language) {
    return engine::Format("Localization/{0}/Dictionaries/{1}", LanguageName(language), name);
}

std::string AssetUtility::GetUiSpriteAsset(std::string_view name, bool /*fromBytes*/, Language language) {
    return engine::Format("UiSprite/{0}/{1}", LanguageName(language), name);
}

std::string AssetUtility::GetFontAsset(std::string_view name) { return Join("Assets/GameMain/Fonts/", name, ".ttf"); }

std::string AssetUtility::GetSceneAsset(std::string_view name) {
    return Join("Assets/GameMain/Scenes/", name, kSceneExtension);
}

std::string AssetUtility::GetMusicAsset(std::string_view name) { return Join("Assets/GameMain/Music/", name, ".mp3"); }

std::string AssetUtility::GetSoundAsset(std::string_view name) { return Join("Assets/GameMain/Sounds/", name, ".wav"); }

std::string AssetUtility::GetEntityAsset(std::string_view name) {
    return Join("Assets/GameMain/Entities/", name, kTemplateExtension);
}

std::string AssetUtility::GetUIFormAsset(std::string_view name) {
    return Join("Assets/GameMain/UI/UIForms/", name, kTemplateExtension);
}

std::string AssetUtility::GetUISoundAsset(std::string_view name) {
    return Join("Assets/GameMain/UI/UISounds/", name, ".wav");
}

// Falls back to the number, so a language value without a name still gives a usable folder: a
// nameless 99 would make "UiSprite/99/logo" for the picture "logo".
std::string AssetUtility::LanguageName(Language language) {
    const std::optional<std::string> name = EnumUtility::EnumConvertToString(language);
    return name ? *name : std::to_string(EnumUtility::EnumConvertToInt(language));
}

}  // namespace core
