#pragma once
// The data of one poster group: its trigger point, its pay offers in cloud order and the offers
// chosen for the current run. One record serves every run of its trigger point.

#include <memory>
#include <string>
#include <vector>

#include "src/rewards/PayId4Poster.h"
#include "src/rewards/SmartPosterType.h"

namespace rewards {

/// One poster group's data.
struct SmartPosterSetData {
    /// The trigger point that runs the group.
    SmartPosterType PosterSetID = SmartPosterType::None;
    /// Posters shown at most in one run.
    int PopupMaxCount = 1;
    /// The group's pay offers in cloud order.
    std::vector<PayId4Poster> AllPosterItems;
    /// The offers chosen for the current run.
    std::vector<PayId4Poster> ValidPosterItems;
    /// The group's poster is bought for the player (shown like any other; see SmartPosterItem).
    bool ForcePay = false;

    /// A group from an order text such as "4-11-12"; a blank text gives no offers, and pieces
    /// that name no offer are dropped.
    static std::shared_ptr<SmartPosterSetData> Create(SmartPosterType type, const std::string& order, bool forcePay);
    /// Chooses the posters of a run. When the first offer is bought the others come first in a
    /// random order; `isNotShown` skips bought offers.
    void CheckValidPosterItem(bool isNotShown);
};

}  // namespace rewards
