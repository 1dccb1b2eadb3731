/*
 * Derives a widget's alpha and world rectangles from its transform and nearest panel on each call,
 * with nothing cached. WorldBounds turns size, pivot and scale into the widget's rectangle.
 * WorldRect starts from that result and applies the click area's own size and offset.
 */
#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(Widget, "engine.ui.Widget") {
    t.Field("width", &Widget::width);
    t.Field("height", &Widget::height);
    t.Field("pivot", &Widget::pivot);
    t.Field("depth", &Widget::depth);
    t.Field("color", &Widget::color);
    t.Field("clickArea", &Widget::clickArea);
    t.Field("clickAreaEnabled", &Widget::clickAreaEnabled);
    t.Field("clickAreaSize", &Widget::clickAreaSize);
    t.Field("clickAreaCenter", &Widget::clickAreaCenter);
}

bool Widget::IsVisible() const { return GetGameObject() && GetGameObject()->ActiveInHierarchy(); }

float Widget::FinalAlpha() const {
    const Panel* panel = GetPanel();
    return color.a * (panel ? panel->FinalAlpha() : 1.0f);
}

Rect Widget::WorldBounds() const {
    const Transform* t = GetTransform();
    if (!t) return {};
    const Vec3 p = t->GetPosition();
    const Vec3 s = t->GetLossyScale();
    // Mirrored objects still cover a positive area.
    const float w = width * std::fabs(s.x);
    const float h = height * std::fabs(s.y);
    // At scale -2, width 100 spans 200; with pivot 0.5 and the transform at x = 10 the left edge
    // is 10 - 100 = -90.
    return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

Rect Widget::WorldRect() const {
    const Rect bounds = WorldBounds();
    const Transform* t = GetTransform();
    if (!t) return bounds;
    const Vec3 s = t->GetLossyScale();
    const float sx = std::fabs(s.x);
    const float sy = std::fabs(s.y);
    // Each axis falls back separately: a click size of (50, 0) on a 100 x 40 widget at scale 2
    // gives 100 x 80.
    const Vec2 size{clickAreaSize.x > 0 ? clickAreaSize.x * sx : bounds.width,
                    clickAreaSize.y > 0 ? clickAreaSize.y * sy : bounds.height};
    // The offset keeps the scale's sign, so it flips with a mirrored object.
    const Vec2 center = bounds.Center() + Vec2(clickAreaCenter.x * s.x, clickAreaCenter.y * s.y);
    return Rect::FromCenter(center, size);
}

Panel* Widget::GetPanel() const { return GetGameObject() ? GetGameObject()->GetComponentInParent<Panel>() : nullptr; }

}  // namespace engine::ui
