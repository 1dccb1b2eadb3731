/*
 * Forwards equipment questions about the player to the role archive that the installed
 * PlayerTotalSource names at the moment of the call, so a switch of archive is followed at once.
 */
#include "src/archive/PlayerEquipOwner.h"

#include "engine/Log.h"
#include "src/archive/RoleDataArchive.h"

namespace archive {

// Null covers both an unset callback and one that finds no archive.
RoleDataArchive* PlayerEquipOwner::Role() {
    const PlayerTotalSource& source = PlayerTotalData::Source();
    RoleDataArchive* role = source.CurrentRole ? source.CurrentRole() : nullptr;
    if (role == nullptr) engine::Log::Warning("Player equipment: no role archive loaded");
    return role;
}

int PlayerEquipOwner::GetEquipLevel(const std::string& equipId) const {
    const RoleDataArchive* role = Role();
    return role ? role->GetEquipLevel(equipId) : 1;
}

void PlayerEquipOwner::AddEquipLevel(const std::string& equipId, int n) {
    RoleDataArchive* role = Role();
    if (role == nullptr) return;
    role->AddEquipLevel(equipId, n);
    // The totals include the equipment sum, so they are stale until this runs.
    role->TotalData().Recalculate();
}

int PlayerEquipOwner::MercLevel() const {
    const RoleDataArchive* role = Role();
    return role ? role->RoleLevel : 1;
}

}  // namespace archive
