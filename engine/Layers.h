#pragma once
// Layers and tags by name, from "Settings/layers" ({"layers": {"Name": index}, "tags": [...]}).
// Built-in layers: "Default" 0, "NoRays" 2, "UI" 5; the file adds the game's own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

/// A set of layers (bit i = layer i).
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t b) : bits(b) {}
    /// Every layer.
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask None() { return LayerMask(0u); }
    /// Only `layer` (empty when out of range).
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask(); }
    /// Every layer but `layer`.
    static constexpr LayerMask AllExcept(int layer) { return ~Of(layer); }
    /// The layers of those names; unknown names are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(bits | o.bits); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(bits & o.bits); }
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The layer and tag names of the game.
class Layers {
public:
    /// Reads "Settings/layers"; built-ins stay when the file is missing. False on a bad file.
    static bool Load(Resources& resources);
    /// The layer of that name, or -1 when unknown.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" when unnamed.
    static std::string LayerToName(int layer);
    /// True when the tag is known ("Untagged" always is).
    static bool IsTag(std::string_view tag);
    static std::vector<std::string> Tags();
};

}  // namespace engine
