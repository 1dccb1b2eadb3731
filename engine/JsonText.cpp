/*
 * Wraps nlohmann::json so that parse failures come back as an empty optional.
 */
#include "engine/JsonText.h"

namespace engine {

std::optional<nlohmann::json> ParseJson(std::string_view text) {
    // The false turns exceptions off, so bad text yields a discarded value instead.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<nlohmann::json> ParseObject(std::string_view text) {
    std::optional<nlohmann::json> value = ParseJson(text);
    // A valid array such as [1] also gives nothing.
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

std::string DumpJson(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJson(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
