#pragma once
// The weapon-category buttons the grid pages share: the type of a button, the type of the
// button clicked, and the grid's scroll put back when the category changes.

#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/data/WeaponTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace shop {

/// The weapon type of the button at `position`: All, Rifle, Snipe, Scatter, Gatling; Identity
/// for any other place.
data::WeaponTypes WeaponTypeAt(int position);
/// The weapon type of `clicked` among `buttons`; Identity when it is none of them.
data::WeaponTypes ClickedWeaponType(const std::vector<engine::Handle<engine::GameObject>>& buttons,
                                    const engine::GameObject* clicked);
/// Puts the scroll of `content` back to its start when it has left `start`.
void ResetScrollIfMoved(engine::GameObject* content, const engine::Vec3& start);

}  // namespace shop
