/*
 * Keeps shader parameters as three lists of named values searched from front to back, and
 * registers the four record types field by field. Getters and setters share FindProperty: a getter
 * that finds nothing logs a warning and returns a fixed default, while a setter overwrites the
 * first match or appends a new entry. The setters therefore never add a second entry of the same
 * name to a list; where a list was filled directly with duplicates, the first one counts.
 */
#include "engine/Material.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace engine {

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

LS_REGISTER_RECORD(Material, "engine.Material") {
    t.Field("name", &Material::name);
    t.Field("surface", &Material::surface);
    t.Field("floats", &Material::floats);
    t.Field("colors", &Material::colors);
    t.Field("textures", &Material::textures);
    t.Field("textureOffset", &Material::textureOffset);
    t.Field("textureScale", &Material::textureScale);
}

namespace {
// The result points into the list, so it holds only until the list grows. The setters either write
// through it or append, never both. Names must match exactly, including case.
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

// Each kind has its own names: a name stored only as a colour gives true here, yet GetFloat with
// it still warns and returns 0.
bool Material::HasProperty(const std::string& property) const {
    return FindProperty(floats, property) || FindProperty(colors, property) || FindProperty(textures, property);
}

float Material::GetFloat(const std::string& property) const {
    if (const auto* p = FindProperty(floats, property)) return p->value;
    WarnMissing(name, "float", property);
    return 0.0f;
}

void Material::SetFloat(const std::string& property, float value) {
    if (auto* p = FindProperty(floats, property))
        p->value = value;
    else
        floats.push_back({property, value});
}

Color Material::GetColor(const std::string& property) const {
    if (const auto* p = FindProperty(colors, property)) return p->value;
    WarnMissing(name, "colour", property);
    // White is also the default of MaterialColor::value, so an absent colour reads like a freshly
    // added one.
    return Color::White();
}

void Material::SetColor(const std::string& property, const Color& value) {
    if (auto* p = FindProperty(colors, property))
        p->value = value;
    else
        colors.push_back({property, value});
}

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

}  // namespace engine
