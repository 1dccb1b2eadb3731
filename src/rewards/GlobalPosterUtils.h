#pragma once
// The poster utility: runs the purchase-poster group of a trigger point. This is its least
// form: groups come from m_SmartPosterSetDataList as they are set, every trigger point is
// allowed unless posters are masked, and no poster view is made; a group runs until
// OnSetComplete.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "src/rewards/SmartPosterSet.h"
#include "src/rewards/SmartPosterSetData.h"

namespace rewards {

/// Runs poster groups by trigger point.
class GlobalPosterUtils : public engine::Behaviour {
    LS_COMPONENT(GlobalPosterUtils, engine::Behaviour)
public:
    /// The first utility made and not yet destroyed, or null.
    static GlobalPosterUtils* Instance();

    /// Posters are refused while set.
    bool maskPoster = false;
    /// The groups that run now, oldest first.
    std::vector<std::unique_ptr<SmartPosterSet>> m_RunningPosterSetList;
    /// The data of every group.
    std::vector<SmartPosterSetData> m_SmartPosterSetDataList;

    /// Runs the group of `type` and logs "播放海报组" + type; null when refused or the group
    /// has no poster.
    SmartPosterSet* RunPosterSet(SmartPosterType type, bool isNotShown);
    /// The first group data of that trigger point, or null.
    const SmartPosterSetData* QueryPosterSetDataByID(SmartPosterType type) const;
    /// True while any group runs.
    bool HasRunningSet() const { return !m_RunningPosterSetList.empty(); }
    /// The group started last, or null.
    SmartPosterSet* GetLastRunningSet() const;
    /// Ends a group: raises its completion, then drops it from the running list.
    void OnSetComplete(SmartPosterSet* set);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rewards
