/*
 * Reads and upgrades the equipment levels of one mercenary through a shared pointer that may be
 * null. The getters then fall back to level 1, and an upgrade is refused.
 */
#include "src/archive/MercEquipOwner.h"

#include "engine/Log.h"
#include "src/archive/MercDataArchive.h"
#include "src/data/EquipData.h"

namespace archive {

int MercEquipOwner::GetEquipLevel(const std::string& equipId) const {
    return MercDataArchive ? MercDataArchive->GetEquipLevel(equipId) : 1;
}

void MercEquipOwner::AddEquipLevel(const std::string& equipId, int n) {
    if (!MercDataArchive) {
        engine::Log::Warning("无法升级未知角色装备！");
        return;
    }
    // Inside the class the plain name means the member pointer, so the type needs its namespace.
    archive::MercDataArchive& merc = *MercDataArchive;
    if (equipId == data::EquipData::EquipCategory1) merc.EquipLevel1 += n;
    else if (equipId == data::EquipData::EquipCategory2) merc.EquipLevel2 += n;
    else if (equipId == data::EquipData::EquipCategory3) merc.EquipLevel3 += n;
    else if (equipId == data::EquipData::EquipCategory4) merc.EquipLevel4 += n;
    else if (equipId == data::EquipData::EquipCategory5) merc.EquipLevel5 += n;
    else engine::Log::Warning("佣兵未知装备升级！" + equipId);
    // The totals are derived from the levels changed above, so this has to come last.
    merc.RecalculateTotals();
}

int MercEquipOwner::MercLevel() const { return MercDataArchive ? MercDataArchive->Level : 1; }

}  // namespace archive
