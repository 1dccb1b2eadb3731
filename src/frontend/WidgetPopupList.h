#pragma once
// A list of timed popup items in a grid. Data added during a frame are shown at the next
// update, each in a free item of the same id or a new one; at most MaxShowCount stay shown,
// the oldest giving way.

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "src/frontend/WidgetBase.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
}

namespace frontend {

class PopupItemData;
class WidgetPopupItem;

/// The timed popup list.
class WidgetPopupList : public WidgetBase {
    LS_COMPONENT(WidgetPopupList, WidgetBase)
public:
    /// The grid the items sit in.
    engine::Handle<engine::ui::Grid> popupGrid;
    /// The item every new one is made from; hidden when the list is created.
    engine::Handle<engine::GameObject> goPopupItemPrefab;
    /// Items made or reused so far; names the next item's object.
    int itemCounter = 0;
    /// Items shown at most.
    int MaxShowCount = 6;
    /// Data added since the last update.
    std::vector<std::shared_ptr<PopupItemData>> PendingItems;
    /// Every item made so far.
    std::vector<engine::Handle<WidgetPopupItem>> Items;

    /// Queues a datum for the next update; null is ignored.
    void AddPopupItem(std::shared_ptr<PopupItemData> data);
    /// Shows the queued data (run each frame).
    void AddItem();

protected:
    void Awake() override;
    void Update() override;

private:
    WidgetPopupItem* TakeItem(const PopupItemData& data);
    void OnItemShowDone(WidgetPopupItem* item);
};

}  // namespace frontend
