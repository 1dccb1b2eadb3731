#pragma once
// Lays out the direct children in cells of equal size.
//
// Rules:
// - Reposition() works at once: the i-th laid-out child goes to local (col·cellWidth,
//   −row·cellHeight, 0). Horizontal fills rows left to right (col = i mod maxPerLine), Vertical
//   fills columns top to bottom (row = i mod maxPerLine); maxPerLine 0 means one line.
// - With hideInactive, children whose own active flag is off are skipped and take no cell;
//   otherwise they keep their cell.
// - Order: child order (None), name (Alphabetic), local x ascending (Horizontal), local y
//   descending (Vertical), or `onCustomSort` (Custom; a strict "comes before" over transforms,
//   child order without one). Every sort is stable, so equal children keep child order.
// - The grid lays out once in its Start, and again in the first late update after
//   `repositionNow` is set (the flag is then cleared). onReposition follows every layout.
// Defaults: cells 200 x 200, Horizontal, one line, hideInactive on, sorting None.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {

/// Arranges its children in a grid of equal cells.
class Grid : public Behaviour {
    LS_COMPONENT(Grid, Behaviour)
public:
    /// Which way a line runs.
    enum class Arrangement { Horizontal, Vertical };
    /// How the children are ordered before layout (numbers are stable in data).
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    /// Width of a cell.
    float cellWidth = 200;
    /// Height of a cell.
    float cellHeight = 200;
    /// Rows (Horizontal) or columns (Vertical).
    Arrangement arrangement = Arrangement::Horizontal;
    /// Cells per line; 0: a single line.
    int maxPerLine = 0;
    /// Skip children that are not active themselves.
    bool hideInactive = true;
    /// Order of the children before layout.
    Sorting sorting = Sorting::None;
    /// Lay out at the next late update.
    bool repositionNow = false;
    /// "a comes before b" for Sorting::Custom.
    std::function<bool(Transform*, Transform*)> onCustomSort;
    /// Raised after each layout.
    Event<> onReposition;

    /// Lays the children out now.
    void Reposition();
    /// The children that take cells, in layout order.
    std::vector<Transform*> GetChildList() const;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace engine::ui
