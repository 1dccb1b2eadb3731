/*
 * Decides whether a poster type may appear now: CanShow runs the condition of that type and then
 * refuses it during a tutorial step. The conditions draw on the last open screen, the loaded
 * role's PosterLastTime and the cloud trigger record. Asking can change state, as the game-start
 * and battle-back checks stamp the time when they pass, which restarts the interval for the next
 * battle-back poster.
 */
#include "src/rewards/SmartPosterGate.h"

#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/PlayerRecords.h"
#include "src/data/LevelData.h"
#include "src/frontend/GameUIType.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/CloudTriggerData.h"
#include "src/platform/OskelAppUtil.h"

namespace rewards {

namespace {

const platform::CloudTriggerData& Record() { return platform::CloudParamUtil::GetInstance().GetCurTriggerData(); }

}  // namespace

bool SmartPosterGate::CanShow(SmartPosterType type) {
    bool condition = true;
    switch (type) {
        case SmartPosterType::S1_Main_GameStart: condition = CanShowOnGameStart(); break;
        case SmartPosterType::S2_Main_BattleBack: condition = CanShowOnBattleBack(); break;
        case SmartPosterType::S13_GameOver_Lose: condition = CanShowOnLose(); break;
        case SmartPosterType::S59_PayID16_PT: condition = CanShowPackPT(); break;
        case SmartPosterType::S60_PayID17_Deluxe: condition = CanShowPackDeluxe(); break;
        case SmartPosterType::S61_PayID18_Senior: condition = CanShowPackSenior(); break;
        // Types without a case have no condition of their own, so only a tutorial step holds them
        // back.
        default: break;
    }
    // Without a player archive no tutorial is assumed to run.
    const auto& player = core::GameHelper::Instance().PlayerArchive;
    return condition && !(player != nullptr && player->IsTutorialHandling());
}

bool SmartPosterGate::CanShowOnGameStart() {
    if (core::GameHelper::OpenUIType != frontend::GameUIType::Login) return false;
    if (archive::RoleDataArchive* role = core::LoadedRole()) role->PosterLastTime = core::GameHelper::XXTime();
    return true;
}

bool SmartPosterGate::CanShowOnBattleBack() {
    if (core::GameHelper::OpenUIType != frontend::GameUIType::InBattle) return false;
    archive::RoleDataArchive* role = core::LoadedRole();
    const long long now = core::GameHelper::XXTime();
    // Without a loaded role the interval is measured from 0 and no time is stamped.
    const long long last = role != nullptr ? role->PosterLastTime : 0;
    // An elapsed time equal to the interval passes: with an interval of 300 and a last stamp of
    // 1000, 1299 is refused and 1300 is accepted.
    if (now - last < core::GameHelper::PosterIntervalSeconds) return false;
    if (role != nullptr) role->PosterLastTime = now;
    return true;
}

bool SmartPosterGate::CanShowOnLose() {
    const auto level = core::GameHelper::Instance().GetCurrentLevelData();
    // Without a current level the answer is false and the record is not asked.
    return level != nullptr && Record().IsBattleFailLevel(level->Level);
}

bool SmartPosterGate::CanShowPackPT() { return Record().PTEnableIs1() && platform::OskelAppUtil::GetSupport3rdPay(); }

bool SmartPosterGate::CanShowPackDeluxe() {
    return Record().DeluxeEnableIs1() && platform::OskelAppUtil::GetSupport3rdPay();
}

bool SmartPosterGate::CanShowPackSenior() {
    return Record().SeniorEnableIs1() && platform::OskelAppUtil::GetSupport3rdPay();
}

}  // namespace rewards
