#include "src/archive/ArchiveValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/Log.h"
#include "src/core/TextUtil.h"
#include "src/core/Utility1.h"

namespace archive {

namespace {

using core::EqualsIgnoreCase;
using core::TrimBlanks;

// The section the loader is reading on this thread; empty outside a load.
thread_local std::string t_section;

// Bad values come from a damaged or hand-edited file and may be anything: a warning names where
// the value is, never the value.
std::string Where(std::string_view key) {
    std::string where = "Archive ";
    if (!t_section.empty()) where += "section \"" + t_section + "\", ";
    where += "field \"" + std::string(key) + "\"";
    return where;
}

// A whole decimal integer of type I (optional sign, surrounding blanks allowed), or nullopt.
// An integer too large for I is logged: it is a real value that would otherwise vanish silently.
template <class I>
std::optional<I> ParseWhole(std::string_view text, std::string_view key) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    I value = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range && ptr == end) {
        engine::Log::Warning(Where(key) + ": the value is out of range; using 0");
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

template <class I>
I ReadInteger(const nlohmann::json& node, std::string_view key) {
    const std::optional<std::string> text = ArchiveValue::StoredText(node, key);
    if (!text) return 0;
    return ParseWhole<I>(*text, key).value_or(0);
}

template <class I>
I ReadIntegerKept(const nlohmann::json& node, std::string_view key, I current) {
    const std::optional<std::string> text = ArchiveValue::StoredText(node, key);
    if (!text || text->empty()) return current;
    return ParseWhole<I>(*text, key).value_or(0);
}

bool FlagOfText(std::string_view text) {
    if (text.empty()) return false;
    return !EqualsIgnoreCase(TrimBlanks(text), "false");
}

}  // namespace

ArchiveValue::SectionScope::SectionScope(std::string section) : previous_(std::move(t_section)) {
    t_section = std::move(section);
}

ArchiveValue::SectionScope::~SectionScope() { t_section = std::move(previous_); }

std::optional<std::string> ArchiveValue::StoredText(const nlohmann::json& node, std::string_view key) {
    return core::Utility1::NodeText(node, key);
}

std::string ArchiveValue::Text(const nlohmann::json& node, std::string_view key) {
    return StoredText(node, key).value_or(std::string());
}

std::string ArchiveValue::TextKept(const nlohmann::json& node, std::string_view key, std::string current) {
    std::optional<std::string> text = StoredText(node, key);
    if (!text || text->empty() || *text == "null" || *text == "0") return current;
    return std::move(*text);
}

int ArchiveValue::Integer(const nlohmann::json& node, std::string_view key) { return ReadInteger<int>(node, key); }

int ArchiveValue::IntegerKept(const nlohmann::json& node, std::string_view key, int current) {
    return ReadIntegerKept<int>(node, key, current);
}

long long ArchiveValue::Integer64(const nlohmann::json& node, std::string_view key) {
    return ReadInteger<long long>(node, key);
}

long long ArchiveValue::IntegerKept64(const nlohmann::json& node, std::string_view key, long long current) {
    return ReadIntegerKept<long long>(node, key, current);
}

bool ArchiveValue::Flag(const nlohmann::json& node, std::string_view key) {
    const std::optional<std::string> text = StoredText(node, key);
    return text && FlagOfText(*text);
}

bool ArchiveValue::FlagKept(const nlohmann::json& node, std::string_view key, bool current) {
    const std::optional<std::string> text = StoredText(node, key);
    if (!text || text->empty()) return current;
    return FlagOfText(*text);
}

float ArchiveValue::Real(const nlohmann::json& node, std::string_view key) {
    const std::optional<std::string> text = StoredText(node, key);
    if (!text) return 0.0f;
    std::string_view t = TrimBlanks(*text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return 0.0f;
    float value = 0.0f;
    const char* const end = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(t.data(), end, value);
    // "nan" and "inf" parse but would poison every sum they enter.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return 0.0f;
    return value;
}

engine::DateTime ArchiveValue::Date(const nlohmann::json& node, std::string_view key, engine::DateTime fallback) {
    return ParseDate(Text(node, key), fallback, key);
}

engine::DateTime ArchiveValue::ParseDate(std::string_view text, engine::DateTime fallback, std::string_view what) {
    if (const std::optional<engine::DateTime> date = engine::DateTime::ParseDate(text)) return *date;
    engine::Log::Warning(Where(what) + ": the value is not a yyyy-MM-dd date; using " + fallback.ToDateText());
    return fallback;
}

std::string ArchiveValue::IntegerText(long long value) { return std::to_string(value); }

std::string ArchiveValue::FlagText(bool value) { return value ? "True" : "False"; }

std::string ArchiveValue::RealText(float value) {
    if (!std::isfinite(value)) {
        engine::Log::Warning("Archive real value is not finite; writing 0.0");
        return "0.0";
    }
    // Fixed form: the text always reads back as a plain decimal, never with an exponent.
    char buffer[128];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0.0";
    std::string text(buffer, ptr);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::string ArchiveValue::DateText(const engine::DateTime& value) { return value.ToDateText(); }

}  // namespace archive
