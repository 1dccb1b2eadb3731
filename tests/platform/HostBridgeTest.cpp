// The host bridge: the host information's answers, the start-up copy into the facade, the
// payment type, the channel test, a second bridge, and the analytics key kept out of the log.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/DesktopHost.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "src/core/GameHelper.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/GameInfoAndroid.h"
#include "src/platform/OskelAppUtil.h"
#include "tests/support/GameFixture.h"

namespace {

using core::GameHelper;
using engine::LogLevel;
using platform::GameInfoAndroid;
using platform::GameInfoBase;
using platform::OskelAppUtil;
using platform::SwitchPayType;

// A text distinctive enough that finding it in a log dump can only mean the key itself was written
// there.
constexpr const char* kKey = "K3YS3CR3TANALYT1CS42";

// An Android host information that remembers what it was handed.
class RecordingInfo : public GameInfoAndroid {
public:
    std::string channel = "ALL";
    // Appended to on each call, so a test sees how often the type was passed on as well as its
    // last value.
    std::vector<SwitchPayType> payTypes;
    std::string key;
    std::string GetChannelId() override { return channel; }
    void SaveSwitchPayType(SwitchPayType type) override { payTypes.push_back(type); }
    // Neither this override nor SaveSwitchPayType calls the Android version, so the value is kept
    // here and the Android variant's debug line is not written.
    void InitAnalytics(const std::string& k) override { key = k; }
};

class HostBridgeTest : public testsupport::GameFixture {
protected:
    // The settings file has to be written before MakeEngine() for the engine to start with it. The
    // package id in it is what the Android variant later returns from GetIsIDFA.
    void SetUp() override {
        GameFixture::SetUp();
        resources_.Write("Config/settings.json", std::string(R"({"analyticsAppKey": ")") + kKey +
                                                     R"(", "packageId": "com.example.longshot"})");
        MakeEngine();
    }

    // The bridge's set-up runs within AddComponent: the tests check its effects straight after
    // this call, without stepping a frame. Anything the set-up reads, such as the screen size,
    // must therefore be set beforehand.
    OskelAppUtil* AddBridge(const std::string& name = "OskelAppUtil") {
        return engine::GameObject::Create(name)->AddComponent<OskelAppUtil>();
    }
    // A cast to a reference, so a host of another type throws std::bad_cast instead of giving a
    // null pointer.
    engine::DesktopHost& Host() { return dynamic_cast<engine::DesktopHost&>(engine::HostBridge::Of(Eng())); }
    // Compares the whole text and ignores the level. A line that merely contains the text is not
    // counted.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& e : log_.Entries()) n += e.text == text;
        return n;
    }
};

