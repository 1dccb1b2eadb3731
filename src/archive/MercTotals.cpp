/*
 * Derives a mercenary's power, hit points, attack and defence from its table row, its equipment
 * sum and its weapon. Everything that can fail is checked before the first write, so a false
 * result leaves both outputs as they were.
 */
#include "src/archive/MercTotals.h"

#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "src/archive/MercDataArchive.h"
#include "src/data/EquipData.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/data/ValueMath.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"

namespace archive {

bool MercTotals::Recalculate(data::TotalData& totals, MercTotals& extras, const MercDataArchive* merc) {
    if (merc == nullptr) return false;
    const std::shared_ptr<data::MercStarData> star = data::MercStarData::GetData(merc->MercID, core::OnMiss::Log);
    if (star == nullptr || star->MercBaseData == nullptr) {
        // The lookup logs a missing base row; a malformed id is logged here.
        engine::Log::Warning("佣兵战力计算失败，未找到佣兵数据！" + merc->MercID);
        return false;
    }
    const data::MercData& row = *star->MercBaseData;
    const int level = merc->Level;

    const data::EquipData sum =
        data::EquipData::SumEquipment([merc](const std::string& category) { return merc->GetEquipLevel(category); });

    // Stays 0 when the weapon has no table data. With data but no carried record, the weapon
    // counts at level 1.
    float weaponPower = 0;
    if (const auto weaponStar = merc->GetMercWeaponStarData(); weaponStar && weaponStar->WeaponBaseData) {
        const WeaponDataArchive* carried = merc->GetWeaponDataEquip();
        weaponPower = weaponStar->WeaponBaseData->GetP0Power(carried != nullptr ? carried->Level : 1);
    }

    // The discount scales the whole sum, and only the result is rounded down: (100 + 20.5 + 80) *
    // 0.5 = 100.25 gives 100.
    const float power = (weaponPower + sum.EnhanceP0Power + static_cast<float>(row.GetP0Power(level))) * row.AtkDiscount;
    totals.P0Power = std::floor(power);
    extras.Hp = row.GetP1Hp(level) + sum.EnhanceP4Hp;
    totals.P1Attack = static_cast<float>(row.GetP2Attk(level) + data::FloorToInt(sum.EnhanceP1Attack));
    extras.Def = row.GetP3Def(level) + sum.EnhanceP3Def;
    return true;
}

}  // namespace archive
