#pragma once
// Random numbers with a fixed, documented mapping so a seed gives the same game on every
// machine. Every draw maps from NextUInt32() (call it u) like this:
//   RangeInt(min, max)   = min + (int)((uint64(u) * uint64(max - min)) >> 32)   (max exclusive)
//   Value01()            = (u >> 8) / 16777215.0f          (24 bits, both 0 and 1 reachable)
//   RangeFloat(min, max) = min * (1 - v) + max * v with v = Value01(), kept within [min, max]
// A draw always consumes exactly one NextUInt32(), even when min >= max.

#include <cstdint>
#include <deque>

namespace engine {

/// A source of random numbers; game code takes a Random& so tests can script it.
class Random {
public:
    virtual ~Random() = default;
    /// The next raw 32-bit value of the generator.
    virtual std::uint32_t NextUInt32() = 0;
    /// An int in [min, max), max exclusive; min when min >= max.
    virtual int RangeInt(int min, int max);
    /// A float in [min, max], both ends included; min > max works the same way round.
    virtual float RangeFloat(float min, float max);
    /// A float in [0, 1], both ends included.
    virtual float Value01();
};

/// xoshiro128** seeded by splitmix64: state words are the low and high halves of the first
/// two splitmix64 outputs of the seed (low half of the first output is word 0).
class SeededRandom : public Random {
public:
    /// A generator started from seed.
    explicit SeededRandom(std::uint64_t seed = 0);
    /// Restarts the sequence from seed.
    void Seed(std::uint64_t seed);
    /// The next xoshiro128** output.
    std::uint32_t NextUInt32() override;

private:
    std::uint32_t state_[4] = {};
};

/// For tests: hands out queued values in order, then falls back to SeededRandom(0).
/// Ints and floats are queued separately: RangeInt takes ints, RangeFloat and Value01 take
/// floats. A queued value outside the asked range is clamped into it with a warning.
class ScriptedRandom : public Random {
public:
    /// Queues an int for the next RangeInt.
    void PushInt(int value);
    /// Queues a float for the next RangeFloat or Value01.
    void PushFloat(float value);
    /// Queued values not used yet (ints and floats together).
    int Remaining() const;

    /// Raw values always come from the fallback generator.
    std::uint32_t NextUInt32() override;
    /// The next queued int clamped into [min, max - 1] (min when min >= max).
    int RangeInt(int min, int max) override;
    /// The next queued float clamped into [min, max] (either order).
    float RangeFloat(float min, float max) override;
    /// The next queued float clamped into [0, 1].
    float Value01() override;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    SeededRandom fallback_{0};
};

}  // namespace engine
