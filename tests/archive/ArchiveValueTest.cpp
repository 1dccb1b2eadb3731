// The reading rules of archive values and their written text forms.

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "src/archive/ArchiveValue.h"

namespace {

using archive::ArchiveValue;
using engine::DateTime;
using engine::LogLevel;

// Checks how stored JSON values become typed values and back. One table drives the reading rules:
// a row gives a rule, a record, the value held before and the expected result, and Apply calls the
// matching reader and renders its answer as text. Plain rules fall back to an empty text, zero or
// false, the kept rules to the value held before, and dates to a given fallback. Each row has its
// own log capture, so the number of warnings is part of the result. The other tests cover the date
// warning, the written forms, and a round trip through JSON text.
enum class Rule { Text, TextKept, Integer, IntegerKept, Integer64, IntegerKept64, Flag, FlagKept, Real, Date };

// Every result rendered as text so one table covers all rules. `current` is the kept value
// (or the date fallback) in the same text form.
std::string Apply(Rule rule, const nlohmann::json& node, const std::string& current) {
    // The rows store their value under this one key, so a record without it stands for a missing
    // field.
    const char* k = "k";
    switch (rule) {
        case Rule::Text: return ArchiveValue::Text(node, k);
        case Rule::TextKept: return ArchiveValue::TextKept(node, k, current);
        case Rule::Integer: return std::to_string(ArchiveValue::Integer(node, k));
        // std::stoi throws on text that is no number, so a row for a kept integer must give a
        // numeric current value. Rows for the plain rules ignore it and may leave it empty.
        case Rule::IntegerKept: return std::to_string(ArchiveValue::IntegerKept(node, k, std::stoi(current)));
        case Rule::Integer64: return std::to_string(ArchiveValue::Integer64(node, k));
        case Rule::IntegerKept64: return std::to_string(ArchiveValue::IntegerKept64(node, k, std::stoll(current)));
        case Rule::Flag: return ArchiveValue::Flag(node, k) ? "true" : "false";
        // Only the exact text "true" makes the held value true here; the reader's looser rules for
        // flags apply to the stored node, not to this column.
        case Rule::FlagKept: return ArchiveValue::FlagKept(node, k, current == "true") ? "true" : "false";
        case Rule::Real: {
            std::ostringstream s;
            // Nine significant digits are enough to tell any two floats apart. The default format
            // drops trailing zeros, so a real 1 is compared as "1" and not as "1.0".
            s.precision(9);
            s << ArchiveValue::Real(node, k);
            return s.str();
        }
        // The parsed date is dereferenced without a check, so each date row must give a valid
        // current date, which serves as the fallback.
        case Rule::Date: return ArchiveValue::Date(node, k, *DateTime::ParseDate(current)).ToDateText();
    }
    // Each rule returns inside the switch. This line gives the function a result for a value
    // outside the enum.
    return {};
}

struct RuleCase {
    const char* what;
    Rule rule;
    const char* node;  // JSON text of the record object
    // The value held before the read, or the fallback for dates. It matters only to those rules;
    // the others leave it empty.
    std::string current;
    std::string expected;
    // True expects exactly one warning and false expects none. It is off by default, so only rows
    // with a bad value need to name it.
    bool warns = false;
};

// A missing, null or empty value falls back silently, while one that cannot be read falls back
// with a warning; dates warn when missing or empty too. The rules differ on zero: a kept text
// treats "0" as no value, but a kept integer stores it. For flags, a text other than a spelling of
// false counts as true, even "0".
TEST(ArchiveValueTest, ReadingRules) {
    // Traced for "integer too large": the text 2147483648 is one above the 32-bit maximum, so
    // Integer gives 0 and logs one warning. The same text under IntegerKept with 5 held before
    // gives 5, also with one warning. Integer64 would take it, since its limit is
    // 9223372036854775807.
    const std::vector<RuleCase> cases = {
        // text
        {"text stored", Rule::Text, R"({"k":"abc"})", "", "abc"},
        {"text missing", Rule::Text, R"({})", "", ""},
        {"text null", Rule::Text, R"({"k":null})", "", ""},
        {"text of a number", Rule::Text, R"({"k":12})", "", "12"},
        {"text zero is kept as stored", Rule::Text, R"({"k":"0"})", "", "0"},
        {"text of a node that is no object", Rule::Text, R"(["k"])", "", ""},
        // text kept
        {"kept text replaced", Rule::TextKept, R"({"k":"81105"})", "82101", "81105"},
        {"kept text missing", Rule::TextKept, R"({})", "82101", "82101"},
        {"kept text null value", Rule::TextKept, R"({"k":null})", "000", "000"},
        {"kept text \"null\"", Rule::TextKept, R"({"k":"null"})", "000", "000"},
        {"kept text \"0\"", Rule::TextKept, R"({"k":"0"})", "000", "000"},
        {"kept text number 0", Rule::TextKept, R"({"k":0})", "000", "000"},
        {"kept text empty", Rule::TextKept, R"({"k":""})", "000", "000"},
        {"kept text \"00\" is a value", Rule::TextKept, R"({"k":"00"})", "000", "00"},
        // integer
        {"integer text", Rule::Integer, R"({"k":"10000"})", "", "10000"},
        {"integer number", Rule::Integer, R"({"k":42})", "", "42"},
        {"integer negative with blanks", Rule::Integer, R"({"k":" -7 "})", "", "-7"},
        {"integer missing is 0, not a default", Rule::Integer, R"({})", "", "0"},
        {"integer null", Rule::Integer, R"({"k":null})", "", "0"},
        {"integer empty", Rule::Integer, R"({"k":""})", "", "0"},
        {"integer not a number", Rule::Integer, R"({"k":"abc"})", "", "0", true},
        {"integer with a fraction", Rule::Integer, R"({"k":"3.5"})", "", "0", true},
        {"integer trailing junk", Rule::Integer, R"({"k":"12x"})", "", "0", true},
        {"integer flag text", Rule::Integer, R"({"k":true})", "", "0", true},
        {"integer blanks only", Rule::Integer, R"({"k":"  "})", "", "0"},
        {"integer largest", Rule::Integer, R"({"k":"2147483647"})", "", "2147483647"},
        {"integer smallest", Rule::Integer, R"({"k":"-2147483648"})", "", "-2147483648"},
        {"integer too large", Rule::Integer, R"({"k":"2147483648"})", "", "0", true},
        {"integer number too large", Rule::Integer, R"({"k":3000000000})", "", "0", true},
        // integer kept
        {"kept integer replaced", Rule::IntegerKept, R"({"k":"2"})", "1", "2"},
        {"kept integer missing", Rule::IntegerKept, R"({})", "1", "1"},
        {"kept integer null", Rule::IntegerKept, R"({"k":null})", "1", "1"},
        {"kept integer empty", Rule::IntegerKept, R"({"k":""})", "1", "1"},
        {"kept integer stored 0", Rule::IntegerKept, R"({"k":"0"})", "1", "0"},
        {"kept integer not a number keeps the value", Rule::IntegerKept, R"({"k":"x"})", "1", "1", true},
        {"kept integer \"abc\" coins keep the default", Rule::IntegerKept, R"({"k":"abc"})", "10000", "10000", true},
        {"kept integer too large keeps the value", Rule::IntegerKept, R"({"k":"2147483648"})", "5", "5", true},
        // 64-bit seconds counts
        {"seconds past 2038", Rule::Integer64, R"({"k":"4102444800"})", "", "4102444800"},
        {"seconds as a number", Rule::Integer64, R"({"k":4102444800})", "", "4102444800"},
        {"seconds largest", Rule::Integer64, R"({"k":"9223372036854775807"})", "", "9223372036854775807"},
        {"seconds too large", Rule::Integer64, R"({"k":"9223372036854775808"})", "", "0", true},
        {"seconds unsigned too large", Rule::Integer64, R"({"k":18446744073709551615})", "", "0", true},
        {"seconds missing", Rule::Integer64, R"({})", "", "0"},
        {"kept seconds missing", Rule::IntegerKept64, R"({})", "4102444800", "4102444800"},
        {"kept seconds replaced", Rule::IntegerKept64, R"({"k":"5000000000"})", "1", "5000000000"},
        // flag
        {"flag True", Rule::Flag, R"({"k":"True"})", "", "true"},
        {"flag False", Rule::Flag, R"({"k":"False"})", "", "false"},
        {"flag true", Rule::Flag, R"({"k":"true"})", "", "true"},
        {"flag FALSE", Rule::Flag, R"({"k":"FALSE"})", "", "false"},
        {"flag JSON false", Rule::Flag, R"({"k":false})", "", "false"},
        {"flag JSON true", Rule::Flag, R"({"k":true})", "", "true"},
        {"flag other text is true", Rule::Flag, R"({"k":"1"})", "", "true"},
        {"flag text 0 is true", Rule::Flag, R"({"k":"0"})", "", "true"},
        {"flag empty", Rule::Flag, R"({"k":""})", "", "false"},
        {"flag missing is false, not a default", Rule::Flag, R"({})", "", "false"},
        {"flag null", Rule::Flag, R"({"k":null})", "", "false"},
        // flag kept
        {"kept flag missing", Rule::FlagKept, R"({})", "true", "true"},
        {"kept flag empty", Rule::FlagKept, R"({"k":""})", "true", "true"},
        {"kept flag null", Rule::FlagKept, R"({"k":null})", "true", "true"},
        {"kept flag False", Rule::FlagKept, R"({"k":"False"})", "true", "false"},
        {"kept flag other text", Rule::FlagKept, R"({"k":"yes"})", "false", "true"},
        // real
        {"real text", Rule::Real, R"({"k":"0.5"})", "", "0.5"},
        {"real number", Rule::Real, R"({"k":0.25})", "", "0.25"},
        {"real integer text", Rule::Real, R"({"k":"1"})", "", "1"},
        {"real missing", Rule::Real, R"({})", "", "0"},
        {"real empty", Rule::Real, R"({"k":""})", "", "0"},
        {"real not a number", Rule::Real, R"({"k":"0,5"})", "", "0", true},
        {"real nan", Rule::Real, R"({"k":"nan"})", "", "0", true},
        {"real beyond float", Rule::Real, R"({"k":"1e39"})", "", "0", true},
        // dates
        {"date stored", Rule::Date, R"({"k":"2024-02-29"})", "2016-02-01", "2024-02-29"},
        {"date missing", Rule::Date, R"({})", "2016-02-01", "2016-02-01", true},
        {"date empty", Rule::Date, R"({"k":""})", "2016-02-01", "2016-02-01", true},
        {"date not a real day", Rule::Date, R"({"k":"2023-02-29"})", "2016-02-01", "2016-02-01", true},
        {"date with a time", Rule::Date, R"({"k":"2024-01-02 10:00:00"})", "2016-02-01", "2016-02-01", true},
        {"date garbage", Rule::Date, R"({"k":"soon"})", "2016-02-01", "2016-02-01", true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each row, so a warning from one row is not counted in the next.
        engine::LogCapture capture;
        const nlohmann::json node = nlohmann::json::parse(c.node);
        // A non-fatal check, so one wrong row does not hide the rows after it; the trace above
        // names the row that failed.
        EXPECT_EQ(Apply(c.rule, node, c.current), c.expected);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warns ? 1 : 0) << capture.Dump();
    }
}

// The warning must let a reader find the field and see which date was used in its place.
TEST(ArchiveValueTest, BadDateWarningNamesKeyAndFallback) {
    engine::LogCapture capture;
    // Shaped like a date but with month 13, so it fails as a calendar date and not for its form.
    const nlohmann::json node = {{"UnchartedDate", "2016-13-01"}};
    EXPECT_EQ(ArchiveValue::Date(node, "UnchartedDate", DateTime::FromCivil(2016, 2, 1)), DateTime::FromCivil(2016, 2, 1));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "UnchartedDate")) << capture.Dump();
    // The stored text is 2016-13-01, so this match can come only from the fallback date.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "2016-02-01")) << capture.Dump();
}

