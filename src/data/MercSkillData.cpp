/*
 * Reads a mercenary skill row and gives its text forms. Type and Target are mapped to known enum
 * values while loading, so later code can switch on them; the other numbers are stored as read,
 * without a range check.
 */
#include "src/data/MercSkillData.h"

#include <nlohmann/json.hpp>

#include "engine/EnumRegistry.h"
#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/TableRow.h"

LS_ENUM(data::MercSkillData::SkillType, Passive, Driving);
LS_ENUM(data::MercSkillData::SkillTarget, All, Enemy, Merc, Player, FriendShip);

namespace data {

void MercSkillData::LoadData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    Type = GetInt(row, "Type") == 1 ? SkillType::Driving : SkillType::Passive;
    const int target = GetInt(row, "Target");
    // The range is tested before the cast, so no unnamed enum value is stored: 4 becomes
    // FriendShip, 5 or -1 becomes All. A new target needs the upper bound raised too.
    Target = (target >= 0 && target <= 4) ? static_cast<SkillTarget>(target) : SkillTarget::All;
    CD = GetInt(row, "CD");
    HoldID = GetInt(row, "HoldID");
    CondID = GetInt(row, "CondID");
    CondParam = GetInt(row, "CondParam");
    EffectID = GetInt(row, "EffectID");
    EffectParam1 = GetInt(row, "EffectParam1");
    EffectParam2 = GetInt(row, "EffectParam2");
    EffectParam3 = GetInt(row, "EffectParam3");
    mSkillDes = GetText(row, "SkillDes");
    Icon = GetText(row, "Icon");
}

std::string MercSkillData::SkillDes() const { return core::Localize(mSkillDes); }

// Prints the localized description, not the stored key, so the text depends on the language.
std::string MercSkillData::ToString() const {
    return engine::Format(
        "ID={0} Type={1} Target={2} CD={3} HoldID={4} CondID={5} CondParam={6} EffectID={7} EffectParam1={8} "
        "EffectParam2={9} EffectParam3={10} SkillDes={11} Icon={12}",
        ID, Type, Target, CD, HoldID, CondID, CondParam, EffectID, EffectParam1, EffectParam2, EffectParam3,
        SkillDes(), Icon);
}

}  // namespace data
