#include "src/rewards/PanelDungeonReward.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelDungeonReward, "rewards.PanelDungeonReward") {
    t.Field("goPanelDungeonReward", &PanelDungeonReward::goPanelDungeonReward);
}

engine::GameObject* PanelDungeonReward::PageRoot() const { return goPanelDungeonReward.Get(); }

}  // namespace rewards
