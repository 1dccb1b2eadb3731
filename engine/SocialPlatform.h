#pragma once
// The platform's social service as a game sees it: the local user, and signing that user in.
//
// On desktop this is a stand-in with no account behind it. A sign-in is answered on a later
// frame, the way a phone's service answers, and the answer is scripted: queued answers are used
// first in, first out, and when none is queued the default answer is used (success unless set).
// An answer is a success, or a failure with the platform's error code and text.
//
// Rules:
// - A sign-in asked for during frame N is answered in phase 2 (host messages) of frame N+1; one
//   asked for between frames is answered in the next frame. Answers go out in request order.
// - A successful answer signs the local user in: IsAuthenticated() turns true and LocalUserId()
//   reads the user's id. A failed answer leaves the earlier state as it was.
// - The local user's id is empty while nobody is signed in.
// - A callback that throws is caught and logged; the other answers of the frame still go out.
// - Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace engine {

class Engine;

/// How a sign-in ended.
struct AuthenticateAnswer {
    /// The local user is signed in.
    bool success = true;
    /// The platform's error code; 0 on success.
    int errorCode = 0;
    /// The platform's error text; empty on success.
    std::string errorText;

    /// A success.
    static AuthenticateAnswer Success() { return {}; }
    /// A failure with the platform's code and text.
    static AuthenticateAnswer Failure(int code, std::string text) { return {false, code, std::move(text)}; }
};

/// The local user of the platform's social service.
class SocialPlatform {
public:
    /// Called with the answer.
    using AuthenticateCallback = std::function<void(const AuthenticateAnswer& answer)>;
    /// The id the desktop user gets when none is set.
    static constexpr const char* kDefaultUserId = "desktop-player";
    /// Code and text of the failure scripted as plain `false`.
    static constexpr int kFailedCode = 1;
    static constexpr const char* kFailedText = "The sign-in failed.";

    /// The signed-in local user's id as the platform reports it; empty while nobody is signed in.
    std::string LocalUserId() const;
    /// True while the local user is signed in.
    bool IsAuthenticated() const { return authenticated_; }
    /// Asks the platform to sign the local user in; `callback` gets the answer on a later frame.
    void Authenticate(AuthenticateCallback callback);

    /// The id the local user has once signed in.
    void SetUserId(std::string id) { userId_ = std::move(id); }
    /// Queues the answer of the next sign-in that has none yet.
    void QueueAnswer(AuthenticateAnswer answer) { answers_.push_back(std::move(answer)); }
    /// Queues a success, or the failure kFailedCode / kFailedText.
    void QueueAnswer(bool success) { QueueAnswer(Scripted(success)); }
    /// The answer used when none is queued.
    void SetDefaultAnswer(AuthenticateAnswer answer) { defaultAnswer_ = std::move(answer); }
    /// A success, or the failure kFailedCode / kFailedText, when none is queued.
    void SetDefaultAnswer(bool success) { SetDefaultAnswer(Scripted(success)); }
    /// Signs the local user out.
    void SignOut() { authenticated_ = false; }
    /// Sign-ins still waiting for their answer.
    std::size_t PendingCount() const { return pending_.size(); }
    /// Answers the sign-ins asked for before frame `frame` (the engine calls it in phase 2).
    void Deliver(long long frame);

    /// The service of the current engine (a process-wide one when no engine runs).
    static SocialPlatform& Current();
    /// The service of `engine`.
    static SocialPlatform& Of(Engine& engine);

private:
    static AuthenticateAnswer Scripted(bool success) {
        return success ? AuthenticateAnswer::Success() : AuthenticateAnswer::Failure(kFailedCode, kFailedText);
    }

    struct Request {
        long long frame = 0;
        AuthenticateCallback callback;
    };

    std::string userId_ = kDefaultUserId;
    bool authenticated_ = false;
    AuthenticateAnswer defaultAnswer_;
    std::deque<AuthenticateAnswer> answers_;
    std::deque<Request> pending_;
};

}  // namespace engine
