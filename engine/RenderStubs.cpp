/*
 * Keeps the state of render-facing components and registers their fields by name, without drawing.
 * Particle effects are the part that moves: enabling one adds it to the engine's registry, the
 * registry steps it once in each Animation phase, and disabling it stops and removes it. Materials
 * hold their properties in separate lists by kind and search them by name. The other components
 * only store, check or count what game code sets.
 */
#include "engine/RenderStubs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine {

// The lambda holds a plain pointer to the registry, so the service must outlive the system. Time
// is captured by reference, so each step reads that frame's delta.
LS_ENGINE_MODULE(Particles) {
    auto registry = std::make_shared<ParticleRegistry>();
    engine.AddService(registry);
    engine.AddSystem(FramePhase::Animation,
                     [r = registry.get(), &time = engine.GetTime()] { r->Step(time.deltaTime); });
}

// --- ParticleEffect ---

void ParticleEffect::Play() {
    if (playing_) return;
    Restart();
}

void ParticleEffect::Stop() { playing_ = false; }

// Every start passes through here, from Play and OnEnable alike, which keeps playCount_ complete.
void ParticleEffect::Restart() {
    time_ = 0.0f;
    playing_ = true;
    ++playCount_;
}

// With duration 1, a step of 0.5 from time 0.75 reaches 1.25: a looping effect goes on from 0.25,
// the other kind stops at exactly 1.
void ParticleEffect::Advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    // Handled apart because fmod by zero gives NaN. A looping effect stays playing at time 0.
    if (duration <= 0.0f) {
        // Nothing to loop over; a non-looping effect of no length ends at once.
        time_ = 0.0f;
        if (!loop) playing_ = false;
        return;
    }
    if (time_ < duration) return;
    if (loop) {
        // fmod rather than one subtraction, so a step longer than several runs still lands inside
        // the range: 3.25 with duration 1 gives 0.25.
        time_ = std::fmod(time_, duration);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

// Without a current engine the effect still starts, but nothing registers it, so the particle step
// does not advance it.
void ParticleEffect::OnEnable() {
    if (ParticleRegistry* r = Engine::Current() ? Engine::Current()->GetService<ParticleRegistry>() : nullptr)
        r->Add(this);
    if (playOnAwake) Restart();
}

void ParticleEffect::OnDisable() {
    Stop();
    if (ParticleRegistry* r = Engine::Current() ? Engine::Current()->GetService<ParticleRegistry>() : nullptr)
        r->Remove(this);
}

// Adding an effect twice keeps one entry; a second one would advance it twice per frame.
void ParticleRegistry::Add(ParticleEffect* effect) {
    if (std::find(effects_.begin(), effects_.end(), Handle<ParticleEffect>(effect)) == effects_.end())
        effects_.emplace_back(effect);
}

void ParticleRegistry::Remove(ParticleEffect* effect) {
    const Handle<ParticleEffect> h(effect);
    effects_.erase(std::remove(effects_.begin(), effects_.end(), h), effects_.end());
}

void ParticleRegistry::Step(float dt) {
    // Destroyed effects leave empty handles behind; drop them before stepping.
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [](const auto& h) { return !h.Alive(); }),
                   effects_.end());
    // Iterates over a copy, so an Add or Remove during the loop cannot invalidate the iterators.
    // Each handle is resolved again just before its effect is advanced.
    const auto snapshot = effects_;
    for (const auto& h : snapshot)
        if (ParticleEffect* e = h.Get(); e && e->IsActiveAndEnabled()) e->Advance(dt);
}

// --- LineRenderer ---

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

// The index is checked as a signed int before the cast, since a negative one would turn into a
// huge size_t.
void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer: SetPosition index " + std::to_string(index) + " out of range (" +
                     std::to_string(PositionCount()) + " points).");
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer: GetPosition index " + std::to_string(index) + " out of range (" +
                     std::to_string(PositionCount()) + " points).");
        return Vec3::Zero();
    }
    return positions[static_cast<std::size_t>(index)];
}

// --- Decal, AimIK ---

void Decal::Bake() { ++bakeCount_; }

// The weight plays no part here: an aim with weight 0 still counts as aiming.
bool AimIK::IsAiming() const { return IsActiveAndEnabled() && bone.Get() && target.Get(); }

// --- Material ---

namespace {
// Gives a pointer into the list, valid only until the list grows or is reassigned. With duplicate
// names the first match wins, for reading and writing alike.
template <class P>
P* FindProperty(std::vector<P>& list, const std::string& name) {
    for (auto& p : list)
        if (p.name == name) return &p;
    return nullptr;
}
template <class P>
const P* FindProperty(const std::vector<P>& list, const std::string& name) {
    for (const auto& p : list)
        if (p.name == name) return &p;
    return nullptr;
}
void WarnMissing(const std::string& material, const char* kind, const std::string& property) {
    Log::Warning("Material '" + material + "' has no " + kind + " property '" + property + "'.");
}
}  // namespace

