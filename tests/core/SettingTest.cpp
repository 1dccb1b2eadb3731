// The settings service: the component over the engine's stored preferences (surviving a
// restart), the manager's checks, object settings as JSON, and the versioned settings file.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "src/core/AutoBuildData.h"
#include "src/core/BinaryStream.h"
#include "src/core/DefaultSetting.h"
#include "src/core/DefaultSettingHelper.h"
#include "src/core/DefaultSettingSerializer.h"
#include "src/core/PlayerPrefsSettingHelper.h"
#include "src/core/SettingComponent.h"
#include "src/core/SettingManager.h"
#include "src/core/VersionedSerializer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;

// Sample class for object settings. The defaulted comparison lets a test compare a whole object
// read back from storage.
struct Profile {
    std::string name;
    int age = 0;
    friend bool operator==(const Profile&, const Profile&) = default;
};

// Found by argument-dependent lookup, so this pair has to stay in the same namespace as Profile;
// without it the JSON library cannot convert the class.
void to_json(nlohmann::json& j, const Profile& p) { j = nlohmann::json{{"name", p.name}, {"age", p.age}}; }
// at throws when a key is missing and get_to when the type does not fit, which is what makes
// {"name":3} fail instead of giving a half-filled object.
void from_json(const nlohmann::json& j, Profile& p) {
    j.at("name").get_to(p.name);
    j.at("age").get_to(p.age);
}

class SettingTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }

    // Returns a component whose settings are loaded: the step lets Start run, and a test that
    // skipped it would use the component before the load.
    core::SettingComponent* MakeComponent() {
        engine::GameObject* object = engine::GameObject::Create("Setting");
        auto* setting = object->AddComponent<core::SettingComponent>();
        Step();  // Start: Load
        return setting;
    }

    // Shuts the engine down (saving its preferences) and starts another over the same folder.
    void Restart() {
        // The old engine has to be gone before the new one starts, or the new one would read
        // preferences not yet written. Component pointers from before the restart are dangling
        // afterwards.
        engine_.reset();
        MakeEngine();
    }

    std::string ReadDataFile(const std::string& name) const {
        std::ifstream in(data_.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SettingTest, CreationInstallsPreferencesStorageOnChild) {
    core::SettingComponent* setting = MakeComponent();
    engine::GameObject* child = engine::GameObject::Find("Setting/Setting Helper");
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child->GetComponent<core::PlayerPrefsSettingHelper>(), nullptr);
    EXPECT_EQ(child->GetTransform()->GetLocalScale(), engine::Vec3(1, 1, 1));
    // This storage cannot list its settings, so -1 stands for an unknown count and not for an
    // empty one.
    EXPECT_EQ(setting->Count(), -1);
    EXPECT_EQ(setting->GetInt("App_Language5", 0), 0);
    EXPECT_FALSE(log_.Contains(LogLevel::Error, "Load settings failure."));
}

TEST_F(SettingTest, SettingsSurviveRestartThroughPreferences) {
    core::SettingComponent* setting = MakeComponent();
    setting->SetInt("App_Language5", 2);
    setting->SetBool("Flag On", true);
    setting->SetBool("Flag Off", false);
    // 0.1 has no exact binary form; the later equality check demands that the stored value gives
    // back the same float.
    setting->SetFloat("Volume", 0.1f);
    setting->SetString("Nick", "狙击手");
    setting->SetObject("Profile", Profile{"Ann", 7});
    Restart();

    setting = MakeComponent();
    EXPECT_EQ(setting->GetInt("App_Language5", 0), 2);
    EXPECT_TRUE(setting->GetBool("Flag On"));
    // Defaults that differ from the stored values, here true and below 5, make a lost setting
    // visible: it would read as the default.
    EXPECT_FALSE(setting->GetBool("Flag Off", true));
    // Flags are integer preferences.
    EXPECT_EQ(setting->GetInt("Flag On"), 1);
    EXPECT_EQ(setting->GetInt("Flag Off", 5), 0);
    EXPECT_EQ(setting->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(setting->GetString("Nick"), "狙击手");
    EXPECT_EQ(setting->GetObject<Profile>("Profile"), (Profile{"Ann", 7}));
    // The JSON library keeps object keys sorted, so age comes before name although to_json lists
    // name first.
    EXPECT_EQ(engine::Engine::Current()->GetPrefs().GetString("Profile"), R"({"age":7,"name":"Ann"})");
}

TEST_F(SettingTest, PreferencesStorageOperations) {
    core::SettingComponent* setting = MakeComponent();
    EXPECT_FALSE(setting->RemoveSetting("Missing"));
    setting->SetString("Kept", "x");
    setting->SetInt("Gone", 1);
    EXPECT_TRUE(setting->HasSetting("Gone"));
    EXPECT_TRUE(setting->RemoveSetting("Gone"));
    EXPECT_FALSE(setting->HasSetting("Gone"));
    // Values of another kind read as the default, as the engine's preferences give them.
    EXPECT_EQ(setting->GetInt("Kept", 9), 9);
    EXPECT_EQ(setting->GetString("Missing"), "");
    EXPECT_EQ(setting->GetFloat("Missing"), 0.0f);

    EXPECT_TRUE(setting->GetAllSettingNames().empty());
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "GetAllSettingNames is not supported."));
    // The output list has to be emptied, not left alone, even though this storage has no names to
    // give.
    std::vector<std::string> names{"stale"};
    setting->GetAllSettingNames(&names);
    EXPECT_TRUE(names.empty());
    setting->GetAllSettingNames(nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Results is invalid."));

    EXPECT_TRUE(setting->Save());
    EXPECT_NE(ReadDataFile("prefs.json").find("\"Kept\""), std::string::npos);
    setting->RemoveAllSettings();
    EXPECT_FALSE(setting->HasSetting("Kept"));
}

