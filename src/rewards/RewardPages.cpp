/*
 * Passes requests from other menu screens on to the rewards' panels. The opening functions and
 * HasNewTask find their panel through the controller's handles, while the remaining checks call
 * static functions and so need neither a controller nor an open panel.
 */
#include "src/rewards/RewardPages.h"

#include "engine/GameObject.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/PanelDaily.h"
#include "src/rewards/PanelFreeDiamond.h"
#include "src/rewards/PanelLottery.h"
#include "src/rewards/PanelRedeem.h"
#include "src/rewards/PanelTask.h"
#include "src/rewards/SmartPosterItem.h"

namespace rewards {

void ShowRedeem(frontend::EntryUIController* controller) {
    if (PanelRedeem* redeem = controller ? controller->panelRedeem.Get() : nullptr) redeem->EnterShow();
}

void ShowDaily(frontend::EntryUIController* controller) {
    if (PanelDaily* page = controller ? controller->panelDaily.Get() : nullptr) page->EnterShow();
}

void ShowFreeDiamond(frontend::EntryUIController* controller) {
    if (PanelFreeDiamond* page = controller ? controller->panelFreeDiamond.Get() : nullptr) page->EnterShow();
}

// False can mean that no task waits or that the panel could not be reached; a caller cannot tell
// the two apart.
bool HasNewTask(frontend::EntryUIController* controller) {
    PanelTask* tasks = controller ? controller->panelTask.Get() : nullptr;
    return tasks != nullptr && tasks->HasNewTask();
}

bool HasNewDaily() { return PanelDaily::HasNewDaily(); }

bool CheckFreeLottery() { return PanelLottery::CheckFreeLottery(); }

bool HasBuyHistory(const std::string& payId) { return SmartPosterItem::HasBuyHistory(payId); }

}  // namespace rewards
