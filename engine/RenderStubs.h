#pragma once
// Render-facing components kept as state only: nothing draws, so game code sets them and
// tests read them back.
//
// ParticleEffect rules:
// - Stepped at phase 9 (FramePhase::Animation) by scaled time while playing, enabled and active
//   in the hierarchy: an effect played between frames has Time() == the sum of the scaled
//   deltas of the frames run since.
// - Play() starts from time 0 when stopped and does nothing while playing; Restart() always
//   starts from 0. Each start counts in PlayCount().
// - A non-looping effect stops in the step that reaches its duration, with Time() == duration;
//   a looping one wraps its time into [0, duration). Stop() keeps Time() where it was.
// - With playOnAwake (default true) it starts whenever it becomes enabled and active; it stops
//   when it becomes disabled or inactive.
// - Defaults: duration 1 s, not looping.
//
// GifPlayer::Load only checks that the file is a readable regular file; nothing is decoded.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Transform;

/// A particle system as state: playing, time and how often it was started.
class ParticleEffect : public Component {
    LS_COMPONENT(ParticleEffect, Component)
public:
    /// Length of one run in seconds.
    float duration = 1.0f;
    /// Repeats instead of stopping after `duration`.
    bool loop = false;
    /// Starts whenever the effect becomes enabled and active.
    bool playOnAwake = true;

    /// Starts from time 0 unless already playing.
    void Play();
    /// Stops; the time stays where it was.
    void Stop();
    /// Starts again from time 0, playing or not.
    void Restart();
    /// True while running.
    bool IsPlaying() const { return playing_; }
    /// Scaled seconds into the current run.
    float Time() const { return time_; }
    /// How many times the effect was started.
    int PlayCount() const { return playCount_; }

    /// Advances a playing effect by `dt` seconds (called by the particle step).
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
};

/// The per-engine list of effects the particle step advances (a service).
class ParticleRegistry {
public:
    /// Adds an effect to the step.
    void Add(ParticleEffect* effect);
    /// Removes an effect from the step.
    void Remove(ParticleEffect* effect);
    /// Advances every registered effect by the scaled delta.
    void Step(float dt);

private:
    std::vector<Handle<ParticleEffect>> effects_;
};

/// A polyline as state.
class LineRenderer : public Component {
    LS_COMPONENT(LineRenderer, Component)
public:
    /// The points of the line.
    std::vector<Vec3> positions;
    /// Points are in world space (else local to the object).
    bool useWorldSpace = true;
    /// Width at the first point.
    float startWidth = 0.1f;
    /// Width at the last point.
    float endWidth = 0.1f;

    /// Number of points.
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Resizes the point list (new points at the origin); negative counts read as 0.
    void SetPositionCount(int count);
    /// Sets point `index`; out of range warns and changes nothing.
    void SetPosition(int index, const Vec3& position);
    /// Point `index`; out of range warns and gives zero.
    Vec3 GetPosition(int index) const;
};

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

/// Aims a bone at a target (state only; no skeleton is solved).
class AimIK : public Component {
    LS_COMPONENT(AimIK, Component)
public:
    /// The bone that turns.
    Handle<Transform> bone;
    /// What it aims at.
    Handle<Transform> target;
    /// Blend weight 0..1.
    float weight = 1.0f;

    /// Enabled and active with both a bone and a target.
    bool IsAiming() const;
};

/// A full-screen effect on a camera, by kind ("Blur", "Grayscale", ...).
class ImageEffect : public Component {
    LS_COMPONENT(ImageEffect, Component)
public:
    /// Which effect this is.
    std::string kind;
    /// Strength 0..1.
    float intensity = 1.0f;
};

/// A named float property of a material.
struct MaterialFloat {
    LS_RECORD(MaterialFloat)
public:
    /// Property name ("_Cutoff").
    std::string name;
    /// Its value.
    float value = 0.0f;
};

/// A named colour property of a material.
struct MaterialColor {
    LS_RECORD(MaterialColor)
public:
    /// Property name ("_Color").
    std::string name;
    /// Its value.
    Color value = Color::White();
};

/// A named texture property of a material.
struct MaterialTexture {
    LS_RECORD(MaterialTexture)
public:
    /// Property name ("_MainTex").
    std::string name;
    /// The texture's resource name or path.
    std::string texture;
};

/// Shader parameters as data. Setting a property adds it when absent.
class Material {
    LS_RECORD(Material)
public:
    /// The material's name.
    std::string name;
    /// Float properties.
    std::vector<MaterialFloat> floats;
    /// Colour properties.
    std::vector<MaterialColor> colors;
    /// Texture properties.
    std::vector<MaterialTexture> textures;
    /// Offset of the main texture in UV units.
    Vec2 textureOffset;
    /// Tiling of the main texture.
    Vec2 textureScale = Vec2::One();

    /// True when a property of that name exists, of any kind.
    bool HasProperty(const std::string& property) const;
    /// A float property; 0 with a warning when absent.
    float GetFloat(const std::string& property) const;
    /// Sets (or adds) a float property.
    void SetFloat(const std::string& property, float value);
    /// A colour property; white with a warning when absent.
    Color GetColor(const std::string& property) const;
    /// Sets (or adds) a colour property.
    void SetColor(const std::string& property, const Color& value);
    /// A texture property; empty with a warning when absent.
    std::string GetTexture(const std::string& property) const;
    /// Sets (or adds) a texture property.
    void SetTexture(const std::string& property, const std::string& texture);
};

/// Draws an object with its own material (state only).
class Renderer : public Component {
    LS_COMPONENT(Renderer, Component)
public:
    /// This renderer's own material; changing it changes no other renderer.
    Material material;

    /// The own material.
    Material& GetMaterial() { return material; }
    /// The own material.
    const Material& GetMaterial() const { return material; }
};

/// Plays an animated picture into a texture (state only; no decoding).
class GifPlayer : public Component {
    LS_COMPONENT(GifPlayer, Component)
public:
    /// Name of the texture the frames go to.
    std::string targetTexture;
    /// Repeats when it reaches the end (state only).
    bool loop = true;

    /// Takes the file at `path` when it is a readable regular file; otherwise warns, keeps
    /// nothing loaded, stops, and returns false.
    bool Load(const std::string& path);
    /// Starts playing the loaded file; warns and does nothing when none is loaded.
    void Play();
    /// Stops playing.
    void Stop();
    /// True between Play and Stop.
    bool IsPlaying() const { return playing_; }
    /// True after a successful Load.
    bool IsLoaded() const { return !path_.empty(); }
    /// The loaded file's path, or empty.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool playing_ = false;
};

}  // namespace engine
