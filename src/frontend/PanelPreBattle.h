#pragma once
// The page before a normal level or a dungeon round. For now showing it only activates its
// root.

#include "src/frontend/EntryPageStandIn.h"

namespace core {
enum class LevelType;
}

namespace frontend {

/// The pre-battle page.
class PanelPreBattle : public EntryPageStandIn {
    LS_COMPONENT(PanelPreBattle, EntryPageStandIn)
public:
    /// Shows the page for a level of that kind.
    void EnterShow(core::LevelType levelType);

protected:
    engine::GameObject* PageRoot() const override;
};

}  // namespace frontend
