#pragma once
// JSON text in and out: the one way the engine and the game turn a text into JSON and back.
//
// Rules:
// - Reading never throws: a text that is no JSON, or not the kind asked for, gives nothing;
//   the caller logs what the text was for and goes on with its default.
// - Writing never throws: a string that is not valid UTF-8 is written with U+FFFD in place of
//   its bad bytes, so one bad name never makes a whole file unwritable.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The value of `text`; nothing when it is no JSON.
std::optional<nlohmann::json> ParseJson(std::string_view text);
/// The value of `text` when it is a JSON object; nothing otherwise.
std::optional<nlohmann::json> ParseObject(std::string_view text);
/// The text of `value`: compact, or laid out with `indent` blanks per level.
std::string DumpJson(const nlohmann::json& value, int indent = -1);
/// The text of an ordered value, its keys in their order.
std::string DumpJson(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace engine
