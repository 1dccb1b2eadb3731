#pragma once
// The rankings. For now showing it only activates its root; the network facade's results
// reach it through the operations below, which the rankings panel fills in.

#include <vector>

#include "src/frontend/EntryPageStandIn.h"
#include "src/platform/HttpRankingData.h"
#include "src/platform/NetActionUtil.h"

namespace rewards {

/// The rankings.
class PanelRanking : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelRanking, frontend::EntryPageStandIn)
public:
    /// A ranking reply: success, its code and the merged lists (empty on failure).
    virtual void OnHttpDone(bool success, int code, const std::vector<platform::HttpRankingData>& lists);
    /// A ranking request failed.
    virtual void OnHttpError(platform::NetworkErrorType error);

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
