#include "src/rewards/RebateDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace rewards {

LS_REGISTER_COMPONENT(RebateDialog, "rewards.RebateDialog") {}

void RebateDialog::EnterShow() { GetGameObject()->SetActive(true); }

}  // namespace rewards
