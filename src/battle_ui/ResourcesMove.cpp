/*
 * Sends the icons of `allRes` to one target in a staggered flight. The first call records where
 * they stand and later calls put them back there, so the effect can be replayed.
 */
#include "src/battle_ui/ResourcesMove.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/MoveTo.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(ResourcesMove, "battle_ui.ResourcesMove") {
    t.Field("Duration", &ResourcesMove::Duration);
    t.Field("allRes", &ResourcesMove::allRes);
}

void ResourcesMove::StartMove(const std::string& spriteName, const engine::Vec3& target) {
    // A dead icon still takes a slot, which keeps both lists on the same index; `allRes` must not
    // grow after this.
    if (startPositions.empty())
        for (const auto& icon : allRes)
            startPositions.push_back(icon.Alive() ? icon->GetTransform()->GetPosition() : engine::Vec3::Zero());
    for (size_t i = 0; i < allRes.size(); ++i) {
        engine::ui::Sprite* icon = allRes[i].Get();
        if (icon == nullptr) continue;
        icon->SetSpriteName(spriteName);
        icon->GetTransform()->SetPosition(startPositions[i]);
        // The stagger grows with the index: icon 3 gets 3 * 0.05 = 0.15.
        engine::ui::MoveTo(icon->GetGameObject(), target, 0.6f, static_cast<float>(i) * 0.05f, engine::ui::TweenEase::InBack);
    }
}

}  // namespace battle_ui
