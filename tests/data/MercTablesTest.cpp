// Mercenary rows, their stats by level, the experience needs and the mercenary-star ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/data/MercData.h"
#include "src/data/MercLookups.h"
#include "src/data/MercSkillData.h"
#include "src/data/MercSkinData.h"
#include "src/data/MercStarData.h"

namespace {

using nlohmann::json;
using data::GenderType;
using data::MercData;
using data::MercSkillData;
using data::WeaponTypes;

// Runs the mercenary tests against a GameHelper facade that is emptied before and after each one,
// so a row filed by one test can't answer a lookup in the next. Tests on a lone MercData fill it
// with SetData and need nothing else. The star and skill lookups search the facade's dictionaries,
// so the rows they need must be filed first. Many tests check the log as well as the result,
// because a miss can be quiet or reported.
class MercTables : public ::testing::Test {
protected:
    void SetUp() override { core::GameHelper::ResetForTests(); }
    void TearDown() override { core::GameHelper::ResetForTests(); }

    /// Files a mercenary row (a rifle carrier unless the row says otherwise) in the facade.
    static std::shared_ptr<MercData> AddMerc(json row) {
        // Type 1 gives Rifle without logging, while 0 logs an error. The default keeps rows that
        // don't care about weapons from upsetting tests that count log entries.
        if (!row.contains("WeaponType")) row["WeaponType"] = 1;
        auto merc = std::make_shared<MercData>();
        merc->SetData(row);
        // SetData has to run first, since the key is the ID it reads from the row. The facade and
        // the caller share the same record, which lets tests compare pointers.
        core::GameHelper::Instance().MercDic.Add(merc->ID, merc);
        return merc;
    }

    // Captures from the fixture's construction on and keeps everything until Clear(). A check that
    // nothing was logged must therefore come before the step that logs, or after a Clear().
    engine::LogCapture log_;
};

TEST_F(MercTables, ReadsAFullRow) {
    // Number cells and text cells are mixed on purpose: MaxStar "5" and P1HpP1 "500" must read as
    // the integers 5 and 500.
    const json row = {{"ID", "1001"},       {"Name", "MERC_NAME_1001"}, {"WeaponType", 2},      {"WeaponID", "2100301"},
                      {"AtkDiscount", 0.8}, {"ShopSellID", "100101"},   {"MaxStar", "5"},       {"P0PowerP1", 100},
                      {"P0PowerP2", 12},    {"P1HpP1", "500"},          {"P1HpP2", 40},         {"P2AttkP1", 30},
                      {"P2AttkP2", 3},      {"P3DefP1", 20},            {"P3DefP2", 2},         {"Skill", "301"},
                      {"MercDes", "MERC_DES_1001"}, {"Gender", 1},      {"Prefab", "Merc_A"},   {"Icon", "MercIcon01"},
                      {"Price", 880},       {"PriceType", "63002"}};
    MercData merc;
    merc.SetData(row);
    EXPECT_EQ(merc.ID, "1001");
    EXPECT_EQ(merc.WeaponType, WeaponTypes::Snipe);
    EXPECT_EQ(merc.WeaponID, "2100301");
    EXPECT_FLOAT_EQ(merc.AtkDiscount, 0.8f);
    EXPECT_EQ(merc.ShopSellID, "100101");
    EXPECT_EQ(merc.MaxStar, 5);
    EXPECT_EQ(merc.P1HpP1, 500);
    EXPECT_EQ(merc.Skill, "301");
    EXPECT_EQ(merc.Gender, GenderType::Male);
    EXPECT_EQ(merc.Price, 880);
    EXPECT_EQ(merc.PriceType, "63002");
    // The column holds a localization key. Name() and GetName() resolve it, while DBName() returns
    // the key itself.
    EXPECT_EQ(merc.Name(), core::Localize("MERC_NAME_1001"));
    EXPECT_EQ(merc.GetName(), merc.Name());
    EXPECT_EQ(merc.DBName(), "MERC_NAME_1001");
    EXPECT_EQ(merc.MercDes(), core::Localize("MERC_DES_1001"));
    const std::string text = merc.ToString();
    EXPECT_NE(text.find("ID=1001"), std::string::npos) << text;
    // Enum values are printed by name, not by number.
    EXPECT_NE(text.find("WeaponType=Snipe"), std::string::npos) << text;
    EXPECT_NE(text.find("Gender=Male"), std::string::npos) << text;
}

// Covers the values a record has before any SetData. With base and growth both 0, a stat is 0 at
// every level: GetP2Attk(7) is 0 + 6 * 0.
TEST_F(MercTables, ANewRecordHasTheDiamondPriceAndZeroNumbers) {
    const MercData merc;
    EXPECT_EQ(merc.PriceType, "63003");
    EXPECT_EQ(merc.Price, 0);
    EXPECT_EQ(merc.P0PowerP1, 0);
    EXPECT_EQ(merc.GetP2Attk(7), 0);
    EXPECT_FLOAT_EQ(merc.AtkDiscount, 0.0f);
    // Identity is also where a refused weapon column ends up, so the two states look the same in
    // the field.
    EXPECT_EQ(merc.WeaponType, WeaponTypes::Identity);
}

// Everything here but 1 ends as Female, including 2 and a row without the column, so a missing
// gender can't be told from a real 0. The text "1" counts the same as the number.
TEST_F(MercTables, GenderOnlyOneIsMale) {
    struct Case { json row; GenderType expected; };
    const std::vector<Case> cases = {
        {{{"Gender", 1}}, GenderType::Male},
        {{{"Gender", "1"}}, GenderType::Male},
        {{{"Gender", 0}}, GenderType::Female},
        {{{"Gender", 2}}, GenderType::Female},
        {json::object(), GenderType::Female},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.dump());
        MercData merc;
        merc.SetData(c.row);
        EXPECT_EQ(merc.Gender, c.expected);
    }
}

