// The whole archive through the loader: a new player from the default resources, the 17
// sections written in order and read back, sections filled from defaults, the init pass after a
// data update, and the simulated cloud read that only reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Log.h"
#include "src/archive/ArchiveCipher.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using nlohmann::ordered_json;

// Drives saving and loading end to end through the game facade. A test starts the game over its
// data folder, changes records in memory, saves, edits the encrypted main file on disk, then
// starts again and checks records, files and log. Start, StoredMain and StoreMain form that loop:
// restart, decrypt to JSON, encrypt the edited JSON back. The folders outlive a restart, so what a
// Start finds depends on what was saved or written before it. The list here is the order in which
// a save must write its section keys.
const std::vector<std::string> kWriteOrder = {
    "Datas/bin_archive_role",      "Datas/bin_archive_mercenary",     "Datas/bin_archive_tasks",
    "Datas/bin_archive_weapons",   "Datas/bin_archive_props",         "Datas/bin_archive_skins",
    "Datas/bin_archive_levels",    "Datas/bin_archive_tutorials",     "Datas/bin_archive_dailys",
    "Datas/bin_archive_redeems",   "Datas/bin_archive_dailogues",     "Datas/bin_archive_dungeon",
    "Datas/bin_archive_dungeonreward", "Datas/bin_archive_lottery",   "Datas/bin_archive_vip",
    "Datas/bin_archive_month_card", "Datas/bin_archive_analyse"};

// Reads in binary, so two results can be compared byte for byte. A file that cannot be opened
// gives an empty string and no error.
std::string ReadDisk(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content and writes the bytes unchanged. The stream closes on return, so the
// next read or game start sees the complete file.
void WriteDisk(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

class ArchiveLoadTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A copy of the game's resources, so a test can change a table as a data update would.
        UseGameResources();
        // Made after the resource copy is in place, so that a table changed with WriteResource is
        // what a later Start reads.
        MakeGame();
    }

    // A fresh start of the game over the same folders.
    archive::PlayerArchive& Start() {
        // Cleared first, so that a later log check sees only messages from this start onward and
        // not those of an earlier one.
        log_.Clear();
        // A non-fatal check, because the fatal ASSERT macros return without a value and cannot
        // stand in a function that returns a reference.
        EXPECT_TRUE(RestartGame()) << log_.Dump();
        return Archive();
    }
    std::filesystem::path Main() const { return data_.Path() / "bin_local"; }
    // Gives the main file as ordered JSON, which keeps the keys in file order. Plain json would
    // sort them and hide the order that a save wrote.
    ordered_json StoredMain() const {
        const archive::CipherResult plain = archive::ArchiveCipher(testsupport::kTestArchiveKey).Decrypt(ReadDisk(Main()));
        EXPECT_TRUE(plain.ok) << plain.error;
        return ordered_json::parse(plain.text);
    }
    // Encrypts with the same test key as StoredMain, so an edited archive gets past decryption and
    // the load is judged on its sections alone. It goes around the loader and can therefore store
    // any shape a test needs.
    void StoreMain(const ordered_json& root) const {
        WriteDisk(Main(), archive::ArchiveCipher(testsupport::kTestArchiveKey).Encrypt(root.dump()).text);
    }
    // Reads the original resources and not the test's copy, so the result stays the shipped
    // default even after WriteResource has changed a table. A file that is missing or malformed
    // makes the parse throw, which fails the test.
    static json DefaultSection(const std::string& name) {
        std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + "/" + name + ".json");
        return json::parse(in);
    }
    // Matches part of a message at any level. Tests that care about the level call Contains on the
    // log with it instead.
    bool LogHas(const std::string& text) const {
        for (const engine::LogEntry& e : log_.Entries())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }
};

