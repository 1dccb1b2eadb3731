/*
 * Keeps one process-wide table of 32 layer names and a tag list, seeded with built-ins and
 * extended by Load. GetMask and the lookups read that table when called, so a mask built before
 * Load lacks the game's own layers.
 */
#include "engine/Layers.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, 32> names{};
    std::vector<std::string> tags{"Untagged", "MainCamera"};
    LayerTable() {
        names[0] = "Default";
        names[2] = "NoRays";
        names[5] = "UI";
    }
};

LayerTable& Table() {
    static LayerTable t;
    return t;
}

}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    // An unknown name gives -1, which Of turns into an empty mask. "UI" at index 5 adds 1 << 5 =
    // 32.
    for (auto n : names) m = m | Of(Layers::NameToLayer(n));
    return m;
}

bool Layers::Load(Resources& resources) {
    const TextAsset* text = resources.Load<TextAsset>("Settings/layers");
    if (!text) return true;
    const std::optional<nlohmann::json> parsed = ParseObject(text->Text());
    if (!parsed) {
        Log::Error("Settings/layers is not a JSON object; built-in layers only.");
        return false;
    }
    const nlohmann::json& j = *parsed;
    LayerTable& t = Table();
    if (auto it = j.find("layers"); it != j.end() && it->is_object()) {
        for (auto l = it->begin(); l != it->end(); ++l) {
            if (!l->is_number_integer() || l->get<int>() < 0 || l->get<int>() > 31) {
                Log::Error("Layer '" + l.key() + "' needs an index from 0 to 31.");
                // A bad entry is skipped; the others still load.
                continue;
            }
            // The index picks the slot, so an entry for an index already named replaces that name.
            t.names[static_cast<std::size_t>(l->get<int>())] = l.key();
        }
    }
    // IsTag searches the list being extended, so repeats within the file are dropped too.
    if (auto it = j.find("tags"); it != j.end() && it->is_array()) {
        for (auto& tag : *it)
            if (tag.is_string() && !IsTag(tag.get<std::string>())) t.tags.push_back(tag.get<std::string>());
    }
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test "" would match the first of them.
    if (name.empty()) return -1;
    const auto& names = Table().names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Table().names[static_cast<std::size_t>(layer)];
}

bool Layers::IsTag(std::string_view tag) {
    for (const auto& t : Table().tags)
        if (t == tag) return true;
    return false;
}

std::vector<std::string> Layers::Tags() { return Table().tags; }

}  // namespace engine
