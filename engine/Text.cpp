/*
 * Turns values into text and fills "{index:format}" placeholders, reporting faults instead of
 * throwing. TryFormat scans the format string, FormatItem parses one item's index and format, and
 * Render picks the routine for the argument's kind. Floating values, and integers under a rounding
 * format, pass through Decimal, so rounding and layout work on decimal digits rather than on
 * binary arithmetic. A helper that fails returns false or nullopt with a reason, which TryFormat
 * gathers in Faults while it copies the faulty item unchanged. Format adds a logged warning, and
 * ToText renders a single value with the plain format.
 */
#include "engine/Text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <system_error>

#include "engine/EnumRegistry.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Caps "D<n>" and "F<n>" so a stray format cannot ask for gigabytes of zeros.
constexpr int kMaxPrecision = 100;

// A finite number as decimal digits: value = 0.digits x 10^point.
struct Decimal {
    // Can stay true after rounding has removed every digit, so renderers must check for empty
    // digits before writing a sign.
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    // Where the decimal point falls relative to the first digit: 123.4 is "1234" with point 3,
    // 0.05 is "5" with point -1, and 1200 is "12" with point 4.
    int point = 0;
};

// Restores the Decimal invariant after digits were added or cut. Removing trailing zeros leaves
// the value alone because point counts from the front.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

