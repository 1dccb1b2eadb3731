/*
 * Carries one game-service request from address check to callback. SendData stores the callbacks,
 * arms the timer, checks the address and starts a routine; that routine ends in SendDataCb, while
 * Update may end the wait earlier through StopSendData. Both endings put the sender back to idle
 * before calling out, so a callback can send again. The routine handle says whether the sender is
 * busy; the timer flag is separate, since a request may run without a timeout.
 */
#include "src/platform/HttpActionItem.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/WebRequest.h"
#include "src/core/GlobalSetting.h"
#include "src/platform/GameServiceJson.h"

namespace platform {

LS_REGISTER_COMPONENT(HttpActionItem, "platform.HttpActionItem") {}

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool TestServer() {
    const core::GlobalSetting* switches = core::GlobalSetting::Instance();
    // With no GlobalSetting the answer is false, the same choice ServerUrl makes, so the "isTest"
    // flag and the path agree.
    return switches != nullptr && switches->ConnTestServer;
}

}  // namespace

// Lets the manager match a new sender by owner and code before its first SendData.
void HttpActionItem::Init(engine::Component* owner, int actionCode) {
    SetOwner(owner);
    curActionCode_ = actionCode;
}

void HttpActionItem::SetOwner(engine::Component* owner) {
    curSendOwner_ = owner;
    // Kept apart from the handle because a null handle alone can't tell "never had an owner" from
    // "owner destroyed"; only the second silences callbacks.
    hasOwner_ = owner != nullptr;
}

// Checks run from the outside in: scheme, authority, host and port, then the loopback rule. The
// first failure gives the reason, and the empty text means the address may be used.
std::string HttpActionItem::EndpointRefusal(std::string_view url) {
    if (url.empty()) return "no game-service address is set";
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return "the address has no scheme";
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return "only http and https addresses are used";
    std::string_view authority = url.substr(schemeEnd + 3);
    // A query or fragment may follow the host without a path, so all three characters end the
    // authority. An "@" further on is therefore not taken for user information.
    authority = authority.substr(0, std::min(authority.find_first_of("/?#"), authority.size()));
    if (authority.find('@') != std::string_view::npos) return "an address with user information is refused";
    std::string_view host = authority;
    std::string_view port;
    bool hasPort = false;
    // An IPv6 host contains colons, so it needs brackets to be told from the port: "[::1]:80"
    // gives host "::1" and port "80". Without brackets "::1" splits at its first colon, leaves an
    // empty host and is refused.
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return "the host is not well formed";
        host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return "the host is not well formed";
            port = rest.substr(1);
            hasPort = true;
        }
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        hasPort = true;
    }
    if (host.empty()) return "the address names no host";
    if (hasPort) {
        // The limit of five digits keeps stoi within int. A colon with nothing after it, a letter
        // or a sixth digit gives number 0, which the range test refuses; "99999" parses but is
        // above 65535.
        const bool digits = !port.empty() && port.size() <= 5 &&
                            std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
        const int number = digits ? std::stoi(std::string(port)) : 0;
        if (number < 1 || number > 65535) return "the port is not a number from 1 to 65535";
    }
    if (scheme == "https") return "";
    const std::string h = Lower(host);
    if (h == "127.0.0.1" || h == "::1" || h == "localhost") return "";
    return "plain http is used only to a loopback host";
}

bool HttpActionItem::SendData(const std::string& url, engine::Component* owner, int actionCode,
                              const nlohmann::ordered_json* payload, SendCallback sendCallback, float timeout,
                              StopSendCallback stopCallback) {
    // Tested before anything is stored, so a refused call leaves the running request's callbacks,
    // timer and address untouched.
    if (IsDataSendingValid()) {
        engine::Log::Info("跳过处理，已经有数据正在发送中..." + std::to_string(curActionCode_));
        return false;
    }
    sendCallback_ = std::move(sendCallback);
    stopCallback_ = std::move(stopCallback);
    // A timeout of 0 or less arms nothing, and the request then waits until the transfer itself is
    // done.
    if (timeout > 0) RecordStartSendData(timeout);
    curSendUrl_ = url;
    SetOwner(owner);
    curActionCode_ = actionCode;

    if (const std::string refusal = EndpointRefusal(url); !refusal.empty()) {
        engine::Log::Warning("Game-service request " + std::to_string(actionCode) + " not sent: " + refusal + " (" +
                             engine::UrlForLog(url) + ").");
        // Still returns true, because the failure arrives through the send callback like that of a
        // real transfer.
        transfer_ = StartRoutine(RefusedRoutine());
        return true;
    }

    const std::string shown = engine::UrlForLog(url);
    engine::Log::Info("SendUrl:" + shown + " SendData:[Action]:" + std::to_string(actionCode) +
                      "  [Json]:" + (payload ? WriteServiceJson(*payload) : std::string()));
    std::vector<std::uint8_t> body = GetSendData(actionCode, payload);
    engine::Log::Info("发送数据=" + std::string(body.begin(), body.end()));
    engine::Log::Info("发送POST数据" + shown);
    webRequest_ = SendPostData(url, std::move(body));
    transfer_ = StartRoutine(SendPostDataRoutine(webRequest_));
    return true;
}

