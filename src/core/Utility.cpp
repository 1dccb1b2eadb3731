/*
 * Guards the engine's composite formatting against null formats and null argument lists, logging
 * an error and giving empty text instead.
 */
#include "src/core/Utility.h"

#include "engine/Log.h"

namespace core {

std::string Utility::Text::FormatSpan(const char* format, std::span<const engine::TextArg> args) {
    if (format == nullptr) {
        engine::Log::Error("Format is invalid.");
        return {};
    }
    return engine::Format(format, args);
}

std::string Utility::Text::Format(const char* format, const std::vector<engine::TextArg>* args) {
    if (format == nullptr) {
        engine::Log::Error("Format is invalid.");
        return {};
    }
    // The null test has to come first, since a string_view must not be built from a null pointer.
    // A null list is caught in the overload called here.
    return Format(std::string_view(format), args);
}

std::string Utility::Text::Format(std::string_view format, const std::vector<engine::TextArg>* args) {
    if (args == nullptr) {
        engine::Log::Error("Args is invalid.");
        return {};
    }
    return engine::Format(format, std::span<const engine::TextArg>(*args));
}

}  // namespace core
