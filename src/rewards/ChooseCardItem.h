#pragma once
// One card of the card choice after a win: face down under its mask until it is turned. The
// card the player draws grants its reward; the others are only shown.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class RewardData;
}  // namespace data

namespace rewards {

/// A card with a reward.
class ChooseCardItem : public engine::Behaviour {
    LS_COMPONENT(ChooseCardItem, engine::Behaviour)
public:
    /// The card's back, shown while it is face down.
    engine::Handle<engine::GameObject> goMask;
    engine::Handle<engine::ui::Sprite> awardSprite;
    engine::Handle<engine::ui::Label> awardNameLabel;
    engine::Handle<engine::ui::Label> awardAmountLabel;
    /// The mark of the card the player drew.
    engine::Handle<engine::GameObject> goAwardDraw;
    /// The VIP card, which needs a running month card.
    bool IsVip = false;

    /// The card's reward; null when it holds none.
    std::shared_ptr<data::RewardData> RewardData;

    /// Fills picture, name and "x" + amount.
    void Refresh();
    /// Face up and marked drawn; grants the reward.
    void OpenDraw();
    /// Face up, unmarked; grants nothing.
    void OpenShow();
    bool IsOpen() const { return open_; }

protected:
    void Start() override;

private:
    bool open_ = false;
};

}  // namespace rewards
