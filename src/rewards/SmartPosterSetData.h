#pragma once
// The data of one poster group: its trigger point and its pay offers in cloud order.

#include <vector>

#include "src/rewards/SmartPosterType.h"

namespace rewards {

/// One poster group's data.
struct SmartPosterSetData {
    /// The trigger point that runs the group.
    SmartPosterType PosterSetID = SmartPosterType::None;
    /// Posters shown at most in one run.
    int PopupMaxCount = 1;
    /// The group's pay offers in cloud order (poster offer numbers).
    std::vector<int> AllPosterItems;
    /// The group buys its poster without the player's OK.
    bool ForcePay = false;
};

}  // namespace rewards
