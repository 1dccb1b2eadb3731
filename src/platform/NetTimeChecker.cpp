/*
 * Keeps the cached network date current by passing one check along a chain of sources, where each
 * stage hands over to the next by a direct call. ReqNetTime and ReqNetTimeInBg set the mode and
 * enter StartServerTimeCheck; the network facade answers through OnHttpDone or OnHttpError, and
 * the latter leads on to the UDP query that Update polls. Answers from both sources meet in
 * ApplyNetTime, which tests the number before the date is stored. IsBackground belongs to the
 * object, not to one request, so the mode set last decides how a pending check ends.
 */
#include "src/platform/NetTimeChecker.h"

#include <cstdio>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTime.h"
#include "src/core/GlobalSetting.h"
#include "src/core/LocalizationUtility.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/HttpActionMgr.h"

namespace platform {

LS_REGISTER_COMPONENT(NetTimeChecker, "platform.NetTimeChecker") {
    t.Field("entryController", &NetTimeChecker::entryController);
}

namespace {

constexpr std::uint64_t kEraSeconds = 1ull << 32;

// Kept by the engine once the device clock's stand-in was logged, so a run logs it once.
struct DeviceClockNotice {};

// Either setting alone is enough. Without a running engine the answer is false, which sends
// IsCheckTimePass to the device clock.
bool IsTimeSourceNamed() {
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr) return false;
    const engine::Settings& settings = eng->GetSettings();
    return !settings.GetString(HttpActionMgr::kServiceUrlKey).empty() ||
           !settings.GetString(NetTimeChecker::kTimeServerHostKey).empty();
}

// The empty notice, registered as an engine service, is the marker. Without an engine nothing is
// logged, since there is no place to keep it.
void LogDeviceClockOnce() {
    engine::Engine* eng = engine::Engine::Current();
    if (eng == nullptr || eng->GetService<DeviceClockNotice>() != nullptr) return;
    eng->AddService(std::make_shared<DeviceClockNotice>());
    engine::Log::Info("No game service or time server is set: the device clock stands in for the network time.");
}

// Reads bytes[at] to bytes[at + 3] without a bounds check, so the caller tests the size first.
// Each byte is widened before the shift, because one promoted to signed int could reach the sign
// bit. Bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

}  // namespace

std::vector<std::uint8_t> NetTimeChecker::NtpRequest() {
    std::vector<std::uint8_t> request(kNtpPacketSize, 0);
    // 0x1B is 3 << 3 | 3: the version sits in bits 3 to 5, the mode in the low three bits.
    request[0] = 0x1B;
    return request;
}

std::optional<std::uint64_t> NetTimeChecker::NtpMilliseconds(const std::vector<std::uint8_t>& reply,
                                                              std::string& why) {
    // The size test comes first, as the reads below reach up to byte 47.
    if (reply.size() < kNtpPacketSize) {
        why = "short reply of " + std::to_string(reply.size()) + " bytes";
        return std::nullopt;
    }
    if ((reply[0] & 0x07) != 4) {
        why = "mode " + std::to_string(reply[0] & 0x07) + " is no server reply";
        return std::nullopt;
    }
    std::uint64_t seconds = BigEndian32(reply, 40);
    const std::uint64_t fraction = BigEndian32(reply, 44);
    // Tested before the era shift, which would turn an unset timestamp into a plausible date in
    // 2036.
    if (seconds == 0 && fraction == 0) {
        why = "no transmit timestamp";
        return std::nullopt;
    }
    // A clear top bit is read as a wrapped 32-bit counter: 16 becomes 4294967312, that is 16
    // seconds into the next era.
    if ((seconds & 0x80000000u) == 0) seconds += kEraSeconds;
    // The fraction counts units of 1/2^32 second, so 0x80000000 gives 500 ms. The 64-bit operands
    // hold both products, and the shift rounds down.
    return seconds * 1000 + ((fraction * 1000) >> 32);
}

bool NetTimeChecker::IsInTimeWindow(engine::DateTime epoch, long long seconds, int milliseconds) {
    const std::optional<engine::DateTime> start = engine::DateTime::ParseDate(core::GameTime::kDefaultCachedNetTime);
    if (!start) return false;
    // Both bounds are taken relative to epoch, so counts from 1970 and from 1900 share one test.
    // From 1970 the window runs from 1454284800 up to 4102444800 seconds.
    const long long from = start->ms - epoch.ms;
    const long long until = engine::DateTime::FromCivil(kNetTimeEndYear, 1, 1).ms - epoch.ms;
    // Whole seconds first, so that no product of an outside number can overflow.
    if (seconds < from / 1000 - 1 || seconds > until / 1000 + 1) return false;
    // The rough test above leaves a second of slack at each end, because its division drops the
    // remainder and the milliseconds are not counted yet. So 1454284799 s with 999 ms after 1970
    // gets here and fails against the exact bound.
    const long long offset = seconds * 1000 + milliseconds;
    return offset >= from && offset < until;
}

