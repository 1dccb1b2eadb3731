/*
 * Turns raw 32-bit draws into ints and floats, with one seeded generator and one scripted source
 * behind the same interface. The base class does the mapping from NextUInt32, so a generator only
 * has to supply raw bits. The scripted source overrides the mappings to serve queued values first
 * and passes to its own seeded generator once the matching queue is empty.
 */
#include "engine/Random.h"

#include <string>

#include "engine/Log.h"

namespace engine {

namespace {

// k must be 1 to 31, since shifting a 32-bit value by 32 is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Clamped(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Random

int Random::RangeInt(int min, int max) {
    // Drawn before the range check so that an empty range still advances the generator by one
    // step.
    const std::uint32_t u = NextUInt32();
    if (min >= max) return min;
    // Widened first because max - min can exceed an int. For min 10, max 15 and u = 0x80000000,
    // the span is 5, the offset is 2 and the result 12.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t offset = (static_cast<std::uint64_t>(u) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float Random::RangeFloat(float min, float max) {
    const float v = Value01();
    // Weighted this way both ends come out exactly at v = 0 and v = 1.
    const float value = min * (1.0f - v) + max * v;
    // Rounding in the weighted sum could step just past an end, so the result is clamped, with the
    // bounds swapped when min > max.
    return min <= max ? Clamped(value, min, max) : Clamped(value, max, min);
}

float Random::Value01() {
    // The top 24 bits fit a float exactly, and the largest, 16777215, divides to exactly 1.
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

// ---------------------------------------------------------------------------------------------
// SeededRandom

SeededRandom::SeededRandom(std::uint64_t seed) { Seed(seed); }

void SeededRandom::Seed(std::uint64_t seed) {
    std::uint64_t sm = seed;
    const std::uint64_t a = SplitMix64(sm);
    const std::uint64_t b = SplitMix64(sm);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
    // xoshiro never leaves the all-zero state; splitmix64 cannot produce it, but be sure.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t SeededRandom::NextUInt32() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    // Saved before state_[1] changes below; the order of these updates defines the sequence a seed
    // gives.
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

// ---------------------------------------------------------------------------------------------
// ScriptedRandom

void ScriptedRandom::PushInt(int value) { ints_.push_back(value); }

void ScriptedRandom::PushFloat(float value) { floats_.push_back(value); }

int ScriptedRandom::Remaining() const { return static_cast<int>(ints_.size() + floats_.size()); }

std::uint32_t ScriptedRandom::NextUInt32() { return fallback_.NextUInt32(); }

int ScriptedRandom::RangeInt(int min, int max) {
    // A queued value leaves the fallback untouched, so its sequence starts only with the first
    // unscripted draw.
    if (ints_.empty()) return fallback_.RangeInt(min, max);
    const int value = ints_.front();
    ints_.pop_front();
    // For the range [0, 10) a queued 12 becomes 9; an empty range gives min.
    const int hi = min >= max ? min : max - 1;
    const int result = value < min ? min : (value > hi ? hi : value);
    if (result != value) {
        Log::Warning("ScriptedRandom: scripted int " + std::to_string(value) +
                     " is outside [" + std::to_string(min) + ", " + std::to_string(max) +
                     "); using " + std::to_string(result));
    }
    return result;
}

float ScriptedRandom::RangeFloat(float min, float max) {
    if (floats_.empty()) return fallback_.RangeFloat(min, max);
    const float value = floats_.front();
    floats_.pop_front();
    const float lo = min <= max ? min : max;
    const float hi = min <= max ? max : min;
    const float result = Clamped(value, lo, hi);
    if (result != value) {
        Log::Warning("ScriptedRandom: scripted float " + std::to_string(value) +
                     " is outside [" + std::to_string(lo) + ", " + std::to_string(hi) +
                     "]; using " + std::to_string(result));
    }
    return result;
}

float ScriptedRandom::Value01() {
    if (floats_.empty()) return fallback_.Value01();
    return RangeFloat(0.0f, 1.0f);
}

}  // namespace engine
