// The role record: its section round trip and reading fallbacks, its small lookups, the
// player's totals and the two equipment owners.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/MercEquipOwner.h"
#include "src/archive/PlayerEquipOwner.h"
#include "src/archive/PlayerTotalData.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/EquipData.h"
#include "src/data/LevelData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"

namespace {

using archive::RoleDataArchive;
using engine::LogLevel;

// Drives a role record through its JSON text form, its id lookups and its cached totals, and reads
// the captured log to see which fallbacks were taken. Loading turns a section of texts into fields
// and ToJson turns them back, so whole records are compared through that form. The totals tests
// also fill the shared GameHelper tables and install callbacks that supply the role, skin, weapon
// slots and mercenaries. Both the tables and the callbacks outlive a single test, so the fixture
// resets them around it.
int CountContaining(const engine::LogCapture& log, LogLevel level, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& e : log.Entries())
        if (e.level == level && e.text.find(text) != std::string::npos) ++n;
    return n;
}

// Parses the shipped resource anew on each call. A missing or malformed file makes parse throw,
// which fails the calling test.
nlohmann::json DefaultSection() {
    std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + "/Datas/bin_archive_role.json");
    return nlohmann::json::parse(in);
}

class RoleArchiveTest : public ::testing::Test {
protected:
    // Also resets on entry, because a test outside this fixture may have left tables or handlers
    // behind.
    void SetUp() override { core::GameHelper::ResetForTests(); }
    void TearDown() override {
        // The source set by a totals test holds lambdas that capture its fixture, so it must be
        // dropped before that object is destroyed.
        archive::PlayerTotalData::SetSource({});
        core::GameHelper::ResetForTests();
    }
    engine::LogCapture log_;
};

TEST_F(RoleArchiveTest, DefaultResourceIsOneRoleOfDefaultsWithTheFirstDungeon) {
    const nlohmann::json section = DefaultSection();
    ASSERT_TRUE(section.is_array());
    // Fatal on purpose: indexing an empty const array below would be undefined behaviour.
    ASSERT_EQ(section.size(), 1u);
    for (const auto& [key, value] : section[0].items()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(value.is_string());
    }

    RoleDataArchive loaded;
    loaded.LoadData(section[0]);
    // Silence here shows that the resource carries the FreeHotDiamond key; loading without it logs
    // this warning.
    EXPECT_FALSE(log_.Contains(LogLevel::Warning, "Use default FreeHotDiamond"));

    RoleDataArchive expected;
    // The dungeon id is the one value where the resource and a newly built record differ.
    expected.dungeonKey.ID = "89101";
    EXPECT_EQ(loaded.ToJson(), expected.ToJson());
    // Writing the resource back gives exactly the resource: every key present, same texts.
    EXPECT_EQ(nlohmann::json(loaded.ToJson()), section[0]);

    // Comes last because it changes the record in memory, which would upset the comparisons above.
    loaded.DBSeqIDIncrement();
    EXPECT_EQ(loaded.DBSeqID, 10001);
}

