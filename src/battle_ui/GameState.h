#pragma once
// The battle's states, the reasons of a loss and the ways a battle is left.

#include "engine/EnumRegistry.h"

namespace battle_ui {

/// The state of a battle scene.
enum class GameState {
    Identity = 0,
    Loading = 1,
    Normal = 2,
    Pause = 3,
    PauseGame = 4,
    ResumeGame = 5,
    BulletTime = 6,
    EnemyPose = 7,
    Revive = 8,
    Fail = 9,
    Win = 10,
    Exit = 11
};

/// Why a battle was lost.
enum class FailType { Identity = 0, PlayerDeath = 1, TimeOut = 2, KillHostage = 3, VipGone = 4 };

/// How a battle was left.
enum class LevelState { Pass = 0, Exit = 1, Fail = 2 };

}  // namespace battle_ui

LS_ENUM(battle_ui::GameState, Identity, Loading, Normal, Pause, PauseGame, ResumeGame, BulletTime, EnemyPose, Revive,
        Fail, Win, Exit);
LS_ENUM(battle_ui::FailType, Identity, PlayerDeath, TimeOut, KillHostage, VipGone);
LS_ENUM(battle_ui::LevelState, Pass, Exit, Fail);
