#pragma once
// The server time check: refreshes the cached network date that gates the once-a-day features.
// It asks the game service (5002) and, when that fails, a time server over SNTP; a foreground
// check shows the loading indicator and a result dialog, a background one only logs.
//
// Rules:
// - Every check ends once, through OnTimeCheckDone, which raises OnCheckDone; a subscriber
//   that throws is logged as the warning "OnCheckDoneError:" + its message.
// - The time server is the build settings "timeServerHost" and "timeServerPort" (123 when
//   absent); an empty host asks nothing and the check fails through OnFinalHttpError.
// - With neither a game service ("gameServiceUrl") nor a time server named there is nothing to
//   ask: the device clock stands in as with the switch CheckByPhoneTime, and a run logs that
//   once. With either named the server's time holds.
// - The SNTP query runs on the engine's UDP worker: frames go on, and the check resumes when
//   the answer or the 3000-ms time-out arrives. A reply counts with at least 48 bytes, mode 4
//   and a non-zero transmit timestamp; seconds with the top bit clear are of the era that
//   starts 2036-02-07 06:28:16 UTC.
// - A time counts only from 2016-02-01 (the cached date's default) up to, but not including,
//   2100-01-01, checked on the number as received before anything is computed from it. A
//   service time outside falls back to the time server like an error reply; a time-server time
//   outside ends the check as failed. Either logs one warning with the source and the value,
//   and the cached date stays as it was.
// - A check started while the time server is awaited only takes the new mode (and, in the
//   foreground, shows the loading indicator); the pending query ends the check.
// - Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/UdpQuery.h"
#include "src/platform/NetActionUtil.h"

namespace frontend {
class EntryUIController;
}

namespace platform {

/// The server-time checker of the menu.
class NetTimeChecker : public engine::Behaviour {
    LS_COMPONENT(NetTimeChecker, engine::Behaviour)
public:
    using CheckDoneDelegate = engine::Event<bool>;

    /// Build setting naming the time server's host; empty: no time server.
    static constexpr const char* kTimeServerHostKey = "timeServerHost";
    /// Build setting naming its UDP port.
    static constexpr const char* kTimeServerPortKey = "timeServerPort";
    static constexpr int kDefaultNtpPort = 123;
    /// How long the time server may take.
    static constexpr int kNtpTimeoutMs = 3000;
    /// Size of an SNTP packet.
    static constexpr std::size_t kNtpPacketSize = 48;
    /// The first year no network time may lie in.
    static constexpr int kNetTimeEndYear = 2100;

    /// Where a network time came from.
    enum class NetTimeSource { Service, TimeServer };

    /// Raised at the end of every check with its success.
    CheckDoneDelegate OnCheckDone;
    /// The menu's controller: loading indicator and result dialog.
    engine::Handle<frontend::EntryUIController> entryController;
    /// The running check is a background one.
    bool IsBackground = false;

    /// Starts a foreground check.
    void ReqNetTime();
    /// Starts a background check.
    void ReqNetTimeInBg();
    /// Whether daily features may go ahead now.
    bool IsCheckTimePass();
    /// The service's time: seconds since 1970.
    void OnHttpDone(long long seconds);
    /// The service failed: the time server is asked.
    void OnHttpError(NetworkErrorType error);
    /// The time server failed too: the check ends as failed.
    void OnFinalHttpError(NetworkErrorType error);
    /// True while the time server's answer is awaited.
    bool IsAwaitingTimeServer() const { return ntp_ != nullptr && ntp_->IsRunning(); }

    /// The 48-byte client request (version 3, mode 3).
    static std::vector<std::uint8_t> NtpRequest();
    /// Milliseconds since 1900-01-01 00:00:00 UTC of a server reply's transmit timestamp;
    /// nullopt (with the reason) for a reply that does not count.
    static std::optional<std::uint64_t> NtpMilliseconds(const std::vector<std::uint8_t>& reply, std::string& why);
    /// True when `seconds` and `milliseconds` (0 to 999) after `epoch` lie from 2016-02-01 up
    /// to, not including, 2100-01-01 of the same calendar; any `seconds` may be given.
    static bool IsInTimeWindow(engine::DateTime epoch, long long seconds, int milliseconds);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartServerTimeCheck();
    void StartNtpCheck();
    /// Starts the query of the configured server; false when none could be started.
    bool QueryNtpTime(int timeoutMs);
    bool QueryNtpTime(const std::string& host, int port, int timeoutMs);
    void OnNtpAnswered();
    /// Takes a time from outside, given as a count after `epoch`, when it lies in the window.
    void ApplyNetTime(NetTimeSource source, engine::DateTime epoch, long long seconds, int milliseconds);
    void OnTimeCheckDone(bool success);
    bool IsSameDayAsNetDate() const;

    std::unique_ptr<engine::UdpQuery> ntp_;
    std::string ntpHost_;
};

}  // namespace platform
