/*
 * Start creates the line object and keeps handles to it and its renderer; Update then re-reads the
 * start transform every frame and moves the two end points with it. If a piece is missing, the
 * methods return early and nothing is drawn.
 */
#include "src/battle/WeaponSnipeLine.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/core/Utility1.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponSnipeLine, "battle.WeaponSnipeLine") {
    t.Field("snipeLinePointStart", &WeaponSnipeLine::snipeLinePointStart);
    t.Field("prebNameSnipeLine", &WeaponSnipeLine::prebNameSnipeLine);
}

engine::GameObject* WeaponSnipeLine::LineObject() const { return lineObject_.Get(); }
engine::LineRenderer* WeaponSnipeLine::Line() const { return line_.Get(); }

void WeaponSnipeLine::Start() {
    engine::Transform* start = snipeLinePointStart.Get();
    if (start == nullptr) return;
    linePrefab_ = engine::Engine::Current()->GetResources().Load<engine::Template>(prebNameSnipeLine);
    if (linePrefab_ == nullptr) return;  // the resources have logged the name
    engine::GameObject* line = engine::Instantiate(*linePrefab_);
    if (line == nullptr) return;
    lineObject_ = line;
    core::Utility1::SetParent(start, line->GetTransform(), true);
    line_ = line->GetComponentInChildren<engine::LineRenderer>(true);
}

void WeaponSnipeLine::Update() {
    const engine::Transform* start = snipeLinePointStart.Get();
    engine::GameObject* object = lineObject_.Get();
    if (start == nullptr || object == nullptr) return;
    // Applied every frame and ahead of the renderer check, so a change of SnipeLineVisible shows
    // at the next Update even on a line object without a renderer.
    object->SetActive(SnipeLineVisible);
    engine::LineRenderer* line = line_.Get();
    if (!SnipeLineVisible || line == nullptr) return;
    // Indices 0 and 1 are written below, so both must exist first; a larger count is kept.
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, start->GetPosition());
    // From (0, 1, 0) with forward (0, 0, 1) the end point is (0, 1, 50).
    line->SetPosition(1, start->GetPosition() + start->Forward() * kLineLength);
}

}  // namespace battle
