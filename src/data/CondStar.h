#pragma once
// One star condition of a level. The level record builds it from its table columns; the
// battle counts against it and judges it.

#include <string>

#include "engine/EnumRegistry.h"
#include "src/data/RoleType.h"

namespace data {

/// What earning a star asks for.
enum class CondStarType { Identity = 0, ComboKill = 1, NormalKill = 2, HeadKill = 3, Timer = 4, HpPercent = 5, PropUse = 6 };

/// One star condition of a level.
class CondStar {
public:
    /// Kind of the condition.
    CondStarType condStarType = CondStarType::ComboKill;
    /// The kind of enemy the kills must be of; Identity for any.
    data::RoleType killType = data::RoleType::Identity;
    /// Whether the kills must be of a particular kind.
    bool isKillSpecial = false;
    /// Kills needed (combo, normal and head kills).
    int killCount = 0;
    /// Seconds for the timer condition.
    float timeCount = 0;
    /// Hit-point percent for the hit-point condition.
    float hpPercentCount = 0;
    /// Uses of propID for the prop condition.
    int propCount = 0;
    /// Item id whose uses are counted.
    std::string propID;
    /// Progress of the kill kinds.
    int KilledCount = 0;
    /// Level time used.
    float TimedCount = 0;
    /// Hit points left in percent.
    float HpPercentedCount = 0;
    /// Props of propID spent.
    int PropUsedCount = 0;
    /// Result of the last test.
    bool IsCompleted = false;

    /// Progress back to none; the targets stay.
    void ResetProgress();
    /// Tests the progress against the target; an unknown kind keeps IsCompleted as it is.
    bool CheckCompleted();
    /// The text of the pass tips and the level pages.
    std::string ToString() const;

    /// The target alone before any progress, else min(done, target) + "/" + target, put in `format`.
    static std::string FormatProgress(int done, int target, const std::string& format);
    /// The localized name of a kill target; any enemy unless `isSpecial`.
    static std::string GetKillTargetText(bool isSpecial, data::RoleType type);
};

}  // namespace data

LS_ENUM(data::CondStarType, Identity, ComboKill, NormalKill, HeadKill, Timer, HpPercent, PropUse);
