#pragma once
// The level's three conditions (the pass condition and two star conditions), each with a star
// lit while it is met, and the warning that one special enemy is left. The star error is
// logged once per level load: the conditions change every frame.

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

    bool starErrorLogged_ = false;
};

}  // namespace battle_ui
