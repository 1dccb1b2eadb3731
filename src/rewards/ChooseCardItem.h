#pragma once
// One card of the card choice after a win: face down under its mask until it is turned. The
// least the card choice needs; the menus' pages complete it.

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
    /// The VIP card of the row.
    bool IsVip = false;
    /// Cover shown while the card is face down; optional.
    engine::Handle<engine::GameObject> goMask;
    /// Highlight of the flipped card; optional.
    engine::Handle<engine::GameObject> goHighlight;
    engine::Handle<engine::ui::Sprite> icon;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> amountLabel;

    /// The card's reward; null when it holds none.
    std::shared_ptr<data::RewardData> RewardData;

    /// Draws the reward.
    void Refresh();
    /// Face up and highlighted; grants the reward.
    void OpenDraw();
    /// Face up without highlight; grants nothing.
    void OpenShow();
    bool IsOpen() const { return open_; }

protected:
    void Start() override;

private:
    bool open_ = false;
};

}  // namespace rewards