// Asks the plain and the Android host information the same questions from one table, then checks
// paying, start-up logic and quitting apart, because those have effects beyond a returned text.
TEST_F(HostBridgeTest, TheAnswersOfBothVariants) {
    using Ask = std::function<std::string(GameInfoBase&)>;
    const auto text = [](bool b) { return std::string(b ? "true" : "false"); };
    // Answers are compared as text so that one table can hold bools, numbers and strings. A
    // question without a result returns an empty string, and its row then checks just the log.
    struct Row {
        const char* name;
        Ask ask;
        std::string base;
        std::string android;
        const char* debugLine;  // the Android variant's line for a call it does not make, or null
    };
    // A new query belongs here as one more row. With a null debugLine the Android variant must
    // write nothing at all; otherwise its line must appear exactly once.
    const std::vector<Row> rows = {
        {"GetSdkId3rd", [](GameInfoBase& g) { return g.GetSdkId3rd(); }, "0", "0", "CallGetSdkId3rd"},
        {"GetIsSupport10Penny", [&](GameInfoBase& g) { return text(g.GetIsSupport10Penny()); }, "true", "true",
         "CallGetIsSupport10Penny"},
        {"GetExitType", [](GameInfoBase& g) { return std::to_string(g.GetExitType()); }, "0", "0", nullptr},
        {"GetIsSupportAppStorePrice", [&](GameInfoBase& g) { return text(g.GetIsSupportAppStorePrice()); }, "true",
         "false", "CallGetIsSupportAppStorePrice"},
        {"GetIsChannelSP", [&](GameInfoBase& g) { return text(g.GetIsChannelSP()); }, "false", "false",
         "CallGetIsChannelSP"},
        {"GetIsSupport3rdPay", [&](GameInfoBase& g) { return text(g.GetIsSupport3rdPay()); }, "true", "true",
         "CallGetIsSupport3rdPay"},
        {"GetIsSupportMoreGame", [&](GameInfoBase& g) { return text(g.GetIsSupportMoreGame()); }, "false", "false",
         "CallGetIsSupportMoreGame"},
        {"GetIsIDFA", [](GameInfoBase& g) { return g.GetIsIDFA(); }, "", "com.example.longshot", "CallGetIsIDFA"},
        {"GetSupportAbout", [&](GameInfoBase& g) { return text(g.GetSupportAbout()); }, "false", "false",
         "CallGetSupportAbout"},
        {"GetPaySdkIds", [](GameInfoBase& g) { return g.GetPaySdkIds().size() == 1 ? g.GetPaySdkIds()[0] : "?"; },
         "0", "0", nullptr},
        {"InitAnalytics", [](GameInfoBase& g) { g.InitAnalytics(kKey); return std::string(); }, "", "",
         "CallInitAnalytics"},
        {"GetSdkId", [](GameInfoBase& g) { return g.GetSdkId(); }, "0", "0", nullptr},
        {"GetLanguage", [](GameInfoBase& g) { return g.GetLanguage(); }, "zh", "简体中文", "CallGetLang"},
        {"SendPostData", [](GameInfoBase& g) { return g.SendPostData(); }, "发送POST数据", "发送POST数据", nullptr},
        {"GetVersionName", [](GameInfoBase& g) { return g.GetVersionName(); }, "1.0.0", "1.8.0", nullptr},
        {"GetVersionCode", [](GameInfoBase& g) { return std::to_string(g.GetVersionCode()); }, "100", "180", nullptr},
        {"VerifyOrder", [&](GameInfoBase& g) { return text(g.VerifyOrder("d", "s")); }, "true", "true", nullptr},
        {"GetCountry", [](GameInfoBase& g) { return g.GetCountry(); }, "HK", "zh", "CallGetCountry"},
        {"SaveSwitchPayType", [](GameInfoBase& g) { g.SaveSwitchPayType(SwitchPayType::Other); return std::string(); },
         "", "", "CallSaveSwitchPayType"},
        {"GetOperatorType", [](GameInfoBase& g) { return g.GetOperatorType(); }, "1", "1", nullptr},
        {"ShowAd", [](GameInfoBase& g) { g.ShowAd(3); return std::string(); }, "", "", nullptr},
        {"GetChannelId", [](GameInfoBase& g) { return g.GetChannelId(); }, "ALL", "ALL", nullptr},
        {"MoreGame", [](GameInfoBase& g) { g.MoreGame(); return std::string(); }, "", "", "CallMoreGame"},
        {"SaveGoogleChunk", [](GameInfoBase& g) { g.SaveGoogleChunk("a", "b", "c", "d"); return std::string(); }, "",
         "", "CallSaveGoogleChunk"},
    };
    GameInfoBase base;
    GameInfoAndroid android;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared per row, so the counts below belong to this question alone. The base is asked
        // first and must stay silent, which leaves any line found afterwards to the Android
        // variant.
        log_.Clear();
        EXPECT_EQ(row.ask(base), row.base);
        EXPECT_EQ(log_.Entries().size(), 0u) << log_.Dump();
        EXPECT_EQ(row.ask(android), row.android);
        if (row.debugLine != nullptr) {
            EXPECT_EQ(Count(std::string("Dovric - Ignore - ") + row.debugLine), 1) << log_.Dump();
        } else {
            EXPECT_EQ(log_.Entries().size(), 0u) << log_.Dump();
        }
    }
    // Only the pay SDK ids are asked of the host.
    for (const auto& call : Host().Calls()) EXPECT_EQ(call.method, "CallGetSDKIDs");

    // Paying: the base does nothing; Android settles the item through the advert component,
    // which needs a billing item (the purchase itself is tested with the running game).
    log_.Clear();
    base.Pay("2001", false);
    EXPECT_EQ(log_.Entries().size(), 0u) << log_.Dump();
    android.Pay("2001", true);
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(log_.Entries().empty());
    // The request is logged before the item is looked up, with the flag written as "True", not
    // "true". The warning about the missing pay item follows it.
    EXPECT_EQ(log_.Entries().front().text, "PayId:2001   Value:True");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Pay: no pay item for 2001, nothing is settled"));

    // The two remaining slots: start-up logic and quitting.
    engine::Screen::SetSize(1920, 1080);
    log_.Clear();
    // The base writes its line and leaves the facade's X at 0. The Android variant then copies the
    // screen width, so X becomes 1920; run the other way round, the check for 0 would fail.
    base.LoadCrossPlatformLogic();
    EXPECT_EQ(Count("加载跨平台逻辑"), 1);
    EXPECT_EQ(GameHelper::X, 0);
    android.LoadCrossPlatformLogic();
    EXPECT_EQ(Count("加载跨平台逻辑Android"), 1);
    EXPECT_EQ(GameHelper::X, 1920);

    engine::Device& device = engine::Device::Of(Eng());
    // Both variants quit through the same device, so its count adds up: 1 after Android, 2 after
    // the base. The log is not cleared in between; the ChangeStateExit line goes from 0 to 1,
    // which pins it to the base.
    android.OnGameQuit();
    EXPECT_EQ(device.QuitCount(), 1);
    EXPECT_EQ(Count("Exit Game"), 1);
    EXPECT_EQ(Count("ChangeStateExit(0)"), 0);
    base.OnGameQuit();
    EXPECT_EQ(device.QuitCount(), 2);
    EXPECT_EQ(Count("ChangeStateExit(0)"), 1);
}

