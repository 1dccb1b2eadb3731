// Localization: the manager and its dictionary parsers, the device language, the language
// choice at start, framework forms and the game's text lookup.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/DesktopHost.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/HostBridge.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "src/core/BaseComponent.h"
#include "src/core/DefaultLocalizationHelper.h"
#include "src/core/EnumUtility.h"
#include "src/core/FrameworkForm.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/LangData.h"
#include "src/core/LocalizationComponent.h"
#include "src/core/LocalizationExtension.h"
#include "src/core/LocalizationManager.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/SettingComponent.h"
#include "src/core/XmlLocalizationHelper.h"
#include "src/platform/AdComponent.h"
#include "src/platform/NativeMsgReceiver.h"
#include "src/platform/OskelAppUtil.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::Language;
using engine::LogLevel;

// One file with both languages; only the current one is read.
constexpr const char* kTwoLanguages = R"(<?xml version="1.0" encoding="UTF-8"?>
<Dictionaries>
  <Dictionary Language="English">
    <String Key="Hello" Value="Hello" />
    <String Key="Score" Value="Score {0} of {1}" />
    <!-- comments and foreign elements are ignored -->
    <Note Key="Ignored" Value="x" />
    <String Key="Lines" Value="one|two" Extra="ignored" />
  </Dictionary>
  <Dictionary Language="ChineseSimplified">
    <String Key="Hello" Value="你好" />
    <String Key="OnlyChinese" Value="只有中文" />
  </Dictionary>
</Dictionaries>)";

// Collects the texts logged at the given level or above, in order. Tests compare the whole list,
// so an extra or missing line fails them, which a search for one text would not show.
std::vector<std::string> Lines(const engine::LogCapture& log, LogLevel atLeast) {
    std::vector<std::string> out;
    for (const auto& e : log.Entries())
        if (e.level >= atLeast) out.push_back(e.text);
    return out;
}

// ---------------------------------------------------------------- the manager

class LocalizationManagerTest : public testsupport::EngineFixture {
protected:
    // The engine must exist before objects are created in it. Helper and language are both set
    // here because a manager starts with neither; the test of missing helpers builds a bare one to
    // show that.
    void SetUp() override {
        MakeEngine();
        manager_ = engine::GameObject::Create("Localization")->AddComponent<core::LocalizationManager>();
        manager_->SetLocalizationHelper(std::make_unique<core::XmlLocalizationHelper>());
        manager_->SetLanguage(Language::English);
    }
    // Not owned by the fixture: the component belongs to its game object, so the pointer is good
    // only while the engine lives.
    core::LocalizationManager* manager_ = nullptr;
};

// The English part gives three strings: Hello, Score and Lines. The Note element is passed over,
// and the extra attribute on Lines does no harm.
TEST_F(LocalizationManagerTest, ReadsOnlyTheCurrentLanguageOfATwoLanguageFile) {
    ASSERT_TRUE(manager_->ParseDictionary(std::string(kTwoLanguages)));
    EXPECT_EQ(manager_->GetDictionaryCount(), 3);
    EXPECT_EQ(manager_->GetString("Hello"), "Hello");
    EXPECT_EQ(manager_->GetRawString("Lines"), "one|two");
    EXPECT_FALSE(manager_->HasRawString("OnlyChinese"));
    EXPECT_FALSE(manager_->HasRawString("Ignored"));

    // Changing the language does not reload; the caller empties the table and parses again.
    manager_->SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(manager_->GetString("Hello"), "Hello");
    // Without this the second parse would meet Hello again, and a key that is already present ends
    // the parse with false.
    manager_->RemoveAllRawStrings();
    ASSERT_TRUE(manager_->ParseDictionary(std::string(kTwoLanguages)));
    EXPECT_EQ(manager_->GetDictionaryCount(), 2);
    EXPECT_EQ(manager_->GetString("OnlyChinese"), "只有中文");

    // Unspecified is not kept as the current language. It becomes English, even though Chinese was
    // set just before.
    manager_->SetLanguage(Language::Unspecified);
    EXPECT_EQ(manager_->GetLanguage(), Language::English);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(LocalizationManagerTest, LoadsADictionaryResourceAndKeepsTheTableWhenOneIsMissing) {
    // The file is written with its extension but loaded without it; the resource name is the path
    // minus .xml.
    WriteResource("Localization/English/Dictionaries/Default.xml", kTwoLanguages);
    manager_->LoadDictionary("Localization/English/Dictionaries/Default");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "解析语言配置Localization/English/Dictionaries/Default成功."));
    EXPECT_EQ(manager_->GetDictionaryCount(), 3);

    // A missing resource is an error in the log and nothing more: the three strings loaded before
    // must still be there. The further arguments have no effect on this.
    manager_->LoadDictionary("Localization/English/Dictionaries/Missing", 0, std::string("ignored"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "没有语言配置：Localization/English/Dictionaries/Missing"));
    EXPECT_EQ(manager_->GetDictionaryCount(), 3);
}

// The second A is refused, which ends the reading at once, so B is never reached although it is
// well formed. What was read before the fault stays, so after a false result the table may be
// partly filled.
TEST_F(LocalizationManagerTest, DuplicateKeyKeepsTheFirstValueAndStopsReading) {
    const std::string xml = R"(<Dictionaries><Dictionary Language="English">
        <String Key="A" Value="first" /><String Key="A" Value="second" /><String Key="B" Value="after" />
        </Dictionary></Dictionaries>)";
    EXPECT_FALSE(manager_->ParseDictionary(xml));
    EXPECT_EQ(manager_->GetString("A"), "first");
    EXPECT_FALSE(manager_->HasRawString("B"));
    // One line in all: the fault is reported where it occurs and not a second time by the manager.
    EXPECT_EQ(Lines(log_, LogLevel::Warning),
              std::vector<std::string>{"Can not add raw string with key 'A' which may be invalid or duplicate."});
}

