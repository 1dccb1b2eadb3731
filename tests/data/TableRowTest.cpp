// The forgiving cell rules every configuration record reads through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/data/TableRow.h"

namespace {

using nlohmann::json;

struct CellCase {
    const char* what;
    json cell;  // the value under "V"; discarded means the key is absent
    std::string text;
    int integer;
    long long wide;
    float real;
    bool flag;
};

TEST(TableRow, ReadsEveryKindOfCellByItsText) {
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

    for (const json& notARow : {json::array({1, 2}), json(5), json(nullptr), json("ID")}) {
        SCOPED_TRACE(notARow.dump());
        EXPECT_EQ(data::GetText(notARow, "ID"), "");
        EXPECT_EQ(data::GetInt(notARow, "ID"), 0);
        EXPECT_FALSE(data::GetBool(notARow, "ID"));
    }
}

TEST(TableRow, IntegerRangeEdges) {
    EXPECT_EQ(data::ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(data::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(data::ParseInt("2147483648"), 0);
    EXPECT_EQ(data::ParseLong("9223372036854775807"), 9223372036854775807LL);
    EXPECT_EQ(data::ParseLong("9223372036854775808"), 0);
    EXPECT_EQ(data::ParseInt("+"), 0);
    EXPECT_EQ(data::ParseInt("-"), 0);
    EXPECT_FLOAT_EQ(data::ParseFloat("1e50"), 0.0f);  // out of float range
    EXPECT_FLOAT_EQ(data::ParseFloat("-0.25"), -0.25f);
    EXPECT_FLOAT_EQ(data::ParseFloat(".5"), 0.5f);
}

}  // namespace
