/*
 * Sign-in requests wait in a queue, stamped with the frame they were made in, until a per-frame
 * system pairs each with a scripted answer. Authenticate only appends and Deliver does the
 * answering, so no callback runs inside the call that asked for it. Both read the same frame
 * counter, and comparing the two numbers is what holds an answer back.
 */
#include "engine/SocialPlatform.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

LS_ENGINE_MODULE(SocialPlatform) {
    auto social = std::make_shared<SocialPlatform>();
    engine.AddService(social);
    // The system holds a raw pointer, so it relies on the engine keeping the service.
    engine.AddSystem(FramePhase::HostMessages,
                     [social = social.get(), &engine] { social->Deliver(engine.GetTime().frameCount); });
}

std::string SocialPlatform::LocalUserId() const { return authenticated_ ? userId_ : std::string(); }

void SocialPlatform::Authenticate(AuthenticateCallback callback) {
    Engine* e = Engine::Current();
    const long long frame = e != nullptr ? e->GetTime().frameCount : 0;
    pending_.push_back({frame, std::move(callback)});
}

void SocialPlatform::Deliver(long long frame) {
    // Taken out first: a callback may ask again, and that request waits for the next frame.
    std::vector<Request> due;
    // A request stamped 7 stays while the frame is 7 and leaves at 8.
    while (!pending_.empty() && pending_.front().frame < frame) {
        due.push_back(std::move(pending_.front()));
        pending_.pop_front();
    }
    for (Request& request : due) {
        AuthenticateAnswer answer = defaultAnswer_;
        // A queued answer is used up even when the request has no callback.
        if (!answers_.empty()) {
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        // Set first, so the callback already finds the user signed in.
        if (answer.success) authenticated_ = true;
        if (!request.callback) continue;
        try {
            request.callback(answer);
        } catch (const std::exception& ex) {
            Log::Exception(std::string("Sign-in callback failed: ") + ex.what());
        } catch (...) {
            Log::Exception("Sign-in callback failed: unknown exception");
        }
    }
}

namespace {

SocialPlatform& Fallback() {
    static SocialPlatform social;
    return social;
}

}  // namespace

SocialPlatform& SocialPlatform::Current() {
    Engine* e = Engine::Current();
    return e ? Of(*e) : Fallback();
}

SocialPlatform& SocialPlatform::Of(Engine& engine) {
    SocialPlatform* s = engine.GetService<SocialPlatform>();
    return s ? *s : Fallback();
}

}  // namespace engine