// Saves a changed new player, restarts, and compares the whole archive as text, so a lost field or
// a changed order shows up as well as a wrong value.
TEST_F(ArchiveLoadTest, NewPlayerThenSaveAndLoadGivesTheSameRecordsInWriteOrder) {
    archive::PlayerArchive& first = Start();
    EXPECT_TRUE(LogHas("首次读取玩家存档！+"));
    ASSERT_NE(first.RoleData(), nullptr);
    ASSERT_NE(first.RoleVipData(), nullptr);
    EXPECT_EQ(first.WeaponSeqID1(), "1");
    EXPECT_EQ(first.WeaponSeqID2(), "2");
    EXPECT_EQ(first.WeaponSeqID3(), "3");
    EXPECT_EQ(first.WeaponSeqID4(), "4");
    EXPECT_FALSE(first.SkinID().empty());
    EXPECT_TRUE(first.AnalyseDatas().Empty());
    // A new player gets one level record for each row of the level table, and the loop below asks
    // the same of the props.
    EXPECT_EQ(first.LevelDatas().Count(), Facade().LevelDataDic.Count());
    for (const auto& [id, row] : Facade().PropDataDic) EXPECT_TRUE(first.PropDatas().ContainsKey(id)) << id;

    // Progress of every kind that must survive the file.
    first.RoleData()->NickName = "Marksman \"7\" 狙击";
    // AddWeapon hands back the sequence ID of the new weapon. It is put in the second slot below,
    // so the reload also proves that a slot still names a weapon added during play.
    const std::string seq = first.AddWeapon("1100302", 1, 7);
    first.AddCoin(1234);
    first.LevelDatas().begin()->second->Pass = true;
    first.RoleVipData()->Level = 3;
    first.SetWeaponSeqID2(seq);
    // Taken before the save as the reference for the reload. It holds the changes made above, so
    // defaults loaded by mistake could not match it.
    const std::string before = Facade().DataArchiveLoader().ArchiveToJson().dump();
    Facade().SaveArchiveToLocal();

    const ordered_json stored = StoredMain();
    std::vector<std::string> keys;
    for (const auto& item : stored.items()) keys.push_back(item.key());
    // Comparing whole vectors catches a missing or extra section as well as a wrong order.
    EXPECT_EQ(keys, kWriteOrder);
    // Every scalar travels as text.
    for (const auto& value : stored["Datas/bin_archive_role"][0].items())
        EXPECT_TRUE(value.value().is_string()) << value.key();

    archive::PlayerArchive& second = Start();
    // Without the new player message, the records must have come from the saved file.
    EXPECT_FALSE(LogHas("首次读取玩家存档！+"));
    EXPECT_EQ(Facade().DataArchiveLoader().ArchiveToJson().dump(), before);
    EXPECT_EQ(second.WeaponSeqID2(), seq);
    EXPECT_EQ(second.RoleData()->NickName, "Marksman \"7\" 狙击");
    // The decrypted archive never reaches the log.
    EXPECT_FALSE(LogHas("Marksman")) << log_.Dump();
}