// Fixes the exact text of each written type. Saved files hold these forms, so a change here
// changes what a save writes.
TEST(ArchiveValueTest, WrittenTextForms) {
    EXPECT_EQ(ArchiveValue::IntegerText(10000), "10000");
    EXPECT_EQ(ArchiveValue::IntegerText(-3), "-3");
    // Needs more than 32 bits, so this call shows that the seconds counts are not cut down on the
    // way to text.
    EXPECT_EQ(ArchiveValue::IntegerText(4102444800LL), "4102444800");
    EXPECT_EQ(ArchiveValue::FlagText(true), "True");
    EXPECT_EQ(ArchiveValue::FlagText(false), "False");
    EXPECT_EQ(ArchiveValue::RealText(0.5f), "0.5");
    // A whole number keeps a decimal part, so a real can be told from an integer in the file.
    EXPECT_EQ(ArchiveValue::RealText(1.0f), "1.0");
    // The short form, and not the longer digits of the nearest float such as 0.100000001.
    EXPECT_EQ(ArchiveValue::RealText(0.1f), "0.1");
    EXPECT_EQ(ArchiveValue::RealText(1e20f), "100000002004087734272.0");  // the float's exact value, no exponent
    // The time of day, 13:05 here, is dropped. A stored date that carries a time would be refused
    // by the reading rule.
    EXPECT_EQ(ArchiveValue::DateText(DateTime::FromCivil(2016, 2, 1, 13, 5)), "2016-02-01");

    // Begins here, so the count below covers only the infinite value. That value has no text the
    // reader would take, so it is written as zero with a warning.
    engine::LogCapture capture;
    EXPECT_EQ(ArchiveValue::RealText(std::numeric_limits<float>::infinity()), "0.0");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

// Values written in their text forms and read back by their rules come back equal, through a
// real JSON text as the archive file holds it.
TEST(ArchiveValueTest, WriteReadRoundTrip) {
    // Includes both ends of the int range, where a conversion through a narrower type or a wrong
    // sign would fail.
    const std::vector<int> ints = {0, 1, -1, 10000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const std::vector<long long> seconds = {0, 1767225600LL, 4102444800LL, std::numeric_limits<long long>::max()};
    // Chosen to strain the text form: a third has no finite decimal, 1e-7 and 3.4e38 lie far from
    // one, and the last value is the smallest positive float.
    const std::vector<float> reals = {0.0f, 0.5f, 0.1f, 1.0f / 3.0f, -2.75f, 1e-7f, 3.4e38f,
                                      std::numeric_limits<float>::denorm_min()};
    // A leap day and the first and last dates with a four-digit year, so padding such as
    // 0001-01-01 is covered too.
    const std::vector<DateTime> dates = {DateTime::FromCivil(2016, 2, 1), DateTime::FromCivil(2024, 2, 29),
                                         DateTime::FromCivil(9999, 12, 31), DateTime::FromCivil(1, 1, 1)};

    nlohmann::json out = nlohmann::json::object();
    // A letter for the type plus the index makes each key unique, and the read loops below rebuild
    // the same key.
    for (std::size_t i = 0; i < ints.size(); ++i) out["i" + std::to_string(i)] = ArchiveValue::IntegerText(ints[i]);
    for (std::size_t i = 0; i < seconds.size(); ++i)
        out["s" + std::to_string(i)] = ArchiveValue::IntegerText(seconds[i]);
    for (std::size_t i = 0; i < reals.size(); ++i) out["r" + std::to_string(i)] = ArchiveValue::RealText(reals[i]);
    for (std::size_t i = 0; i < dates.size(); ++i) out["d" + std::to_string(i)] = ArchiveValue::DateText(dates[i]);
    out["t"] = ArchiveValue::FlagText(true);
    out["f"] = ArchiveValue::FlagText(false);
    // Text outside ASCII must survive the dump and the parse unchanged.
    out["text"] = "NickName 名字";

    for (const auto& [key, value] : out.items()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(value.is_string());  // every stored value is a JSON text
    }

    // Begins after the writing, so the final count covers the reads alone.
    engine::LogCapture capture;
    // Going through real text and not reading the object directly adds the escaping and parsing
    // that a file would bring.
    const nlohmann::json in = nlohmann::json::parse(out.dump());
    for (std::size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(ArchiveValue::Integer(in, "i" + std::to_string(i)), ints[i]);
        // The held value 99 is in none of the cases, so a reader that wrongly kept it would fail
        // here.
        EXPECT_EQ(ArchiveValue::IntegerKept(in, "i" + std::to_string(i), 99), ints[i]);
    }
    for (std::size_t i = 0; i < seconds.size(); ++i)
        EXPECT_EQ(ArchiveValue::Integer64(in, "s" + std::to_string(i)), seconds[i]);
    for (std::size_t i = 0; i < reals.size(); ++i) {
        SCOPED_TRACE(in["r" + std::to_string(i)].get<std::string>());
        // Compares for exact equality and not with a tolerance: the written text must carry enough
        // digits to give back the same float, down to the smallest one.
        EXPECT_EQ(ArchiveValue::Real(in, "r" + std::to_string(i)), reals[i]);
    }
    for (std::size_t i = 0; i < dates.size(); ++i)
        EXPECT_EQ(ArchiveValue::Date(in, "d" + std::to_string(i), DateTime{}), dates[i]);
    EXPECT_TRUE(ArchiveValue::Flag(in, "t"));
    EXPECT_FALSE(ArchiveValue::Flag(in, "f"));
    // The held value is true, so a false result can come only from the stored text.
    EXPECT_FALSE(ArchiveValue::FlagKept(in, "f", true));
    EXPECT_EQ(ArchiveValue::Text(in, "text"), "NickName 名字");
    // Values at the very limits are still in range, so reading them back must not log a warning.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0) << capture.Dump();
}

}  // namespace
