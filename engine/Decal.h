#pragma once
// A projected decal kept as state only: nothing draws, so game code bakes it and tests read it.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// A projected decal (a bullet mark) as state.
class Decal : public Component {
    LS_COMPONENT(Decal, Component)
public:
    /// The texture or material name projected.
    std::string texture;
    /// Projection box size.
    Vec3 size = Vec3::One();

    /// Fixes the decal onto what lies under it now.
    void Bake();
    /// True once baked.
    bool IsBaked() const { return bakeCount_ > 0; }
    /// How many times it was baked.
    int BakeCount() const { return bakeCount_; }

private:
    int bakeCount_ = 0;
};

}  // namespace engine
