// Owned weapons and mercenaries: their section objects, slot marks, experience, star-up,
// equipment levels and derived fighting values.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/MercTotals.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/EquipData.h"
#include "src/data/MercData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"

namespace {

using archive::EquipNoType;
using archive::MercDataArchive;
using archive::MercType;
using archive::WeaponDataArchive;
using engine::LogLevel;
using nlohmann::json;

// Compares field by field with EXPECT, so one failing run reports each field that differs. The
// seven fields match the seven keys that ToJson writes; a new saved field needs a line here too.
void ExpectSameWeapon(const WeaponDataArchive& a, const WeaponDataArchive& b) {
    EXPECT_EQ(a.SeqID, b.SeqID);
    EXPECT_EQ(a.WeaponID, b.WeaponID);
    EXPECT_EQ(a.Equip, b.Equip);
    EXPECT_EQ(a.EquipNo, b.EquipNo);
    EXPECT_EQ(a.Amount, b.Amount);
    EXPECT_EQ(a.Level, b.Level);
    EXPECT_EQ(a.IsHdieWeapon, b.IsHdieWeapon);
}

// Saved nodes hold numbers and flags as text, and this checks the type of each value. An empty
// node passes because there is nothing to visit, so the callers that need a full node check its
// size as well.
void ExpectAllTexts(const json& node) {
    for (const auto& [key, value] : node.items()) EXPECT_TRUE(value.is_string()) << key;
}

// ---------------------------------------------------------------- weapons

TEST(WeaponArchive, JsonRoundTripKeepsEveryField) {
    // The third entry has an empty weapon id, amount -4, level 0 and no slot. It proves that
    // saving and loading neither clamp nor replace odd values.
    std::vector<WeaponDataArchive> entries(3);
    entries[0].SetData("1", "1100301", 1, 1, true, false);
    entries[0].Equipping(EquipNoType::No1);
    entries[1].SetData("10001", "2100805", 3, 57, true, true);
    entries[1].Equipping(EquipNoType::OnMerc);
    entries[2].SetData("10002", "", -4, 0, false, false);
    for (const auto& original : entries) {
        SCOPED_TRACE(original.ToString());
        const json node = original.ToJson();
        ExpectAllTexts(node);
        // The size check catches a key that is added or dropped, which the comparison of the
        // reread record could miss.
        EXPECT_EQ(node.size(), 7u);
        WeaponDataArchive back;
        back.SetData(node);
        ExpectSameWeapon(back, original);
    }
    // Pins the exact text form: flags are "True" with a capital T, and the slot is the enum's
    // number, so OnMerc is saved as "100" and not by name.
    const json node = entries[1].ToJson();
    EXPECT_EQ(node["Equip"], "True");
    EXPECT_EQ(node["EquipNo"], "100");
    EXPECT_EQ(node["Level"], "57");
    EXPECT_EQ(node["IsHdieWeapon"], "True");
}

// Reading is more lenient than writing. Flags ignore case, "yes" counts as set and an empty text
// as unset, and plain JSON numbers are taken as well as texts. A slot that is out of range or not
// a number becomes None, and an unreadable or absent level becomes 0.
TEST(WeaponArchive, ReadingRulesOfSlotAndFlags) {
    struct Case {
        json node;
        bool equip;
        EquipNoType slot;
        int level;
    };
    // The last two nodes are an empty object and an array: neither has the keys, and both must
    // leave a default record instead of throwing.
    const std::vector<Case> cases = {
        {{{"Equip", "True"}, {"EquipNo", "100"}, {"Level", "3"}}, true, EquipNoType::OnMerc, 3},
        {{{"Equip", "true"}, {"EquipNo", "5"}}, true, EquipNoType::No5, 0},
        {{{"Equip", "FALSE"}, {"EquipNo", "6"}}, false, EquipNoType::None, 0},
        {{{"Equip", "yes"}, {"EquipNo", "-1"}}, true, EquipNoType::None, 0},
        {{{"Equip", ""}, {"EquipNo", "two"}, {"Level", "x9"}}, false, EquipNoType::None, 0},
        // Equipped without a slot stays so: the player archive gives it no slot.
        {{{"Equip", "True"}, {"EquipNo", "0"}}, true, EquipNoType::None, 0},
        {{{"Equip", 1}, {"EquipNo", 2}, {"Level", 8}}, true, EquipNoType::No2, 8},
        {json::object(), false, EquipNoType::None, 0},
        {json::array(), false, EquipNoType::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node.dump());
        // A new record for each case, so that a key missing from one node cannot be hidden by a
        // value read from the node before it.
        WeaponDataArchive w;
        w.SetData(c.node);
        EXPECT_EQ(w.Equip, c.equip);
        EXPECT_EQ(w.EquipNo, c.slot);
        EXPECT_EQ(w.Level, c.level);
        EXPECT_EQ(w.SeqID, "");
    }
}

TEST(WeaponArchive, EquipMarks) {
    WeaponDataArchive w;
    // The nested braces make nlohmann::json build an object from key and value pairs, not an array
    // of arrays.
    w.SetData(json{{"Equip", "False"}, {"EquipNo", "100"}});
    EXPECT_FALSE(w.IsOnMerc()) << "a slot mark without Equip is not carried";
    w.Equipping(EquipNoType::OnMerc);
    EXPECT_TRUE(w.IsOnMerc());
    // UnEquip clears the flag and the slot together. Clearing one alone would leave the record
    // half equipped.
    w.UnEquip();
    EXPECT_FALSE(w.Equip);
    EXPECT_EQ(w.EquipNo, EquipNoType::None);
    w.Equipping(EquipNoType::No2);
    EXPECT_TRUE(w.Equip);
    EXPECT_EQ(w.EquipNo, EquipNoType::No2);
    // The six-value form leaves the slot alone.
    w.SetData("7", "3100101", 1, 2, false, false);
    // The call passed equip as false, yet the slot set by Equipping is still No2. Code that wants
    // both cleared has to go through UnEquip.
    EXPECT_EQ(w.EquipNo, EquipNoType::No2);
}

// The third argument of parse turns exceptions off, so a missing or malformed file gives a
// discarded value instead of a throw. Such a value is not an array, which is why the callers
// assert is_array() before using the result.
json ReadResource(const std::string& name) {
    std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    return json::parse(in, nullptr, false);
}

TEST(WeaponArchive, DefaultSectionsHoldTheStartingWeapons) {
    const json weapons = ReadResource("Datas/bin_archive_weapons.json");
    ASSERT_TRUE(weapons.is_array());
    // This has to be an ASSERT: the loop below indexes a const array, and nlohmann::json does not
    // check the bounds there.
    ASSERT_EQ(weapons.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> starters = {
        {WeaponDataArchive::PREF_WEAPON_SEQ1, WeaponDataArchive::PREF_WEAPON_ID1},
        {WeaponDataArchive::PREF_WEAPON_SEQ2, WeaponDataArchive::PREF_WEAPON_ID2},
        {WeaponDataArchive::PREF_WEAPON_SEQ3, WeaponDataArchive::PREF_WEAPON_ID3},
        {WeaponDataArchive::PREF_WEAPON_SEQ4, WeaponDataArchive::PREF_WEAPON_ID4},
    };
    for (std::size_t i = 0; i < starters.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectAllTexts(weapons[i]);
        WeaponDataArchive w;
        w.SetData(weapons[i]);
        EXPECT_EQ(w.SeqID, starters[i].first);
        EXPECT_EQ(w.WeaponID, starters[i].second);
        EXPECT_TRUE(w.Equip);
        // The order of the section is the order of the slots: index 0 must be in slot 1 and index
        // 3 in slot 4.
        EXPECT_EQ(static_cast<int>(w.EquipNo), static_cast<int>(i) + 1);
        EXPECT_EQ(w.Amount, 1);
        EXPECT_EQ(w.Level, 1);
        EXPECT_FALSE(w.IsHdieWeapon);
    }
    // The mercenary section has to be an array even with nobody in it; a new player starts without
    // mercenaries.
    const json mercs = ReadResource("Datas/bin_archive_mercenary.json");
    ASSERT_TRUE(mercs.is_array());
    EXPECT_TRUE(mercs.empty());
}

// ---------------------------------------------------------------- mercenaries: records

TEST(MercArchive, JsonRoundTripKeepsEveryField) {
    MercDataArchive m;
    m.InitData("10003", "100102", 1, 7, true);
    m.EquipMerc(MercType::No3);
    // These fields are not arguments of InitData, so they are set by hand to values that a default
    // record would not show after reading.
    m.Exp = 42;
    m.StarInV228 = 4;
    m.EquipWeapon("10001");
    m.EquipLevel1 = 2;
    m.EquipLevel5 = 9;
    const json node = m.ToJson();
    ExpectAllTexts(node);
    // The comparison of two ToJson results further down cannot notice a field that ToJson itself
    // leaves out. The fixed key count guards against that.
    EXPECT_EQ(node.size(), 15u);
    EXPECT_EQ(node["WeaponEquip"], "True");
    EXPECT_EQ(node["EquipNo"], "3");
    // StarInV228 is saved under the key "Star", the same key that the id conversion reads.
    EXPECT_EQ(node["Star"], "4");

    // The capture must exist before SetData runs, because a conversion would be logged while the
    // node is being read.
    engine::LogCapture log;
    MercDataArchive back;
    back.SetData(node);
    EXPECT_EQ(json(back.ToJson()), node);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "升级佣兵ID=")) << "a long id is never converted";
}

