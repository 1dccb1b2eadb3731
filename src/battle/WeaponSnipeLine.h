#pragma once
// The laser aiming line of an enemy weapon: made from its template under the start point on the
// weapon's first frame, and, while visible, drawn from the start point 50 units along its
// forward direction. A weapon without a start point has no line.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class LineRenderer;
class Template;
class Transform;
}  // namespace engine

namespace battle {

/// The aiming line of an enemy weapon.
class WeaponSnipeLine : public engine::Behaviour {
    LS_COMPONENT(WeaponSnipeLine, engine::Behaviour)
public:
    /// Length of the line in world units.
    static constexpr float kLineLength = 50.0f;

    /// Where the line starts and which way it points (set on the weapon template).
    engine::Handle<engine::Transform> snipeLinePointStart;
    /// Resource name of the line template.
    std::string prebNameSnipeLine = "Widgets/Prefab_Efx_LaserLine";
    /// The enemy switches it by its state.
    bool SnipeLineVisible = true;

    const engine::Template* LinePrefab() const { return linePrefab_; }
    engine::GameObject* LineObject() const;
    engine::LineRenderer* Line() const;

protected:
    void Start() override;
    void Update() override;

private:
    const engine::Template* linePrefab_ = nullptr;
    engine::Handle<engine::GameObject> lineObject_;
    engine::Handle<engine::LineRenderer> line_;
};

}  // namespace battle
