/*
 * Copies host, analytics and screen facts into GameHelper's static fields when the bridge is first
 * used, and later passes single questions on to the host. The first Instance() call creates the
 * object and fills those fields, so code that reads them depends on that call having been made.
 * The payment SDK hooks are installed during static initialization and reach the object through
 * Instance().
 */
#include "src/platform/OskelAppUtil.h"

#include <cmath>
#include <memory>

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "src/core/GameHelper.h"
#include "src/core/PlatformHooks.h"
#include "src/platform/AnalyseUtil.h"

namespace platform {
namespace {
std::unique_ptr<OskelAppUtil>& Slot() {
    static std::unique_ptr<OskelAppUtil> instance;
    return instance;
}

// The configuration loader asks the host's payment SDKs through core's platform hooks.
[[maybe_unused]] const bool kHooksInstalled = [] {
    // The lambdas put off Instance() until a hook is called; calling it here would contact the
    // host during static initialization.
    core::PlatformHooks::GetSDKIDs = [] { return OskelAppUtil::Instance().GetSDKIDs(); };
    core::PlatformHooks::GetSDKID = [] { return OskelAppUtil::Instance().GetSDKID(); };
    core::PlatformHooks::GetSDKID3rd = [] { return OskelAppUtil::Instance().GetSDKID3rd(); };
    return true;
}();
}  // namespace

OskelAppUtil& OskelAppUtil::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new OskelAppUtil());
        // The slot is filled before the set-up steps, so an Instance() call made from within them
        // gets this object and does not start a second set-up.
        slot->InitGameInfo();
        slot->InitScreen();
    }
    return *slot;
}

// The next Instance() call runs both set-up steps again; references taken before the reset dangle.
void OskelAppUtil::ResetForTests() { Slot().reset(); }

void OskelAppUtil::InitGameInfo() {
    using core::GameHelper;
    // The analytics key is a build setting: read it now, even when the facade is not made yet.
    GameHelper::ApplyBuildSettings();
    AnalyseUtil::Init(GameHelper::StatisticalCode);
    engine::HostBridge& host = engine::HostBridge::Current();
    // A fact the host does not answer keeps the value it had.
    if (auto v = host.CallInt("GetVersionCode")) GameHelper::VersionCode = *v;
    if (auto v = host.CallString("GetChannelId")) GameHelper::ChannelId = *v;
    if (auto v = host.CallString("GetOperatorType")) GameHelper::OperatorType = *v;
    // The phone bridge answers both flag questions itself, without the host.
    GameHelper::IsChannelSP = false;
    GameHelper::IsPayDataLoading = false;
}

void OskelAppUtil::InitScreen() {
    using core::GameHelper;
    GameHelper::Density = 100;
    GameHelper::DensityDpi = 200;
    GameHelper::DpiX = 240;
    GameHelper::DpiY = 240;
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height();
    if (w <= 0 || h <= 0) engine::Log::Warning("The screen size could not be read.");
    GameHelper::X = w;
    GameHelper::Y = h;
    GameHelper::WidthPixels = w;
    GameHelper::HeightPixels = h;
    // The cast keeps the fraction: a screen of 1920 by 1080 gives 8 and 4.5, so LengthXY is about
    // 9.18.
    const float ix = static_cast<float>(GameHelper::X) / GameHelper::DpiX;
    const float iy = static_cast<float>(GameHelper::Y) / GameHelper::DpiY;
    GameHelper::LengthXY = std::sqrt(ix * ix + iy * iy);
}

// The result has at least one entry: no answer gives "0", an empty answer gives one empty id.
// "3-7" gives 3 and 7, while "3--7" also keeps the empty part between them.
std::vector<std::string> OskelAppUtil::GetSDKIDs() {
    auto answer = engine::HostBridge::Current().CallString("CallGetSDKIDs");
    if (!answer) return {"0"};
    std::vector<std::string> ids;
    std::string part;
    for (char c : *answer) {
        if (c == '-') {
            ids.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    ids.push_back(part);
    return ids;
}

// No answer from the host counts as 0 and gives false.
bool OskelAppUtil::GetExitType() {
    auto v = engine::HostBridge::Current().CallInt("GetExitType");
    return v && *v != 0;
}

void OskelAppUtil::Exit() {
    engine::Log::Info("Exit Game");
    engine::Device::Current().Quit();
}

}  // namespace platform
