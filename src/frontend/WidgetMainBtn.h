#pragma once
// An offer button of the main menu: shown, hidden and badged as one.

#include "engine/Handle.h"
#include "src/frontend/WidgetBase.h"

namespace engine {
class GameObject;
}

namespace frontend {

/// A main-menu offer button.
class WidgetMainBtn : public WidgetBase {
    LS_COMPONENT(WidgetMainBtn, WidgetBase)
public:
    /// The clickable part.
    engine::Handle<engine::GameObject> goBtn;

    /// Activates the widget, then refreshes it.
    void Show();
    /// Deactivates the widget.
    void Hide();
    /// Refreshes the badge on goBtn when there is one.
    void ShowHasNew(bool hasNew);

protected:
    virtual void RefreshItem() {}
};

/// The video-advert button of the main menu; kept hidden.
class WidgetMainVideoADBtn : public WidgetMainBtn {
    LS_COMPONENT(WidgetMainVideoADBtn, WidgetMainBtn)
};

}  // namespace frontend