TEST_F(MercTables, WeaponTypeIsTheColumnPlusOneAndLogsOutOfRange) {
    struct Case { json cell; WeaponTypes expected; bool logs; };
    // 1 and 8 are the accepted ends of the column, and 0 and 9 are the first values refused on
    // either side.
    const std::vector<Case> cases = {
        {1, WeaponTypes::Rifle, false}, {3, WeaponTypes::Grenade, false}, {8, WeaponTypes::Empty, false},
        {0, WeaponTypes::Identity, true}, {9, WeaponTypes::Identity, true}, {-1, WeaponTypes::Identity, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell.dump());
        log_.Clear();
        MercData merc;
        merc.SetData({{"WeaponType", c.cell}});
        EXPECT_EQ(merc.WeaponType, c.expected);
        // The message ends in the raw cell, so 9 has to log "武器种类获取失败!9". Comparing with c.logs
        // also proves that an accepted value doesn't log it.
        EXPECT_EQ(log_.Contains(engine::LogLevel::Error, "武器种类获取失败!" + c.cell.dump()), c.logs) << log_.Dump();
    }
    // The column holds the kind one lower: "WeaponType" 2 is a sniper rifle.
    MercData merc;
    merc.SetData({{"WeaponType", 2}});
    EXPECT_EQ(merc.WeaponType, WeaponTypes::Snipe);
}

// A stat is its P1 column plus its P2 column for each level above 1. At level 10 the power is 100
// + 12 * 9 = 208 and the hit points are 500 + 40 * 9 = 860. At level 2147483647 the power would be
// about 25.8 billion, so it stops at the largest int.
TEST_F(MercTables, StatsGrowLinearlyFromLevelOne) {
    MercData merc;
    // P3DefP2 is negative so that one stat falls as the level rises: 20 - 2 * 9 = 2 at level 10,
    // and 20 + 2 = 22 at level 0.
    merc.SetData({{"P0PowerP1", 100}, {"P0PowerP2", 12}, {"P1HpP1", 500}, {"P1HpP2", 40},
                  {"P2AttkP1", 30}, {"P2AttkP2", 3}, {"P3DefP1", 20}, {"P3DefP2", -2}});
    struct Case { int level; int power, hp, attack, def; };
    const std::vector<Case> cases = {
        {1, 100, 500, 30, 20},
        {2, 112, 540, 33, 18},
        {10, 208, 860, 57, 2},
        {0, 88, 460, 27, 22},  // level 0 (an archive that never set one) goes below the base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(merc.GetP0Power(c.level), c.power);
        EXPECT_EQ(merc.GetP1Hp(c.level), c.hp);
        EXPECT_EQ(merc.GetP2Attk(c.level), c.attack);
        EXPECT_EQ(merc.GetP3Def(c.level), c.def);
    }
    // A huge level saturates instead of wrapping round.
    EXPECT_EQ(merc.GetP0Power(2147483647), 2147483647);
}

TEST_F(MercTables, ExperienceToTheNextLevel) {
    struct Case { int level; int need; };
    const std::vector<Case> cases = {{1, 60}, {2, 75}, {3, 100}, {5, 175}, {10, 610}, {20, 3575}};
    // No row is loaded: the need depends on the level, not on the columns of the mercenary. The
    // loop at the end uses the static LevelUpExp for the same reason.
    const MercData merc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(merc.GetLevelUpExp(c.level), c.need);
        // Tests the table's own number, which the line above has just matched with the returned
        // one, so needs stay multiples of 5.
        EXPECT_EQ(c.need % 5, 0);
    }
    // Needs rise with the level.
    for (int level = 1; level < 100; ++level) EXPECT_LT(MercData::LevelUpExp(level), MercData::LevelUpExp(level + 1));
}

