// Proves that the engine's libraries are linked and usable.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

// Parses JSON, takes a vector cross product, reads curl's version data with its TLS backend name,
// and checks that a capture created before a warning is logged holds that warning under its level.
TEST(Wiring, EngineLibraries) {
    auto j = nlohmann::json::parse(R"({"a":[1,2,3]})");
    EXPECT_EQ(j["a"].size(), 3u);

    glm::vec3 v = glm::cross(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0));
    EXPECT_EQ(v, glm::vec3(0, 0, 1));

    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->ssl_version, nullptr);

    engine::LogCapture capture;
    engine::Log::Warning("wired");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "wired"));
}