// Most values are set away from their defaults, so a key lost on writing or reading shows up as a
// difference. EnableBC, for instance, is stored as 0 while its default is 1.
TEST_F(RoleArchiveTest, RoundTripKeepsEveryValue) {
    RoleDataArchive a;
    a.NickName = "Ace";
    a.RegionCode = "086";
    a.Kill = 1234;
    a.HeadShot = 56;
    a.KillZombie = 7;
    a.RoleLevel = 23;
    a.EquipLevel1 = 2;
    a.EquipLevel2 = 3;
    a.EquipLevel3 = 4;
    a.EquipLevel4 = 5;
    a.EquipLevel5 = 6;
    a.SelectLevelID1 = "81105";
    a.SelectLevelID2 = "82103";
    a.SelectLevelID3 = "83102";
    a.LevelHardNormal = 3;
    // The key has no nested object in the JSON: it is spread over the flat keys DungeonID and
    // DungeonRound, checked below.
    a.dungeonKey = {"89101", 3};
    a.LevelIDUncharted = "84203";
    a.LevelHardUncharted = 2;
    a.UnchartedTimes = 4;
    a.UnchartedDate = "2026-12-30";
    a.SoundOn = false;
    a.OpSensitive = 0.7f;
    a.GraphQuality = 2;
    a.EnableBC = 0;
    a.ShowWeapon = 2;
    a.ShowOpenStory = false;
    a.EnergyIntervalTime = 240;
    a.EnergyLastTime = 1767052800;
    // A negative number must keep its sign through the text form.
    a.PosterLastTime = -5;
    a.LoginDays = 9;
    a.CachedNetTime = "2026-12-29";
    a.DBSeqID = 10042;
    a.FreeDiamond = 300;
    a.FreeCoin = 99999;
    a.OpCode = 2;
    a.IsHeroWeaponBuy1 = true;
    a.IsHeroWeaponDraw = true;
    a.HotSellCount = 11;
    a.HotSellReadyTime = 1767000000;
    a.HardUnlockTip2 = true;
    a.IsRebate1 = true;
    a.RebateAmount1 = 150;
    a.RebateReadyTime = 1766000000;
    a.RateTimes = 1;
    a.PayID1_Diamod500_HasBuy = true;
    a.PayID7_MonthCard_HasBuy = true;
    a.PayID15_OneKeyMaxLevel_HasBuy = true;
    a.PayID18_Senior_HasBuy = true;
    a.FreeHotDiamond = 12;

    const nlohmann::json j = a.ToJson();
    // Counts the fields left at their defaults too, so adding or removing a stored key means
    // updating this number.
    EXPECT_EQ(j.size(), 67u);
    for (const auto& [key, value] : j.items()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(value.is_string());
    }
    // The float must be written in its short form, not as the digits of its nearest binary value
    // such as 0.699999988.
    EXPECT_EQ(j["OpSensitive"], "0.7");
    EXPECT_EQ(j["SoundOn"], "False");
    EXPECT_EQ(j["PayID1_Diamod500_HasBuy"], "True");
    EXPECT_EQ(j["DungeonID"], "89101");
    EXPECT_EQ(j["DungeonRound"], "3");

    RoleDataArchive b;
    b.LoadData(j);
    EXPECT_EQ(nlohmann::json(b.ToJson()), j);
    // Exact float equality is intended: the text "0.7" must parse back to the very same value.
    EXPECT_EQ(b.OpSensitive, 0.7f);
    EXPECT_EQ(b.dungeonKey, (data::DungeonKey{"89101", 3}));
    EXPECT_FALSE(log_.Contains(LogLevel::Warning, "Use default FreeHotDiamond"));

    // A copy carries the stored values but never the original's totals.
    RoleDataArchive c = b;
    EXPECT_EQ(nlohmann::json(c.ToJson()), j);
    // A back pointer copied as it stood would still name b, and the totals of c would then be
    // worked out from the fields of b.
    EXPECT_EQ(c.TotalData().RoleArchive, &c);
}

