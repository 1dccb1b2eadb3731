// The facade installs the hooks the tables and the archive call: each forwards, in one line, to
// the facade member of the same name.

#include "src/core/FacadeHooks.h"
#include "src/core/GameHelper.h"

namespace core {
namespace {
// Fetches the instance anew at each hook call. The hooks therefore hold no facade pointer, and
// setting them up does not touch the facade; the first call does.
GameHelper& Facade() { return GameHelper::Instance(); }
}  // namespace

// Constant-initialised, so they hold before any start-up code runs.
data::GameTables& (*FacadeHooks::Tables)() = []() -> data::GameTables& { return Facade(); };
// The return type must be spelled out: a lambda without it would return by value and would not
// convert to this pointer type, which returns a reference.
data::DataArchiveLoader& (*FacadeHooks::DataArchiveLoader)() = []() -> data::DataArchiveLoader& {
    return Facade().DataArchiveLoader();
};
// Gives out the facade's own shared pointer by reference, so assigning through this hook replaces
// the archive for the whole facade. Copy the pointer to keep the present archive alive across such
// a change.
std::shared_ptr<archive::PlayerArchive>& (*FacadeHooks::PlayerArchive)() =
    []() -> std::shared_ptr<archive::PlayerArchive>& { return Facade().PlayerArchive; };
// A copy of the flag at the moment of the call; unlike the archive pointer above, it can't be
// changed through its hook.
bool (*FacadeHooks::IsArchiveLoaded)() = [] { return Facade().IsArchiveLoaded; };
void (*FacadeHooks::SaveArchiveToLocal)() = [] { Facade().SaveArchiveToLocal(); };
std::string (*FacadeHooks::DBSeqIDIncrement)() = [] { return Facade().DBSeqIDIncrement(); };

// OnMiss is passed through unchanged here and in the hooks below that take it, so the calling
// table decides whether a miss is logged.
std::shared_ptr<data::PropData> (*FacadeHooks::GetPropDataById)(const std::string&, OnMiss) =
    [](const std::string& propId, OnMiss onMiss) { return Facade().GetPropDataById(propId, onMiss); };
std::shared_ptr<data::RandomBoxData> (*FacadeHooks::GetRandomBoxData)(const std::string&, OnMiss) =
    [](const std::string& id, OnMiss onMiss) { return Facade().GetRandomBoxData(id, onMiss); };
// Takes no OnMiss because the facade's lookup has none: a missing equip id is logged each time, at
// info level.
std::shared_ptr<data::EquipData> (*FacadeHooks::GetEquipData)(const std::string&) =
    [](const std::string& equipId) { return Facade().GetEquipData(equipId); };
std::shared_ptr<data::WeaponData> (*FacadeHooks::GetWeaponBaseData)(const std::string&, OnMiss) =
    [](const std::string& id, OnMiss onMiss) { return Facade().GetWeaponBaseData(id, onMiss); };
std::shared_ptr<data::WeaponStarData> (*FacadeHooks::GetWeaponStarData)(const std::string&, OnMiss) =
    [](const std::string& id, OnMiss onMiss) { return Facade().GetWeaponStarData(id, onMiss); };
std::shared_ptr<data::PlayerSkinData> (*FacadeHooks::GetPlayerSkinDataById)(const std::string&, OnMiss) =
    [](const std::string& skinId, OnMiss onMiss) { return Facade().GetPlayerSkinDataById(skinId, onMiss); };
// Expects a mercenary's base id. The MercID in an archive record names a star row and belongs to a
// different table.
std::shared_ptr<data::MercData> (*FacadeHooks::GetMercDataById)(const std::string&, OnMiss) =
    [](const std::string& id, OnMiss onMiss) { return Facade().GetMercDataById(id, onMiss); };
// The facade has two overloads of this name; the string argument selects the one that takes a
// skill id rather than a mercenary row.
std::shared_ptr<data::MercSkillData> (*FacadeHooks::GetMercSkillData)(const std::string&, OnMiss) =
    [](const std::string& skillId, OnMiss onMiss) { return Facade().GetMercSkillData(skillId, onMiss); };
std::shared_ptr<data::TaskData> (*FacadeHooks::GetTaskDataById)(const std::string&) =
    [](const std::string& id) { return Facade().GetTaskDataById(id); };
std::shared_ptr<data::DungeonCountData> (*FacadeHooks::GetDungeonCountData)(const std::string&, OnMiss) =
    [](const std::string& id, OnMiss onMiss) { return Facade().GetDungeonCountData(id, onMiss); };
std::shared_ptr<data::VipData> (*FacadeHooks::GetVipData)(int) = [](int vipLevel) {
    return Facade().GetVipData(vipLevel);
};
std::shared_ptr<data::RoleData> (*FacadeHooks::GetRoleData)() = [] { return Facade().GetRoleData(); };
std::shared_ptr<data::RoleData> (*FacadeHooks::GetRoleDataInternal)(int) = [](int level) {
    return Facade().GetRoleDataInternal(level);
};
std::string (*FacadeHooks::GetItemName)(const std::string&) = [](const std::string& id) {
    return Facade().GetItemName(id);
};

// Depends on the facade's LevelType as well as on the archive: the same role record can give a
// campaign, uncharted or dungeon level. Null when the role record is not available.
std::shared_ptr<data::LevelData> (*FacadeHooks::GetCurrentLevelData)() = [] { return Facade().GetCurrentLevelData(); };
// `next` is cleared first and may be set even when the result is false: that is the case of a next
// level that exists but is locked. Test the result, not the pointer, before entering it.
bool (*FacadeHooks::TryGetNextLevel)(std::shared_ptr<data::LevelData>&) = [](std::shared_ptr<data::LevelData>& next) {
    return Facade().TryGetNextLevel(next);
};
// Not a pure query: asking can create a missing progress record and can set its unlock flag.
bool (*FacadeHooks::IsLevelUnlocked)(const data::LevelData&) = [](const data::LevelData& level) {
    return Facade().IsLevelUnlocked(level);
};
// This hook, the one below it and the IsPayDataLoading and IsChannelSP hooks read static members,
// so they don't need the facade instance. The value is read at the call, not when the hook is set
// up.
int (*FacadeHooks::DungeonUnlockLevel)() = [] { return GameHelper::DungeonUnlockLevel; };
int (*FacadeHooks::UnchartedUnlockLevel)() = [] { return GameHelper::UnchartedUnlockLevel; };

bool (*FacadeHooks::IsPayDataLoading)() = [] { return GameHelper::IsPayDataLoading; };
bool (*FacadeHooks::IsChannelSP)() = [] { return GameHelper::IsChannelSP; };
std::string (*FacadeHooks::CurrencyCodeByI18n)() = [] { return Facade().CurrencyCodeByI18n(); };
float (*FacadeHooks::GetPriceRatio)() = [] { return Facade().GetPriceRatio(); };

void (*FacadeHooks::RaiseRoleStateChanged)(RoleStateChangeType, StateChangeType, int) =
    [](RoleStateChangeType a, StateChangeType b, int value) { Facade().RaiseRoleStateChanged(a, b, value); };
// Both parameters are int, so the compiler can't catch a swap: the old level comes first.
void (*FacadeHooks::RaiseRoleLevelUp)(int, int) = [](int oldLevel, int newLevel) {
    Facade().RaiseRoleLevelUp(oldLevel, newLevel);
};
void (*FacadeHooks::RaisePlayerInfoChanged)() = [] { Facade().RaisePlayerInfoChanged(); };
void (*FacadeHooks::Callback1006)() = [] { Facade().Callback1006(); };
void (*FacadeHooks::Callback1008)() = [] { Facade().Callback1008(); };

}  // namespace core
