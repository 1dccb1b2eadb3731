/*
 * Places the direct children on a lattice of cells by writing their local positions. A layout
 * first filters and orders the children, then turns each one's rank into a column and a row, and
 * raises onReposition last, so handlers see the final positions. Start lays out unconditionally;
 * later layouts come from a direct call to Reposition or from repositionNow, which LateUpdate
 * consumes.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_ENUM(Grid::Arrangement, Horizontal, Vertical)
LS_ENUM(Grid::Sorting, None, Alphabetic, Horizontal, Vertical, Custom)

LS_REGISTER_COMPONENT(Grid, "engine.ui.Grid") {
    t.Field("cellWidth", &Grid::cellWidth);
    t.Field("cellHeight", &Grid::cellHeight);
    t.Field("arrangement", &Grid::arrangement);
    t.Field("maxPerLine", &Grid::maxPerLine);
    t.Field("hideInactive", &Grid::hideInactive);
    t.Field("sorting", &Grid::sorting);
    t.Field("repositionNow", &Grid::repositionNow);
}

std::vector<Transform*> Grid::GetChildList() const {
    std::vector<Transform*> list;
    const Transform* self = GetTransform();
    if (!self) return list;
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        Transform* child = self->GetChild(i);
        // A child waiting for destruction is still listed by the transform, but must not leave a
        // gap in the grid.
        if (!child || child->IsPendingDestroy()) continue;
        if (hideInactive && !child->GetGameObject()->ActiveSelf()) continue;
        list.push_back(child);
    }
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->GetGameObject()->GetName() < b->GetGameObject()->GetName(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                return a->GetLocalPosition().x < b->GetLocalPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                return a->GetLocalPosition().y > b->GetLocalPosition().y;
            });
            break;
        case Sorting::Custom:
            // Calling an empty std::function throws, hence the test; without a callback the child
            // order stands.
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
    }
    return list;
}

void Grid::Reposition() {
    const std::vector<Transform*> list = GetChildList();
    // A negative maxPerLine counts as 0 (one line), since casting it directly would give a huge
    // unsigned number.
    const std::size_t perLine = maxPerLine > 0 ? static_cast<std::size_t>(maxPerLine) : 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::size_t col = i;
        std::size_t row = 0;
        if (perLine > 0) {
            col = i % perLine;
            row = i / perLine;
        }
        // The division above assumes rows; swapping turns them into columns. With maxPerLine 3 and
        // 200 x 200 cells, child 5 gets col 2, row 1 and lands at (400, -200), or at (200, -400)
        // when Vertical.
        if (arrangement == Arrangement::Vertical) std::swap(col, row);
        list[i]->SetLocalPosition(Vec3(static_cast<float>(col) * cellWidth, -static_cast<float>(row) * cellHeight, 0));
    }
    onReposition.Raise();
}

void Grid::Start() {
    // Clears a request set before the start, so the first late update does not repeat this layout.
    repositionNow = false;
    Reposition();
}

void Grid::LateUpdate() {
    if (!repositionNow) return;
    // Cleared before the layout, so an onReposition handler that sets it again gets another layout
    // in a later late update.
    repositionNow = false;
    Reposition();
}

}  // namespace engine::ui
