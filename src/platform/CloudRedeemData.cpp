/*
 * Writes a gift code record as one line of name=value pairs, including the code itself and its
 * LaunchAccount.
 */
#include "src/platform/CloudRedeemData.h"

#include "engine/Text.h"

namespace platform {

std::string CloudRedeemData::ToString() const {
    // Each Format call counts its placeholders from 0 again, so a new field needs its argument at
    // the matching place in the same call. The blanks ending the first two parts keep the groups
    // apart.
    return engine::Format("ID={0} LaunchType={1} LaunchAccount={2} VersionType={3} VersionCode={4} StartType={5} "
                          "StartDate={6} EndType={7} EndDate={8} RewardType={9} Command={10} ",
                          ID, LaunchType, LaunchAccount, VersionType, VersionCode, StartType, StartDate, EndType,
                          EndDate, RewardType, Command) +
           engine::Format("Item1={0} Item2={1} Item3={2} Item4={3} Item5={4} Item6={5} ", Item1, Item2, Item3, Item4,
                          Item5, Item6) +
           engine::Format("Item1Amount={0} Item2Amount={1} Item3Amount={2} Item4Amount={3} Item5Amount={4} "
                          "Item6Amount={5}",
                          Item1Amount, Item2Amount, Item3Amount, Item4Amount, Item5Amount, Item6Amount);
}

}  // namespace platform