// A short id is completed with its star as two digits: "10011" with star 3 becomes "1001103", and
// "1001" with star 12 becomes "100112". A missing star counts as 1 and gives "01". An id that
// already carries its star keeps it, so "1001101" ignores the Star of 5, and an empty id stays
// empty. Slot 7 is out of range and reads as None, while slot 4 is kept although the node has no
// Equip key.
TEST(MercArchive, ReadingRules) {
    struct Case {
        json node;
        MercType slot;
        std::string mercId;
        const char* logged;  // conversion line, or null for none
    };
    const std::vector<Case> cases = {
        {{{"EquipNo", "4"}, {"MercID", "10011"}}, MercType::No4, "1001101", "升级佣兵ID=1001101"},
        {{{"EquipNo", "7"}, {"MercID", "10011"}, {"Star", "3"}}, MercType::None, "1001103", "升级佣兵ID=1001103"},
        {{{"EquipNo", "0"}, {"MercID", "1001"}, {"Star", "12"}}, MercType::None, "100112", "升级佣兵ID=100112"},
        // An empty Star keeps star 1.
        {{{"EquipNo", "1"}, {"MercID", "10011"}, {"Star", ""}}, MercType::No1, "1001101", "升级佣兵ID=1001101"},
        {{{"MercID", "1001101"}, {"Star", "5"}}, MercType::None, "1001101", nullptr},
        {{{"MercID", ""}, {"Star", "5"}}, MercType::None, "", nullptr},
        {json::object(), MercType::None, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node.dump());
        // One capture per case, so the conversion line of an earlier case cannot satisfy or spoil
        // this one.
        engine::LogCapture log;
        MercDataArchive m;
        m.SetData(c.node);
        EXPECT_EQ(m.EquipNo, c.slot);
        EXPECT_EQ(m.MercID, c.mercId);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(LogLevel::Info, c.logged)) << log.Dump();
        } else {
            EXPECT_FALSE(log.Contains(LogLevel::Info, "升级佣兵ID=")) << log.Dump();
        }
    }
}

