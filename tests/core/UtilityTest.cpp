// The general utilities as tables: text checks, JSON readers with defaults, time texts,
// formatting, enumeration conversions, asset paths and the transform helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "src/core/AssetUtility.h"
#include "src/core/DisplayNumber.h"
#include "src/core/EnumUtility.h"
#include "src/core/Language.h"
#include "src/core/NonBreakingSpaceText.h"
#include "src/core/TransformUtil.h"
#include "src/core/Utility.h"
#include "src/core/Utility1.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::Language;
using core::Utility1;
using engine::LogLevel;

// True means "no value here", the reverse of what the name suggests. Exactly four inputs count as
// that: missing, empty, "null" and "0". The comparison is exact, so "00", "0.0", "NULL" and a
// single space are values.
TEST(Utility1Test, StringIsValidMeansTheTextHoldsNoValue) {
    struct Case {
        const char* value;  // null: missing
        bool expected;
    };
    const std::vector<Case> cases = {
        {nullptr, true}, {"", true},     {"null", true},  {"0", true},  {"00", false},
        {" ", false},    {"NULL", false}, {"0.0", false}, {"1", false}, {"abc", false},
    };
    for (const Case& c : cases) {
        // A null pointer can't be turned into a std::string, so the missing row needs its own
        // label.
        SCOPED_TRACE(c.value ? std::string("\"") + c.value + "\"" : std::string("missing"));
        EXPECT_EQ(Utility1::StringIsValid(c.value), c.expected);
        // For the same reason the std::string overload is tried only when there is text.
        if (c.value) {
            EXPECT_EQ(Utility1::StringIsValid(std::string(c.value)), c.expected);
        }
    }
}

// One object shared by the reader tests below, parsed on first use and const so that no test can
// change it for another. The key "missing" must stay absent, as the tables use it for a key that
// isn't there.
const nlohmann::json& Row() {
    static const nlohmann::json row = nlohmann::json::parse(R"({
        "text": "x", "zero": "0", "nullText": "null", "empty": "", "space": " ",
        "int": 42, "negative": -7, "real": 3.9, "negReal": -3.9, "yes": true, "no": false, "nothing": null,
        "intText": "12", "realText": "12.7", "negRealText": "-12.7", "plusText": "+5", "paddedText": " 5 ",
        "word": "abc", "hugeText": "99999999999", "hugeNegText": "-99999999999", "big": 4102444800,
        "bigText": "4102444800", "expText": "1e3", "list": [1, 2],
        "trueText": "TRUE", "falseText": "False", "oneText": "1", "zeroNumber": 0
    })");
    return row;
}

// The value is first turned into text, and that text then follows the rule of StringIsValid. So
// the number 0 becomes "0" and yields the default just like the text "0", while 42 becomes "42",
// true becomes "true" and a list becomes its compact JSON. A space is a value and is kept.
TEST(Utility1Test, JsonValueGivesTheDefaultForTextWithoutValue) {
    struct Case {
        const char* key;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"text", "x"},         {"zero", "D"},  {"nullText", "D"}, {"empty", "D"}, {"missing", "D"},
        {"nothing", "D"},      {"space", " "}, {"int", "42"},     {"real", "3.9"}, {"yes", "true"},
        {"zeroNumber", "D"},   {"list", "[1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The four variants must agree on every row; a change to one of them has to be made to the
        // others too.
        EXPECT_EQ(Utility1::JsonValue(Row(), c.key, "D"), c.expected);
        EXPECT_EQ(Utility1::JsonValue2(Row(), c.key, "D"), c.expected);
        EXPECT_EQ(Utility1::JsonValue3(Row(), c.key, "D"), c.expected);
        EXPECT_EQ(Utility1::JsonValue4(Row(), c.key, "D"), c.expected);
    }
    // An array has no keys, so the reader falls back to the default and doesn't throw.
    EXPECT_EQ(Utility1::JsonValue(nlohmann::json::array({1}), "text", "D"), "D") << "not an object";
}

