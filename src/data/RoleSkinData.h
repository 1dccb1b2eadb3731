#pragma once
// The base of every role's skin record (enemy, player and mercenary skins). The battle gives
// each role its skin through this base, so the text form is virtual.

#include <string>

#include "src/data/RoleType.h"

namespace data {

/// Id and kind of one role's skin.
class RoleSkinData {
public:
    /// Skins are held through this base.
    virtual ~RoleSkinData() = default;

    /// Skin id, the key of its table.
    std::string ID;
    /// Kind of the role wearing the skin.
    data::RoleType RoleType = data::RoleType::Identity;
    /// Sub-kind within the role type (kinds of chest, for example).
    int SubType = 0;

    /// "ID=.. RoleType=.. SubType=..", for logs; skins add their own fields.
    virtual std::string ToString() const;
};

}  // namespace data
