#pragma once

#include <memory>
#include <utility>

namespace data {

class PropData;

/// One upgrade material: the item and how many of it an upgrade takes.
class EquipUpMaterialData {
public:
    /// The material item; null when the prop table has no such item.
    std::shared_ptr<PropData> propData;
    /// How many are needed; 0 never blocks an upgrade.
    int amount = 0;

    /// Sets both fields.
    void Init(std::shared_ptr<PropData> prop, int count) {
        propData = std::move(prop);
        amount = count;
    }
};

}  // namespace data
