#include "engine/ui/ScrollView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

LS_ENUM(ScrollView::Movement, Horizontal, Vertical, Unrestricted)

LS_REGISTER_COMPONENT(ScrollView, "engine.ui.ScrollView") {
    t.Field("movement", &ScrollView::movement);
    t.Field("keepContentInView", &ScrollView::keepContentInView);
}

Panel* ScrollView::GetPanel() const { return GetComponent<Panel>(); }

Vec2 ScrollView::ClipShiftFor(Vec2 move) const {
    // The clip offset is in the panel's own units; the move is in its parent's.
    const Vec3 s = GetTransform()->GetLocalScale();
    return {s.x != 0 ? -move.x / s.x : 0.0f, s.y != 0 ? -move.y / s.y : 0.0f};
}

// The part of `delta` (parent units) that keeps the view window inside the content. In the
// panel's own units the content stands still and the window moves against the drag, so each
// axis allows the window centre between the content's edges minus half the view, widened to
// take in where it started.
Vec2 ScrollView::KeptInView(Vec2 delta) const {
    const Panel* p = GetPanel();
    if (!p) return delta;
    const Transform* t = GetTransform();
    constexpr float kInf = std::numeric_limits<float>::max();
    Vec2 lo{kInf, kInf};
    Vec2 hi{-kInf, -kInf};
    for (const Widget* w : GetGameObject()->GetComponentsInChildren<Widget>(false)) {
        if (w->GetGameObject() == GetGameObject()) continue;
        const Rect r = w->WorldBounds();
        for (const Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y + r.height}}) {
            const Vec3 local = t->InverseTransformPoint(Vec3(corner.x, corner.y, 0));
            lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
            hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
        }
    }
    if (lo.x > hi.x) return {0, 0};
    const Vec2 shift = ClipShiftFor(delta);
    const Vec2 start = p->clipCenter + startClipOffset_;
    const Vec2 now = p->clipCenter + p->clipOffset;
    Vec2 kept = delta;
    for (int axis = 0; axis < 2; ++axis) {
        const float half = 0.5f * (axis == 0 ? p->clipSize.x : p->clipSize.y);
        const float s = axis == 0 ? start.x : start.y;
        const float least = std::min(s, (axis == 0 ? lo.x : lo.y) + half);
        const float most = std::max(s, (axis == 0 ? hi.x : hi.y) - half);
        const float at = axis == 0 ? now.x : now.y;
        const float want = at + (axis == 0 ? shift.x : shift.y);
        const float to = std::clamp(want, least, std::max(least, most));
        const float wanted = want - at;
        float& d = axis == 0 ? kept.x : kept.y;
        if (wanted != 0) d *= (to - at) / wanted;
    }
    return kept;
}

void ScrollView::Drag(Vec2 delta) {
    if (movement == Movement::Horizontal) delta.y = 0;
    if (movement == Movement::Vertical) delta.x = 0;
    if (keepContentInView) delta = KeptInView(delta);
    Transform* t = GetTransform();
    t->SetLocalPosition(t->GetLocalPosition() + Vec3(delta.x, delta.y, 0));
    if (Panel* p = GetPanel()) p->clipOffset += ClipShiftFor(delta);
}

void ScrollView::Wheel(float notches) {
    const Vec2 view = ViewSize();
    const Vec3 s = GetTransform()->GetLocalScale();
    // A notch up moves a vertical list's content down, a horizontal one's to the right.
    if (movement == Movement::Horizontal)
        Drag({notches * 0.2f * view.x * s.x, 0});
    else
        Drag({0, -notches * 0.2f * view.y * s.y});
}

void ScrollView::ResetPosition() {
    GetTransform()->SetLocalPosition(startPosition_);
    if (Panel* p = GetPanel()) p->clipOffset = startClipOffset_;
}

void ScrollView::UpdatePosition() {
    if (Panel* p = GetPanel()) p->clipOffset = startClipOffset_ + ClipShiftFor(ScrollOffset());
}

Vec2 ScrollView::ViewSize() const {
    const Panel* p = GetPanel();
    return p ? p->clipSize : Vec2();
}

Vec2 ScrollView::ScrollOffset() const {
    const Vec3 d = GetTransform()->GetLocalPosition() - startPosition_;
    return {d.x, d.y};
}

void ScrollView::Awake() {
    startPosition_ = GetTransform()->GetLocalPosition();
    if (const Panel* p = GetPanel())
        startClipOffset_ = p->clipOffset;
    else
        Log::Warning("ScrollView '" + GetGameObject()->GetPath() + "' has no Panel to scroll.");
}

}  // namespace engine::ui
