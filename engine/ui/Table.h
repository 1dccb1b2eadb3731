#pragma once
// Lays out the direct children in rows and columns sized by their content.
//
// Rules:
// - A child's size is the bounding rectangle of the widgets in its subtree (those not hidden
//   below it), times its local scale; a child without widgets is 0 x 0.
// - Child i goes to column i mod columns and row i / columns (columns 0: a single row). A column
//   is as wide as its widest child, a row as tall as its tallest; each cell has `padding` on every
//   side. A child's top-left corner is put at its cell's top-left corner; rows run downwards
//   from local y 0, columns rightwards from x 0. Local z is kept.
// - hideInactive, repositionNow, the layout in Start and onReposition work as in Grid.
// Defaults: a single row, no padding, hideInactive on.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine::ui {

/// Arranges its children in a table whose cells fit their content.
class Table : public Behaviour {
    LS_COMPONENT(Table, Behaviour)
public:
    /// Children per row; 0: a single row.
    int columns = 0;
    /// Space on each side of every cell (x left and right, y above and below).
    Vec2 padding;
    /// Skip children that are not active themselves.
    bool hideInactive = true;
    /// Lay out at the next late update.
    bool repositionNow = false;
    /// Raised after each layout.
    Event<> onReposition;

    /// Lays the children out now.
    void Reposition();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace engine::ui
