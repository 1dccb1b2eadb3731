// The check of the four weapon slots after a load: broken slots get their starting weapon, and
// the repair never takes a weapon away from another slot or a mercenary.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"

namespace {

using archive::EquipNoType;
using core::GameHelper;
using engine::LogLevel;

// A weapon record as plain values, used both to fill an archive and to state what it should hold
// after the repair. The defaults describe a single idle weapon of level 1.
struct Rec {
    std::string seq;
    std::string weapon;
    bool equip = false;
    // The place the record claims for itself. The archive keeps the slots' sequence IDs apart from
    // this, and the repair has to bring both into line.
    EquipNoType no = EquipNoType::None;
    int level = 1;
    int amount = 1;
};

// Records are compared as text, so a failed check prints the whole record. The place appears as
// the number of its enumerator.
std::string Text(const Rec& r) {
    return r.seq + " " + r.weapon + (r.equip ? " on " : " off ") + std::to_string(static_cast<int>(r.no)) + " L" +
           std::to_string(r.level) + " x" + std::to_string(r.amount);
}

class WeaponSlotRepairTest : public ::testing::Test {
protected:
    // GameHelper is one shared instance. It is reset before and after each test so that no archive
    // leaks into the next.
    void SetUp() override { GameHelper::ResetForTests(); }
    void TearDown() override { GameHelper::ResetForTests(); }

    /// A loaded archive: the records, a mercenary in slot 1 carrying `mercWeapon` (if any), the
    /// slots rebuilt as the loader does, then the records of `dropAfterLoad` deleted.
    std::shared_ptr<archive::PlayerArchive> Load(const std::vector<Rec>& records, const std::string& mercWeapon,
                                                 const std::vector<std::string>& dropAfterLoad) {
        auto pa = std::make_shared<archive::PlayerArchive>();
        pa->SetRoleData(std::make_shared<archive::RoleDataArchive>());
        for (const Rec& r : records) {
            auto w = std::make_shared<archive::WeaponDataArchive>();
            // The amount comes before the level here, the reverse of their order in Rec.
            w->SetData(r.seq, r.weapon, r.amount, r.level, r.equip, false);
            // SetData takes no place, so it is set separately, and before the slots are rebuilt
            // from the records.
            w->EquipNo = r.no;
            pa->WeaponDatas().Set(r.seq, w);
        }
        if (!mercWeapon.empty()) {
            auto merc = std::make_shared<archive::MercDataArchive>();
            merc->InitData("m1", "7000101", 1, 1, true);
            merc->EquipMerc(archive::MercType::No1);
            // Takes the sequence ID of a record, not a weapon ID; the record itself must be given
            // as OnMerc by the test.
            merc->EquipWeapon(mercWeapon);
            pa->MercDatas().Set("m1", merc);
        }
        pa->InitMercDataArchiveData();
        // Has to follow the rebuild: the slot then still names a record that no longer exists.
        // Dropped earlier, the record would never have reached the slot.
        for (const std::string& seq : dropAfterLoad) pa->RemoveWeapon(seq);
        // The check works on the archive held by the shared helper, so it must be handed over
        // before the check is called.
        GameHelper::Instance().PlayerArchive = pa;
        return pa;
    }

    // Records come in the order they were added, so one created by the repair is expected last,
    // even if its ID is lower: a new "3" follows "4".
    static std::vector<std::string> Records(const archive::PlayerArchive& pa) {
        std::vector<std::string> out;
        for (const auto& [seq, w] : pa.WeaponDatas())
            out.push_back(Text({w->SeqID, w->WeaponID, w->Equip, w->EquipNo, w->Level, w->Amount}));
        return out;
    }
    static std::array<std::string, 4> Slots(const archive::PlayerArchive& pa) {
        return {pa.WeaponSeqID1(), pa.WeaponSeqID2(), pa.WeaponSeqID3(), pa.WeaponSeqID4()};
    }
    // Only entries of exactly this level, in the order they were logged.
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& e : log_.Entries())
            if (e.level == level) out.push_back(e.text);
        return out;
    }

    engine::LogCapture log_;
};

