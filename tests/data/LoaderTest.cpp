// The configuration load: table order and log lines, containers, billing tables by payment SDK
// id, derived dungeon containers, and every bad table that stops the load.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DesktopHost.h"
#include "engine/HostBridge.h"
#include "engine/Resources.h"
#include "src/core/GameHelper.h"
#include "src/data/DataArchiveLoader.h"
#include "src/data/DungeonCountData.h"
#include "src/data/DungeonData.h"
#include "src/data/DungeonRewardData.h"
#include "src/data/DungeonRewardList.h"
#include "src/data/MercData.h"
#include "src/data/MonthCardData.h"
#include "src/data/WeaponStarData.h"
#include "src/platform/OskelAppUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TableBuilder.h"

namespace {

using core::GameHelper;
using engine::LogLevel;
using nlohmann::json;
using testsupport::TableRows;

// The opening line of every table, in load order.
const std::vector<std::string> kOpenings = {
    "加载道具设定！+",       "加载随机道具箱设定！+", "加载主角属性设定！+",
    "加载敌人皮肤设定！+",   "加载玩家皮肤设定！+",   "加载主角装备设定！+",
    "加载礼包设定！+",       "加载佣兵基础设定！+",   "加载佣兵技能设定！+",
    "加载武器基础设定！+",   "加载武器星级设定！+",   "加载武器一键进阶价格设定！+",
    "加载商店武器设定！+",   "加载武器碎片设定！+",   "加载关卡设定！+",
    "加载任务设定！+",       "加载新手引导设定！+",   "加载每日礼包设定！+",
    "加载兑换码设定！+",     "加载剧情对话框设定！+", "加载剧情对话框人物索引设定！+",
    "加载计费设定！+",       "加载副本设定！+",       "加载副本奖励设定！+",
    "加载抽奖设定！+",       "加载单抽奖池设定！+",   "加载十连抽奖池设定！+",
    "加载VIP设定！+",        "加载月卡设定！+",       "加载限时特惠设定！+",
    "加载过关抽卡设定！+",
};

// Swaps the final '+' for '-'. The texts are multi-byte, but their last character is a single
// byte, so replacing back() does not split a character. The line must not be empty.
std::string Closing(std::string line) {
    line.back() = '-';
    return line;
}

// The opening and closing lines, in the order they must appear.
std::vector<std::string> TableLines() {
    std::vector<std::string> lines;
    for (const std::string& o : kOpenings) {
        lines.push_back(o);
        lines.push_back(Closing(o));
    }
    return lines;
}

// A weapon-star row with ten distinct ids base01..base10.
json StarRow(const std::string& weaponBase, const std::string& starBase) {
    json row = {{"WeaponBaseID", weaponBase}};
    for (int i = 1; i <= 10; ++i) {
        // The zero keeps the suffix at two digits: base "11003" gives "1100301" for star 1 and
        // "1100310" for star 10.
        row["WeaponID" + std::to_string(i)] = starBase + (i < 10 ? "0" : "") + std::to_string(i);
        row["Star" + std::to_string(i)] = i;
    }
    return row;
}

// Tests write their tables through tables_ first, then make the engine over that directory and
// load. A table changed after the engine exists needs Remake or a new resource scan before the
// next load.
class LoaderTest : public testsupport::EngineFixture {
protected:
    // The facade and the host helper are static and outlive a single test, so both are reset here
    // and again in TearDown. Starting with empty tables everywhere lets a test write only the ones
    // it is about.
    void SetUp() override {
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
        tables_.AllEmpty();
    }
    void TearDown() override {
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
        // This override hides the base version from the test runner, so it has to be called by
        // hand.
        EngineFixture::TearDown();
    }

    // A fresh facade, host bridge and engine over the tables written so far.
    void Remake() {
        // The old engine goes first, so that it does not exist beside the new one that MakeEngine
        // creates below.
        engine_.reset();
        GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
        MakeEngine();
        // Lines from building the engine are dropped, so later counts cover the load alone.
        log_.Clear();
    }

