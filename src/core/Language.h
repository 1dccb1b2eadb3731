#pragma once

#include "engine/EnumRegistry.h"

namespace core {

/// The game's languages.
enum class Language { Unspecified = 0, ChineseSimplified = 1, English = 2 };

}  // namespace core

LS_ENUM(core::Language, Unspecified, ChineseSimplified, English);