std::vector<std::uint8_t> HttpActionItem::GetSendData(int actionCode, const nlohmann::ordered_json* payload) {
    nlohmann::ordered_json envelope = nlohmann::ordered_json::object();
    // The code is sent as text. Code 7 without a payload and with the test switch off gives
    // {"action":"7", "isTest":"False", "msg":""}; a payload is nested as JSON, not as quoted text.
    envelope["action"] = std::to_string(actionCode);
    envelope["isTest"] = TestServer() ? "True" : "False";
    envelope["msg"] = payload ? *payload : nlohmann::ordered_json("");
    const std::string text = WriteServiceJson(envelope);
    return {text.begin(), text.end()};
}

std::shared_ptr<engine::WebRequest> HttpActionItem::SendPostData(const std::string& url,
                                                                 std::vector<std::uint8_t> bytes) {
    auto request = engine::WebRequest::Post(url, std::move(bytes));
    request->Send();
    return request;
}

// The request is taken by value, so the routine's own reference keeps it alive for the callback
// after SendDataCb has released the member.
engine::Routine HttpActionItem::SendPostDataRoutine(std::shared_ptr<engine::WebRequest> request) {
    while (!request->IsDone()) co_await engine::wait::NextFrame();
    bool isSuccess = true;
    if (!request->Error().empty()) {
        engine::Log::Warning("数据发送错误: " + request->Error());
        isSuccess = false;
    } else {
        engine::Log::Info("数据发送成功!");
    }
    SendDataCb(isSuccess, request.get());
}

engine::Routine HttpActionItem::RefusedRoutine() {
    // Waiting first lets SendData store the handle and return before the callback runs, so a
    // caller is never called back from inside its own call.
    co_await engine::wait::NextFrame();
    SendDataCb(false, nullptr);
}

void HttpActionItem::SendDataCb(bool isSuccess, const engine::WebRequest* request) {
    ResetSendState();
    // Without this the sender would still count as busy, and a request started from the callback
    // would be refused.
    transfer_ = {};
    webRequest_.reset();
    // A copy: the callback may start the next request, which replaces the stored one.
    const SendCallback callback = sendCallback_;
    if (callback && !OwnerGone()) callback(*this, request, isSuccess);
}

// Reached from Update on a timeout or called directly. The stop callback is called even when no
// transfer was running.
void HttpActionItem::StopSendData() {
    if (IsDataSendingValid()) {
        engine::Log::Info("数据正在发送中，强制重置..." + std::to_string(curActionCode_));
        // Stopping the routine is what keeps SendDataCb, and with it the send callback, from
        // running for this request.
        StopRoutine(transfer_);
    }
    transfer_ = {};
    webRequest_.reset();
    // Disarmed before the callback, so a request started from it keeps its own timer.
    ResetSendState();
    // Copied because a request started from the callback assigns stopCallback_ while the old
    // function is still executing.
    const StopSendCallback callback = stopCallback_;
    if (callback && !OwnerGone()) callback(*this);
}

void HttpActionItem::RecordStartSendData(float seconds) {
    timeOut_ = seconds;
    timer_ = 0;
    isDataSending_ = true;
}

void HttpActionItem::ResetSendState() { isDataSending_ = false; }

void HttpActionItem::Update() {
    if (!isDataSending_) return;
    timer_ += engine::Time::DeltaTime();
    // A timeout of 5 with frames of 0.5 seconds runs out on the tenth update.
    if (timer_ >= timeOut_) StopSendData();
}

}  // namespace platform
