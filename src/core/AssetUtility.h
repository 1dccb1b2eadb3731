#pragma once
// Resource paths of the framework's assets. Only the dictionary and picture paths are used by
// the game; they carry the language's name ("ChineseSimplified", "English").

#include <string>
#include <string_view>

#include "src/core/Language.h"

namespace core {

/// Builds resource paths from asset names.
class AssetUtility {
public:
    /// "Assets/GameMain/Configs/<name>.bytes" when `fromBytes`, else ".txt".
    static std::string GetConfigAsset(std::string_view name, bool fromBytes);
    /// "Assets/GameMain/DataTables/<name>.bytes" when `fromBytes`, else ".txt".
    static std::string GetDataTableAsset(std::string_view name, bool fromBytes);
    /// "Localization/<language>/Dictionaries/<name>" (`fromBytes` is not used).
    static std::string GetDictionaryAsset(std::string_view name, bool fromBytes, Language language);
    /// "UiSprite/<language>/<name>" (`fromBytes` is not used).
    static std::string GetUiSpriteAsset(std::string_view name, bool fromBytes, Language language);
    /// "Assets/GameMain/Fonts/<name>.ttf".
    static std::string GetFontAsset(std::string_view name);
    /// "Assets/GameMain/Scenes/<name>" with the engine's scene-file extension.
    static std::string GetSceneAsset(std::string_view name);
    /// "Assets/GameMain/Music/<name>.mp3".
    static std::string GetMusicAsset(std::string_view name);
    /// "Assets/GameMain/Sounds/<name>.wav".
    static std::string GetSoundAsset(std::string_view name);
    /// "Assets/GameMain/Entities/<name>" with the engine's object-template extension.
    static std::string GetEntityAsset(std::string_view name);
    /// "Assets/GameMain/UI/UIForms/<name>" with the engine's object-template extension.
    static std::string GetUIFormAsset(std::string_view name);
    /// "Assets/GameMain/UI/UISounds/<name>.wav".
    static std::string GetUISoundAsset(std::string_view name);

    /// The language's name as used in paths; its number when it has no name.
    static std::string LanguageName(Language language);
};

}  // namespace core
