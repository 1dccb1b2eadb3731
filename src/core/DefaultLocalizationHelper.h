#pragma once
// The framework's plain dictionary parser: tab-separated text rows, or length-prefixed
// (key, value) pairs given as bytes; it also tells the device's language.
//
// Device language: the setting "deviceLanguage" (a locale text such as "zh_CN") when present,
// else the locale of the environment: LC_ALL, LC_MESSAGES, LANG, the first that is set and not
// empty. Chinese, unless written in traditional characters, gives `ChineseSimplified`; any other
// language, and a locale that cannot be told, gives `English`; a language part that is no
// language code gives `Unspecified`.

#include <any>
#include <string>
#include <string_view>

#include "src/core/LocalizationHelperBase.h"

namespace core {

/// Parser of the tab-separated and byte dictionary formats.
class DefaultLocalizationHelper : public LocalizationHelperBase {
public:
    /// The row ends of the text format, longest first.
    static constexpr std::string_view RowSplitSeparator[] = {"\r\n", "\r", "\n"};
    /// The column separator of the text format.
    static constexpr char ColumnSplitSeparator = '\t';
    /// Columns of every row of the text format (the key is the 2nd, the value the 4th).
    static constexpr int ColumnCount = 4;

    /// The device's language mapped to the game's languages.
    Language GetSystemLanguage() const override;
    using LocalizationHelperBase::LoadDictionary;
    /// Parses a loaded text resource through the manager; false for anything else.
    bool LoadDictionary(const std::string& dictionaryName, const std::string& assetName,
                        const engine::Asset* dictionaryObject, const std::any& userData) override;
    /// Text: tab-separated rows; bytes: length-prefixed (key, value) pairs until the end.
    bool ParseDictionary(const DictionaryData& data, const std::any& userData) override;
    /// Unloads a text resource; anything else is logged as an error.
    void ReleaseDictionaryAsset(const engine::Asset* asset) override;

    /// The device's locale, normalized ("zh_CN"); empty when it cannot be told.
    static std::string DeviceLocale();
    /// The game's language for a normalized locale ("zh_TW" gives `English`).
    static Language LanguageOfLocale(std::string_view locale);
};

}  // namespace core
