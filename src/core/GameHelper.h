#pragma once
// The game facade: one instance for the process. It owns the configuration containers, the
// configuration and archive loader and the player archive, holds the game-wide settings and
// raises the game-wide events. Its query and reward operations live in further GameHelper*.cpp
// files next to this one.
//
// Rules:
// - The facade keeps every member its design names, and no more state. The behaviour of the
//   later subsystems (battle, battle interface, front end, shop, rewards, platform) lives in
//   their own classes; a facade member that belongs to one of them forwards to it in one line,
//   as the item colours forward to shop::WeaponQuality (GameHelperDisplay.cpp).
// - A lookup's miss is said with OnMiss; an operation that needs the archive asks ArchiveLoaded
//   (ArchiveGuard.h) first.

#include <memory>
#include <string>
#include <vector>

#include "engine/EnumRegistry.h"
#include "engine/Event.h"
#include "src/core/Dic.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/OnMiss.h"
#include "src/core/RoleStateChange.h"
#include "src/data/GameTables.h"
#include "src/frontend/GameUIType.h"

namespace data {
class DataArchiveLoader;
enum class LotteryType;
class RewardData;
}  // namespace data
namespace archive {
enum class EquipNoType;
class PlayerArchive;
}
// Used by the equipment, game time and item display operations.
namespace archive {
class MercDataArchive;
class WeaponDataArchive;
}  // namespace archive
namespace data {
class MercStarData;
}
namespace engine {
struct Color;
struct DateTime;
}  // namespace engine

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
enum class LevelType { Normal = 0, Dungeon = 1, Uncharted = 2 };
using frontend::GameUIType;

/// The facade.
class GameHelper : public data::GameTables {
public:
    using Param0ActionDelegate = engine::Event<>;
    using BuyDelegate = engine::Event<BuyType>;
    using RoleOpDelegate = engine::Event<RoleOpType>;
    using RoleStateChangeDelegate = engine::Event<RoleStateChangeType, StateChangeType, int>;
    using IntArgs2Delegate = engine::Event<int, int>;

    /// The single facade, made on first access and never replaced.
    static GameHelper& Instance();
    /// Drops the facade so the next access makes a fresh one, and puts every static setting back
    /// to its default (tests only).
    static void ResetForTests();

    GameHelper(const GameHelper&) = delete;
    GameHelper& operator=(const GameHelper&) = delete;
    ~GameHelper();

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
    /// Shown after the version code on the options page.
    static std::string VersionSuffix;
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
    static int DensityDpi;
    static int WidthPixels;
    static int HeightPixels;
    static int X;
    static int Y;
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
    std::shared_ptr<data::PropData> GetPropDataById(const std::string& propId, OnMiss onMiss) const;
    std::shared_ptr<data::RandomBoxData> GetRandomBoxData(const std::string& id, OnMiss onMiss) const;
    std::shared_ptr<data::EquipData> GetEquipData(const std::string& equipId) const;
    std::shared_ptr<data::WeaponData> GetWeaponBaseData(const std::string& id, OnMiss onMiss) const;
    std::shared_ptr<data::WeaponStarData> GetWeaponStarData(const std::string& id, OnMiss onMiss) const;
    std::shared_ptr<data::WeaponStarUpPriceData> GetWeaponStarUpPriceData(const std::string& id, OnMiss onMiss) const;
    std::shared_ptr<data::ShopWeaponData> GetShopWeaponData(const std::string& id, OnMiss onMiss) const;
    std::shared_ptr<data::WeaponFragmentData> GetWeaponFragmentDataById(const std::string& id, OnMiss onMiss) const;
    std::shared_ptr<data::PlayerSkinData> GetPlayerSkinDataById(const std::string& skinId, OnMiss onMiss) const;
    std::shared_ptr<data::EnemySkinData> GetEnemySkinDataById(const std::string& id) const;
    std::shared_ptr<data::MercData> GetMercDataById(const std::string& id, OnMiss onMiss) const;
    std::shared_ptr<data::MercSkillData> GetMercSkillData(const std::string& skillId, OnMiss onMiss) const;
    std::shared_ptr<data::TaskData> GetTaskDataById(const std::string& id) const;
    std::shared_ptr<data::TutorialData> GetTutorialData(const data::TutorialKey& key, OnMiss onMiss) const;
    std::shared_ptr<data::DailogueData> GetDailogueData(const std::string& id) const;
    std::shared_ptr<data::SpeakerData> GetSpeakerData(const std::string& id) const;
    std::shared_ptr<data::DungeonCountData> GetDungeonCountData(const std::string& id, OnMiss onMiss) const;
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
    std::shared_ptr<data::LevelData> GetLevelData(int hardLevel, int level, OnMiss onMiss) const;
    std::shared_ptr<data::DungeonData> GetGungeonData(const data::DungeonKey& key, OnMiss onMiss) const;
    /// The unlock rule; may set the level's UnLock, never clears it.
    bool IsLevelUnlocked(const data::LevelData& level) const;
    bool CheckUnlockCondition(int kind, int arg) const;
    void UnlockLevel(const std::string& levelId) const;
    /// Sets UnLock of the level's record; an id without a record is only logged.
    void ForceUnlockLevel(const std::string& levelId) const;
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

