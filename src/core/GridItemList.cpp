/*
 * Keeps a growing pool of template clones under a grid and maps the entries of each fill onto it
 * by position. BeginFill records the pool size and rewinds the cursor, AddItem reuses slots up to
 * that size and appends clones beyond it, and EndFill hides the slots left over and lays out the
 * grid. With 3 items pooled, a fill of 5 reuses 3 and appends 2; a following fill of 2 hides the
 * other 3. Slots are handles, so an item destroyed elsewhere leaves a hole that the next fill
 * reaching it tries to repair.
 */
#include "src/core/GridItemList.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"

namespace core {

void GridItemList::SetGrid(engine::GameObject* grid) {
    m_Grid = grid;
    m_GridLayout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr;
    if (grid && !m_GridLayout.Get())
        engine::Log::Warning("GridItemList: " + grid->GetName() + " has no Grid; items will not be laid out.");
}

ItemComparison SortBefore(ItemCompare compare) {
    // Equal items compare to 0 and give false in both directions, as a strict ordering needs.
    return [compare](engine::Transform* a, engine::Transform* b) { return compare(a, b) < 0; };
}

void GridItemList::Setup(engine::GameObject* grid, engine::GameObject* itemTemplate, FillItemDelegate fill,
                         ItemDelegate refresh, ItemComparison sort) {
    SetGrid(grid);
    SetItemTemplate(itemTemplate);
    CustomSort = std::move(sort);
    OnFillItem = std::move(fill);
    OnItemRefresh = std::move(refresh);
}

void GridItemList::BeginFill() {
    if (engine::GameObject* itemTemplate = m_ItemTemplate.Get()) itemTemplate->SetActive(false);
    m_FillCount = static_cast<int>(m_Items.size());
    m_Cursor = 0;
}

engine::GameObject* GridItemList::MakeItem() {
    const engine::GameObject* itemTemplate = m_ItemTemplate.Get();
    if (!itemTemplate) {
        engine::Log::Error("GridItemList: no item template; the entry is skipped.");
        return nullptr;
    }
    // Cloned straight under the grid (the template is inactive, so no hook runs yet): the
    // item's hooks then run once, in its final place.
    engine::GameObject* item = engine::Instantiate(*itemTemplate, m_Grid.Get());
    if (!item) return nullptr;
    item->SetActive(true);
    return item;
}

void GridItemList::AddItem(const std::string& data) {
    if (m_Cursor < m_FillCount) {
        engine::Handle<engine::GameObject>& slot = m_Items[static_cast<std::size_t>(m_Cursor)];
        const bool remade = !slot.Usable();
        if (remade) slot = MakeItem();  // destroyed from outside: made again in its place
        // Callbacks below get this pointer, not the slot: one that adds items can reallocate
        // m_Items and leave the slot reference dangling.
        engine::GameObject* item = slot.Get();
        // Advanced before the null check, so a failed remake uses up its slot and the next entry
        // takes the following one.
        ++m_Cursor;
        if (!item) return;
        item->SetActive(true);
        if (OnFillItem) OnFillItem(item, data);
        // A reused item skips this and keeps the scale it has.
        if (remade) item->GetTransform()->SetLocalScale(m_ItemTemplate.Get()->GetTransform()->GetLocalScale());
        if (OnItemRefresh) OnItemRefresh(item);
        return;
    }
    engine::GameObject* item = MakeItem();
    if (!item) return;
    if (OnFillItem) OnFillItem(item, data);
    item->GetTransform()->SetLocalScale(m_ItemTemplate.Get()->GetTransform()->GetLocalScale());
    m_Items.emplace_back(item);
    if (OnItemRefresh) OnItemRefresh(item);
}

void GridItemList::EndFill() {
    for (; m_Cursor < m_FillCount; ++m_Cursor) {
        if (engine::GameObject* item = m_Items[static_cast<std::size_t>(m_Cursor)].Get()) item->SetActive(false);
    }
    engine::ui::Grid* grid = m_GridLayout.Get();
    if (!grid) return;
    if (CustomSort) {
        grid->sorting = engine::ui::Grid::Sorting::Custom;
        grid->onCustomSort = CustomSort;
    } else {
        // Clears the custom mode that an earlier fill may have left on the grid.
        grid->sorting = engine::ui::Grid::Sorting::None;
    }
    grid->repositionNow = true;
    grid->Reposition();
}

void GridItemList::ForEachActiveItem() {
    if (!OnItemRefresh) return;
    // By index: a refresh may add items.
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        engine::GameObject* item = m_Items[i].Get();
        if (item && item->ActiveSelf()) OnItemRefresh(item);
    }
}

}  // namespace core
