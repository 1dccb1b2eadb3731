#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace archive {

/// How many of one countable item (consumable, currency, fragment...) the player holds.
class PropDataArchive {
public:
    /// Item id, a decimal text such as "63002".
    std::string ID;
    /// Amount held; may go below zero, callers check before spending.
    int Amount = 0;
    /// The item was held at least once, so the warehouse lists it.
    bool ShowInWarehouse = false;

    /// Reads "ID", "Amount" and "ShowInWarehouse".
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// "ID=.. Amount=.. ShowInWarehouse=..", for logs.
    std::string ToString() const;

    /// Stores a new amount; a positive one lists the item in the warehouse for good.
    void SetAmount(int target);
    /// Adds `count` whatever its sign (coins, diamonds, energy, the consumables).
    void AddCount(int count);
    /// Removes `count` whatever its sign.
    void LostCount(int count);
    /// Adds `count` only when it is not negative; true when it was applied.
    bool AddCountChecked(int count);
    /// Removes `count` only when it is not negative (spending); true when it was applied, so the
    /// caller then feeds the task progress or raises its event.
    bool LostCountChecked(int count);
};

}  // namespace archive
