#include "src/core/TexUVAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace core {

LS_REGISTER_COMPONENT(TexUVAnimation, "core.TexUVAnimation") {
    t.Field("uvSpeed", &TexUVAnimation::uvSpeed);
    t.Field("texString", &TexUVAnimation::texString);
    t.Field("tilingTexture", &TexUVAnimation::tilingTexture);
    t.Field("startPlay", &TexUVAnimation::startPlay);
}

namespace {

bool HasTexture(const engine::Material& material, const std::string& name) {
    return std::any_of(material.textures.begin(), material.textures.end(),
                       [&](const engine::MaterialTexture& t) { return t.name == name; });
}

// Keeps only the fractional part once the value leaves [-1, 1], so the offset stays small.
float Wrap(float value) { return std::fabs(value) > 1.0f ? std::fmod(value, 1.0f) : value; }

}  // namespace

void TexUVAnimation::Awake() {
    m_Renderers.clear();
    // Inactive children too, so a part shown later scrolls with the rest.
    for (engine::Renderer* r : GetGameObject()->GetComponentsInChildren<engine::Renderer>(true))
        m_Renderers.emplace_back(r);
}

void TexUVAnimation::Start() { m_IsPlaying = startPlay; }

void TexUVAnimation::Update() {
    if (!m_IsPlaying) return;
    std::vector<engine::Material*> targets;
    for (const engine::Handle<engine::Renderer>& handle : m_Renderers) {
        engine::Renderer* renderer = handle.Get();
        if (!renderer) continue;
        engine::Material& material = renderer->GetMaterial();
        for (const std::string& name : texString) {
            if (!HasTexture(material, name)) continue;
            targets.push_back(&material);
            break;
        }
    }
    if (targets.empty()) return;
    // Once a frame for all of them: advancing per renderer would scroll faster the more
    // renderers an effect has and leave them out of step.
    const engine::Vec2 step = uvSpeed * (m_SpeedFactor * engine::Time::DeltaTime());
    m_Offset = engine::Vec2(Wrap(m_Offset.x + step.x), Wrap(m_Offset.y + step.y));
    for (engine::Material* material : targets) {
        material->textureOffset = m_Offset;
        if (tilingTexture) material->textureScale = m_Tiling;
    }
}

}  // namespace core
