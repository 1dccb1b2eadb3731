#pragma once
// The game facade: one instance for the process. It owns the configuration containers, the
// configuration and archive loader and the player archive, holds the game-wide settings and
// raises the game-wide events. Its query and reward operations live in further GameHelper*.cpp
// files next to this one.

#include <memory>
#include <string>
#include <vector>

#include "engine/EnumRegistry.h"
#include "engine/Event.h"
#include "src/core/Dic.h"
#include "src/data/DailyKey.h"
#include "src/data/DungeonKey.h"
#include "src/frontend/GameUIType.h"
#include "src/frontend/TutorialKey.h"

namespace data {
class ChooseCardData;
class DailogueData;
class DailyData;
class DataArchiveLoader;
class DungeonCountData;
class DungeonData;
class DungeonRewardData;
class DungeonRewardList;
class EnemySkinData;
class EquipData;
class HotSellData;
class JackpotAdvData;
class JackpotSingleData;
class LevelData;
class LotteryData;
class MercData;
class MercSkillData;
class MonthCardData;
class PackData;
class PayData;
class PlayerSkinData;
class PropData;
class RandomBoxData;
class RedeemData;
class RoleData;
class ShopWeaponData;
class TaskData;
class VipData;
class WeaponData;
class WeaponFragmentData;
class WeaponStarData;
class WeaponStarUpPriceData;
}  // namespace data
namespace archive {
class PlayerArchive;
}
namespace frontend {
class SpeakerData;
class TutorialData;
}  // namespace frontend

namespace core {

enum class BuyType { All = 0, WeaponBuy = 1, SkinBuy = 2, MercBuy = 3 };
enum class RoleOpType {
    All = 0,
    WeaponAddRemove = 1,
    WeaponEquip = 2,
    SkinAddRemove = 3,
    SkinEquip = 4,
    MercAddRemove = 5,
    MercEquip = 6,
    FragmentAddRemove = 7,
    FragmentAmountChange = 8,
    PropAddRemove = 9,
    PropAmountChange = 10,
    PartAddRemove = 11,
    PartAmountChange = 12
};
enum class RoleStateChangeType { All = 0, RpgChange = 1, GrenadeChange = 2, AidChange = 3, ReviveChange = 4 };
enum class StateChangeType { Refresh = 0, Add = 1, Cost = 2 };
enum class LevelType { Normal = 0, Dungeon = 1, Uncharted = 2 };
using frontend::GameUIType;

template <class V>
using StrDic = Dic<std::string, std::shared_ptr<V>>;

/// The facade.
class GameHelper {
public:
    using Param0ActionDelegate = engine::Event<>;
    using BuyDelegate = engine::Event<BuyType>;
    using RoleOpDelegate = engine::Event<RoleOpType>;
    using RoleStateChangeDelegate = engine::Event<RoleStateChangeType, StateChangeType, int>;
    using IntArgs2Delegate = engine::Event<int, int>;

    /// The single facade, made on first access and never replaced.
    static GameHelper& Instance();
    /// Drops the facade so the next access makes a fresh one (tests only).
    static void ResetForTests();

    GameHelper(const GameHelper&) = delete;
    GameHelper& operator=(const GameHelper&) = delete;
    ~GameHelper();

