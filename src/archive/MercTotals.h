#pragma once
// The recalculation of a mercenary's derived fighting values (data::TotalData) from its archive
// entry: equipment sum, carried weapon's power and the mercenary table at its level.

#include "src/data/TotalData.h"

namespace archive {

class MercDataArchive;

/// The values of one recalculation that data::TotalData has no field for.
struct MercTotals {
    /// Hit points: table hit points at the level plus the equipment sum.
    int Hp = 0;
    /// Defence: table defence at the level plus the equipment sum.
    int Def = 0;

    /// Recalculates `totals` and `extras` for `merc`; false, both unchanged, for a null mercenary or a missing row.
    static bool Recalculate(data::TotalData& totals, MercTotals& extras, const MercDataArchive* merc);
};

}  // namespace archive
