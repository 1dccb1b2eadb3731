#pragma once
// The player as an equipment owner: always the role archive of the current player archive.

#include "src/archive/IEquipOwner.h"

namespace archive {

class RoleDataArchive;

/// Equipment owner of the player; holds no state of its own.
class PlayerEquipOwner : public IEquipOwner {
public:
    /// The role archive's level of the piece; 1 while no archive is loaded.
    int GetEquipLevel(const std::string& equipId) const override;
    /// Raises the piece in the role archive, then recalculates the player's totals.
    void AddEquipLevel(const std::string& equipId, int n) override;
    /// The role level; 1 while no archive is loaded.
    int MercLevel() const override;

private:
    static RoleDataArchive* Role();
};

}  // namespace archive
