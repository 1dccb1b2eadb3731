/*
 * Gives each plain field type its cell reader and its log text, so the table walks in RowFields
 * pick the right rule by overload from the field's C++ type.
 */
#include "src/data/Fields.h"

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

void RowFields::ReadCell(std::string& value, const nlohmann::json& row, const char* key) { value = GetText(row, key); }
void RowFields::ReadCell(int& value, const nlohmann::json& row, const char* key) { value = GetInt(row, key); }
void RowFields::ReadCell(long long& value, const nlohmann::json& row, const char* key) { value = GetLong(row, key); }
void RowFields::ReadCell(bool& value, const nlohmann::json& row, const char* key) { value = GetBool(row, key); }
void RowFields::ReadCell(float& value, const nlohmann::json& row, const char* key) { value = GetFloat(row, key); }

// Text passes through unchanged while the other types go through engine::ToText. A new plain type
// needs a ReadCell, a CellText and an entry in Field's Place.
std::string RowFields::CellText(const std::string& value) { return value; }
std::string RowFields::CellText(int value) { return engine::ToText(value); }
std::string RowFields::CellText(long long value) { return engine::ToText(value); }
std::string RowFields::CellText(bool value) { return engine::ToText(value); }
std::string RowFields::CellText(float value) { return engine::ToText(value); }

}  // namespace data
