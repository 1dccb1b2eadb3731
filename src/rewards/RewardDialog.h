#pragma once
// The common dialog that presents granted goods page by page: each weapon on a page of its own
// (type, name, stars, rank and an effect), then every other good together on one grid page.
// It only shows: the screen that opens it grants the goods itself.
//
// Rules:
// - SetRewardInfo loads a presentation and restarts any running one; ShowRewardInfo shows the
//   next page, or ends the presentation when none is left. Callers call it once after loading.
// - OK hides the dialog and shows the next page; close only hides it, so the remaining pages
//   wait for the next ShowRewardInfo.
// - Records handed in as a RewardList are held, not copied.
// - Every weapon page leaves one copy of the effect template; the copies remove themselves.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/data/RewardData.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine
namespace core {
class GridItemList;
}
namespace data {
class RedeemData;
}

namespace rewards {

/// Presents a list of granted goods.
class RewardDialog : public engine::Behaviour {
    LS_COMPONENT(RewardDialog, engine::Behaviour)
public:
    RewardDialog();
    ~RewardDialog() override;

    engine::Handle<engine::GameObject> goOkBtn;
    /// The weapon page.
    engine::Handle<engine::GameObject> goItemGun;
    /// Copied for every weapon page; kept inactive.
    engine::Handle<engine::GameObject> goEffectGunTemplate;
    engine::Handle<engine::ui::Sprite> gunTypeSprite;
    engine::Handle<engine::ui::Label> gunTypeLabel;
    engine::Handle<engine::ui::Label> gunNameLabel;
    engine::Handle<engine::ui::Sprite> gunSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;
    engine::Handle<engine::ui::Sprite> rank;
    /// The page of the other goods.
    engine::Handle<engine::GameObject> goItemOther;
    engine::Handle<engine::GameObject> goOtherTemplate;
    engine::Handle<engine::GameObject> goOtherGrid;
    /// Hides the dialog; optional.
    engine::Handle<engine::GameObject> goCloseBtn;
    /// One line per reward of the list loaded last: id and amount; optional.
    engine::Handle<engine::ui::Label> rewardLabel;

    /// The list loaded last, as it was given.
    const std::vector<data::RewardData>& RewardInfo() const { return rewards_; }
    void SetRewardInfo(std::vector<data::RewardData> rewards);
    void SetRewardInfo(const data::RewardList& rewards);
    void SetRewardInfo(const std::vector<data::RedeemData>& rewards);
    /// Shows the next page, or ends the presentation.
    void ShowRewardInfo();

    const data::RewardList& GunDrops() const { return gunDrops; }
    const data::RewardList& OtherDrops() const { return otherDrops; }
    core::GridItemList* OtherGridList() const { return otherGridList.get(); }

protected:
    // Binds at the first activation, so a dialog shown and answered in one frame works.
    void Awake() override;

private:
    void ResetDrops();
    void ShowGunPage(const data::RewardData& reward);
    void ShowOtherPage();
    void MakeOtherGridList();

    std::unique_ptr<core::GridItemList> otherGridList;
    data::RewardList gunDrops;
    data::RewardList otherDrops;
    int gunDropIndex = 0;
    bool otherDropsShown = false;
    std::vector<data::RewardData> rewards_;
    bool bound_ = false;
};

}  // namespace rewards
