#pragma once
// The rewards' dialogs that other screens' pages hold in their templates (the level screen's
// sweep dialog, the weapon offer's reward presentation), and what those pages do with them,
// without including the dialogs. Each call does nothing (or answers false) without a dialog.
// Included only by sources that register types.

#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/core/HeldReference.h"
#include "src/data/RewardData.h"

namespace engine {
class GameObject;
}
namespace rewards {
class LevelRakeDialog;
class RewardDialog;
}  // namespace rewards

LS_HELD_REFERENCE(rewards::LevelRakeDialog);
LS_HELD_REFERENCE(rewards::RewardDialog);

namespace rewards {

/// Binds the sweep dialog's message changes to `onMsgChange`; false without a dialog.
bool SetLevelRakeMsgChange(const engine::Handle<LevelRakeDialog>& dialog,
                           engine::Callback<engine::GameObject*, const std::string&>::Handler onMsgChange);
/// Shows the sweep dialog; false without one.
bool ShowLevelRakeDialog(const engine::Handle<LevelRakeDialog>& dialog);

/// Loads those goods into the reward dialog and shows their first page.
void ShowRewards(const engine::Handle<RewardDialog>& dialog, const data::RewardList& rewards);

}  // namespace rewards