// Puts several kinds of damage into one stored archive and checks that each section is treated on
// its own: some are refilled from defaults, the others keep what the file says.
TEST_F(ArchiveLoadTest, SectionsMissingEmptyRepeatedOrBroken) {
    archive::PlayerArchive& first = Start();
    first.RoleData()->NickName = "kept";
    Facade().SaveArchiveToLocal();
    ordered_json root = StoredMain();
    const json defaultVip = DefaultSection("Datas/bin_archive_vip");

    root.erase("Datas/bin_archive_vip");                          // missing: from its default
    root["Datas/bin_archive_lottery"] = "not an array";           // damaged: from its default
    root["Datas/bin_archive_mercenary"] = ordered_json::array();  // present and empty: kept empty
    root["Datas/bin_archive_skins"] = ordered_json::array();
    ordered_json second = root["Datas/bin_archive_role"][0];
    second["NickName"] = "second";
    root["Datas/bin_archive_role"].push_back(second);             // two role records: the later one
    // The copy keeps the SeqID of the first weapon and changes only the level, so two elements of
    // the array share one record key.
    ordered_json twin = root["Datas/bin_archive_weapons"][0];
    twin["Level"] = "9";
    root["Datas/bin_archive_weapons"].push_back(twin);            // a repeated key: the later record
    StoreMain(root);

    archive::PlayerArchive& pa = Start();
    EXPECT_TRUE(LogHas("首次读取本地存档，加载只读Vip存档！"));
    EXPECT_TRUE(LogHas("首次读取本地存档，加载只读抽奖存档！"));
    // An empty array is a valid state for a section of many records: a player may own no
    // mercenaries. Neither it nor the doubled role record may set off a default load.
    EXPECT_FALSE(LogHas("首次读取本地存档，加载只读佣兵属性存档！"));
    EXPECT_FALSE(LogHas("首次读取本地存档，加载只读玩家基本属性存档！"));
    // Both sides become plain json, whose keys are sorted, so only the content counts and not the
    // order of the fields.
    EXPECT_EQ(json(pa.RoleVipData()->ToJson()), json(defaultVip[0])) << pa.RoleVipData()->ToString();
    ASSERT_NE(pa.RoleLotteryData(), nullptr);
    EXPECT_TRUE(pa.MercDatas().Empty());
    EXPECT_TRUE(pa.SkinDatas().Empty());
    EXPECT_EQ(pa.RoleData()->NickName, "second");
    const std::string twinSeq = twin["SeqID"].get<std::string>();
    ASSERT_NE(pa.WeaponDatas().Find(twinSeq), nullptr);
    EXPECT_EQ((*pa.WeaponDatas().Find(twinSeq))->Level, 9);
    // The repeated key must not add a record. With 4 weapons saved, the edited array holds 5
    // elements and 4 records are expected.
    EXPECT_EQ(pa.WeaponDatas().Count(), root["Datas/bin_archive_weapons"].size() - 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Datas/bin_archive_weapons: a repeated record key"));
}

// The opposite of an empty mercenary section: the role is a single record the game cannot do
// without, so an empty array counts as missing here.
TEST_F(ArchiveLoadTest, AnEmptySingleRecordSectionComesFromItsDefault) {
    Start();
    Facade().SaveArchiveToLocal();
    ordered_json root = StoredMain();
    root["Datas/bin_archive_role"] = ordered_json::array();
    StoreMain(root);
    archive::PlayerArchive& pa = Start();
    EXPECT_TRUE(LogHas("首次读取本地存档，加载只读玩家基本属性存档！"));
    ASSERT_NE(pa.RoleData(), nullptr);
    // The default row goes through the same LoadData as the game's record, so the two are compared
    // after reading and not by how the resource file spells its values.
    archive::RoleDataArchive expected;
    expected.LoadData(DefaultSection("Datas/bin_archive_role")[0]);
    EXPECT_EQ(pa.RoleData()->ToJson(), expected.ToJson());
}

TEST_F(ArchiveLoadTest, ABrokenDefaultLeavesTheSectionEmptyAndSingleRecordsFresh) {
    // Neither text parses as JSON. Both are written before the first Start, when there is no saved
    // archive and the sections must come from these defaults.
    WriteResource("Datas/bin_archive_weapons.json", "{ not json");
    WriteResource("Datas/bin_archive_vip.json", "[");
    archive::PlayerArchive& pa = Start();
    EXPECT_TRUE(LogHas("武器存档为空！"));
    EXPECT_TRUE(LogHas("VIP存档为空！"));
    EXPECT_TRUE(pa.WeaponDatas().Empty());
    // The VIP record must exist even without a default, since callers reach it through a pointer.
    // It then holds fresh values, such as level 0.
    ASSERT_NE(pa.RoleVipData(), nullptr);
    EXPECT_EQ(pa.RoleVipData()->Level, 0);
}

// Saves with the old tables, adds a row to two of them, and restarts, so the stored archive is one
// row behind each table.
TEST_F(ArchiveLoadTest, TheInitPassAddsRowsOfADataUpdateAndKeepsProgress) {
    archive::PlayerArchive& first = Start();
    // The ID is copied as a string and the counts as numbers, so they stay valid after the restart
    // replaces the player.
    const std::string passed = first.LevelDatas().begin()->first;
    first.LevelDatas().begin()->second->Pass = true;
    const std::size_t levels = first.LevelDatas().Count();
    const std::size_t tasks = first.TaskDatas().Count();
    Facade().SaveArchiveToLocal();

    // The update adds a level and a task.
    json levelRows = DefaultSection("Datas/bin_levels");
    // Cloned from the last row with only the ID changed, so the other columns hold values the
    // table reader already takes.
    json level = levelRows.back();
    level["ID"] = "89999";
    levelRows.push_back(level);
    WriteResource("Datas/bin_levels.json", levelRows.dump());
    json taskRows = DefaultSection("Datas/bin_tasks");
    json task = taskRows.back();
    task["ID"] = "99999";
    taskRows.push_back(task);
    WriteResource("Datas/bin_tasks.json", taskRows.dump());

    archive::PlayerArchive& pa = Start();
    // Exactly one more record: the pass adds the new row and neither drops nor doubles the old
    // ones.
    EXPECT_EQ(pa.LevelDatas().Count(), levels + 1);
    ASSERT_NE(pa.GetLevelDataArchive("89999", core::OnMiss::Quiet), nullptr);
    // The added level starts locked, while the level passed before the update keeps its mark.
    EXPECT_FALSE(pa.GetLevelDataArchive("89999", core::OnMiss::Quiet)->UnLock);
    EXPECT_TRUE(pa.GetLevelDataArchive(passed, core::OnMiss::Quiet)->Pass);
    EXPECT_EQ(pa.TaskDatas().Count(), tasks + 1);
    EXPECT_TRUE(pa.TaskDatas().ContainsKey("99999"));
}

TEST_F(ArchiveLoadTest, EmptyContentAndEarlySavesLeaveTheFileAlone) {
    Start();
    Facade().SaveArchiveToLocal();
    const std::string stored = ReadDisk(Main());
    // All three texts count as no content. Each must be refused with an error and leave the stored
    // bytes unchanged.
    for (const char* empty : {"", "null", "0"}) {
        log_.Clear();
        EXPECT_FALSE(data::DataArchiveLoader::SaveArchiveDataLocal("/bin_local", empty));
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "存档内容为空错误！")) << empty;
        EXPECT_EQ(ReadDisk(Main()), stored);
    }
    // Puts the game in the state before a load has finished. A save now could replace a good file
    // with an unloaded player, so it must be refused.
    Facade().IsArchiveLoaded = false;
    Facade().SaveArchiveToLocal();
    EXPECT_TRUE(LogHas("数据尚未加载，无法存档！"));
    EXPECT_EQ(ReadDisk(Main()), stored);
}