TEST_F(LocalizationManagerTest, ParseFailuresAreLoggedAndKeepWhatWasRead) {
    struct Case {
        const char* name;
        // Holds either text or bytes, which lets the last case hand bytes to a parser that takes
        // only text.
        core::DictionaryData data;
        std::string warning;
        int countAfter;  // strings read before the failure stay
    };
    // The document is checked as a whole before any string is stored, so the malformed case keeps
    // nothing although A comes before the fault. A missing Value is found only while reading, so A
    // is already stored and the count is 1. Offset 75 is the name in the wrong closing tag: 14
    // characters of root tag, 31 of dictionary tag, 28 of string and 2 for the opening of the
    // closing tag. The type name in the last case depends on the standard library.
    const std::vector<Case> cases = {
        {"malformed", std::string(R"(<Dictionaries><Dictionary Language="English"><String Key="A" Value="a" /></Dictionaries>)"),
         "Can not parse dictionary data with exception 'Start-end tags mismatch at offset 75'.", 0},
        {"no root", std::string("<Strings />"),
         "Can not parse dictionary data with exception 'the document has no 'Dictionaries' element'.", 0},
        {"no language", std::string(R"(<Dictionaries><Dictionary><String Key="A" Value="a" /></Dictionary></Dictionaries>)"),
         "Can not parse dictionary data with exception 'a 'Dictionary' element has no 'Language' attribute'.", 0},
        {"no value", std::string(R"(<Dictionaries><Dictionary Language="English"><String Key="A" Value="a" /><String Key="B" /></Dictionary></Dictionaries>)"),
         "Can not parse dictionary data with exception 'the 'String' element 'B' has no 'Value' attribute'.", 1},
        {"bytes", core::DictionaryBytes{0x01, 'A', 0x01, 'a'},
         "Can not parse dictionary data which type 'std::vector<unsigned char, std::allocator<unsigned char> >' is invalid.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case without a Value leaves A in the table, so each case has to start from an empty
        // one for its count to mean anything.
        manager_->RemoveAllRawStrings();
        log_.Clear();
        EXPECT_FALSE(manager_->ParseDictionary(c.data));
        EXPECT_EQ(Lines(log_, LogLevel::Warning), std::vector<std::string>{c.warning});
        EXPECT_EQ(manager_->GetDictionaryCount(), c.countAfter);
    }
}

TEST_F(LocalizationManagerTest, LookupsFormattingAndMarkers) {
    ASSERT_TRUE(manager_->AddRawString("Score", "Score {0} of {1}"));
    ASSERT_TRUE(manager_->AddRawString("Gold", "{0} gold"));
    ASSERT_TRUE(manager_->AddRawString("Braces", "{{literal}}"));
    // A present key is refused and its value kept. The refusal makes no log line, as the check at
    // the end shows; the warning about duplicates belongs to parsing.
    EXPECT_FALSE(manager_->AddRawString("Gold", "other"));
    EXPECT_EQ(manager_->GetRawString("Gold"), "{0} gold");

    EXPECT_EQ(manager_->GetString("Gold", 3), "3 gold");
    EXPECT_EQ(manager_->GetString("Score", 2, 5), "Score 2 of 5");
    // Arguments that no placeholder uses are ignored, while a placeholder without an argument is
    // an error, shown further down.
    EXPECT_EQ(manager_->GetString("Score", 2, 5, "unused"), "Score 2 of 5");
    // Passes the arguments as one list. The result must be the same as with separate arguments, so
    // 1.5f is written as 1.5.
    const std::array<engine::TextArg, 2> list{1.5f, "x"};
    EXPECT_EQ(manager_->GetString("Score", list), "Score 1.5 of x");
    // Without arguments the raw string is given unformatted.
    EXPECT_EQ(manager_->GetString("Braces"), "{{literal}}");

    // All the ways to ask for a missing key return the marker followed by the key, so a gap shows
    // up on screen. Nothing is logged for it.
    EXPECT_EQ(manager_->GetString("Missing"), "<NoKey>Missing");
    EXPECT_EQ(manager_->GetString("Missing", 1), "<NoKey>Missing");
    EXPECT_EQ(manager_->GetString("Missing", list), "<NoKey>Missing");
    EXPECT_EQ(manager_->GetRawString("Missing"), "<NoKey>Missing");

    // A placeholder beyond the arguments: key, raw string, each argument and the fault.
    const std::string fault = engine::TryFormat("Score {0} of {1}", 7).error;
    // An empty fault would mean that the formatter accepted the call, and the comparison below
    // would then prove nothing about errors.
    ASSERT_FALSE(fault.empty());
    EXPECT_EQ(manager_->GetString("Score", 7), "<Error>Score,Score {0} of {1},7," + fault);
    // Also shows how an argument is written into the marker: a bool appears as True.
    const std::array<engine::TextArg, 1> one{true};
    EXPECT_EQ(manager_->GetString("Score", one), "<Error>Score,Score {0} of {1},True," +
                                                     engine::TryFormat("Score {0} of {1}", true).error);

    EXPECT_TRUE(manager_->RemoveRawString("Gold"));
    // The second removal finds nothing and says so by returning false; it is not an error and
    // isn't logged.
    EXPECT_FALSE(manager_->RemoveRawString("Gold"));
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
}

// An empty key is a caller's mistake and is logged, unlike a missing one. Each of the first five
// calls must add exactly one warning.
TEST_F(LocalizationManagerTest, EmptyKeysAndMissingHelpers) {
    EXPECT_EQ(manager_->GetString(""), "<NoKey>");
    EXPECT_EQ(manager_->GetString("", 1), "<NoKey>");
    EXPECT_FALSE(manager_->HasRawString(""));
    EXPECT_EQ(manager_->GetRawString(""), "<NoKey>");
    // The form that takes a list differs from the others: for an empty key it gives empty text and
    // no marker.
    EXPECT_EQ(manager_->GetString("", std::span<const engine::TextArg>()), "");
    EXPECT_EQ(Lines(log_, LogLevel::Warning), std::vector<std::string>(5, "Key is invalid."));

    log_.Clear();
    // Null is refused with an error rather than taken as a way to remove the helper, so a manager
    // that once had a helper keeps one.
    manager_->SetLocalizationHelper(nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Localization helper is invalid."));
    EXPECT_NE(manager_->GetLocalizationHelper(), nullptr);  // the one before stays

    // A manager as it is after creation, with no helper and no language. Parsing and asking for
    // the system language both need the helper and warn once each; reading the language doesn't,
    // hence two warnings for three calls.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<core::LocalizationManager>();
    log_.Clear();
    EXPECT_EQ(bare->GetLanguage(), Language::Unspecified);
    EXPECT_FALSE(bare->ParseDictionary(std::string(kTwoLanguages)));
    EXPECT_EQ(bare->GetSystemLanguage(), Language::Unspecified);
    EXPECT_EQ(Lines(log_, LogLevel::Warning), std::vector<std::string>(2, "You must set localization helper first."));
}

TEST_F(LocalizationManagerTest, PlainParserReadsTabRowsAndBoundedBytePairs) {
    // Replaces the XML parser set up by the fixture, so the same ParseDictionary call now reads a
    // different format.
    manager_->SetLocalizationHelper(std::make_unique<core::DefaultLocalizationHelper>());
    // A row has four columns split by tabs; the second is the key and the fourth the value, and
    // the others are not looked at and may be empty. The text mixes all three kinds of line end
    // and has a comment and an empty line, which are skipped.
    EXPECT_TRUE(manager_->ParseDictionary(std::string("# comment\r\n\r\nx\tA\tx\ta value\rx\tB\t\tb\n")));
    EXPECT_EQ(manager_->GetString("A"), "a value");
    EXPECT_EQ(manager_->GetString("B"), "b");

    // The first row is good, the second has three columns instead of four. C is stored before the
    // bad row ends the parse, so here too a failure leaves part of the data behind.
    const std::string badRows = "x\tC\tx\tc\nonly\tthree\tcolumns";
    EXPECT_FALSE(manager_->ParseDictionary(badRows));
    // The log escapes the row's control characters.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Can not parse dictionary 'x\\tC\\tx\\tc\\nonly\\tthree\\tcolumns'."));
    EXPECT_EQ(manager_->GetString("C"), "c");
    // A is still in the table from the first parse. This parser has its own wording for the
    // refusal, which differs from the XML one by one word.
    EXPECT_FALSE(manager_->ParseDictionary(std::string("x\tA\tx\tagain")));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning,
                              "Can not add raw string with dictionary key 'A' which may be invalid or duplicate."));

    // Pairs of length-prefixed strings; a 130-byte value needs a two-byte length.
    core::DictionaryBytes bytes{0x01, 'K', 0x82, 0x01};
    bytes.insert(bytes.end(), 130, 'v');
    EXPECT_TRUE(manager_->ParseDictionary(bytes));
    EXPECT_EQ(manager_->GetRawString("K"), std::string(130, 'v'));

    log_.Clear();
    // Three ways a length can be wrong, each at byte 2, after the one-byte key and its length.
    // 0x7F promises 127 bytes where one is left; five bytes in a row with the high bit set make
    // the length too long; 0x80 announces a further byte that doesn't come.
    EXPECT_FALSE(manager_->ParseDictionary(core::DictionaryBytes{0x01, 'L', 0x7F, 'x'}));
    EXPECT_FALSE(manager_->ParseDictionary(core::DictionaryBytes{0x01, 'M', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_FALSE(manager_->ParseDictionary(core::DictionaryBytes{0x01, 'N', 0x80}));
    EXPECT_EQ(Lines(log_, LogLevel::Warning),
              (std::vector<std::string>{
                  "Can not parse dictionary data with exception 'the string at byte 2 needs 127 bytes but only 1 remain'.",
                  "Can not parse dictionary data with exception 'the length at byte 2 is longer than five bytes'.",
                  "Can not parse dictionary data with exception 'the data ends inside the length at byte 2'."}));
    // The pair is stored only once both strings are read, so a key whose value is cut off leaves
    // no entry.
    EXPECT_FALSE(manager_->HasRawString("L"));
}

// The keys a shipped resource names: captions in templates and scenes, and texts named in tables.
void CollectKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    // Walks the whole tree, because captions can sit at any depth. The type check comes first,
    // since value() with a default may only be called on an object.
    if (node.is_object()) {
        const bool caption = node.value("type", "") == "LocalizedCaption" || node.value("component", "") == "LocalizedCaption";
        // The caption part itself carries an empty key for its instances to set.
        if (caption && node.contains("fields") && node["fields"].value("key", "") != "")
            keys.insert(node["fields"]["key"].get<std::string>());
        // The children are visited for a caption too, so captions nested inside another are not
        // lost. Adding to a set makes repeated keys harmless.
        for (const auto& [name, value] : node.items()) CollectKeys(value, keys);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectKeys(value, keys);
    }
}

// Upper-case words joined by underscores, the first of letters only ("PROP_NAME_61001").
bool LooksLikeKey(const std::string& text) {
    // The position of the first underscore splits the text into a first word with stricter rules
    // and the rest.
    const std::size_t first = text.find('_');
    // The order of these tests matters: an empty text has no underscore, so the second test ends
    // the expression before back() is called on it.
    if (first == 0 || first == std::string::npos || text.back() == '_') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = c >= 'A' && c <= 'Z';
        const bool digit = c >= '0' && c <= '9';
        // Before the first underscore only letters count, so A1_B is refused. After it, letters,
        // digits and single underscores do, so PROP_NAME_61001 is accepted and PROP__X is refused
        // at its second underscore. Since first is at least 1 here, text[i - 1] stays inside the
        // text.
        if (i < first ? !letter : !(letter || digit || (c == '_' && text[i - 1] != '_'))) return false;
    }
    return true;
}

// Table cells that are text keys.
void CollectTableKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    // Goes by the form of a cell, not by its column, so a new text column needs no change here.
    // Walking an object this way gives its values and not its field names, which therefore are
    // never taken for keys.
    if (node.is_string()) {
        if (LooksLikeKey(node.get<std::string>())) keys.insert(node.get<std::string>());
    } else if (node.is_structured()) {
        for (const auto& value : node) CollectTableKeys(value, keys);
    }
}