    // --- configuration containers, filled only by the loader ---
    StrDic<data::PropData> PropDataDic;
    StrDic<data::RandomBoxData> RandomBoxDataDic;
    StrDic<data::LevelData> LevelDataDic;
    StrDic<data::MercData> MercDic;
    StrDic<data::MercSkillData> MercSkillDataDic;
    StrDic<data::WeaponData> WeaponDataDic;
    StrDic<data::WeaponStarData> WeaponStarDataDic;
    StrDic<data::WeaponStarUpPriceData> WeaponStarUpPriceDataDic;
    StrDic<data::ShopWeaponData> ShopWeaponDataDic;
    StrDic<data::WeaponFragmentData> WeaponFragmentDataDic;
    StrDic<data::EquipData> EquipDataDic;
    StrDic<data::EnemySkinData> EnemySkinDataDic;
    StrDic<data::PlayerSkinData> PlayerSkinDataDic;
    Dic<int, std::shared_ptr<data::RoleData>> RoleDataDic;
    StrDic<data::PackData> PackDataDic;
    StrDic<data::TaskData> TaskDataDic;
    Dic<frontend::TutorialKey, std::shared_ptr<frontend::TutorialData>, frontend::TutorialKeyComparer,
        frontend::TutorialKeyComparer>
        TutorialDataDic;
    Dic<data::DailyKey, std::shared_ptr<data::DailyData>, data::DailyKeyComparer, data::DailyKeyComparer> DailyDataDic;
    StrDic<data::RedeemData> RedeemDataDic;
    StrDic<data::DailogueData> StoryDialogDic;
    StrDic<frontend::SpeakerData> StoryDialogSpeakerDic;
    Dic<std::string, StrDic<data::PayData>> BillingDataDic;
    Dic<data::DungeonKey, std::shared_ptr<data::DungeonData>, data::DungeonKeyComparer, data::DungeonKeyComparer>
        ReplicaDic;
    StrDic<data::DungeonCountData> DungeonCountDataDic;
    Dic<data::DungeonKey, std::shared_ptr<data::DungeonRewardData>, data::DungeonKeyComparer, data::DungeonKeyComparer>
        DungeonRewardDic;
    StrDic<data::DungeonRewardList> DungeonRewardListDic;
    std::vector<std::shared_ptr<data::LotteryData>> LotteryDataList;
    StrDic<data::JackpotSingleData> JackpotSingleDataDic;
    StrDic<data::JackpotAdvData> JackpotAdvDataDic;
    std::vector<std::shared_ptr<data::VipData>> VipDataList;
    std::shared_ptr<data::MonthCardData> MonthCardData;
    std::vector<std::shared_ptr<data::HotSellData>> HotSellDataList;
    std::vector<std::shared_ptr<data::ChooseCardData>> ChooseCardDataList;

    // --- instance state ---
    data::DataArchiveLoader& DataArchiveLoader() { return *dataArchiveLoader_; }
    /// The save state; null until the loader has loaded or created it.
    std::shared_ptr<archive::PlayerArchive> PlayerArchive;
    core::LevelType LevelType = core::LevelType::Normal;
    bool IsArchiveLoaded = false;
    bool IsConvergeFire = false;
    bool HasEquipUpgrade = false;
    bool HasMercLevelUp = false;

    // --- events, in field order ---
    Param0ActionDelegate OnPlayerInfoChanged;
    Param0ActionDelegate OnRoleLevelChanged;
    Param0ActionDelegate OnSettingsChanged;
    Param0ActionDelegate OnPlayerMoneyChangedEvent;
    BuyDelegate BuyWeaponSuccessEvent;
    RoleOpDelegate RoleOpTypeChangedEvent;
    Param0ActionDelegate OnTaskChanged;
    Param0ActionDelegate OnLevelProgressLoaded;
    Param0ActionDelegate OnBattlePropChanged;
    RoleStateChangeDelegate OnRoleStateChanged;
    Param0ActionDelegate OnDailyGiftChanged;
    Param0ActionDelegate OnShopDataLoaded;
    Param0ActionDelegate OnPurchaseDisplayRefresh;
    Param0ActionDelegate OnDungeonSelected;
    Param0ActionDelegate OnUpdatePayHistoryEvent;
    IntArgs2Delegate OnRoleLevelUp;
    Param0ActionDelegate OnVipUpgradeEvent;
    Param0ActionDelegate OnDateChanged;
    Param0ActionDelegate OnCharInfoNoticeChanged;
    Param0ActionDelegate OnRebateChanged;
    Param0ActionDelegate OnNickNameChanged;
    Param0ActionDelegate OnLotteryChanged;
    Param0ActionDelegate ConvergeFireEvent;
    Param0ActionDelegate OnArchiveLoaded;

