/*
 * Registers the dungeon button component and its one field, levelID.
 */
#include "src/rewards/DungeonSelectBtn.h"

#include "engine/TypeBuilder.h"

namespace rewards {

LS_REGISTER_COMPONENT(DungeonSelectBtn, "rewards.DungeonSelectBtn") { t.Field("levelID", &DungeonSelectBtn::levelID); }

}  // namespace rewards
