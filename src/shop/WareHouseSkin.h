#pragma once
// The warehouse's skin page. For now equipping only logs.

#include <string>

#include "engine/Component.h"

namespace shop {

/// The warehouse's skin page.
class WareHouseSkin : public engine::Behaviour {
    LS_COMPONENT(WareHouseSkin, engine::Behaviour)
public:
    /// Equips a skin.
    void EquipSkin(const std::string& skinId);
};

}  // namespace shop
