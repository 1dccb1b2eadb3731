// Every sound the game names has a clip: the templates' shots and sources, the code's own names,
// and the mercenaries' voice events (built in code from their IDs).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/AudioMixer.h"
#include "src/core/Sounds.h"

namespace {

namespace fs = std::filesystem;

const fs::path kResources = LONGSHOT_RESOURCES_DIR;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Every "fireSound" and "clip" string anywhere in a template or scene.
void CollectClips(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if ((key == "fireSound" || key == "clip") && value.is_string() && !value.get<std::string>().empty())
                out.insert(value.get<std::string>());
            CollectClips(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) CollectClips(v, out);
    }
}

void ExpectClip(const std::string& name) {
    engine::AudioClip clip;
    std::string error;
    EXPECT_TRUE(engine::AudioMixer::ReadWav((kResources / "Audio" / (name + ".wav")).string(), clip, error))
        << name << " " << error;
    EXPECT_FALSE(clip.samples.empty()) << name;
}

TEST(Sounds, EveryClipATemplateOrTheCodeNamesExists) {
    std::set<std::string> names(core::sounds::kAll.begin(), core::sounds::kAll.end());
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && (file.ends_with(".prefab.json") || file.ends_with(".scene.json")))
            CollectClips(ReadJson(entry.path()), names);
    }
    // The seven shots come from the weapon templates and their parts.
    for (const char* shot :
         {"Sfx_Fire_Rifle", "Sfx_Fire_Snipe", "Sfx_Fire_Gatling", "Sfx_Fire_Scatter", "Sfx_Fire_Rocket", "Sfx_Throw", "Sfx_Knife"})
        EXPECT_TRUE(names.count(shot)) << shot;
    for (const std::string& name : names) ExpectClip(name);
}

TEST(Sounds, EveryMercenaryVoiceEventHasAClip) {
    const nlohmann::json events = ReadJson(kResources / "Audio" / "events.json");
    ASSERT_TRUE(events.contains("events")) << "events.json must be {\"events\": {...}}";
    const nlohmann::json mercs = ReadJson(kResources / "Datas" / "bin_mercenary.json");
    ASSERT_TRUE(mercs.is_array() && !mercs.empty());
    for (const auto& merc : mercs) {
        const std::string event = "Event_" + merc.at("ID").get<std::string>() + "Voice";
        SCOPED_TRACE(event);
        ASSERT_TRUE(events["events"].contains(event));
        ExpectClip(events["events"][event].get<std::string>());
    }
}

}  // namespace
