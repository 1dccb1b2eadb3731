#pragma once
// One poster view. For now only the purchase history that every buyer of the game shares: the
// role record's eighteen purchase flags ("2001" .. "2018") and the month card's days.

#include <string>

#include "engine/Component.h"
#include "src/rewards/PayId4Poster.h"

namespace rewards {

/// A poster view and the purchase history.
class SmartPosterItem : public engine::Behaviour {
    LS_COMPONENT(SmartPosterItem, engine::Behaviour)
public:
    /// The offer this view shows.
    PayId4Poster PosterID = PayId4Poster::PayIDNone_Invalid;

    /// Marks `payId` bought ("2007" adds a month card), then raises the facade's pay-history
    /// event, also for a text that is no pay id.
    static void UpdatePayHistory(const std::string& payId);
    /// "2007" while the month card has days to draw; "2001" .. "2018" by their flag; else false.
    static bool HasBuyHistory(const std::string& payId);
    /// Offers 2 to 13 by their pay id; 0 and 1 never.
    static bool HasPosterBuy(PayId4Poster posterId);
    /// The pay id of an offer: "-1" for the invalid one, empty for the free one.
    static std::string PayIdOf(PayId4Poster posterId);
};

}  // namespace rewards
