#pragma once
// Hint marks on two buttons of a page, shown until the level the cloud names is unlocked.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace frontend {

/// The soft hints of a page.
class SoftTutorailUtil : public engine::Behaviour {
    LS_COMPONENT(SoftTutorailUtil, engine::Behaviour)
public:
    std::string levelID;
    engine::Handle<engine::GameObject> goGateModeBtn;
    engine::Handle<engine::GameObject> goPrepareBattleBtn;

    /// Shows or hides both marks.
    void Refresh();
    /// True while the hint's level is not unlocked and no tutorial step is on screen.
    bool IsHintNeeded() const;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace frontend
