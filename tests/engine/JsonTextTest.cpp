// JSON text in and out: reading never throws and gives nothing for the wrong kind of text;
// writing never throws, even for a string that is not valid UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JsonText.h"

namespace {

TEST(JsonText, ReadingGivesNothingForTheWrongText) {
    struct Case {
        const char* text;
        bool json;
        bool object;
    };
    const std::vector<Case> cases = {
        {R"({"a": 1})", true, true}, {"[1, 2]", true, false}, {"\"text\"", true, false}, {"", false, false},
        {"{\"a\":", false, false},    {"{} {}", false, false}, {"nul", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::ParseJson(c.text).has_value(), c.json);
        EXPECT_EQ(engine::ParseObject(c.text).has_value(), c.object);
    }
    EXPECT_EQ((*engine::ParseObject(R"({"a": [1]})"))["a"][0], 1);
}

TEST(JsonText, WritingNeverThrowsAndKeepsTheOrder) {
    const nlohmann::json bad = {{"name", std::string("ab\xff") + "c"}};
    std::string text;
    EXPECT_NO_THROW(text = engine::DumpJson(bad));
    EXPECT_EQ(text, "{\"name\":\"ab\xEF\xBF\xBD" "c\"}");

    nlohmann::ordered_json ordered = nlohmann::ordered_json::object();
    ordered["z"] = "1";
    ordered["a"] = "2";
    EXPECT_EQ(engine::DumpJson(ordered), R"({"z":"1","a":"2"})");
    EXPECT_EQ(engine::DumpJson(nlohmann::json{{"k", 1}}, 2), "{\n  \"k\": 1\n}");
}

}  // namespace
