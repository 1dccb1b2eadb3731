/*
 * Loads one player skin from a table row and gives its localized name and log text. The bonuses
 * are stored as read, without range checks or clamping.
 */
#include "src/data/PlayerSkinData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/TableRow.h"

namespace data {

void PlayerSkinData::SetData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    // The role type is set by code and not read from a column. The data:: prefix is needed because
    // the plain name RoleType means the member here.
    RoleType = data::RoleType::Player;
    Prefab = GetText(row, "Prefab");
    Sprite = GetText(row, "Sprite");
    Gender = ToGenderType(GetInt(row, "Gender"));
    DBName = GetText(row, "Name");
    PriceType = GetText(row, "PriceType");
    Price = GetInt(row, "Price");
    P0Power = GetFloat(row, "P0Power");
    P1Attack = GetFloat(row, "P1Attack");
    P2Critical = GetFloat(row, "P2Critical");
    P3Rate = GetFloat(row, "P3Rate");
    P4Mag = GetInt(row, "P4Mag");
    P5Reload = GetFloat(row, "P5Reload");
    P6Acc = GetFloat(row, "P6Acc");
    P7AccDrop = GetFloat(row, "P7AccDrop");
    P8AccRecover = GetFloat(row, "P8AccRecover");
    P9Agility = GetInt(row, "P9Agility");
    P10Hp = GetInt(row, "P10Hp");
    P11Def = GetInt(row, "P11Def");
}

std::string PlayerSkinData::Name() const { return core::Localize(DBName); }

std::string PlayerSkinData::ToString() const {
    // Arguments match the placeholders by position, from {0} for ID through {4} for Name() to {16}
    // for P11Def. A field added in the middle shifts the numbers after it.
    return engine::Format(
        "ID={0} Prefab={1} Sprite={2} Gender={3} Name={4} P0Power={5} P1Attack={6} P2Critical={7} P3Rate={8} "
        "P4Mag={9} P5Reload={10} P6Acc={11} P7AccDrop={12} P8AccRecover={13} P9Agility={14} P10Hp={15} "
        "P11Def={16}",
        ID, Prefab, Sprite, Gender, Name(), P0Power, P1Attack, P2Critical, P3Rate, P4Mag, P5Reload, P6Acc, P7AccDrop,
        P8AccRecover, P9Agility, P10Hp, P11Def);
}

}  // namespace data
