#pragma once
// The player's own record of the save ("Datas/bin_archive_role"): levels, selections, settings,
// timers, counters and purchase flags. Screens change its fields directly; the record itself
// only reads and writes its section and answers a few small questions.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Clock.h"
#include "src/archive/PlayerTotalData.h"
#include "src/data/DungeonKey.h"

namespace data {
class LevelData;
}

namespace archive {

/// The role record; every field starts at its default.
class RoleDataArchive {
public:
    /// The section name of this record in the archive file.
    static constexpr const char* SectionName = "Datas/bin_archive_role";

    /// The player's nickname; empty until chosen.
    std::string NickName;
    /// Region chosen with the nickname; also the flag sprite name.
    std::string RegionCode = "000";
    /// Lifetime kills.
    int Kill = 0;
    /// Lifetime head-shot kills.
    int HeadShot = 0;
    /// Lifetime kills of special targets.
    int KillZombie = 0;
    /// The player's role level.
    int RoleLevel = 1;
    /// Level of equipment piece "50001".
    int EquipLevel1 = 1;
    /// Level of equipment piece "50002".
    int EquipLevel2 = 1;
    /// Level of equipment piece "50003".
    int EquipLevel3 = 1;
    /// Level of equipment piece "50004".
    int EquipLevel4 = 1;
    /// Level of equipment piece "50005".
    int EquipLevel5 = 1;
    /// Level selected last on difficulty 1.
    std::string SelectLevelID1 = "81101";
    /// Level selected last on difficulty 2.
    std::string SelectLevelID2 = "82101";
    /// Level selected last on difficulty 3.
    std::string SelectLevelID3 = "83101";
    /// Difficulty (1..3) of the normal level selected.
    int LevelHardNormal = 1;
    /// The selected dungeon level; stored as "DungeonID" and "DungeonRound".
    data::DungeonKey dungeonKey;
    /// Uncharted level selected.
    std::string LevelIDUncharted = "84201";
    /// Difficulty of the uncharted level.
    int LevelHardUncharted = 1;
    /// Uncharted plays used today.
    int UnchartedTimes = 0;
    /// Date text of the last uncharted reset.
    std::string UnchartedDate = "2016-02-01";
    /// Sound switch.
    bool SoundOn = true;
    /// Look sensitivity, 0..1.
    float OpSensitive = 0.5f;
    /// Graphics quality 0, 1 or 2.
    int GraphQuality = 0;
    /// Stored switch nothing else uses.
    int EnableBC = 1;
    /// 1 shows weapon slot 1 first, anything else slot 2.
    int ShowWeapon = 1;
    /// The opening story is still to be shown.
    bool ShowOpenStory = true;
    /// Seconds per energy point regained.
    int EnergyIntervalTime = 300;
    /// Seconds since 1970 of the last energy change.
    long long EnergyLastTime = 0;
    /// Seconds since 1970 of the last purchase poster.
    long long PosterLastTime = 0;
    /// Daily gifts claimed.
    int LoginDays = 0;
    /// Last network date, "yyyy-MM-dd".
    std::string CachedNetTime = "2016-02-01";
    /// Last sequence number handed out to a weapon or mercenary entry.
    int DBSeqID = 10000;
    /// Diamonds gained other than by purchase.
    int FreeDiamond = 0;
    /// Coins gained other than by purchase.
    int FreeCoin = 0;
    /// Remote operation code; 2 stays for good.
    int OpCode = 0;
    /// First hero-weapon purchase made.
    bool IsHeroWeaponBuy1 = false;
    /// Second hero-weapon purchase made.
    bool IsHeroWeaponBuy2 = false;
    /// The hero weapon has been drawn.
    bool IsHeroWeaponDraw = false;
    /// Hot-sale rotations made.
    int HotSellCount = 0;
    /// Seconds since 1970 at which the hot-sale countdown started.
    long long HotSellReadyTime = 0;
    /// Difficulty 1 unlock marker pending.
    bool HardUnlockTip1 = false;
    /// Difficulty 2 unlock marker pending.
    bool HardUnlockTip2 = false;
    /// Difficulty 3 unlock marker pending.
    bool HardUnlockTip3 = false;
    /// The rebate plan has been bought.
    bool IsRebate1 = false;
    /// Rebate diamonds waiting to be drawn.
    int RebateAmount1 = 0;
    /// Seconds since 1970 at which the rebate plan last advanced.
    long long RebateReadyTime = 0;
    /// Times the rating request was accepted.
    int RateTimes = 0;
    /// Pay item "2001" bought.
    bool PayID1_Diamod500_HasBuy = false;
    /// Pay item "2002" bought.
    bool PayID2_Diamod1200_HasBuy = false;
    /// Pay item "2003" bought.
    bool PayID3_Diamod2580_HasBuy = false;
    /// Pay item "2004" bought.
    bool PayID4_Diamod4350_HasBuy = false;
    /// Pay item "2005" bought.
    bool PayID5_Coin68888_HasBuy = false;
    /// Pay item "2006" bought.
    bool PayID6_Coin288888_HasBuy = false;
    /// Pay item "2007" (month card) bought.
    bool PayID7_MonthCard_HasBuy = false;
    /// Pay item "2008" bought.
    bool PayID8_OneKeyReward_HasBuy = false;
    /// Pay item "2009" bought.
    bool PayID9_Revive_HasBuy = false;
    /// Pay item "2010" bought.
    bool PayID10_Newbie_HasBuy = false;
    /// Pay item "2011" bought.
    bool PayID11_Super_HasBuy = false;
    /// Pay item "2012" bought.
    bool PayID12_Supply_HasBuy = false;
    /// Pay item "2013" bought.
    bool PayID13_SWeapon_HasBuy = false;
    /// Pay item "2014" bought.
    bool PayID14_SMerc_HasBuy = false;
    /// Pay item "2015" bought.
    bool PayID15_OneKeyMaxLevel_HasBuy = false;
    /// Pay item "2016" bought.
    bool PayID16_PT_HasBuy = false;
    /// Pay item "2017" bought.
    bool PayID17_Deluxe_HasBuy = false;
    /// Pay item "2018" bought.
    bool PayID18_Senior_HasBuy = false;
    /// Stored counter nothing else uses.
    int FreeHotDiamond = 0;