    // The cast to a reference throws if the bridge is not a DesktopHost, so a wrong host shows up
    // as a test failure and not as a null pointer.
    engine::DesktopHost& Host() { return dynamic_cast<engine::DesktopHost&>(engine::HostBridge::Of(Eng())); }
    GameHelper& Facade() { return GameHelper::Instance(); }
    // Runs the loader directly and returns its result. Tests that care about the completion, such
    // as IsArchiveLoaded or OnArchiveLoaded, call LoadGameArchive on the facade instead.
    bool LoadTables() { return Facade().DataArchiveLoader().LoadGameData(); }

    // Entries at or above `level` logged by the table steps, up to the last table's closing line:
    // the tables built in code come without an archive key or default archive sections, so the
    // archive step that follows has its own complaints.
    static constexpr const char* kLastTableLine = "加载过关抽卡设定！-";
    // With `exactly` set, only entries of that very level count, which lets a test ask for
    // warnings without counting errors. If the last closing line never came, the whole log is
    // counted.
    int TableProblems(LogLevel level, bool exactly = false) const {
        int n = 0;
        for (const engine::LogEntry& e : log_.Entries()) {
            n += exactly ? e.level == level : e.level >= level;
            if (e.text == kLastTableLine) break;
        }
        return n;
    }

    // Texts of the info lines that are one of `wanted`, in log order.
    std::vector<std::string> InfoLinesAmong(const std::vector<std::string>& wanted) const {
        // The set serves only the lookup. The result keeps log order and repeats, so comparing it
        // with the wanted list proves that each line came once and in its place.
        const std::set<std::string> set(wanted.begin(), wanted.end());
        std::vector<std::string> seen;
        for (const engine::LogEntry& e : log_.Entries())
            if (e.level == LogLevel::Info && set.count(e.text)) seen.push_back(e.text);
        return seen;
    }

    bool HasInfo(const std::string& text) const {
        for (const engine::LogEntry& e : log_.Entries())
            if (e.level == LogLevel::Info && e.text == text) return true;
        return false;
    }

    // Writes into the temporary resource directory of the base fixture. Base members are built
    // before this one, so the path is ready when this initializer runs.
    testsupport::TableBuilder tables_{resources_.Path()};
};

// --- the sample data of the game ---

json SampleTable(const std::string& name) {
    std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + "/" + name + ".json", std::ios::binary);
    // With exceptions switched off, bad JSON or a missing file yields a discarded value. It is no
    // array, so the caller's is_array check reports it.
    return json::parse(in, nullptr, false);
}

