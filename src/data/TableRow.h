#pragma once
// Forgiving cell reading for configuration rows: a value may be written as a number or a
// string and is read from its text; a JSON null reads as the text "null"; a bad or missing
// cell gives the default of its kind. Reading never fails, but it is never silent: a number
// cell that does not read as written (the wrong JSON type, not a number, a fraction in an
// integer column, out of range) is logged by table, row and column. A price, cost or count
// (a column whose name holds "Price", "Cost" or "Count") that is damaged or negative refuses
// its row instead, since 0 or less would give the thing away.

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace data {

/// While alive, the cell warnings on this thread name `table` and row `index` (0-based), and a
/// refused cell marks the row. The loader opens one for each row it reads.
class RowScope {
public:
    RowScope(std::string_view table, std::size_t index);
    ~RowScope();
    RowScope(const RowScope&) = delete;
    RowScope& operator=(const RowScope&) = delete;
    /// True once a cell of this row refused it (the reason was logged).
    bool Refused() const { return refused_; }

private:
    friend struct RowContext;
    std::string table_;
    std::size_t index_;
    bool refused_ = false;
    RowScope* previous_;
};

/// False, with a warning and the row refused, when a key column is missing, null or empty.
bool HasKeyCells(const nlohmann::json& row, std::initializer_list<std::string_view> columns);

/// The cell's text as written ("" when missing; "null" for null; numbers in their JSON form).
std::string GetText(const nlohmann::json& row, std::string_view key);
/// The cell's text parsed as a whole decimal integer; anything else reads 0.
int GetInt(const nlohmann::json& row, std::string_view key);
/// 64-bit form of GetInt.
long long GetLong(const nlohmann::json& row, std::string_view key);
/// The cell's text parsed as a decimal number; text that does not parse reads 0.
float GetFloat(const nlohmann::json& row, std::string_view key);
/// "true"/"false" in any case give that value; other non-empty text is true; empty is false.
bool GetBool(const nlohmann::json& row, std::string_view key);

/// The text rules on their own, for values that are already text.
int ParseInt(std::string_view text);
long long ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace data
