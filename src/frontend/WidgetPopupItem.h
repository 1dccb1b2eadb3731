#pragma once
// One item of a timed popup list: shown for a while, then it hides itself and tells its list.

#include <memory>

#include "engine/Event.h"
#include "src/frontend/WidgetBase.h"

namespace frontend {

class PopupItemData;

/// A popup item that hides itself after a time.
class WidgetPopupItem : public WidgetBase {
    LS_COMPONENT(WidgetPopupItem, WidgetBase)
public:
    /// Raised with the item when it hides.
    engine::Event<WidgetPopupItem*> OnItemShowDone;

    /// True from Hide until the next Show.
    bool IsHidden() const { return isHidden_; }
    /// The datum shown.
    const std::shared_ptr<PopupItemData>& ItemData() const { return itemData_; }
    void SetItemData(std::shared_ptr<PopupItemData> data) { itemData_ = std::move(data); }

    /// Activates the item, redraws it, and hides it after `seconds` of scaled time.
    void Show(float seconds);
    /// Show for 4 s.
    void Show() { Show(4.0f); }
    /// Deactivates the item and raises OnItemShowDone.
    void Hide();
    /// Redraws the datum; kinds that show data override it.
    virtual void RefreshItem() {}

private:
    bool isHidden_ = false;
    std::shared_ptr<PopupItemData> itemData_;
};

}  // namespace frontend
