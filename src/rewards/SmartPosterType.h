#pragma once
// The trigger points of the purchase posters (values fixed).

#include "engine/EnumRegistry.h"

namespace rewards {

/// Where in the game a poster group may run.
enum class SmartPosterType {
    None = 0,
    S1_Main_GameStart = 1,
    S2_Main_BattleBack = 2,
    S3_Shop_Enter = 3,
    S4_Warehouse_Enter = 4,
    S5_Team_Enter = 5,
    S6_BuyDiamond_Enter_Coin = 6,
    S6_BuyDiamond_Enter_Diamond = 7,
    S7_FlipCard_Enter = 8,
    S8_LevelSelect_Enter = 9,
    S10_Battle_NoProp = 10,
    S11_Uncharted_Enter = 11,
    S12_Dungeon_Enter = 12,
    S13_GameOver_Lose = 13,
    S14_GameReady_PowerLack = 14,
    S20_LevelSelect_Mystical = 15,
    S21_No_Coin = 16,
    S22_No_Diamond = 17,
    S50_PayID3_Diamod2580 = 18,
    S51_PayID4_Diamod4350 = 19,
    S52_PayID6_Coin288888 = 20,
    S53_PayID7_MonthCard = 21,
    S54_PayID10_Newbie = 22,
    S55_PayID11_Super = 23,
    S56_PayID12_Supply = 24,
    S57_PayID13_SWeapon = 25,
    S58_PayID14_SMerc = 26,
    S59_PayID16_PT = 27,
    S60_PayID17_Deluxe = 28,
    S61_PayID18_Senior = 29
};

}  // namespace rewards

LS_ENUM(rewards::SmartPosterType, None, S1_Main_GameStart, S2_Main_BattleBack, S3_Shop_Enter, S4_Warehouse_Enter,
        S5_Team_Enter, S6_BuyDiamond_Enter_Coin, S6_BuyDiamond_Enter_Diamond, S7_FlipCard_Enter, S8_LevelSelect_Enter,
        S10_Battle_NoProp, S11_Uncharted_Enter, S12_Dungeon_Enter, S13_GameOver_Lose, S14_GameReady_PowerLack,
        S20_LevelSelect_Mystical, S21_No_Coin, S22_No_Diamond, S50_PayID3_Diamod2580, S51_PayID4_Diamod4350,
        S52_PayID6_Coin288888, S53_PayID7_MonthCard, S54_PayID10_Newbie, S55_PayID11_Super, S56_PayID12_Supply,
        S57_PayID13_SWeapon, S58_PayID14_SMerc, S59_PayID16_PT, S60_PayID17_Deluxe, S61_PayID18_Senior);
