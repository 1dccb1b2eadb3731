#pragma once
// A damage number: it shows the damage of one hit at the hit's interface point, coloured by
// the kind of hit, jumps up to a side drawn at random and falls under the 2D gravity; once it
// moves sideways no faster than `velocityStillY` upwards it stops (its body turns kinematic).

#include <memory>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Rigidbody2D.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui
namespace battle {
class WeaponArmPlayerData;
}  // namespace battle

namespace battle_ui {

/// One flying damage number.
class PopupHpText : public engine::Behaviour {
    LS_COMPONENT(PopupHpText, engine::Behaviour)
public:
    engine::Color hitNormal = engine::Color::White();
    engine::Color hitHead = engine::Color::Red();
    engine::Color hitCritical = engine::Color::Magenta();
    /// Push given at the start (its x negated for a jump to the left).
    engine::Vec2 labelForce{4.0f, 8.0f};
    /// Vertical speed at which the number stops falling.
    float velocityStillY = 0.5f;
    engine::Handle<engine::ui::Label> damageLabel;
    /// The hit shown.
    std::shared_ptr<battle::WeaponArmPlayerData> damageInfo;

    engine::Camera* WorldCam() const { return m_Cam.Get(); }
    void SetWorldCam(engine::Camera* value) { m_Cam = value; }
    engine::Camera* UiCam() const { return uiCamera.Get(); }
    void SetUiCam(engine::Camera* value) { uiCamera = value; }
    /// Seconds the number lives.
    float Duration() const { return duration; }
    engine::Rigidbody2D* Body() const { return m_Rigidbody2d.Get(); }

    /// Shows damageInfo and gives the jump.
    void RunEffect();

protected:
    void Update() override;

private:
    engine::Handle<engine::Camera> m_Cam;
    engine::Handle<engine::Camera> uiCamera;
    float duration = 1.0f;
    engine::Handle<engine::Rigidbody2D> m_Rigidbody2d;
};

}  // namespace battle_ui