    // --- rewards and spending by item id (GameHelperRewards.cpp) ---
    /// Grants `amount` of the item; `seqId` gets the sequence id of a new weapon record, else "".
    void GetReward(const std::string& idValue, int amount, int level, ObtainMethodType2 obtainMethodType2,
                   std::string& seqId);
    void AddPropAmount(const std::string& id, int amount, ObtainMethodType2 obtainMethodType2);
    void AddReward(const std::string& idValue, int amount, ObtainMethodType2 obtainMethodType2, std::string& seqId);
    void AddReward(const data::RewardData& reward, ObtainMethodType2 obtainMethodType2);
    /// Takes `count` of the item without testing the balance (callers test first).
    void LostReward(const std::string& propId, int count, ObtainMethodType obtainMethodType);
    /// LostReward for callers that do not test first: false, and no change, when the balance is short.
    bool TryLostReward(const std::string& propId, int count, ObtainMethodType obtainMethodType);
    /// Pays `diamond` coins or diamonds (by `id`) and grants the goods; false, with nothing spent, when
    /// the balance is short, `id` is neither currency or the dispatch cannot grant the goods.
    bool BuyWithCurrency(ObtainMethodType obtainMethod, const std::string& id, int diamond, const std::string& goodsId,
                         int goodsAmount, std::string& seqId);
    bool BuyWithCurrency(ObtainMethodType obtainMethod, const std::string& id, int diamond, const std::string& goodsId,
                         int goodsAmount);
    /// Grants a pay item's rewards; false (logged) when no billing table holds the pay id.
    bool GrantPayRewards(const std::string& payId, ObtainMethodType2 obtainMethodType2);
    void RemoveWeapon(const std::string& weaponId, const std::string& seqId);
    static std::string GetTipsByType(ObtainMethodType type);
    static std::string GetObtainReasonText(ObtainMethodType2 type);
    static bool ObtainMethodType2Valid(ObtainMethodType2 type);

    // --- pay items, recharge, VIP and month card (GameHelperPay.cpp) ---
    /// The pay item of the payment bridge's billing table (the second SDK's with is3rdSdk), or null;
    /// a missing table is logged, a missing item is not.
    std::shared_ptr<data::PayData> GetPayData(const std::string& payId, bool is3rdSdk) const;
    std::shared_ptr<data::PayData> GetPayData(const std::string& payId) const { return GetPayData(payId, false); }
    /// The store currency code of the reference pay item, or "".
    std::string CurrencyCodeByI18n() const;
    /// The store currency code of that pay item, or "".
    std::string CurrencyCodeByI18n(const std::string& payId) const;
    /// The store price prefix of the reference pay item, or "".
    std::string PricePrefixByI18n() const;
    /// The factor of the VIP price display for other store currencies; 1 without the reference item.
    float GetPriceRatio() const;
    /// A real-money purchase of `count` hundredths: adds to the VIP total and lets the rank rise.
    void OnRechargeSuccess(int count);
    /// The VIP row of that rank, or null.
    std::shared_ptr<data::VipData> GetVipData(int vipLevel) const;
    /// The VIP row of the player's rank, or null.
    std::shared_ptr<data::VipData> GetRoleVipData() const;
    /// A month card was bought.
    void AddMonthCardPurchase();
    /// Today's month-card gift was drawn.
    void AddMonthCardDraw();
    // --- end of pay items ---