std::string UnsignedDigits(unsigned long long v) {
    // The largest 64-bit value has 20 digits, so to_chars cannot run out of room and its error
    // code needs no check.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

unsigned long long Magnitude(long long v) {
    // Unsigned negation keeps LLONG_MIN exact.
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

Decimal IntegerDecimal(bool negative, unsigned long long magnitude) {
    // The trailing zeros go but point keeps the original length: 1200 becomes "12" with point 4,
    // and RenderFixed puts the two zeros back.
    Decimal d;
    d.negative = negative;
    if (magnitude == 0) return d;
    d.digits = UnsignedDigits(magnitude);
    d.point = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// The shortest digits that read back as the same value of type F, from to_chars' "d.ddde+XX".
template <class F>
Decimal ShortestDecimal(F v) {
    // The overload of to_chars follows F, so 0.1f yields the single digit 1; widened to double
    // first it would yield the digits of 0.10000000149011612. The value must be finite, as the
    // letters of "inf" or "nan" would be collected as digits.
    Decimal d;
    if (v == 0) return d;  // -0 is plain zero
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits += text[i];
    int exponent = 0;
    if (i < text.size()) {
        std::size_t e = i + 1;
        if (e < text.size() && text[e] == '+') ++e;  // from_chars takes '-' but not '+'
        std::from_chars(text.data() + e, text.data() + text.size(), exponent);
    }
    // Scientific form has one digit before its point while Decimal has none, hence the one added:
    // 1.5e-06 gives "15" with point -5.
    d.point = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// Rounds half away from zero to at most maxDecimals decimals.
void RoundDecimals(Decimal& d, int maxDecimals) {
    // Number of leading digits that survive. A negative maxDecimals is valid and rounds left of
    // the decimal point, which RenderGeneral relies on.
    const long long keep = static_cast<long long>(d.point) + maxDecimals;
    if (keep >= static_cast<long long>(d.digits.size())) return;
    // The first dropped position lies before the first digit, so the value is below half a unit
    // and becomes zero: 0.004 to one decimal has keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const std::size_t k = static_cast<std::size_t>(keep);
    // Looking at one digit is enough for half away from zero, since the sign is stored apart. With
    // keep 0 this is the first digit: 0.05 to one decimal has "5" and point -1, rounds up and
    // becomes 0.1.
    const bool up = d.digits[k] >= '5';
    d.digits.resize(k);
    if (up) {
        // Carries through trailing nines. For 9.96 to one decimal, "99" turns into "00", a 1 goes
        // in front and point rises to 2; trimming then leaves "1", which reads as 10.
        std::size_t i = k;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    TrimTrailingZeros(d);
}

// Fixed notation; maxDecimals < 0 keeps every digit.
std::string RenderFixed(Decimal d, int minInteger, int minDecimals, int maxDecimals) {
    // Works on the by-value copy, so the caller's Decimal keeps its digits.
    if (maxDecimals >= 0) RoundDecimals(d, maxDecimals);
    const std::size_t size = d.digits.size();
    std::string integer;
    std::string fraction;
    if (!d.digits.empty()) {
        if (d.point > 0) {
            // The point may lie beyond the stored digits: "12" with point 4 takes both digits and
            // appends two zeros to give 1200.
            const std::size_t p = static_cast<std::size_t>(d.point);
            integer = d.digits.substr(0, std::min(p, size));
            if (p > size) integer.append(p - size, '0');
            if (p < size) fraction = d.digits.substr(p);
        } else {
            // For values below one, the zeros between the decimal point and the first digit come
            // back: "5" with point -1 gives the fraction "05".
            fraction.assign(static_cast<std::size_t>(-d.point), '0');
            fraction += d.digits;
        }
    }
    // Also supplies the 0 of "0.5", whose integer part is empty until here. The comparison keeps
    // the unsigned subtraction below from wrapping, and the sign is added later so that it does
    // not count as a digit.
    if (static_cast<int>(integer.size()) < minInteger)
        integer.insert(0, static_cast<std::size_t>(minInteger) - integer.size(), '0');
    if (static_cast<int>(fraction.size()) < minDecimals)
        fraction.append(static_cast<std::size_t>(minDecimals) - fraction.size(), '0');
    std::string out;
    if (d.negative && !d.digits.empty()) out += '-';  // nothing left of the value: no "-0"
    out += integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

// "1E+15", "1.5E-06": at least two exponent digits, sign always shown.
std::string RenderExponent(const Decimal& d) {
    // Needs at least one digit, because digits[0] is read unchecked; PlainFloating returns early
    // for zero.
    std::string out;
    if (d.negative) out += '-';
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    const int exponent = d.point - 1;
    out += exponent < 0 ? "E-" : "E+";
    const std::string e = UnsignedDigits(static_cast<unsigned long long>(exponent < 0 ? -exponent : exponent));
    if (e.size() < 2) out += '0';
    out += e;
    return out;
}

// Must run before ShortestDecimal, which handles finite values only. Returns nullopt for a finite
// value.
std::optional<std::string> NonFiniteText(double v) {
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

std::string PlainFloating(const Decimal& d) {
    if (d.digits.empty()) return "0";
    // Exponent as scientific notation would show it. 0.00001 has exponent -5 and stays fixed,
    // 0.000001 has -6 and switches; at the upper end, 15 integer digits are still written out.
    const int exponent = d.point - 1;
    if (exponent >= -5 && exponent < 15) return RenderFixed(d, 1, 0, -1);
    return RenderExponent(d);
}

// What the text after a placeholder's colon asks for.
struct NumberFormat {
    // The parsed meaning of a format, with custom patterns such as "00.0#" reduced to Fixed. The
    // comments on the fields below name the type that reads them.
    enum class Type { Plain, MinDigits, Fixed, General };
    Type type = Type::Plain;
    int minDigits = 0;  // MinDigits
    int significant = 0;  // General; 0: the type's own precision
    int minInteger = 1;  // Fixed
    int minDecimals = 0;
    int maxDecimals = 0;
};

// Reads the count after "D" or "F"; false with a reason when it is not a small number.
bool ParsePrecision(std::string_view text, int& out, std::string& why) {
    const std::string_view rest = text.substr(1);
    int n = 0;
    const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The character test is needed as well as the end test, because from_chars accepts a minus
    // sign and "D-5" would otherwise pass.
    const bool allDigits = r.ptr == rest.data() + rest.size() && rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (!allDigits) {
        why = "unknown format \"" + std::string(text) + "\"";
        return false;
    }
    // On overflow from_chars still consumes all digits but leaves n at 0, so the error code has to
    // be tested along with the limit.
    if (r.ec == std::errc::result_out_of_range || n > kMaxPrecision) {
        why = "format \"" + std::string(text) + "\" asks for more than " + std::to_string(kMaxPrecision) + " digits";
        return false;
    }
    out = n;
    return true;
}

// Resets out first, so nothing from an earlier format remains. An empty text, as from "{0}" or
// "{0:}", means Plain. On false, why is set and out may be partly filled.
bool ParseNumberFormat(std::string_view text, NumberFormat& out, std::string& why) {
    out = NumberFormat{};
    if (text.empty()) return true;
    const char first = text[0];
    if (first == 'D' || first == 'd') {
        out.type = NumberFormat::Type::MinDigits;
        return text.size() == 1 || ParsePrecision(text, out.minDigits, why);
    }
    if (first == 'G' || first == 'g') {
        out.type = NumberFormat::Type::General;
        return text.size() == 1 || ParsePrecision(text, out.significant, why);
    }
    if (first == 'F' || first == 'f') {
        out.type = NumberFormat::Type::Fixed;
        int decimals = 2;
        if (text.size() > 1 && !ParsePrecision(text, decimals, why)) return false;
        out.minDecimals = out.maxDecimals = decimals;
        return true;
    }
    // Custom: 0+ ( '.' 0* #* )?
    std::size_t i = 0;
    while (i < text.size() && text[i] == '0') ++i;
    const std::size_t zeros = i;
    std::size_t decimalZeros = 0;
    std::size_t hashes = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && text[i] == '0'; ++i) ++decimalZeros;
        for (; i < text.size() && text[i] == '#'; ++i) ++hashes;
    }
    // At least one integer zero is required and nothing may follow the pattern, so ".00", "0.#0"
    // and "0,0" are refused.
    if (zeros == 0 || i != text.size()) {
        why = "unknown format \"" + std::string(text) + "\"";
        return false;
    }
    out.type = NumberFormat::Type::Fixed;
    out.minInteger = static_cast<int>(zeros);
    out.minDecimals = static_cast<int>(decimalZeros);
    // The zeros are a minimum and the hashes extend the maximum: "0.0#" gives 1 and 2, so 2.5
    // prints as "2.5" and 2.456 as "2.46".
    out.maxDecimals = static_cast<int>(decimalZeros + hashes);
    return true;
}

// The sign is not counted in minDigits: -5 with 3 gives "-005".
std::string PadDigits(bool negative, unsigned long long magnitude, int minDigits) {
    std::string digits = UnsignedDigits(magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

// At most `significant` digits, rounded half away from zero, in the plain floating form.
std::string RenderGeneral(Decimal d, int significant) {
    // Subtracting point turns significant digits into decimals, so exactly `significant` leading
    // digits are kept. 123456 with 2 has point 6 and maxDecimals -4, leaving "12", which prints as
    // 120000.
    RoundDecimals(d, significant - d.point);
    return PlainFloating(d);
}

// Only General with a digit count and Fixed go through Decimal; the other cases print the
// magnitude directly. A large integer can therefore reach exponent form under "G3", but not under
// "G".
std::string RenderInteger(bool negative, unsigned long long magnitude, const NumberFormat& f) {
    switch (f.type) {
        case NumberFormat::Type::Plain: return PadDigits(negative, magnitude, 0);
        case NumberFormat::Type::General:
            if (f.significant == 0) return PadDigits(negative, magnitude, 0);
            return RenderGeneral(IntegerDecimal(negative, magnitude), f.significant);
        case NumberFormat::Type::MinDigits: return PadDigits(negative, magnitude, f.minDigits);
        case NumberFormat::Type::Fixed:
            return RenderFixed(IntegerDecimal(negative, magnitude), f.minInteger, f.minDecimals, f.maxDecimals);
    }
    return PadDigits(negative, magnitude, 0);
}

template <class F>
std::string RenderFloating(F v, const NumberFormat& f) {
    // The format is ignored from here on for NaN and infinities, though Render has already refused
    // "D" for them.
    if (auto nonFinite = NonFiniteText(static_cast<double>(v))) return *nonFinite;
    const Decimal d = ShortestDecimal(v);
    if (f.type == NumberFormat::Type::Fixed) return RenderFixed(d, f.minInteger, f.minDecimals, f.maxDecimals);
    if (f.type == NumberFormat::Type::General) {
        constexpr int kOwnPrecision = std::is_same_v<F, float> ? 7 : 15;
        return RenderGeneral(d, f.significant > 0 ? f.significant : kOwnPrecision);
    }
    return PlainFloating(d);
}

const char* KindName(TextArg::Kind kind) {
    switch (kind) {
        case TextArg::Kind::Signed:
        case TextArg::Kind::Unsigned: return "an integer";
        case TextArg::Kind::Float: return "a float";
        case TextArg::Kind::Double: return "a double";
        case TextArg::Kind::Bool: return "a bool";
        case TextArg::Kind::Char: return "a char";
        case TextArg::Kind::String: return "a string";
        case TextArg::Kind::Enum: return "an enum";
    }
    return "a value";
}

// The text of one argument under an already parsed format; nullopt with a reason on failure.
std::optional<std::string> Render(const TextArg& a, const NumberFormat& f, std::string_view formatText, std::string& why) {
    switch (a.kind) {
        case TextArg::Kind::Signed: return RenderInteger(a.signedValue < 0, Magnitude(a.signedValue), f);
        case TextArg::Kind::Unsigned: return RenderInteger(false, a.unsignedValue, f);
        case TextArg::Kind::Float:
        case TextArg::Kind::Double:
            // The one combination of a valid format and an argument kind that fails.
            if (f.type == NumberFormat::Type::MinDigits) {
                why = "format \"" + std::string(formatText) + "\" needs an integer, the argument is " + KindName(a.kind);
                return std::nullopt;
            }
            return a.kind == TextArg::Kind::Float ? RenderFloating(a.floatValue, f) : RenderFloating(a.doubleValue, f);
        case TextArg::Kind::Bool: return std::string(a.signedValue != 0 ? "True" : "False");
        case TextArg::Kind::Char: return std::string(1, a.charValue);
        case TextArg::Kind::String: return std::string(a.stringValue);
        case TextArg::Kind::Enum: {
            // signedValue alone would misread an unsigned enum above the signed range as negative,
            // so enumUnsigned decides which field supplies the number.
            const bool negative = !a.enumUnsigned && a.signedValue < 0;
            const unsigned long long magnitude = a.enumUnsigned ? a.unsignedValue : Magnitude(a.signedValue);
            if (f.type == NumberFormat::Type::MinDigits) return PadDigits(negative, magnitude, f.minDigits);
            // An unregistered type and a value without a name both fall through to the number.
            if (const EnumInfo* info = EnumRegistry::Find(a.enumType))
                if (auto name = info->NameOf(a.signedValue)) return *name;
            return PadDigits(negative, magnitude, 0);
        }
    }
    return std::string();
}

// Collects faults: the first is reported in full, the rest counted.
struct Faults {
    std::string first;
    int count = 0;

    void Add(std::string text) {
        // Only the first text is stored; later ones just raise the count, which Summary reports
        // less one.
        if (count++ == 0) first = std::move(text);
    }
    std::string Summary() const {
        if (count <= 1) return first;
        return first + " (and " + std::to_string(count - 1) + " more)";
    }
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Formats one "{...}" item into out; false with a reason when it has to stay verbatim.
bool FormatItem(std::string_view content, std::span<const TextArg> args, std::string& out, std::string& why) {
    // Splits at the first colon. Without a colon, the npos length makes substr take the whole
    // content as the index.
    const std::size_t colon = content.find(':');
    const std::string_view indexText = content.substr(0, colon);
    const std::string_view formatText = colon == std::string_view::npos ? std::string_view() : content.substr(colon + 1);
    if (indexText.empty()) {
        why = "missing argument index";
        return false;
    }
    if (indexText.find_first_not_of("0123456789") != std::string_view::npos) {
        why = "bad argument index " + Quoted(indexText);
        return false;
    }
    std::size_t index = 0;
    const auto r = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // An index too large for size_t is reported as a missing argument, like one past the end of
    // args.
    if (r.ec != std::errc() || index >= args.size()) {
        why = "argument " + std::string(indexText) + " missing (" + std::to_string(args.size()) +
              (args.size() == 1 ? " argument given)" : " arguments given)");
        return false;
    }
    NumberFormat f;
    // Parsed before the argument's kind is looked at, so a mistyped format fails for strings and
    // bools too.
    if (!ParseNumberFormat(formatText, f, why)) return false;
    auto text = Render(args[index], f, formatText, why);
    if (!text) return false;
    // The only write to out, made after every check has passed; the caller can thus append the
    // original item on failure without leftovers.
    out += *text;
    return true;
}

}  // namespace

FormatResult TryFormat(std::string_view fmt, std::span<const TextArg> args) {
    FormatResult result;
    std::string& out = result.text;
    out.reserve(fmt.size() + 8 * args.size());
    Faults faults;
    std::size_t i = 0;
    while (i < fmt.size()) {
        const char c = fmt[i];
        if (c == '}') {
            // Doubled braces are consumed in pairs from the left, so in "{0}}}" the item closes at
            // the first brace and the other two write one.
            if (i + 1 < fmt.size() && fmt[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            faults.Add("'}' at " + std::to_string(i) + " has no matching '{'");
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // Stops at the nearest brace of either kind. If that is another '{', the current one is
        // lone and scanning resumes just after it, so "{a{0}" still formats its "{0}".
        const std::size_t end = fmt.find_first_of("{}", i + 1);
        if (end == std::string_view::npos || fmt[end] == '{') {
            faults.Add("'{' at " + std::to_string(i) + " has no matching '}'");
            out += '{';
            ++i;
            continue;
        }
        const std::string_view item = fmt.substr(i, end - i + 1);
        std::string why;
        // The item is passed without its braces, but reported and copied back with them.
        if (!FormatItem(item.substr(1, item.size() - 2), args, out, why)) {
            faults.Add(Quoted(item) + " at " + std::to_string(i) + ": " + why);
            out += item;
        }
        i = end + 1;
    }
    if (faults.count > 0) {
        result.ok = false;
        result.error = faults.Summary();
    }
    return result;
}

std::string Format(std::string_view fmt, std::span<const TextArg> args) {
    FormatResult result = TryFormat(fmt, args);
    if (!result.ok) Log::Warning("Format " + Quoted(fmt) + ": " + result.error);
    // The result is a local that is no longer needed, so its text is moved out rather than copied.
    return std::move(result.text);
}

std::string ToText(const TextArg& value) {
    std::string unused;
    // Render fails only for "D" on a float or double, which the default Plain format cannot
    // trigger, so no reason is kept.
    return Render(value, NumberFormat{}, {}, unused).value_or(std::string());
}

}  // namespace engine