TEST_F(SettingTest, EmptyNameIsLoggedButStillStored) {
    core::SettingComponent* setting = MakeComponent();
    setting->SetInt("", 4);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Setting name is invalid."));
    EXPECT_EQ(setting->GetInt("", 0), 4);
}

TEST_F(SettingTest, ManagerKeepsInstalledStorageAndSurvivesItsLoss) {
    core::SettingManager manager;
    EXPECT_EQ(manager.GetInt("A", 3), 3);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Setting helper is invalid."));

    engine::GameObject* object = engine::GameObject::Create("Store");
    auto* helper = object->AddComponent<core::DefaultSettingHelper>();
    manager.SetSettingHelper(helper);
    manager.SetInt("A", 1);
    // The same error text is expected again, so the earlier line has to go first or it would
    // satisfy the next check.
    log_.Clear();
    manager.SetSettingHelper(nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Setting helper is invalid."));
    EXPECT_EQ(manager.GetInt("A", 0), 1);  // the storage installed before stays
    log_.Clear();
    // The manager fits the parameter type, but as its own storage it would forward calls to itself
    // without end. It is refused like null, and the value 1 shows that the old storage is still in
    // place.
    manager.SetSettingHelper(&manager);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Setting helper is invalid."));
    EXPECT_EQ(manager.GetInt("A", 0), 1);

    World().Destroy(object);
    // Destruction is carried out by the step; after that the manager's storage no longer exists
    // and it has to notice this, giving the default 8 and not the stored 1.
    Step();
    log_.Clear();
    EXPECT_EQ(manager.GetInt("A", 8), 8);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Setting helper is invalid."));
}

TEST_F(SettingTest, ObjectSettings) {
    core::SettingComponent* setting = MakeComponent();
    const Profile fallback{"Default", 1};
    EXPECT_EQ(setting->GetObject<Profile>("Profile", fallback), fallback);
    EXPECT_EQ(setting->GetObject<Profile>("Profile"), Profile{});

    // The first text does not parse at all; the second is valid JSON with a number where the name
    // should be a string. Both must throw although a fallback is given: it serves only for a
    // missing setting.
    setting->SetString("Broken", "{not json");
    setting->SetString("Wrong shape", R"({"name":3})");
    for (const char* name : {"Broken", "Wrong shape"}) {
        SCOPED_TRACE(name);
        try {
            setting->GetObject<Profile>(name, fallback);
            ADD_FAILURE() << "no conversion error";
        } catch (const core::SettingConversionError& e) {
            // Only the fixed start of the message is compared, as the rest comes from the failed
            // conversion.
            EXPECT_EQ(std::string(e.what()).rfind("Can not convert to object with exception '", 0), 0u) << e.what();
        }
    }

    // A null class is logged by the manager and refused by the storage.
    EXPECT_THROW(setting->GetObject(static_cast<const core::SettingObjectType*>(nullptr), "Profile"), core::SettingConversionError);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Object type is invalid."));
    // An object that is not of the named class cannot be written.
    try {
        // The any holds an int while the named class is Profile, so the conversion fails and the
        // setting must not come into being.
        setting->SetObject("Profile", &core::SettingObjectType::Of<Profile>(), std::any(5));
        ADD_FAILURE() << "no conversion error";
    } catch (const core::SettingConversionError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Can not convert to JSON with exception '", 0), 0u) << e.what();
    }
    EXPECT_FALSE(setting->HasSetting("Profile"));
}

// --- The settings file ---------------------------------------------------------------------

std::string Bytes(std::initializer_list<int> values) {
    // Mixes characters and numbers into raw bytes. A NUL is kept, where a string built from a
    // plain literal would stop at it.
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST_F(SettingTest, SettingsFileLayoutAndRoundTrip) {
    engine::GameObject* object = engine::GameObject::Create("Store");
    auto* helper = object->AddComponent<core::DefaultSettingHelper>();
    EXPECT_TRUE(helper->Load());  // no file yet
    EXPECT_EQ(helper->Count(), 0);
    // Set in the order b, a; the file below lists a first, so names are written sorted.
    helper->SetString("b", "xy");
    helper->SetBool("a", true);
    ASSERT_TRUE(helper->Save());
    // Header GFS, version 0, count 2, then each name and value with its length in front: 1 a, 1
    // '1' for true, 1 b, 2 xy.
    EXPECT_EQ(ReadDataFile("PublicComponentCenter.dat"),
              Bytes({'G', 'F', 'S', 0, 2, 1, 'a', 1, '1', 1, 'b', 2, 'x', 'y'}));
    EXPECT_EQ(helper->FilePath(), data_.Path().string() + "/PublicComponentCenter.dat");

    // Every kind, a long value (multi-byte lengths) and UTF-8, through a fresh storage.
    const std::string longText(300, 'z');
    helper->SetInt("int", -12);
    helper->SetFloat("float", 0.1f);
    // 300 does not fit in the 7 bits of one length byte; it takes two, 0xAC 0x02 (44 + 2 * 128).
    helper->SetString("long", longText);
    helper->SetString("名字", "狙击");
    helper->SetObject("profile", Profile{"Bo", 30});
    ASSERT_TRUE(helper->Save());
    Restart();

    auto* loaded = engine::GameObject::Create("Store")->AddComponent<core::DefaultSettingHelper>();
    ASSERT_TRUE(loaded->Load());
    // Sorted by bytes: the UTF-8 name comes last because its first byte is above the ASCII range.
    EXPECT_EQ(loaded->GetAllSettingNames(),
              (std::vector<std::string>{"a", "b", "float", "int", "long", "profile", "名字"}));
    EXPECT_TRUE(loaded->GetBool("a"));
    EXPECT_EQ(loaded->GetInt("a"), 1);
    EXPECT_EQ(loaded->GetString("b"), "xy");
    EXPECT_EQ(loaded->GetInt("int"), -12);
    EXPECT_EQ(loaded->GetFloat("float"), 0.1f);
    EXPECT_EQ(loaded->GetString("float"), "0.1");
    EXPECT_EQ(loaded->GetString("long"), longText);
    EXPECT_EQ(loaded->GetString("名字"), "狙击");
    EXPECT_EQ(loaded->GetObject<Profile>("profile"), (Profile{"Bo", 30}));
}

TEST_F(SettingTest, DamagedSettingsFilesStopLoading) {
    // A good header with version 0, so rows built on it fail in the count or the entries behind
    // it.
    const std::string head = Bytes({'G', 'F', 'S', 0});
    struct Case {
        const char* name;
        std::string file;
        const char* reason;
        std::string error;  // the error line before the warning, or empty
    };
    // Lengths and counts carry 7 bits per byte, low bits first, with the top bit meaning that more
    // follows: 0xE8 0x07 is 104 + 7 * 128 = 1000, 0xC8 0x01 is 72 + 128 = 200. A fifth byte has
    // room for 4 bits only, so 0x0F gives the largest 32-bit value, 0x1F is malformed, and so is a
    // sixth byte.
    const std::vector<Case> cases = {
        {"foreign header", Bytes({'G', 'F', 'X', 0, 0}), "header is invalid",
         "Header is invalid, need 'GFS', current 'GFX'."},
        {"non-ASCII header", Bytes({0xE9, 0, 'S', 0, 0}), "header is invalid",
         "Header is invalid, need 'GFS', current '" + Bytes({0xC3, 0xA9}) + "\\x00S'."},  // the log escapes NUL
        {"empty file", "", "unexpected end of data", ""},
        {"cut in header", "GF", "unexpected end of data", ""},
        {"unknown version", Bytes({'G', 'F', 'S', 7, 0}), "unknown version", "Deserialize callback '7' is not exist."},
        {"no count", head, "unexpected end of data", ""},
        {"count beyond data", head + Bytes({0xE8, 0x07, 1, 'a', 1, 'b'}), "count 1000 exceeds the remaining data",
         ""},
        {"largest count", head + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "count 4294967295 exceeds the remaining data",
         ""},
        {"count too many bytes", head + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), "malformed 7-bit encoded integer",
         ""},
        {"count fifth byte too high", head + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x1F}), "malformed 7-bit encoded integer",
         ""},
        {"name length beyond data", head + Bytes({1, 0xC8, 0x01, 'a', 'b', 'c'}),
         "string length 200 exceeds the remaining data", ""},
        {"value cut short", head + Bytes({1, 1, 'a', 3, 'x'}), "string length 3 exceeds the remaining data", ""},
        {"length cut inside", head + Bytes({1, 1, 'a', 0x80}), "unexpected end of data", ""},
        {"repeated name", head + Bytes({2, 1, 'a', 1, '1', 1, 'a', 1, '2'}), "setting name repeats", ""},
    };
    engine::GameObject* object = engine::GameObject::Create("Store");
    auto* helper = object->AddComponent<core::DefaultSettingHelper>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        helper->RemoveAllSettings();
        // One known setting per row, so a failed load that cleared or partly replaced the contents
        // shows in the list of names.
        helper->SetString("held", "1");
        data_.Write("PublicComponentCenter.dat", c.file);
        log_.Clear();
        EXPECT_FALSE(helper->Load());
        EXPECT_TRUE(log_.Contains(LogLevel::Warning,
                                  std::string("Load settings failure with exception '") + c.reason + "'."))
            << log_.Dump();
        if (!c.error.empty()) {
            EXPECT_TRUE(log_.Contains(LogLevel::Error, c.error)) << log_.Dump();
        }
        // The settings held before the failed load stay.
        EXPECT_EQ(helper->GetAllSettingNames(), std::vector<std::string>{"held"});
    }
}