// A star id is a base id followed by two star digits, and it is split from the end: "100110" gives
// base "1001" and star 10. It needs at least three characters, two plain digits at the end and a
// base row in MercDic; otherwise the result is null.
TEST_F(MercTables, MercenaryStarIds) {
    const auto m1001 = AddMerc({{"ID", "1001"}});
    // A base id of one character shows that the split doesn't assume four: "123" is base "1" with
    // star 23, while "15" would leave no base at all.
    const auto m1 = AddMerc({{"ID", "1"}});
    struct Case { std::string id; bool found; std::string base; int star; };
    const std::vector<Case> cases = {
        {"100101", true, "1001", 1},
        {"100110", true, "1001", 10},
        {"100100", true, "1001", 0},
        {"123", true, "1", 23},
        {"15", false, "", 0},       // too short
        {"", false, "", 0},
        {"1001ab", false, "", 0},   // no two digits
        {"10010a", false, "", 0},
        {"1001+1", false, "", 0},   // a sign is no star digit
        {"100201", false, "", 0},   // no base mercenary 1002
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto star = data::GetMercStarData(c.id, core::OnMiss::Quiet);
        // Stops the test on a mismatch, so the lines below never read through a null star. Cases
        // that expect null are left by the continue.
        ASSERT_EQ(star != nullptr, c.found);
        if (!star) continue;
        EXPECT_EQ(star->MercID, c.id);
        EXPECT_EQ(star->MercBaseID, c.base);
        EXPECT_EQ(star->Star, c.star);
        EXPECT_EQ(star->MercBaseData, c.base == "1" ? m1 : m1001);  // shared, not copied
    }
    // Covers all the cases above at once: under OnMiss::Quiet neither a malformed id nor the
    // absent base 1002 may log.
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();

    // Each call makes a new record.
    EXPECT_NE(data::GetMercStarData("100101", core::OnMiss::Quiet), data::GetMercStarData("100101", core::OnMiss::Quiet));

    // The result is used without a null check, which relies on base 1001 having been filed at the
    // top of the test.
    const auto text = data::MercStarData::GetData("100102", core::OnMiss::Quiet)->ToString();
    // rfind from position 0 can match only at the start, so this is a prefix test. The star's own
    // fields come first, then the text of the base row, whose remainder is left open.
    EXPECT_EQ(text.rfind("MercID=100102 Star=2 MercBaseID=1001 ID=1001", 0), 0u) << text;
}

// The quiet call has to come first, because its check needs a log that is still empty.
TEST_F(MercTables, AMissingBaseLogsOnlyWhenAsked) {
    EXPECT_EQ(data::MercStarData::GetData("100201", core::OnMiss::Quiet), nullptr);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0);
    EXPECT_EQ(data::MercStarData::GetData("100201", core::OnMiss::Log), nullptr);
    // The message names the base id that was looked up, 1002, and not the star id 100201 that was
    // passed in.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "未检索到佣兵基本数据！1002")) << log_.Dump();
    // An id that is no star id never reaches the lookup.
    log_.Clear();
    // Two characters leave nothing for a base, so the id is turned down before the lookup and even
    // OnMiss::Log reports nothing.
    EXPECT_EQ(data::MercStarData::GetData("12", core::OnMiss::Log), nullptr);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0);
}

// The star is padded to two digits, so 1 becomes "01" and the id can be split again. 100 doesn't
// fit and gives an empty id with a warning, and GetData in turn answers null for an empty id.
TEST_F(MercTables, StarIdsAreMadeWithTwoDigits) {
    EXPECT_EQ(data::MercStarData::MakeId("1001", 1), "100101");
    EXPECT_EQ(data::MercStarData::MakeId("1001", 12), "100112");
    EXPECT_EQ(data::MercStarData::MakeId("1001", 100), "");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "two digits")) << log_.Dump();
    AddMerc({{"ID", "2002"}});
    // Makes an id and splits it again: "2002" and 7 become "200207", which must come back as star
    // 7.
    const auto star = data::MercStarData::GetData(data::MercStarData::MakeId("2002", 7), core::OnMiss::Quiet);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Star, 7);
}