// The ids "50001" to "50005" select EquipLevel1 to EquipLevel5. A mercenary made by InitData
// starts each piece at 1, while one read from a node gets 0 where the key is missing or
// unreadable.
TEST(MercArchive, EquipmentLevels) {
    MercDataArchive made;
    made.InitData("10001", "100101", 1, 1, false);
    MercDataArchive read;
    // EquipLevel3 is absent and EquipLevel4 is not a number; both must read as 0.
    read.SetData(json{{"EquipLevel1", "4"}, {"EquipLevel2", "5"}, {"EquipLevel4", "x"}, {"EquipLevel5", "8"}});
    const std::vector<std::pair<std::string, std::pair<int, int>>> cases = {
        {"50001", {1, 4}}, {"50002", {1, 5}}, {"50003", {1, 0}}, {"50004", {1, 0}}, {"50005", {1, 8}},
    };
    for (const auto& [id, levels] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(made.GetEquipLevel(id), levels.first);
        EXPECT_EQ(read.GetEquipLevel(id), levels.second);
    }
    engine::LogCapture log;
    // An unknown piece id answers 1, not 0, and leaves a warning with the id.
    EXPECT_EQ(read.GetEquipLevel("50006"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "佣兵查找未知装备分类！50006"));
}

TEST(MercArchive, FieldingAndWeapons) {
    std::map<std::string, WeaponDataArchive> weapons;
    weapons["10001"].SetData("10001", "2100801", 1, 3, false, false);
    // Returns a pointer into the map, or null for an unknown id. std::map keeps its elements in
    // place, so the address stays valid until that entry is erased.
    auto lookup = [&weapons](const std::string& seq) -> WeaponDataArchive* {
        const auto it = weapons.find(seq);
        return it == weapons.end() ? nullptr : &it->second;
    };

    MercDataArchive m;
    m.SetWeaponLookup(lookup);
    m.InitData("10002", "100101", 1, 1, false);
    EXPECT_EQ(m.GetWeaponDataEquip(), nullptr);

    m.EquipMerc(MercType::No2);
    // The link has two halves, and both are set here: the weapon carries the OnMerc mark, and the
    // mercenary carries the weapon's sequence id.
    weapons["10001"].Equipping(EquipNoType::OnMerc);
    m.EquipWeapon("10001");
    // Compares addresses: the mercenary must reach the stored record itself, since changes made
    // through a copy would never be saved.
    EXPECT_EQ(m.GetWeaponDataEquip(), &weapons["10001"]);

    m.UnEquipMerc();  // also takes the weapon off
    EXPECT_FALSE(m.Equip);
    EXPECT_EQ(m.EquipNo, MercType::None);
    EXPECT_FALSE(m.WeaponEquip);
    EXPECT_EQ(m.WeaponSeqID, "");
    // The weapon's own record is cleared as well, which the mercenary can do because the lookup
    // leads it there.
    EXPECT_FALSE(weapons["10001"].Equip);
    EXPECT_EQ(weapons["10001"].EquipNo, EquipNoType::None);

    // A weapon id that names nothing, or no weapon at all: only the two fields clear.
    for (const std::string seq : {"99999", ""}) {
        SCOPED_TRACE(seq);
        // The fields are written directly, because this state, an id without a record behind it,
        // is what a damaged save could contain.
        m.WeaponSeqID = seq;
        m.WeaponEquip = !seq.empty();
        m.TakeOffWeapon();
        EXPECT_FALSE(m.WeaponEquip);
        EXPECT_EQ(m.WeaponSeqID, "");
    }
    // No lookup was set on this mercenary. Finding a weapon gives null, and taking it off still
    // clears the mercenary's own flag.
    MercDataArchive withoutArchive;
    withoutArchive.EquipWeapon("10001");
    EXPECT_EQ(withoutArchive.GetWeaponDataEquip(), nullptr);
    withoutArchive.TakeOffWeapon();
    EXPECT_FALSE(withoutArchive.WeaponEquip);
}

