#pragma once
// One sender of game-service requests: one owner, one action code, one request at a time.
//
// Rules:
// - A request is an HTTP POST of the envelope {"action", "isTest", "msg"} (GetSendData) with no
//   headers of its own. The transfer is polled once a frame; when it is done the sender is
//   idle again before the send callback runs, so the callback may start the next request.
// - A sender busy with a transfer refuses another request (logged, no callback).
// - A timeout above 0 arms a timer on scaled frame time (it stands still at time scale 0).
//   When it runs out the transfer is cancelled (its web request destroyed, so no completion
//   is seen afterwards), the timer is disarmed and the stop callback runs.
// - Only https, or plain http to a loopback host (127.0.0.1, ::1, localhost), is used. Any
//   other address, or none, fails the request through the send callback on a later frame
//   (isSuccess false, no web request) after one warning; the payload is not logged then.
// - The owner is held by weak handle: once it is gone no callback runs.
// - URLs are logged without user information, query or fragment.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class WebRequest;
}

namespace platform {

/// A sender of one owner and action code.
class HttpActionItem : public engine::Behaviour {
    LS_COMPONENT(HttpActionItem, engine::Behaviour)
public:
    /// The sender, the finished web request (null when the request never left: a refused
    /// address) and whether it succeeded.
    using SendCallback = std::function<void(HttpActionItem& sender, const engine::WebRequest* request, bool isSuccess)>;
    /// The sender whose request ran out of time.
    using StopSendCallback = std::function<void(HttpActionItem& sender)>;

    /// Starts a request of `actionCode` with `payload` (none: the empty text) to `url` for
    /// `owner`; false (logged) while a transfer is in progress.
    bool SendData(const std::string& url, engine::Component* owner, int actionCode,
                  const nlohmann::ordered_json* payload, SendCallback sendCallback, float timeout,
                  StopSendCallback stopCallback);
    /// The UTF-8 request body for `actionCode` and `payload` (none: the empty text).
    static std::vector<std::uint8_t> GetSendData(int actionCode, const nlohmann::ordered_json* payload);
    /// Starts a POST of `bytes` to `url` and returns the request.
    std::shared_ptr<engine::WebRequest> SendPostData(const std::string& url, std::vector<std::uint8_t> bytes);
    /// Ends the transfer (cancelling it), disarms the timer and calls the stop callback.
    void StopSendData();

    /// A transfer is in progress.
    bool IsDataSendingValid() const { return transfer_.Running(); }
    /// The timer is armed.
    bool IsDataSending() const { return isDataSending_; }
    float TimeOut() const { return timeOut_; }
    float Timer() const { return timer_; }
    int CurActionCode() const { return curActionCode_; }
    /// URL of the current (or last) request.
    const std::string& CurSendUrl() const { return curSendUrl_; }
    /// Owner of the current (or last) request; null once it is gone.
    engine::Component* CurSendOwner() const { return curSendOwner_.Get(); }
    /// True when an owner was recorded and it is gone.
    bool OwnerGone() const { return hasOwner_ && !curSendOwner_.Usable(); }

    /// Arms the timer: TimeOut = seconds, Timer = 0.
    void RecordStartSendData(float seconds);
    /// Disarms the timer.
    void ResetSendState();
    /// The completion step: idle again, then the send callback.
    void SendDataCb(bool isSuccess, const engine::WebRequest* request);

    /// Why `url` may not be used for a request; empty when it may.
    static std::string EndpointRefusal(std::string_view url);
    /// Records the owner and code of a new sender.
    void Init(engine::Component* owner, int actionCode);

protected:
    void Update() override;

private:
    engine::Routine SendPostDataRoutine(std::shared_ptr<engine::WebRequest> request);
    engine::Routine RefusedRoutine();
    void SetOwner(engine::Component* owner);

    SendCallback sendCallback_;
    StopSendCallback stopCallback_;
    engine::Handle<engine::Component> curSendOwner_;
    bool hasOwner_ = false;
    engine::RoutineHandle transfer_;
    std::shared_ptr<engine::WebRequest> webRequest_;
    bool isDataSending_ = false;
    float timeOut_ = 0;
    float timer_ = 0;
    int curActionCode_ = 0;
    std::string curSendUrl_;
};

}  // namespace platform
