#pragma once
// Short names the per-topic records use for the archive's reading rules (ArchiveValue).

#include <nlohmann/json.hpp>

#include "src/archive/ArchiveValue.h"

namespace archive::record_json {

/// Text rule: the stored text; missing gives the empty text.
inline std::string Text(const nlohmann::json& node, const char* key) { return ArchiveValue::Text(node, key); }

/// Integer rule: a decimal 32-bit integer; missing or not an integer gives 0.
inline int Int(const nlohmann::json& node, const char* key) { return ArchiveValue::Integer(node, key); }

/// Integer-kept rule: missing or empty keeps `current`, otherwise as Int.
inline int IntKept(const nlohmann::json& node, const char* key, int current) {
    return ArchiveValue::IntegerKept(node, key, current);
}

/// Flag rule: "true"/"false" in any case give their value, other non-empty text true, else false.
inline bool Flag(const nlohmann::json& node, const char* key) { return ArchiveValue::Flag(node, key); }

/// Writes a flag as "True" or "False".
inline const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace archive::record_json
