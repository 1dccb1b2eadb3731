#include "src/frontend/NickNameDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace frontend {

LS_REGISTER_COMPONENT(NickNameDialog, "frontend.NickNameDialog") {}

void NickNameDialog::EnterShow() { GetGameObject()->SetActive(true); }

}  // namespace frontend
