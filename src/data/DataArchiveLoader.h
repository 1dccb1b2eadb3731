#pragma once
// Loads the configuration tables and the player archive, and writes the archive files.
//
// The configuration half reads the 31 tables in a fixed order into the facade's containers and
// keeps no state of its own but whether the last load failed (the exit code tells it). A bad table (missing, not a JSON array of row objects, a repeated
// key, a dungeon's reward rows split apart) stops the load with one error line naming the table
// and the reason; what the load had filled is cleared again, so the game never runs on half a
// configuration.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace archive {
class ArchiveFiles;
class PlayerArchive;
}  // namespace archive

namespace data {

class DungeonData;

/// The configuration and player-archive loader the facade owns.
class DataArchiveLoader {
public:
    /// The configuration tables in their fixed order, then the player archive; false when a
    /// table stopped the load (its error is logged and the containers it had filled are empty)
    /// or the player archive could not be loaded safely.
    bool LoadGameData();
    /// True once a LoadGameData call has failed and none has succeeded since.
    bool LoadFailed() const { return loadFailed_; }
    /// True when the last write of the main archive file (SaveArchiveToLocal) failed.
    bool MainSaveFailed() const { return mainSaveFailed_; }
    /// The billing-table resource names, one per payment SDK id the host reports (names that
    /// would leave the resource root, and repeats, are refused and logged).
    std::vector<std::string> GetPaySdkIds() const;
    /// "Datas/bin_pays" followed by the host's payment SDK id.
    std::string GetPayCfgRootPath1() const;
    /// "Datas/bin_pays" followed by the host's third-party payment SDK id.
    std::string GetPayRootPath3rd() const;

    // --- the player archive ---
    // One encrypted file of 17 sections in the private storage folder, a backup written when a
    // level starts and a cloud copy taken over at start-up. The file-level recovery (what is read,
    // what is moved aside) is ArchiveFiles'; this half turns sections into records and back.

    /// The start-up load: cloud copy, main file, backup, a copy kept aside earlier, or a new
    /// player; then the init pass. False, with nothing loaded, when an unreadable copy could not
    /// be moved aside: the game must not save then.
    bool LoadPlayerArchive();
    /// Writes the main archive file.
    void SaveArchiveToLocal();
    /// Writes the backup archive file.
    void SaveArchiveBackupToLocal();
    /// Builds the 17 sections, in their write order, and writes them to the copy `name`.
    bool SaveArchiveToLocalInternal(std::string_view name);
    /// Encrypts and writes one copy from its JSON text; an empty text leaves the file untouched.
    static bool SaveArchiveDataLocal(std::string_view name, std::string text);
    /// The copy's raw text when it exists and is not empty.
    static bool LocalArchiveValid(std::string_view name, std::string& text);
    /// A fresh archive, installed in the facade, then LoadLocalArchive when the copy exists.
    bool Init2LoadLocalArchive(std::string_view name);
    /// LocalArchiveValid, then Load2DecryptArchive.
    bool LoadLocalArchive(std::string_view name);
    /// Decrypts and parses a copy's text and fills every section of the current archive.
    bool Load2DecryptArchive(std::string_view name, const std::string& text);
    /// Fills a new player's archive from the default archive resources.
    void LoadPlayerArchiveDataFirst();
    /// The archive's init pass.
    void InitPlayerArchive();
    /// Reads the main file (or, failing that, the backup) into LocalArchiveSimJson without touching
    /// the live archive or any file; false when neither could be read.
    bool SimLoadPlayerArchiveCloud();
    /// The decrypted text of the last simulated cloud read; empty until one succeeded.
    const std::string& LocalArchiveSimJson() const { return localArchiveSimJson_; }
    /// The archive the loader filled last (the facade's archive).
    const std::shared_ptr<archive::PlayerArchive>& GetPlayerArchive() const { return m_PlayerArchive; }

