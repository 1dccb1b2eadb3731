#pragma once
// Names of enumerators, registered once per enum type so text can show "Ready" instead of 2.
//
//     enum class Phase { Idle, Ready = 2, Done };
//     LS_ENUM(Phase, Idle, Ready, Done)
//
// LS_ENUM goes at namespace scope (inside the enum's namespace, or qualify the type), in a .cpp
// or a header; it registers during static initialisation. The type name stored is the last
// "::" segment of the macro's first argument. Registering the same type again with the same
// names is a no-op (a header included by many files); a different list is kept out with a warning.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// The registered names of one enum type.
struct EnumInfo {
    /// Short name of the enum type, e.g. "Phase".
    std::string typeName;
    /// (value, name) in declaration order; aliases may share a value.
    std::vector<std::pair<long long, std::string>> values;

    /// The first name registered for the value; nullopt when the value has none.
    std::optional<std::string> NameOf(long long value) const;
    /// The value of an exact (case-sensitive) name; nullopt when unknown.
    std::optional<long long> ValueOf(std::string_view name) const;
};

/// Process-wide map from enum type to its names. Safe to use from static initialisers and threads.
class EnumRegistry {
public:
    /// Registers the names of a type; the first registration of a type wins.
    static void Register(std::type_index type, EnumInfo info);
    /// The names of a type, or nullptr when it was never registered. Stays valid for the process.
    static const EnumInfo* Find(std::type_index type);
    /// Find for a type known at compile time.
    template <class E>
    static const EnumInfo* Of() {
        return Find(std::type_index(typeid(E)));
    }
};

namespace detail {

/// Splits a stringified "A, B, C" list into trimmed names.
std::vector<std::string> SplitEnumNames(std::string_view list);
/// The last "::" segment of a stringified type, trimmed.
std::string ShortEnumTypeName(std::string_view qualified);

/// Static-initialisation hook behind LS_ENUM.
struct EnumRegistrar {
    /// Registers values[i] under the i-th name of the stringified list.
    template <class E, std::size_t N>
    EnumRegistrar(std::string_view typeText, std::string_view namesText, const std::array<E, N>& values) {
        EnumInfo info;
        info.typeName = ShortEnumTypeName(typeText);
        const std::vector<std::string> names = SplitEnumNames(namesText);
        for (std::size_t i = 0; i < N && i < names.size(); ++i)
            info.values.emplace_back(static_cast<long long>(values[i]), names[i]);
        EnumRegistry::Register(std::type_index(typeid(E)), std::move(info));
    }
};

}  // namespace detail
}  // namespace engine

#define LS_ENUM_CONCAT_INNER_(a, b) a##b
#define LS_ENUM_CONCAT_(a, b) LS_ENUM_CONCAT_INNER_(a, b)

/// Registers the names of enum Type: LS_ENUM(Type, Name1, Name2, ...), semicolon optional.
/// `using enum` resolves the bare names as Type's enumerators; the names come from the
/// stringified list.
#define LS_ENUM(Type, ...)                                                                    \
    [[maybe_unused]] static const ::engine::detail::EnumRegistrar LS_ENUM_CONCAT_(            \
        lsEnumRegistrar_, __COUNTER__){#Type, #__VA_ARGS__, [] {                              \
        using enum Type;                                                                      \
        return std::to_array<Type>({__VA_ARGS__});                                            \
    }()};