// The files hold one nickname and the running player another, so a read that touched the player
// would show at once.
TEST_F(ArchiveLoadTest, TheSimulatedCloudReadOnlyReads) {
    archive::PlayerArchive& pa = Start();
    pa.RoleData()->NickName = "cloudy";
    Facade().SaveArchiveToLocal();
    Facade().SaveArchiveBackupToLocal();
    // Changed after both saves and not saved itself, so this name exists only in memory.
    pa.RoleData()->NickName = "live";
    data::DataArchiveLoader& loader = Facade().DataArchiveLoader();

    log_.Clear();
    EXPECT_TRUE(loader.SimLoadPlayerArchiveCloud());
    // The result of the read is handed over as JSON text, apart from the player's records.
    EXPECT_EQ(json::parse(loader.LocalArchiveSimJson())["Datas/bin_archive_role"][0]["NickName"], "cloudy");
    EXPECT_EQ(pa.RoleData()->NickName, "live");
    EXPECT_FALSE(LogHas("cloudy"));

    // A damaged main file is read from the backup and left exactly as it is.
    WriteDisk(Main(), "damaged");
    EXPECT_TRUE(loader.SimLoadPlayerArchiveCloud());
    EXPECT_TRUE(LogHas("备份存档读取成功！"));
    EXPECT_EQ(ReadDisk(Main()), "damaged");

    // With the main file damaged and the backup gone there is nothing left to read. The call must
    // fail and keep the text of the last good read.
    std::filesystem::remove(data_.Path() / "bin_local_bk");
    const std::string previous = loader.LocalArchiveSimJson();
    log_.Clear();
    EXPECT_FALSE(loader.SimLoadPlayerArchiveCloud());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "本地存档文件解密错误！"));
    EXPECT_EQ(loader.LocalArchiveSimJson(), previous);
    EXPECT_EQ(ReadDisk(Main()), "damaged");
}

