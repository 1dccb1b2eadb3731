#pragma once
// Keeps a widget's edges on its parent widget's or the screen's edges, so a layout made for one
// window shape holds at another and follows the window as it is resized.
//
// Rules:
// - The anchored widget is the first Widget on the anchor's object; the parent target is the
//   first Widget on the parent object. Without one of them the anchor leaves things alone.
// - The screen target is the view of the camera that sees the object's layer
//   (Camera::ForLayer), on the widget's plane, shrunk by `safeMargin` on every side.
// - Each axis is placed on its own; an axis set to None is left alone:
//   Left / Bottom: the widget's near edge sits `left` / `bottom` inside the target's near edge;
//   Right / Top: its far edge sits `right` / `top` inside the target's far edge;
//   Center: its centre sits `center` away from the target's centre;
//   Stretch: both edges follow (insets `left`+`right` or `bottom`+`top`) and the size changes.
//   Insets count inward; the centre offset counts to the right and up.
// - Distances are in the parent's units (world units scaled by the parent's lossy scale).
// - Every anchor of the loaded scenes is resolved each frame in tree order (parents before
//   children): before the interface picks the frame's pointer events, and again before the
//   frame is drawn. Inactive objects and disabled anchors are skipped, and so is an anchor
//   none of whose inputs changed since it last placed its widget (it would land where it is).
// Defaults: parent target, both axes None, no insets, screen margin 16.

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Widget.h"

namespace engine {
class World;
}

namespace engine::ui {

/// Places a widget against its parent's or the screen's edges.
class Anchor : public Behaviour {
    LS_COMPONENT(Anchor, Behaviour)
public:
    Anchor();
    ~Anchor() override;

    enum class Target { Parent, Screen };
    enum class Horizontal { None, Left, Center, Right, Stretch };
    enum class Vertical { None, Bottom, Center, Top, Stretch };

    /// What the edges follow.
    Target target = Target::Parent;
    /// How the horizontal edges follow.
    Horizontal horizontal = Horizontal::None;
    /// How the vertical edges follow.
    Vertical vertical = Vertical::None;
    /// Inset of the left edge from the target's left edge.
    float left = 0;
    /// Inset of the right edge from the target's right edge.
    float right = 0;
    /// Inset of the bottom edge from the target's bottom edge.
    float bottom = 0;
    /// Inset of the top edge from the target's top edge.
    float top = 0;
    /// Offset of the centre from the target's centre (Center axes).
    Vec2 center;
    /// Distance kept from the screen's edges (screen target only), in world units.
    float safeMargin = 16;

    /// The rectangle the edges follow, in world units; nullopt when there is none.
    std::optional<Rect> TargetRect() const;
    /// Places the widget now; false when it has no widget or no target.
    bool Resolve();
    /// Resolves every active, enabled anchor of the world in tree order.
    static void ResolveAll(World& world);

private:
    /// What a placement is made from: when none of it changed since the last one, placing again
    /// would give the same place, and ResolveAll passes the anchor over.
    struct Inputs {
        const void* widget = nullptr;
        float width = 0, height = 0, pivotX = 0, pivotY = 0;
        // The parent's world version is not kept: any change up the chain gives this transform
        // a new world version too.
        std::uint64_t self = 0;
        const void* parentWidget = nullptr;
        float parentWidth = 0, parentHeight = 0, parentPivotX = 0, parentPivotY = 0;
        const void* camera = nullptr;
        std::uint64_t cameraPlace = 0;
        float lens[4] = {};
        float viewport[4] = {};
        int screenWidth = 0, screenHeight = 0;
        int axes[3] = {};
        float insets[7] = {};
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const;
    Inputs placed_;
    bool placedKnown_ = false;

    // The object's and its parent's first widgets as last looked up, good while no object has
    // moved in the tree and no component was added or removed anywhere since.
    struct Found {
        bool known = false;
        std::uint64_t tree = 0, components = 0;
        Widget* widget = nullptr;
        const Widget* parentWidget = nullptr;
    };
    const Found& Widgets() const;
    mutable Found found_;
};

}  // namespace engine::ui
