#pragma once
// The host on desktop and in tests: no platform behind it, only scripted answers and a record
// of every call.
//
// Defaults:
// - Void calls succeed for any method.
// - "AllowEngineQuit" answers 0, "GetAppType" "0", "GetAppLanguage" the configured language
//   (0 unless set); each of these answers CallInt and CallString alike.
// - Any other int or string call fails ("no answer").
// - The rewarded-ad auto-reply is off; when on, a "ShowRewardedVideoAd" call posts
//   "OnRewardedVideoAdSuccess" (or "OnRewardedVideoAdFail") with the text of its first
//   argument to "Framework Root", delivered next frame.
// - It opens no outside channel: nothing but tests and this class post native messages.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HostBridge.h"

namespace engine {

/// A scripted answer of a host method.
struct HostAnswer {
    /// False: the call fails with `error`.
    bool ok = true;
    /// The reason of a failure.
    std::string error;
    /// The answer to CallInt; a CallInt on an answer without it fails.
    std::optional<int> intValue;
    /// The answer to CallString; a CallString on an answer without it fails.
    std::optional<std::string> textValue;

    /// A void success.
    static HostAnswer Done();
    /// An int answer.
    static HostAnswer Int(int value);
    /// A text answer.
    static HostAnswer Text(std::string value);
    /// A failure.
    static HostAnswer Fail(std::string error);
};

/// Computes the answer of a host method from its arguments; may throw (the call then fails).
using HostHandler = std::function<HostAnswer(const HostArgs& args)>;

/// Which kind of call was made.
enum class HostCallKind { Void, Int, String };

/// One recorded host call.
struct HostCall {
    /// The method name.
    std::string method;
    /// The arguments as passed.
    HostArgs args;
    /// Void, int or string call.
    HostCallKind kind = HostCallKind::Void;
    /// The engine frame it was made in.
    long long frame = 0;
};

/// Host with scripted answers that records every call.
class DesktopHost : public HostBridge {
public:
    /// Object the rewarded-ad auto-reply is sent to.
    static constexpr const char* kFrameworkRoot = "Framework Root";

    /// A host with the defaults above.
    DesktopHost();

    /// Records the call; succeeds unless scripted to fail.
    bool CallVoid(std::string_view method, const HostArgs& args = {}) override;
    /// Records the call; the scripted or default int, else nullopt.
    std::optional<int> CallInt(std::string_view method, const HostArgs& args = {}) override;
    /// Records the call; the scripted or default text, else nullopt.
    std::optional<std::string> CallString(std::string_view method, const HostArgs& args = {}) override;
    /// Why the last call failed; empty after a success.
    const std::string& LastError() const override { return lastError_; }

    /// Fixes the answer of `method` (replacing a handler).
    void SetAnswer(std::string method, HostAnswer answer);
    /// Computes the answer of `method` with `handler` (replacing a fixed answer).
    void SetHandler(std::string method, HostHandler handler);
    /// Makes `method` fail with `error`.
    void SetFailure(std::string method, std::string error);
    /// Drops the answer or handler of `method`: the defaults apply again.
    void ClearAnswer(const std::string& method);
    /// The value "GetAppLanguage" answers.
    void SetAppLanguage(int language);
    /// Turns the rewarded-ad auto-reply on (success or failure) or off (nullopt).
    void SetRewardedAdAutoReply(std::optional<bool> success);

    /// Every call so far, in order.
    const std::vector<HostCall>& Calls() const { return calls_; }
    /// The calls of one method.
    std::vector<HostCall> CallsTo(std::string_view method) const;
    /// Number of calls of one method.
    int CallCount(std::string_view method) const;
    /// Forgets the record.
    void ClearCalls() { calls_.clear(); }

private:
    // The answer for a call; nullopt when nothing is scripted and no default applies.
    std::optional<HostAnswer> Answer(std::string_view method, const HostArgs& args, HostCallKind kind);

    std::map<std::string, HostAnswer, std::less<>> answers_;
    std::map<std::string, HostHandler, std::less<>> handlers_;
    std::vector<HostCall> calls_;
    std::string lastError_;
    int appLanguage_ = 0;
    std::optional<bool> rewardedAdReply_;
};

}  // namespace engine
