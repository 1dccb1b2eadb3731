#pragma once
// Fills an interface grid with items cloned from one template, one item per data entry,
// reusing the items of earlier fills.
//
// One refresh: BeginFill(), AddItem(data) per entry in order, EndFill(). Items are never
// destroyed; those a shorter fill does not use are left inactive, so the grid (which skips
// inactive children) lays out only the used ones.

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Grid;
}  // namespace ui
}  // namespace engine

namespace core {

/// Fills one item from its data text (usually an id).
using FillItemDelegate = std::function<void(engine::GameObject* item, const std::string& data)>;
/// Refreshes one item.
using ItemDelegate = std::function<void(engine::GameObject* item)>;
/// "a comes before b" over two item transforms.
using ItemComparison = std::function<bool(engine::Transform* a, engine::Transform* b)>;
/// A three-way comparison of two item transforms: below 0 when a comes first.
using ItemCompare = int (*)(engine::Transform* a, engine::Transform* b);

/// The refresh that calls `refresh` on the item's Cell component, when it has one.
template <class Cell>
ItemDelegate RefreshCell(void (Cell::*refresh)()) {
    return [refresh](engine::GameObject* item) {
        if (Cell* cell = item->GetComponent<Cell>()) (cell->*refresh)();
    };
}

/// The order of a three-way comparison.
ItemComparison SortBefore(ItemCompare compare);

/// A panel's list of items in a grid, refilled from data.
class GridItemList {
public:
    /// Fills an item from its data; set by the panel.
    FillItemDelegate OnFillItem;
    /// Refreshes an item; called after every fill and by ForEachActiveItem.
    ItemDelegate OnItemRefresh;
    /// The grid's order; empty for the order of the children.
    ItemComparison CustomSort;

    /// The object carrying the grid.
    engine::GameObject* GetGrid() const { return m_Grid.Get(); }
    /// Sets the grid object and caches its grid component.
    void SetGrid(engine::GameObject* grid);
    /// The template item, kept inactive in the grid.
    engine::GameObject* GetItemTemplate() const { return m_ItemTemplate.Get(); }
    /// Sets the template item.
    void SetItemTemplate(engine::GameObject* itemTemplate) { m_ItemTemplate = itemTemplate; }
    /// The setup of a page's list in one call: grid, template, fill, refresh and order (empty
    /// for the order of the children).
    void Setup(engine::GameObject* grid, engine::GameObject* itemTemplate, FillItemDelegate fill,
               ItemDelegate refresh, ItemComparison sort = {});
    /// Every item made so far, in making order.
    const std::vector<engine::Handle<engine::GameObject>>& GetItems() const { return m_Items; }

    /// Starts a fill: hides the template and reuses the items from the first one on.
    void BeginFill();
    /// Uses or makes the next item, fills it with `data` and refreshes it.
    void AddItem(const std::string& data);
    /// Hides the items this fill did not use, applies the sort and lays the grid out now.
    void EndFill();
    /// Refreshes every item that is active itself, in list order.
    void ForEachActiveItem();

private:
    // A new item cloned from the template, active, under the grid.
    engine::GameObject* MakeItem();

    engine::Handle<engine::GameObject> m_Grid;
    engine::Handle<engine::ui::Grid> m_GridLayout;
    engine::Handle<engine::GameObject> m_ItemTemplate;
    std::vector<engine::Handle<engine::GameObject>> m_Items;
    int m_FillCount = 0;
    int m_Cursor = 0;
};

}  // namespace core
