#pragma once
// One equipment slot button: the level of its piece for the equipment owner in use on the
// character screen, and whether that piece can be raised now.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}
namespace frontend {
class EntryUIController;
}

namespace shop {

/// An equipment slot button.
class EquipUpCategoryBtn : public engine::Behaviour {
    LS_COMPONENT(EquipUpCategoryBtn, engine::Behaviour)
public:
    std::string equipCategoryID = "50001";
    engine::Handle<engine::ui::Label> levelLabel;
    /// Shown exactly when the piece can be raised.
    engine::Handle<engine::GameObject> goHasNew;
    bool equipUpEnable = false;
    engine::Handle<frontend::EntryUIController> EntryUI;

    /// "Lv." + the owner's level of the piece, and equipUpEnable.
    void Refresh();
};

}  // namespace shop
