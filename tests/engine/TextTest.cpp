/*
 * Fixes the exact text that engine::Format, TryFormat and ToText produce, and the enum names they
 * rely on. LS_ENUM registers the sample enums at namespace scope, and the tests see them both
 * directly in EnumRegistry and through formatted arguments. Tables of format cases go through
 * RunFormatCases, which checks text, status and error together; the wording of errors, the logging
 * of Format and the plain form of ToText are checked apart. The registry is shared by the whole
 * program, so the conflict test registers a type of its own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/EnumRegistry.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace textdemo {
// Ready leaves 1 without a name, and Done and Finished share the value 3, so the lookups meet both
// a gap and an alias.
enum class Phase { Idle, Ready = 2, Done, Finished = Done };
// Huge lies above the largest signed 64-bit number. Kept as a signed value it would print as -16
// instead of 18446744073709551600.
enum class Shape : unsigned long long { Circle = 1, Huge = 0xFFFFFFFFFFFFFFF0ull };
// Unscoped, so it converts to int by itself; "Red Green" in the format tests shows that it still
// arrives as an enum. Red adds a negative value.
enum Color { Red = -1, Green = 5 };
// Has no LS_ENUM, so it stands for enums that can be printed only as numbers.
enum class Unnamed { First, Second };

LS_ENUM(Phase, Idle, Ready, Done, Finished)
LS_ENUM(Color, Red, Green, )
}  // namespace textdemo

// Qualified from outside the namespace: the type name is the last segment.
LS_ENUM(textdemo::Shape, Circle, Huge)
// A header included twice registers twice; the same list again must be harmless.
LS_ENUM(textdemo::Shape, Circle, Huge)

namespace {

using engine::TextArg;
using textdemo::Color;
using textdemo::Green;
using textdemo::Red;
using textdemo::Phase;
using textdemo::Shape;
using textdemo::Unnamed;

struct FormatCase {
    // A view is enough because the tables pass string literals, which live as long as the program.
    std::string_view fmt;
    std::vector<TextArg> args;
    std::string text;
    bool ok;
};

// The text is checked for faulty formats too, since formatting carries on after a fault and
// returns whatever it could fill in.
void RunFormatCases(const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.fmt));
        const engine::FormatResult r = engine::TryFormat(c.fmt, c.args);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        // The error must be empty exactly when ok is true, so a fault can't go by without a
        // message.
        EXPECT_EQ(r.error.empty(), c.ok) << r.error;
    }
}

// Doubled braces are read in pairs from the left: "{{{0}}}" is an escaped brace, the placeholder
// and an escaped brace, giving "{7}". Inserted text is not scanned again, so an argument "{1}
// stays" comes out as it is. A null C string counts as empty, and an unused argument is no fault.
TEST(TextFormat, PlaceholdersAndEscapes) {
    RunFormatCases({
        {"", {}, "", true},
        {"no placeholders", {1}, "no placeholders", true},
        {"{0} and {1}", {1, "two"}, "1 and two", true},
        {"{1}{0}{1}", {'a', std::string("b")}, "bab", true},
        {"{{0}} {{ }}", {1}, "{0} { }", true},
        {"{{{0}}}", {7}, "{7}", true},
        {"{0}", {"{1} stays"}, "{1} stays", true},
        {"{0:}", {1.5}, "1.5", true},
        {"{0}", {static_cast<const char*>(nullptr)}, "", true},
    });
}

// A faulty placeholder stays in the text, and the rest is still filled in: "a {0} {5} b" with 7
// gives "a 7 {5} b". An index too long for an integer is treated like any missing one. In "{0}}"
// the placeholder works and just the stray brace makes the result not ok. D is refused for
// floating-point values, even where strings and enums would accept it.
TEST(TextFormat, FaultsKeepThePlaceholderVerbatim) {
    RunFormatCases({
        {"{5}", {1, 2}, "{5}", false},
        {"a {0} {5} b", {7}, "a 7 {5} b", false},
        {"{0}", {}, "{0}", false},
        {"{x}", {1}, "{x}", false},
        {"{}", {1}, "{}", false},
        {"{-1}", {1}, "{-1}", false},
        {"{ 0}", {1}, "{ 0}", false},
        {"{0,5}", {1}, "{0,5}", false},
        {"{99999999999999999999999}", {1}, "{99999999999999999999999}", false},
        {"a } b {0}", {1}, "a } b 1", false},
        {"a { b {0}", {1}, "a { b 1", false},
        {"{0", {1}, "{0", false},
        {"{0}}", {1}, "1}", false},
        {"{0:Q}", {5}, "{0:Q}", false},
        {"{0:#}", {5}, "{0:#}", false},
        {"{0:0.0.0}", {5}, "{0:0.0.0}", false},
        {"{0:D2x}", {5}, "{0:D2x}", false},
        {"{0:D-1}", {5}, "{0:D-1}", false},
        {"{0:F101}", {5}, "{0:F101}", false},
        {"{0:D2}", {1.5}, "{0:D2}", false},
        {"{0:D2}", {1.5f}, "{0:D2}", false},
        {"{0:Q}", {"text"}, "{0:Q}", false},
    });
}

TEST(TextFormat, ErrorsSayWhatAndWhere) {
    struct Case {
        std::string_view fmt;
        std::vector<TextArg> args;
        // Pieces that must occur somewhere in the error, so the wording around them is free to
        // change.
        std::vector<std::string> parts;
    };
    // Positions count from 0 in the format string: the brace in "ab{5}" is at 2. With several
    // faults the first is described and the others are counted, so the three in "{9} {8} }" end
    // with "(and 2 more)".
    const std::vector<Case> cases = {
        {"ab{5}", {1, 2}, {"\"{5}\" at 2", "argument 5 missing", "2 arguments given"}},
        {"{x}", {1}, {"bad argument index \"x\""}},
        {"{:0}", {1}, {"missing argument index"}},
        {"{0:Q}", {1}, {"unknown format \"Q\""}},
        {"{0:D2}", {1.5}, {"\"D2\" needs an integer", "a double"}},
        {"{0:F500}", {1}, {"more than 100 digits"}},
        {"ab}", {}, {"'}' at 2"}},
        {"a{b", {}, {"'{' at 1"}},
        {"{9} {8} }", {}, {"argument 9 missing", "(and 2 more)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fmt));
        const engine::FormatResult r = engine::TryFormat(c.fmt, c.args);
        EXPECT_FALSE(r.ok);
        for (const std::string& part : c.parts) EXPECT_NE(r.error.find(part), std::string::npos) << r.error;
    }
}

// Padding counts digits and not the sign: D3 turns -7 into "-007". LLONG_MIN has no positive
// counterpart in its own type, so its 19 digits must come from an unsigned magnitude. ULLONG_MAX
// with F1 must not pass through a double, which would round it to ...616. The 8-bit integers print
// as numbers and not as characters.
TEST(TextFormat, IntegerFormats) {
    RunFormatCases({
        {"{0:0}", {1234}, "1234", true},
        {"{0:00}", {-5}, "-05", true},
        {"{0:000}", {7}, "007", true},
        {"{0:00}", {123}, "123", true},
        {"{0:0.00}", {5}, "5.00", true},
        {"{0:0.##}", {5}, "5", true},
        {"{0:0.}", {5}, "5", true},
        {"{0:D}", {42}, "42", true},
        {"{0:D3}", {7}, "007", true},
        {"{0:D3}", {-7}, "-007", true},
        {"{0:d4}", {42u}, "0042", true},
        {"{0:D1}", {1234}, "1234", true},
        {"{0:F2}", {5}, "5.00", true},
        {"{0:F0}", {-5}, "-5", true},
        {"{0:F}", {5}, "5.00", true},
        {"{0}", {LLONG_MIN}, "-9223372036854775808", true},
        {"{0:D20}", {LLONG_MIN}, "-09223372036854775808", true},
        {"{0}", {ULLONG_MAX}, "18446744073709551615", true},
        {"{0:F1}", {ULLONG_MAX}, "18446744073709551615.0", true},
        {"{0} {1} {2}", {std::int8_t{-3}, std::uint8_t{200}, short{-7}}, "-3 200 -7", true},
        {"{0:0}", {0}, "0", true},
        {"{0:D3}", {0}, "000", true},
    });
}

TEST(TextFormat, FloatFormatsRoundHalfAwayOnShortestDigits) {
    RunFormatCases({
        {"{0:0}", {2.5}, "3", true},
        {"{0:0}", {-2.5}, "-3", true},
        {"{0:0}", {0.5f}, "1", true},
        {"{0:0}", {999.5}, "1000", true},
        {"{0:0}", {-0.4}, "0", true},
        {"{0:0.0}", {-0.04}, "0.0", true},
        {"{0:00}", {-5.2}, "-05", true},
        {"{0:0.}", {2.5}, "3", true},
        {"{0:0.0}", {0.05f}, "0.1", true},
        {"{0:0.0}", {0.25}, "0.3", true},
        {"{0:0.00}", {1.005}, "1.01", true},
        {"{0:0.00}", {1.5}, "1.50", true},
        {"{0:00.0}", {3.14159}, "03.1", true},
        {"{0:0.000}", {0.0009995}, "0.001", true},
        {"{0:0.00}", {1e-7}, "0.00", true},
        {"{0:0.00}", {1e20}, "100000000000000000000.00", true},
        {"{0:0.##}", {1.5}, "1.5", true},
        {"{0:0.##}", {1.499}, "1.5", true},
        {"{0:0.##}", {1.999}, "2", true},
        {"{0:0.##}", {2.0}, "2", true},
        {"{0:0.##}", {0.001}, "0", true},
        {"{0:0.##}", {-0.001}, "0", true},
        {"{0:0.0#}", {1.234}, "1.23", true},
        {"{0:0.0#}", {1.0}, "1.0", true},
        {"{0:F1}", {9.96}, "10.0", true},
        {"{0:F3}", {0.1f}, "0.100", true},
        {"{0:F0}", {-0.5}, "-1", true},
        {"{0:f2}", {2.675}, "2.68", true},
        {"{0:0.0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN", true},
        {"{0:F2}", {-std::numeric_limits<float>::infinity()}, "-Infinity", true},
        {"{0:D2}", {std::numeric_limits<double>::quiet_NaN()}, "{0:D2}", false},
    });
}

TEST(TextFormat, GeneralFormKeepsAtMostNSignificantDigits) {
    const float stat = 3 * 1.1f;  // 3.3000002f
    EXPECT_EQ(engine::ToText(stat), "3.3000002") << "the plain text stays the shortest round trip";
    // Rounding to n digits comes first, then trailing zeros go: 3.3000002 at 7 digits is 3.300000,
    // so "3.3". Plain or exponent form is chosen after rounding, so 999999999999999 at G7 becomes
    // "1E+15" and 9.9999999e-6 becomes "0.00001". Integers are rounded only when n is given:
    // 123456789 stays whole with G and turns into 123456800 with G7.
    RunFormatCases({
        {"{0:G7}", {stat}, "3.3", true},
        {"{0:G}", {stat}, "3.3", true},  // a float's own precision is 7
        {"{0:G0}", {stat}, "3.3", true},
        {"{0:g7}", {2.5f}, "2.5", true},
        {"{0:G7}", {100.0f}, "100", true},
        {"{0:G7}", {1.0000001f}, "1", true},
        {"{0:G7}", {1234567.8f}, "1234568", true},
        {"{0:G7}", {12345678.0f}, "12345680", true},  // plain up to 1e15, whatever n
        {"{0:G7}", {-0.0049f}, "-0.0049", true},
        {"{0:G3}", {2.675}, "2.68", true},  // half away from zero on the shortest digits
        {"{0:G1}", {-0.25}, "-0.3", true},
        {"{0:G}", {0.1 + 0.2}, "0.3", true},  // a double's own precision is 15
        {"{0:G17}", {0.1 + 0.2}, "0.30000000000000004", true},
        {"{0:G7}", {1e-5f}, "0.00001", true},
        {"{0:G7}", {9.9999999e-6}, "0.00001", true},  // rounded up into the plain range
        {"{0:G7}", {1.2345678e-6f}, "1.234568E-06", true},
        {"{0:G15}", {999999999999999.0}, "999999999999999", true},
        {"{0:G7}", {999999999999999.0}, "1E+15", true},  // rounded up out of it
        {"{0:G7}", {1.5e20f}, "1.5E+20", true},
        {"{0:G7}", {0.0f}, "0", true},
        {"{0:G7}", {-0.0}, "0", true},
        {"{0:G7}", {std::numeric_limits<float>::quiet_NaN()}, "NaN", true},
        {"{0:G}", {123456789}, "123456789", true},
        {"{0:G7}", {123456789}, "123456800", true},
        {"{0:G1}", {-150}, "-200", true},
        {"{0:G}", {Phase::Ready}, "Ready", true},
        {"{0:G7}", {"text"}, "text", true},
        {"{0:G500}", {1.5}, "{0:G500}", false},
        {"{0:G7x}", {1.5}, "{0:G7x}", false},
    });
}

// The format is still checked before it is ignored: "{0:Q}" with a string is a fault in the table
// further up.
TEST(TextFormat, StringsBoolsAndCharsIgnoreValidFormats) {
    RunFormatCases({
        {"{0:0.00}", {"abc"}, "abc", true},
        {"{0:D3}", {true}, "True", true},
        {"{0:F2}", {'x'}, "x", true},
        {"{0:00}", {std::string_view("sv")}, "sv", true},
    });
}

TEST(TextFormat, FormatDropsTheStatusAndLogs) {
    // Has to exist before the calls, as it collects what is logged from here on.
    engine::LogCapture capture;
    EXPECT_EQ(engine::Format("{0} of {1}", 3, 4), "3 of 4");
    EXPECT_EQ(capture.CountAtLeast(engine::LogLevel::Warning), 0);
    // Format returns text alone, so the log is where a caller's mistake shows; the text still
    // keeps "{5}" in place.
    EXPECT_EQ(engine::Format("{0} of {5}", 3), "3 of {5}");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "argument 5 missing")) << capture.Dump();
    // The variadic and the span forms agree.
    const std::vector<TextArg> args = {1.5f, Phase::Ready};
    // The argument list mixes a float and an enum, so both forms must also keep the types apart.
    EXPECT_EQ(engine::TryFormat("{0} {1:D}", 1.5f, Phase::Ready).text, engine::TryFormat("{0} {1:D}", args).text);
}

TEST(TextFloat, ShortestRoundTripText) {
    struct Case {
        // Holds float and double as different kinds: 0.1f needs just "0.1" to be read back as the
        // same float, but widened to double it needs 0.10000000149011612.
        TextArg value;
        std::string text;
    };
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Plain digits run from 1e-5 up to, but not including, 1e15; outside that an exponent of at
    // least two digits is used, as in "1E-06". Negative zero prints as "0" and NaN never shows a
    // sign. The smallest double needs a single digit, "5E-324", because no other double is nearer
    // to it.
    const std::vector<Case> cases = {
        {0.1f, "0.1"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {1e6f, "1000000"},
        {1e15, "1E+15"},
        {1e15f, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {1e14, "100000000000000"},
        {1e-5, "0.00001"},
        {1e-5f, "0.00001"},
        {1e-6, "1E-06"},
        {1.5e-5, "0.000015"},
        {1.5e20, "1.5E+20"},
        {-2.5e-7, "-2.5E-07"},
        {-0.0f, "0"},
        {-0.0, "0"},
        {0.0, "0"},
        {fnan, "NaN"},
        {-std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {123.456f, "123.456"},
        {16777216.f, "16777216"},
        {0.3, "0.3"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1 / 3.f, "0.33333334"},
        {1 / 3.0, "0.3333333333333333"},
        {-1.25, "-1.25"},
        {100.0, "100"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::ToText(c.value), c.text);
    }
}

// std::uint8_t is a character type to the language but a number here, while a plain char stays a
// character. Done also shows that an alias with the same value doesn't take over the name.
TEST(TextValue, OtherKinds) {
    EXPECT_EQ(engine::ToText(true), "True");
    EXPECT_EQ(engine::ToText(false), "False");
    EXPECT_EQ(engine::ToText('x'), "x");
    EXPECT_EQ(engine::ToText(-5), "-5");
    EXPECT_EQ(engine::ToText(std::uint8_t{200}), "200");
    EXPECT_EQ(engine::ToText(std::string("text")), "text");
    EXPECT_EQ(engine::ToText(Phase::Done), "Done");
}

TEST(TextEnum, RegistryHoldsNamesAndValues) {
    const engine::EnumInfo* phase = engine::EnumRegistry::Of<Phase>();
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->typeName, "Phase");
    // The alias counts as an entry of its own, so there are four for three different values.
    EXPECT_EQ(phase->values.size(), 4u);
    EXPECT_EQ(phase->NameOf(2), "Ready");
    EXPECT_EQ(phase->NameOf(3), "Done");  // an alias does not hide the first name
    // A value without a name gives nullopt; turning it into a number is left to the formatting.
    EXPECT_EQ(phase->NameOf(1), std::nullopt);
    // The alias is still found by name, although NameOf(3) answers "Done".
    EXPECT_EQ(phase->ValueOf("Finished"), 3);
    // Names are matched with their exact case.
    EXPECT_EQ(phase->ValueOf("ready"), std::nullopt);

    // The const in the type must not matter to the lookup, and the name is stored without its
    // namespace.
    const engine::EnumInfo* shape = engine::EnumRegistry::Of<const Shape>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->typeName, "Shape");
    EXPECT_EQ(shape->values.size(), 2u);  // the repeated registration added nothing

    const engine::EnumInfo* color = engine::EnumRegistry::Of<Color>();
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->values.size(), 2u);  // trailing comma tolerated
    EXPECT_EQ(color->ValueOf("Red"), -1);

    // A type that was not registered gives a null pointer, hence the checks for the other types
    // before they are used.
    EXPECT_EQ(engine::EnumRegistry::Of<Unnamed>(), nullptr);
}

// The same list twice is accepted silently, as happens with a header included twice. A different
// list for the same type is dropped with a warning, so Local::A still prints as "A" and not as
// "Other".
TEST(TextEnum, ConflictingRegistrationKeepsTheFirst) {
    // Declared inside the test, so the conflicting list can't touch an enum that other tests use.
    enum class Local { A, B };
    engine::LogCapture capture;
    engine::EnumRegistry::Register(typeid(Local), {"Local", {{0, "A"}, {1, "B"}}});
    engine::EnumRegistry::Register(typeid(Local), {"Local", {{0, "A"}, {1, "B"}}});
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
    engine::EnumRegistry::Register(typeid(Local), {"Local", {{0, "Other"}}});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Local")) << capture.Dump();
    EXPECT_EQ(engine::ToText(Local::A), "A");
}

// A named value prints its name unless the format is D, which asks for the number: "002" for Ready
// with D3. Number patterns such as 0.00 leave the name alone, but an unknown letter is still a
// fault. Values without a name fall back to the number with the sign of the underlying type: -4
// for Unnamed, and the full unsigned 64 bits for Shape.
TEST(TextEnum, FormattedByNameOrNumber) {
    RunFormatCases({
        {"{0}", {Phase::Ready}, "Ready", true},
        {"{0:D}", {Phase::Ready}, "2", true},
        {"{0:D3}", {Phase::Ready}, "002", true},
        {"{0:0.00}", {Phase::Ready}, "Ready", true},
        {"{0:F2}", {Phase::Ready}, "Ready", true},
        {"{0}", {static_cast<Phase>(7)}, "7", true},
        {"{0}", {Unnamed::Second}, "1", true},
        {"{0}", {static_cast<Unnamed>(-4)}, "-4", true},
        {"{0:D2}", {static_cast<Unnamed>(-4)}, "-04", true},
        {"{0} {1}", {Red, Green}, "Red Green", true},
        {"{0:D}", {Red}, "-1", true},
        {"{0}", {Shape::Huge}, "Huge", true},
        {"{0:D}", {Shape::Huge}, "18446744073709551600", true},
        {"{0}", {static_cast<Shape>(0xFFFFFFFFFFFFFFFFull)}, "18446744073709551615", true},
        {"{0:Q}", {Phase::Ready}, "{0:Q}", false},
    });
}

}  // namespace
