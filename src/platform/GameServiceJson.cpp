/*
 * Turns a JSON tree into text by walking it recursively and appending to one string, because the
 * spacing wanted differs from what the library's own dump gives. Keys and texts both pass through
 * QuoteServiceText, so they share one escaping rule.
 */
#include "src/platform/GameServiceJson.h"

namespace platform {

namespace {

void Write(const nlohmann::ordered_json& value, std::string& out) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ", ";
                first = false;
                out += QuoteServiceText(key);
                out += ':';
                Write(item, out);
            }
            out += '}';
            break;
        }
        case nlohmann::ordered_json::value_t::array: {
            // The inner spaces are written even with no items, so an empty array comes out with
            // two spaces between its brackets.
            out += "[ ";
            bool first = true;
            for (const auto& item : value) {
                if (!first) out += ", ";
                first = false;
                Write(item, out);
            }
            out += " ]";
            break;
        }
        case nlohmann::ordered_json::value_t::string:
            out += QuoteServiceText(value.get_ref<const std::string&>());
            break;
        default:
            out += value.dump();
            break;
    }
}

}  // namespace

std::string QuoteServiceText(const std::string& text) {
    // The replace handler matters: the library's default throws on invalid UTF-8.
    return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string WriteServiceJson(const nlohmann::ordered_json& value) {
    std::string out;
    Write(value, out);
    return out;
}

}  // namespace platform
