#pragma once
// The base of every interface element: a rectangle with a pivot, a draw depth, a colour and an
// optional click area.
//
// Rules:
// - A widget is visible while its object is active in the hierarchy.
// - The final alpha is the widget's own alpha times the alpha of every enclosing panel.
// - The click area is the widget's rectangle unless `clickAreaSize` is set (non-zero); it is
//   centred on the rectangle's centre plus `clickAreaCenter`. A visible widget whose click area
//   is missing or disabled takes no clicks.
// - WorldRect() uses the world position of the transform and the lossy scale; rotation is not
//   taken into account (interface elements are not rotated for picking).
// Defaults: 100 x 100, pivot (0.5, 0.5) = centre, depth 0, white, no click area.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Panel;

/// An axis-aligned rectangle in the XY plane.
struct Rect {
    float x = 0;       ///< Left edge.
    float y = 0;       ///< Bottom edge.
    float width = 0;   ///< Extent along +X.
    float height = 0;  ///< Extent along +Y.

    /// A rectangle from its centre and size.
    static Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    /// Right edge.
    float XMax() const { return x + width; }
    /// Top edge.
    float YMax() const { return y + height; }
    /// The centre point.
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Width and height.
    Vec2 Size() const { return {width, height}; }
    /// True when the point lies inside or on the edges.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
    /// True when the two rectangles share any point.
    bool Overlaps(const Rect& o) const { return x <= o.XMax() && o.x <= XMax() && y <= o.YMax() && o.y <= YMax(); }
};

/// A rectangle of the interface with a colour, a depth and an optional click area.
class Widget : public Component {
    LS_COMPONENT(Widget, Component)
public:
    /// Width in local units.
    float width = 100;
    /// Height in local units.
    float height = 100;
    /// Where the transform sits in the rectangle: (0, 0) bottom left, (0.5, 0.5) centre.
    Vec2 pivot{0.5f, 0.5f};
    /// Draw and picking order within the panel; higher is on top.
    int depth = 0;
    /// Colour; its alpha is the widget's own alpha.
    Color color = Color::White();
    /// True when the widget takes pointer input over its click area.
    bool clickArea = false;
    /// The click area's enabled flag; a disabled area takes no clicks.
    bool clickAreaEnabled = true;
    /// Size of the click area in local units; zero: the widget's width and height.
    Vec2 clickAreaSize;
    /// Offset of the click area's centre from the rectangle's centre, in local units.
    Vec2 clickAreaCenter;

    /// True while the object is active in the hierarchy.
    bool IsVisible() const;
    /// True when the widget has a click area.
    bool HasClickArea() const { return clickArea; }
    /// True when the widget has a click area and it is enabled.
    bool ClickAreaEnabled() const { return clickArea && clickAreaEnabled; }
    /// Enables or disables the click area (it stays present).
    void SetClickAreaEnabled(bool enabled) { clickAreaEnabled = enabled; }

    /// The own alpha (the colour's).
    float Alpha() const { return color.a; }
    /// Sets the own alpha.
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Own alpha times the alpha of every enclosing panel.
    float FinalAlpha() const;

    /// The widget's rectangle in world units (position, pivot, size times lossy scale).
    Rect WorldBounds() const;
    /// The click area's rectangle in world units.
    Rect WorldRect() const;
    /// The nearest Panel on this object or an ancestor, or nullptr.
    Panel* GetPanel() const;
};

}  // namespace engine::ui
