#pragma once
// The derived fighting values of one mercenary. Its mercenary archive owns it and fills it
// (equipment sum, table stats at the mercenary's level); a weapon carried by the mercenary
// reads it as the wearer's bonus.

namespace data {

/// A mercenary's fighting values; all 0 until its archive recalculates them.
struct TotalData {
    /// Power of the mercenary (a real; the team power floors it).
    float P0Power = 0;
    /// Attack added to the carried weapon.
    float P1Attack = 0;
    /// Critical chance bonus; nothing sets it yet.
    float P2Critical = 0;
    /// Fire-rate bonus; nothing sets it yet.
    float P3Rate = 0;
    /// Magazine bonus; nothing sets it yet.
    int P4Mag = 0;
    /// Reload-time reduction; nothing sets it yet.
    float P5Reload = 0;
    /// Accuracy bonus; nothing sets it yet.
    float P6Acc = 0;
    /// Reduction of the accuracy drop; nothing sets it yet.
    float P7AccDrop = 0;
    /// Accuracy recovery bonus; nothing sets it yet.
    float P8AccRecover = 0;
};

}  // namespace data