// The default is used more rarely here than in JsonValue: only for a missing key, JSON null or
// empty text. Other text that holds no number, such as "abc", "null" or a space, gives 0 and not
// -1.
TEST(Utility1Test, GetValueReadsIntegersWithDefaultsOnlyForMissingOrEmpty) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* key;
        int expected;
    };
    // Reals are cut toward zero, so 3.9 gives 3 and -3.9 gives -3. Text is read as a number first
    // and then cut: "12.7" gives 12 and "1e3" gives 1000. Values beyond the int range stop at its
    // ends, so 4102444800, above 2147483647, gives kMax. A list gives 0.
    const std::vector<Case> cases = {
        {"missing", -1},     {"empty", -1},        {"nothing", -1},   {"int", 42},         {"negative", -7},
        {"real", 3},         {"negReal", -3},      {"yes", 1},        {"no", 0},           {"intText", 12},
        {"realText", 12},    {"negRealText", -12}, {"plusText", 5},   {"paddedText", 5},   {"expText", 1000},
        {"word", 0},         {"zero", 0},          {"nullText", 0},   {"space", 0},        {"hugeText", kMax},
        {"hugeNegText", kMin}, {"big", kMax},      {"list", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The int default selects the 32-bit reader; the same key with a long long default gives
        // the full value.
        EXPECT_EQ(Utility1::GetValue(Row(), c.key, -1), c.expected);
        EXPECT_EQ(Utility1::GetValue2(Row(), c.key, -1), c.expected);
    }
}

TEST(Utility1Test, GetValueKeepsSeventyYearsOfSecondsIn64Bits) {
    struct Case {
        const char* key;
        long long expected;
    };
    // The same inputs that stop at the int limits above come back whole here: 4102444800 as a
    // number or as text, and -99999999999. Cutting toward zero still applies, so "12.7" gives 12.
    for (const Case& c : std::vector<Case>{{"big", 4102444800LL}, {"bigText", 4102444800LL}, {"missing", -1LL},
                                           {"hugeNegText", -99999999999LL}, {"realText", 12LL}}) {
        SCOPED_TRACE(c.key);
        // The LL suffix picks the 64-bit overload. Without it the call would go to the int reader
        // and the large rows would fail.
        EXPECT_EQ(Utility1::GetValue(Row(), c.key, -1LL), c.expected);
    }
}

// Among the values tried, only JSON false and the text "False" read as false. Other text that
// isn't empty reads as true, even "0", "abc" and a space, so the text "0" is not a way to switch a
// flag off.
TEST(Utility1Test, GetBoolValueReadsFlagsWithDefaultsOnlyForMissingOrEmpty) {
    struct Case {
        const char* key;
        bool defaultValue;
        bool expected;
    };
    // In the rows that hold a value, the default is the opposite of the expected result, so a
    // reader that wrongly returned the default would fail.
    const std::vector<Case> cases = {
        {"missing", true, true}, {"missing", false, false}, {"empty", true, true}, {"nothing", true, true},
        {"yes", false, true},    {"no", true, false},       {"trueText", false, true}, {"falseText", true, false},
        {"oneText", false, true}, {"zero", false, true},    {"word", false, true},  {"space", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.defaultValue ? " default true" : " default false"));
        EXPECT_EQ(Utility1::GetBoolValue(Row(), c.key, c.defaultValue), c.expected);
    }
}

