// The weapon table (values by level, levelled copies, the wearer's bonuses, kinds and texts),
// the star, star-up price, fragment and shop weapon records.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/data/EquipData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/RoleData.h"
#include "src/data/ShopWeaponData.h"
#include "src/data/TotalData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/data/WeaponStarUpPriceData.h"

namespace {

using data::WeaponData;
using data::WeaponTypes;
using engine::LogLevel;
using nlohmann::json;

// A rifle whose growth is easy to follow: power +2, attack +1, magazine +1 a level, pierce
// 30/59 a level (so the line needs flooring), reload -0.01 s a level.
json RifleRow() {
    // Where a column equals its Max partner (P3Rate, P6Acc, P7AccDrop, P8AccRecover, P12Warhead)
    // the growth per level is zero. P9BulletSpeed is given without a Max and is expected to stay
    // 500 at every level tested.
    return {{"WeaponBaseID", "11003"}, {"WeaponType", 1},     {"Rank", 2},           {"Owner", 1},
            {"Name", "WEAPON_11003"},  {"Dsc", "WEAPON_DSC"}, {"Prefab", "M4"},      {"Sprite", "M4_icon"},
            {"AnimMale", "RifleMale"}, {"AnimFemale", "RifleFemale"},
            {"P0Power", 100},          {"MaxP0Power", 218},   {"P1Attack", 10.5},    {"MaxP1Attack", 69.5},
            {"P2Critical", 5},         {"MaxP2Critical", 64}, {"P3Rate", 8},         {"MaxP3Rate", 8},
            {"P4Mag", 30},             {"MaxP4Mag", 89},      {"P5Reload", 2},       {"MaxP5Reload", 1.41},
            {"P6Acc", 70},             {"MaxP6Acc", 70},      {"P7AccDrop", 3},      {"MaxP7AccDrop", 3},
            {"P8AccRecover", 20},      {"MaxP8AccRecover", 20},
            {"P9BulletSpeed", 500},    {"P10BulletSpeedAcc", 0},
            {"P11Pierce", 0},          {"MaxP11Pierce", 30},  {"P12Warhead", 1},     {"MaxP12Warhead", 1},
            {"P13AttkDist", 300},      {"P14Crick", 10},      {"PowerHitAtk", 150},  {"PowerHitAmount", 3}};
}

WeaponData Read(const json& row) {
    WeaponData w;
    w.SetData(row);
    return w;
}

// A levelled copy as the callers build it.
WeaponData CopyAt(const WeaponData& base, int level) {
    // The order matters: UpdateData takes over the source's columns and its level, so the wanted
    // level has to be set afterwards. Bonuses come later still, because SetEquipLevel works the
    // equip values out again and drops them.
    WeaponData w;
    w.UpdateData(&base);
    w.SetEquipLevel(level);
    return w;
}

// Checks each level twice, once through the getters on the base record and once through the equip
// fields of a levelled copy, so the two paths cannot drift apart.
TEST(WeaponData, ValuesFollowTheLineAndAreTheMaxColumnsAtTheMaximumLevel) {
    const WeaponData base = Read(RifleRow());
    // The line has 59 steps between level 1 and level 60: (218 - 100) / 59 = 2. This is an ASSERT
    // because the power column of the table below rests on that rate.
    ASSERT_FLOAT_EQ(base.RateP0Power, 2.0f);
    struct Case {
        int level;
        float power, attack;
        int mag, pierce, warhead;
        float reload;
    };
    // Each value is the base plus (level - 1) times the rate. Level 70 has 69 steps: power 100 +
    // 138 = 238, reload 2 - 0.69 = 1.31, pierce 69 * 30/59 = 35.08, floored to 35. Level 0 tells
    // flooring from a cast to int, which would turn -0.51 into 0. Attack and reload keep their
    // fractions.
    const std::vector<Case> cases = {
        {1, 100, 10.5f, 30, 0, 1, 2.0f},
        {59, 216, 68.5f, 88, 29, 1, 1.42f},  // pierce 58 * 30/59 = 29.49 floors to 29
        {60, 218, 69.5f, 89, 30, 1, 1.41f},
        {70, 238, 79.5f, 99, 35, 1, 1.31f},  // past the maximum the line goes on
        {0, 98, 9.5f, 29, -1, 1, 2.01f},     // one step below level 1; -0.51 floors to -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_FLOAT_EQ(base.GetP0Power(c.level), c.power);
        EXPECT_FLOAT_EQ(base.GetP1Attack(c.level), c.attack);
        // GetPresetLevel is the getter for the magazine column: 30 at level 1 and one more for
        // each level.
        EXPECT_EQ(base.GetPresetLevel(c.level), c.mag);
        EXPECT_EQ(base.GetP11Pierce(c.level), c.pierce);
        EXPECT_EQ(base.GetP12Warhead(c.level), c.warhead);
        // Reload is compared with a tolerance because steps of -0.01 have no exact binary form.
        EXPECT_NEAR(base.GetP5Reload(c.level), c.reload, 1e-5);
        EXPECT_FLOAT_EQ(base.GetP9BulletSpeed(c.level), 500.0f);

        // The copy is made anew for each level, so nothing from the previous case can carry over.
        const WeaponData copy = CopyAt(base, c.level);
        EXPECT_EQ(copy.EquipLevel(), c.level);
        EXPECT_FLOAT_EQ(copy.equipP0Power, c.power);
        EXPECT_FLOAT_EQ(copy.EquipP1Attack(), c.attack);
        EXPECT_EQ(copy.EquipP4Mag(), c.mag);
        EXPECT_EQ(copy.EquipP11Pierce(), c.pierce);
        EXPECT_NEAR(copy.EquipP5Reload(), c.reload, 1e-5);
        EXPECT_FLOAT_EQ(copy.EquipP9BulletSpeed(), 500.0f);
    }
}

// The maximum level is a special case in the getter: it returns the Max column as it stands, while
// levels on either side of it go through the floored line.
TEST(WeaponData, TheLineIsFlooredButTheMaxColumnIsNot) {
    json row = RifleRow();
    row["P0Power"] = 100.7;
    row["MaxP0Power"] = 218.5;
    const WeaponData base = Read(row);
    EXPECT_FLOAT_EQ(base.GetP0Power(1), 100.0f);
    // The floored line would give 218 here. The half survives only because level 60 reads
    // MaxP0Power directly.
    EXPECT_FLOAT_EQ(base.GetP0Power(60), 218.5f);
    EXPECT_FLOAT_EQ(base.GetP0Power(61), 220.0f);  // 100.7 + 60 * 117.8 / 59 = 220.5
}

// Covers what a copy holds straight after UpdateData, and the rule that setting a level starts
// again from the table values.
TEST(WeaponData, ACopyStartsAtTheSourceLevelAndRelevellingDropsBonuses) {
    const WeaponData base = Read(RifleRow());
    WeaponData copy;
    // No SetEquipLevel follows, so the level and the equip values checked next come from
    // UpdateData alone.
    copy.UpdateData(&base);
    EXPECT_EQ(copy.EquipLevel(), 1);
    EXPECT_FLOAT_EQ(copy.equipP0Power, 100.0f);
    EXPECT_EQ(copy.EquipP4Mag(), 30);
    EXPECT_EQ(copy.WeaponBaseID, "11003");
    EXPECT_EQ(copy.PowerHitAmount, 3);
    // The rates must travel with the copy, since it works out its own values when it is levelled
    // later: (69.5 - 10.5) / 59 = 1.
    EXPECT_FLOAT_EQ(copy.RateP1Attack, 1.0f);

    data::RoleData role;
    role.Attack = 40;
    copy.SetEquipLevel(10);
    copy.AddEquipP1Attack(&role);
    // Level 10 gives 10.5 + 9 = 19.5, and the role's 40 comes on top.
    EXPECT_FLOAT_EQ(copy.EquipP1Attack(), 59.5f);
    // The level is the same as before on purpose. A shortcut for an unchanged level would leave
    // the 40 in place, and a caller that adds its bonuses again would count them twice.
    copy.SetEquipLevel(10);
    EXPECT_FLOAT_EQ(copy.EquipP1Attack(), 19.5f);

    // A copy of a levelled copy takes its level.
    WeaponData second;
    second.UpdateData(&copy);
    EXPECT_EQ(second.EquipLevel(), 10);
    EXPECT_FLOAT_EQ(second.EquipP1Attack(), 19.5f);
    EXPECT_FLOAT_EQ(base.equipP1Attack, 0.0f);  // the base record was never levelled
}

// Covers the conversion of the kind and owner columns, the constructor's defaults, and what a row
// leaves behind when columns are absent.
TEST(WeaponData, RowReadingConvertsKindsAndOwnersAndKeepsMissingCellsAtZero) {
    // The capture has to exist before the first row is read, because the error lines are looked up
    // only after the loop.
    engine::LogCapture log;
    struct Case {
        json type;  // null: column absent
        WeaponTypes expected;
    };
    // Columns 1 to 8 map to a kind, and a number written as text is accepted. Numbers outside that
    // range and an absent column give Identity.
    const std::vector<Case> cases = {
        {1, WeaponTypes::Rifle},  {2, WeaponTypes::Snipe},    {3, WeaponTypes::Grenade},
        {4, WeaponTypes::Rpg},    {5, WeaponTypes::Knife},    {6, WeaponTypes::Gatling},
        {7, WeaponTypes::Scatter}, {8, WeaponTypes::Empty},   {"3", WeaponTypes::Grenade},
        {9, WeaponTypes::Identity}, {0, WeaponTypes::Identity}, {-1, WeaponTypes::Identity},
        {nullptr, WeaponTypes::Identity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.dump());
        json row = {{"WeaponBaseID", "1"}};
        // The null case leaves the column out altogether rather than storing a JSON null in it.
        if (!c.type.is_null()) row["WeaponType"] = c.type;
        EXPECT_EQ(Read(row).WeaponType, c.expected);
    }
    // The message ends with the number that was refused, so a bad row can be traced from the log.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "武器种类获取失败!9"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "武器种类获取失败!-1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "武器种类获取失败!0"));
    EXPECT_EQ(WeaponData::ToWeaponType(3), WeaponTypes::Grenade);

    for (int owner : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(owner);
        // Owners 0 to 2 are cast straight to the enum; 3 and -1 lie outside it and fall back to
        // All.
        const auto expected = owner >= 0 && owner <= 2 ? static_cast<data::WeaponOwner>(owner) : data::WeaponOwner::All;
        EXPECT_EQ(Read({{"Owner", owner}}).Owner, expected);
    }

    const WeaponData fresh;
    EXPECT_FLOAT_EQ(fresh.P9BulletSpeed, 800.0f);
    EXPECT_FLOAT_EQ(fresh.equipP9BulletSpeed, 800.0f);
    EXPECT_EQ(fresh.EquipLevel(), 1);
    // A row without the column overwrites the constructor's 800; without Max columns the line falls.
    const WeaponData bare = Read({{"WeaponBaseID", "1"}, {"WeaponType", 1}, {"P1Attack", 59}});
    EXPECT_FLOAT_EQ(bare.P9BulletSpeed, 0.0f);
    // The missing Max column reads as 0, so the rate is (0 - 59) / 59 = -1 and level 2 gives 58.
    // Level 60 then returns the Max column itself, which is 0.
    EXPECT_FLOAT_EQ(bare.GetP1Attack(2), 58.0f);
    EXPECT_FLOAT_EQ(bare.GetP1Attack(60), 0.0f);
}

// Each field has a different value, so a bonus added to the wrong field shows up as a wrong sum.
data::PlayerSkinData Skin() {
    data::PlayerSkinData s;
    s.P0Power = 50;
    s.P1Attack = 7;
    s.P2Critical = 3;
    s.P3Rate = 2;
    s.P4Mag = 5;
    s.P5Reload = 0.3f;
    s.P6Acc = 4;
    s.P7AccDrop = 1;
    s.P8AccRecover = 6;
    return s;
}

// Runs the same expectations over nine WeaponType columns and over both sources of a wearer's
// bonus, the player's skin and a mercenary's totals.
TEST(WeaponData, WearerBonusAddsRateAndMagazineOnlyToRiflesGatlingsAndScatterGuns) {
    const data::PlayerSkinData skin = Skin();
    data::TotalData totals;  // a mercenary's totals follow the same rule
    // The totals repeat the skin's numbers, which lets one set of expected values serve both
    // sources.
    totals.P0Power = skin.P0Power;
    totals.P1Attack = skin.P1Attack;
    totals.P2Critical = skin.P2Critical;
    totals.P3Rate = skin.P3Rate;
    totals.P4Mag = skin.P4Mag;
    totals.P5Reload = skin.P5Reload;
    totals.P6Acc = skin.P6Acc;
    totals.P7AccDrop = skin.P7AccDrop;
    totals.P8AccRecover = skin.P8AccRecover;

    struct Case {
        int column;
        bool rateAndMag;
    };
    // Rate and magazine bonuses go to columns 1, 6 and 7, the same kinds for which IsWeaponType3
    // is true in the kind table further down. Column 2 uses a magazine too but gets neither bonus,
    // and 0 stands for an unknown kind.
    const std::vector<Case> cases = {{1, true},  {2, false}, {3, false}, {4, false}, {5, false},
                                     {6, true},  {7, true},  {8, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("WeaponType column " + std::to_string(c.column));
        json row = RifleRow();
        row["WeaponType"] = c.column;
        const WeaponData base = Read(row);
        for (int source = 0; source < 2; ++source) {
            // A fresh copy for each source is needed because the bonus calls add to what is
            // already there; a reused copy would carry both.
            WeaponData w = CopyAt(base, 1);
            if (source == 0) w.UpdatePlayerSkinData(&skin);
            else w.AddMercBonus(&totals);
            EXPECT_FLOAT_EQ(w.equipP0Power, 150.0f);
            EXPECT_FLOAT_EQ(w.EquipP1Attack(), 17.5f);
            EXPECT_FLOAT_EQ(w.EquipP2Critical(), 8.0f);
            // With the bonus the rate is 8 + 2 = 10 and the magazine 30 + 5 = 35. Without it both
            // keep their level 1 values.
            EXPECT_FLOAT_EQ(w.EquipP3Rate(), c.rateAndMag ? 10.0f : 8.0f);
            EXPECT_EQ(w.EquipP4Mag(), c.rateAndMag ? 35 : 30);
            // Reload and accuracy drop are reduced by the bonus, not raised: 2 - 0.3 = 1.7, and
            // below 3 - 1 = 2.
            EXPECT_FLOAT_EQ(w.EquipP5Reload(), 1.7f);
            EXPECT_FLOAT_EQ(w.EquipP6Acc(), 74.0f);
            EXPECT_FLOAT_EQ(w.EquipP7AccDrop(), 2.0f);
            EXPECT_FLOAT_EQ(w.EquipP8AccRecover(), 26.0f);
            EXPECT_EQ(w.EquipP11Pierce(), 0);  // pierce, warheads and bullet speed get nothing
            EXPECT_EQ(w.EquipP12Warhead(), 1);
            EXPECT_FLOAT_EQ(w.EquipP9BulletSpeed(), 500.0f);
        }
    }
}

// Pins the result when a wearer's reduction is larger than the weapon's own value.
TEST(WeaponData, ReductionsLargerThanTheValueGiveTheirDistance) {
    json row = RifleRow();
    row["P5Reload"] = 1.5;
    row["MaxP5Reload"] = 1.5;
    row["P7AccDrop"] = 1;
    row["MaxP7AccDrop"] = 1;
    // The record returned by Read lives until the end of this statement, so the pointer CopyAt
    // hands to UpdateData is valid while the copy is made.
    WeaponData w = CopyAt(Read(row), 1);
    data::PlayerSkinData skin;
    skin.P5Reload = 2;
    skin.P7AccDrop = 4;
    w.UpdatePlayerSkinData(&skin);
    // The result is the absolute difference, so it does not go below zero: |1.5 - 2| = 0.5, and |1
    // - 4| = 3 for the accuracy drop.
    EXPECT_FLOAT_EQ(w.EquipP5Reload(), 0.5f);
    EXPECT_FLOAT_EQ(w.EquipP7AccDrop(), 3.0f);
}

// Equipment treats its reload value as a percentage of the current reload, unlike the skin, which
// subtracts seconds.
TEST(WeaponData, EquipmentBonusAddsAttackAndCriticalAndScalesTheReload) {
    struct Case {
        float enhanceReload;
        float reload;
    };
    // The reload is |2 * (1 - e / 100)|. At 20 that is 1.6, at 100 it is 0, at 120 the product is
    // -0.4 and its size 0.4 is kept, and -50 lengthens the reload to 3.
    const std::vector<Case> cases = {{0, 2.0f}, {20, 1.6f}, {100, 0.0f}, {120, 0.4f}, {-50, 3.0f}};
    const WeaponData base = Read(RifleRow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enhanceReload);
        data::EquipData sum;
        sum.EnhanceP1Attack = 12.5f;
        sum.EnhanceP2Critical = 4;
        sum.EnhanceP5Reload = c.enhanceReload;
        sum.EnhanceP0Power = 1000;  // power, defence and hit points belong to the wearer, not the weapon
        WeaponData w = CopyAt(base, 1);
        w.AddEquipProp(&sum);
        // Attack is 10.5 + 12.5 = 23 and critical 5 + 4 = 9, both plain sums.
        EXPECT_FLOAT_EQ(w.EquipP1Attack(), 23.0f);
        EXPECT_FLOAT_EQ(w.EquipP2Critical(), 9.0f);
        EXPECT_NEAR(w.EquipP5Reload(), c.reload, 1e-6);
        EXPECT_FLOAT_EQ(w.equipP0Power, 100.0f);
    }
}

// Uses the bonus calls together, in the order skin, role, equipment. The order shows in the
// reload, where a subtraction meets a percentage.
TEST(WeaponData, PlayerWeaponIsBuiltInTheCallersOrder) {
    const WeaponData base = Read(RifleRow());
    const data::PlayerSkinData skin = Skin();
    data::RoleData role;
    role.Attack = 40;
    data::EquipData sum;
    sum.EnhanceP1Attack = 10;
    sum.EnhanceP5Reload = 50;

    WeaponData w;
    w.UpdateData(&base);
    w.SetEquipLevel(11);
    w.UpdatePlayerSkinData(&skin);
    w.AddEquipP1Attack(&role);
    w.AddEquipProp(&sum);
    // Level 11 gives 20.5; the three attack bonuses are plain sums, 77.5 in total, so their order
    // does not matter here.
    EXPECT_FLOAT_EQ(w.EquipP1Attack(), 20.5f + 7 + 40 + 10);
    // (1.9 - 0.3) * 0.5 = 0.8. Taking the percentage first would give 1.9 * 0.5 - 0.3 = 0.65.
    EXPECT_NEAR(w.EquipP5Reload(), (1.9f - 0.3f) * 0.5f, 1e-6);  // skin first, then the percentage
    // The multiplier acts on the sum reached so far, bonuses included: 77.5 * 0.5 = 38.75. Calling
    // it earlier would leave later bonuses at full size.
    w.P1AttackMultiplier(0.5f);
    EXPECT_FLOAT_EQ(w.EquipP1Attack(), 38.75f);
}

TEST(WeaponData, MissingSourcesAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    const WeaponData base = Read(RifleRow());
    // Level 5 differs from the default level 1, so a null source that reset the copy would be
    // noticed.
    WeaponData w = CopyAt(base, 5);
    // The text covers the table columns. The level, the attack and the reload are compared
    // separately below.
    const std::string before = w.ToString();
    const float attack = w.EquipP1Attack();
    const float reload = w.EquipP5Reload();
    w.UpdateData(nullptr);
    w.UpdatePlayerSkinData(nullptr);
    w.AddMercBonus(nullptr);
    w.AddEquipP1Attack(nullptr);
    w.AddEquipProp(nullptr);
    EXPECT_EQ(w.ToString(), before);
    EXPECT_EQ(w.EquipLevel(), 5);
    EXPECT_FLOAT_EQ(w.EquipP1Attack(), attack);
    EXPECT_FLOAT_EQ(w.EquipP5Reload(), reload);
    // One warning for each of the five null calls, and none from reading the row or making the
    // copy.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}

// One row per kind holds its text key, its sprite and its answers to eleven yes-or-no questions,
// so a change to one kind test shows which kinds it moves.
TEST(WeaponData, KindTestsAndTexts) {
    struct Case {
        WeaponTypes type;
        const char* textKey;
        const char* sprite;
        // snipe knife rpg grenade empty propType magazine type3 damage type2 type5
        bool flags[11];
    };
    // Rifle, gatling and scatter answer alike throughout. Snipe shares their magazine but not
    // type3 or type2, and knife counts as a damage weapon without a magazine. Grenade and rpg are
    // the two propType kinds.
    const std::vector<Case> cases = {
        {WeaponTypes::Identity, "TIP_UNKNOWN", "Weapontype01", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {WeaponTypes::All, "TIP_UNKNOWN", "Weapontype01", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {WeaponTypes::Rifle, "TIP_WEAPON_RIFLE", "Weapontype01", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
        {WeaponTypes::Snipe, "TIP_WEAPON_SNIPE", "Weapontype02", {1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1}},
        {WeaponTypes::Grenade, "TIP_WEAPON_GRENADE", "Weapontype01", {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {WeaponTypes::Rpg, "TIP_WEAPON_RPG", "Weapontype01", {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
        {WeaponTypes::Knife, "TIP_WEAPON_KNIFE", "Weapontype01", {0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {WeaponTypes::Gatling, "TIP_WEAPON_GATLING", "Weapontype04", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
        {WeaponTypes::Scatter, "TIP_WEAPON_SCATTER", "Weapontype03", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
        {WeaponTypes::Empty, "TIP_WEAPON_EMPTY", "Weapontype01", {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        WeaponData w;
        // The kind is set directly because All is tested too, and no WeaponType column gives it.
        w.WeaponType = c.type;
        EXPECT_EQ(w.GetWeaponTypeDsp(), core::Localize(c.textKey));
        EXPECT_EQ(w.WeaponTypeSpriteName(), c.sprite);
        // The calls must stand in the same order as the flags in the table, since the two arrays
        // are compared by index.
        const bool got[11] = {w.IsSnipe(),       w.IsKnife(),        w.IsRpg(),          w.IsGrenade(),
                              w.IsEmptyWeapon(), w.IsRpg2Grenade(),  w.UsesMagazine(),   w.IsWeaponType3(),
                              w.IsDamageWeapon(), w.IsWeaponType2(), w.IsWeaponType5()};
        for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], c.flags[i]) << "flag " << i;
        // The aliases answer as their originals.
        EXPECT_EQ(w.IsKnife2(), w.IsKnife());
        EXPECT_EQ(w.IsWeaponTypeRpg2(), w.IsRpg());
        EXPECT_EQ(w.IsWeaponType13(), w.IsGrenade());
        EXPECT_EQ(w.IsWeaponPropType() && w.IsWeaponType8() && w.IsWeaponType11(), w.IsRpg2Grenade());
        EXPECT_EQ(w.IsWeaponNotGrenade2Rpg(), !w.IsRpg2Grenade());
        EXPECT_EQ(w.IsWeaponTypes4() && w.IsWeaponType4(), w.UsesMagazine());
        EXPECT_EQ(w.IsWeaponType6(), w.IsWeaponType3());
    }
}

// Checks the start, two inner fields and the end of the text instead of the whole line.
TEST(WeaponData, TextFormListsEveryColumnInTableOrder) {
    json row = RifleRow();
    // Kind 2 and owner 2 must appear as the words Snipe and Enemy, not as numbers.
    row["WeaponType"] = 2;
    row["Owner"] = 2;
    const std::string text = Read(row).ToString();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this.
    EXPECT_EQ(text.rfind("WeaponBaseID=11003 WeaponType=Snipe Rank=2 Owner=Enemy Name=" + core::Localize("WEAPON_11003"),
                         0),
              0u)
        << text;
    // The spaces on both sides pin the whole field: the leading one keeps MaxP5Reload from
    // matching, the trailing one rules out a form such as 2.000000.
    EXPECT_NE(text.find(" P5Reload=2 "), std::string::npos) << text;
    EXPECT_NE(text.find(" MaxP5Reload=1.41 "), std::string::npos) << text;
    const std::string tail = " PowerHitAtk=150 PowerHitAmount=3";
    // Must stop the test when it fails: with a text shorter than the tail the subtraction below
    // would wrap around and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// --- star, price, fragment and shop records ---

class WeaponStarTables : public ::testing::Test {
protected:
    // GameHelper is a single shared instance, so a base record added by one test would still be
    // there in the next. It is reset on both sides to keep this fixture and other tests apart.
    void SetUp() override { core::GameHelper::ResetForTests(); }
    void TearDown() override { core::GameHelper::ResetForTests(); }

    // Builds a full row: star n gets the base id followed by n in two digits, so base 11003 and
    // star 3 give 1100303.
    static json StarRow(const std::string& base) {
        json row = {{"WeaponBaseID", base}};
        for (int n = 1; n <= data::WeaponStarData::StarsPerRow; ++n) {
            char id[8];
            std::snprintf(id, sizeof id, "%02d", n);
            row["WeaponID" + std::to_string(n)] = base + id;
            row["Star" + std::to_string(n)] = n;
        }
        return row;
    }
};

TEST_F(WeaponStarTables, TenRecordsOfARowShareTheBaseRecord) {
    auto base = std::make_shared<WeaponData>();
    base->SetData(RifleRow());
    // The base record has to be in the dictionary before the stars are read, because SetData looks
    // it up there by WeaponBaseID.
    ASSERT_TRUE(core::GameHelper::Instance().WeaponDataDic.Add("11003", base));

    const json row = StarRow("11003");
    std::vector<data::WeaponStarData> stars(data::WeaponStarData::StarsPerRow);
    // Star numbers start at 1 and vector indices at 0, hence n - 1.
    for (int n = 1; n <= data::WeaponStarData::StarsPerRow; ++n) stars[n - 1].SetData(row, n);
    EXPECT_EQ(stars[0].WeaponID, "1100301");
    EXPECT_EQ(stars[0].Star, 1);
    EXPECT_EQ(stars[9].WeaponID, "1100310");
    EXPECT_EQ(stars[9].Star, 10);
    for (const auto& s : stars) {
        EXPECT_EQ(s.WeaponBaseID, "11003");
        // Compares pointers, not contents: all the stars of the row must hold the very same
        // record.
        EXPECT_EQ(s.WeaponBaseData, base);  // shared, not copied
    }
    // The base record's text follows the id directly, with no space between.
    EXPECT_EQ(stars[2].ToString(), " WeaponID=1100303 Star=3 WeaponBaseID=11003" + base->ToString());
}

TEST_F(WeaponStarTables, AStarWithoutABaseRecordIsLoggedAndStillUsable) {
    engine::LogCapture log;
    data::WeaponStarData star;
    // The fixture's reset left the dictionary empty, so the lookup of 99001 finds nothing. The
    // star keeps its own columns and a null base.
    star.SetData(StarRow("99001"), 4);
    EXPECT_EQ(star.WeaponID, "9900104");
    EXPECT_EQ(star.WeaponBaseData, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未检索到武器基本数据！99001"));
    // With no base record the text simply ends after WeaponBaseID.
    EXPECT_EQ(star.ToString(), " WeaponID=9900104 Star=4 WeaponBaseID=99001");

    // A short row gives empty ids: the loader's container then refuses the repeat.
    data::WeaponStarData empty;
    empty.SetData(json{{"WeaponBaseID", "99001"}}, 7);
    EXPECT_EQ(empty.WeaponID, "");
    EXPECT_EQ(empty.Star, 0);

    // A copy made from the missing base keeps its own values rather than failing.
    WeaponData copy;
    // get() gives null here, and UpdateData answers null by leaving the copy as constructed, at
    // level 1.
    copy.UpdateData(star.WeaponBaseData.get());
    EXPECT_EQ(copy.EquipLevel(), 1);
}

// Covers the price lookup on both sides of its range.
TEST(WeaponStarUpPriceData, StarsOneToSevenHaveTheirPriceOthersTheFixedHighOne) {
    data::WeaponStarUpPriceData price;
    json row = {{"WeaponBaseID", "11003"}};
    for (int n = 1; n <= 7; ++n) {
        row["Star" + std::to_string(n) + "ID"] = "11003" + std::string("0") + std::to_string(n);
        row["Star" + std::to_string(n) + "Price"] = n * 10;
    }
    price.SetData(row);
    // Runs past both ends. Stars 8 to 10 exist in the star rows but have no price column, so they
    // get the same 100000 as -1, 0 and 11.
    for (int star = -1; star <= 11; ++star) {
        SCOPED_TRACE(star);
        EXPECT_EQ(price.GetStarPrice(star), star >= 1 && star <= 7 ? star * 10 : 100000);
    }
    const std::string text = price.ToString();
    EXPECT_EQ(text.rfind(" WeaponBaseID=11003 Star1ID=1100301 Star1Price=10 Star2ID=1100302", 0), 0u) << text;
    EXPECT_NE(text.find(" Star7ID=1100307 Star7Price=70"), std::string::npos) << text;
}

// The Chinese texts mean not for sale, shop, campaign mode and endless mode, for Sale 0 to 3.
// Other values give the localized unknown text.
TEST(WeaponFragmentData, SourceTextsByWhereTheFragmentComesFrom) {
    struct Case {
        int sale;
        std::string text;
    };
    const std::vector<Case> cases = {{0, "不可购买"}, {1, "商店"}, {2, "战役模式"}, {3, "无尽模式"},
                                     {4, core::Localize("TIP_UNKNOWN")}, {-1, core::Localize("TIP_UNKNOWN")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sale);
        data::WeaponFragmentData f;
        // Amount is written as text here and as a number in the last row of this test; both must
        // read as 30.
        f.SetData({{"ID", "9011005"}, {"WeaponID", "1100501"}, {"Sale", c.sale}, {"Amount", "30"}});
        EXPECT_EQ(f.SaleSourceText(), c.text);
        EXPECT_EQ(f.Amount, 30);
    }
    data::WeaponFragmentData f;
    f.SetData({{"ID", "9011005"}, {"WeaponID", "1100501"}, {"Sale", 1}, {"Amount", 30}});
    EXPECT_EQ(f.ToString(), "ID=9011005 WeaponID=1100501 Sale=1 Amount=30");
}

TEST(ShopWeaponData, SaleConditionsOneAndTwoAreKnownOthersMeanNone) {
    struct Case {
        json cond;
        data::ShopSaleCond expected;
    };
    // The text \"x\" is no number and ends up as None, like the numbers 0, 3 and -2.
    const std::vector<Case> cases = {{1, data::ShopSaleCond::SaleOwner}, {2, data::ShopSaleCond::SaleLevel},
                                     {0, data::ShopSaleCond::None},      {3, data::ShopSaleCond::None},
                                     {"x", data::ShopSaleCond::None},    {-2, data::ShopSaleCond::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cond.dump());
        data::ShopWeaponData s;
        // PriceType is a number in the row but kept as a string, while Price is text in the row
        // and kept as a number.
        s.SetData({{"WeaponID", "1100501"}, {"PriceType", 63002}, {"Price", "2500"}, {"SaleCond", c.cond},
                   {"SaleCondAr", 5}});
        EXPECT_EQ(s.SaleCond, c.expected);
        EXPECT_EQ(s.PriceType, "63002");
        EXPECT_EQ(s.Price, 2500);
        EXPECT_EQ(s.SaleCondAr, 5);
    }
}

}  // namespace
