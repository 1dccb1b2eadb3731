#include "engine/ui/ScrollView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

LS_ENUM(ScrollView::Movement, Horizontal, Vertical, Unrestricted)

LS_REGISTER_COMPONENT(ScrollView, "engine.ui.ScrollView") { t.Field("movement", &ScrollView::movement); }

Panel* ScrollView::GetPanel() const { return GetComponent<Panel>(); }

Vec2 ScrollView::ClipShiftFor(Vec2 move) const {
    // The clip offset is in the panel's own units; the move is in its parent's.
    const Vec3 s = GetTransform()->GetLocalScale();
    return {s.x != 0 ? -move.x / s.x : 0.0f, s.y != 0 ? -move.y / s.y : 0.0f};
}

void ScrollView::Drag(Vec2 delta) {
    if (movement == Movement::Horizontal) delta.y = 0;
    if (movement == Movement::Vertical) delta.x = 0;
    Transform* t = GetTransform();
    t->SetLocalPosition(t->GetLocalPosition() + Vec3(delta.x, delta.y, 0));
    if (Panel* p = GetPanel()) p->clipOffset += ClipShiftFor(delta);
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