// A file that can't be opened gives an empty string and no error. Callers have to notice: the
// dictionaries are checked for emptiness, and the JSON parser throws on empty input.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// First gathers the keys from all sources into one set, then demands each of them from each
// dictionary. A key known to one language only is thereby reported as missing in the other.
TEST_F(LocalizationManagerTest, ShippedDictionariesParseAndHoldTheSameKeys) {
    const std::filesystem::path root(LONGSHOT_RESOURCES_DIR);
    // Every key either dictionary holds, every key a template, scene or table names, and the keys code builds.
    std::set<std::string> wanted = {"UI_OPTION_LANGUAGE", "UI_VERIFY_GREETING", "UI_VERIFY_INTRO", "UI_VERIFY_TIMEUP",
                                    "UI_VERIFY_NIGHT",    "UI_VERIFY_HOLIDAY",  "UI_VERIFY_WORKDAY", "UI_VERIFY_LEFT_TIME"};
    for (const char* folder : {"UI", "Scenes"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".json") CollectKeys(nlohmann::json::parse(ReadText(entry.path())), wanted);
    // Guards against a collection that silently finds nothing: with no keys gathered, the loop
    // over them would pass whatever the dictionaries hold. The same is done for the tables below.
    ASSERT_TRUE(wanted.count("UI_BTN_BACK")) << "the templates' captions are collected";
    for (const auto& entry : std::filesystem::directory_iterator(root / "Datas")) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json table = nlohmann::json::parse(ReadText(entry.path()));
        // Runs for the pay table as well. The keys added after it are built from the row id and
        // stand in no cell, so the walk can't find them.
        CollectTableKeys(table, wanted);
        // A pay's name and description are looked up by its id.
        if (entry.path().stem() == "bin_pays0")
            for (const auto& row : table) {
                // The id must be a string in the table; for any other type get throws and the test
                // fails here.
                wanted.insert("PAY_NAME_" + row["ID"].get<std::string>());
                wanted.insert("PAY_DESC_" + row["ID"].get<std::string>());
            }
    }
    ASSERT_TRUE(wanted.count("PROP_NAME_63002")) << "the tables' keys are collected";
    std::vector<std::string> texts;
    // Both texts are read before either is checked, because the set has to be complete first. They
    // are stored in the order of this list, and the second loop picks them by counting, so the two
    // lists must stay in the same order.
    for (Language language : {Language::ChineseSimplified, Language::English}) {
        const std::string name = core::EnumUtility::EnumConvertToString(language).value();
        texts.push_back(ReadText(root / "Localization" / name / "Dictionaries" / "Default.xml"));
        ASSERT_FALSE(texts.back().empty()) << "missing dictionary " << name;
        const std::string& text = texts.back();
        // Finds keys in the raw text and not through the parser, so an entry the parser failed to
        // deliver is still demanded from it.
        for (std::size_t at = text.find("Key=\""); at != std::string::npos; at = text.find("Key=\"", at)) {
            // Moves past the five characters of the search text to the start of the key. For a key
            // Hello the closing quote is then five places on, and substr cuts exactly that. The
            // next search starts from here, so the loop always moves forward.
            at += 5;
            wanted.insert(text.substr(at, text.find('"', at) - at));
        }
    }
    std::vector<int> counts;
    int i = 0;
    for (Language language : {Language::ChineseSimplified, Language::English}) {
        const std::string name = core::EnumUtility::EnumConvertToString(language).value();
        SCOPED_TRACE(name);
        // The two languages share their keys, so parsing the second without emptying the table
        // would fail at its first entry. The language comes before the parse because only the
        // current one is read.
        manager_->RemoveAllRawStrings();
        manager_->SetLanguage(language);
        ASSERT_TRUE(manager_->ParseDictionary(texts[i++]));
        for (const std::string& key : wanted) EXPECT_TRUE(manager_->HasRawString(key)) << "no text for key " << key;
        counts.push_back(manager_->GetDictionaryCount());
    }
    // Each dictionary holds all wanted keys at this point, so a difference could only come from an
    // entry that the text search above passed over.
    EXPECT_EQ(counts[0], counts[1]);
    // One shipped text with a placeholder, taken through formatting. The second language of the
    // loop, English, is still loaded, so the order of the list matters here too.
    EXPECT_EQ(manager_->GetString("Custom.Test3", "Ada"), "Welcome, Ada!");
}