// Keys fall into two groups. Kept keys leave the field at its default when the text is absent,
// while plain keys overwrite it with zero, false or an empty text. Which group a key belongs to
// decides what an older or partial save loads as.
TEST_F(RoleArchiveTest, ReadingFallbacksPerKey) {
    struct Case {
        const char* name;
        nlohmann::json node;
        std::function<void(const RoleDataArchive&)> check;
    };
    const std::vector<Case> cases = {
        {"kept text ignores 0 and null", {{"SelectLevelID2", "0"}, {"SelectLevelID1", "null"}, {"SelectLevelID3", "83109"}},
         [](const RoleDataArchive& r) {
             // The texts "0" and "null" count as no value for a kept text, so the default level
             // ids survive and "83109" alone is taken.
             EXPECT_EQ(r.SelectLevelID1, "81101");
             EXPECT_EQ(r.SelectLevelID2, "82101");
             EXPECT_EQ(r.SelectLevelID3, "83109");
         }},
        {"region 0 comes back as default", {{"RegionCode", "0"}, {"NickName", ""}},
         [](const RoleDataArchive& r) {
             // A kept text again: "0" is treated as absent and gives the default "000".
             EXPECT_EQ(r.RegionCode, "000");
             EXPECT_EQ(r.NickName, "");
         }},
        {"plain integers and flags do not fall back to defaults", nlohmann::json::object(),
         [](const RoleDataArchive& r) {
             // A new record starts its equipment at level 1, yet loading an empty object puts
             // EquipLevel1 at 0. Plain fields are overwritten even when their key is absent.
             EXPECT_EQ(r.RoleLevel, 0);
             EXPECT_EQ(r.EquipLevel1, 0);
             EXPECT_EQ(r.dungeonKey.Round, 0);
             EXPECT_FALSE(r.SoundOn);
             EXPECT_FALSE(r.ShowOpenStory);
             EXPECT_EQ(r.DBSeqID, 0);
             EXPECT_EQ(r.OpSensitive, 0.0f);
             EXPECT_EQ(r.LevelIDUncharted, "");
             EXPECT_EQ(r.dungeonKey.ID, "");
         }},
        {"kept integers and flags keep their defaults", nlohmann::json::object(),
         [](const RoleDataArchive& r) {
             EXPECT_EQ(r.GraphQuality, 0);
             // The input is the same empty object as in the case before; the different result
             // comes from the key being a kept one.
             EXPECT_EQ(r.EnableBC, 1);
             EXPECT_EQ(r.RegionCode, "000");
             EXPECT_EQ(r.SelectLevelID1, "81101");
         }},
        {"kept values take a stored value", {{"EnableBC", "0"}, {"IsRebate1", "True"}, {"PayID16_PT_HasBuy", "true"}, {"Kill", "0"}},
         [](const RoleDataArchive& r) {
             // For a kept integer "0" is a real value and replaces the default 1, unlike the kept
             // texts, where "0" means absent.
             EXPECT_EQ(r.EnableBC, 0);
             EXPECT_TRUE(r.IsRebate1);
             EXPECT_TRUE(r.PayID16_PT_HasBuy);
             EXPECT_EQ(r.Kill, 0);
         }},
        {"flag texts", {{"SoundOn", "1"}, {"ShowOpenStory", ""}, {"HardUnlockTip1", "FALSE"}, {"HardUnlockTip2", "tRuE"}},
         [](const RoleDataArchive& r) {
             // Flags accept "1" as well as the word true in any mix of upper and lower case; an
             // empty text reads as false.
             EXPECT_TRUE(r.SoundOn);
             EXPECT_FALSE(r.ShowOpenStory);
             EXPECT_FALSE(r.HardUnlockTip1);
             EXPECT_TRUE(r.HardUnlockTip2);
         }},
        {"bad numbers read as 0", {{"RoleLevel", "12a"}, {"OpSensitive", "fast"}, {"DungeonRound", ""}},
         [](const RoleDataArchive& r) {
             // The whole text must be a number: "12a" gives 0, not the leading 12.
             EXPECT_EQ(r.RoleLevel, 0);
             EXPECT_EQ(r.OpSensitive, 0.0f);
             EXPECT_EQ(r.dungeonKey.Round, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record per case, since kept keys would otherwise carry over what the previous case
        // loaded.
        RoleDataArchive r;
        r.LoadData(c.node);
        c.check(r);
    }
}

TEST_F(RoleArchiveTest, MissingFreeHotDiamondWarnsOnceAndIsWrittenBack) {
    RoleDataArchive first;
    // Starts from 5 to prove that a missing key sets 0 and does not leave the earlier value in
    // place.
    first.FreeHotDiamond = 5;
    first.LoadData(nlohmann::json{{"RoleLevel", "3"}});
    EXPECT_EQ(first.FreeHotDiamond, 0);
    EXPECT_EQ(CountContaining(log_, LogLevel::Warning, "Use default FreeHotDiamond"), 1);

    const nlohmann::json written = first.ToJson();
    // The fallback value is written out as an ordinary key, and that is what keeps the next load
    // quiet.
    EXPECT_EQ(written["FreeHotDiamond"], "0");
    // Without this the warning from the first load would still be in the log and fail the last
    // check.
    log_.Clear();
    RoleDataArchive second;
    second.LoadData(written);
    EXPECT_FALSE(log_.Contains(LogLevel::Warning, "Use default FreeHotDiamond"));
}

TEST_F(RoleArchiveTest, SelectedLevelsByDifficulty) {
    RoleDataArchive r;
    r.LevelHardNormal = 2;
    // Difficulty 2 selects SelectLevelID2, which still holds its default.
    EXPECT_EQ(r.GetLevelHardNormal(), "82101");
    EXPECT_EQ(r.GetLevelHardById(3), "83101");

    data::LevelData level;
    level.ID = "83105";
    level.HardLevel = 3;
    r.SetLevelHardById(level);
    EXPECT_EQ(r.SelectLevelID3, "83105");

    level.ID = "84101";
    // Difficulties 1 to 3 have a slot. With 4 the level is not stored anywhere: the call logs id
    // and difficulty and leaves all three slots as they were.
    level.HardLevel = 4;
    r.SetLevelHardById(level);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "保存未知难度关卡！84101/4"));
    EXPECT_EQ(r.SelectLevelID1, "81101");
    EXPECT_EQ(r.SelectLevelID2, "82101");
    EXPECT_EQ(r.SelectLevelID3, "83105");

    // An unknown difficulty reads as an empty id plus a warning, so callers must be ready for an
    // empty text.
    r.LevelHardNormal = 0;
    EXPECT_EQ(r.GetLevelHardNormal(), "");
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "得到未知难度关卡！0"));
}

