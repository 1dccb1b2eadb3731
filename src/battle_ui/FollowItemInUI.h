#pragma once
// Interface items that stay over a world object: each frame the item moves to the interface
// point under the object as seen by the world camera. Once the object is gone the item stays
// where it was. The converge-fire mark shows for a while after every start of converging fire.

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace battle_ui {

/// An interface item that follows a world object.
class FollowItemInUI : public engine::Behaviour {
    LS_COMPONENT(FollowItemInUI, engine::Behaviour)
public:
    engine::Transform* ItemTransform() const { return _itemTransform.Get(); }
    void SetItemTransform(engine::Transform* value) { _itemTransform = value; }
    engine::Camera* Cam1() const { return _cam1.Get(); }
    void SetCam1(engine::Camera* value) { _cam1 = value; }
    engine::Camera* Cam2() const { return _cam2.Get(); }
    void SetCam2(engine::Camera* value) { _cam2 = value; }

    /// The interface point of a world position: seen by Cam1, depth 0, back through Cam2.
    engine::Vec3 TransformPosition(const engine::Vec3& worldPosition) const;

protected:
    void Update() override;

private:
    engine::Handle<engine::Transform> _itemTransform;
    engine::Handle<engine::Camera> _cam1;
    engine::Handle<engine::Camera> _cam2;
};

/// The converge-fire mark over an enemy.
class FollowItemConvergeFire : public FollowItemInUI {
    LS_COMPONENT(FollowItemConvergeFire, FollowItemInUI)
public:
    /// The mark (its scale tween, if any, plays at each start).
    engine::Handle<engine::GameObject> goConvergeFire;
    /// Seconds the mark stays after a start.
    float showTime = 2.0f;

    bool IsConvergeFire() const { return isConvergeFire_; }
    /// Shows the mark and (re)starts its time.
    void StartConvergeFire();
    /// Hides the mark and rewinds its tween.
    void StopConvergeFire();

private:
    void OnConvergeFireDone(engine::GameObject* target, engine::GameObject* owner);

    bool isConvergeFire_ = false;
};

}  // namespace battle_ui
