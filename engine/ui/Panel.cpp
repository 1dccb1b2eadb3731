/*
 * Answers questions of alpha, clipping and modality for one panel, taking the enclosing panels
 * into account. FinalAlpha and IsPointVisible climb through ParentPanel on each call and store no
 * result, so a changed parent field counts from the next call.
 */
#include "engine/ui/Panel.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_REGISTER_COMPONENT(Panel, "engine.ui.Panel") {
    t.Field("depth", &Panel::depth);
    t.Field("alpha", &Panel::alpha);
    t.Field("clipping", &Panel::clipping);
    t.Field("clipCenter", &Panel::clipCenter);
    t.Field("clipSize", &Panel::clipSize);
    t.Field("clipOffset", &Panel::clipOffset);
    t.Field("modal", &Panel::modal);
}

Panel* Panel::ParentPanel() const {
    // Searching from the parent object leaves this panel out; otherwise the climbing loops would
    // meet it again and never end.
    const GameObject* parent = GetGameObject() ? GetGameObject()->GetParent() : nullptr;
    return parent ? parent->GetComponentInParent<Panel>() : nullptr;
}

float Panel::FinalAlpha() const {
    float a = alpha;
    for (const Panel* p = ParentPanel(); p; p = p->ParentPanel()) a *= p->alpha;
    return a;
}

Rect Panel::ClipRect() const {
    const Transform* t = GetTransform();
    if (!t) return Rect::FromCenter(clipCenter + clipOffset, clipSize);
    const Vec3 p = t->GetPosition();
    const Vec3 s = t->GetLossyScale();
    const Vec2 local = clipCenter + clipOffset;
    const Vec2 center{p.x + local.x * s.x, p.y + local.y * s.y};
    // A mirrored (negative) scale moves the centre but must not make the size negative: at x 10
    // with scale -2, a local centre of 5 and width 100 give centre 0 and width 200.
    return Rect::FromCenter(center, Vec2(clipSize.x * std::fabs(s.x), clipSize.y * std::fabs(s.y)));
}

bool Panel::IsPointVisible(Vec2 worldPoint) const {
    for (const Panel* p = this; p; p = p->ParentPanel())
        if (p->clipping && !p->ClipRect().Contains(worldPoint)) return false;
    return true;
}

bool Panel::IsShownModal() const {
    return modal && IsEnabled() && !IsPendingDestroy() && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

}  // namespace engine::ui