TEST_F(LocalizationManagerTest, ShippedDictionariesHoldTheTextsTheGameNames) {
    // Texts named by the facade's unlock levels and by the item display of a fragment.
    const std::vector<std::string> keys = {"TIP_UNLOCK_DUNGEON", "TIP_UNLOCK_UNCHARTED", "TIP_FRAGMENT"};
    // Each language is loaded into an emptied table, so a text present in one can't cover for its
    // absence in the other.
    for (Language language : {Language::ChineseSimplified, Language::English}) {
        const std::string name = core::EnumUtility::EnumConvertToString(language).value();
        std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + "/Localization/" + name + "/Dictionaries/Default.xml");
        // An opening failure stops the test here with the language's name, before it could show up
        // as a parse error.
        ASSERT_TRUE(in) << name;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        manager_->RemoveAllRawStrings();
        manager_->SetLanguage(language);
        ASSERT_TRUE(manager_->ParseDictionary(text));
        for (const std::string& key : keys) {
            SCOPED_TRACE(name + " " + key);
            EXPECT_TRUE(manager_->HasRawString(key));
            // A text without a placeholder would format without complaint but lose the number, so
            // the number itself is looked for.
            EXPECT_NE(manager_->GetString(key, 20).find("20"), std::string::npos) << "the text takes its value";
        }
    }
}

// ---------------------------------------------------------------- device language

