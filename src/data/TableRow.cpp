#include "src/data/TableRow.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace data {

std::string GetText(const nlohmann::json& row, std::string_view key) {
    if (!row.is_object()) return {};
    auto it = row.find(key);
    if (it == row.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_null()) return "null";
    return it->dump();
}

long long ParseLong(std::string_view text) {
    if (text.empty()) return 0;
    std::string_view s = text;
    // A leading '+' is allowed once; "+-5" is not a number.
    if (s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return 0;
    }
    long long v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return 0;
    return v;
}

int ParseInt(std::string_view text) {
    const long long v = ParseLong(text);
    if (v < INT32_MIN || v > INT32_MAX) return 0;  // does not fit: not a valid 32-bit integer
    return static_cast<int>(v);
}

float ParseFloat(std::string_view text) {
    // from_chars reads plain decimal text only: no locale, no leading blanks, no hex (which
    // strtof would take). Infinity and NaN texts read 0 so they never reach the game's numbers.
    std::string_view s = text;
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return 0;
    }
    if (s.empty()) return 0;
    float v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return 0;
    return v;
}

bool ParseBool(std::string_view text) {
    if (text.empty()) return false;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "false") return false;
    return true;
}

int GetInt(const nlohmann::json& row, std::string_view key) { return ParseInt(GetText(row, key)); }
long long GetLong(const nlohmann::json& row, std::string_view key) { return ParseLong(GetText(row, key)); }
float GetFloat(const nlohmann::json& row, std::string_view key) { return ParseFloat(GetText(row, key)); }
bool GetBool(const nlohmann::json& row, std::string_view key) { return ParseBool(GetText(row, key)); }

}  // namespace data
