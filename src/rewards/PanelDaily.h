#pragma once
// The sign-in controller beside the front-end controller: it owns the claim and refreshes the
// dialog on the daily and date changes. Opening the dialog does not refresh it; those events do.

#include "src/frontend/EntryPageStandIn.h"

namespace engine {
class GameObject;
}

namespace rewards {

class DailyGiftDialog;

/// The sign-in controller.
class PanelDaily : public frontend::EntryPageStandIn {
    LS_COMPONENT(PanelDaily, frontend::EntryPageStandIn)
public:
    /// The dialog's object.
    engine::Handle<engine::GameObject> goDialogPanel;
    /// The dialog found on it.
    engine::Handle<DailyGiftDialog> giftDialog;

    /// Today's gift is not claimed yet: the main menu's marker.
    static bool HasNewDaily();

    /// Claims today's gift; without a passed time check only starts one.
    void OnBtnOkClick(engine::GameObject* sender);
    void OnBtnCloseClick(engine::GameObject* sender);
    void OnBtnSyncTimeClick(engine::GameObject* sender);

protected:
    engine::GameObject* PageRoot() const override;
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshDialog();
};

}  // namespace rewards
