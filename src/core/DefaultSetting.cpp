/*
 * Holds settings as a map from name to text and converts to and from bool, int and float at each
 * access. The typed setters all end in SetString, and the typed getters find the text, then parse
 * it whole. A getter without a default logs a missing name, while one with a default stays silent
 * about it; text that does not parse as the requested type is logged by both. Serialize and
 * Deserialize must keep the same order of count, names and values.
 */
#include "src/core/DefaultSetting.h"

#include <charconv>
#include <utility>

#include "engine/Log.h"
#include "engine/Text.h"

namespace core {

namespace {

// Whole-text parses: a value with trailing junk is not a number.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12ab". Empty text, a leading space or plus sign, and a value outside the range of int fail
    // as well.
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

void WarnUnreadable(std::string_view name, std::string_view kind) {
    engine::Log::Warning(engine::Format("Setting '{0}' can not be read as {1}.", name, kind));
}

// Each stored setting takes at least its two length bytes.
constexpr std::size_t kMinSettingBytes = 2;

}  // namespace

std::vector<std::string> DefaultSetting::GetAllSettingNames() const {
    std::vector<std::string> names;
    names.reserve(m_Settings.size());
    for (const auto& [name, value] : m_Settings) names.push_back(name);
    return names;
}

void DefaultSetting::GetAllSettingNames(std::vector<std::string>* results) const {
    if (!results) {
        engine::Log::Error("Results is invalid.");
        return;
    }
    *results = GetAllSettingNames();
}

bool DefaultSetting::HasSetting(std::string_view name) const { return Find(name) != nullptr; }

bool DefaultSetting::RemoveSetting(std::string_view name) {
    const auto found = m_Settings.find(name);
    if (found == m_Settings.end()) return false;
    m_Settings.erase(found);
    return true;
}

void DefaultSetting::RemoveAllSettings() { m_Settings.clear(); }

// The map's transparent comparator lets a string_view be looked up without building a string. The
// pointer dangles once that entry is erased or the map cleared, so callers parse or copy the text
// at once.
const std::string* DefaultSetting::Find(std::string_view name) const {
    const auto found = m_Settings.find(name);
    return found == m_Settings.end() ? nullptr : &found->second;
}

const std::string* DefaultSetting::FindOrWarn(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) engine::Log::Warning(engine::Format("Setting '{0}' is not exist.", name));
    return value;
}

// The false passed on is used only when text is stored but unreadable, so one call logs at most
// one warning.
bool DefaultSetting::GetBool(std::string_view name) const { return FindOrWarn(name) ? GetBool(name, false) : false; }

bool DefaultSetting::GetBool(std::string_view name, bool defaultValue) const {
    const std::string* value = Find(name);
    if (!value) return defaultValue;
    int number = 0;
    if (!ParseInt(*value, number)) {
        WarnUnreadable(name, "bool");
        return defaultValue;
    }
    // Any nonzero integer counts as true, so "2" gives true, while the word "true" is no integer
    // and gives the default.
    return number != 0;
}

void DefaultSetting::SetBool(std::string_view name, bool value) { SetString(name, value ? "1" : "0"); }

int DefaultSetting::GetInt(std::string_view name) const { return FindOrWarn(name) ? GetInt(name, 0) : 0; }

int DefaultSetting::GetInt(std::string_view name, int defaultValue) const {
    const std::string* value = Find(name);
    if (!value) return defaultValue;
    int number = 0;
    if (!ParseInt(*value, number)) {
        WarnUnreadable(name, "int");
        return defaultValue;
    }
    return number;
}

void DefaultSetting::SetInt(std::string_view name, int value) { SetString(name, std::to_string(value)); }

float DefaultSetting::GetFloat(std::string_view name) const { return FindOrWarn(name) ? GetFloat(name, 0.0f) : 0.0f; }

float DefaultSetting::GetFloat(std::string_view name, float defaultValue) const {
    const std::string* value = Find(name);
    if (!value) return defaultValue;
    float number = 0.0f;
    if (!ParseFloat(*value, number)) {
        WarnUnreadable(name, "float");
        return defaultValue;
    }
    return number;
}

void DefaultSetting::SetFloat(std::string_view name, float value) { SetString(name, engine::ToText(value)); }

std::string DefaultSetting::GetString(std::string_view name) const {
    const std::string* value = FindOrWarn(name);
    return value ? *value : std::string();
}

std::string DefaultSetting::GetString(std::string_view name, std::string defaultValue) const {
    const std::string* value = Find(name);
    return value ? *value : defaultValue;
}

void DefaultSetting::SetString(std::string_view name, std::string value) {
    m_Settings.insert_or_assign(std::string(name), std::move(value));
}

bool DefaultSetting::Serialize(BinaryStream& stream) const {
    stream.Write7BitEncodedInt(static_cast<std::uint32_t>(m_Settings.size()));
    for (const auto& [name, value] : m_Settings) {
        stream.WriteString(name);
        stream.WriteString(value);
    }
    return true;
}

// A failure leaves the entries read so far, so a caller that must keep its old settings reads into
// a separate object, as DefaultSettingHelper::Load does.
bool DefaultSetting::Deserialize(BinaryStream& stream) {
    m_Settings.clear();
    std::uint32_t count = 0;
    // The minimum size ties the count to the data: 10 settings cannot fit in fewer than 20 bytes.
    if (!stream.ReadCount(count, kMinSettingBytes)) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        std::string value;
        if (!stream.ReadString(name) || !stream.ReadString(value)) return false;
        // emplace leaves a name already present unchanged and reports it in second, which is how a
        // repeat is found.
        if (!m_Settings.emplace(std::move(name), std::move(value)).second)
            return stream.Fail("setting name repeats");
    }
    return true;
}

}  // namespace core