// --- The versioned format itself -----------------------------------------------------------

struct Note {
    std::string text;
};

// Smallest use of the versioned format: the subclass gives only the three header bytes, and
// callbacks registered per version read and write the rest.
class NoteSerializer : public core::VersionedSerializer<Note> {
protected:
    std::array<std::uint8_t, 3> GetHeader() const override { return {'T', 'S', 'T'}; }
};

TEST_F(SettingTest, VersionedSerializerCallbacks) {
    NoteSerializer serializer;
    core::BinaryStream empty;
    EXPECT_FALSE(serializer.Serialize(empty, Note{"x"}));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "No serialize callback registered."));
    // The call fails before the first byte: with no writer there is also no version to put behind
    // the header.
    EXPECT_TRUE(empty.Bytes().empty());

    serializer.RegisterSerializeCallback(1, nullptr);
    serializer.RegisterDeserializeCallback(1, nullptr);
    serializer.RegisterTryGetValueCallback(1, nullptr);
    for (const char* line : {"Serialize callback is invalid.", "Deserialize callback is invalid.",
                             "Try get value callback is invalid."}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(log_.Contains(LogLevel::Error, line));
    }
    // A null callback is logged and not registered, so the latest version stays 0 although version
    // 1 was named.
    EXPECT_EQ(serializer.LatestSerializeCallbackVersion(), 0);

    auto write = [](core::BinaryStream& s, const Note& n) {
        s.WriteString(n.text);
        return true;
    };
    serializer.RegisterSerializeCallback(3, write);
    serializer.RegisterSerializeCallback(1, write);
    EXPECT_EQ(serializer.LatestSerializeCallbackVersion(), 3);  // a lower version does not lower it
    serializer.RegisterDeserializeCallback(3, [](core::BinaryStream& s, Note& n) { return s.ReadString(n.text); });
    // Reads the one stored text, then compares the key; the value is set only on a match, and
    // false tells the caller there is none.
    serializer.RegisterTryGetValueCallback(3, [](core::BinaryStream& s, std::string_view key, std::any& value) {
        std::string text;
        if (!s.ReadString(text) || key != "text") return false;
        value = text;
        return true;
    });

    core::BinaryStream latest;
    ASSERT_TRUE(serializer.Serialize(latest, Note{"hi"}));
    EXPECT_EQ(latest.Bytes(), Bytes({'T', 'S', 'T', 3, 2, 'h', 'i'}));
    core::BinaryStream readBack(latest.Bytes());
    Note note;
    ASSERT_TRUE(serializer.Deserialize(readBack, note));
    EXPECT_EQ(note.text, "hi");

    std::any value;
    // A new stream for each read, since reading moves through the bytes from the start.
    core::BinaryStream lookup(latest.Bytes());
    ASSERT_TRUE(serializer.TryGetValue(lookup, "text", value));
    EXPECT_EQ(std::any_cast<std::string>(value), "hi");
    core::BinaryStream foreign(Bytes({'G', 'F', 'S', 3, 2, 'h', 'i'}));
    EXPECT_FALSE(serializer.TryGetValue(foreign, "text", value));

    // Writing a version without a writer leaves header and version byte, then fails.
    core::BinaryStream unknown;
    log_.Clear();
    EXPECT_FALSE(serializer.Serialize(unknown, Note{"x"}, 2));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Serialize callback '2' is not exist."));
    EXPECT_EQ(unknown.Bytes(), Bytes({'T', 'S', 'T', 2}));

    // The settings format has no key lookup.
    core::DefaultSettingSerializer settings;
    // A valid file without settings, so the refusal does not come from damaged data.
    core::BinaryStream file(Bytes({'G', 'F', 'S', 0, 0}));
    EXPECT_FALSE(settings.TryGetValue(file, "a", value));
}

