#pragma once
// The own-power figure of the map and the pre-battle page: red below the recommended power,
// green from it on.

#include <string>

namespace frontend {

inline std::string RedText(int value) { return "[FF0000]" + std::to_string(value) + "[-]"; }
inline std::string GreenText(int value) { return "[13FF00]" + std::to_string(value) + "[-]"; }
/// The own power against the recommended one.
inline std::string PowerText(int power, int recommended) {
    return power < recommended ? RedText(power) : GreenText(power);
}

}  // namespace frontend