TEST_F(HostBridgeTest, StartUpCopiesTheHostFactsIntoTheFacade) {
    // Set before the bridge is added, because the set-up copies the size into the facade at that
    // moment.
    engine::Screen::SetSize(1920, 1080);
    OskelAppUtil* bridge = AddBridge();
    ASSERT_EQ(OskelAppUtil::Instance(), bridge);
    EXPECT_EQ(GameHelper::VersionCode, 180);
    EXPECT_EQ(GameHelper::ChannelId, "ALL");
    EXPECT_EQ(GameHelper::OperatorType, "1");
    EXPECT_FALSE(GameHelper::IsChannelSP);
    EXPECT_FALSE(GameHelper::IsPayDataLoading);
    EXPECT_EQ(GameHelper::X, 1920);
    EXPECT_EQ(GameHelper::Y, 1080);
    EXPECT_EQ(GameHelper::DpiX, 240.0f);
    EXPECT_EQ(GameHelper::DpiY, 240.0f);
    const float ix = 1920.0f / 240.0f;
    const float iy = 1080.0f / 240.0f;
    // The screen diagonal in inches: 1920 / 240 = 8 and 1080 / 240 = 4.5, so sqrt(64 + 20.25) is
    // about 9.179. Exact equality holds because the same float steps are repeated here; the check
    // after it guards the formula itself with a number worked out by hand.
    EXPECT_EQ(GameHelper::LengthXY, std::sqrt(ix * ix + iy * iy));
    EXPECT_NEAR(GameHelper::LengthXY, 9.18f, 0.005f);

    // The order is part of what is checked: instance, cross-platform logic, cloud parameters, pay
    // type. With no cloud list matched, the pay type line still comes and reports 1.
    const std::vector<std::string> order = {"实例化 OskelAppUtil", "加载跨平台逻辑Android", "未匹配到任何云参数列表",
                                            "运营商/第三方计费类型 type=1"};
    // Entries below Info are skipped, so the Android variant's debug lines do not have to be
    // listed above.
    std::vector<std::string> seen;
    for (const auto& e : log_.Entries())
        if (e.level >= LogLevel::Info) seen.push_back(e.text);
    EXPECT_EQ(seen, order);

    // The static queries return the Android variant's answers, the same values as in the table of
    // both variants.
    EXPECT_EQ(OskelAppUtil::GetVersionCode(), 180);
    EXPECT_EQ(OskelAppUtil::GetVersionName(), "1.8.0");
    EXPECT_EQ(OskelAppUtil::GetSDKIDs(), std::vector<std::string>{"0"});
    EXPECT_EQ(OskelAppUtil::GetIdfa(), "com.example.longshot");
    EXPECT_FALSE(OskelAppUtil::IsUnicomChannel());
    EXPECT_FALSE(bridge->IsPaying);

    // Android quits at once, never through ChangeStateExit.
    OskelAppUtil::Exit();
    EXPECT_EQ(engine::Device::Of(Eng()).QuitCount(), 1);
    EXPECT_EQ(Count("ChangeStateExit(0)"), 0);
}

