/*
 * Turns platform requests into host calls by method name and reports failures in the log instead
 * of throwing them at the caller. Most methods go through Call or CallInt, which ask the host
 * bridge and, on failure, have LogFailure write the arguments and the bridge's last error. Callers
 * then get false or a default value. The app type is the one answer kept in the object, and Quit
 * first asks the host which side is to end the game.
 */
#include "src/platform/PlatformAndroid.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "src/core/EnumUtility.h"

namespace platform {

namespace {

// Has to run right after the failed call, because it reads the bridge's last error. Arguments 5
// and "a" are logged as 5|a; a placeholder stands in when there is no text to show.
void LogFailure(std::string_view method, const engine::HostArgs& args) {
    std::string joined;
    for (const engine::HostArg& arg : args) {
        if (!joined.empty()) joined += '|';
        joined += engine::HostArgText(arg);
    }
    if (joined.empty()) joined = "空";
    engine::Log::Warning(engine::Format("调用Android层参数为【{0}】的方法【{1}】时发生错误：{2}", joined, method,
                                        engine::HostBridge::Current().LastError()));
}

bool Call(std::string_view method, const engine::HostArgs& args) {
    if (engine::HostBridge::Current().CallVoid(method, args)) return true;
    LogFailure(method, args);
    return false;
}

// The optional keeps a failed call apart from a real answer of 0, so each caller picks its own
// default.
std::optional<int> CallInt(std::string_view method, const engine::HostArgs& args) {
    std::optional<int> answer = engine::HostBridge::Current().CallInt(method, args);
    if (!answer) LogFailure(method, args);
    return answer;
}

// The whole text must be a number: "42" gives 42, while "42a", " 42", "+42", an empty text and a
// value too large for int all give 0.
int ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

// Numbers are cut towards zero, so 2.9 gives 2. The boolean true gives 1, but the text "true"
// gives 0, as ParseInt cannot read it.
int AsInt(const engine::HostArg& arg) {
    if (const int* i = std::get_if<int>(&arg)) return *i;
    if (const bool* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
    if (const float* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    return ParseInt(std::get<std::string>(arg));
}

}  // namespace

// A failed or unreadable answer is stored as type 0 and therefore counts as free.
bool PlatformAndroid::IsFreeApp() { return GetAppType({}) == 0; }

// An answer of 0 or no answer lets the engine quit by itself; another number leaves quitting to
// the host.
bool PlatformAndroid::AllowEngineQuit() { return CallInt("AllowEngineQuit", {}).value_or(0) == 0; }

// Until kAppTypeAskSeconds after start-up each call asks the host again and overwrites appType_,
// with 0 if the call fails. From then on the last stored value is returned and args is ignored.
int PlatformAndroid::GetAppType(const engine::HostArgs& args) {
    if (engine::Time::RealtimeSinceStartup() >= kAppTypeAskSeconds) return appType_;
    const std::optional<std::string> answer = engine::HostBridge::Current().CallString("GetAppType", args);
    if (!answer) LogFailure("GetAppType", args);
    appType_ = answer ? ParseInt(*answer) : 0;
    return appType_;
}

bool PlatformAndroid::ShowRewardedVideoAd(const engine::HostArgs& args) { return Call("ShowRewardedVideoAd", args); }
bool PlatformAndroid::ShowBannerAd(const engine::HostArgs& args) { return Call("ShowBannerAd", args); }
// The result is dropped, but a failure is still logged by Call.
void PlatformAndroid::HideBannerAd(const engine::HostArgs& args) { Call("HideBannerAd", args); }
bool PlatformAndroid::ShowInterstitialAd(const engine::HostArgs& args) { return Call("ShowInterstitialAd", args); }
bool PlatformAndroid::ShowInterstitialVideoAd(const engine::HostArgs& args) {
    return Call("ShowInterstitialVideoAd", args);
}
bool PlatformAndroid::ShowNativeAd(const engine::HostArgs& args) { return Call("ShowNativeAd", args); }
bool PlatformAndroid::ShowNativeIconAd(const engine::HostArgs& args) { return Call("ShowNativeIconAd", args); }
bool PlatformAndroid::ShowFullScreenAd(const engine::HostArgs& args) { return Call("ShowFullScreenAd", args); }

// The host gets the amount first and then at most three arguments, so a fourth is dropped. True
// means that the call went through, not that the purchase was paid.
bool PlatformAndroid::Pay(int money, const engine::HostArgs& args) {
    engine::HostArgs all{money};
    for (std::size_t i = 0; i < args.size() && i < 3; ++i) all.push_back(args[i]);
    return Call("Pay", all);
}

bool PlatformAndroid::Replenishment(const engine::HostArgs& args) { return Call("Replenishment", args); }
bool PlatformAndroid::MoreWonderful(const engine::HostArgs& args) { return Call("MoreWonderful", args); }
// The host knows this request under another name, ShowContact.
bool PlatformAndroid::ContactCustomerService(const engine::HostArgs& args) { return Call("ShowContact", args); }
bool PlatformAndroid::PrivacyPolicy(const engine::HostArgs& args) { return Call("PrivacyPolicy", args); }

core::Language PlatformAndroid::GetAppLanguage(const engine::HostArgs& args) {
    const std::optional<int> answer = CallInt("GetAppLanguage", args);
    return answer ? core::EnumUtility::IntConvertToEnum<core::Language>(*answer) : core::Language::Unspecified;
}

// On the host route just the first argument is passed on, as an int; the empty case is handled
// before front() is read.
bool PlatformAndroid::Quit(const engine::HostArgs& args) {
    if (AllowEngineQuit()) {
        engine::Device::Current().Quit();
        return true;
    }
    if (args.empty()) return Call("Quit", {});
    return Call("Quit", {AsInt(args.front())});
}

}  // namespace platform
