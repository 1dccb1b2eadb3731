/*
 * Answers the game's service calls from scripted replies, kept in a queue for each action code. A
 * test queues replies with Script; Handle reads the action from the posted envelope and plays the
 * next one. Wrong paths, unreadable bodies and unscripted actions get a 404.
 */
#include "tests/support/GameServiceFake.h"

#include <charconv>

namespace testsupport {

namespace {

// The request's action code from the envelope (a decimal text, or a number).
bool ActionOf(const nlohmann::json& envelope, int& action) {
    if (!envelope.is_object() || !envelope.contains("action")) return false;
    const nlohmann::json& value = envelope["action"];
    if (value.is_number_integer()) {
        action = value.get<int>();
        return true;
    }
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), action);
    // The whole text must be a number: "12" gives 12, while "12a" and an empty text are refused.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

GameServiceFake::GameServiceFake() {
    server_.SetHandler([this](const RecordedRequest& request) { return Handle(request); });
}

void GameServiceFake::Script(int action, ServiceReply reply) {
    std::lock_guard lock(mutex_);
    scripts_[action].replies.push_back(std::move(reply));
}

std::vector<nlohmann::json> GameServiceFake::Envelopes() const {
    std::vector<nlohmann::json> out;
    for (const RecordedRequest& r : server_.Requests()) {
        // Parsing without exceptions lets bodies that are not JSON be skipped. Path and action are
        // not checked here.
        nlohmann::json envelope = nlohmann::json::parse(r.body, nullptr, false);
        if (!envelope.is_discarded()) out.push_back(std::move(envelope));
    }
    return out;
}

std::string GameServiceFake::ReplyText(int action, int code, const nlohmann::json& msg) {
    // The answer carries the request's action plus one: a request of 7 is answered as 8.
    return nlohmann::json{{"action", action + 1}, {"code", code}, {"msg", msg}}.dump();
}

HttpAnswer GameServiceFake::Handle(const RecordedRequest& request) {
    if (request.method != "POST" || (request.path != kLivePath && request.path != kTestPath))
        return HttpAnswer::Reply(404, "");
    const nlohmann::json envelope = nlohmann::json::parse(request.body, nullptr, false);
    int action = 0;
    if (envelope.is_discarded() || !ActionOf(envelope, action)) return HttpAnswer::Reply(404, "");
    ServiceReply reply;
    {
        // Script changes the same queues, so the reply is copied out under the lock and the answer
        // is built after it.
        std::lock_guard lock(mutex_);
        const auto it = scripts_.find(action);
        if (it == scripts_.end() || it->second.replies.empty()) return HttpAnswer::Reply(404, "");
        Queue& q = it->second;
        // The last reply repeats. With two replies, next goes 0, 1, 2 and stays there, giving the
        // first, the second, then the second again; a third one added later is at index 2 and
        // plays next.
        reply = q.replies[std::min(q.next, q.replies.size() - 1)];
        if (q.next < q.replies.size()) ++q.next;
    }
    HttpAnswer answer = HttpAnswer::Reply(200, ReplyText(action, reply.code, reply.msg));
    answer.kind = reply.kind;
    answer.delay = reply.delay;
    answer.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    return answer;
}

}  // namespace testsupport
