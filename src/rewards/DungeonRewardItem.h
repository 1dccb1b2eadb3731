#pragma once
// One row of the dungeon result: the round's name and its three goods. The least the result
// needs; the dungeon pages complete its look.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Label;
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
    /// "id xamount" of each goods; optional.
    engine::Handle<engine::ui::Label> item1Label;
    engine::Handle<engine::ui::Label> item2Label;
    engine::Handle<engine::ui::Label> item3Label;

    /// Boxes among the goods are shown as the goods they open into.
    void SetRandomBoxDisplay(bool on) { randomBoxDisplay_ = on; }
    bool RandomBoxDisplay() const { return randomBoxDisplay_; }
    const std::shared_ptr<data::DungeonRewardData>& Data() const { return data_; }
    /// Sets the row and draws it.
    void SetData(std::shared_ptr<data::DungeonRewardData> data);

private:
    std::shared_ptr<data::DungeonRewardData> data_;
    bool randomBoxDisplay_ = false;
};

}  // namespace rewards
