#pragma once
// Conversions between enumeration values, numbers and names, through the names registered
// with LS_ENUM. A number or name the enumeration does not define gives its zero value.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/EnumRegistry.h"

namespace core {

/// Enumeration conversions for any enum E registered with LS_ENUM.
class EnumUtility {
public:
    /// The name of `value` in E, or nullopt when it has none.
    template <class E>
        requires std::is_enum_v<E>
    static std::optional<std::string> EnumConvertToString(E value) {
        const engine::EnumInfo* info = engine::EnumRegistry::Of<E>();
        if (info == nullptr) return std::nullopt;
        return info->NameOf(static_cast<long long>(value));
    }

    /// The integer value of `value`.
    template <class E>
        requires std::is_enum_v<E>
    static int EnumConvertToInt(E value) {
        return static_cast<int>(value);
    }

    /// The value of E numbered `value` when E defines it; otherwise E's zero value.
    template <class E>
        requires std::is_enum_v<E>
    static E IntConvertToEnum(int value) {
        const engine::EnumInfo* info = engine::EnumRegistry::Of<E>();
        if (info == nullptr) {
            LogUnregistered(typeid(E).name());
            return E{};
        }
        return info->NameOf(value).has_value() ? static_cast<E>(value) : E{};
    }

    /// The value of E named exactly `text` (letter case counts); otherwise logs the error
    /// "转换枚举{0}失败:{1}" and gives E's zero value.
    template <class E>
        requires std::is_enum_v<E>
    static E StringConvertToEnum(std::string_view text) {
        const engine::EnumInfo* info = engine::EnumRegistry::Of<E>();
        if (info == nullptr) {
            LogParseFailure(text, std::string("the enumeration ") + typeid(E).name() + " has no registered names");
            return E{};
        }
        if (const std::optional<long long> v = info->ValueOf(text)) return static_cast<E>(*v);
        LogParseFailure(text, "no value of " + info->typeName + " is named '" + std::string(text) + "'");
        return E{};
    }

private:
    static void LogUnregistered(const char* typeName);
    static void LogParseFailure(std::string_view text, const std::string& message);
};

}  // namespace core