// ---------------------------------------------------------------- mercenaries: rules over the tables

class MercRules : public ::testing::Test {
protected:
    // GameHelper is a single shared instance, so it is reset before each test as well as after it;
    // rows left by another test would change the totals.
    void SetUp() override {
        core::GameHelper::ResetForTests();
        auto& gh = core::GameHelper::Instance();
        auto merc = std::make_shared<data::MercData>();
        // Table power is 100 at level 1 plus 10 for each further level: 120 at level 3 and 130 at
        // level 4. AtkDiscount halves the final power. The mercenaries in the tests use "100101",
        // which is this row's id 1001 followed by star 01.
        merc->SetData(json{{"ID", "1001"},      {"WeaponType", 1},  {"WeaponID", "1100301"}, {"AtkDiscount", 0.5},
                           {"P0PowerP1", 100},  {"P0PowerP2", 10},  {"P1HpP1", 500},         {"P1HpP2", 40},
                           {"P2AttkP1", 30},    {"P2AttkP2", 3},    {"P3DefP1", 20},         {"P3DefP2", 2}});
        gh.MercDic.Add(merc->ID, merc);
        // Kept so that a test can ask the row itself for hit points, defence and attack instead of
        // repeating its formulas.
        merc_ = merc;
        // Power 100 at level 1, two more per level.
        AddWeaponStar("1100301", json{{"WeaponBaseID", "11003"}, {"WeaponType", 1}, {"P0Power", 100}, {"MaxP0Power", 218}});
        AddWeaponStar("2100801", json{{"WeaponBaseID", "21008"}, {"WeaponType", 2}, {"P0Power", 300}, {"MaxP0Power", 300}});
        // Power and attack grow with a piece's level, but defence and hit points are flat: five
        // pieces give defence 5 and hit points 50 whatever their levels.
        for (const char* id : {"50001", "50002", "50003", "50004", "50005"}) {
            auto piece = std::make_shared<data::EquipData>();
            piece->SetData(json{{"ID", id}, {"P0PowerGrowth", 1}, {"P1AttackGrowth", 0.5}, {"P3Def", 1}, {"P4Hp", 10}});
            gh.EquipDataDic.Add(piece->ID, piece);
        }
    }
    void TearDown() override { core::GameHelper::ResetForTests(); }

