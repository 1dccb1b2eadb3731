/*
 * Stands in for the native host by answering calls from prepared answers and handlers, and logging
 * every call. The three typed calls go through Answer, which records the call and picks a reply;
 * they then check that the reply has the kind of value asked for. A failure leaves its reason in
 * lastError_, and a success clears it.
 */
#include "engine/DesktopHost.h"

#include <exception>

#include "engine/Log.h"
#include "engine/NativeMessages.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Fills both values so that CallInt and CallString can each read the answer: 0 gives the int 0 and
// the text "0".
HostAnswer IntAndText(int value) {
    HostAnswer a = HostAnswer::Int(value);
    a.textValue = std::to_string(value);
    return a;
}

}  // namespace

HostAnswer HostAnswer::Done() { return HostAnswer{}; }

HostAnswer HostAnswer::Int(int value) {
    HostAnswer a;
    a.intValue = value;
    return a;
}

HostAnswer HostAnswer::Text(std::string value) {
    HostAnswer a;
    a.textValue = std::move(value);
    return a;
}

HostAnswer HostAnswer::Fail(std::string error) {
    HostAnswer a;
    a.ok = false;
    a.error = std::move(error);
    return a;
}

DesktopHost::DesktopHost() = default;

// A name has either an answer or a handler. Answer looks at handlers first, so one left behind
// would hide the new answer. The name is moved last because erase still needs it.
void DesktopHost::SetAnswer(std::string method, HostAnswer answer) {
    handlers_.erase(method);
    answers_[std::move(method)] = std::move(answer);
}

void DesktopHost::SetHandler(std::string method, HostHandler handler) {
    answers_.erase(method);
    handlers_[std::move(method)] = std::move(handler);
}

void DesktopHost::SetFailure(std::string method, std::string error) {
    SetAnswer(std::move(method), HostAnswer::Fail(std::move(error)));
}

void DesktopHost::ClearAnswer(const std::string& method) {
    answers_.erase(method);
    handlers_.erase(method);
}

void DesktopHost::SetAppLanguage(int language) { appLanguage_ = language; }

// With nullopt, showing a rewarded ad posts no result message.
void DesktopHost::SetRewardedAdAutoReply(std::optional<bool> success) { rewardedAdReply_ = success; }

std::vector<HostCall> DesktopHost::CallsTo(std::string_view method) const {
    std::vector<HostCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

int DesktopHost::CallCount(std::string_view method) const {
    int n = 0;
    for (const auto& c : calls_) n += c.method == method ? 1 : 0;
    return n;
}

// The call is recorded before a reply is sought, so CallsTo and CallCount include calls that
// failed or had no answer. Handlers come first, then fixed answers, then the built-in defaults, so
// a test can override "GetAppLanguage". An exception in a handler becomes a failed answer and does
// not reach the caller.
std::optional<HostAnswer> DesktopHost::Answer(std::string_view method, const HostArgs& args, HostCallKind kind) {
    calls_.push_back({std::string(method), args, kind, Time::FrameCount()});
    if (auto h = handlers_.find(method); h != handlers_.end()) {
        const HostHandler handler = h->second;  // a handler may replace itself
        try {
            return handler(args);
        } catch (const std::exception& e) {
            return HostAnswer::Fail("'" + std::string(method) + "' threw: " + e.what());
        } catch (...) {
            return HostAnswer::Fail("'" + std::string(method) + "' threw");
        }
    }
    if (auto a = answers_.find(method); a != answers_.end()) return a->second;
    if (method == "AllowEngineQuit") return IntAndText(0);
    if (method == "GetAppType") return IntAndText(0);
    if (method == "GetAppLanguage") return IntAndText(appLanguage_);
    // A void call without a set reply succeeds, so Answer gives void calls a value each time and
    // CallVoid can dereference it unchecked.
    if (kind == HostCallKind::Void) return HostAnswer::Done();
    return std::nullopt;
}

bool DesktopHost::CallVoid(std::string_view method, const HostArgs& args) {
    const auto answer = Answer(method, args, HostCallKind::Void);
    if (!answer->ok) {
        lastError_ = answer->error.empty() ? "'" + std::string(method) + "' failed" : answer->error;
        return false;
    }
    lastError_.clear();
    // Reached only after a successful answer, so a call set to fail posts no ad result. The
    // message carries the first argument as text, or an empty text without arguments.
    if (method == "ShowRewardedVideoAd" && rewardedAdReply_) {
        const std::string text = args.empty() ? std::string() : HostArgText(args.front());
        NativeMessages::Current().Post(kFrameworkRoot,
                                       *rewardedAdReply_ ? "OnRewardedVideoAdSuccess" : "OnRewardedVideoAdFail", text);
    }
    return true;
}

std::optional<int> DesktopHost::CallInt(std::string_view method, const HostArgs& args) {
    const auto answer = Answer(method, args, HostCallKind::Int);
    if (!answer) {
        lastError_ = "no answer for '" + std::string(method) + "'";
        return std::nullopt;
    }
    // Values are not converted: an answer made with Text("5") fails here with "returns no int".
    if (!answer->ok || !answer->intValue) {
        lastError_ = !answer->ok ? (answer->error.empty() ? "'" + std::string(method) + "' failed" : answer->error)
                                 : "'" + std::string(method) + "' returns no int";
        return std::nullopt;
    }
    lastError_.clear();
    return answer->intValue;
}

std::optional<std::string> DesktopHost::CallString(std::string_view method, const HostArgs& args) {
    const auto answer = Answer(method, args, HostCallKind::String);
    if (!answer) {
        lastError_ = "no answer for '" + std::string(method) + "'";
        return std::nullopt;
    }
    // An answer made with Int alone has no text and fails here in the same way.
    if (!answer->ok || !answer->textValue) {
        lastError_ = !answer->ok ? (answer->error.empty() ? "'" + std::string(method) + "' failed" : answer->error)
                                 : "'" + std::string(method) + "' returns no text";
        return std::nullopt;
    }
    lastError_.clear();
    return answer->textValue;
}

}  // namespace engine