    // --- lottery draws (GameHelperLottery.cpp) ---
    /// The first lottery row of that kind, or null.
    std::shared_ptr<data::LotteryData> GetLotteryData(data::LotteryType kind) const;
    /// One single draw: the pool rank by the pity rule over the draw counters, then a row of
    /// that rank; null when the kind has no lottery row or the rank no rows. Counting the draw
    /// is the caller's.
    std::shared_ptr<data::JackpotSingleData> GetJackpotSingleData() const;
    /// One ten-draw: the very first draws from rank 5, later ones by the pity rule.
    std::shared_ptr<data::JackpotAdvData> GetJackpotAdvData() const;
    /// A uniformly chosen single-draw row of `rank`; null (logged) when the rank has none.
    std::shared_ptr<data::JackpotSingleData> PickJackpotSingle(int rank) const;
    /// A uniformly chosen ten-draw row of `rank`; null (logged) when the rank has none.
    std::shared_ptr<data::JackpotAdvData> GetJackpotAdvData(int rank) const;
    /// A uniformly chosen card-choice row; null (logged) when the table is empty.
    std::shared_ptr<data::ChooseCardData> GetChooseCardData() const;
    /// The hot-sale row at the role record's HotSellCount, wrapped round; null (logged) when none.
    std::shared_ptr<data::HotSellData> GetCurrentHotSellData() const;

    // weapon slot verification (GameHelperSlots.cpp)
    /// Verifies the slot `equipNoType` holding the sequence id `weaponId`, repairing it in place.
    void VerifyWeaponArchiveInfoById(const std::string& weaponId, archive::EquipNoType equipNoType);
    // --- end of lottery ---

    // --- equipped weapons and mercenaries, game time and daily gifts, item display, device metrics
    //     (GameHelperEquip.cpp, GameHelperDisplay.cpp) ---
    /// The kind of an item id, as an item cell shows it.
    enum class PropType1000 { Unknown = 0, Prop = 1, Weapon = 2, WeaponFragment = 3, Skin = 4, Merc = 5, RandomBox = 6 };

    // gun slots 1 and 2; the role record's ShowWeapon 1 shows slot 1, any other value slot 2
    /// The record of gun slot 1, or null (a miss is logged).
    std::shared_ptr<archive::WeaponDataArchive> WeaponDataArchive() const;
    /// The record of gun slot 2, or null (a miss is logged).
    std::shared_ptr<archive::WeaponDataArchive> GetWeaponDataArchive() const;
    /// The record of the shown gun slot.
    std::shared_ptr<archive::WeaponDataArchive> GetWeaponDataArchiveByShowWeapon() const;
    /// The record of the gun slot that is not shown.
    std::shared_ptr<archive::WeaponDataArchive> GetWeaponDataArchiveNotShown() const;
    /// Puts the record into the shown gun slot.
    void SetShowWeaponSeqId(const std::string& seqId);
    /// Puts the record into the gun slot that is not shown.
    void SetPlayerArchiveWeaponSeqId(const std::string& seqId);
    /// Star record of gun slot 1's weapon, or null; misses are logged.
    std::shared_ptr<data::WeaponStarData> GetWeaponStarDataNo1() const;
    /// GetWeaponStarDataNo1 without logging.
    std::shared_ptr<data::WeaponStarData> FindWeaponStarDataNo1() const;
    /// Star record of gun slot 2's weapon, or null; misses are logged.
    std::shared_ptr<data::WeaponStarData> GetWeaponStarDataNo2() const;
    /// Moves the record to its weapon's next star; false, and no change, when there is none.
    bool CanAdvanceWeapon(archive::WeaponDataArchive& weapon) const;

