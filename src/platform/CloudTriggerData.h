#pragma once

#include <string>

namespace platform {

/// Remote trigger parameters of one build selection.
struct CloudTriggerData {
    std::string ChannelID;
    int VersionType = 0;
    int VersionCode = 0;
    int OpCode = 0;
};

}  // namespace platform
