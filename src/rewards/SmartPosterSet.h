#pragma once
// One running poster group: shows the posters chosen for its run one after the other and ends
// when the last one has been answered. Whoever waits for the group to end subscribes to
// OnSmartPosterSetComplete.
//
// Rules:
// - The utility's running list, the routine that shows the group and the view showing it hold
//   the set, so ending it (which drops it from the list) never frees it in mid-call.
// - The set keeps the view it showed: the group data are shared by every run of the trigger
//   point, and a later run may choose other posters under it.
// - A set completes once.

#include <memory>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/rewards/SmartPosterSetData.h"

namespace rewards {

class SmartPosterItem;

/// A running poster group.
class SmartPosterSet : public std::enable_shared_from_this<SmartPosterSet> {
public:
    /// Subscribers of the group's end, called with the set.
    using SmartPosterGroupCompleteDelegate = engine::Event<SmartPosterSet*>;
    /// Subscribers of each answered poster, called with its view.
    using PosterCompleteDelegate = engine::Event<SmartPosterItem*>;

    SmartPosterSet() = default;
    explicit SmartPosterSet(bool isNotShown) : IsNotShown(isNotShown) {}

    /// Raised when the group's posters are done.
    SmartPosterGroupCompleteDelegate OnSmartPosterSetComplete;
    /// Raised when one poster has been answered.
    PosterCompleteDelegate OnSmartPosterCompleteEvent;
    /// The group's data, shared with the utility.
    std::shared_ptr<SmartPosterSetData> CurSmartPosterSetData;
    /// Index into ValidPosterItems of the poster now shown.
    int posterItemId = 0;
    /// Posters already bought are skipped.
    bool IsNotShown = true;

    /// Takes the group data of `type` and chooses the posters of this run; false (logged) when
    /// there is none to show.
    bool HasPosterItem(SmartPosterType type);
    /// Shows the first poster.
    void ShowSmartPosterGroup();
    /// Draws a view for the offer at posterItemId and shows it; a group whose view is gone ends.
    void ShowCurPoster();
    /// The view now shown, or null.
    SmartPosterItem* GetCurPosterItem() const;
    bool HasNextPoster() const;
    void OnOkClicked() { OnOkEvent(); }
    void OnCloseClicked() { OnOkEvent(); }
    /// A poster was answered: the next one, or the end of the group.
    void OnOkEvent();
    void OnPosterComplete();
    void SmartPosterGroupComplete(SmartPosterType type);

    /// The trigger point of the group; None without data.
    SmartPosterType Type() const { return CurSmartPosterSetData ? CurSmartPosterSetData->PosterSetID : SmartPosterType::None; }
    bool IsComplete() const { return complete_; }
    /// The view this set showed last, whatever posterItemId says; null when gone.
    SmartPosterItem* ShownView() const;

private:
    engine::Handle<SmartPosterItem> shown_;
    bool complete_ = false;
};

}  // namespace rewards