// A cloud copy replaces the player only when it is a whole archive; the main file it replaces
// is kept as the previous one.
TEST_F(ArchiveLoadTest, HollowCloudCopiesNeverReplaceThePlayer) {
    archive::PlayerArchive& first = Start();
    first.RoleData()->NickName = "local";
    Facade().SaveArchiveToLocal();
    const ordered_json good = StoredMain();
    const std::string mainStored = ReadDisk(Main());

    // Each call starts from a new copy of the good archive, so a case differs from it in one
    // section only and the cases do not build on each other.
    const auto with = [&](const char* key, ordered_json value) {
        ordered_json root = good;
        root[key] = std::move(value);
        return root;
    };
    ordered_json noRole = good;
    noRole.erase("Datas/bin_archive_role");
    // The nested braces become an object with the key "kept", as nlohmann json reads a list of
    // pairs that start with a string.
    ordered_json cloudPlayer = with("Datas/bin_archive_future", {{"kept", "as is"}});
    cloudPlayer["Datas/bin_archive_role"][0]["NickName"] = "cloud";
    struct Case {
        std::string name;
        std::string text;
        // True when the cloud copy is expected to become the player. The file checks in the loop
        // follow from it as well.
        bool replaces;
    };
    const std::vector<Case> cases = {
        {"empty object", "{}", false},
        {"no role section", noRole.dump(), false},
        {"empty role section", with("Datas/bin_archive_role", ordered_json::array()).dump(), false},
        {"role elements that are no records", with("Datas/bin_archive_role", {1, "x", nullptr}).dump(), false},
        {"role section not an array", with("Datas/bin_archive_role", good["Datas/bin_archive_role"][0]).dump(), false},
        {"a known section not an array", with("Datas/bin_archive_props", ordered_json::object()).dump(), false},
        {"a whole archive with a section of a newer build", cloudPlayer.dump(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the data folder before each case, so that a .bad or .prev file of an earlier
        // case cannot satisfy the checks of this one.
        for (const auto& e : std::filesystem::directory_iterator(data_.Path())) std::filesystem::remove_all(e.path());
        WriteDisk(Main(), mainStored);
        // Encrypted with the right key, so a refusal comes from the content of the archive and not
        // from a failed decryption.
        WriteDisk(data_.Path() / "bin_local_cloud", archive::ArchiveCipher(testsupport::kTestArchiveKey).Encrypt(c.text).text);
        archive::PlayerArchive& pa = Start();
        EXPECT_EQ(pa.RoleData()->NickName, c.replaces ? "cloud" : "local");
        // A refused copy is set aside under the .bad name and an accepted one is not. In both
        // cases the cloud file leaves its place, so the next start does not meet it again.
        EXPECT_EQ(std::filesystem::exists(data_.Path() / "bin_local_cloud.bad"), !c.replaces);
        EXPECT_FALSE(std::filesystem::exists(data_.Path() / "bin_local_cloud"));
        if (c.replaces) {
            EXPECT_EQ(ReadDisk(data_.Path() / "bin_local.prev"), mainStored);
        } else {
            EXPECT_EQ(ReadDisk(Main()), mainStored);
            EXPECT_TRUE(log_.Contains(LogLevel::Error, "/bin_local_cloud is no usable archive: ")) << log_.Dump();
        }
    }
}

// Sections of a newer build are written back exactly; what this build knows is in its order.
TEST_F(ArchiveLoadTest, UnknownSectionsAreKeptAtTheNextSave) {
    Start();
    Facade().SaveArchiveToLocal();
    ordered_json root = StoredMain();
    // Nested objects, a fraction and a flag, because the section must come back with its own types
    // and not be turned into text as known scalars are.
    const ordered_json future = ordered_json::array({{{"ID", "7"}, {"Shape", {{"deep", ordered_json::array({1, 2.5, true})}}}}});
    root["Datas/bin_archive_future"] = future;
    root["Meta"] = {{"version", 3}, {"note", "a newer build"}};
    StoreMain(root);

    Start();
    // The two are the future section and Meta. The second is no array and lacks the usual prefix,
    // yet it is counted and kept all the same.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "The archive holds 2 section(s) this build does not know"));
    Facade().SaveArchiveToLocal();
    const ordered_json saved = StoredMain();
    EXPECT_EQ(saved["Datas/bin_archive_future"], future);
    EXPECT_EQ(json(saved["Meta"]), json(root["Meta"]));
    std::vector<std::string> keys;
    for (const auto& item : saved.items()) keys.push_back(item.key());
    ASSERT_EQ(keys.size(), kWriteOrder.size() + 2);
    // The 17 known sections come first in their fixed order, so the two unknown ones must follow
    // them.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 17), kWriteOrder);

    // A new player carries none of them.
    std::filesystem::remove(Main());
    Start();
    Facade().SaveArchiveToLocal();
    EXPECT_FALSE(StoredMain().contains("Meta"));
}

TEST_F(ArchiveLoadTest, MissingAndWrongTypedSectionsAreReportedInOneWarning) {
    Start();
    Facade().SaveArchiveToLocal();
    ordered_json root = StoredMain();
    root.erase("Datas/bin_archive_vip");
    root.erase("Datas/bin_archive_dungeon");
    root["Datas/bin_archive_lottery"] = "not an array";
    StoreMain(root);
    Start();
    int warnings = 0;
    for (const engine::LogEntry& e : log_.Entries())
        warnings += e.level == LogLevel::Warning && e.text.find("bin_archive_") != std::string::npos;
    EXPECT_EQ(warnings, 1) << log_.Dump();
    // The missing sections are listed with the dungeon first although the VIP section was erased
    // first, so the text does not depend on the order of the edits.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning,
                              "The archive lacks 2 section(s) (Datas/bin_archive_dungeon, Datas/bin_archive_vip) and has 1 "
                              "of the wrong type (Datas/bin_archive_lottery); they come from their defaults"))
        << log_.Dump();

    // A whole archive says nothing of the kind.
    Facade().SaveArchiveToLocal();
    Start();
    EXPECT_FALSE(log_.Contains(LogLevel::Warning, "The archive lacks")) << log_.Dump();
}

