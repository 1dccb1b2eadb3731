#pragma once
// What a widget's template says about its layout on purpose, so the layout check lets it be:
// - Badge: drawn over its own button (a "New" mark, a red dot, a count).
// - TouchSurface: a large area that only takes touches (the tutorial's drag area, a look pad);
//   it has no caption and lies under the buttons.
// - MayCut: a text that may end in "…" when it is too long (a player's name).

#include "engine/Component.h"

namespace engine::ui {

/// A layout choice made on purpose, for the layout check.
class LayoutMark : public Component {
    LS_COMPONENT(LayoutMark, Component)
public:
    enum class Kind { Badge, TouchSurface, MayCut };
    Kind kind = Kind::Badge;
};

}  // namespace engine::ui