// Hours are neither cut to two digits nor turned into days: 363600 / 3600 gives "101:00:00". The
// short form drops the hours and doesn't add them to the minutes, so 3725 s, one hour, two minutes
// and five seconds, shows "02:05".
TEST(Utility1Test, TimeTexts) {
    struct Case {
        long long seconds;
        const char* hms;
        const char* ms;
    };
    // The last row, 4102444800 / 3600 = 1139568 hours, needs seconds wider than 32 bits.
    const std::vector<Case> cases = {
        {0, "00:00:00", "00:00"},          {59, "00:00:59", "00:59"},         {3725, "01:02:05", "02:05"},
        {3600, "01:00:00", "00:00"},       {363600, "101:00:00", "00:00"},    {86399, "23:59:59", "59:59"},
        {4102444800LL, "1139568:00:00", "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Utility1::Time2Str(c.seconds), c.hms);
        EXPECT_EQ(Utility1::Time2String1(c.seconds), c.ms);
    }
}

// Whole turns are taken off first, until the angle lies within -360 to 360, and only then do the
// limits apply. -400 becomes -40 and 725 becomes 5.
TEST(TransformUtilTest, ClampAngle) {
    struct Case {
        float angle, min, max, expected;
    };
    // -720 and 720 stop at -360 and 360, not at 0, because the ends of that range belong to it.
    // The limits of -400 and 400 are wider, so they can't be what produces those results. 100 and
    // -100 need no turn and show the plain limit.
    const std::vector<Case> cases = {
        {-400, -90, 90, -40}, {725, 0, 360, 5},   {-720, -400, 400, -360}, {720, -400, 400, 360},
        {100, -90, 90, 90},   {-100, -90, 90, -90}, {30, -90, 90, 30},     {360, 0, 720, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " in [" << c.min << ", " << c.max << "]");
        EXPECT_FLOAT_EQ(core::TransformUtil::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
    EXPECT_FLOAT_EQ(core::TransformUtil::ClampAngle(std::nanf(""), -90, 90), -90) << "a NaN gives the minimum";
    // At 1e30 neighbouring floats lie much further apart than 360, so taking off one turn at a
    // time would leave the value unchanged and never finish. The exact result doesn't matter, only
    // that the call returns and stays within the limits.
    const float far = core::TransformUtil::ClampAngle(1e30f, -360, 360);
    EXPECT_TRUE(far >= -360 && far <= 360) << "huge angles end, in range";
}

TEST(UtilityTextTest, FormatsWithOneToThreeArgumentsOrAList) {
    // Has to exist before the first Format call, so that the checks below see what those calls
    // log.
    engine::LogCapture log;
    EXPECT_EQ(core::Utility::Text::Format("{0}", 5), "5");
    EXPECT_EQ(core::Utility::Text::Format("{0}-{1}", "a", 2.5), "a-2.5");
    // The number in the braces selects the argument, so the order in the text is free.
    EXPECT_EQ(core::Utility::Text::Format(std::string("{2}{1}{0}"), 1, 2, 3), "321");
    // Arguments of mixed types in one list. A bool is written as "True" with a capital, and a char
    // as the character itself.
    const std::vector<engine::TextArg> args{"x", 1, true, 'c'};
    EXPECT_EQ(core::Utility::Text::Format("{0}{1}{2}{3}", &args), "x1Truec");
    // Must stay ahead of the failure table, whose calls log errors.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);

    struct Case {
        const char* name;
        std::string result;
        const char* error;
    };
    // The Format calls run while this table is built, so their errors are already in the log when
    // the loop starts. A failed call returns empty text and logs its reason; it doesn't throw.
    const std::vector<Case> failures = {
        {"missing format", core::Utility::Text::Format(static_cast<const char*>(nullptr), 1), "Format is invalid."},
        {"missing format, list", core::Utility::Text::Format(static_cast<const char*>(nullptr), &args),
         "Format is invalid."},
        {"missing list", core::Utility::Text::Format("{0}", nullptr), "Args is invalid."},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, "");
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
}

// Rounded to two decimals, with trailing zeros and a bare point dropped: 3.0 shows "3", 0.5 shows
// "0.5" and 2.999 shows "3". A value that rounds to zero loses its minus sign, so -0.001 shows
// "0".
TEST(DisplayNumberTest, DecimalsReadAsAPlayerReadsThem) {
    struct Case {
        double value;
        const char* shown;
    };
    // The last two values are floats widened to double. The small error they bring along must not
    // reach the text.
    const Case cases[] = {
        {5.254237, "5.25"}, {5.255, "5.26"}, {3.0, "3"},       {0.5, "0.5"},          {2.999, "3"},
        {-1.234, "-1.23"},  {-0.001, "0"},   {1234567.891, "1234567.89"}, {static_cast<double>(5.254237f), "5.25"},
        {0.1f + 0.2f, "0.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(core::DisplayDecimal(c.value), c.shown);
    }
}

TEST(EnumUtilityTest, ConversionsOfLanguage) {
    using core::EnumUtility;
    struct IntCase {
        int value;
        Language expected;
    };
    // Numbers without a named value, such as 7 and -1, give Unspecified and not a Language that no
    // switch knows.
    for (const IntCase& c : std::vector<IntCase>{{0, Language::Unspecified}, {1, Language::ChineseSimplified},
                                                 {2, Language::English}, {7, Language::Unspecified},
                                                 {-1, Language::Unspecified}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EnumUtility::IntConvertToEnum<Language>(c.value), c.expected);
    }
    EXPECT_EQ(EnumUtility::EnumConvertToInt(Language::English), 2);
    EXPECT_EQ(EnumUtility::EnumConvertToString(Language::ChineseSimplified), "ChineseSimplified");
    // The cast makes a Language with no name. The result is then an empty optional, which a caller
    // must check before using the text.
    EXPECT_EQ(EnumUtility::EnumConvertToString(static_cast<Language>(9)), std::nullopt);

    engine::LogCapture log;
    struct TextCase {
        const char* text;
        Language expected;
        // Whether an error is logged. The text "Unspecified" and a failed conversion give the same
        // value, so only the log tells them apart.
        bool fails;
    };
    // Only the exact name is accepted: "english" fails on its case, and "2" fails although 2 is
    // the number of English.
    for (const TextCase& c : std::vector<TextCase>{{"English", Language::English, false},
                                                   {"Unspecified", Language::Unspecified, false},
                                                   {"english", Language::Unspecified, true},
                                                   {"2", Language::Unspecified, true},
                                                   {"", Language::Unspecified, true}}) {
        SCOPED_TRACE(c.text);
        // Each row must see only its own messages; otherwise the error of an earlier row could
        // hide or fake a result.
        log.Clear();
        EXPECT_EQ(EnumUtility::StringConvertToEnum<Language>(c.text), c.expected);
        // The message carries the rejected text between its two halves, so it can be traced back
        // to the input.
        EXPECT_EQ(log.Contains(LogLevel::Error, std::string("转换枚举") + c.text + "失败:"), c.fails);
    }
}

TEST(AssetUtilityTest, Paths) {
    using core::AssetUtility;
    struct Case {
        std::string path;
        const char* expected;
    };
    // For configs and data tables the flag picks the extension, .bytes when true and .txt when
    // false. Dictionary and sprite paths have no extension with either flag and contain the
    // language's name, even for Unspecified. The last row shows that a name holding "{0}" is
    // inserted as it is and not filled in again.
    const std::vector<Case> cases = {
        {AssetUtility::GetConfigAsset("Default", true), "Assets/GameMain/Configs/Default.bytes"},
        {AssetUtility::GetConfigAsset("Default", false), "Assets/GameMain/Configs/Default.txt"},
        {AssetUtility::GetDataTableAsset("Level", true), "Assets/GameMain/DataTables/Level.bytes"},
        {AssetUtility::GetDataTableAsset("Level", false), "Assets/GameMain/DataTables/Level.txt"},
        {AssetUtility::GetDictionaryAsset("Default", true, Language::ChineseSimplified),
         "Localization/ChineseSimplified/Dictionaries/Default"},
        {AssetUtility::GetDictionaryAsset("Default", false, Language::English), "Localization/English/Dictionaries/Default"},
        {AssetUtility::GetUiSpriteAsset("logo", false, Language::English), "UiSprite/English/logo"},
        {AssetUtility::GetUiSpriteAsset("logo", true, Language::Unspecified), "UiSprite/Unspecified/logo"},
        {AssetUtility::GetFontAsset("Main"), "Assets/GameMain/Fonts/Main.ttf"},
        {AssetUtility::GetSceneAsset("Menu"), "Assets/GameMain/Scenes/Menu.scene.json"},
        {AssetUtility::GetMusicAsset("Theme"), "Assets/GameMain/Music/Theme.mp3"},
        {AssetUtility::GetSoundAsset("Shot"), "Assets/GameMain/Sounds/Shot.wav"},
        {AssetUtility::GetEntityAsset("Enemy"), "Assets/GameMain/Entities/Enemy.prefab.json"},
        {AssetUtility::GetUIFormAsset("Menu"), "Assets/GameMain/UI/UIForms/Menu.prefab.json"},
        {AssetUtility::GetUISoundAsset("Click"), "Assets/GameMain/UI/UISounds/Click.wav"},
        {AssetUtility::GetDictionaryAsset("{0}", false, Language::English), "Localization/English/Dictionaries/{0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.path, c.expected);
    }
}

// The tests below build objects, cameras and labels, so they need a running engine; the plain
// tables above do without one.
class UtilitySceneTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }
};

TEST_F(UtilitySceneTest, FindChildRecursiveIsDepthFirst) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("Target");  // the root itself is never compared
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", a);
    // Sits at depth three under the root's first child, while the other match is a direct child of
    // the root. A search level by level would find that one first.
    GameObject* deep = GameObject::Create("Target", b);
    GameObject* shallow = GameObject::Create("Target", root);
    GameObject* hidden = GameObject::Create("Hidden", shallow);
    // Switched off together with its child, so the "Hidden" row only passes if the search enters
    // inactive branches.
    shallow->SetActive(false);
    GameObject::Create("Other", root);

    struct Case {
        const char* name;
        GameObject* from;
        GameObject* expected;
    };
    const std::vector<Case> cases = {
        {"Target", root, deep},      // met first depth first, though deeper than the other
        {"B", root, b},
        {"Hidden", root, hidden},    // inactive objects are searched
        {"Target", a, deep},
        {"Target", deep, nullptr},   // no descendant matches
        {"target", root, nullptr},   // exact names only
        {"A/B", root, nullptr},      // names, not paths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + c.from->GetPath());
        EXPECT_EQ(core::TransformUtil::FindChildRecursive(c.from, c.name), c.expected);
        // The Transform overload has to find the same object as the GameObject one, and gives null
        // where that one does.
        engine::Transform* const t = core::TransformUtil::FindChildRecursive(c.from->GetTransform(), c.name);
        EXPECT_EQ(t, c.expected ? c.expected->GetTransform() : nullptr);
    }
    // The cast is needed because a bare null fits the GameObject and the Transform overload alike.
    EXPECT_EQ(core::TransformUtil::FindChildRecursive(static_cast<GameObject*>(nullptr), "A"), nullptr);
}

TEST_F(UtilitySceneTest, SetParentKeepsTheWorldPlacementOrResetsTheLocalOne) {
    using engine::GameObject;
    using engine::Vec3;
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition(Vec3(10, 0, 0));
    // The parent is moved and scaled so that world and local values differ. To stay at world (1,
    // 2, 3) the child needs the local position (-4.5, 1, 1.5), since (1 - 10) / 2 = -4.5.
    parent->GetTransform()->SetLocalScale(Vec3(2, 2, 2));

    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "kept");
        GameObject* child = GameObject::Create("Child");
        child->GetTransform()->SetPosition(Vec3(1, 2, 3));
        // Turned so that the rotation reset can be seen: a quarter turn has a w of about 0.707, no
        // rotation has 1.
        child->GetTransform()->SetLocalEulerAngles(Vec3(0, 90, 0));
        // The parent is the first argument and the child the second.
        Utility1::SetParent(parent->GetTransform(), child->GetTransform(), reset);
        ASSERT_EQ(child->GetParent(), parent);
        const Vec3 position = child->GetTransform()->GetPosition();
        // After a reset the local position is zero, so the child lies exactly on its parent at
        // (10, 0, 0).
        const Vec3 expected = reset ? Vec3(10, 0, 0) : Vec3(1, 2, 3);
        EXPECT_NEAR(position.x, expected.x, 1e-4);
        EXPECT_NEAR(position.y, expected.y, 1e-4);
        EXPECT_NEAR(position.z, expected.z, 1e-4);
        if (reset) {
            // This is the local scale. In the world the child still takes on the parent's scale of
            // 2.
            EXPECT_EQ(child->GetTransform()->GetLocalScale(), Vec3::One());
            EXPECT_NEAR(child->GetTransform()->GetLocalRotation().w, 1.0f, 1e-6);
        }
    }
}