// Kinds are separate, so a name found here may still be missing for a getter of another kind.
bool Material::HasProperty(const std::string& property) const {
    return FindProperty(floats, property) || FindProperty(colors, property) || FindProperty(textures, property);
}

float Material::GetFloat(const std::string& property) const {
    if (const auto* p = FindProperty(floats, property)) return p->value;
    WarnMissing(name, "float", property);
    return 0.0f;
}

// Only the float list is searched, so a colour or texture of the same name stays as it is beside
// the new entry.
void Material::SetFloat(const std::string& property, float value) {
    if (auto* p = FindProperty(floats, property))
        p->value = value;
    else
        floats.push_back({property, value});
}

Color Material::GetColor(const std::string& property) const {
    if (const auto* p = FindProperty(colors, property)) return p->value;
    WarnMissing(name, "colour", property);
    return Color::White();
}

void Material::SetColor(const std::string& property, const Color& value) {
    if (auto* p = FindProperty(colors, property))
        p->value = value;
    else
        colors.push_back({property, value});
}

// Returns a copy, so the caller's string survives later changes to the material.
std::string Material::GetTexture(const std::string& property) const {
    if (const auto* p = FindProperty(textures, property)) return p->texture;
    WarnMissing(name, "texture", property);
    return {};
}

void Material::SetTexture(const std::string& property, const std::string& texture) {
    if (auto* p = FindProperty(textures, property))
        p->texture = texture;
    else
        textures.push_back({property, texture});
}

// --- GifPlayer ---

bool GifPlayer::Load(const std::string& path) {
    // Cleared before any check, so a failed load also drops the file that was loaded before and
    // stops playback.
    path_.clear();
    playing_ = false;
    std::error_code ec;
    // The error_code overload reports a file system failure as false instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("GifPlayer: no file at '" + path + "'.");
        return false;
    }
    // Opened only to prove the file can be read; the stream closes on return and just the path is
    // kept.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        Log::Warning("GifPlayer: cannot read '" + path + "'.");
        return false;
    }
    path_ = path;
    return true;
}

void GifPlayer::Play() {
    if (path_.empty()) {
        Log::Warning("GifPlayer: Play on '" + GetGameObject()->GetName() + "' with nothing loaded.");
        return;
    }
    playing_ = true;
}

void GifPlayer::Stop() { playing_ = false; }

// --- registration ---

LS_REGISTER_COMPONENT(ParticleEffect, "engine.ParticleEffect") {
    // Only the settings are registered as fields; the playing flag, time and play count are left
    // out.
    t.Field("duration", &ParticleEffect::duration);
    t.Field("loop", &ParticleEffect::loop);
    t.Field("playOnAwake", &ParticleEffect::playOnAwake);
    t.Operation("Play", &ParticleEffect::Play);
    t.Operation("Stop", &ParticleEffect::Stop);
    t.Operation("Restart", &ParticleEffect::Restart);
}

LS_REGISTER_COMPONENT(LineRenderer, "engine.LineRenderer") {
    t.Field("positions", &LineRenderer::positions);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
}

LS_REGISTER_COMPONENT(Decal, "engine.Decal") {
    t.Field("texture", &Decal::texture);
    t.Field("size", &Decal::size);
}

LS_REGISTER_COMPONENT(AimIK, "engine.AimIK") {
    t.Field("bone", &AimIK::bone);
    t.Field("target", &AimIK::target);
    t.Field("weight", &AimIK::weight);
}

LS_REGISTER_COMPONENT(ImageEffect, "engine.ImageEffect") {
    t.Field("kind", &ImageEffect::kind);
    t.Field("intensity", &ImageEffect::intensity);
}

LS_REGISTER_RECORD(MaterialFloat, "engine.MaterialFloat") {
    t.Field("name", &MaterialFloat::name);
    t.Field("value", &MaterialFloat::value);
}

LS_REGISTER_RECORD(MaterialColor, "engine.MaterialColor") {
    t.Field("name", &MaterialColor::name);
    t.Field("value", &MaterialColor::value);
}

LS_REGISTER_RECORD(MaterialTexture, "engine.MaterialTexture") {
    t.Field("name", &MaterialTexture::name);
    t.Field("texture", &MaterialTexture::texture);
}

// The three lists hold the record types registered just above.
LS_REGISTER_RECORD(Material, "engine.Material") {
    t.Field("name", &Material::name);
    t.Field("floats", &Material::floats);
    t.Field("colors", &Material::colors);
    t.Field("textures", &Material::textures);
    t.Field("textureOffset", &Material::textureOffset);
    t.Field("textureScale", &Material::textureScale);
}

LS_REGISTER_COMPONENT(Renderer, "engine.Renderer") { t.Field("material", &Renderer::material); }

LS_REGISTER_COMPONENT(GifPlayer, "engine.GifPlayer") {
    t.Field("targetTexture", &GifPlayer::targetTexture);
    t.Field("loop", &GifPlayer::loop);
}

}  // namespace engine
