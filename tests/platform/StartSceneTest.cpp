// The start scene's persistent root: the host bridge, analytics and the game-service manager
// set up once, the host facts in the facade, and a request of the running game answered.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/WebRequest.h"
#include "engine/World.h"
#include "engine/testing/FakeTransport.h"
#include "src/core/DataLoader.h"
#include "src/core/GameHelper.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/HttpActionMgr.h"
#include "src/platform/OskelAppUtil.h"
#include "tests/support/GameDriver.h"

namespace {

using core::GameHelper;

int Count(engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text == text;
    return n;
}

TEST(PlatformStartScene, OneBridgeOneManagerAndTheHostFacts) {
    testsupport::GameDriver d;
    const std::string key = d.GetEngine().GetSettings().GetString("analyticsAppKey");
    ASSERT_FALSE(key.empty());
    ASSERT_TRUE(d.StartGame()) << d.GetLog().Dump();

    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    platform::HttpActionMgr* manager = platform::HttpActionMgr::Instance();
    ASSERT_NE(bridge, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(platform::AnalyseUtil::Instance(), nullptr);
    EXPECT_EQ(bridge->GetGameObject()->GetScene(), d.GetWorld().PersistentScene());
    EXPECT_EQ(GameHelper::VersionCode, 180);
    EXPECT_EQ(GameHelper::ChannelId, "ALL");
    EXPECT_EQ(GameHelper::OperatorType, "1");
    EXPECT_NEAR(GameHelper::LengthXY, 9.18f, 0.005f);
    EXPECT_EQ(GameHelper::StatisticalCode, key);

    // Back to the entry scene, as a battle returns: the managers stay the ones made at start.
    ASSERT_TRUE(d.LoadScene("Scene_Entry"));
    EXPECT_EQ(platform::OskelAppUtil::Instance(), bridge);
    EXPECT_EQ(platform::HttpActionMgr::Instance(), manager);
    EXPECT_EQ(Count(d.GetLog(), "实例化 OskelAppUtil"), 1);
    EXPECT_EQ(Count(d.GetLog(), "实例化 GlobalHttpUtil"), 1);

    // A request of the running game reaches the configured endpoint, its reply the owner.
    d.GetEngine().GetSettings().LoadJson({{"gameServiceUrl", "https://game.test/"}});
    d.GetTransport().Reply("POST", "https://game.test/travenor/gs.php", 200, R"({"action":5003,"code":200,"msg":1})");
    auto* owner = d.GetWorld().FindFirst<core::DataLoader>();
    ASSERT_NE(owner, nullptr);
    std::string reply;
    ASSERT_TRUE(manager->SendData(
        owner, 5002, nullptr,
        [&](platform::HttpActionItem&, const engine::WebRequest* request, bool ok) {
            if (ok && request) reply = request->Text();
        },
        30, nullptr));
    ASSERT_TRUE(d.StepUntil([&] { return !reply.empty(); }, 4));
    EXPECT_EQ(reply, R"({"action":5003,"code":200,"msg":1})");

    EXPECT_EQ(d.GetLog().Dump().find(key), std::string::npos);
}

}  // namespace