    // mercenary slots 1 to 4 and the worn skin
    std::shared_ptr<archive::MercDataArchive> GetMercDataArchiveSeqID1() const;
    std::shared_ptr<archive::MercDataArchive> GetMercDataArchiveSeqID2() const;
    std::shared_ptr<archive::MercDataArchive> GetMercDataArchiveSeqID3() const;
    std::shared_ptr<archive::MercDataArchive> GetMercDataArchiveSeqID4() const;
    /// The records of slots 1..4, in slot order, that exist and are fielded.
    std::vector<std::shared_ptr<archive::MercDataArchive>> GetFieldedMercArchives() const;
    bool HasFieldedMerc() const;
    /// The base record of the mercenary's star id, or null (logged unless `onMiss` is Quiet).
    std::shared_ptr<data::MercData> GetMercData(const archive::MercDataArchive& merc, OnMiss onMiss) const;
    /// Removes the mercenary record of that sequence id (spent as star-up material).
    void RemoveMerc(const archive::MercDataArchive& merc);
    /// The skin record of the worn skin, or null (logged).
    std::shared_ptr<data::PlayerSkinData> GetCurrentPlayerSkinData() const;

    // game time and daily gifts (see GameTime)
    static engine::DateTime GetTime(int year, int month, int day, int hour, int minute, int second);
    static engine::DateTime GetYearStart(int year);
    static engine::DateTime GetDateTime();
    /// Whole seconds from GetYearStart(1970) to GetDateTime().
    static long long XXTime();
    /// The role record's cached network date; without a role record, the record's default date.
    engine::DateTime RoleCachedNetTime() const;
    /// Stores the day of `value` in the role record; a new day raises OnDateChanged.
    void SetRoleCachedNetTime(engine::DateTime value);
    /// The daily-gift records of `week`, in a new dictionary (empty when none).
    Dic<data::DailyKey, std::shared_ptr<data::DailyData>, data::DailyKeyComparer, data::DailyKeyComparer>
    GetDailyDataByWeek(int week) const;
    /// The daily-gift record, or null ("未检索到奖励数据！" + the key, warning).
    std::shared_ptr<data::DailyData> GetDailyData(const data::DailyKey& key) const;

    // derived lookups (GameHelperLookups.cpp)
    /// The skill row of the mercenary's Skill.
    std::shared_ptr<data::MercSkillData> GetMercSkillData(const data::MercData& merc, OnMiss onMiss) const;
    /// The mercenary star record of that id, made on demand, or null.
    std::shared_ptr<data::MercStarData> GetMercStarData(const std::string& id, OnMiss onMiss) const;
    /// The tutorial row of the archive's current tutorial key, or null (logged).
    std::shared_ptr<data::TutorialData> GetCurrentTutorialData() const;
    /// Whether the archive's current tutorial key has a row (never logs).
    bool HasCurrentTutorialData() const;

    // item display
    /// Picture, display name and quality colour of an item id, and its kind.
    PropType1000 GetItemDisplayInfo(const std::string& propId, std::string& spriteName, std::string& targetPropName,
                                    engine::Color& color) const;
    /// Picture, amount text (FormatRewardAmount) and quality colour of an amount of an item id.
    PropType1000 GetItemDisplayInfo(const std::string& propId, int amount, std::string& spriteName,
                                    std::string& amountText, engine::Color& color) const;
    /// The amount text of an item cell: the name alone for weapons, skins and mercenaries,
    /// name + "x" + amount for fragments and boxes, "x" + amount otherwise.
    static std::string FormatRewardAmount(PropType1000 kind, const std::string& name, int amount);
    bool IsWeaponItem(const std::string& id) const;
    /// Name of a prop, weapon, skin or mercenary id; "未知物品" otherwise.
    std::string GetItemName(const std::string& id) const;
    /// The application's store page: the build setting "storeUrl" followed by the package id.
    static std::string GetStoreUrl();
    // --- end of equipment and display ---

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
LS_ENUM(core::LevelType, Normal, Dungeon, Uncharted);