TEST_F(LoaderTest, SampleDataLoadsEveryTableInOrder) {
    MakeEngine(LONGSHOT_RESOURCES_DIR);
    Facade().LoadGameArchive();

    // Everything below reads the loaded containers, so an error in the load ends the test here
    // with the log as its message.
    ASSERT_EQ(log_.CountAtLeast(LogLevel::Error), 0) << log_.Dump();
    EXPECT_TRUE(Facade().IsArchiveLoaded);
    EXPECT_EQ(InfoLinesAmong(TableLines()), TableLines());

    GameHelper& gh = Facade();
    auto rows = [](const char* name) {
        const json t = SampleTable(name);
        EXPECT_TRUE(t.is_array()) << name;
        return t.size();
    };
    // perRow is the number of container entries one table row produces. It is 1 except for the
    // weapon stars, where a row holds ten star levels and each becomes an entry of its own.
    struct SizeCase {
        const char* table;
        std::size_t loaded;
        std::size_t perRow;
    };
    const std::vector<SizeCase> sizes = {
        {"Datas/bin_props", gh.PropDataDic.Count(), 1},
        {"Datas/bin_random_box", gh.RandomBoxDataDic.Count(), 1},
        {"Datas/bin_roles", gh.RoleDataDic.Count(), 1},
        {"Datas/bin_enemys", gh.EnemySkinDataDic.Count(), 1},
        {"Datas/bin_players", gh.PlayerSkinDataDic.Count(), 1},
        {"Datas/bin_equip", gh.EquipDataDic.Count(), 1},
        {"Datas/bin_packs", gh.PackDataDic.Count(), 1},
        {"Datas/bin_mercenary", gh.MercDic.Count(), 1},
        {"Datas/bin_merc_skill", gh.MercSkillDataDic.Count(), 1},
        {"Datas/bin_weapons", gh.WeaponDataDic.Count(), 1},
        {"Datas/bin_weapons_star", gh.WeaponStarDataDic.Count(), 10},
        {"Datas/bin_weapon_starup_price", gh.WeaponStarUpPriceDataDic.Count(), 1},
        {"Datas/bin_weapons_shop", gh.ShopWeaponDataDic.Count(), 1},
        {"Datas/bin_weapon_fragment", gh.WeaponFragmentDataDic.Count(), 1},
        {"Datas/bin_levels", gh.LevelDataDic.Count(), 1},
        {"Datas/bin_tasks", gh.TaskDataDic.Count(), 1},
        {"Datas/bin_tutorials", gh.TutorialDataDic.Count(), 1},
        {"Datas/bin_dailys", gh.DailyDataDic.Count(), 1},
        {"Datas/bin_redeems", gh.RedeemDataDic.Count(), 1},
        {"Datas/bin_dailogues", gh.StoryDialogDic.Count(), 1},
        {"Datas/bin_speakers", gh.StoryDialogSpeakerDic.Count(), 1},
        {"Datas/bin_dungeon", gh.ReplicaDic.Count(), 1},
        {"Datas/bin_dungeon_reward", gh.DungeonRewardDic.Count(), 1},
        {"Datas/bin_lottery", gh.LotteryDataList.size(), 1},
        {"Datas/bin_jackpot_single", gh.JackpotSingleDataDic.Count(), 1},
        {"Datas/bin_jackpot_adv", gh.JackpotAdvDataDic.Count(), 1},
        {"Datas/bin_vip", gh.VipDataList.size(), 1},
        {"Datas/bin_hot_sell", gh.HotSellDataList.size(), 1},
        {"Datas/bin_choose_card", gh.ChooseCardDataList.size(), 1},
    };
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(c.table);
        // Without this, an empty table would pass the next check as 0 == 0.
        EXPECT_GT(c.loaded, 0u);
        EXPECT_EQ(c.loaded, rows(c.table) * c.perRow);
    }
    // Without an answer from the host the one billing table is the shared one.
    ASSERT_EQ(gh.BillingDataDic.Count(), 1u);
    // The container is keyed by the table name, and each value is itself a container of the pays
    // in that table.
    ASSERT_NE(gh.BillingDataDic.Find("Datas/bin_pays0"), nullptr);
    EXPECT_EQ(gh.BillingDataDic.Find("Datas/bin_pays0")->Count(), rows("Datas/bin_pays0"));
    ASSERT_NE(gh.MonthCardData, nullptr);
    EXPECT_GT(gh.MonthCardData->DurationDays, 0);

    // Cross-table links the game relies on.
    for (const char* starId : {"1100301", "2100801", "3100101", "4100101"}) {
        SCOPED_TRACE(starId);
        const auto star = gh.GetWeaponStarData(starId, core::OnMiss::Log);
        ASSERT_NE(star, nullptr);
        EXPECT_NE(star->WeaponBaseData, nullptr);
        // Comparing addresses shows that the star points at the very record in the weapon
        // container and does not hold a copy.
        EXPECT_EQ(star->WeaponBaseData.get(), gh.GetWeaponBaseData(star->WeaponBaseID, core::OnMiss::Quiet).get());
    }
    for (const char* levelId : {"81101", "82101", "83101", "84201"}) EXPECT_NE(gh.LevelDataDic.Find(levelId), nullptr) << levelId;
    for (const char* propId : {"61001", "61002", "62001", "62002", "62003", "63001", "63004", "66101", "66103", "99999996"})
        EXPECT_NE(gh.PropDataDic.Find(propId), nullptr) << propId;
    for (const char* equipId : {"50001", "50002", "50003", "50004", "50005"}) EXPECT_NE(gh.EquipDataDic.Find(equipId), nullptr) << equipId;
    // A mercenary's WeaponID is looked up among the star IDs, not the base weapon IDs.
    for (const auto& [key, merc] : gh.MercDic) EXPECT_NE(gh.WeaponStarDataDic.Find(merc->WeaponID), nullptr) << key;
    // Dungeons are keyed by ID and round, so the same ID occurs several times. The count container
    // must hold one entry per distinct ID, which is what this set collects.
    std::set<std::string> dungeonIds;
    for (const auto& [key, dungeon] : gh.ReplicaDic) {
        dungeonIds.insert(key.ID);
        EXPECT_NE(gh.LevelDataDic.Find(dungeon->LevelID), nullptr) << key.ID << " " << key.Round;
    }
    EXPECT_EQ(gh.DungeonCountDataDic.Count(), dungeonIds.size());
    for (const auto& [id, list] : gh.DungeonRewardListDic)
        for (const auto& reward : list->ItemDatas) {
            ASSERT_NE(gh.DungeonRewardDic.Find(reward->dataKey), nullptr);
            EXPECT_EQ(gh.DungeonRewardDic.Find(reward->dataKey)->get(), reward.get());  // shared, not copied
            EXPECT_EQ(reward->dataKey.ID, id);
        }
}

