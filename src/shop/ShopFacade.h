#pragma once
// The shop's screens and dialogs reach the facade through one shorthand.

#include "src/core/GameHelper.h"

namespace shop {

/// The game's facade.
inline core::GameHelper& Helper() { return core::GameHelper::Instance(); }

}  // namespace shop
