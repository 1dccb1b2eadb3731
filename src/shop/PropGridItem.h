#pragma once
// The small cells of the warehouse's item and part pages: icon, name and the amount owned. A
// part cell also tints its quality frame by the part's star.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace data {
class PropData;
}

namespace shop {

/// A battle item of the warehouse.
class PropGridItem : public engine::Behaviour {
    LS_COMPONENT(PropGridItem, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> qualitySprite;
    engine::Handle<engine::ui::Sprite> itemSprite;
    engine::Handle<engine::ui::Label> nameLabel;
    engine::Handle<engine::ui::Label> amountLabel;
    /// The record shown.
    std::shared_ptr<data::PropData> propData;

    /// Redraws the cell.
    virtual void Refresh();
};

/// A part of the warehouse.
class PartGridItem : public PropGridItem {
    LS_COMPONENT(PartGridItem, PropGridItem)
public:
    void Refresh() override;
};

}  // namespace shop