TEST(DeviceLanguage, LocalesMapToTheGameLanguages) {
    struct Case {
        const char* locale;
        Language expected;
    };
    // Chinese is simplified when it stands alone, names the script Hans or one of the regions CN
    // and SG; letter case and the kind of separator don't matter. The script outranks the region:
    // zh-Hans-HK is simplified while zh_HK is not. Traditional forms, other languages and an empty
    // locale give English, and texts that don't have the form of a locale give Unspecified.
    const std::vector<Case> cases = {
        {"zh", Language::ChineseSimplified},        {"zh_CN", Language::ChineseSimplified},
        {"zh-Hans-HK", Language::ChineseSimplified}, {"ZH_sg", Language::ChineseSimplified},
        {"zh_TW", Language::English},               {"zh_HK", Language::English},
        {"zh-Hant", Language::English},             {"en_US", Language::English},
        {"fr", Language::English},                  {"", Language::English},
        {"english", Language::Unspecified},         {"x1_Y", Language::Unspecified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(core::DefaultLocalizationHelper::LanguageOfLocale(c.locale), c.expected);
    }
}

// The locale variables belong to the whole process, so the fixture keeps their values from before
// the test and puts them back afterwards. Otherwise the language seen by later tests would depend
// on the order they run in.
class DeviceLocaleTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            // Copied into a string, since the pointer from getenv may not outlive a later setenv.
            // No value is kept apart from an empty one, so that restoring can remove a variable
            // that wasn't set.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
        MakeEngine();
    }
    void TearDown() override {
        // Goes over the saved values, which were pushed in the order of kNames, so the index finds
        // the right variable.
        for (std::size_t i = 0; i < saved_.size(); ++i)
            saved_[i] ? ::setenv(kNames[i], saved_[i]->c_str(), 1) : ::unsetenv(kNames[i]);
        EngineFixture::TearDown();
    }
    // Both tests list their values in this order and use the same index for name and value;
    // changing it here alone would set the wrong variables.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(DeviceLocaleTest, SettingThenDeviceOverrideThenLcAllLcMessagesLang) {
    // A null pointer in these fields means not set at all, which is not the same as empty: one
    // case sets empty values on purpose.
    struct Case {
        const char* name;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* setting;         // "deviceLanguage"
        const char* deviceOverride;  // the device's own override
        const char* expected;
    };
    // The setting comes before the device's override, and that before the three variables. The
    // encoding after the dot is cut off, so zh_CN.UTF-8 becomes zh_CN. An empty variable is
    // skipped, but C counts as an answer: it gives an empty locale, and the variables after it are
    // not asked.
    const std::vector<Case> cases = {
        {"LANG alone", nullptr, nullptr, "zh_CN.UTF-8", nullptr, nullptr, "zh_CN"},
        {"LC_MESSAGES over LANG", nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", nullptr, nullptr, "en_GB"},
        {"LC_ALL over both", "zh_TW", "en_GB", "fr_FR", nullptr, nullptr, "zh_TW"},
        {"empty values are skipped", "", "", "de_DE", nullptr, nullptr, "de_DE"},
        {"C means unknown", "C", "en_GB", "zh_CN", nullptr, nullptr, ""},
        {"nothing set", nullptr, nullptr, nullptr, nullptr, nullptr, ""},
        {"setting wins", "en_US", "en_US", "en_US", "zh_CN.UTF-8", "fr_FR", "zh_CN"},
        {"device override", nullptr, "en_GB", "en_US", nullptr, "zh_CN", "zh_CN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (std::size_t i = 0; i < 3; ++i) values[i] ? ::setenv(kNames[i], values[i], 1) : ::unsetenv(kNames[i]);
        // Loaded for each case, with an empty object where the case has no setting. The case that
        // expects the override follows one with a setting, which would win again if it were still
        // there.
        Eng().GetSettings().LoadJson(c.setting ? nlohmann::json{{"deviceLanguage", c.setting}} : nlohmann::json::object());
        engine::Device::Current().SetLanguageOverride(c.deviceOverride ? std::optional<std::string>(c.deviceOverride)
                                                                       : std::nullopt);
        EXPECT_EQ(core::DefaultLocalizationHelper::DeviceLocale(), c.expected);
    }
}

// Joins the two steps tested above, from the environment to a locale and from that to a language.
TEST_F(DeviceLocaleTest, TheDesktopLocalePicksTheStartingLanguage) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    };
    // C in LC_ALL hides a Chinese LANG and gives an empty locale, which becomes English; so does
    // having no variable set. Where several are set, only the strongest one counts, as in the
    // cases with English and Chinese mixed.
    const std::vector<Case> cases = {
        {nullptr, nullptr, "zh_CN.UTF-8", Language::ChineseSimplified},
        {nullptr, nullptr, "zh_SG", Language::ChineseSimplified},
        {nullptr, nullptr, "zh", Language::ChineseSimplified},
        {nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, nullptr, "fr_FR.UTF-8", Language::English},
        {nullptr, nullptr, "C", Language::English},
        {nullptr, nullptr, nullptr, Language::English},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", Language::ChineseSimplified},
        {"zh_CN.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", Language::ChineseSimplified},
        {"en_US.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", Language::English},
        {"C", nullptr, "zh_CN.UTF-8", Language::English},
    };
    for (const Case& c : cases) {
        // Builds a name for the case from its values, with a dash for a variable that isn't set,
        // because a null pointer can't be joined to a string.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                     (c.lang ? c.lang : "-"));
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (std::size_t i = 0; i < 3; ++i) values[i] ? ::setenv(kNames[i], values[i], 1) : ::unsetenv(kNames[i]);
        // With neither a setting nor an override in place, the environment is left as the only
        // source of the locale.
        Eng().GetSettings().LoadJson(nlohmann::json::object());
        engine::Device::Current().SetLanguageOverride(std::nullopt);
        EXPECT_EQ(core::DefaultLocalizationHelper::LanguageOfLocale(core::DefaultLocalizationHelper::DeviceLocale()),
                  c.expected);
    }
}

// ---------------------------------------------------------------- the component at start

// A component centre like the entry scene's, over a resource folder with both dictionaries.
class LocalizationStartTest : public testsupport::EngineFixture {
protected:
    // The centre's start reads the process-wide start-up values; each test begins without them.
    static void ForgetStartUpValues() {
        core::GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
    }
    void TearDown() override {
        // The engine goes first, so values that its components still write while it is taken down
        // are forgotten as well.
        EngineFixture::TearDown();
        ForgetStartUpValues();
    }
    // Writes the files but makes no engine; each test calls Restart for that, after adding files
    // of its own. English has two strings and Chinese one, so the count alone also tells which
    // dictionary is loaded.
    void SetUp() override {
        ForgetStartUpValues();
        WriteResource("Localization/English/Dictionaries/Default.xml",
                      R"(<Dictionaries><Dictionary Language="English"><String Key="Hello" Value="Hello" />)"
                      R"(<String Key="Form.Title" Value="Line one|Line two" /></Dictionary></Dictionaries>)");
        WriteResource("Localization/ChineseSimplified/Dictionaries/Default.xml",
                      R"(<Dictionaries><Dictionary Language="ChineseSimplified"><String Key="Hello" Value="你好" />)"
                      R"(</Dictionary></Dictionaries>)");
    }
    // A fresh engine over the same data folder, so stored preferences carry over.
    void Restart() {
        // The old engine has to be gone before the new one is made. Pointers to components from
        // before a restart are dead after it, and BuildCentre sets them again.
        engine_.reset();
        MakeEngine();
        // A new host has no answers set and no calls recorded, so each restart begins with its
        // default behaviour. Answers have to be given after Restart and before the centre starts.
        host_ = std::make_shared<engine::DesktopHost>();
        engine::HostBridge::Install(Eng(), host_);
    }
    // Builds the centre; the component starts in the next frame.
    void BuildCentre(bool saveLanguage, Language editorLanguage) {
        engine::GameObject* root = engine::GameObject::Create("Framework Root");
        // The parts are children of the root, which is also the object that later receives the
        // message receiver.
        base_ = engine::GameObject::Create("Base", root)->AddComponent<core::BaseComponent>();
        base_->SetEditorLanguage(editorLanguage);
        ad_ = engine::GameObject::Create("Ad", root)->AddComponent<platform::AdComponent>();
        localization_ = engine::GameObject::Create("Localization", root)->AddComponent<core::LocalizationComponent>();
        // Set between adding the component and the next frame, since the component reads it when
        // it starts.
        localization_->m_SaveLanguage = saveLanguage;
        engine::GameObject::Create("Setting", root)->AddComponent<core::SettingComponent>();
        // Added last, when the parts it brings together are already in place.
        root->AddComponent<core::GameEntry>();
    }
    // The log lines from the start of the language choice on.
    std::vector<std::string> ChoiceLines() const {
        // Cuts off what was logged before the choice began. If the marking line is missing, all
        // lines are returned, so the comparison fails and shows the whole log.
        std::vector<std::string> lines = Lines(log_, LogLevel::Info);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == "!Editor模式，初始化AD模块：Unspecified") return {lines.begin() + i, lines.end()};
        return lines;
    }

    std::shared_ptr<engine::DesktopHost> host_;
    core::BaseComponent* base_ = nullptr;
    platform::AdComponent* ad_ = nullptr;
    core::LocalizationComponent* localization_ = nullptr;
};

