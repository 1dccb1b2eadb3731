#pragma once
// The clips the game's code asks for by name (resources/Audio/<name>.wav, made by
// scripts/make_sounds.py); the content check reads `kAll`.

#include <array>

#include "engine/Audio.h"

namespace core::sounds {

inline constexpr const char* kReload = "Sfx_Reload";
inline constexpr const char* kExplosion = "Sfx_Explosion";
inline constexpr const char* kHitBody = "Sfx_Hit_Body";
inline constexpr const char* kDeath = "Sfx_Death";
inline constexpr const char* kWin = "Jingle_Win";
inline constexpr const char* kFail = "Jingle_Fail";

inline constexpr std::array kAll = {kReload, kExplosion, kHitBody, kDeath, kWin, kFail};

/// An interface sound (both ears alike).
inline void Play(const char* clip) {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->PlayOneShot(clip);
}

/// A world sound at `at`.
inline void PlayAt(const char* clip, const engine::Vec3& at) {
    if (engine::AudioManager* m = engine::AudioManager::Instance()) m->PlayOneShot(clip, at, true);
}

}  // namespace core::sounds
