#pragma once
// A full-screen camera effect kept as state only: nothing draws, so tests read it back.

#include <string>

#include "engine/Component.h"

namespace engine {

/// A full-screen effect on a camera, by kind ("Blur", "Grayscale", ...).
class ImageEffect : public Component {
    LS_COMPONENT(ImageEffect, Component)
public:
    /// Which effect this is.
    std::string kind;
    /// Strength 0..1.
    float intensity = 1.0f;
};

}  // namespace engine
