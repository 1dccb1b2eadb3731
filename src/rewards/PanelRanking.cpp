#include "src/rewards/PanelRanking.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/EntryUIController.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelRanking, "rewards.PanelRanking") {}

engine::GameObject* PanelRanking::PageRoot() const {
    return Controller() ? Controller()->goPanelRanking.Get() : nullptr;
}

void PanelRanking::OnHttpDone(bool, int, const std::vector<platform::HttpRankingData>&) {}

void PanelRanking::OnHttpError(platform::NetworkErrorType) {}

}  // namespace rewards