TEST_F(RoleArchiveTest, EquipmentLevelsByPieceId) {
    RoleDataArchive r;
    // The amount is added to the current level: 1 + 1 = 2. The ids 50001 to 50005 stand for
    // EquipLevel1 to EquipLevel5.
    r.AddEquipLevel("50003", 1);
    EXPECT_EQ(r.EquipLevel3, 2);
    for (const char* other : {"50001", "50002", "50004", "50005"}) EXPECT_EQ(r.GetEquipLevel(other), 1);
    EXPECT_EQ(r.GetEquipLevel("50003"), 2);
    EXPECT_FALSE(log_.Contains(LogLevel::Warning, "得到未知类型装备信息！"));

    // An unknown piece reads as level 1 rather than 0, and logs its id.
    EXPECT_EQ(r.GetEquipLevel("50006"), 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "得到未知类型装备信息！50006"));
    // A snapshot of the whole record shows that an unknown id changes no stored field at all.
    const nlohmann::json before = r.ToJson();
    r.AddEquipLevel("", 3);
    EXPECT_EQ(nlohmann::json(r.ToJson()), before);
    // One warning comes from reading 50006 and one from the empty id. The text is searched without
    // an id so that both match.
    EXPECT_EQ(CountContaining(log_, LogLevel::Warning, "得到未知类型装备信息！"), 2);
}

TEST_F(RoleArchiveTest, SmallQuestions) {
    RoleDataArchive r;
    EXPECT_FALSE(r.HasOpCode());
    r.OpCode = 1;
    EXPECT_TRUE(r.HasOpCode());
    // Code 1 counts as having a code but is not code two, so the two questions have to be told
    // apart.
    EXPECT_FALSE(r.IsOpCodeTwo());
    r.OpCode = 2;
    EXPECT_TRUE(r.IsOpCodeTwo());

    struct Gate {
        int level;
        bool dungeon;
        bool uncharted;
    };
    // Levels on both sides of each threshold: 9 and 10 for the uncharted gate, 19 and 20 for the
    // dungeon gate. Both bounds are inclusive.
    for (const Gate g : {Gate{9, false, false}, Gate{10, false, true}, Gate{19, false, true}, Gate{20, true, true}}) {
        SCOPED_TRACE(g.level);
        r.RoleLevel = g.level;
        EXPECT_EQ(r.IsRoleLevelAtLeastA(), g.dungeon);
        EXPECT_EQ(r.IsRoleLevelAtLeastB(), g.uncharted);
    }
}

TEST_F(RoleArchiveTest, CachedNetTimeRaisesDateChangedOncePerDay) {
    RoleDataArchive r;
    int raised = 0;
    // The handler captures a local by reference, so the event must not be raised after this test
    // returns.
    core::GameHelper::Instance().OnDateChanged.Add([&] { ++raised; });

    r.SetRoleCachedNetTime(engine::DateTime::FromCivil(2026, 12, 30, 8, 15, 0));
    // Same day, later time: dates are compared without the time of day, so this call raises
    // nothing.
    r.SetRoleCachedNetTime(engine::DateTime::FromCivil(2026, 12, 30, 23, 59, 59));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(r.CachedNetTime, "2026-12-30");
    // The first date in the message is the one a new record starts with, before any network time
    // is stored.
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "日期更新，当前日期=2016-02-01 最新日期=2026-12-30"));
    EXPECT_EQ(r.RoleCachedNetTime().ToDateText(), "2026-12-30");

    r.SetRoleCachedNetTime(engine::DateTime::FromCivil(2026, 12, 31));
    EXPECT_EQ(raised, 2);
}

// --- totals -----------------------------------------------------------------------------------

