#pragma once
// Forgiving cell reading for configuration rows: a value may be written as a number or a
// string and is read from its text; a JSON null reads as the text "null"; a bad or missing
// cell gives the default of its kind. Reading never fails.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace data {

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