// A value the reader cannot take is logged where it is, never what it is: the file is the
// player's, and the value may be anything.
TEST_F(ArchiveLoadTest, OutOfRangeValuesAreLoggedBySectionAndField) {
    Start();
    Facade().SaveArchiveToLocal();
    ordered_json root = StoredMain();
    // Twenty digits exceed even an unsigned 64-bit integer, and the negative value below lies
    // under the smallest signed one.
    root["Datas/bin_archive_role"][0]["RoleLevel"] = "98765432109876543210";
    root["Datas/bin_archive_role"][0]["Kill"] = "-98765432109876543210";
    StoreMain(root);
    Start();
    EXPECT_TRUE(log_.Contains(LogLevel::Warning,
                              "Archive section \"Datas/bin_archive_role\", field \"RoleLevel\": the value is out of range"))
        << log_.Dump();
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "field \"Kill\": the value is out of range"));
    // Also covers the negative value, since its digits contain the same text.
    EXPECT_FALSE(LogHas("98765432109876543210")) << log_.Dump();
}

// Without a usable key no file is read, moved or written: the new player cannot be saved.
TEST_F(ArchiveLoadTest, NoUsableKeyTouchesNoArchiveFile) {
    Start();
    Facade().SaveArchiveToLocal();
    Facade().SaveArchiveBackupToLocal();
    const std::string main = ReadDisk(Main());
    // Three unusable settings: no key at all, a key that is a number, and a text the game must
    // refuse as a key.
    for (const json& settings : {json::object(), json{{"archiveKey", 42}}, json{{"archiveKey", "short"}}}) {
        SCOPED_TRACE(settings.dump());
        // Loaded before Start, so the restarted game works with the unusable key.
        Eng().GetSettings().LoadJson(settings);
        archive::PlayerArchive& pa = Start();
        EXPECT_TRUE(LogHas("首次读取玩家存档！+"));
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "no usable archive key")) << log_.Dump();
        pa.RoleData()->NickName = "nobody";
        Facade().SaveArchiveToLocal();
        Facade().SaveArchiveBackupToLocal();
        // A save refused for want of a key still counts as a failed main save, so callers can tell
        // that nothing was stored.
        EXPECT_TRUE(Facade().DataArchiveLoader().MainSaveFailed());
        EXPECT_EQ(ReadDisk(Main()), main);
        std::set<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(data_.Path())) files.insert(e.path().filename().string());
        // The preferences file is no archive file and may be present, so it is left out of the
        // comparison.
        files.erase("prefs.json");
        // The exact set of names shows that no file was set aside, renamed or added.
        EXPECT_EQ(files, (std::set<std::string>{"bin_local", "bin_local_bk"}));
    }
    // With the right key back, the untouched archive loads again, and the name given to the
    // unsaved player must not appear.
    Eng().GetSettings().LoadJson({{"archiveKey", testsupport::kTestArchiveKey}});
    EXPECT_FALSE(Start().RoleData()->NickName == "nobody");
}

