#pragma once
// Composite formatting: Format("{0} hit {1} for {2:0.#}", a, b, c). One text form per value,
// independent of locale and compiler, so saved text, logs and UI agree everywhere.
//
// Placeholders are "{index}" or "{index:format}"; "{{" and "}}" write literal braces.
// Plain values:
//   integers         decimal
//   float / double   shortest digits that read back as the same float / double (0.1f -> "0.1");
//                    plain notation for magnitudes in [1e-5, 1e15), otherwise "1E+15", "1E-06",
//                    "1.5E+20"; -0 -> "0"; "NaN", "Infinity", "-Infinity"
//   bool             "True" / "False"
//   char             the character itself (signed char / unsigned char are numbers)
//   strings          as they are; braces inside arguments are not read as placeholders
//   enums            the name registered with LS_ENUM, or the number when there is none
// Formats after the colon (numbers only; rounding is half away from zero on the shortest
// decimal digits, so 2.5 -> "3" and 0.05f -> "0.1"):
//   "0", "00", ...   rounded to an integer, at least that many digits ("{0:00}" of -5 -> "-05")
//   "0.00", "00.0"   that many decimals exactly
//   "0."             rounded to an integer, no point
//   "0.##", "0.0#"   up to that many decimals, trailing zeros and a bare point dropped
//   "D<n>" / "d<n>"  integers and enums only: the number with at least n digits; on a float a failure
//   "F<n>" / "f<n>"  n decimals exactly, integers too; "F" alone means two (n is at most 100)
//   "G<n>" / "g<n>"  general: at most n significant digits, trailing zeros dropped, in the plain
//                    form above (plain inside [1e-5, 1e15), else "1.5E+20"); so 3 x 1.1f
//                    (3.3000002f) with "G7" -> "3.3". "G" alone (or "G0") means 7 digits for a
//                    float, 15 for a double and every digit for an integer (n is at most 100)
// A result that rounds to zero has no minus sign. NaN and infinities ignore the format.
// Strings, bools and chars ignore any valid format; enums give their number for "D<n>" and
// their plain text for every other valid format. An unknown format fails for every argument type,
// so a typo is caught whatever the value happens to be.
//
// Failures never throw: the placeholder at fault is written verbatim ("{5}" stays "{5}", a
// lone "{" or "}" stays as is), the rest is formatted, and TryFormat reports what went wrong.

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

/// Integer types shown as numbers: every integer type but bool and the character types.
template <class T>
concept TextInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                      !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                      !std::same_as<T, char32_t>;

/// One formatting argument. Views string arguments: use it only while the string is alive.
struct TextArg {
    /// What the argument holds.
    enum class Kind : unsigned char { Signed, Unsigned, Float, Double, Bool, Char, String, Enum };

    /// Which of the fields below is meaningful.
    Kind kind = Kind::String;
    /// Signed integers, bools (0/1) and enums (their value as stored in the registry).
    long long signedValue = 0;
    /// Unsigned integers, and enums whose underlying type is unsigned.
    unsigned long long unsignedValue = 0;
    /// Floats and doubles; a float keeps its own precision in floatValue.
    double doubleValue = 0.0;
    /// Float arguments, so their shortest digits are a float's.
    float floatValue = 0.0f;
    /// Char arguments.
    char charValue = '\0';
    /// String arguments (a null const char* becomes empty).
    std::string_view stringValue;
    /// Enum arguments: the enum type, for the name lookup.
    std::type_index enumType = std::type_index(typeid(void));
    /// Enum arguments: true when the underlying type is unsigned (the number is unsignedValue).
    bool enumUnsigned = false;

    /// A signed integer.
    template <TextInteger T>
        requires std::is_signed_v<T>
    TextArg(T v) : kind(Kind::Signed), signedValue(v) {}
    /// An unsigned integer.
    template <TextInteger T>
        requires std::is_unsigned_v<T>
    TextArg(T v) : kind(Kind::Unsigned), unsignedValue(v) {}
    /// A float, formatted with a float's shortest digits.
    TextArg(float v) : kind(Kind::Float), doubleValue(v), floatValue(v) {}
    /// A double.
    TextArg(double v) : kind(Kind::Double), doubleValue(v) {}
    /// A bool; a template so pointers do not silently become bools.
    template <std::same_as<bool> B>
    TextArg(B v) : kind(Kind::Bool), signedValue(v ? 1 : 0) {}
    /// A single character.
    TextArg(char v) : kind(Kind::Char), charValue(v) {}
    /// A string (viewed, not copied).
    TextArg(const std::string& v) : kind(Kind::String), stringValue(v) {}
    /// A string view.
    TextArg(std::string_view v) : kind(Kind::String), stringValue(v) {}
    /// A C string; null is an empty string.
    TextArg(const char* v) : kind(Kind::String), stringValue(v ? std::string_view(v) : std::string_view()) {}
    /// Any enum, registered or not.
    template <class E>
        requires std::is_enum_v<E>
    TextArg(E v)
        : kind(Kind::Enum),
          signedValue(static_cast<long long>(v)),
          unsignedValue(static_cast<unsigned long long>(v)),
          enumType(typeid(E)),
          enumUnsigned(std::is_unsigned_v<std::underlying_type_t<E>>) {}
};

/// The outcome of TryFormat.
struct FormatResult {
    /// The formatted text; faulty placeholders are kept verbatim.
    std::string text;
    /// False when any placeholder or brace was at fault.
    bool ok = true;
    /// Empty when ok; otherwise the first fault with its position, and how many more there were.
    std::string error;
};

/// Formats fmt with args; never throws.
FormatResult TryFormat(std::string_view fmt, std::span<const TextArg> args);

/// Formats fmt with the given values; never throws.
template <class... A>
    requires(std::constructible_from<TextArg, const A&> && ...)
FormatResult TryFormat(std::string_view fmt, const A&... args) {
    const std::array<TextArg, sizeof...(A)> list{TextArg(args)...};
    return TryFormat(fmt, std::span<const TextArg>(list.data(), list.size()));
}

/// The text of TryFormat without the status; a failure is logged as a warning.
std::string Format(std::string_view fmt, std::span<const TextArg> args);

/// The text of TryFormat without the status; a failure is logged as a warning.
template <class... A>
    requires(std::constructible_from<TextArg, const A&> && ...)
std::string Format(std::string_view fmt, const A&... args) {
    const std::array<TextArg, sizeof...(A)> list{TextArg(args)...};
    return Format(fmt, std::span<const TextArg>(list.data(), list.size()));
}

/// The plain text of one value, as "{0}" would write it; e.g. ToText(1.5f) == "1.5".
std::string ToText(const TextArg& value);

}  // namespace engine