// --- small tables built in code ---

TEST_F(LoaderTest, EmptyTablesLeaveEmptyContainersAndWriteBothLines) {
    MakeEngine();
    ASSERT_TRUE(LoadTables()) << log_.Dump();
    EXPECT_EQ(InfoLinesAmong(TableLines()), TableLines());
    EXPECT_EQ(TableProblems(LogLevel::Warning), 0) << log_.Dump();
    const GameHelper& gh = Facade();
    EXPECT_TRUE(gh.PropDataDic.Empty());
    EXPECT_TRUE(gh.ReplicaDic.Empty());
    EXPECT_TRUE(gh.DungeonCountDataDic.Empty());
    EXPECT_TRUE(gh.LotteryDataList.empty());
    EXPECT_EQ(gh.MonthCardData, nullptr);  // no row: the month card stays unset
    // The billing container is the exception: it still has its entry for the shared table, and
    // that entry is empty.
    ASSERT_EQ(gh.BillingDataDic.Count(), 1u);
    EXPECT_TRUE(gh.BillingDataDic.Find("Datas/bin_pays0")->Empty());
}

TEST_F(LoaderTest, DerivedContainersAndRowOrder) {
    // The rows are deliberately out of order. Props and roles start with the higher key, and the
    // third round-carrying row of the dungeon table returns to dungeon "1" after "2". That is
    // allowed there, whereas the reward rows of one dungeon must stand together.
    tables_.Table("Datas/bin_props", TableRows().Add({{"ID", "61002"}}).Add({{"ID", "61001"}}))
        .Table("Datas/bin_roles", TableRows().Add({{"Level", 2}}).Add({{"Level", "1"}}))
        .Table("Datas/bin_dungeon", TableRows()
                                        .Add({{"ID", "1"}, {"Round", 1}, {"LevelID", "L1"}})
                                        .Add({{"ID", "2"}, {"Round", 1}, {"LevelID", "L2"}})
                                        .Add({{"ID", "1"}, {"Round", 2}, {"LevelID", "L1"}})
                                        .Add({{"ID", "1"}, {"Round", 3}, {"LevelID", "L3"}}))
        .Table("Datas/bin_dungeon_reward", TableRows()
                                               .Add({{"ID", "1"}, {"Round", 1}})
                                               .Add({{"ID", "1"}, {"Round", 2}})
                                               .Add({{"ID", "2"}, {"Round", 1}}))
        .Table("Datas/bin_month_card",
               TableRows().Add({{"DurationDays", 30}}).Add({{"DurationDays", 7}}))
        .Table("Datas/bin_vip", TableRows().Add({{"Level", 1}}).Add({{"Level", 0}}));
    MakeEngine();
    ASSERT_TRUE(LoadTables()) << log_.Dump();
    const GameHelper& gh = Facade();

    std::vector<std::string> propOrder;
    for (const auto& [id, prop] : gh.PropDataDic) propOrder.push_back(id);
    // Iteration follows the table rows; a container sorted by key would give 61001 first.
    EXPECT_EQ(propOrder, (std::vector<std::string>{"61002", "61001"}));
    EXPECT_NE(gh.RoleDataDic.Find(1), nullptr);  // a text cell reads as the integer key
    EXPECT_NE(gh.RoleDataDic.Find(2), nullptr);

    // Dungeon "1" has rows for rounds 1, 2 and 3 with another dungeon's row in between, and they
    // must still be counted together.
    EXPECT_EQ(gh.GetDungeonCountData("1", core::OnMiss::Log)->RoundCount, 3);
    EXPECT_EQ(gh.GetDungeonCountData("2", core::OnMiss::Log)->RoundCount, 1);
    // The lookup is tested before it is dereferenced, so a missing key gives an empty text and a
    // failed comparison instead of a crash.
    EXPECT_EQ(gh.ReplicaDic.Find(data::DungeonKey{"1", 3}) ? (*gh.ReplicaDic.Find(data::DungeonKey{"1", 3}))->LevelID : "",
              "L3");

    ASSERT_EQ(gh.DungeonRewardListDic.Count(), 2u);
    const auto& first = *gh.DungeonRewardListDic.Find("1");
    ASSERT_EQ(first->ItemDatas.size(), 2u);
    EXPECT_EQ(first->ItemDatas[0]->dataKey.Round, 1);
    EXPECT_EQ(first->ItemDatas[1]->dataKey.Round, 2);
    // The list and the keyed container must share one reward object, so a change made through one
    // is seen through the other.
    EXPECT_EQ(first->ItemDatas[1].get(), gh.DungeonRewardDic.Find(data::DungeonKey{"1", 2})->get());

    ASSERT_NE(gh.MonthCardData, nullptr);
    EXPECT_EQ(gh.MonthCardData->DurationDays, 7);  // the last row wins
    ASSERT_EQ(gh.VipDataList.size(), 2u);
}