    // The base row is linked straight into the star row and is not put in a dictionary of its own,
    // so lookups in these tests start from the star id.
    static void AddWeaponStar(const std::string& id, const json& baseRow) {
        auto base = std::make_shared<data::WeaponData>();
        base->SetData(baseRow);
        auto star = std::make_shared<data::WeaponStarData>();
        star->WeaponID = id;
        star->Star = 1;
        star->WeaponBaseID = base->WeaponBaseID;
        star->WeaponBaseData = base;
        core::GameHelper::Instance().WeaponStarDataDic.Add(id, star);
    }

    std::shared_ptr<data::MercData> merc_;
    // Records for the whole test. A step that checks for a message clears it first, so older lines
    // don't count.
    engine::LogCapture log_;
};

TEST_F(MercRules, ExperienceLevelsUpStepByStep) {
    // The thresholds come from the same function that the levelling uses, so a changed curve does
    // not break the test.
    const int need1 = data::MercData::LevelUpExp(1);
    const int need2 = data::MercData::LevelUpExp(2);
    const int need3 = data::MercData::LevelUpExp(3);
    struct Case {
        int startExp;
        int grant;
        bool rose;
        int level;
        int exp;
    };
    // Reaching the threshold exactly is enough: 10 held plus need1 - 10 gives level 2 with 0 left,
    // and one point less stays at level 1 with need1 - 1. What remains is carried over, so 5 +
    // need1 + need2 + 7 ends at level 3 with 12.
    const std::vector<Case> cases = {
        {0, need1 + need2 + need3, true, 4, 0},
        {10, need1 - 11, false, 1, need1 - 1},
        {10, need1 - 10, true, 2, 0},
        {5, need1 + need2 + 7, true, 3, 12},
        {0, 0, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grant);
        log_.Clear();
        MercDataArchive m;
        m.InitData("10001", "100101", 1, 1, false);
        m.Exp = c.startExp;
        EXPECT_EQ(m.AddMercExp(c.grant), c.rose);
        EXPECT_EQ(m.Level, c.level);
        EXPECT_EQ(m.Exp, c.exp);
        // The message names the starting and the final level, so a jump over several levels reads
        // "1 >>> 4". Without a rise the line must be absent.
        EXPECT_EQ(log_.Contains(LogLevel::Info, "佣兵升级1 >>> " + std::to_string(c.level)), c.rose) << log_.Dump();
    }
}

