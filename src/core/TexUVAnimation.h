#pragma once
// Scrolls the texture offset of every renderer under an object.
//
// One shared offset advances once a frame by uvSpeed × speed factor × scaled delta, and is
// wrapped to its fractional part (sign kept) once a component leaves [-1, 1]. It is written
// to every renderer whose material has a texture property named in `texString`; the engine's
// material keeps one offset and one tiling, so every named property writes that pair.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace core {

/// Scrolls the texture offset of the renderers of its object and children.
class TexUVAnimation : public engine::Behaviour {
    LS_COMPONENT(TexUVAnimation, engine::Behaviour)
public:
    /// Offset change per second, before the speed factor.
    engine::Vec2 uvSpeed;
    /// Names of the texture properties to scroll.
    std::vector<std::string> texString{"_MainTex"};
    /// Also write the tiling when set.
    bool tilingTexture = false;
    /// Whether scrolling runs from the start.
    bool startPlay = true;

    /// Resumes scrolling.
    void Play() { m_IsPlaying = true; }
    /// Stops scrolling where it is.
    void Pause() { m_IsPlaying = false; }
    /// True while scrolling.
    bool IsPlaying() const { return m_IsPlaying; }
    /// The current shared offset.
    engine::Vec2 GetOffset() const { return m_Offset; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Vec2 m_Tiling = engine::Vec2::One();
    float m_SpeedFactor = 1.0f;
    bool m_IsPlaying = true;
    engine::Vec2 m_Offset;
    std::vector<engine::Handle<engine::Renderer>> m_Renderers;
};

}  // namespace core