TEST_F(LoaderTest, RewardRowsWithoutADungeonIdStillFormAList) {
    // A missing ID reads as empty text, which is an ordinary key here. The rounds 1 and 2 keep the
    // two rows from repeating it.
    tables_.Table("Datas/bin_dungeon_reward", TableRows().Add({{"Round", 1}}).Add({{"Round", 2}}));
    MakeEngine();
    ASSERT_TRUE(LoadTables()) << log_.Dump();
    const auto* list = Facade().DungeonRewardListDic.Find("");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ((*list)->ItemDatas.size(), 2u);
}

TEST_F(LoaderTest, StarRowWithoutItsWeaponStillLoads) {
    tables_.Table("Datas/bin_weapons", TableRows().Add({{"WeaponBaseID", "11003"}, {"WeaponType", 1}}))
        .Table("Datas/bin_weapons_star", TableRows().Add(StarRow("11003", "11003")).Add(StarRow("99999", "99999")));
    MakeEngine();
    ASSERT_TRUE(LoadTables()) << log_.Dump();
    const GameHelper& gh = Facade();
    // Two rows of ten stars each, including the ten whose weapon does not exist.
    EXPECT_EQ(gh.WeaponStarDataDic.Count(), 20u);
    EXPECT_EQ(gh.GetWeaponStarData("1100310", core::OnMiss::Log)->Star, 10);
    EXPECT_EQ(gh.GetWeaponStarData("1100301", core::OnMiss::Log)->WeaponBaseData.get(), gh.GetWeaponBaseData("11003", core::OnMiss::Log).get());
    // A star without its weapon is kept with a null base record and an error line, while the load
    // itself still succeeds. Code that reads WeaponBaseData has to allow for null.
    EXPECT_EQ(gh.GetWeaponStarData("9999901", core::OnMiss::Log)->WeaponBaseData, nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "未检索到武器基本数据！99999"));
}

// --- billing tables by payment SDK id ---

TEST_F(LoaderTest, BillingTablesFollowTheHostsSdkIds) {
    tables_.Table("Datas/bin_pays0", TableRows().Add({{"ID", "2001"}}).Add({{"ID", "2002"}}))
        .Table("Datas/bin_pays3", TableRows().Add({{"ID", "3001"}}));
    MakeEngine();
    // The answer is split at '-', and each ID is appended to "Datas/bin_pays". ID 3 has a table of
    // its own here and 5 has none. The answer must be set after the engine is made, because the
    // host is reached through it, and before the load that asks for it.
    Host().SetAnswer("CallGetSDKIDs", engine::HostAnswer::Text("3-5"));
    ASSERT_TRUE(LoadTables()) << log_.Dump();

    const auto& billing = Facade().BillingDataDic;
    std::vector<std::string> names;
    for (const auto& [name, pays] : billing) names.push_back(name);
    // The entries stand in the order in which the host named the IDs.
    EXPECT_EQ(names, (std::vector<std::string>{"Datas/bin_pays3", "Datas/bin_pays5"}));
    EXPECT_NE(billing.Find("Datas/bin_pays3")->Find("3001"), nullptr);
    EXPECT_EQ(billing.Find("Datas/bin_pays3")->Count(), 1u);
    // The missing table is stood in for by the shared one, filed under the name asked for.
    EXPECT_NE(billing.Find("Datas/bin_pays5")->Find("2002"), nullptr);
    EXPECT_EQ(billing.Find("Datas/bin_pays5")->Count(), 2u);

    // The names are settled and counted before the first table is read, and the line about the
    // shared table appears only between the two lines for pays5.
    const std::vector<std::string> lines = {
        "加载计费设定！+",
        "可加载计费文件+  Count:2",
        "可加载计费文件=Datas/bin_pays3",
        "可加载计费文件=Datas/bin_pays5",
        "可加载计费文件-  Count:2",
        "计费配置加载中+Datas/bin_pays3",
        "计费配置加载中-Datas/bin_pays3",
        "计费配置加载中+Datas/bin_pays5",
        "使用通用计费文件！",
        "计费配置加载中-Datas/bin_pays5",
        "加载计费设定！-",
    };
    EXPECT_EQ(InfoLinesAmong(lines), lines);
}