    /// Fills the current archive from a parsed archive object: a section that is missing, or not an
    /// array, comes from its default resource; a present section, even an empty one, is kept.
    void LoadArchiveSections(const nlohmann::json& root);
    /// The 17 sections of the current archive in their write order.
    nlohmann::ordered_json ArchiveToJson() const;

    // Per section: cache (records from a JSON array), load-to-cache (from a JSON text), to-JSON.
    void CacheRoleDataArchive(const nlohmann::json& array);
    void Load2CacheRoleDataArchive(const std::string& text);
    void RoleData2Json(nlohmann::ordered_json& root) const;
    void CacheMercenaryData(const nlohmann::json& array);
    void Load2CacheMercenaryData(const std::string& text);
    void MercData2Json(nlohmann::ordered_json& root) const;
    void CacheNewTaskData(const nlohmann::json& array);
    void Load2CacheNewTaskData(const std::string& text);
    void TaskData2Json(nlohmann::ordered_json& root) const;
    void CacheWeaponData(const nlohmann::json& array);
    void Load2CacheWeaponData(const std::string& text);
    void WeaponData2Json(nlohmann::ordered_json& root) const;
    void CachePropData(const nlohmann::json& array);
    void Load2CachePropData(const std::string& text);
    void PropData2Json(nlohmann::ordered_json& root) const;
    void CachePlayerSkinData(const nlohmann::json& array);
    void Load2CachePlayerSkinData(const std::string& text);
    void PlayerSkinData2Json(nlohmann::ordered_json& root) const;
    void CacheLevelData(const nlohmann::json& array);
    void Load2CacheLevelData(const std::string& text);
    void LevelData2Json(nlohmann::ordered_json& root) const;
    void CacheTutorialData(const nlohmann::json& array);
    void Load2CacheTutorialData(const std::string& text);
    void TutorialData2Json(nlohmann::ordered_json& root) const;
    void CacheDailyData(const nlohmann::json& array);
    void Load2CacheDailyData(const std::string& text);
    void DailyData2Json(nlohmann::ordered_json& root) const;
    void CacheRedeemData(const nlohmann::json& array);
    void Load2CacheRedeemData(const std::string& text);
    void RedeemData2Json(nlohmann::ordered_json& root) const;
    void CacheDailogueData(const nlohmann::json& array);
    void Load2CacheDailogueData(const std::string& text);
    void DailogueData2Json(nlohmann::ordered_json& root) const;
    void CacheDungeonData(const nlohmann::json& array);
    void Load2CacheDungeonData(const std::string& text);
    void DungeonData2Json(nlohmann::ordered_json& root) const;
    void CacheDungeonRewardData(const nlohmann::json& array);
    void Load2CacheDungeonRewardData(const std::string& text);
    void DungeonRewardData2Json(nlohmann::ordered_json& root) const;
    void CacheLotteryData(const nlohmann::json& array);
    void Load2CacheLotteryData(const std::string& text);
    void LotteryData2Json(nlohmann::ordered_json& root) const;
    void CacheVipData(const nlohmann::json& array);
    void Load2CacheVipData(const std::string& text);
    void VipData2Json(nlohmann::ordered_json& root) const;
    void CacheMonthCardData(const nlohmann::json& array);
    void Load2CacheMonthCardData(const std::string& text);
    void MonthCardData2Json(nlohmann::ordered_json& root) const;
    void CacheAnalyseData(const nlohmann::json& array);
    void Load2CacheAnalyseData(const std::string& text);
    void AnalyseData2Json(nlohmann::ordered_json& root) const;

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
    // A fresh, empty archive becomes the loader's and the facade's.
    void NewPlayerArchive();

    std::shared_ptr<archive::PlayerArchive> m_PlayerArchive;
    std::string localArchiveSimJson_;
    bool loadFailed_ = false;
    bool mainSaveFailed_ = false;
};

}  // namespace data
