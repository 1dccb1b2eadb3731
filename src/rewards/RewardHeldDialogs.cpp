/*
 * Carries out calls on dialogs that other screens know only by handle. The complete dialog types
 * are included here, which keeps them out of the callers' sources; each function resolves its
 * handle before using it.
 */
#include "src/rewards/RewardHeldDialogs.h"

#include "src/rewards/LevelRakeDialog.h"
#include "src/rewards/RewardDialog.h"

LS_HELD_REFERENCE_DEFINE(rewards::LevelRakeDialog);
LS_HELD_REFERENCE_DEFINE(rewards::RewardDialog);

namespace rewards {

bool SetLevelRakeMsgChange(const engine::Handle<LevelRakeDialog>& dialog,
                           engine::Callback<engine::GameObject*, const std::string&>::Handler onMsgChange) {
    LevelRakeDialog* d = dialog.Get();
    if (d == nullptr) return false;
    d->OnMsgChange = std::move(onMsgChange);
    return true;
}

bool ShowLevelRakeDialog(const engine::Handle<LevelRakeDialog>& dialog) {
    LevelRakeDialog* d = dialog.Get();
    if (d == nullptr) return false;
    d->EnterShow();
    return true;
}

void ShowRewards(const engine::Handle<RewardDialog>& dialog, const data::RewardList& rewards) {
    RewardDialog* d = dialog.Get();
    if (d == nullptr) return;
    // Loading rewinds the pages, so it must come before showing. An empty list opens no page.
    d->SetRewardInfo(rewards);
    d->ShowRewardInfo();
}

}  // namespace rewards