class PlayerTotalsTest : public RoleArchiveTest {
protected:
    void SetUp() override {
        // Must run first: the reset in the base would otherwise wipe the tables filled below.
        RoleArchiveTest::SetUp();
        core::GameHelper& h = core::GameHelper::Instance();
        auto row = std::make_shared<data::RoleData>();
        row->Level = 12;
        row->Hp = 1660;
        row->Def = 27;
        h.RoleDataDic.Set(12, row);

        auto skin = std::make_shared<data::PlayerSkinData>();
        skin->ID = "10001";
        skin->P0Power = 40.0f;
        skin->P10Hp = 100;
        skin->P11Def = 3;
        h.PlayerSkinDataDic.Set("10001", skin);

        // All five pieces get a row; those left without numbers add nothing to the expected sums.
        for (const char* id : {"50001", "50002", "50003", "50004", "50005"}) {
            auto piece = std::make_shared<data::EquipData>();
            piece->ID = id;
            h.EquipDataDic.Set(id, piece);
        }
        // 25.25 power at level 1 of the first piece; the second grows by level.
        (*h.EquipDataDic.Find("50001"))->P0Power = 25.25f;
        (*h.EquipDataDic.Find("50002"))->P4HpGrowth = 10.0f;
        (*h.EquipDataDic.Find("50002"))->P3DefGrowth = 1.0f;

        AddWeapon("1010101", 310.5f);
        AddWeapon("1020101", 120.0f);

        // The slots use the maximum level preset because AddWeapon fills in MaxP0Power and no
        // other power value.
        slots_[0] = SlotWeapon{"1010101", data::WeaponData::DefaultPresetMaxLevel};
        slots_[1] = SlotWeapon{"1020101", data::WeaponData::DefaultPresetMaxLevel};
        // Matches the one role row above; a level without a row takes the logged fallback path.
        role_.RoleLevel = 12;
        // The callbacks read the fixture fields when called, so a test can change slots or
        // mercenaries after SetUp. Slots are numbered from 1, hence the minus one on the array
        // index.
        archive::PlayerTotalData::SetSource({
            [this] { return &role_; },
            [] { return std::string("10001"); },
            [this](int slot) -> std::optional<SlotWeapon> { return slots_[slot - 1]; },
            [this](int slot) -> std::optional<float> { return mercs_[slot - 1]; },
        });
    }

    // Setting an id that is already in the table replaces its row, which lets a test change a
    // weapon's power between cases.
    static void AddWeapon(const std::string& id, float maxPower) {
        auto base = std::make_shared<data::WeaponData>();
        base->MaxP0Power = maxPower;
        auto star = std::make_shared<data::WeaponStarData>();
        star->WeaponID = id;
        star->WeaponBaseData = base;
        core::GameHelper::Instance().WeaponStarDataDic.Set(id, star);
    }

    using SlotWeapon = archive::SlotWeapon;
    RoleDataArchive role_;
    std::optional<SlotWeapon> slots_[2];
    // An empty optional stands for a place without a mercenary.
    std::optional<float> mercs_[4];
};

TEST_F(PlayerTotalsTest, PowerTeamPowerHpAndDef) {
    // Set before the first TotalData call, which does the calculation; the result is cached from
    // then on.
    mercs_[0] = 200.9f;
    mercs_[2] = 150.0f;
    archive::PlayerTotalData& t = role_.TotalData();
    // 310.5 + 40 = 350.5; + 12 * 20 = 590.5; + 25.25 = 615.75.
    EXPECT_EQ(t.Power, 615);
    // Mercenary power is cut to whole numbers: 615 + 200 + 150 = 965.
    EXPECT_EQ(t.TeamPower, 965);
    // Role row 1660, skin 100, and 10 from the second piece, which grows by 10 per level and
    // stands at level 1.
    EXPECT_EQ(t.Hp, 1660 + 100 + 10);
    EXPECT_EQ(t.Def, 27 + 3 + 1);
    EXPECT_EQ(t.ToString(), " TeamPower=965 Power=615 Hp=1770 Def=31");
    EXPECT_EQ(&role_.TotalData(), &t);
}

// Power takes the stronger of the two weapon slots, not their sum. With 400 in slot 2 it is 400 +
// 40 + 240 + 25.25 = 705.25, cut to 705. In the last case the mercenaries are cut one by one, 99 +
// 0, giving 714; cutting their sum of 100.49 would give 715.
TEST_F(PlayerTotalsTest, SlotAndMercenaryCases) {
    struct Case {
        const char* name;
        float slot2Power;
        std::optional<float> mercs[4];
        int power;
        int teamPower;
    };
    const std::vector<Case> cases = {
        {"equal weapons count once", 310.5f, {}, 615, 615},
        {"better second slot", 400.0f, {}, 705, 705},
        {"no mercenaries", 120.0f, {}, 615, 615},
        {"mercenary power floored", 120.0f, {99.99f, std::nullopt, std::nullopt, 0.5f}, 615, 714},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddWeapon("1020101", c.slot2Power);
        // Writes all four places, so a mercenary from one case cannot remain in the next.
        for (int i = 0; i < 4; ++i) mercs_[i] = c.mercs[i];
        archive::PlayerTotalData& t = role_.TotalData();
        // Needed because the cached totals do not notice the new weapon row or mercenaries.
        t.Recalculate();
        EXPECT_EQ(t.Power, c.power);
        EXPECT_EQ(t.TeamPower, c.teamPower);
    }
}

