#pragma once
// One owned weapon of the save archive: which weapon star, its level, and where it is equipped
// (a player slot or a mercenary). Stored as one object of "Datas/bin_archive_weapons".

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace archive {

/// Where a weapon entry is equipped.
enum class EquipNoType { None = 0, No1 = 1, No2 = 2, No3 = 3, No4 = 4, No5 = 5, OnMerc = 100 };

/// One owned weapon.
class WeaponDataArchive {
public:
    /// Sequence id of the starting weapon of slot 1.
    static constexpr const char* PREF_WEAPON_SEQ1 = "1";
    /// Sequence id of the starting weapon of slot 2.
    static constexpr const char* PREF_WEAPON_SEQ2 = "2";
    /// Sequence id of the starting weapon of slot 3.
    static constexpr const char* PREF_WEAPON_SEQ3 = "3";
    /// Sequence id of the starting weapon of slot 4.
    static constexpr const char* PREF_WEAPON_SEQ4 = "4";
    /// Weapon star id of the starting weapon of slot 1.
    static constexpr const char* PREF_WEAPON_ID1 = "1100301";
    /// Weapon star id of the starting weapon of slot 2.
    static constexpr const char* PREF_WEAPON_ID2 = "2100801";
    /// Weapon star id of the starting weapon of slot 3.
    static constexpr const char* PREF_WEAPON_ID3 = "3100101";
    /// Weapon star id of the starting weapon of slot 4.
    static constexpr const char* PREF_WEAPON_ID4 = "4100101";

    /// Key of the entry in the archive.
    std::string SeqID;
    /// Weapon star id.
    std::string WeaponID;
    /// Equipped in a player slot or on a mercenary.
    bool Equip = false;
    /// Where it is equipped.
    EquipNoType EquipNo = EquipNoType::None;
    /// Count given when the entry was made.
    int Amount = 0;
    /// Weapon level.
    int Level = 0;
    /// Hidden entry; only stored data sets it.
    bool IsHdieWeapon = false;

    /// Sets the six fields; EquipNo stays.
    void SetData(const std::string& seqID, const std::string& weaponID, int amount, int level, bool equip,
                 bool isHdieWeapon);
    /// Fills the entry from one section object, key by key; bad values fall back by their rule.
    void SetData(const nlohmann::json& node);
    /// Same as SetData(node).
    void LoadData(const nlohmann::json& node) { SetData(node); }
    /// The section object, every value as text.
    nlohmann::ordered_json ToJson() const;
    /// Name=value pairs for logging.
    std::string ToString() const;

    /// Marks the entry equipped at `slot`.
    void Equipping(EquipNoType slot);
    /// Marks the entry not equipped.
    void UnEquip();
    /// Equipped and carried by a mercenary.
    bool IsOnMerc() const { return Equip && EquipNo == EquipNoType::OnMerc; }

    /// A stored slot number as a slot: 1..5 and 100 stay, anything else is None.
    static EquipNoType ToEquipNo(int value);
};

/// Finds a weapon entry by sequence id (the player archive's map); null when absent.
using WeaponLookup = std::function<WeaponDataArchive*(const std::string& seqId)>;

}  // namespace archive
