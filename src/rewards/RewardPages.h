#pragma once
// What the other menu screens ask of the rewards' panels and posters. They reach the panels
// through the panel stack, never by including them; each call does nothing (or answers false)
// when the stack or the panel is missing.

#include <string>

namespace frontend {
class EntryUIController;
}

namespace rewards {

/// Opens the redeem-code dialog.
void ShowRedeem(frontend::EntryUIController* controller);
/// Opens the daily gift panel.
void ShowDaily(frontend::EntryUIController* controller);
/// Opens the free diamond panel.
void ShowFreeDiamond(frontend::EntryUIController* controller);
/// Whether the task panel has a task to collect.
bool HasNewTask(frontend::EntryUIController* controller);
/// Whether today's daily gift waits.
bool HasNewDaily();
/// Whether a free lottery draw waits.
bool CheckFreeLottery();
/// Whether the player has bought that offer before (the purchase history of the posters).
bool HasBuyHistory(const std::string& payId);

}  // namespace rewards
