#pragma once
// The task page: one task per sub-task id, in the order claimable, unfinished, claimed; its
// rows claim the rewards, and tasks whose period has passed start again. The main menu asks it
// for its badge.

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/core/GridItemList.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace archive {
class TaskDataArchive;
}

namespace frontend {
class EntryUIController;
}

namespace rewards {

/// The task page.
class PanelTask : public engine::Behaviour {
    LS_COMPONENT(PanelTask, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::ui::ScrollView> scrollView;
    engine::Handle<engine::GameObject> goGrid;
    engine::Handle<engine::GameObject> goItemTemplate;

    /// The task shown for each sub-task id.
    std::map<std::string, std::shared_ptr<archive::TaskDataArchive>> shownTasks;

    /// Today for the tasks: the role record's cached network date.
    static std::string Today();

    /// Shows the banner and the page, then refreshes.
    void EnterShow();
    /// Scroll back to the top, reset, choose and rebuild; also on task and date changes.
    void Refresh();
    /// Starts a new period for every ordinary task whose row's ExpireDay has passed.
    void ResetExpiredTasks();
    /// Chooses the task shown for each sub-task id.
    void SelectShownTasks();
    /// Fills the grid from the shown tasks.
    void RebuildTaskGrid();
    /// After both: true when a shown task is completed and not yet drawn.
    bool HasNewTask();
    /// -1 when `a` comes first, 1 when `b` does: claimable, then unfinished, then claimed.
    static int TaskCustomSortImpl(const archive::TaskDataArchive& a, const archive::TaskDataArchive& b);
    /// The two rows' records by TaskCustomSortImpl.
    static int OnGridCustomSort(engine::GameObject* a, engine::GameObject* b);
    /// Claims a row's task when it is completed and not yet claimed.
    void OnDrawTask(engine::GameObject* row);
    /// The cloud-save task's row opens the options.
    void OnGoToTask(engine::GameObject* row);
    void OnBtnBackClick(engine::GameObject* sender);

    const core::GridItemList& TaskList() const { return gridItemList_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<frontend::EntryUIController> entryUIController_;
    core::GridItemList gridItemList_;
};

}  // namespace rewards