// The host is asked first. If its number is a language, 2 for English or 1 for Chinese, that
// language is used and the player may not change it. With 0, an unknown number or a failed call
// the choice is open, and saveLanguage decides what is looked at next.
TEST_F(LocalizationStartTest, LanguageChoiceMatrix) {
    struct Case {
        const char* name;
        std::optional<int> hostAnswer;  // nullopt: the host call fails
        bool saveLanguage;
        std::optional<int> stored;      // "App_Language5"
        Language editor;
        const char* device;             // "deviceLanguage"
        Language expected;
        std::vector<std::string> choiceLines;  // between the host's answer and the result
    };
    const std::string allow = "设置语言设置权限为:True";
    const std::string deny = "设置语言设置权限为:False";
    const std::string system = "系统默认配置语言";
    // When the choice is open and saved, the stored number decides; with nothing stored, or a
    // number like 7 that is no language, the device does, and the editor's language is not
    // considered. When it isn't saved, a stored number is ignored, and the editor's language comes
    // before the device's.
    const std::vector<Case> cases = {
        {"host English ignores the stored choice", 2, true, 1, Language::Unspecified, "zh_CN", Language::English,
         {"!Editor模式，设置语言为：English", deny}},
        {"host Chinese beats the editor", 1, false, std::nullopt, Language::English, "en_US",
         Language::ChineseSimplified, {"!Editor模式，设置语言为：ChineseSimplified", deny}},
        {"open, not saving: device Chinese", 0, false, 2, Language::Unspecified, "zh_CN", Language::ChineseSimplified,
         {"!Editor模式，设置语言为：Unspecified", allow, system}},
        {"open, not saving: editor beats device", 0, false, std::nullopt, Language::English, "zh_CN",
         Language::English, {"!Editor模式，设置语言为：Unspecified", allow, system}},
        {"open, not saving: traditional Chinese device", 0, false, std::nullopt, Language::Unspecified, "zh_TW",
         Language::English, {"!Editor模式，设置语言为：Unspecified", allow, system}},
        {"open, saving: stored English beats editor and device", 0, true, 2, Language::ChineseSimplified, "zh_CN",
         Language::English,
         {"!Editor模式，设置语言为：Unspecified", allow, "根据玩家选择配置语言,语言序号：2，语言种类：English"}},
        {"open, saving: stored Chinese", 0, true, 1, Language::Unspecified, "en_US", Language::ChineseSimplified,
         {"!Editor模式，设置语言为：Unspecified", allow,
          "根据玩家选择配置语言,语言序号：1，语言种类：ChineseSimplified"}},
        {"open, saving: invalid stored value falls to the device", 0, true, 7, Language::English, "zh_CN",
         Language::ChineseSimplified,
         {"!Editor模式，设置语言为：Unspecified", allow,
          "根据玩家选择配置语言,语言序号：7，语言种类：ChineseSimplified"}},
        {"open, saving: nothing stored", 0, true, std::nullopt, Language::ChineseSimplified, "en_GB",
         Language::English,
         {"!Editor模式，设置语言为：Unspecified", allow, "根据玩家选择配置语言,语言序号：0，语言种类：English"}},
        {"host number that is no language", 9, false, std::nullopt, Language::Unspecified, "zh_CN",
         Language::ChineseSimplified, {"!Editor模式，设置语言为：Unspecified", allow, system}},
        {"host call fails", std::nullopt, false, std::nullopt, Language::Unspecified, "zh_CN",
         Language::ChineseSimplified,
         {"调用Android层参数为【空】的方法【GetAppLanguage】时发生错误：host down",
          "!Editor模式，设置语言为：Unspecified", allow, system}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Preferences outlive the restart because the data folder is the same, so a number stored
        // for one case would otherwise decide the next.
        Eng().GetPrefs().DeleteAll();
        // Stored before the centre is built, since the component looks for it only once, at its
        // start.
        if (c.stored) Eng().GetPrefs().SetInt("App_Language5", *c.stored);
        Eng().GetSettings().LoadJson(nlohmann::json{{"deviceLanguage", c.device}});
        if (c.hostAnswer)
            host_->SetAppLanguage(*c.hostAnswer);
        else
            host_->SetFailure("GetAppLanguage", "host down");
        BuildCentre(c.saveLanguage, c.editor);
        // Drops the lines from building the centre; what the comparison sees comes from the one
        // frame that follows.
        log_.Clear();
        Step();

        const std::string name = core::EnumUtility::EnumConvertToString(c.expected).value();
        // The advert set-up runs before the language choice and logs these lines in each case, so
        // they come before the case's own lines. The two lines on the chosen language and its
        // dictionary close the list.
        std::vector<std::string> expected = {"!Editor模式，初始化AD模块：Unspecified", "白包：True", "模拟发送奖励：False",
                                             "当前游戏发布平台：Android", "当前游戏运营平台：Hw",
                                             "添加NativeMsgReceiver到Framework Root."};
        expected.insert(expected.end(), c.choiceLines.begin(), c.choiceLines.end());
        expected.push_back("当前设置的语言是：" + name);
        expected.push_back("解析语言配置Localization/" + name + "/Dictionaries/Default成功.");
        EXPECT_EQ(ChoiceLines(), expected);
        EXPECT_EQ(localization_->GetLanguage(), c.expected);
        // Relies on the denial being the last of a case's lines wherever it occurs, and on each
        // case having at least one line. A new case has to keep to both.
        EXPECT_EQ(localization_->GetAllowSetLanguage(), c.choiceLines.back() != deny);
        EXPECT_EQ(localization_->GetString("Hello"), c.expected == Language::English ? "Hello" : "你好");
        // Start only reads the stored choice.
        EXPECT_EQ(Eng().GetPrefs().HasKey("App_Language5"), c.stored.has_value());
    }
}

// The bridge's component and the centre start in the same frame, and the centre needs the values
// that the bridge provides. The object created first starts first, so the order of creation below
// is part of what is tested.
TEST_F(LocalizationStartTest, TheStartUpValuesAreReadByTheBridgeBeforeTheCentreStarts) {
    Restart();
    Eng().GetSettings().LoadJson(nlohmann::json{{"analyticsAppKey", "K0123456789ABCDEFGHI"}});
    // The bridge gives its own fixed answers: the host is not asked for these.
    host_->SetAnswer("GetVersionCode", engine::HostAnswer::Int(321));
    host_->SetAnswer("GetChannelId", engine::HostAnswer::Text("c7"));
    engine::Screen::SetSize(1920, 1080);
    // As on the start scene: the bridge's object comes before the centre's.
    engine::GameObject::Create("Global")->AddComponent<platform::OskelAppUtil>();
    BuildCentre(false, Language::Unspecified);
    Step();

    EXPECT_EQ(core::GameHelper::StatisticalCode, "K0123456789ABCDEFGHI");
    EXPECT_EQ(core::GameHelper::VersionCode, 180);
    EXPECT_EQ(core::GameHelper::ChannelId, "ALL");
    EXPECT_EQ(core::GameHelper::X, 1920);
    EXPECT_EQ(core::GameHelper::Y, 1080);
    EXPECT_NEAR(core::GameHelper::LengthXY, 9.18f, 0.005f);
    std::vector<std::string> asked;
    // The calls are kept in order. Had the bridge asked the host for the version or the channel,
    // that question would stand first.
    for (const engine::HostCall& call : host_->Calls()) asked.push_back(call.method);
    // The first question to the host is the advert set-up's.
    asked.resize(std::min<std::size_t>(asked.size(), 1));
    EXPECT_EQ(asked, (std::vector<std::string>{"GetAppType"}));
}

// This lookup returns the bare key for a missing text, not the marker that the manager gives. Six
// lookups of two keys may leave only two warnings, so a text asked for repeatedly doesn't flood
// the log.
TEST_F(LocalizationStartTest, AMissingGameTextWarnsOncePerKey) {
    Restart();
    BuildCentre(false, Language::English);
    Step();
    log_.Clear();
    EXPECT_EQ(core::LocalizationUtility::GetValue4("Hello"), "Hello");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(core::LocalizationUtility::GetValue4("TIP_NOT_THERE"), "TIP_NOT_THERE");
        EXPECT_EQ(core::LocalizationUtility::GetValue("TIP_NOR_THIS"), "TIP_NOR_THIS");
    }
    EXPECT_EQ(Lines(log_, LogLevel::Warning),
              (std::vector<std::string>{"No text for key TIP_NOT_THERE", "No text for key TIP_NOR_THIS"}));
}