TEST_F(PlayerTotalsTest, EmptySlotOrMissingRowGivesLoggedDefaults) {
    slots_[1].reset();
    role_.RoleLevel = 13;
    archive::PlayerTotalData& t = role_.TotalData();
    // The 20 power per level does not depend on the role row: 310.5 + 40 + 260 + 25.25 = 635.75,
    // cut to 635. Health does need the row, so only the skin and piece parts are left.
    EXPECT_EQ(t.Power, static_cast<int>(310.5f + 40.0f + 13 * 20 + 25.25f));
    EXPECT_EQ(t.Hp, 100 + 10);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "weapon slot 2 is empty"));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "no role row for level 13"));

    // Totals that belong to no role record come out as zeros instead of failing.
    archive::PlayerTotalData orphan;
    orphan.Recalculate();
    EXPECT_EQ(orphan.Power, 0);
    EXPECT_EQ(orphan.ToString(), " TeamPower=0 Power=0 Hp=0 Def=0");
}

TEST_F(PlayerTotalsTest, PlayerOwnerRecalculatesDirectChangeDoesNot) {
    archive::PlayerEquipOwner owner;
    const int hpBefore = role_.TotalData().Hp;
    EXPECT_EQ(owner.MercLevel(), 12);

    // The owner finds the role through the installed source, raises the stored level and then
    // refreshes the totals, so the next read shows 10 more health.
    owner.AddEquipLevel("50002", 1);
    EXPECT_EQ(role_.EquipLevel2, 2);
    EXPECT_EQ(owner.GetEquipLevel("50002"), 2);
    EXPECT_EQ(role_.TotalData().Hp, hpBefore + 10);
    // Growth of 1 per level times level 2.
    EXPECT_EQ(role_.TotalData().EquipSum.EnhanceP3Def, 2);

    // Writing the field directly skips the refresh. The totals stay at level 2 until Recalculate
    // runs, and level 5 then gives 50 instead of the first 10, hence the 40.
    role_.EquipLevel2 = 5;
    EXPECT_EQ(role_.TotalData().Hp, hpBefore + 10);
    role_.TotalData().Recalculate();
    EXPECT_EQ(role_.TotalData().Hp, hpBefore + 40);
}

// No source is installed here, so reads answer with level 1 and an upgrade logs a warning instead
// of touching a record.
TEST_F(RoleArchiveTest, PlayerOwnerWithoutArchive) {
    archive::PlayerEquipOwner owner;
    EXPECT_EQ(owner.GetEquipLevel("50001"), 1);
    EXPECT_EQ(owner.MercLevel(), 1);
    owner.AddEquipLevel("50001", 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "no role archive loaded"));
}

TEST_F(RoleArchiveTest, MercenaryOwner) {
    archive::MercEquipOwner owner;
    // With no record attached the owner answers level 1, and the upgrade below is dropped with a
    // warning.
    EXPECT_EQ(owner.GetEquipLevel("50001"), 1);
    EXPECT_EQ(owner.MercLevel(), 1);
    owner.AddEquipLevel("50001", 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "无法升级未知角色装备！"));

    auto merc = std::make_shared<archive::MercDataArchive>();
    merc->Level = 7;
    owner.MercDataArchive = merc;
    EXPECT_EQ(owner.MercLevel(), 7);
    // Adds to the starting level: 1 + 2 = 3, stored in the attached record itself.
    owner.AddEquipLevel("50004", 2);
    EXPECT_EQ(merc->EquipLevel4, 3);
    EXPECT_EQ(owner.GetEquipLevel("50004"), 3);

    owner.AddEquipLevel("60001", 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "佣兵未知装备升级！60001"));
    // The unknown piece must not spill into a neighbouring level; the fourth keeps its earlier 3.
    for (const int level : {merc->EquipLevel1, merc->EquipLevel2, merc->EquipLevel3, merc->EquipLevel5})
        EXPECT_EQ(level, 1);
    EXPECT_EQ(merc->EquipLevel4, 3);
}

}  // namespace