TEST_F(MercRules, LevelUpWithoutATableRowKeepsTheLevel) {
    // "999901" leads to a base id with no row, and the other two are too short to hold a base id
    // and a star.
    for (const std::string id : {"999901", "1", ""}) {
        SCOPED_TRACE(id);
        log_.Clear();
        MercDataArchive m;
        m.InitData("10001", id, 1, 3, false);
        EXPECT_FALSE(m.AddMercExp(5000));
        EXPECT_EQ(m.Level, 3);
        // The experience is still banked although no level could be gained, so the grant is not
        // lost.
        EXPECT_EQ(m.Exp, 5000);
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, "佣兵升级失败，未找到佣兵数据！" + id)) << log_.Dump();
        // Its totals stay zero rather than fail.
        EXPECT_EQ(m.TotalData().P0Power, 0.0f);
        EXPECT_EQ(m.TotalExtras().Hp, 0);
    }
}

TEST_F(MercRules, StarUp) {
    MercDataArchive m;
    m.InitData("10001", "100101", 1, 6, false);
    m.Exp = 9;
    EXPECT_TRUE(m.StarUp());
    // The last two digits are the star, and raising it rewrites the id alone: level and experience
    // stay as they were.
    EXPECT_EQ(m.MercID, "100102");
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "佣兵进阶1 >>> 2"));
    EXPECT_EQ(m.Level, 6);
    EXPECT_EQ(m.Exp, 9);

    // Going from 09 to 10 checks the padding: the star must stay two digits wide and the base 1001
    // must not change.
    m.MercID = "100109";
    EXPECT_TRUE(m.StarUp());
    EXPECT_EQ(m.MercID, "100110");

    // Star ids carry two digits: nothing follows star 99.
    m.MercID = "100199";
    log_.Clear();
    // The next id would be "1001100", one digit too long, with 00 where the star belongs. The step
    // is refused, the id stays, and the rejected id is logged.
    EXPECT_FALSE(m.StarUp());
    EXPECT_EQ(m.MercID, "100199");
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "进阶失败，不存在下一阶佣兵！1001100")) << log_.Dump();

    for (const std::string id : {"999901", "7", ""}) {
        SCOPED_TRACE(id);
        log_.Clear();
        // Only the id is swapped on the same record; a failed star-up must hand it back unchanged.
        m.MercID = id;
        EXPECT_FALSE(m.StarUp());
        EXPECT_EQ(m.MercID, id);
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, "进阶失败，未找到佣兵数据！" + id)) << log_.Dump();
    }
}

