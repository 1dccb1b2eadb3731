#include "src/battle/KillCamera.h"

#include "engine/TypeBuilder.h"

namespace battle {

LS_REGISTER_COMPONENT(KillCamera, "battle.KillCamera") {}

}  // namespace battle
