/*
 * Works out the game's language from the device's locale, and turns dictionary data into raw
 * strings held by the localization manager. LoadDictionary passes a text asset's content to the
 * manager's ParseDictionary; the ParseDictionary here takes text or bytes and hands each key and
 * value to AddRawString. Parsing stops at the first bad row, damaged length or refused key, and
 * pairs added before that point are not taken back. For the language, DeviceLocale settles on one
 * locale and LanguageOfLocale maps it.
 */
#include "src/core/DefaultLocalizationHelper.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "src/core/ILocalizationManager.h"

namespace core {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a signed char holds for bytes above 0x7F.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The first variable that is set and not empty decides, even when it reads as no locale ("C").
std::string EnvironmentLocale(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value) return engine::Device::NormalizeLocale(value);
    }
    return {};
}

// The views point into the given text, so it must outlive the result. Text that ends in a row end
// yields a last empty row, and empty text yields one empty row; ParseDictionary skips both.
std::vector<std::string_view> SplitRows(std::string_view text) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            rows.push_back(text.substr(start));
            break;
        }
        rows.push_back(text.substr(start, end - start));
        // A \r\n pair counts as one row end: in "a\r\nb" the break is at 1 and the next row starts
        // at 3. Stepping by 1 would add an empty row.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return rows;
}

// Empty columns are kept, so the count is the number of separators plus one: a row of three tabs
// alone still gives four columns.
std::vector<std::string_view> SplitColumns(std::string_view row) {
    std::vector<std::string_view> columns;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = row.find(DefaultLocalizationHelper::ColumnSplitSeparator, start);
        columns.push_back(row.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return columns;
        start = end + 1;
    }
}

// Reads the byte format one length-prefixed string at a time; every length is checked against
// the bytes that remain, so a damaged file stops the read instead of running past its end.
class ByteReader {
public:
    explicit ByteReader(const DictionaryBytes& bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    // False with `error` set when the data ends early or a length is malformed.
    bool ReadString(std::string& out, std::string& error) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        // Each byte carries seven bits of the length, lowest first, and its top bit says that more
        // follow: 0xAC 0x02 gives 44 + (2 << 7) = 300. Shift 28 belongs to the fifth and last byte
        // allowed.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                error = engine::Format("the length at byte {0} is longer than five bytes", at);
                return false;
            }
            if (pos_ >= bytes_.size()) {
                error = engine::Format("the data ends inside the length at byte {0}", at);
                return false;
            }
            const std::uint8_t b = bytes_[pos_++];
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        // pos_ never passes the size, so this subtraction cannot wrap, while comparing pos_ +
        // length could overflow where size_t has 32 bits.
        if (length > bytes_.size() - pos_) {
            error = engine::Format("the string at byte {0} needs {1} bytes but only {2} remain", at, length,
                                   bytes_.size() - pos_);
            return false;
        }
        out.assign(reinterpret_cast<const char*>(bytes_.data()) + pos_, length);
        pos_ += length;
        return true;
    }

private:
    const DictionaryBytes& bytes_;
    std::size_t pos_ = 0;
};

void LogAddFailure(const std::string& key) {
    engine::Log::Warning(
        engine::Format("Can not add raw string with dictionary key '{0}' which may be invalid or duplicate.", key));
}

}  // namespace

Language DefaultLocalizationHelper::GetSystemLanguage() const { return LanguageOfLocale(DeviceLocale()); }

std::string DefaultLocalizationHelper::DeviceLocale() {
    if (engine::Engine* engine = engine::Engine::Current()) {
        const std::string configured = engine->GetSettings().GetString("deviceLanguage");
        if (!configured.empty()) return engine::Device::NormalizeLocale(configured);
    }
    const std::string reported = engine::Device::Current().SystemLocale();
    // The device reads LC_ALL, then LANG; an answer that differs from those is its own override.
    if (reported != EnvironmentLocale({"LC_ALL", "LANG"})) return reported;
    // LC_MESSAGES gets its turn here: with LC_ALL unset, LC_MESSAGES zh_CN and LANG en_US, a
    // device that reports en_US still gives zh_CN.
    return EnvironmentLocale({"LC_ALL", "LC_MESSAGES", "LANG"});
}

