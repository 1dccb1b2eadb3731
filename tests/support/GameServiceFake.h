#pragma once
// A game service on the loopback HTTP server: it reads the request envelope ("action",
// "isTest", "msg") posted to the live or test path and answers by action code with the reply
// envelope {"action": code + 1, "code": <scripted>, "msg": <scripted>}.
//
// Rules:
// - Several replies for one action are used in order; the last one repeats.
// - An action nobody scripted, a body that is no envelope, another path or method: HTTP 404.
// - Every request stays recorded by the server underneath.

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LoopbackHttpServer.h"

namespace testsupport {

/// One scripted reply of the fake service.
struct ServiceReply {
    /// The reply's "code" (200 is success).
    int code = 200;
    /// The reply's "msg".
    nlohmann::json msg = "";
    /// Wait before answering.
    std::chrono::milliseconds delay{0};
    /// Reply, close without answer, or never answer.
    HttpAnswer::Kind kind = HttpAnswer::Kind::Reply;
};

/// The fake game service.
class GameServiceFake {
public:
    static constexpr const char* kLivePath = "/travenor/gs.php";
    static constexpr const char* kTestPath = "/travenortest/gs.php";

    GameServiceFake();

    /// Adds a reply for requests of `action`.
    void Script(int action, ServiceReply reply);
    /// Adds a reply with that code and msg.
    void Script(int action, int code, nlohmann::json msg) { Script(action, ServiceReply{code, std::move(msg)}); }

    /// The base address to put in the "gameServiceUrl" setting.
    std::string BaseUrl() const { return server_.BaseUrl(); }
    /// The server underneath (its record of requests).
    LoopbackHttpServer& Server() { return server_; }
    /// The envelopes received, parsed, in order (requests that were no JSON are left out).
    std::vector<nlohmann::json> Envelopes() const;

    /// The text of a reply envelope.
    static std::string ReplyText(int action, int code, const nlohmann::json& msg);

private:
    struct Queue {
        std::vector<ServiceReply> replies;
        std::size_t next = 0;
    };

    HttpAnswer Handle(const RecordedRequest& request);

    mutable std::mutex mutex_;
    std::map<int, Queue> scripts_;
    // Last, so that it stops and joins its threads before the scripts they read are gone.
    LoopbackHttpServer server_;
};

}  // namespace testsupport
