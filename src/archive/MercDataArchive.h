#pragma once
// One owned mercenary of the save archive: mercenary and star, level and experience, fielding
// slot, carried weapon entry and the levels of its five equipment pieces. Stored as one object
// of "Datas/bin_archive_mercenary". Owns its derived fighting values, built on first use.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "src/archive/MercTotals.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/data/TotalData.h"

namespace data {
class WeaponStarData;
}

namespace archive {

/// A mercenary's slot when fielded.
enum class MercType { None = 0, No1 = 1, No2 = 2, No3 = 3, No4 = 4 };

/// One owned mercenary.
class MercDataArchive {
public:
    /// Key of the entry in the archive.
    std::string SeqID;
    /// Base mercenary id followed by the star in two digits.
    std::string MercID;
    /// The mercenary is fielded.
    bool Equip = false;
    /// Slot when fielded.
    MercType EquipNo = MercType::None;
    /// Count given when the entry was added.
    int Amount = 0;
    /// Mercenary level.
    int Level = 0;
    /// Experience towards the next level.
    int Exp = 0;
    /// Star of an entry written in the older short-id form; kept only to convert it.
    int StarInV228 = 1;
    /// The mercenary carries a weapon entry.
    bool WeaponEquip = false;
    /// Sequence id of the carried weapon entry.
    std::string WeaponSeqID;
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

    /// Fills the entry from one section object, then converts an older short MercID.
    void SetData(const nlohmann::json& node);
    /// Same as SetData(node).
    void LoadData(const nlohmann::json& node) { SetData(node); }
    /// The section object, every value as text.
    nlohmann::ordered_json ToJson() const;
    /// Name=value pairs for logging.
    std::string ToString() const;
    /// Sets sequence id, mercenary id, amount, level and fielding; the rest keeps its defaults.
    void InitData(const std::string& seqID, const std::string& mercID, int amount, int level, bool fielded);

    /// The player archive's weapon map, used to find and release the carried weapon entry.
    void SetWeaponLookup(WeaponLookup lookup) { weaponLookup_ = std::move(lookup); }

    /// The derived fighting values; made and recalculated once on first use.
    const data::TotalData& TotalData();
    /// Hit points and defence of the last recalculation (TotalData has no place for them).
    const MercTotals& TotalExtras();
    /// Recalculates the derived values (made first when needed).
    void RecalculateTotals();

    /// Selection mark of the mercenary selection screen.
    bool IsSelected() const { return isSelected_; }
    /// Sets the selection mark.
    void SetIsSelected(bool value) { isSelected_ = value; }

    /// Fields the mercenary at `slot`.
    void EquipMerc(MercType slot);
    /// Unfields the mercenary and takes off its weapon.
    void UnEquipMerc();
    /// Gives the mercenary the weapon entry `weaponSeqId` (marks on the weapon are the caller's).
    void EquipWeapon(const std::string& weaponSeqId);
    /// Releases the carried weapon entry (when it still exists) and clears the weapon fields.
    void TakeOffWeapon();
    /// The carried weapon entry, or null when none is carried or it is gone.
    WeaponDataArchive* GetWeaponDataEquip() const;
    /// Star row of the weapon the mercenary fights with: the carried one, else its table default.
    std::shared_ptr<data::WeaponStarData> GetMercWeaponStarData() const;

    /// Level of equipment piece "50001".."50005"; another id logs and gives 1.
    int GetEquipLevel(const std::string& equipId) const;
    /// Adds experience and levels up; true when the level rose.
    bool AddMercExp(int exp);
    /// Levels up while `exp` covers the next step; returns the rest.
    int LevelUpByExp(int exp);
    /// Moves to the next star when the star table has it; false (nothing changed) otherwise.
    bool StarUp();

    /// A stored slot number as a slot: 1..4 stay, anything else is None.
    static MercType ToMercType(int value);

private:
    WeaponLookup weaponLookup_;
    std::optional<data::TotalData> totalData_;
    MercTotals totalExtras_;
    bool isSelected_ = false;
};

}  // namespace archive