// Follows one change of language through its effects: the stored number, the reloaded table, the
// change of scene and the choice at the next start.
TEST_F(LocalizationStartTest, ChangeLanguageStoresReloadsAndSurvivesARestart) {
    // The list gives Entry the index 0 and Next the index 1, the scene the change of language
    // leads to. All three files are written before Restart so that the new engine finds them.
    WriteResource("Scenes/build.json", R"({"scenes": ["Entry", "Next"]})");
    WriteResource("Scenes/Entry.scene.json", R"({"objects": []})");
    WriteResource("Scenes/Next.scene.json", R"({"objects": []})");
    Restart();
    ASSERT_TRUE(Eng().GetScenes().LoadBuildList());
    ASSERT_TRUE(Eng().GetScenes().LoadNow("Entry"));
    // The device asks for Chinese in both runs, so English after the restart can only come from
    // the stored choice.
    Eng().GetSettings().LoadJson(nlohmann::json{{"deviceLanguage", "zh_CN"}});
    BuildCentre(true, Language::Unspecified);
    Step();
    ASSERT_EQ(localization_->GetLanguage(), Language::ChineseSimplified);

    log_.Clear();
    // Storing and reloading are done when the call returns; only the change of scene waits. The
    // count of 2 matches the English file, so the Chinese entries were removed and not added to.
    localization_->ChangeLanguage(Language::English);
    EXPECT_EQ(Eng().GetPrefs().GetInt("App_Language5", -1), 2);
    EXPECT_EQ(localization_->GetString("Hello"), "Hello");
    EXPECT_EQ(localization_->GetDictionaryCount(), 2);
    EXPECT_EQ(Lines(log_, LogLevel::Info),
              (std::vector<std::string>{"当前设置的语言是：English",
                                        "解析语言配置Localization/English/Dictionaries/Default成功."}));
    Step();  // the switch to the scene with build index 1 happens at the end of the frame
    EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), "Next");
    EXPECT_EQ(localization_->GetLanguage(), Language::English);

    // Ends the engine but keeps the data folder, as closing and opening the game would.
    Restart();
    Eng().GetSettings().LoadJson(nlohmann::json{{"deviceLanguage", "zh_CN"}});
    BuildCentre(true, Language::Unspecified);
    Step();
    EXPECT_EQ(localization_->GetLanguage(), Language::English);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "根据玩家选择配置语言,语言序号：2，语言种类：English"));
}

