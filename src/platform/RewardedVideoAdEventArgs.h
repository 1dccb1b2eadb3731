#pragma once
// The result of a reward video, fired through the event component once the host has answered.

#include <string>

#include "src/core/GlobalEventArgs.h"

namespace platform {

/// A reward video's result.
class RewardedVideoAdEventArgs : public core::GlobalEventArgs {
public:
    /// The event id to subscribe to.
    static int EventId() { return ClassEventId<RewardedVideoAdEventArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {
        Args.clear();
        IsSuccess = false;
    }

    /// The argument given to ShowRewardedVideoAd.
    std::string Args;
    /// The video was watched to its end.
    bool IsSuccess = false;
};

}  // namespace platform
