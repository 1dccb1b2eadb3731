#pragma once
// The task page. For now showing it only activates its root; the main menu asks it for its
// badge.

#include <memory>
#include <vector>

#include "src/frontend/EntryPageStandIn.h"

namespace archive {
class TaskDataArchive;
}

namespace rewards {

/// The task page.
class PanelTask : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelTask, frontend::EntryPageStandIn)
public:
    /// The task records the page shows.
    std::vector<std::shared_ptr<archive::TaskDataArchive>> taskList;

    /// Starts a new period for every record whose row's ExpireDay has passed.
    void ResetExpiredTasks();
    /// The shown list again from the archive's records, by id.
    void RebuildTaskList();
    /// After both: true when a shown task is completed and not yet drawn.
    bool HasNewTask();

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace rewards