TEST_F(LocalizationStartTest, MissingPiecesStopOrDegradeSafely) {
    // No dictionary for the chosen language: the table stays empty and lookups say so.
    Restart();
    Eng().GetSettings().LoadJson(nlohmann::json{{"deviceLanguage", "zh_CN"}});
    host_->SetAppLanguage(2);
    BuildCentre(false, Language::Unspecified);
    // Removed after the engine was made, so the engine still knows the file. Scan brings its list
    // up to date, and has to come before Step because the dictionary is loaded in that frame.
    std::filesystem::remove(resources_.Path() / "Localization/English/Dictionaries/Default.xml");
    Eng().GetResources().Scan();
    Step();
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "没有语言配置：Localization/English/Dictionaries/Default"));
    // The choice of English stands although its file is missing. There is no fallback to the
    // Chinese dictionary, which is still in place.
    EXPECT_EQ(localization_->GetString("Hello"), "<NoKey>Hello");

    // Without the base component nothing is chosen or loaded.
    Restart();
    // Built by hand, since BuildCentre would add the base component that is to be missing.
    engine::GameObject* root = engine::GameObject::Create("Framework Root");
    auto* lone = engine::GameObject::Create("Localization", root)->AddComponent<core::LocalizationComponent>();
    root->AddComponent<core::GameEntry>();
    log_.Clear();
    Step();
    // This is the only line at Info level or above, so the start ended there: no language was
    // announced and no dictionary asked for.
    EXPECT_EQ(Lines(log_, LogLevel::Info), std::vector<std::string>{"Base component is invalid."});
    EXPECT_EQ(lone->GetLanguage(), Language::Unspecified);

    log_.Clear();
    // Both calls pass an empty dictionary name. Between them they must leave the same text once as
    // an error and once as a warning, so the two checks below are not a repetition.
    lone->LoadDictionary("", "Localization/English/Dictionaries/Default");
    core::LocalizationExtension::LoadDictionary(*lone, "", false, {});
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Dictionary name is invalid."));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Dictionary name is invalid."));
}

// The centre's start runs Init once, and the test calls it a second time. The second run must read
// the app type and platform anew but leave the receiver and the request to the host as they are.
TEST_F(LocalizationStartTest, InitAddsTheReceiverOnceAndCachesTheAppType) {
    Restart();
    // The host may answer with text, which is read as a number. A text that isn't one gives 0, and
    // this replaces the 7 kept from the first run.
    host_->SetAnswer("GetAppType", engine::HostAnswer::Text("7"));
    BuildCentre(false, Language::Unspecified);
    Step();
    EXPECT_EQ(ad_->GetCachedAppType(), 7);
    EXPECT_EQ(host_->CallCount("Replenishment"), 1);
    ASSERT_NE(engine::GameObject::Find("Framework Root")->GetComponent<platform::NativeMsgReceiver>(), nullptr);

    log_.Clear();
    host_->SetAnswer("GetAppType", engine::HostAnswer::Text("not a number"));
    ad_->CurrentGamePlatformType = platform::GamePlatform::Oppo;
    ad_->Init();
    EXPECT_EQ(ad_->GetCachedAppType(), 0);
    // Still one call after the second Init, so calling it again doesn't repeat the request to the
    // host.
    EXPECT_EQ(host_->CallCount("Replenishment"), 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "已有NativeMsgReceiver,无需再次添加."));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "当前游戏运营平台：Oppo"));
    EXPECT_EQ(engine::GameObject::Find("Framework Root")->GetComponents<platform::NativeMsgReceiver>().size(), 1u);
}

TEST_F(LocalizationStartTest, FrameworkFormTurnsKeysIntoTextWithLineBreaks) {
    Restart();
    host_->SetAppLanguage(2);
    BuildCentre(false, Language::Unspecified);
    Step();
    // Built inactive, so the form's creation comes when it is shown.
    engine::GameObject* form = engine::GameObject::Create("Form");
    // Adding a component to an active object would run its creation at once. While the form is
    // inactive, labels and keys can be put in place first, and SetActive(true) below then sets off
    // the replacement.
    form->SetActive(false);
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", form);
    hidden->SetActive(false);
    auto* title = engine::GameObject::Create("Title", form)->AddComponent<engine::ui::Label>();
    title->text = "Form.Title";
    // This label sits under a child that stays inactive when the form is shown. Its text is
    // replaced all the same, so the form's search must include inactive objects.
    auto* unknown = hidden->AddComponent<engine::ui::Label>();
    unknown->text = "Form.Unknown";
    // A label without text is left alone. Looking up its empty key would have put the marker on
    // the screen.
    auto* empty = engine::GameObject::Create("Empty", form)->AddComponent<engine::ui::Label>();
    form->AddComponent<core::FrameworkForm>();
    form->SetActive(true);
    // A bar in the dictionary text stands for a line break and becomes a carriage return and a
    // line feed.
    EXPECT_EQ(title->text, "Line one\r\nLine two");
    EXPECT_EQ(unknown->text, "<NoKey>Form.Unknown");
    EXPECT_EQ(empty->text, "");
}

// ---------------------------------------------------------------- the game's channel

TEST(LocalizationUtility, EmptyKeyGivesEmptyTextWithoutAskingTheTable) {
    // Records each question along with the flag that asks for a warning, so the test can tell an
    // empty answer from a lookup that was never made.
    std::vector<std::pair<std::string, bool>> asked;
    core::LocalizationUtility::SetTableLookup([&](const std::string& key, bool warn) {
        asked.emplace_back(key, warn);
        return "text of " + key;
    });
    EXPECT_EQ(core::LocalizationUtility::GetValue4(""), "");
    EXPECT_EQ(core::LocalizationUtility::GetValue(""), "");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(core::LocalizationUtility::GetValue4("TIP_A"), "text of TIP_A");
    EXPECT_EQ(core::LocalizationUtility::GetValue8("TIP_B"), "text of TIP_B");
    // Two entries in all: the empty keys never reached the lookup, and both other calls ask for a
    // warning when the text is missing.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"TIP_A", true}, {"TIP_B", true}}));

    // The lookup is shared by the whole process and refers to a local of this test, so it must be
    // taken out before the test ends. Without one the key itself comes back.
    core::LocalizationUtility::SetTableLookup(nullptr);
    EXPECT_EQ(core::LocalizationUtility::GetValue4("TIP_A"), "TIP_A");
}

class LangDataTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // InitLanguage works on values shared by the process, so they are reset before the engine
        // is made and once more after it is gone.
        platform::OskelAppUtil::ResetForTests();
        MakeEngine();
    }
    void TearDown() override {
        // The flag is static and would stay set for later tests, including this one when repeated,
        // which expects it to be off at first.
        core::LangData::IsForceVideo = false;
        EngineFixture::TearDown();
        platform::OskelAppUtil::ResetForTests();
    }
};

TEST_F(LangDataTest, PreselectsChineseAndForcesVideoOnlyWhenSet) {
    EXPECT_EQ(core::LangData::InitLanguage(), "简体中文");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "得到默认 Android语言=简体中文 游戏语言="));
    // Checked before the flag is touched: off is the state a game starts in, and nothing
    // InitLanguage does may turn it on.
    EXPECT_FALSE(core::LangData::ShouldForceVideo());
    core::LangData::IsForceVideo = true;
    EXPECT_TRUE(core::LangData::ShouldForceVideo());
}

}  // namespace
