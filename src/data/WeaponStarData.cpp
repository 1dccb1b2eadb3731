#include "src/data/WeaponStarData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/FacadeHooks.h"
#include "src/data/TableRow.h"
#include "src/data/WeaponData.h"

namespace data {

void WeaponStarData::SetData(const nlohmann::json& row, int index) {
    const std::string n = std::to_string(index);
    WeaponID = GetText(row, "WeaponID" + n);
    Star = GetInt(row, "Star" + n);
    WeaponBaseID = GetText(row, "WeaponBaseID");
    WeaponBaseData = core::FacadeHooks::GetWeaponBaseData(WeaponBaseID, core::OnMiss::Log);
}

std::string WeaponStarData::ToString() const {
    std::string text = engine::Format(" WeaponID={0} Star={1} WeaponBaseID={2}", WeaponID, Star, WeaponBaseID);
    // A star without a base record still has a text form; the miss was logged while loading.
    if (WeaponBaseData) text += WeaponBaseData->ToString();
    return text;
}

}  // namespace data