TEST_F(UtilitySceneTest, TransformPositionCarriesAPointFromOneCameraToAnother) {
    using engine::Vec3;
    // Left at its defaults. The expected values rely on it standing at the origin, looking along
    // +z with a vertical field of view of 60 degrees.
    auto* battle = engine::GameObject::Create("Battle")->AddComponent<engine::Camera>();
    auto* ui = engine::GameObject::Create("Ui")->AddComponent<engine::Camera>();
    ui->orthographic = true;
    // Half the height of the view, so the top edge lies at 50 + 5 = 55.
    ui->orthographicSize = 5;
    ui->GetTransform()->SetPosition(Vec3(100, 50, 0));

    struct Case {
        const char* name;
        Vec3 world;
        Vec3 expected;
    };
    // Half of the 60 degree view gives 10 * tan(30°), about 5.77, as the height of the edge at
    // that depth.
    const float top = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);  // top edge at depth 10
    // A point keeps its place within the view, not its distance: the centre lands on the second
    // camera's position, and the top edge on that camera's top edge. The depth of 10 is not
    // carried over; z becomes 0.
    for (const Case& c : std::vector<Case>{{"centre", Vec3(0, 0, 10), Vec3(100, 50, 0)},
                                           {"top edge", Vec3(0, top, 10), Vec3(100, 55, 0)}}) {
        SCOPED_TRACE(c.name);
        const Vec3 got = Utility1::TransformPosition(battle, ui, c.world);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3);
        EXPECT_NEAR(got.z, c.expected.z, 1e-3);
    }
    // With a camera missing, the point comes back unchanged and a warning is logged, so a caller
    // still gets a usable position.
    EXPECT_EQ(Utility1::TransformPosition(nullptr, ui, Vec3(1, 2, 3)), Vec3(1, 2, 3));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "TransformPosition needs two cameras"));
}

