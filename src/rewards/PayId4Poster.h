/*
 * Numbers the offers from 0 to 13 and registers their names through LS_ENUM. The values are not
 * the digits in the names: PayID7_MonthCard is 5.
 */
#pragma once

#include "engine/EnumRegistry.h"

namespace rewards {

/// The pay offers a poster can show.
enum class PayId4Poster {
    PayIDNone_Invalid = 0,
    PayIDNone_Free = 1,
    PayID3_Diamod2580 = 2,
    PayID4_Diamod4350 = 3,
    PayID6_Coin288888 = 4,
    PayID7_MonthCard = 5,
    PayID10_Newbie = 6,
    PayID11_Super = 7,
    PayID12_Supply = 8,
    PayID13_SWeapon = 9,
    PayID14_SMerc = 10,
    PayID16_PT = 11,
    PayID17_Deluxe = 12,
    PayID18_Senior = 13
};

}  // namespace rewards

// A new offer has to be added to this list as well.
LS_ENUM(rewards::PayId4Poster, PayIDNone_Invalid, PayIDNone_Free, PayID3_Diamod2580, PayID4_Diamod4350,
        PayID6_Coin288888, PayID7_MonthCard, PayID10_Newbie, PayID11_Super, PayID12_Supply, PayID13_SWeapon,
        PayID14_SMerc, PayID16_PT, PayID17_Deluxe, PayID18_Senior);
