#pragma once

#include "engine/EnumRegistry.h"

namespace data {

/// Gender of a skin or mercenary; picks the male or female animation set of the carried weapon.
enum class GenderType { Male = 0, Female = 1 };

/// The tables write 1 for a male and anything else for a female.
inline GenderType ToGenderType(int value) { return value == 1 ? GenderType::Male : GenderType::Female; }

}  // namespace data

LS_ENUM(data::GenderType, Male, Female);
