/*
 * Turns queued popup data into grid items once per update. AddPopupItem only stores; the next
 * Update swaps the queue out, finds or makes an item for each datum through TakeItem, places it
 * last in the grid, and then hides items from the front until no more than MaxShowCount remain.
 * Hidden items stay in Items, which is what makes their reuse possible.
 */
#include "src/frontend/WidgetPopupList.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Grid.h"
#include "src/frontend/PopupItemData.h"
#include "src/frontend/WidgetPopupItem.h"

namespace frontend {

LS_REGISTER_COMPONENT(WidgetPopupList, "frontend.WidgetPopupList") {
    t.Field("popupGrid", &WidgetPopupList::popupGrid);
    t.Field("goPopupItemPrefab", &WidgetPopupList::goPopupItemPrefab);
    t.Field("MaxShowCount", &WidgetPopupList::MaxShowCount);
}

void WidgetPopupList::Awake() {
    // The template itself must not show up as a popup; AddItem therefore activates each item it
    // takes.
    if (engine::GameObject* prefab = goPopupItemPrefab.Get()) prefab->SetActive(false);
}

void WidgetPopupList::Update() { AddItem(); }

void WidgetPopupList::AddPopupItem(std::shared_ptr<PopupItemData> data) {
    if (data) PendingItems.push_back(std::move(data));
}

WidgetPopupItem* WidgetPopupList::TakeItem(const PopupItemData& data) {
    // Reuse needs a live, hidden item whose last data had the same id. An item that is still
    // showing is left alone, so two data with one id in the same batch get two items.
    for (const auto& handle : Items)
        if (WidgetPopupItem* item = handle.Get())
            if (item->IsHidden() && item->ItemData() && item->ItemData()->ItemID == data.ItemID) return item;
    engine::GameObject* made = engine::Instantiate(*goPopupItemPrefab.Get(), popupGrid->GetGameObject());
    WidgetPopupItem* item = made ? made->GetComponent<WidgetPopupItem>() : nullptr;
    if (item == nullptr) {
        engine::Log::Error("Missing WidgetPopupItem on goPopupItemPrefab error!");
        return nullptr;
    }
    Items.emplace_back(item);
    return item;
}

void WidgetPopupList::AddItem() {
    if (PendingItems.empty()) return;
    engine::ui::Grid* grid = popupGrid.Get();
    const engine::GameObject* prefab = goPopupItemPrefab.Get();
    if (grid == nullptr || prefab == nullptr) {
        engine::Log::Error("Missing goPopupItemPrefab or popupGrid error!");
        // Dropping the batch keeps the queue from growing and the error from repeating every
        // frame.
        PendingItems.clear();
        return;
    }
    // Taken out first: a redraw may queue the next data.
    const std::vector<std::shared_ptr<PopupItemData>> pending = std::move(PendingItems);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    PendingItems.clear();
    for (const auto& data : pending) {
        WidgetPopupItem* item = TakeItem(*data);
        if (item == nullptr) continue;
        engine::GameObject* go = item->GetGameObject();
        go->SetName(std::to_string(++itemCounter));
        go->SetActive(true);
        // Last in the grid, so the grid's order is the order of showing.
        go->SetParent(grid->GetGameObject(), false);
        go->SetAsLastSibling();
        go->GetTransform()->SetLocalScale(prefab->GetTransform()->GetLocalScale());
        // A reused item still holds the subscription from its previous showing; without the clear
        // it would report twice.
        item->OnItemShowDone.Clear();
        item->OnItemShowDone.Add(this, &WidgetPopupList::OnItemShowDone);
        item->SetItemData(data);
        item->Show();
    }
    grid->Reposition();
    const std::vector<engine::Transform*> shown = grid->GetChildList();
    // Signed arithmetic matters: 3 shown against 6 gives -3 and returns, where unsigned would
    // wrap. With 8 shown, extra is 2 and entries 0 and 1 are hidden.
    const int extra = static_cast<int>(shown.size()) - MaxShowCount;
    if (extra <= 0) return;
    for (int i = 0; i < extra; ++i)
        if (auto* item = shown[static_cast<std::size_t>(i)]->GetGameObject()->GetComponent<WidgetPopupItem>())
            item->Hide();
    grid->Reposition();
}

void WidgetPopupList::OnItemShowDone(WidgetPopupItem* /*item*/) {
    if (engine::ui::Grid* grid = popupGrid.Get()) grid->repositionNow = true;
}

}  // namespace frontend