TEST_F(SettingTest, DefaultSettingGetters) {
    core::DefaultSetting s;
    struct Case {
        const char* name;
        // Wraps getters of different result types as one check, so the log can be examined the
        // same way after each.
        std::function<bool()> matches;
    };
    const std::vector<Case> missing = {
        {"bool", [&] { return s.GetBool("m") == false; }},
        {"int", [&] { return s.GetInt("m") == 0; }},
        {"float", [&] { return s.GetFloat("m") == 0.0f; }},
        {"string", [&] { return s.GetString("m").empty(); }},
    };
    for (const Case& c : missing) {
        SCOPED_TRACE(c.name);
        // The four getters log the same text; without clearing, the first warning would satisfy
        // the later rows.
        log_.Clear();
        EXPECT_TRUE(c.matches());
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Setting 'm' is not exist."));
    }
    log_.Clear();
    // With a default given, a missing name is an expected case and logs nothing, unlike the calls
    // above.
    EXPECT_TRUE(s.GetBool("m", true));
    EXPECT_EQ(s.GetInt("m", 5), 5);
    EXPECT_EQ(s.GetFloat("m", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("m", "d"), "d");
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0);

    s.SetBool("flag", false);
    EXPECT_EQ(s.GetString("flag"), "0");
    s.SetString("text", "abc");
    EXPECT_EQ(s.GetInt("text", 7), 7);  // not a number: the default, with a warning
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Setting 'text' can not be read as int."));
}