Language DefaultLocalizationHelper::LanguageOfLocale(std::string_view locale) {
    if (locale.empty()) return Language::English;  // the device cannot tell
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = locale.find_first_of("_-", start);
        parts.push_back(Lower(locale.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::string& language = parts.front();
    // A locale such as "C" fails on its length and ends as Unspecified.
    const bool code = language.size() >= 2 && language.size() <= 3 &&
                      std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!code) return Language::Unspecified;
    if (language != "zh") return Language::English;
    bool simplified = false;
    bool traditional = false;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        simplified = simplified || parts[i] == "hans";
        traditional = traditional || parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo";
    }
    // An explicit hans outweighs the region: zh_Hans_HK gives ChineseSimplified, while zh_HK and
    // zh_Hant give English. A plain zh sets neither flag and counts as simplified.
    return traditional && !simplified ? Language::English : Language::ChineseSimplified;
}

bool DefaultLocalizationHelper::LoadDictionary(const std::string& dictionaryName, const std::string& /*assetName*/,
                                               const engine::Asset* dictionaryObject, const std::any& userData) {
    // The cast gives null for a null object as well as for another asset type, so one check covers
    // both.
    const auto* text = dynamic_cast<const engine::TextAsset*>(dictionaryObject);
    if (!text) {
        engine::Log::Warning(engine::Format("Dictionary object '{0}' is invalid.", dictionaryName));
        return false;
    }
    ILocalizationManager* manager = GetLocalizationManager();
    return manager && manager->ParseDictionary(text->Text(), userData);
}

bool DefaultLocalizationHelper::ParseDictionary(const DictionaryData& data, const std::any& /*userData*/) {
    ILocalizationManager* manager = GetLocalizationManager();
    if (!manager) return false;
    if (const auto* bytes = std::get_if<DictionaryBytes>(&data)) {
        ByteReader reader(*bytes);
        std::string key;
        std::string value;
        std::string error;
        // Empty data is a valid dictionary with no pairs. The end is tested only between pairs, so
        // a key without a value makes the second read fail.
        while (!reader.AtEnd()) {
            if (!reader.ReadString(key, error) || !reader.ReadString(value, error)) {
                engine::Log::Warning(engine::Format("Can not parse dictionary data with exception '{0}'.", error));
                return false;
            }
            if (!manager->AddRawString(key, value)) {
                LogAddFailure(key);
                return false;
            }
        }
        return true;
    }
    const std::string& text = std::get<std::string>(data);
    for (std::string_view row : SplitRows(text)) {
        // Skipped before the column check, so blank rows and # notes need not have four columns.
        if (row.empty() || row.front() == '#') continue;
        const std::vector<std::string_view> columns = SplitColumns(row);
        // The match is exact: a tab inside a value makes a fifth column and fails the whole parse.
        if (static_cast<int>(columns.size()) != ColumnCount) {
            engine::Log::Warning(engine::Format("Can not parse dictionary '{0}'.", text));
            return false;
        }
        const std::string key(columns[1]);
        if (!manager->AddRawString(key, std::string(columns[3]))) {
            LogAddFailure(key);
            return false;
        }
    }
    return true;
}

void DefaultLocalizationHelper::ReleaseDictionaryAsset(const engine::Asset* asset) {
    engine::Engine* engine = engine::Engine::Current();
    if (dynamic_cast<const engine::TextAsset*>(asset) && engine) {
        engine->GetResources().Unload(asset->Name());
        return;
    }
    engine::Log::Error(engine::Format("The released resource '{0}' is empty.", asset ? asset->Name() : std::string()));
}

}  // namespace core
