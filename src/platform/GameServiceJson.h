#pragma once
// The compact JSON text the game service is sent: an object as {"key":value, "key":value},
// an array as [ item, item ]. Texts are escaped as JSON requires (quote, backslash and every
// control character; those without a short form as \u00XX; invalid UTF-8 becomes U+FFFD), so
// every payload is valid JSON and a text can never add keys.

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

/// Writes `value` in the game service's compact form.
std::string WriteServiceJson(const nlohmann::ordered_json& value);

/// `text` as a quoted, escaped JSON string.
std::string QuoteServiceText(const std::string& text);

}  // namespace platform