// --- The build data record -----------------------------------------------------------------

TEST(AutoBuildDataTest, TextFormListsEveryFieldInOrder) {
    core::AutoBuildData data;
    // Numbers show their defaults and text fields appear empty but are still listed, so a reader
    // finds the same fields in the same order whatever is set.
    EXPECT_EQ(data.ToString(),
              "Branch= Name= AppName= TargetPlatform=0 OutputFile= Folder= Valid=0 Icon= PackageName= Version= "
              "VersionCode=100 PackTimes= Prefix= DcAppID= ChannelId= EGameChannel= MSDKChannelID= MainChId= "
              "ClientChId= ChannelName= ReplaceMetaKey= ReplaceMetaValue= ReplaceKey1= ReplaceValue1= ReplaceKey2= "
              "ReplaceValue2= ReplaceKey3= ReplaceValue3= LaunchActivity= ObfFakeMin=10 ObfFakeMax=20 ObfCharNum=2 "
              "ObfCharStart=65 MessFolder= RenamePath1= RenameFrom1= RenameTo1= Delete1= RenamePath2= RenameFrom2= "
              "RenameTo2= Delete2= RenamePath3= RenameFrom3= RenameTo3= Delete3= SelectBuild=False");
    data.Branch = "main";
    data.TargetPlatform = -2;
    // The space is written as it is, without quotes, so a value can contain the separator between
    // fields.
    data.ClientChId = "c 1";
    data.ChannelName = "渠道";
    data.Delete3 = "x.dll";
    data.SelectBuild = true;
    const std::string text = data.ToString();
    EXPECT_EQ(text.rfind("Branch=main Name= ", 0), 0u) << text;
    // The leading space in a fragment ties it to the start of a field name; otherwise it could
    // match the end of a longer one.
    for (const char* fragment : {" TargetPlatform=-2 ", " ClientChId=c 1 ChannelName=渠道 ", " Delete3=x.dll SelectBuild=True"}) {
        SCOPED_TRACE(fragment);
        EXPECT_NE(text.find(fragment), std::string::npos) << text;
    }
}

}  // namespace
