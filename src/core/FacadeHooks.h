#pragma once
// The facade services that the configuration tables and the player archive use. Those
// subsystems sit below the facade and never include it; they call these hooks. The facade's
// own source installs them (GameHelperHooks.cpp), each forwarding to the facade member of the
// same name, so they answer from the first call on.

#include <memory>
#include <string>

#include "src/core/OnMiss.h"
#include "src/core/RoleStateChange.h"

namespace archive {
class PlayerArchive;
}
namespace data {
class DataArchiveLoader;
class DungeonCountData;
class EquipData;
struct GameTables;
class LevelData;
class MercData;
class MercSkillData;
class PlayerSkinData;
class PropData;
class RandomBoxData;
class RoleData;
class TaskData;
class VipData;
class WeaponData;
class WeaponStarData;
}  // namespace data

namespace core {

/// Hooks into the facade, installed by the facade.
struct FacadeHooks {
    // --- the loaded tables, the loader and the save state ---
    static data::GameTables& (*Tables)();
    static data::DataArchiveLoader& (*DataArchiveLoader)();
    /// The facade's save state; null until the loader has loaded or created it.
    static std::shared_ptr<archive::PlayerArchive>& (*PlayerArchive)();
    static bool (*IsArchiveLoaded)();
    static void (*SaveArchiveToLocal)();
    static std::string (*DBSeqIDIncrement)();

    // --- lookups: the record, or null; a miss logs as the facade's lookup does ---
    static std::shared_ptr<data::PropData> (*GetPropDataById)(const std::string& propId, OnMiss onMiss);
    static std::shared_ptr<data::RandomBoxData> (*GetRandomBoxData)(const std::string& id, OnMiss onMiss);
    static std::shared_ptr<data::EquipData> (*GetEquipData)(const std::string& equipId);
    static std::shared_ptr<data::WeaponData> (*GetWeaponBaseData)(const std::string& id, OnMiss onMiss);
    static std::shared_ptr<data::WeaponStarData> (*GetWeaponStarData)(const std::string& id, OnMiss onMiss);
    static std::shared_ptr<data::PlayerSkinData> (*GetPlayerSkinDataById)(const std::string& skinId, OnMiss onMiss);
    static std::shared_ptr<data::MercData> (*GetMercDataById)(const std::string& id, OnMiss onMiss);
    static std::shared_ptr<data::MercSkillData> (*GetMercSkillData)(const std::string& skillId, OnMiss onMiss);
    static std::shared_ptr<data::TaskData> (*GetTaskDataById)(const std::string& id);
    static std::shared_ptr<data::DungeonCountData> (*GetDungeonCountData)(const std::string& id, OnMiss onMiss);
    static std::shared_ptr<data::VipData> (*GetVipData)(int vipLevel);
    static std::shared_ptr<data::RoleData> (*GetRoleData)();
    static std::shared_ptr<data::RoleData> (*GetRoleDataInternal)(int level);
    static std::string (*GetItemName)(const std::string& id);

    // --- levels ---
    static std::shared_ptr<data::LevelData> (*GetCurrentLevelData)();
    static bool (*TryGetNextLevel)(std::shared_ptr<data::LevelData>& next);
    static bool (*IsLevelUnlocked)(const data::LevelData& level);
    static int (*DungeonUnlockLevel)();
    static int (*UnchartedUnlockLevel)();

    // --- prices ---
    static bool (*IsPayDataLoading)();
    static bool (*IsChannelSP)();
    static std::string (*CurrencyCodeByI18n)();
    static float (*GetPriceRatio)();

    // --- the facade's events ---
    static void (*RaiseRoleStateChanged)(RoleStateChangeType a, StateChangeType b, int value);
    static void (*RaiseRoleLevelUp)(int oldLevel, int newLevel);
    static void (*RaisePlayerInfoChanged)();
    /// Raises OnRoleLevelChanged.
    static void (*Callback1006)();
    /// Raises OnTaskChanged.
    static void (*Callback1008)();
};

}  // namespace core
