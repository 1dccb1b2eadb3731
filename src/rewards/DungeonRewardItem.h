#pragma once
// One row of a dungeon's rewards: the round's title and its three goods, on the reward preview
// and on the dungeon result. The result opens the random boxes among the goods before it shows
// them; the preview shows the boxes themselves.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class DungeonRewardData;
}  // namespace data

namespace rewards {

/// A dungeon reward row.
class DungeonRewardItem : public engine::Behaviour {
    LS_COMPONENT(DungeonRewardItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Label> nameLabel;
    /// Icons of the goods; optional.
    engine::Handle<engine::ui::Sprite> reward1;
    engine::Handle<engine::ui::Sprite> reward2;
    engine::Handle<engine::ui::Sprite> reward3;
    /// Amount texts of the goods.
    engine::Handle<engine::ui::Label> reward1Label;
    engine::Handle<engine::ui::Label> reward2Label;
    engine::Handle<engine::ui::Label> reward3Label;
    /// Boxes among the goods are opened (the data itself changes) before they show.
    bool ResolveRandomBoxItem = false;

    void SetRandomBoxDisplay(bool on) { ResolveRandomBoxItem = on; }
    bool RandomBoxDisplay() const { return ResolveRandomBoxItem; }
    /// The row shown.
    const std::shared_ptr<data::DungeonRewardData>& Data() const { return data_; }
    /// Sets the row and draws it.
    void SetData(std::shared_ptr<data::DungeonRewardData> data);
    /// Amount 0 hides the slot; any other amount shows its icon and amount text.
    static void SetRewardSlot(engine::ui::Sprite* sprite, const std::string& itemId, engine::ui::Label* label, int amount);

private:
    std::shared_ptr<data::DungeonRewardData> data_;
};

}  // namespace rewards
