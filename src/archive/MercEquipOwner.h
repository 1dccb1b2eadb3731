#pragma once
// A mercenary as an equipment owner: the one selected on the character screen, possibly none.

#include <memory>

#include "src/archive/IEquipOwner.h"

namespace archive {

class MercDataArchive;

/// Equipment owner of one mercenary archive.
class MercEquipOwner : public IEquipOwner {
public:
    /// The mercenary whose equipment is shown; may be null.
    std::shared_ptr<archive::MercDataArchive> MercDataArchive;

    /// The mercenary's level of the piece; 1 with no mercenary set.
    int GetEquipLevel(const std::string& equipId) const override;
    /// Raises the piece and recalculates the mercenary's totals; logs and stops with no mercenary.
    void AddEquipLevel(const std::string& equipId, int n) override;
    /// The mercenary's level; 1 with no mercenary set.
    int MercLevel() const override;
};

}  // namespace archive
