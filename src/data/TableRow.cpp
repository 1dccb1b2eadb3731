#include "src/data/TableRow.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace data {

namespace {
thread_local RowScope* t_row = nullptr;
}  // namespace

// Reaches the open row's scope for the cell rules below.
struct RowContext {
    // Table texts may hold anything; quoted with control bytes escaped and bad UTF-8 replaced.
    static std::string Quote(std::string_view text) {
        return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    static std::string Where(std::string_view column) {
        std::string where = "Table ";
        if (t_row) where += Quote(t_row->table_) + ", row " + std::to_string(t_row->index_ + 1) + ", ";
        return where + "column " + Quote(column);
    }
    // A guarded column refuses the open row; any other reads 0.
    static void Bad(std::string_view column, std::string_view problem, bool guarded) {
        if (guarded && t_row) {
            t_row->refused_ = true;
            engine::Log::Warning(Where(column) + ": " + std::string(problem) + "; the row is refused");
            return;
        }
        engine::Log::Warning(Where(column) + ": " + std::string(problem) + "; using 0");
    }
    static void Refuse(std::string_view column, std::string_view problem) {
        if (t_row) t_row->refused_ = true;
        engine::Log::Warning(Where(column) + ": " + std::string(problem) + "; the row is refused");
    }
};

RowScope::RowScope(std::string_view table, std::size_t index) : table_(table), index_(index), previous_(t_row) {
    t_row = this;
}

RowScope::~RowScope() { t_row = previous_; }

bool HasKeyCells(const nlohmann::json& row, std::initializer_list<std::string_view> columns) {
    for (std::string_view column : columns) {
        const auto it = row.is_object() ? row.find(column) : row.end();
        if (it == row.end() || it->is_null() || (it->is_string() && it->get_ref<const std::string&>().empty())) {
            RowContext::Refuse(column, "the key is missing");
            return false;
        }
    }
    return true;
}

std::string GetText(const nlohmann::json& row, std::string_view key) {
    if (!row.is_object()) return {};
    auto it = row.find(key);
    if (it == row.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_null()) return "null";
    return it->dump();
}

namespace {

// The text without one leading '+'; nothing for "+-5" or an empty text.
std::optional<std::string_view> Unsigned(std::string_view s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    return s;
}

std::optional<long long> TryLong(std::string_view text) {
    const std::optional<std::string_view> s = Unsigned(text);
    if (!s) return std::nullopt;
    long long v = 0;
    auto [ptr, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
    if (ec != std::errc() || ptr != s->data() + s->size()) return std::nullopt;
    return v;
}

std::optional<int> TryInt(std::string_view text) {
    const std::optional<long long> v = TryLong(text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;  // does not fit a 32-bit integer
    return static_cast<int>(*v);
}

// from_chars reads plain decimal text only: no locale, no leading blanks, no hex (which strtof
// would take). Infinity and NaN never reach the game's numbers.
std::optional<float> TryFloat(std::string_view text) {
    const std::optional<std::string_view> s = Unsigned(text);
    if (!s) return std::nullopt;
    float v = 0;
    auto [ptr, ec] = std::from_chars(s->data(), s->data() + s->size(), v, std::chars_format::general);
    if (ec != std::errc() || ptr != s->data() + s->size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Why the cell's text is no number of the column's kind.
std::string Problem(const nlohmann::json& cell, std::string_view text, bool integer, double limit) {
    if (!cell.is_number() && !cell.is_string()) return "the value is not a number (wrong JSON type)";
    const std::optional<std::string_view> s = Unsigned(text);
    double v = 0;
    if (s) {
        auto [ptr, ec] = std::from_chars(s->data(), s->data() + s->size(), v, std::chars_format::general);
        if (ptr == s->data() + s->size()) {
            if (ec == std::errc::result_out_of_range || !std::isfinite(v) || std::fabs(v) > limit)
                return "the value is out of range";
            if (integer && std::trunc(v) != v) return "the value is a fraction in an integer column";
            if (integer) return "the value is not written as a whole number";
        }
    }
    return "the value is not a number";
}

bool Guarded(std::string_view column) {
    return column.find("Price") != std::string_view::npos || column.find("Cost") != std::string_view::npos ||
           column.find("Count") != std::string_view::npos;
}

// A number cell by `parse`; an empty or missing cell reads 0 quietly, anything else that does not
// parse is logged, and a guarded column refuses the row on a bad or negative value.
template <class T, class Parse>
T ReadNumber(const nlohmann::json& row, std::string_view key, Parse parse) {
    constexpr bool integer = std::is_integral_v<T>;
    constexpr double limit = static_cast<double>(std::numeric_limits<T>::max());
    const std::string text = GetText(row, key);
    if (text.empty()) return T{};
    const bool guarded = Guarded(key);
    const std::optional<T> value = parse(text);
    if (!value) {
        RowContext::Bad(key, Problem(*row.find(key), text, integer, limit), guarded);
        return T{};
    }
    if (guarded && *value < 0) {
        RowContext::Bad(key, "the value is negative", true);
        return T{};
    }
    return *value;
}

}  // namespace

long long ParseLong(std::string_view text) { return TryLong(text).value_or(0); }
int ParseInt(std::string_view text) { return TryInt(text).value_or(0); }
float ParseFloat(std::string_view text) { return TryFloat(text).value_or(0.0f); }

bool ParseBool(std::string_view text) {
    if (text.empty()) return false;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "false") return false;
    return true;
}

int GetInt(const nlohmann::json& row, std::string_view key) { return ReadNumber<int>(row, key, TryInt); }
long long GetLong(const nlohmann::json& row, std::string_view key) {
    return ReadNumber<long long>(row, key, TryLong);
}
float GetFloat(const nlohmann::json& row, std::string_view key) {
    return ReadNumber<float>(row, key, TryFloat);
}
bool GetBool(const nlohmann::json& row, std::string_view key) { return ParseBool(GetText(row, key)); }

}  // namespace data