TEST_F(UtilitySceneTest, NonBreakingSpaceTextShowsNoBreakSpacesFromItsStart) {
    engine::GameObject* object = engine::GameObject::Create("Title");
    auto* label = object->AddComponent<engine::ui::Label>();
    // Two spaces in a row, because each one has to be replaced and none merged.
    label->text = "Press  to start";
    object->AddComponent<core::NonBreakingSpaceText>();
    EXPECT_EQ(label->ShownText(), "Press  to start") << "not before it starts";

    Step();
    // C2 A0 is the UTF-8 form of the no-break space U+00A0.
    EXPECT_EQ(label->ShownText(), "Press\xC2\xA0\xC2\xA0to\xC2\xA0start");
    EXPECT_EQ(label->text, "Press  to start") << "the text itself is kept";
    // No frame runs after this change, so the replacement must happen when the text is shown and
    // not once at the start.
    label->text = "a b";
    // The literal is split because a hex escape takes in every hex digit that follows, and the b
    // would become part of it.
    EXPECT_EQ(label->ShownText(), "a\xC2\xA0" "b") << "every rebuild of the text";

    // Without a label the component only warns when it starts, naming its object.
    engine::GameObject::Create("Bare")->AddComponent<core::NonBreakingSpaceText>();
    Step();
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "NonBreakingSpaceText on Bare finds no label"));
}

}  // namespace
