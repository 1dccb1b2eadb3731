#pragma once
// Loads the configuration tables and the player archive, and writes the archive files.
//
// The configuration half reads the 31 tables in a fixed order into the facade's containers and
// keeps no state of its own. A bad table (missing, not a JSON array of row objects, a repeated
// key, a dungeon's reward rows split apart) stops the load with one error line naming the table
// and the reason; what the load had filled is cleared again, so the game never runs on half a
// configuration.

#include <string>
#include <vector>

namespace data {

class DungeonData;

/// The configuration and player-archive loader the facade owns.
class DataArchiveLoader {
public:
    /// The configuration tables in their fixed order, then the player archive; false when a
    /// table stopped the load (its error is logged and the containers it had filled are empty).
    bool LoadGameData();
    /// The billing-table resource names, one per payment SDK id the host reports (names that
    /// would leave the resource root, and repeats, are refused and logged).
    std::vector<std::string> GetPaySdkIds() const;
    /// "Datas/bin_pays" followed by the host's payment SDK id.
    std::string GetPayCfgRootPath1() const;
    /// "Datas/bin_pays" followed by the host's third-party payment SDK id.
    std::string GetPayRootPath3rd() const;

    /// Writes the main archive file.
    void SaveArchiveToLocal();
    /// Writes the backup archive file.
    void SaveArchiveBackupToLocal();
    /// Reads the cloud copy into the player archive.
    void SimLoadPlayerArchiveCloud();

private:
    bool LoadPropData();
    bool LoadRandomBoxData();
    bool LoadRoleData();
    bool LoadEnemySkinData();
    bool LoadPlayerSkinData();
    bool LoadEquipData();
    bool LoadPackData();
    bool LoadMercData();
    bool LoadMercSkillData();
    bool LoadWeaponData();
    bool LoadWeaponStarData();
    bool LoadWeaponStarUpPriceData();
    bool LoadShopWeaponData();
    bool LoadWeaponFragmentData();
    bool LoadLevelData();
    bool LoadTaskData();
    bool LoadTutorialData();
    bool LoadDailyPackData();
    bool LoadRedemptionCodeData();
    bool LoadingStoryDialogData();
    bool LoadStoryDialogSpeakerData();
    bool LoadBillingData();
    bool LoadDungeonData();
    bool LoadDungeonRewardData();
    bool LoadLotteryData();
    bool LoadJackpotSingleData();
    bool LaodJackpotAdvData();
    bool LoadVipData();
    bool LoadMonthCardData();
    bool LoadHotSellData();
    bool LoadChooseCardData();
    // Counts one more round of the record's dungeon in the facade's dungeon counts.
    void CountDungeonRounds(const DungeonData& record);
    // The player-archive step that follows the tables; false when it could not load.
    bool LoadPlayerArchive();
};

}  // namespace data