TEST_F(HostBridgeTest, CloudPayTypeIsPassedOnAsASwitch) {
    OskelAppUtil* bridge = AddBridge();
    auto info = std::make_unique<RecordingInfo>();
    // The raw pointer is taken before the move. The bridge owns the object from then on, so the
    // pointer is good only while this GameInfo stays installed.
    RecordingInfo* recorder = info.get();
    bridge->GameInfo = std::move(info);
    auto& cloud = platform::CloudParamUtil::GetInstance();
    // The list and the test share one record, so changing PayType below changes what the cloud
    // data holds without adding another entry.
    auto record = std::make_shared<platform::CloudTriggerData>();
    cloud.CloudTriggerDataList().push_back(record);
    // 0 becomes Operator, while 1 and 2 both become Other. The log line keeps the raw number, so 2
    // is still written as type=2.
    for (const auto& [payType, expected] :
         std::vector<std::pair<int, SwitchPayType>>{{0, SwitchPayType::Operator}, {1, SwitchPayType::Other},
                                                     {2, SwitchPayType::Other}}) {
        SCOPED_TRACE(payType);
        record->PayType = payType;
        // The recorder and the log are emptied for each value, so exactly one entry and one line
        // must come from this single raise.
        recorder->payTypes.clear();
        log_.Clear();
        // Raised by hand: writing to the record does not announce the change by itself.
        cloud.OnCloudPayTypeChanged.Raise();
        EXPECT_EQ(recorder->payTypes, std::vector<SwitchPayType>{expected});
        EXPECT_EQ(Count("运营商/第三方计费类型 type=" + std::to_string(payType)), 1) << log_.Dump();
    }
}

TEST_F(HostBridgeTest, UnicomChannelIsExactlySP002) {
    OskelAppUtil* bridge = AddBridge();
    auto info = std::make_unique<RecordingInfo>();
    RecordingInfo* recorder = info.get();
    bridge->GameInfo = std::move(info);
    // Near misses beside the one match: other case, an added digit, a leading blank. The
    // comparison must neither fold case, trim, nor accept a prefix.
    for (const auto& [channel, unicom] : std::vector<std::pair<std::string, bool>>{
             {"SP002", true}, {"sp002", false}, {"SP0021", false}, {" SP002", false}, {"ALL", false}}) {
        SCOPED_TRACE(channel);
        // Changed after the recorder was installed. The answer has to follow it, so the channel is
        // asked anew on each call and not taken from the facade's start-up copy.
        recorder->channel = channel;
        EXPECT_EQ(OskelAppUtil::IsUnicomChannel(), unicom);
    }
}

TEST_F(HostBridgeTest, ASecondBridgeStaysInertUntilTheFirstIsGone) {
    OskelAppUtil* first = AddBridge("First");
    // The facade's fields are static and outlive a bridge, so a marker value shows whether a
    // set-up ran: 1 means none did, 180 means one did.
    GameHelper::VersionCode = 1;  // a second set-up would write 180 again
    log_.Clear();
    OskelAppUtil* second = AddBridge("Second");
    EXPECT_EQ(Count("跳过二次实例化！OskelAppUtil"), 1);
    EXPECT_EQ(Count("实例化 OskelAppUtil"), 0);
    // The second bridge stays without host information, so code holding a bridge pointer cannot
    // take GameInfo for granted.
    EXPECT_EQ(second->GameInfo, nullptr);
    EXPECT_EQ(GameHelper::VersionCode, 1);
    EXPECT_EQ(OskelAppUtil::Instance(), first);

    World().Destroy(second->GetGameObject());
    // The frame after Destroy lets the destruction take effect; the log counts are read after it.
    Step();
    EXPECT_EQ(Count("销毁实例 OskelAppUtil"), 0);  // the inert one was never the instance
    World().Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(Count("销毁实例 OskelAppUtil"), 1);
    // Destroying the current instance clears the pointer. Without that, the third bridge would be
    // skipped as the second one was.
    EXPECT_EQ(OskelAppUtil::Instance(), nullptr);
    OskelAppUtil* third = AddBridge("Third");
    EXPECT_EQ(OskelAppUtil::Instance(), third);
    // Still 1 from the marker until here, so 180 proves that the third bridge ran the full set-up.
    EXPECT_EQ(GameHelper::VersionCode, 180);
}

TEST_F(HostBridgeTest, TheAnalyticsKeyIsHandedOverAndNeverLogged) {
    // StatisticalCode is static. If a value were left over from an earlier test, the check after
    // the bridge's set-up would pass without the key having been read.
    ASSERT_EQ(GameHelper::StatisticalCode, "");
    OskelAppUtil* bridge = AddBridge();
    EXPECT_EQ(GameHelper::StatisticalCode, kKey);  // read at start-up, before any facade exists
    auto info = std::make_unique<RecordingInfo>();
    RecordingInfo* recorder = info.get();
    bridge->GameInfo = std::move(info);
    // The bridge's own set-up ran before the recorder was installed, so the hand-over has to be
    // started by hand for the recorder to see it.
    bridge->InitStatisticalCode(GameHelper::StatisticalCode);
    EXPECT_EQ(recorder->key, kKey);
    // The log is not cleared in this test, so the search covers the start-up that read the key as
    // well as the hand-over.
    EXPECT_EQ(log_.Dump().find(kKey), std::string::npos) << log_.Dump();
}

}  // namespace