// An unreadable copy that stays in place would be saved over: the load stops, nothing is saved.
TEST_F(ArchiveLoadTest, AStuckUnreadableCopyStopsTheLoadAndNothingIsSaved) {
    WriteDisk(Main(), "damaged");
    // A directory under the target name blocks the move that would set the damaged main file
    // aside.
    std::filesystem::create_directory(data_.Path() / "bin_local.bad");
    // Start expects the restart to succeed, so this test resets the game helper and calls the
    // loader itself to see it fail.
    core::GameHelper::ResetForTests();
    data::DataArchiveLoader& loader = Facade().DataArchiveLoader();
    EXPECT_FALSE(loader.LoadGameData());
    EXPECT_TRUE(loader.LoadFailed());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "The player archive is not loaded, and nothing will be saved")) << log_.Dump();
    // Loading through the facade must fail too and leave the loaded flag off, which is what makes
    // the save below refuse.
    Facade().LoadGameArchive();
    EXPECT_FALSE(Facade().IsArchiveLoaded);
    Facade().SaveArchiveToLocal();
    EXPECT_TRUE(LogHas("数据尚未加载，无法存档！"));
    EXPECT_EQ(ReadDisk(Main()), "damaged");

    // With the obstacle gone the same damaged file is moved aside, its bytes kept under the .bad
    // name, and the start succeeds.
    std::filesystem::remove(data_.Path() / "bin_local.bad");
    Start();
    EXPECT_FALSE(Facade().DataArchiveLoader().LoadFailed());
    EXPECT_EQ(ReadDisk(data_.Path() / "bin_local.bad"), "damaged");
}

TEST_F(ArchiveLoadTest, TheLastMainSaveTellsWhetherItFailed) {
    Start();
    data::DataArchiveLoader& loader = Facade().DataArchiveLoader();
    EXPECT_FALSE(loader.MainSaveFailed());
    std::filesystem::remove(Main());
    std::filesystem::create_directory(Main());  // in the way of the write
    Facade().SaveArchiveToLocal();
    EXPECT_TRUE(loader.MainSaveFailed());
    // A backup written after the failed main save must not clear the mark. Only the main save at
    // the end, with the way free again, resets it.
    Facade().SaveArchiveBackupToLocal();  // the backup does not count
    EXPECT_TRUE(loader.MainSaveFailed());
    std::filesystem::remove(Main());
    Facade().SaveArchiveToLocal();
    EXPECT_FALSE(loader.MainSaveFailed());
}

}  // namespace
