#pragma once
// The level's three conditions (the pass condition and two star conditions), each with a star
// lit while it is met, and the warning that one special enemy is left. The star error is
// logged once per level load: the conditions change every frame. A label's text is made again
// only when what it is made of changed.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace battle_ui {

/// The pass tip of a normal level.
class PanelBattlePassTip : public engine::Behaviour {
    LS_COMPONENT(PanelBattlePassTip, engine::Behaviour)
public:
    engine::Handle<engine::ui::Sprite> starSprite1;
    engine::Handle<engine::ui::Label> starLabel1;
    engine::Handle<engine::ui::Sprite> starSprite2;
    engine::Handle<engine::ui::Label> starLabel2;
    engine::Handle<engine::ui::Sprite> starSprite3;
    engine::Handle<engine::ui::Label> starLabel3;
    engine::Handle<engine::GameObject> lastEnemyTip;

    void ShowPassTip();
    void HidePassTip();
    void OnLevelLoaded();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshCondTexts();
    void ConnectPassController();
    void OnPassCondChanged();
    void RefreshLastEnemyTip();
    void RefreshStars();

    /// A condition label's text and what it was made of (the language stays through a battle).
    struct ShownCond {
        bool valid = false;
        int kind = 0;
        int killType = 0;
        bool special = false;
        int target = 0;
        float time = 0;
        float hp = 0;
        int props = 0;
        std::string propId;
        int done = 0;
        std::string text;
    };

    bool starErrorLogged_ = false;
    ShownCond shown_[3];
};

}  // namespace battle_ui