// Only 1 makes a skill Driving; 0, 2, a word and a missing cell all mean Passive. For the target,
// 3 is Player and 4 is FriendShip, while 5, -1 and a missing cell end as All.
TEST_F(MercTables, SkillTypeAndTarget) {
    struct Case { json row; MercSkillData::SkillType type; MercSkillData::SkillTarget target; };
    using T = MercSkillData::SkillType;
    using G = MercSkillData::SkillTarget;
    const std::vector<Case> cases = {
        {{{"Type", 1}, {"Target", 4}}, T::Driving, G::FriendShip},
        {{{"Type", 0}, {"Target", 3}}, T::Passive, G::Player},
        {{{"Type", 2}, {"Target", 5}}, T::Passive, G::All},
        {{{"Type", "x"}, {"Target", -1}}, T::Passive, G::All},
        {json::object(), T::Passive, G::All},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.dump());
        MercSkillData skill;
        skill.LoadData(c.row);
        EXPECT_EQ(skill.Type, c.type);
        EXPECT_EQ(skill.Target, c.target);
    }
    // Even the word "x" in Type must fall back without a warning.
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(MercTables, TheMercenarysSkillIsFoundByItsSkillColumn) {
    auto skill = std::make_shared<MercSkillData>();
    skill->LoadData({{"ID", "301"}, {"CD", 12}, {"HoldID", 2}, {"CondID", 1}, {"CondParam", 30}, {"EffectID", 4},
                     {"EffectParam1", 200}, {"EffectParam2", 5}, {"SkillDes", "MERC_SKILL_301"}, {"Icon", "Skill01"}});
    // Skills have their own dictionary, keyed by the skill's ID. The mercenary's Skill column
    // holds that key.
    core::GameHelper::Instance().MercSkillDataDic.Add(skill->ID, skill);
    const auto merc = AddMerc({{"ID", "1001"}, {"Skill", "301"}});
    EXPECT_EQ(data::GetMercSkillData(*merc, core::OnMiss::Log), skill);
    EXPECT_EQ(skill->SkillDes(), core::Localize("MERC_SKILL_301"));
    EXPECT_NE(skill->ToString().find("CD=12 HoldID=2 CondID=1 CondParam=30 EffectID=4"), std::string::npos);

    const auto other = AddMerc({{"ID", "1002"}, {"Skill", "999"}});
    EXPECT_EQ(data::GetMercSkillData(*other, core::OnMiss::Quiet), nullptr);
    // Also proves that the successful lookup above logged nothing, although it was made with
    // OnMiss::Log.
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0);
    EXPECT_EQ(data::GetMercSkillData(*other, core::OnMiss::Log), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "未检索到佣兵技能数据！999")) << log_.Dump();
}

// Ignores its argument and returns a fixed text, so "SeqID=10001" in the output can only come from
// this hook.
std::string FakeArchiveText(const archive::MercDataArchive&) { return "SeqID=10001"; }

// Sets the skin record's archive hook for one test and puts the installed one back after it.
class ArchiveTextHook {
public:
    // saved_ is taken before the body overwrites the static hook. A null hook is allowed and means
    // that none is installed.
    explicit ArchiveTextHook(data::MercSkinData::ArchiveTextFn hook) : saved_(data::MercSkinData::ArchiveText) {
        data::MercSkinData::ArchiveText = hook;
    }
    ~ArchiveTextHook() { data::MercSkinData::ArchiveText = saved_; }
    // A copy would put the saved hook back a second time, perhaps over one set in between.
    ArchiveTextHook(const ArchiveTextHook&) = delete;
    ArchiveTextHook& operator=(const ArchiveTextHook&) = delete;

private:
    data::MercSkinData::ArchiveTextFn saved_;
};

TEST_F(MercTables, AMercenarySkinIsAMercRoleWithItsArchive) {
    // An installed hook would change the text expected below, so the test starts with none. The
    // two guards unwind in reverse order: the later one puts null back, then this one restores the
    // original.
    ArchiveTextHook noHook(nullptr);
    data::MercSkinData skin;
    EXPECT_EQ(skin.RoleType, data::RoleType::Merc);
    EXPECT_EQ(skin.SubType, 0);
    EXPECT_EQ(skin.MercArchive(), nullptr);
    skin.ID = "100101";
    // ToString is called through the base type to show that the merc version still runs. Its last
    // part has three forms: "MercArchive=null" without an entry, "MercArchive=set" with an entry
    // but no hook, and the hook's text with both.
    const data::RoleSkinData& base = skin;
    EXPECT_EQ(base.ToString(), "ID=100101 RoleType=Merc MercArchive=null");

    // Only the address is kept; the entry is never read without the archive's text hook.
    auto* entry = reinterpret_cast<archive::MercDataArchive*>(&skin);
    skin.SetMercArchive(entry);
    EXPECT_EQ(skin.MercArchive(), entry);
    EXPECT_EQ(base.ToString(), "ID=100101 RoleType=Merc MercArchive=set");
    ArchiveTextHook fake(&FakeArchiveText);
    EXPECT_EQ(base.ToString(), "ID=100101 RoleType=Merc SeqID=10001");
}

}  // namespace