// These four double as the starting weapons: record n in slot n at level 1, which is also what the
// repair creates from nothing.
const Rec kGun1{"1", "1100301", true, EquipNoType::No1};
const Rec kGun2{"2", "2100801", true, EquipNoType::No2};
const Rec kGrenade{"3", "3100101", true, EquipNoType::No3};
const Rec kRocket{"4", "4100101", true, EquipNoType::No4};

TEST_F(WeaponSlotRepairTest, BrokenSlotsGetTheirStartingWeapon) {
    struct Case {
        const char* name;
        std::vector<Rec> records;
        std::string mercWeapon;
        std::vector<std::string> dropAfterLoad;
        // The sequence ID expected in each slot, from 1 to 4.
        std::array<std::string, 4> slots;
        std::vector<Rec> after;
        // Two lines for each repaired slot: first what was wrong, then that it was repaired.
        // "SeqID null" stands for an empty slot, "Archive null" for a slot naming a record that is
        // gone, followed by that ID.
        std::vector<std::string> errors;
    };
    // An idle record with the slot's number is reused with its own weapon, level and amount. If
    // that record is in use elsewhere, a new one is made with the starting weapon: 1 is taken, so
    // it gets "10001". In the deleted-record row slot 2 names 88, which is gone; 77 claims the
    // same slot and is unequipped before record 2, still level 3, moves in.
    const std::vector<Case> cases = {
        {"a sound archive is left alone",
         {kGun1, kGun2, kGrenade, kRocket},
         "",
         {},
         {"1", "2", "3", "4"},
         {kGun1, kGun2, kGrenade, kRocket},
         {}},
        {"an empty grenade slot gets a new record 3",
         {kGun1, kGun2, kRocket},
         "",
         {},
         {"1", "2", "3", "4"},
         {kGun1, kGun2, kRocket, kGrenade},
         {"修复武器存档！No3 SeqID null ", "武器存档修复完成，请重启游戏！No3"}},
        {"an empty grenade slot takes the idle record 3 as it is",
         {kGun1, kGun2, {"3", "3100101", false, EquipNoType::None, 5, 2}, kRocket},
         "",
         {},
         {"1", "2", "3", "4"},
         {kGun1, kGun2, {"3", "3100101", true, EquipNoType::No3, 5, 2}, kRocket},
         {"修复武器存档！No3 SeqID null ", "武器存档修复完成，请重启游戏！No3"}},
        {"a slot naming a deleted record: every record of the slot is unequipped",
         {kGun1, {"2", "2100801", false, EquipNoType::None, 3}, {"77", "2100301", true, EquipNoType::No2},
          {"88", "2100501", true, EquipNoType::No2}, kGrenade, kRocket},
         "",
         {"88"},
         {"1", "2", "3", "4"},
         {kGun1, {"2", "2100801", true, EquipNoType::No2, 3}, {"77", "2100301", false, EquipNoType::None},
          kGrenade, kRocket},
         {"修复武器存档！No2 Archive null 88", "武器存档修复完成，请重启游戏！No2"}},
        {"record 1 of another weapon keeps its own weapon",
         {{"1", "1100501", false, EquipNoType::None, 4}, kGun2, kGrenade, kRocket},
         "",
         {},
         {"1", "2", "3", "4"},
         {{"1", "1100501", true, EquipNoType::No1, 4}, kGun2, kGrenade, kRocket},
         {"修复武器存档！No1 SeqID null ", "武器存档修复完成，请重启游戏！No1"}},
        {"record 1 in the other gun slot stays there; slot 1 gets a new record",
         {{"1", "1100301", true, EquipNoType::No2}, {"2", "2100801", false, EquipNoType::None}, kGrenade, kRocket},
         "",
         {},
         {"10001", "1", "3", "4"},
         {{"1", "1100301", true, EquipNoType::No2}, {"2", "2100801", false, EquipNoType::None}, kGrenade, kRocket,
          {"10001", "1100301", true, EquipNoType::No1}},
         {"修复武器存档！No1 SeqID null ", "武器存档修复完成，请重启游戏！No1"}},
        {"record 1 on a mercenary stays there; slot 1 gets a new record",
         {{"1", "1100301", true, EquipNoType::OnMerc}, kGun2, kGrenade, kRocket},
         "1",
         {},
         {"10001", "2", "3", "4"},
         {{"1", "1100301", true, EquipNoType::OnMerc}, kGun2, kGrenade, kRocket,
          {"10001", "1100301", true, EquipNoType::No1}},
         {"修复武器存档！No1 SeqID null ", "武器存档修复完成，请重启游戏！No1"}},
        {"no weapon records at all: the four slots in order",
         {},
         "",
         {},
         {"1", "2", "3", "4"},
         {kGun1, kGun2, kGrenade, kRocket},
         {"修复武器存档！No1 SeqID null ", "武器存档修复完成，请重启游戏！No1", "修复武器存档！No2 SeqID null ",
          "武器存档修复完成，请重启游戏！No2", "修复武器存档！No3 SeqID null ", "武器存档修复完成，请重启游戏！No3",
          "修复武器存档！No4 SeqID null ", "武器存档修复完成，请重启游戏！No4"}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each row needs its own reset.
        GameHelper::ResetForTests();
        const auto pa = Load(c.records, c.mercWeapon, c.dropAfterLoad);
        // Drops what loading logged, so that the exact lists below hold only lines of the check.
        log_.Clear();

        GameHelper::Instance().VerifyWeaponArchiveInfo();

        EXPECT_EQ(Slots(*pa), c.slots);
        std::vector<std::string> expected;
        for (const Rec& r : c.after) expected.push_back(Text(r));
        EXPECT_EQ(Records(*pa), expected);
        // Compared as a whole and in order, so a sound archive must log no error at all.
        EXPECT_EQ(Lines(LogLevel::Error), c.errors) << log_.Dump();
        const auto info = Lines(LogLevel::Info);
        // Ends the test on an empty list, because front() and back() need at least one line.
        ASSERT_FALSE(info.empty());
        EXPECT_EQ(info.front(), "验证武器存档信息！+");
        EXPECT_EQ(info.back(), "验证武器存档信息！-");
        // Both sides of the link are checked: the mercenary still carries the weapon, and still
        // stands in its own slot.
        if (!c.mercWeapon.empty()) {
            const auto merc = pa->GetMercDataArchive("m1", core::OnMiss::Log);
            EXPECT_TRUE(merc->WeaponEquip);
            EXPECT_EQ(merc->WeaponSeqID, c.mercWeapon);
            EXPECT_EQ(pa->MercSeqID1(), "m1");
        }

        // The next load completion finds the repaired archive sound.
        log_.Clear();
        // A second run must change nothing: same slots, same records, and only the opening and
        // closing lines in the log.
        GameHelper::Instance().VerifyWeaponArchiveInfo();
        EXPECT_EQ(Slots(*pa), c.slots);
        EXPECT_EQ(Records(*pa), expected);
        EXPECT_EQ(Lines(LogLevel::Info), (std::vector<std::string>{"验证武器存档信息！+", "验证武器存档信息！-"}));
        EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0) << log_.Dump();
    }
}

TEST_F(WeaponSlotRepairTest, ASlotWithoutAStartingWeaponIsOnlyCleared) {
    // A fifth record claims No5, a place for which there is no starting weapon.
    const auto pa = Load({kGun1, kGun2, kGrenade, kRocket, {"9", "1100301", true, EquipNoType::No5}}, "", {});
    log_.Clear();
    // The empty ID makes the slot count as broken, so the repair begins by unequipping the records
    // that claim it.
    GameHelper::Instance().VerifyWeaponArchiveInfoById("", EquipNoType::No5);
    EXPECT_EQ(Lines(LogLevel::Error),
              (std::vector<std::string>{"修复武器存档！No5 SeqID null ", "无法修复武器存档！No5"}));
    // Record 9 is freed but not deleted. The count stays at five, so nothing was created in its
    // place, and the four regular slots keep their weapons.
    const auto spare = pa->GetWeaponDataArchiveById("9");
    EXPECT_FALSE(spare->Equip);
    EXPECT_EQ(spare->EquipNo, EquipNoType::None);
    EXPECT_EQ(pa->WeaponDatas().Count(), 5u);
    EXPECT_EQ(Slots(*pa), (std::array<std::string, 4>{"1", "2", "3", "4"}));
}

}  // namespace