TEST_F(MercRules, TotalsFromTableEquipmentAndWeapon) {
    std::map<std::string, WeaponDataArchive> weapons;
    // Level 11 is ten steps above level 1, at two power each: 100 + 20 = 120.
    weapons["10005"].SetData("10005", "1100301", 1, 11, true, false);
    weapons["10005"].Equipping(EquipNoType::OnMerc);
    auto lookup = [&weapons](const std::string& seq) -> WeaponDataArchive* {
        const auto it = weapons.find(seq);
        return it == weapons.end() ? nullptr : &it->second;
    };

    MercDataArchive m;
    m.SetWeaponLookup(lookup);
    m.InitData("10001", "100101", 1, 3, true);
    // Levels 1 to 5 add up to 15, so power growth of 1 gives 15 and attack growth of 0.5 gives
    // 7.5.
    m.EquipLevel1 = 1;
    m.EquipLevel2 = 2;
    m.EquipLevel3 = 3;
    m.EquipLevel4 = 4;
    m.EquipLevel5 = 5;
    // Equipment sum: power 15, attack 7.5, defence 5, hit points 50.
    const int hp = merc_->GetP1Hp(3) + 50;
    const int def = merc_->GetP3Def(3) + 5;
    // The equipment's 7.5 attack counts as 7, because the fraction is dropped.
    const float attack = static_cast<float>(merc_->GetP2Attk(3) + 7);

    // Table weapon at level 1: floor((100 + 15 + 120) * 0.5).
    EXPECT_EQ(m.TotalData().P0Power, 117.0f);
    EXPECT_EQ(m.TotalData().P1Attack, attack);
    EXPECT_EQ(m.TotalExtras().Hp, hp);
    EXPECT_EQ(m.TotalExtras().Def, def);
    EXPECT_EQ(m.TotalData().P2Critical, 0.0f);
    EXPECT_EQ(m.TotalData().P4Mag, 0);

    // Made once: a later change shows only after a recalculation.
    m.EquipWeapon("10005");
    // EquipWeapon does not refresh the totals. Whoever changes the weapon must call
    // RecalculateTotals, or the old 117 stays visible.
    EXPECT_EQ(m.TotalData().P0Power, 117.0f);
    m.RecalculateTotals();
    // Carried weapon at its level 11: floor((120 + 15 + 120) * 0.5).
    EXPECT_EQ(m.TotalData().P0Power, 127.0f);
    // Both calls must return a reference to the same stored object, not a new one each time.
    EXPECT_EQ(&m.TotalData(), &m.TotalData());

    // Levelling recalculates: level 4 adds 10 table power.
    ASSERT_TRUE(m.AddMercExp(data::MercData::LevelUpExp(3)));
    // The carried weapon still counts: floor((120 + 15 + 130) * 0.5) = floor(132.5) = 132.
    EXPECT_EQ(m.TotalData().P0Power, 132.0f);
    EXPECT_EQ(m.TotalExtras().Hp, merc_->GetP1Hp(4) + 50);

    // A carried entry that is gone: the table weapon, logged.
    weapons.clear();
    log_.Clear();
    m.RecalculateTotals();
    // The mercenary still holds the id "10005", but the lookup now gives null. The table weapon at
    // level 1 steps in: 245 * 0.5 = 122.5, floored to 122.
    EXPECT_EQ(m.TotalData().P0Power, std::floor((100.0f + 15 + 130) * 0.5f));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "佣兵携带的武器不存在！10005")) << log_.Dump();

    data::TotalData untouched;
    archive::MercTotals extras;
    // Without a mercenary the function reports false, and the power in the output stays at 0.
    EXPECT_FALSE(archive::MercTotals::Recalculate(untouched, extras, nullptr));
    EXPECT_EQ(untouched.P0Power, 0.0f);
}

TEST_F(MercRules, WeaponStarOfTheMercenary) {
    std::map<std::string, WeaponDataArchive> weapons;
    // The weapon is never marked OnMerc here: the star row is found through the mercenary's
    // sequence id alone.
    weapons["10005"].SetData("10005", "2100801", 1, 2, true, false);
    MercDataArchive m;
    m.SetWeaponLookup([&weapons](const std::string& seq) -> WeaponDataArchive* {
        const auto it = weapons.find(seq);
        return it == weapons.end() ? nullptr : &it->second;
    });
    m.InitData("10001", "100101", 1, 1, false);
    // Nothing is carried yet, so the answer comes from the WeaponID of the mercenary's table row.
    // The ASSERT stops the test before the next line would dereference null.
    ASSERT_NE(m.GetMercWeaponStarData(), nullptr);
    EXPECT_EQ(m.GetMercWeaponStarData()->WeaponID, "1100301");
    m.EquipWeapon("10005");
    ASSERT_NE(m.GetMercWeaponStarData(), nullptr);
    EXPECT_EQ(m.GetMercWeaponStarData()->WeaponID, "2100801");
    m.MercID = "999901";
    m.TakeOffWeapon();
    // Neither source is left: no weapon is carried and "999901" has no table row, so the result is
    // null.
    EXPECT_EQ(m.GetMercWeaponStarData(), nullptr);
}

}  // namespace
