#pragma once
// One running poster group. Its posters are answered elsewhere; whoever waits for the group
// to end subscribes to OnSmartPosterSetComplete.

#include "engine/Event.h"
#include "src/rewards/SmartPosterSetData.h"

namespace rewards {

/// A running poster group.
class SmartPosterSet {
public:
    /// Subscribers of the group's end, called with the set.
    using SmartPosterGroupCompleteDelegate = engine::Event<SmartPosterSet*>;

    explicit SmartPosterSet(SmartPosterSetData data, bool isNotShown)
        : CurSmartPosterSetData(std::move(data)), IsNotShown(isNotShown) {}

    /// Raised when the group's posters are done.
    SmartPosterGroupCompleteDelegate OnSmartPosterSetComplete;
    /// The group's data.
    SmartPosterSetData CurSmartPosterSetData;
    /// Index of the poster now shown.
    int posterItemId = 0;
    /// Posters already bought are skipped.
    bool IsNotShown = true;
};

}  // namespace rewards