void NetTimeChecker::ReqNetTime() {
    IsBackground = false;
    StartServerTimeCheck();
}

void NetTimeChecker::ReqNetTimeInBg() {
    IsBackground = true;
    StartServerTimeCheck();
}

// This is more than a query: on the device-clock path it overwrites the cached date.
// TestNetDayChange passes without touching that date; otherwise the day comparison decides.
bool NetTimeChecker::IsCheckTimePass() {
    const core::GlobalSetting* switches = core::GlobalSetting::Instance();
    const bool byPhone = switches != nullptr && switches->CheckByPhoneTime;
    // Nothing named to ask: the device clock is the only time there is.
    if (byPhone || !IsTimeSourceNamed()) {
        if (!byPhone) LogDeviceClockOnce();
        core::GameHelper::Instance().SetRoleCachedNetTime(core::GameHelper::GetDateTime());
        return true;
    }
    if (switches != nullptr && switches->TestNetDayChange) return true;
    return IsSameDayAsNetDate();
}

// Both times are cut to their date, so 23:59 and 00:01 of the next day differ, although two
// minutes apart.
bool NetTimeChecker::IsSameDayAsNetDate() const {
    return core::GameHelper::GetDateTime().Date() == core::GameHelper::Instance().RoleCachedNetTime().Date();
}

void NetTimeChecker::StartServerTimeCheck() {
    // Returns before IsCheckTimePass, which could end the check while the query still runs and so
    // raise OnCheckDone a second time when the answer arrives.
    if (IsAwaitingTimeServer()) {
        if (!IsBackground && entryController.Get() != nullptr) entryController->ShowMiniLoading();
        return;
    }
    engine::Log::Info("尝试获取自有服务器时间!");
    if (IsCheckTimePass()) {
        OnTimeCheckDone(true);
        return;
    }
    if (IsBackground)
        engine::Log::Info("自有服务器时间同步背景运行中...");
    else if (entryController.Get() != nullptr)
        entryController->ShowMiniLoading();
    NetActionUtil* net = NetActionUtil::Instance();
    if (net == nullptr) {
        engine::Log::Warning("No network facade: the server time is not asked.");
        // Taking the error path lets the time server have its turn, so the check still comes to an
        // end.
        OnHttpError(NetworkErrorType::Network_error_send_error);
        return;
    }
    // A request of this checker already in flight finishes the check.
    net->GetServerTime(this);
}

void NetTimeChecker::OnHttpDone(long long seconds) {
    ApplyNetTime(NetTimeSource::Service, core::GameHelper::GetYearStart(1970), seconds, 0);
}

void NetTimeChecker::OnHttpError(NetworkErrorType) {
    engine::Log::Info("自有服务器时间获取失败!");
    StartNtpCheck();
}

void NetTimeChecker::StartNtpCheck() {
    engine::Log::Info("尝试获取NTP服务器时间!");
    // Asked again because the cached date or the switches may have changed while the service was
    // awaited.
    if (IsCheckTimePass()) {
        OnTimeCheckDone(true);
        return;
    }
    if (IsBackground)
        engine::Log::Info("NTP时间同步背景运行中...");
    else if (entryController.Get() != nullptr)
        entryController->ShowMiniLoading();
    if (!QueryNtpTime(kNtpTimeoutMs)) OnFinalHttpError(NetworkErrorType::Network_error_unknown);
}

bool NetTimeChecker::QueryNtpTime(int timeoutMs) {
    engine::Engine* eng = engine::Engine::Current();
    const std::string host = eng ? eng->GetSettings().GetString(kTimeServerHostKey) : std::string();
    const long long port = eng ? eng->GetSettings().GetInt(kTimeServerPortKey, kDefaultNtpPort) : kDefaultNtpPort;
    if (host.empty()) {
        engine::Log::Info("NTP时间获取异常！ntpServer= msg=no time server is set");
        return false;
    }
    return QueryNtpTime(host, static_cast<int>(port), timeoutMs);
}

bool NetTimeChecker::QueryNtpTime(const std::string& host, int port, int timeoutMs) {
    // Kept for the log lines written when the answer arrives, after this call has returned.
    ntpHost_ = host;
    if (!ntp_) ntp_ = std::make_unique<engine::UdpQuery>();
    if (ntp_->Start(host, port, NtpRequest(), timeoutMs)) return true;
    engine::Log::Info("NTP时间获取异常！ntpServer=" + host + " msg=the query could not start");
    return false;
}

