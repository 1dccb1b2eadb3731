/*
 * Measures the widgets under each child and places the children in columns and rows that fit the
 * largest of them. Reposition() collects the children, measures them, adds up the column and row
 * offsets and only then moves anything, since an offset depends on the sizes of other children.
 * Start() runs it once, and LateUpdate() runs it again on request.
 */
#include "engine/ui/Table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(Table, "engine.ui.Table") {
    t.Field("columns", &Table::columns);
    t.Field("padding", &Table::padding);
    t.Field("hideInactive", &Table::hideInactive);
    t.Field("repositionNow", &Table::repositionNow);
}

namespace {

struct Bounds {
    Vec2 min;
    Vec2 max;
};

// True when nothing between the widget's object and `top` (excluded) is switched off.
bool ShownBelow(const GameObject* o, const GameObject* top) {
    for (; o && o != top; o = o->GetParent())
        if (!o->ActiveSelf()) return false;
    return true;
}

// The widgets' rectangle in the child's local units.
Bounds ContentBounds(Transform* child) {
    GameObject* obj = child->GetGameObject();
    // Marks the first widget, which sets the rectangle; merging it with the default bounds would
    // stretch the result to take in that point as well.
    bool any = false;
    Bounds b;
    for (Widget* w : obj->GetComponentsInChildren<Widget>(true)) {
        // The child's own switch is not looked at, so with hideInactive off an inactive child can
        // still be measured.
        if (!ShownBelow(w->GetGameObject(), obj)) continue;
        const Rect r = w->WorldBounds();
        const float z = w->GetTransform()->GetPosition().z;
        const Vec3 a = child->InverseTransformPoint(Vec3(r.x, r.y, z));
        const Vec3 c = child->InverseTransformPoint(Vec3(r.XMax(), r.YMax(), z));
        // A rotation between the two spaces can swap the corners' order, so the minimum and
        // maximum are taken again.
        const Vec2 lo{std::min(a.x, c.x), std::min(a.y, c.y)};
        const Vec2 hi{std::max(a.x, c.x), std::max(a.y, c.y)};
        if (!any) {
            b = {lo, hi};
            any = true;
        } else {
            b.min = {std::min(b.min.x, lo.x), std::min(b.min.y, lo.y)};
            b.max = {std::max(b.max.x, hi.x), std::max(b.max.y, hi.y)};
        }
    }
    return b;
}

}  // namespace

void Table::Reposition() {
    const Transform* self = GetTransform();
    std::vector<Transform*> list;
    for (std::size_t i = 0; self && i < self->ChildCount(); ++i) {
        Transform* child = self->GetChild(i);
        if (!child || child->IsPendingDestroy()) continue;
        if (hideInactive && !child->GetGameObject()->ActiveSelf()) continue;
        list.push_back(child);
    }
    if (list.empty()) {
        onReposition.Raise();
        return;
    }

    // The list is not empty here, so perRow is at least 1 and can be divided by.
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : list.size();
    // Rounds up: 7 children at 3 per row need (7 + 2) / 3 = 3 rows.
    const std::size_t rows = (list.size() + perRow - 1) / perRow;
    std::vector<Bounds> bounds(list.size());
    std::vector<float> colWidth(perRow, 0.0f);
    std::vector<float> rowHeight(rows, 0.0f);
    for (std::size_t i = 0; i < list.size(); ++i) {
        bounds[i] = ContentBounds(list[i]);
        const Vec3 s = list[i]->GetLocalScale();
        const float w = (bounds[i].max.x - bounds[i].min.x) * std::fabs(s.x);
        const float h = (bounds[i].max.y - bounds[i].min.y) * std::fabs(s.y);
        colWidth[i % perRow] = std::max(colWidth[i % perRow], w);
        rowHeight[i / perRow] = std::max(rowHeight[i / perRow], h);
    }

    std::vector<float> colX(perRow, 0.0f);
    // Widths 50 and 30 with padding 5 put the first three columns at 0, 60 and 100.
    for (std::size_t c = 1; c < perRow; ++c) colX[c] = colX[c - 1] + colWidth[c - 1] + 2 * padding.x;
    std::vector<float> rowY(rows, 0.0f);
    for (std::size_t r = 1; r < rows; ++r) rowY[r] = rowY[r - 1] + rowHeight[r - 1] + 2 * padding.y;

    for (std::size_t i = 0; i < list.size(); ++i) {
        const float cellLeft = colX[i % perRow] + padding.x;
        const float cellTop = -(rowY[i / perRow] + padding.y);
        const Vec3 s = list[i]->GetLocalScale();
        const Vec3 old = list[i]->GetLocalPosition();
        // Aligns the content's corner rather than the child's origin: content starting at x -25
        // with scale 2 puts the origin 50 to the right of cellLeft.
        list[i]->SetLocalPosition(Vec3(cellLeft - bounds[i].min.x * s.x, cellTop - bounds[i].max.y * s.y, old.z));
    }
    onReposition.Raise();
}

void Table::Start() {
    // Start() lays out anyway, so a request set in data is dropped instead of causing a second
    // layout.
    repositionNow = false;
    Reposition();
}

void Table::LateUpdate() {
    if (!repositionNow) return;
    // Cleared before the layout, so a request made by an onReposition listener stays set for a
    // later update.
    repositionNow = false;
    Reposition();
}

}  // namespace engine::ui
