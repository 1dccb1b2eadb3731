#pragma once
// The player's derived fighting values. Nothing here is stored: the values are recomputed on
// request from the role archive, the configuration tables and the rest of the player archive,
// which the totals reach through PlayerTotalSource.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/data/EquipData.h"

namespace data {
class PlayerSkinData;
}

namespace archive {

class RoleDataArchive;

/// A weapon entry in one of the player's two weapon slots.
struct SlotWeapon {
    /// Star weapon id of the entry (a key of the weapon star table).
    std::string WeaponID;
    /// The entry's weapon level.
    int Level = 1;
};

/// What the totals read from the rest of the current player archive; unset members read as empty.
struct PlayerTotalSource {
    /// The role archive of the current player archive; null when none is loaded.
    std::function<RoleDataArchive*()> CurrentRole;
    /// Id of the skin the player wears; empty when none.
    std::function<std::string()> CurrentSkinId;
    /// The weapon entry in player slot 1 or 2; nullopt when the slot is empty.
    std::function<std::optional<SlotWeapon>(int slot)> SlotWeaponOf;
    /// Power of the mercenary in slot 1..4 after recomputing its totals; nullopt for an empty slot.
    std::function<std::optional<float>(int slot)> MercPowerOf;
};

/// The player's hit points, defence, power, team power and equipment sum.
class PlayerTotalData {
public:
    /// Totals of `role`; all values 0 until Recalculate.
    explicit PlayerTotalData(RoleDataArchive* role = nullptr) : RoleArchive(role) {}

    /// Installs the player archive's side of the totals (the player archive does this on load).
    static void SetSource(PlayerTotalSource source);
    /// The installed source.
    static const PlayerTotalSource& Source();

    /// The role archive whose totals these are; set once at creation.
    RoleDataArchive* RoleArchive = nullptr;
    /// The five equipment pieces summed at the player's levels.
    data::EquipData EquipSum;
    /// Player power plus the floored power of the four mercenary slots.
    int TeamPower = 0;
    /// The player's own power.
    int Power = 0;
    /// The player's hit points.
    int Hp = 0;
    /// The player's defence.
    int Def = 0;

    /// Recomputes every value; does nothing without a role archive.
    void Recalculate();
    /// " TeamPower=.. Power=.. Hp=.. Def=..".
    std::string ToString() const;

private:
    void SumEquipment();
    void CalcHp();
    void CalcDef();
    void CalcPower();
    void CalcTeamPower();
    float SlotWeaponPower(int slot) const;
    std::shared_ptr<data::PlayerSkinData> skin_;
};

}  // namespace archive
