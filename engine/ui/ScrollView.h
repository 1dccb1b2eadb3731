#pragma once
// Scrolls the content of a clipped panel on the same object. The panel's transform carries the
// content; moving it by d while the clip offset moves by −d keeps the clip window in place.
//
// Rules:
// - The start position (local) and the panel's clip offset are recorded when the scroll view
//   wakes; ResetPosition() puts both back.
// - Drag(delta) moves along the allowed axes only (`movement`).
// - UpdatePosition() is for code that moved the panel's transform directly: it sets the clip
//   offset that matches the new position, so the clip window is back where it started.
// - With `keepContentInView`, a drag or a wheel step stops where the content's far edge meets
//   the view's edge, so a list cannot be dragged away into emptiness; content smaller than the
//   view stays where it started. The content is every active widget below the object.
// - Wheel(notches) scrolls by a fifth of the view per notch along the allowed axis (vertical
//   first): a notch up shows what lies above, or to the left.
// - Without a Panel on the object the scroll view warns once when it wakes and only moves the
//   transform; ViewSize() is then zero.
// Defaults: movement Unrestricted, content not kept in view.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Panel;

/// Drags the content of a clipped panel.
class ScrollView : public Behaviour {
    LS_COMPONENT(ScrollView, Behaviour)
public:
    /// The axes along which the content may move.
    enum class Movement { Horizontal, Vertical, Unrestricted };

    /// Allowed axes.
    Movement movement = Movement::Unrestricted;
    /// Stops the content at its edges.
    bool keepContentInView = false;

    /// Moves the content by `delta` local units (the allowed axes only).
    void Drag(Vec2 delta);
    /// Scrolls by wheel notches (positive: up).
    void Wheel(float notches);
    /// Puts back the position and clip offset recorded at wake.
    void ResetPosition();
    /// Matches the clip offset to a position set directly on the transform.
    void UpdatePosition();
    /// The size of the visible area (the panel's clip size), in local units.
    Vec2 ViewSize() const;
    /// How far the content has moved from its start, in local units.
    Vec2 ScrollOffset() const;
    /// The panel scrolled, or nullptr.
    Panel* GetPanel() const;
    /// The local position recorded at wake.
    Vec3 StartPosition() const { return startPosition_; }
    /// The clip offset recorded at wake.
    Vec2 StartClipOffset() const { return startClipOffset_; }

protected:
    void Awake() override;

private:
    Vec2 ClipShiftFor(Vec2 move) const;
    Vec2 KeptInView(Vec2 delta) const;

    Vec3 startPosition_;
    Vec2 startClipOffset_;
};

}  // namespace engine::ui
