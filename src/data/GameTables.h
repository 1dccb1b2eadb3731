/*
 * Holds the loaded rows in one plain struct of containers with no logic of its own. Most tables
 * are dictionaries for lookup by id or by a composite key, while a few are vectors walked in
 * order, and one is a single record. Rows are held by shared pointers, so a caller that keeps one
 * keeps the row alive even after its table is cleared.
 */
#pragma once
// The configuration containers: every table the loader fills, keyed as the game looks rows up.
// The facade owns them (it derives from this) and the loader fills them; the tables and the
// archive reach them through core::FacadeHooks::Tables without including the facade.

#include <memory>
#include <string>
#include <vector>

#include "src/core/Dic.h"
#include "src/data/DailyKey.h"
#include "src/data/DungeonKey.h"
#include "src/data/TutorialKey.h"

namespace data {

// Forward declarations are enough because the containers hold only pointers to rows. Code that
// reads a row's fields must include that row's own header.
class ChooseCardData;
class DailogueData;
class DailyData;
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
class SpeakerData;
class TaskData;
class TutorialData;
class VipData;
class WeaponData;
class WeaponFragmentData;
class WeaponStarData;
class WeaponStarUpPriceData;

/// The loaded tables, filled only by the loader.
struct GameTables {
    core::StrDic<data::PropData> PropDataDic;
    core::StrDic<data::RandomBoxData> RandomBoxDataDic;
    core::StrDic<data::LevelData> LevelDataDic;
    core::StrDic<data::MercData> MercDic;
    core::StrDic<data::MercSkillData> MercSkillDataDic;
    core::StrDic<data::WeaponData> WeaponDataDic;
    core::StrDic<data::WeaponStarData> WeaponStarDataDic;
    core::StrDic<data::WeaponStarUpPriceData> WeaponStarUpPriceDataDic;
    core::StrDic<data::ShopWeaponData> ShopWeaponDataDic;
    core::StrDic<data::WeaponFragmentData> WeaponFragmentDataDic;
    core::StrDic<data::EquipData> EquipDataDic;
    core::StrDic<data::EnemySkinData> EnemySkinDataDic;
    core::StrDic<data::PlayerSkinData> PlayerSkinDataDic;
    // Keyed by a number, not by text, so a text id has to be converted before a lookup here.
    core::Dic<int, std::shared_ptr<data::RoleData>> RoleDataDic;
    core::StrDic<data::PackData> PackDataDic;
    core::StrDic<data::TaskData> TaskDataDic;
    // The composite keys pass their comparer for both of Dic's last parameters; the text and int
    // keys rely on the defaults.
    core::Dic<data::TutorialKey, std::shared_ptr<data::TutorialData>, data::TutorialKeyComparer,
        data::TutorialKeyComparer>
        TutorialDataDic;
    core::Dic<data::DailyKey, std::shared_ptr<data::DailyData>, data::DailyKeyComparer, data::DailyKeyComparer> DailyDataDic;
    core::StrDic<data::RedeemData> RedeemDataDic;
    core::StrDic<data::DailogueData> StoryDialogDic;
    core::StrDic<data::SpeakerData> StoryDialogSpeakerDic;
    // Two levels: the outer text key selects an inner dictionary of pay rows, so a lookup can miss
    // at either level.
    core::Dic<std::string, core::StrDic<data::PayData>> BillingDataDic;
    core::Dic<data::DungeonKey, std::shared_ptr<data::DungeonData>, data::DungeonKeyComparer, data::DungeonKeyComparer>
        ReplicaDic;
    core::StrDic<data::DungeonCountData> DungeonCountDataDic;
    // Uses the same key type as ReplicaDic, so the key that finds a dungeon can also be used to
    // look for its reward row.
    core::Dic<data::DungeonKey, std::shared_ptr<data::DungeonRewardData>, data::DungeonKeyComparer, data::DungeonKeyComparer>
        DungeonRewardDic;
    core::StrDic<data::DungeonRewardList> DungeonRewardListDic;
    // A vector has no key: it keeps the order of insertion and lets equal rows stand side by side.
    std::vector<std::shared_ptr<data::LotteryData>> LotteryDataList;
    core::StrDic<data::JackpotSingleData> JackpotSingleDataDic;
    core::StrDic<data::JackpotAdvData> JackpotAdvDataDic;
    std::vector<std::shared_ptr<data::VipData>> VipDataList;
    // Null until the loader sets it. The field shares its type's name, so the data:: qualifier is
    // needed to name the type inside this struct.
    std::shared_ptr<data::MonthCardData> MonthCardData;
    std::vector<std::shared_ptr<data::HotSellData>> HotSellDataList;
    std::vector<std::shared_ptr<data::ChooseCardData>> ChooseCardDataList;
};

}  // namespace data
