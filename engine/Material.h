#pragma once
// Shader parameters as data: nothing draws, so game code sets them and tests read them back.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/TypeRegistry.h"

namespace engine {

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
    /// The procedural surface the shader draws over the colour: "" (plain), "Brick", "Concrete", "Wood",
    /// "Metal", "Foliage" or "Cloth".
    std::string surface;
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

}  // namespace engine
