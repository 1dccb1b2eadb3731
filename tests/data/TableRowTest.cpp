// The forgiving cell rules every configuration record reads through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "src/data/TableRow.h"

namespace {

using nlohmann::json;

// Holds one cell and what each of the five readers must make of it. The same cell goes through all
// of them, because a value can be good for one and useless for another: 1.5 is a fine float but
// reads as integer 0.
struct CellCase {
    const char* what;
    json cell;  // the value under "V"; discarded means the key is absent
    std::string text;
    int integer;
    // Differs from the int result only beyond the int range: 3000000000 is kept here but reads as
    // 0 there.
    long long wide;
    float real;
    // False only for empty text, a missing key and the word "false" in any case. Any other text is
    // true, even "0" and "abc", so a 0 in a flag column switches the flag on.
    bool flag;
};

// The whole text of a cell must be a decimal integer to count as one, with at most one sign in
// front. "+7" is 7, but "+-7", " 5", "0x10" and "2.0" are 0. Floats also take a fraction or an
// exponent, so "1e3" is 1000, while "nan" and "inf" are refused and read as 0.
TEST(TableRow, ReadsEveryKindOfCellByItsText) {
    // null can't stand for a missing key, because a null cell is a case of its own and reads as
    // the text "null".
    const json absent = json(json::value_t::discarded);
    const std::vector<CellCase> cases = {
        {"number as text", "12", "12", 12, 12, 12.0f, true},
        {"number", 12, "12", 12, 12, 12.0f, true},
        {"negative text", "-7", "-7", -7, -7, -7.0f, true},
        {"leading plus", "+7", "+7", 7, 7, 7.0f, true},
        {"plus then minus", "+-7", "+-7", 0, 0, 0.0f, true},
        {"2.0 written as a number is no integer", 2.0, "2.0", 0, 0, 2.0f, true},
        {"2.0 written as text is no integer", "2.0", "2.0", 0, 0, 2.0f, true},
        {"fraction", 1.5, "1.5", 0, 0, 1.5f, true},
        {"exponent", "1e3", "1e3", 0, 0, 1000.0f, true},
        {"word", "abc", "abc", 0, 0, 0.0f, true},
        {"null reads as the text null", nullptr, "null", 0, 0, 0.0f, true},
        {"empty text", "", "", 0, 0, 0.0f, false},
        {"missing key", absent, "", 0, 0, 0.0f, false},
        {"boolean true", true, "true", 0, 0, 0.0f, true},
        {"boolean false", false, "false", 0, 0, 0.0f, false},
        {"false in capitals", "FALSE", "FALSE", 0, 0, 0.0f, false},
        {"true in mixed case", "True", "True", 0, 0, 0.0f, true},
        {"zero text is a true flag", "0", "0", 0, 0, 0.0f, true},
        {"zero number is a true flag", 0, "0", 0, 0, 0.0f, true},
        {"leading blank", " 5", " 5", 0, 0, 0.0f, true},
        {"hex is not decimal", "0x10", "0x10", 0, 0, 0.0f, true},
        {"nan text", "nan", "nan", 0, 0, 0.0f, true},
        {"infinity text", "inf", "inf", 0, 0, 0.0f, true},
        {"too wide for int", "3000000000", "3000000000", 0, 3000000000LL, 3.0e9f, true},
        {"wide number", 3000000000LL, "3000000000", 0, 3000000000LL, 3.0e9f, true},
        {"nested array keeps its JSON", json::array({1}), "[1]", 0, 0, 0.0f, true},
        {"unicode text as written", "加载道具", "加载道具", 0, 0, 0.0f, true},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        json row = json::object();
        if (!c.cell.is_discarded()) row["V"] = c.cell;
        EXPECT_EQ(data::GetText(row, "V"), c.text);
        EXPECT_EQ(data::GetInt(row, "V"), c.integer);
        EXPECT_EQ(data::GetLong(row, "V"), c.wide);
        EXPECT_FLOAT_EQ(data::GetFloat(row, "V"), c.real);
        EXPECT_EQ(data::GetBool(row, "V"), c.flag);
    }
}

TEST(TableRow, KeysMatchExactlyAndNonObjectRowsReadDefaults) {
    const json row = {{"Level", 3}};
    EXPECT_EQ(data::GetInt(row, "Level"), 3);
    EXPECT_EQ(data::GetInt(row, "level"), 0);  // case matters
    EXPECT_EQ(data::GetText(row, "Level "), "");

    // A keyed operator[] on a const json that is no object would throw. The readers must give
    // their defaults for an array, a number, null or a string instead.
    for (const json& notARow : {json::array({1, 2}), json(5), json(nullptr), json("ID")}) {
        SCOPED_TRACE(notARow.dump());
        EXPECT_EQ(data::GetText(notARow, "ID"), "");
        EXPECT_EQ(data::GetInt(notARow, "ID"), 0);
        EXPECT_FALSE(data::GetBool(notARow, "ID"));
    }
}

// The largest and smallest values are accepted, and one step beyond the top gives 0, neither the
// nearest limit nor a wrapped number. A sign without digits is 0 too.
TEST(TableRow, IntegerRangeEdges) {
    EXPECT_EQ(data::ParseInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit an int, so the plain literal with a
    // minus would have a wider type.
    EXPECT_EQ(data::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(data::ParseInt("2147483648"), 0);
    EXPECT_EQ(data::ParseLong("9223372036854775807"), 9223372036854775807LL);
    EXPECT_EQ(data::ParseLong("9223372036854775808"), 0);
    EXPECT_EQ(data::ParseInt("+"), 0);
    EXPECT_EQ(data::ParseInt("-"), 0);
    // A float ends near 3.4e38. A larger number becomes 0 and not infinity.
    EXPECT_FLOAT_EQ(data::ParseFloat("1e50"), 0.0f);  // out of float range
    EXPECT_FLOAT_EQ(data::ParseFloat("-0.25"), -0.25f);
    EXPECT_FLOAT_EQ(data::ParseFloat(".5"), 0.5f);
}

}  // namespace

namespace {

// Describes a cell, the column it stands in and the outcome. The column matters as much as the
// value, since the same damage is replaced by 0 in one column and refuses the row in another.
struct DamagedCell {
    const char* what;
    const char* column;
    json cell;
    long long value;      // what GetLong reads
    bool refused;         // the row is refused
    const char* warning;  // part of the one warning; nullptr for none
};

}  // namespace

// In an ordinary column such as Level, a damaged cell becomes 0 with a warning and the row stays.
// In price, cost and count columns the row is refused, and there a negative number is damage too:
// -5 is kept as a Level but refused as a Price. Discount ends in "count", yet its -2 is kept.
TEST(TableRow, DamagedCellsAreLoggedByTableRowAndColumn) {
    const std::vector<DamagedCell> cases = {
        {"good number", "Level", 12, 12, false, nullptr},
        {"empty cell is no damage", "Level", "", 0, false, nullptr},
        {"word", "Level", "abc", 0, false, "column \"Level\": the value is not a number; using 0"},
        {"fraction", "Level", 1.5, 0, false, "column \"Level\": the value is a fraction in an integer column; using 0"},
        {"beyond 64 bits", "Level", 1e20, 0, false, "column \"Level\": the value is out of range; using 0"},
        {"wrong JSON type", "Level", json::array({1}), 0, false, "the value is not a number (wrong JSON type); using 0"},
        {"null", "Level", nullptr, 0, false, "the value is not a number (wrong JSON type)"},
        {"flag", "Level", true, 0, false, "the value is not a number (wrong JSON type)"},
        {"negative level is a value", "Level", -5, -5, false, nullptr},
        {"good price", "Price", 300, 300, false, nullptr},
        {"free is a price", "Price", 0, 0, false, nullptr},
        {"negative price", "Price", -5, 0, true, "column \"Price\": the value is negative; the row is refused"},
        {"price beyond range", "Price", 1e20, 0, true, "column \"Price\": the value is out of range; the row is refused"},
        {"price as a word", "Star3Price", "abc", 0, true, "column \"Star3Price\": the value is not a number; the row is refused"},
        {"negative cost", "RakeCost", "-1", 0, true, "column \"RakeCost\": the value is negative; the row is refused"},
        {"negative count", "ReviveCount1", -2, 0, true, "the value is negative; the row is refused"},
        {"a discount is no count", "Discount", -2, -2, false, nullptr},
    };
    for (const DamagedCell& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so the count below can't include warnings from an earlier
        // one.
        engine::LogCapture capture;
        const json row = {{c.column, c.cell}};
        // Must be open before the cell is read. GetLong gets only the row and the column, so the
        // table name and row number in the warning come from this scope, which also records the
        // refusal. The index counts from 0, so 2 is reported as row 3.
        const data::RowScope scope("Datas/bin_weapons_shop", 2);
        EXPECT_EQ(data::GetLong(row, c.column), c.value);
        EXPECT_EQ(scope.Refused(), c.refused);
        // One damaged cell gives exactly one warning, even when it also refuses the row.
        ASSERT_EQ(capture.Count(engine::LogLevel::Warning), c.warning ? 1 : 0) << capture.Dump();
        if (c.warning) {
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, std::string("Table \"Datas/bin_weapons_shop\", row 3, ") +
                                                                   "column \"" + c.column + "\": "))
                << capture.Dump();
            EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning)) << capture.Dump();
        }
    }
    // Integer and real columns by their own ranges.
    engine::LogCapture capture;
    // No scope is open any more, and the readers still warn and name the column. 3000000000 would
    // fit GetLong but is too large for GetInt.
    EXPECT_EQ(data::GetInt(json{{"Level", "3000000000"}}, "Level"), 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "column \"Level\": the value is out of range")) << capture.Dump();
    EXPECT_FLOAT_EQ(data::GetFloat(json{{"Rate", 0.5}}, "Rate"), 0.5f);
    // 1e39 is a valid number but lies above the float range, so it reads as 0 with a warning.
    EXPECT_FLOAT_EQ(data::GetFloat(json{{"Rate", "1e39"}}, "Rate"), 0.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "column \"Rate\": the value is out of range")) << capture.Dump();
}

// A key counts as missing when its column is absent, empty or null. HasKeyCells then returns
// false, and the open scope is marked as refused, so the two answers agree.
TEST(TableRow, ARowWithoutItsKeyIsRefused) {
    for (const json& row : {json{{"Name", "x"}}, json{{"ID", ""}}, json{{"ID", nullptr}}}) {
        SCOPED_TRACE(row.dump());
        engine::LogCapture capture;
        const data::RowScope scope("Datas/bin_props", 0);
        EXPECT_FALSE(data::HasKeyCells(row, {"ID"}));
        EXPECT_TRUE(scope.Refused());
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                     "Table \"Datas/bin_props\", row 1, column \"ID\": the key is missing; the row is refused"))
            << capture.Dump();
    }
    // A new scope starts without a refusal, although the scopes in the loop had the same table and
    // row.
    const data::RowScope scope("Datas/bin_props", 0);
    // Each listed key needs a cell, but not a nonzero one: Step 0 is present and passes.
    EXPECT_TRUE(data::HasKeyCells(json{{"ID", "61001"}, {"Step", 0}}, {"ID", "Step"}));
    EXPECT_FALSE(scope.Refused());
}
