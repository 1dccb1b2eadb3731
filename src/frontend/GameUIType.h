/*
 * Gives each front-end page a fixed number, so navigation can pass pages around and stack them as
 * plain values.
 */
#pragma once

#include "engine/EnumRegistry.h"

namespace frontend {

/// The front end's panels by type (values fixed).
enum class GameUIType {
    OpenStory = 0,
    Login = 1,
    Main = 2,
    Loading = 3,
    Lottery = 4,
    Vip = 5,
    CharInfo = 6,
    MercSelect = 7,
    MercUp = 8,
    Warehouse = 9,
    Option = 10,
    Contact = 11,
    Shop = 12,
    BuyDiamond = 13,
    Task = 14,
    LevelSelect = 15,
    DungeonSelect = 16,
    PreBattleNormal = 17,
    PreBattleDungeon = 18,
    Dailogue = 19,
    Leaderboard = 20,
    InBattle = 21
};

}  // namespace frontend

// Lists the enumerators a second time, by name, for the enum registry; a value added to the enum
// has to be added here as well.
LS_ENUM(frontend::GameUIType, OpenStory, Login, Main, Loading, Lottery, Vip, CharInfo, MercSelect, MercUp, Warehouse,
        Option, Contact, Shop, BuyDiamond, Task, LevelSelect, DungeonSelect, PreBattleNormal, PreBattleDungeon,
        Dailogue, Leaderboard, InBattle);
