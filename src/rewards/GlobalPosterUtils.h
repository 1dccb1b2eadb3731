#pragma once
// The poster utility, one per run: builds the poster views of every scene with a poster root,
// rebuilds offer and group data from the cloud record in force, and runs the poster group of a
// trigger point.
//
// Rules:
// - The first utility registers itself and crosses scenes; a later copy stays unregistered,
//   logs "跳过二次实例化！GlobalPosterUtils" and keeps maskPoster set.
// - A run shows its group at the end of the frame, after the caller has returned, so the
//   caller can add its completion callbacks first.
// - A run whose chosen offer has no view in the scene returns null (with a warning) and never
//   enters the running list.
// - A group that takes over a view another running group shows ends that group first.
// - Everything kept of a scene is a handle; a dead handle counts as absent.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TemplateRef.h"
#include "src/rewards/PayId4Poster.h"
#include "src/rewards/SmartPosterGate.h"
#include "src/rewards/SmartPosterItemData.h"
#include "src/rewards/SmartPosterSet.h"
#include "src/rewards/SmartPosterSetData.h"

namespace engine {
class GameObject;
}
namespace battle_ui {
class BattleUIController;
}
namespace frontend {
class EntryUIController;
}
namespace platform {
class CloudTriggerData;
}

namespace rewards {

class SmartPosterItem;

/// Runs poster groups by trigger point.
class GlobalPosterUtils : public engine::Behaviour {
    LS_COMPONENT(GlobalPosterUtils, engine::Behaviour)
public:
    /// The registered utility, or null.
    static GlobalPosterUtils* Instance();

    /// Posters are refused while set.
    bool maskPoster = true;
    /// The poster template, set in the scene.
    engine::TemplateRef goADPrefab;
    /// The groups that run now, oldest first.
    std::vector<std::shared_ptr<SmartPosterSet>> m_RunningPosterSetList;
    /// The poster views of the current scene; a view may stand more than once.
    std::vector<engine::Handle<SmartPosterItem>> m_SmartPosterItemList;
    std::vector<SmartPosterItemData> m_SmartPosterItemDataList;
    std::vector<std::shared_ptr<SmartPosterSetData>> m_SmartPosterSetDataList;
    /// The instantiated poster template.
    engine::Handle<engine::GameObject> PosterRoot;
    engine::Handle<battle_ui::BattleUIController> CurBattleUIController;
    engine::Handle<frontend::EntryUIController> CurEnuiEntryUIController;
    /// The trigger gates.
    SmartPosterGate Gate;

    /// Runs the group of `type` and logs "播放海报组" + type; null when refused, when the group has
    /// no poster to show or when its poster has no view.
    SmartPosterSet* RunPosterSet(SmartPosterType type, bool isNotShown);
    /// Builds the poster views of the current scene under `root`; forgets every running group.
    void LoadPosters(engine::GameObject* root);
    /// Rebuilds all offer and group data from `record`.
    void ApplyCloudTriggerData(const platform::CloudTriggerData& record);

    const SmartPosterItemData* QueryPosterDataByID(PayId4Poster posterId) const;
    std::shared_ptr<SmartPosterSetData> QueryPosterSetDataByID(SmartPosterType type) const;
    /// The live views of the offer, in list order.
    std::vector<SmartPosterItem*> QueryPosterItemsByID(PayId4Poster posterId) const;
    /// One of them drawn uniformly, or null.
    SmartPosterItem* QueryRandomPosterItemByID(PayId4Poster posterId) const;

    /// True while any group runs.
    bool HasRunningSet() const { return !m_RunningPosterSetList.empty(); }
    /// The group started last, or null.
    SmartPosterSet* GetLastRunningSet() const;
    /// ForcePay of the last running group's data; false when none runs.
    bool IsRunningSetForcePay() const;
    /// Drops `set` from the running list (its first occurrence).
    void OnSetComplete(SmartPosterSet* set);
    /// Ends every other running group that shows `view`, before `taker` shows it.
    void ReleaseView(const SmartPosterSet& taker, const SmartPosterItem* view);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAtEndOfFrame(std::shared_ptr<SmartPosterSet> set);
    bool registered_ = false;
};

}  // namespace rewards
