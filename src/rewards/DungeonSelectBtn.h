#pragma once
// A dungeon button of the dungeon choice: the dungeon it stands for. Its object carries a toggle.

#include <string>

#include "engine/Component.h"

namespace rewards {

/// A dungeon button.
class DungeonSelectBtn : public engine::Behaviour {
    LS_COMPONENT(DungeonSelectBtn, engine::Behaviour)
public:
    std::string levelID = "89101";
};

}  // namespace rewards