    /// Fills the record from one object of the section, key by key, by each key's reading rule.
    void LoadData(const nlohmann::json& node);
    /// Every key in order, each value as a JSON text.
    nlohmann::ordered_json ToJson() const;
    /// "Key=value" pairs for logs.
    std::string ToString() const;

    /// The player's totals, built and recalculated on first use, then the same object.
    PlayerTotalData& TotalData();

    /// CachedNetTime as a date (midnight); a text that is no date gives the default date.
    engine::DateTime RoleCachedNetTime() const;
    /// Stores the day of `value`; a new day logs and raises the facade's date-changed event.
    void SetRoleCachedNetTime(engine::DateTime value);

    /// Selected level of difficulty `id` (1..3); another id logs and gives "".
    std::string GetLevelHardById(int id) const;
    /// The selected level of the current normal difficulty.
    std::string GetLevelHardNormal() const;
    /// Stores `level.ID` as the selection of `level.HardLevel`; another difficulty logs and stores nothing.
    void SetLevelHardById(const data::LevelData& level);
    /// Level of equipment piece "50001".."50005"; another id logs and gives 1.
    int GetEquipLevel(const std::string& equipId) const;
    /// Adds n to a piece's level (totals untouched); another id logs and changes nothing.
    void AddEquipLevel(const std::string& equipId, int n);
    /// Raises the sequence counter by one.
    void DBSeqIDIncrement() { ++DBSeqID; }
    /// A remote operation code is set.
    bool HasOpCode() const { return OpCode > 0; }
    /// The remote operation code is the lasting 2.
    bool IsOpCodeTwo() const { return OpCode == 2; }
    /// Role level reaches the dungeon unlock level.
    bool IsRoleLevelAtLeastA() const;
    /// Role level reaches the uncharted unlock level.
    bool IsRoleLevelAtLeastB() const;

private:
    // Totals point back at their record, so a copy of the record (made or assigned) never
    // shares them: it builds its own on first use.
    struct TotalsSlot {
        std::unique_ptr<PlayerTotalData> data;
        TotalsSlot() = default;
        TotalsSlot(const TotalsSlot&) {}
        TotalsSlot& operator=(const TotalsSlot& other);
    };

    int* EquipLevelField(const std::string& equipId);
    TotalsSlot totals_;
};

}  // namespace archive