TEST_F(LoaderTest, BillingNamesFromTheHostAreChecked) {
    // names lists the tables that must end up in the container, and warned says whether the load
    // must log at least one warning along the way.
    struct Case {
        const char* what;
        engine::HostAnswer answer;
        std::vector<std::string> names;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"no answer: the shared table", engine::HostAnswer::Fail("no SDK"), {"Datas/bin_pays0"}, false},
        {"a step out of the root is refused", engine::HostAnswer::Text("3-/../../secret"), {"Datas/bin_pays3"}, true},
        {"a backslash is refused", engine::HostAnswer::Text("1\\..\\x-0"), {"Datas/bin_pays0"}, true},
        {"a repeated id is loaded once", engine::HostAnswer::Text("3-3"), {"Datas/bin_pays3"}, true},
        {"every id refused: no table", engine::HostAnswer::Text("/.."), {}, true},
    };
    // Only the shared table is filled. A case that expects pays3 therefore loads the shared rows,
    // filed under that name.
    tables_.Table("Datas/bin_pays0", TableRows().Add({{"ID", "2001"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new facade and host, or the tables and the answer of the case before
        // would still be there.
        Remake();
        Host().SetAnswer("CallGetSDKIDs", c.answer);
        // Refused or repeated IDs are skipped with a warning and never fail the load, even when no
        // ID is left and the container stays empty.
        ASSERT_TRUE(LoadTables()) << log_.Dump();
        std::vector<std::string> names;
        for (const auto& [name, pays] : Facade().BillingDataDic) names.push_back(name);
        EXPECT_EQ(names, c.names);
        // Only the Warning level itself is counted here; errors are ruled out separately on the
        // next line.
        EXPECT_EQ(TableProblems(LogLevel::Warning, true) > 0, c.warned) << log_.Dump();
        EXPECT_EQ(TableProblems(LogLevel::Error), 0) << log_.Dump();
        EXPECT_TRUE(HasInfo("可加载计费文件-  Count:" + std::to_string(c.names.size())));
    }
}

// --- bad tables stop the load ---

struct FailCase {
    // One way to break a table. reason must follow directly after the table name and the fixed
    // words of the error line, so it pins the start of the explanation.
    const char* what;
    std::string table;                                      // the table that fails
    std::function<void(testsupport::TableBuilder&)> write;  // breaks it
    std::string reason;                                     // part of the error line
};

TEST_F(LoaderTest, EachBadTableStopsTheLoadWithOneErrorAndNothingFilled) {
    // Builds two rows with the same key, so that the second row is the one to be reported.
    const auto repeat = [](const char* key, json value) {
        return TableRows().Add({{key, value}}).Add({{key, value}});
    };
    // Row and star numbers in the messages count from 1. In the row with only WeaponID1, stars 2
    // and 3 both read as empty IDs; the first empty one is accepted as a key, so it is star 3 that
    // repeats it.
    std::vector<FailCase> cases = {
        {"missing first table", "Datas/bin_props", [](auto& t) { t.Remove("Datas/bin_props"); }, "the resource is missing"},
        {"missing later table", "Datas/bin_choose_card", [](auto& t) { t.Remove("Datas/bin_choose_card"); },
         "the resource is missing"},
        {"not JSON", "Datas/bin_levels", [](auto& t) { t.Text("Datas/bin_levels", "[{\"ID\": \"81101\""); },
         "the text is not JSON"},
        {"root is an object", "Datas/bin_tasks", [](auto& t) { t.Table("Datas/bin_tasks", json{{"ID", "1000"}}); },
         "its root is not an array"},
        {"row that is no object", "Datas/bin_vip", [](auto& t) { t.Text("Datas/bin_vip", "[{\"Level\": 1}, 2]"); },
         "row 2 is not an object"},
        {"repeated text key", "Datas/bin_random_box",
         [&](auto& t) { t.Table("Datas/bin_random_box", repeat("ID", "71001")); }, "row 2 repeats the key \"71001\""},
        {"repeated integer key", "Datas/bin_roles", [&](auto& t) { t.Table("Datas/bin_roles", repeat("Level", 3)); },
         "row 2 repeats the key 3"},
        {"star ids repeated across rows", "Datas/bin_weapons_star",
         [](auto& t) { t.Table("Datas/bin_weapons_star", TableRows().Add(StarRow("11003", "11003")).Add(StarRow("11003", "11003"))); },
         "row 2 star 1 repeats the key \"1100301\""},
        {"star row with empty ids", "Datas/bin_weapons_star",
         [](auto& t) { t.Table("Datas/bin_weapons_star", TableRows().Add({{"WeaponID1", "1100301"}, {"WeaponBaseID", "11003"}})); },
         "row 1 star 3 repeats the key \"\""},
        {"repeated tutorial step", "Datas/bin_tutorials",
         [](auto& t) {
             // The second step is the text "1". It reads as the integer 1, so the two keys are
             // equal although the cells differ.
             t.Table("Datas/bin_tutorials", TableRows().Add({{"ID", "T1"}, {"Step", 1}}).Add({{"ID", "T1"}, {"Step", "1"}}));
         },
         "row 2 repeats the key ID=\"T1\" Step=1"},
        {"repeated daily day", "Datas/bin_dailys",
         [](auto& t) { t.Table("Datas/bin_dailys", TableRows().Add({{"Week", 1}, {"Day", 2}}).Add({{"Week", 1}, {"Day", 2}})); },
         "row 2 repeats the key Week=1 Day=2"},
        {"repeated pay id", "Datas/bin_pays0", [&](auto& t) { t.Table("Datas/bin_pays0", repeat("ID", "2001")); },
         "row 2 repeats the key \"2001\""},
        {"no shared billing table", "Datas/bin_pays0", [](auto& t) { t.Remove("Datas/bin_pays0"); },
         "the resource is missing"},
        {"repeated dungeon round", "Datas/bin_dungeon",
         [](auto& t) {
             t.Table("Datas/bin_dungeon", TableRows().Add({{"ID", "1"}, {"Round", 1}}).Add({{"ID", "1"}, {"Round", 1}}));
         },
         "row 2 repeats the key ID=\"1\" Round=1"},
        {"repeated dungeon reward round", "Datas/bin_dungeon_reward",
         [](auto& t) {
             t.Table("Datas/bin_dungeon_reward", TableRows().Add({{"ID", "1"}, {"Round", 2}}).Add({{"ID", "1"}, {"Round", 2}}));
         },
         "row 2 repeats the key ID=\"1\" Round=2"},
        {"dungeon reward rows apart", "Datas/bin_dungeon_reward",
         [](auto& t) {
             // The keys A/1, B/1 and A/2 are all different, so the repeat check passes. Only the
             // return to "A" after "B" breaks the rule that a dungeon's reward rows are adjacent.
             t.Table("Datas/bin_dungeon_reward", TableRows()
                                                     .Add({{"ID", "A"}, {"Round", 1}})
                                                     .Add({{"ID", "B"}, {"Round", 1}})
                                                     .Add({{"ID", "A"}, {"Round", 2}}));
         },
         "row 3: the rows of dungeon \"A\" do not stand together"},
        {"month card not an array", "Datas/bin_month_card",
         [](auto& t) { t.Table("Datas/bin_month_card", json{{"DurationDays", 30}}); }, "its root is not an array"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every table before the broken one holds a row, so leftovers would show.
        tables_.AllEmpty()
            .Table("Datas/bin_props", TableRows().Add({{"ID", "61001"}}))
            .Table("Datas/bin_weapons", TableRows().Add({{"WeaponBaseID", "11003"}, {"WeaponType", 1}}))
            .Table("Datas/bin_pays0", TableRows().Add({{"ID", "2001"}}))
            .Table("Datas/bin_dungeon", TableRows().Add({{"ID", "1"}, {"Round", 1}}))
            .Table("Datas/bin_dungeon_reward", TableRows().Add({{"ID", "1"}, {"Round", 1}}))
            .Table("Datas/bin_month_card", TableRows().Add({{"DurationDays", 30}}));
        // This runs after the default tables are written, because it has to overwrite or remove
        // one of them, and before Remake, so that the new engine sees the broken state.
        c.write(tables_);
        Remake();
        Facade().LoadGameArchive();

        // Exactly one error: the load must neither go on to report later tables nor report the
        // same problem twice.
        ASSERT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
        const std::string error = "Configuration table \"" + c.table + "\" stops the data load: " + c.reason;
        EXPECT_TRUE(log_.Contains(LogLevel::Error, error)) << log_.Dump();

        // The load stopped at that table and the completion did not run.
        const GameHelper& gh = Facade();
        EXPECT_FALSE(gh.IsArchiveLoaded);
        // The completion step opens with this line, so its absence shows that the step never
        // began.
        EXPECT_FALSE(HasInfo("数据加载完成，验证部分存档有效性！+"));
        // For a case that breaks the last table, this is the line that would show it was wrongly
        // finished.
        EXPECT_FALSE(HasInfo("加载过关抽卡设定！-"));
        // Props come first in load order and had a valid row in most cases, so they were already
        // filled when a later table failed. Finding them empty shows that a failed load is undone
        // and not just stopped.
        EXPECT_TRUE(gh.PropDataDic.Empty());
        EXPECT_TRUE(gh.WeaponDataDic.Empty());
        EXPECT_TRUE(gh.BillingDataDic.Empty());
        EXPECT_TRUE(gh.ReplicaDic.Empty());
        EXPECT_TRUE(gh.DungeonCountDataDic.Empty());
        EXPECT_TRUE(gh.DungeonRewardDic.Empty());
        EXPECT_TRUE(gh.DungeonRewardListDic.Empty());
        EXPECT_EQ(gh.MonthCardData, nullptr);
    }
}

TEST_F(LoaderTest, AfterAFailedLoadTheNextLoadStartsClean) {
    // The missing table is the last one, so everything before it has been loaded by the time the
    // first attempt fails. That makes this the hardest case for leftovers.
    tables_.Table("Datas/bin_dungeon", TableRows().Add({{"ID", "1"}, {"Round", 1}}).Add({{"ID", "1"}, {"Round", 2}}))
        .Table("Datas/bin_dungeon_reward", TableRows().Add({{"ID", "1"}, {"Round", 1}}))
        .Table("Datas/bin_month_card", TableRows().Add({{"DurationDays", 30}}))
        .Remove("Datas/bin_choose_card");
    MakeEngine();
    int loaded = 0;
    GameHelper& gh = Facade();
    // The same facade and handler serve both loads. A second load that started from leftovers
    // would meet repeated keys, and a completion after the failed load would show in this counter.
    gh.OnArchiveLoaded.Add([&] { ++loaded; });
    gh.LoadGameArchive();
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(gh.IsArchiveLoaded);

    tables_.Text("Datas/bin_choose_card", "[]");
    // The table was written after the engine was made, so the resources are scanned again before
    // the second load looks for it.
    Eng().GetResources().Scan();
    log_.Clear();
    gh.LoadGameArchive();
    // Only the table steps are checked for errors, because the archive step that follows them
    // complains about tables built in code.
    EXPECT_EQ(TableProblems(LogLevel::Error), 0) << log_.Dump();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(gh.IsArchiveLoaded);
    EXPECT_TRUE(HasInfo("==========加载数据=========="));
    EXPECT_EQ(gh.GetDungeonCountData("1", core::OnMiss::Log)->RoundCount, 2);  // not counted twice
    // Dungeon "1" must have a single reward list after both attempts.
    EXPECT_EQ(gh.DungeonRewardListDic.Count(), 1u);
}

}  // namespace
