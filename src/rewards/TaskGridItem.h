#pragma once
// One row of the task page: the task's title, description and up to four rewards, and its
// state (claimable, done, not done, or the go-to button of the cloud-save task).

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace archive {
class TaskDataArchive;
}

namespace rewards {

/// A row of the task page.
class TaskGridItem : public engine::Behaviour {
    LS_COMPONENT(TaskGridItem, engine::Behaviour)
public:
    /// Set by the page at every fill.
    engine::Callback<engine::GameObject*> OnGoToBtnClick;
    engine::Callback<engine::GameObject*> OnDrawBtnClick;

    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> dscLabel;
    engine::Handle<engine::ui::Sprite> reward1;
    engine::Handle<engine::ui::Sprite> reward2;
    engine::Handle<engine::ui::Sprite> reward3;
    engine::Handle<engine::ui::Sprite> reward4;
    engine::Handle<engine::ui::Label> reward1Label;
    engine::Handle<engine::ui::Label> reward2Label;
    engine::Handle<engine::ui::Label> reward3Label;
    engine::Handle<engine::ui::Label> reward4Label;
    engine::Handle<engine::GameObject> goDrawDone;
    engine::Handle<engine::GameObject> goUncompleted;
    engine::Handle<engine::GameObject> goDrawBtn;
    engine::Handle<engine::GameObject> goGoToBtn;
    /// Progress toward the target, and its "done/target" text; hidden for tasks without a count.
    engine::Handle<engine::ui::ProgressBar> progressBar;
    engine::Handle<engine::ui::Label> progressLabel;

    /// The record the row shows.
    std::shared_ptr<archive::TaskDataArchive> archiveData;

    /// Fills the row from archiveData.
    void Refresh();
    /// An amount of 0 or less hides the slot; otherwise the item's icon and amount text.
    static void SetRewardSlot(const std::string& id, int amount, engine::ui::Sprite* sprite, engine::ui::Label* label);
    /// Sweep cards the VIP task grants now: what is left today, never below 0.
    static int SweepCardsLeft();

protected:
    void Start() override;

private:
    void OnGoToClick(engine::GameObject* sender);
    void OnDrawClick(engine::GameObject* sender);
};

}  // namespace rewards
