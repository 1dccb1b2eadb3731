/*
 * Maps a clicked category button to a weapon type by its place in the page's button list, and
 * resets a grid's scroll.
 */
#include "src/shop/CategoryButtons.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollView.h"

namespace shop {

data::WeaponTypes WeaponTypeAt(int position) {
    using T = data::WeaponTypes;
    switch (position) {
        case 0: return T::All;
        case 1: return T::Rifle;
        case 2: return T::Snipe;
        case 3: return T::Scatter;
        case 4: return T::Gatling;
        default: return T::Identity;
    }
}

// The order of `buttons` has to follow WeaponTypeAt: a click on the button at index 2 gives Snipe,
// and a sixth button, at index 5, gives Identity.
data::WeaponTypes ClickedWeaponType(const std::vector<engine::Handle<engine::GameObject>>& buttons,
                                    const engine::GameObject* clicked) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].Get() == clicked) return WeaponTypeAt(static_cast<int>(i));
    return data::WeaponTypes::Identity;
}

void ResetScrollIfMoved(engine::GameObject* content, const engine::Vec3& start) {
    if (content == nullptr || content->GetTransform()->GetLocalPosition() == start) return;
    if (auto* scroll = content->GetComponent<engine::ui::ScrollView>()) scroll->ResetPosition();
}

}  // namespace shop
