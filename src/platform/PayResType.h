#pragma once

#include "engine/EnumRegistry.h"

namespace platform {

/// The outcome of a purchase, as the pay-state event reports it.
enum class PayResType { Succ = 0, Fail = 1, Cancel = 2, Carrier = 3, Other = 4 };

}  // namespace platform

LS_ENUM(platform::PayResType, Succ, Fail, Cancel, Carrier, Other);
