#pragma once
// What the other menu screens ask of the shop's panels. They reach the panels through the panel
// stack, never by including them; each call does nothing when the stack or the panel is missing.

#include "src/data/WeaponTypes.h"

namespace archive {
class WeaponDataArchive;
}
namespace frontend {
class EntryUIController;
}

namespace shop {

/// Opens the gun status panel's enhance page for that weapon.
void ShowWeaponEnhance(frontend::EntryUIController* controller, const archive::WeaponDataArchive* weapon);
/// The shop opens on that category page next; false when there is no shop panel.
bool SetShopSpecialToggle(frontend::EntryUIController* controller, int shopCategoryBtnIndex);
/// The shop's weapon page shows that weapon type next.
void SetShopWeaponSpecialToggle(frontend::EntryUIController* controller, data::WeaponTypes type);
/// Whether the warehouse's fragment page has a fragment to exchange (its badge).
bool IsFragmentExchangeEnable();

}  // namespace shop
