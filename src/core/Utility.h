#pragma once
// Text formatting for the whole game: composite formats ("{0}", "{1}", ...) with the engine's
// one text form per value, so saved text, logs and the interface agree.

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Text.h"

namespace core {

/// Shared helpers of the framework.
class Utility {
public:
    /// Composite formatting.
    class Text {
    public:
        /// An argument type for Format: anything the engine formats, but no null or list pointer.
        template <class A>
        static constexpr bool kIsArgument =
            std::constructible_from<engine::TextArg, const A&> && !std::is_null_pointer_v<A> &&
            !std::is_same_v<std::remove_cv_t<A>, const std::vector<engine::TextArg>*> &&
            !std::is_same_v<std::remove_cv_t<A>, std::vector<engine::TextArg>*>;

        /// `format` with one to three arguments; a null format logs "Format is invalid." and gives "".
        template <class... A>
            requires(sizeof...(A) >= 1 && sizeof...(A) <= 3 && (kIsArgument<A> && ...))
        static std::string Format(const char* format, const A&... args) {
            const std::array<engine::TextArg, sizeof...(A)> list{engine::TextArg(args)...};
            return FormatSpan(format, std::span<const engine::TextArg>(list));
        }
        /// `format` with one to three arguments.
        template <class... A>
            requires(sizeof...(A) >= 1 && sizeof...(A) <= 3 && (kIsArgument<A> && ...))
        static std::string Format(std::string_view format, const A&... args) {
            const std::array<engine::TextArg, sizeof...(A)> list{engine::TextArg(args)...};
            return engine::Format(format, std::span<const engine::TextArg>(list));
        }
        /// `format` with an argument list; a null format logs "Format is invalid.", a null list
        /// "Args is invalid."; both give "".
        static std::string Format(const char* format, const std::vector<engine::TextArg>* args);
        /// `format` with an argument list; a null list logs "Args is invalid." and gives "".
        static std::string Format(std::string_view format, const std::vector<engine::TextArg>* args);

    private:
        static std::string FormatSpan(const char* format, std::span<const engine::TextArg> args);
    };
};

}  // namespace core
