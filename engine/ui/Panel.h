#pragma once
// A panel groups the widgets below it: a picking depth, an alpha and an optional clip rectangle.
//
// Rules:
// - A widget belongs to the nearest panel on its object or an ancestor.
// - The final alpha multiplies the alphas of this panel and every enclosing panel.
// - The clip rectangle is given in the panel's local units (centre `clipCenter`, size
//   `clipSize`) and shifted by `clipOffset`; a scroll view moves the panel's transform and the
//   clip offset in opposite directions, so the clip window stays put while the content moves.
// - IsPointVisible() checks the clip of this panel and of every enclosing clipping panel.
// - A modal panel, while shown (active in the hierarchy, enabled), dims everything beneath it
//   and takes every click its camera would see: only its own widgets (on its object or below)
//   and widgets of panels of a higher depth still take clicks. The renderer draws the dimmed
//   backdrop over the whole screen, just beneath the panel's widgets (under every widget of
//   its camera and panel depth, above every lower depth).
// Defaults: depth 0, alpha 1, no clipping, not modal.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Groups widgets for picking order, alpha and clipping.
class Panel : public Component {
    LS_COMPONENT(Panel, Component)
public:
    /// Picking order between panels; higher is on top.
    int depth = 0;
    /// Alpha applied to every widget of the panel.
    float alpha = 1;
    /// True when widgets outside the clip rectangle are hidden and take no clicks.
    bool clipping = false;
    /// Centre of the clip rectangle, in local units.
    Vec2 clipCenter;
    /// Size of the clip rectangle, in local units.
    Vec2 clipSize{100, 100};
    /// Shift of the clip rectangle, in local units (moved by scroll views).
    Vec2 clipOffset;
    /// True for a dialog that dims what lies beneath it and takes every click (see the rules).
    bool modal = false;

    /// The nearest panel above this one, or nullptr.
    Panel* ParentPanel() const;
    /// Own alpha times the alpha of every enclosing panel.
    float FinalAlpha() const;
    /// The clip rectangle in world units (meaningful when `clipping`).
    Rect ClipRect() const;
    /// False when a clipping panel (this one or an enclosing one) leaves the point outside.
    bool IsPointVisible(Vec2 worldPoint) const;
    /// True for a modal panel that is active in the hierarchy, enabled and not being destroyed.
    bool IsShownModal() const;
};

}  // namespace engine::ui