void NetTimeChecker::Update() {
    if (ntp_ != nullptr && ntp_->IsDone()) OnNtpAnswered();
}

void NetTimeChecker::OnNtpAnswered() {
    // The result is taken once: the query object goes, so the next check starts a new one.
    const std::unique_ptr<engine::UdpQuery> query = std::move(ntp_);
    if (!query->Ok()) {
        engine::Log::Info("NTP时间获取Socket异常！ntpServer=" + ntpHost_ + " code=" +
                          std::to_string(query->ErrorCode()) + " msg=" + query->ErrorText());
        OnFinalHttpError(NetworkErrorType::Network_error_unknown);
        return;
    }
    std::string why;
    const std::optional<std::uint64_t> ms = NtpMilliseconds(query->Bytes(), why);
    if (!ms) {
        engine::Log::Info("NTP时间获取异常！ntpServer=" + ntpHost_ + " msg=" + why);
        OnFinalHttpError(NetworkErrorType::Network_error_unknown);
        return;
    }
    // Splits the count for ApplyNetTime: 3912345678901 ms becomes 3912345678 s and 901 ms.
    ApplyNetTime(NetTimeSource::TimeServer, core::GameHelper::GetYearStart(1900), static_cast<long long>(*ms / 1000),
                 static_cast<int>(*ms % 1000));
}

void NetTimeChecker::OnFinalHttpError(NetworkErrorType) {
    engine::Log::Info("NTP服务器时间获取失败!");
    OnTimeCheckDone(false);
}

void NetTimeChecker::ApplyNetTime(NetTimeSource source, engine::DateTime epoch, long long seconds, int milliseconds) {
    const bool service = source == NetTimeSource::Service;
    if (!IsInTimeWindow(epoch, seconds, milliseconds)) {
        char part[8] = "";
        // The padding makes 7 ms after 3912345678 s read as 3912345678.007; the suffix and its
        // terminator take five bytes of part.
        if (!service) std::snprintf(part, sizeof part, ".%03d", milliseconds);
        const std::string value = std::to_string(seconds) + part;
        engine::Log::Warning(std::string("网络时间超出有效范围，不采用！source=") + (service ? "service" : "time server") +
                             " value=" + value + (service ? " s since 1970" : " s since 1900"));
        if (service)
            OnHttpError(NetworkErrorType::Network_error_unknown);
        else
            OnFinalHttpError(NetworkErrorType::Network_error_unknown);
        return;
    }
    // The window test has bounded seconds, so this product fits.
    const engine::DateTime time = epoch.AddMilliseconds(seconds * 1000 + milliseconds);
    if (!service) engine::Log::Info("NTP时间获取完成！ntpServer=" + ntpHost_ + " 网络时间=" + time.ToText());
    core::GameHelper& helper = core::GameHelper::Instance();
    engine::Log::Info("获取服务器时间成功！刷新前=" + helper.RoleCachedNetTime().ToText() + " 刷新后=" + time.ToText());
    // Stored after the log line that prints the old date, and before OnTimeCheckDone, so that
    // subscribers see the new one.
    helper.SetRoleCachedNetTime(time);
    OnTimeCheckDone(true);
}

void NetTimeChecker::OnTimeCheckDone(bool success) {
    frontend::EntryUIController* controller = entryController.Get();
    // Hidden in background mode too: a background request made during a pending foreground query
    // flips the mode, and the indicator would otherwise stay up.
    if (controller != nullptr) controller->HideMiniLoading();
    if (IsBackground) {
        engine::Log::Info(std::string("网络时间同步背景运行结果=") + (success ? "True" : "False"));
    } else if (controller != nullptr) {
        controller->ShowConfirmDialog(
            core::LocalizationUtility::GetValue4(success ? "TIP_CHECK_TIME_SUCC" : "TIP_CHECK_TIME_ERROR"));
    }
    if (OnCheckDone.Empty()) return;
    try {
        // Raised last, so a subscriber that starts a new check cannot change how this one is
        // reported.
        OnCheckDone.Raise(success);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("OnCheckDoneError:") + e.what());
    }
}

void NetTimeChecker::OnDestroy() {
    // Withdraws the pointer that GetServerTime handed to the facade, so that no answer is
    // delivered to a destroyed checker.
    if (NetActionUtil* net = NetActionUtil::Instance()) net->RemoveAction(this);
}

}  // namespace platform