    // --- static settings ---
    /// The analytics application key, a setting of the build (never logged).
    static std::string StatisticalCode;
    static std::string OperatorType;
    static int VersionCode;
    static std::string Channel;
    static std::string ChannelId;
    static int MenuFrameRate;
    static int BattleFrameRate;
    static GameUIType gameUIType;
    static int AidKitHp;
    static bool ComboResetsOnTypeChange;
    static float LargeScreenInches;
    static int DungeonUnlockLevel;
    static int UnchartedUnlockLevel;
    static int TutorialEndStep;
    static int MercSlot1UnlockLevel;
    static int MercSlot2UnlockLevel;
    static int MercSlot3UnlockLevel;
    static GameUIType OpenUIType;
    static bool IsDungeonContinue;
    static int DungeonStartRound;
    static bool IsDungeonLastRoundCleared;
    static int PosterIntervalSeconds;
    static int UnchartedDailyTimes;
    static std::string RatingLevelId;
    static std::string RatingMenuLevelId;
    static std::string NickNameLevelId;
    static bool IsTestMode;
    static bool IsChannelSP;
    static bool IsPayDataLoading;
    static float Density;
    static float DensityDpi;
    static int WidthPixels;
    static int HeightPixels;
    static float X;
    static float Y;
    static float DpiX;
    static float DpiY;
    static float LengthXY;
    /// The address of the game's social page, a setting of the build.
    static std::string GAME_MAIN_URL;
    /// Reads the build settings (analytics key, social page) from the engine's settings.
    static void ApplyBuildSettings();

    // --- data load and save ---
    /// Loads the tables and the archive once; runs the load completion every time.
    void LoadGameArchive();
    /// The load completion: slot verification, then the fourteen data-loaded events.
    void GameDataLoadedProgress();
    void OnArchiveLoadedCallback();
    /// Writes the main archive file; refused before the load has completed.
    void SaveArchiveToLocal();
    /// Writes the backup archive file; refused before the load has completed.
    void SaveArchiveBackupToLocal();
    void SimLoadPlayerArchive();
    /// Verifies and repairs the four weapon slots after a load.
    void VerifyWeaponArchiveInfo();

    // --- configuration lookups: the record, or null; a miss logs its message + the key ---
    std::shared_ptr<data::PropData> GetPropDataById(const std::string& propId, bool notAllowNull) const;
    std::shared_ptr<data::RandomBoxData> GetRandomBoxData(const std::string& id, bool notAllowNull) const;
    std::shared_ptr<data::EquipData> GetEquipData(const std::string& equipId) const;
    std::shared_ptr<data::WeaponData> GetWeaponBaseData(const std::string& id, bool notAllowNull) const;
    std::shared_ptr<data::WeaponStarData> GetWeaponStarData(const std::string& id, bool notAllowNull) const;
    std::shared_ptr<data::WeaponStarUpPriceData> GetWeaponStarUpPriceData(const std::string& id, bool notAllowNull) const;
    std::shared_ptr<data::ShopWeaponData> GetShopWeaponData(const std::string& id, bool notAllowNull) const;
    std::shared_ptr<data::WeaponFragmentData> GetWeaponFragmentDataById(const std::string& id, bool notAllowNull) const;
    std::shared_ptr<data::PlayerSkinData> GetPlayerSkinDataById(const std::string& skinId, bool notAllowNull) const;
    std::shared_ptr<data::EnemySkinData> GetEnemySkinDataById(const std::string& id) const;
    std::shared_ptr<data::MercData> GetMercDataById(const std::string& id, bool notAllowNull) const;
    std::shared_ptr<data::MercSkillData> GetMercSkillData(const std::string& skillId, bool notAllowNull) const;
    std::shared_ptr<data::TaskData> GetTaskDataById(const std::string& id) const;
    std::shared_ptr<frontend::TutorialData> GetTutorialData(const frontend::TutorialKey& key, bool notAllowNull) const;
    std::shared_ptr<data::DailogueData> GetDailogueData(const std::string& id) const;
    std::shared_ptr<frontend::SpeakerData> GetSpeakerData(const std::string& id) const;
    std::shared_ptr<data::DungeonCountData> GetDungeonCountData(const std::string& id, bool notAllowNull) const;
    std::shared_ptr<data::DungeonRewardList> GetDungeonRewardList(const std::string& id) const;

