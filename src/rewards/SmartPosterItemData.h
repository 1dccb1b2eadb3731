#pragma once
// The data of one pay offer a poster can show: its pay id, look and how it is paid.

#include <string_view>
#include <string>

#include "src/rewards/PayId4Poster.h"

namespace rewards {

/// One pay offer of the posters.
struct SmartPosterItemData {
    PayId4Poster PosterID = PayId4Poster::PayIDNone_Invalid;
    /// The pay id of the billing table; "-1" for no offer, empty for a free one.
    std::string PayID;
    bool IsFree = false;
    /// The look: 10..12 Commercial, 20 Mislead, any other Normal.
    int Skin = 0;
    /// Passed to the purchase request.
    bool IsExtPay = false;

    static SmartPosterItemData Create(PayId4Poster posterId, int skin);
    void Init(PayId4Poster posterId, int skin);
    /// The offer that number `posterId` ("1" .. "12") of the cloud orders names; any other text
    /// gives PayIDNone_Invalid.
    static PayId4Poster GetPayIdByPosterId(std::string_view posterId);
};

}  // namespace rewards
