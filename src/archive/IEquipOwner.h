#pragma once
// Lets the equipment screens treat the player and a mercenary alike.

#include <string>

namespace archive {

/// Someone who wears the five equipment pieces "50001".."50005".
class IEquipOwner {
public:
    virtual ~IEquipOwner() = default;
    /// The owner's level of one equipment piece.
    virtual int GetEquipLevel(const std::string& equipId) const = 0;
    /// Adds n to a piece's level and recomputes the owner's totals.
    virtual void AddEquipLevel(const std::string& equipId, int n) = 0;
    /// The owner's own level (role level or mercenary level).
    virtual int MercLevel() const = 0;
};

}  // namespace archive