    // --- level selection and progress (GameHelperLevels.cpp) ---
    bool LevelTypeIsNormal() const { return LevelType == core::LevelType::Normal; }
    bool LevelTypeIsDungeon() const { return LevelType == core::LevelType::Dungeon; }
    bool LevelTypeIsUncharted() const { return LevelType == core::LevelType::Uncharted; }
    /// Plays a normal level next: it becomes its difficulty's chosen level.
    void SelectNormalLevel(const data::LevelData& level);
    /// Plays an uncharted level next.
    void SetLevelData(const data::LevelData& levelData);
    /// Plays a dungeon round next; raises OnDungeonSelected.
    void SelectDungeon(const data::DungeonKey& key);
    /// The level of the current kind, or null.
    std::shared_ptr<data::LevelData> GetCurrentLevelData() const;
    /// The dungeon record of the role record's dungeon key, or null (logged).
    std::shared_ptr<data::DungeonData> GetCurrentDungeonData() const;
    /// The level record, or null ("未检索到关卡数据！" + id, information level).
    std::shared_ptr<data::LevelData> GetLevelDataById(const std::string& levelId) const;
    /// The first level, in table order, of that difficulty and number, or null.
    std::shared_ptr<data::LevelData> GetLevelData(int hardLevel, int level, bool logEnable) const;
    std::shared_ptr<data::DungeonData> GetGungeonData(const data::DungeonKey& key, bool logEnable) const;
    /// The unlock rule; may set the level's UnLock, never clears it.
    bool IsLevelUnlocked(const data::LevelData& level) const;
    bool CheckUnlockCondition(int kind, int arg) const;
    void UnlockLevel(const std::string& levelId) const;
    /// The next level of the current level's difficulty (null when none) and whether it is unlocked.
    bool TryGetNextLevel(std::shared_ptr<data::LevelData>& next) const;
    bool SelectNextLevel();
    /// The level whose scene is running, selecting its kind.
    std::shared_ptr<data::LevelData> GetLevelDataBySceneName(const std::string& sceneName);

    // --- role queries ---
    /// The role table row of the role record's level, or null.
    std::shared_ptr<data::RoleData> GetRoleData() const;
    /// The role table row of `level`, or null ("未检索到主角属性数据！" + level, warning).
    std::shared_ptr<data::RoleData> GetRoleDataInternal(int level) const;
    /// Raises the role record's sequence counter and returns it as decimal text.
    std::string DBSeqIDIncrement();

    // --- event raisers ---
    void PlayerMoneyChangedEvent() { OnPlayerMoneyChangedEvent.Raise(); }
    void RaisePlayerInfoChanged() { OnPlayerInfoChanged.Raise(); }
    void Callback1006() { OnRoleLevelChanged.Raise(); }
    void RaiseRoleLevelUp(int oldLevel, int newLevel) { OnRoleLevelUp.Raise(oldLevel, newLevel); }
    void RaiseSettingsChanged() { OnSettingsChanged.Raise(); }
    void OnBuySuccess(BuyType type) { BuyWeaponSuccessEvent.Raise(type); }
    void OnRoleOpTypeChanged(RoleOpType type) { RoleOpTypeChangedEvent.Raise(type); }
    void Callback1008() { OnTaskChanged.Raise(); }
    void RaiseRoleStateChanged(RoleStateChangeType a, StateChangeType b, int value) { OnRoleStateChanged.Raise(a, b, value); }
    void RaiseDailyGiftChanged() { OnDailyGiftChanged.Raise(); }
    void OnUpdatePayHistory() { OnUpdatePayHistoryEvent.Raise(); }
    void OnVipUpgradeCallback() { OnVipUpgradeEvent.Raise(); }
    void Callback1007() { OnDateChanged.Raise(); }
    void RaiseCharInfoNoticeChanged() { OnCharInfoNoticeChanged.Raise(); }
    void RaiseRebateChanged() { OnRebateChanged.Raise(); }
    void RaiseNickNameChanged() { OnNickNameChanged.Raise(); }
    void RaiseLotteryChanged() { OnLotteryChanged.Raise(); }
    void OnConvergeFire() { ConvergeFireEvent.Raise(); }

private:
    GameHelper();
    std::unique_ptr<data::DataArchiveLoader> dataArchiveLoader_;
};

}  // namespace core

LS_ENUM(core::BuyType, All, WeaponBuy, SkinBuy, MercBuy);
LS_ENUM(core::RoleOpType, All, WeaponAddRemove, WeaponEquip, SkinAddRemove, SkinEquip, MercAddRemove, MercEquip,
        FragmentAddRemove, FragmentAmountChange, PropAddRemove, PropAmountChange, PartAddRemove, PartAmountChange);
LS_ENUM(core::RoleStateChangeType, All, RpgChange, GrenadeChange, AidChange, ReviveChange);
LS_ENUM(core::StateChangeType, Refresh, Add, Cost);
LS_ENUM(core::LevelType, Normal, Dungeon, Uncharted);
