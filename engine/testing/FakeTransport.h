#pragma once
// A scripted transport for tests: no network, replies by method and URL after a set number of
// frames, and a record of every request made.
//
// Rules:
// - A reply is found by method and exact URL, else by method and the URL without its query
//   and fragment (so "https://h/api" answers "https://h/api?id=7").
// - Several replies for the same method and URL are used in order; the last one repeats.
// - A reply is done in frame sent + delayFrames; a delay below 1 counts as 1.
// - A request with no scripted reply fails with a network error after one frame and a warning.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Transport.h"

namespace engine {

/// One scripted answer.
struct FakeReply {
    /// The HTTP status given back.
    int status = 200;
    /// The response body.
    std::string body;
    /// Non-empty: the request fails below HTTP with this text (status 0, no body).
    std::string networkError;
    /// Frames between sending and done (at least 1).
    int delayFrames = 1;
};

/// Transport with scripted replies.
class FakeTransport : public Transport {
public:
    /// Adds a reply for `method` and `url` (see the rules for order and matching).
    void AddReply(std::string method, std::string url, FakeReply reply);
    /// Adds a reply with that status and body.
    void Reply(std::string method, std::string url, int status, std::string body, int delayFrames = 1);
    /// Adds a network failure with that text.
    void Fail(std::string method, std::string url, std::string networkError, int delayFrames = 1);
    /// Forgets every scripted reply (the record stays).
    void ClearReplies();

    /// Every request started, in order, cancelled ones included.
    const std::vector<TransportRequest>& Requests() const { return requests_; }
    /// The requests started for `method` and exact `url`.
    std::vector<TransportRequest> RequestsTo(std::string_view method, std::string_view url) const;
    /// Clears the record.
    void ClearRequests() { requests_.clear(); }
    /// Requests started and neither reported nor cancelled.
    std::size_t PendingCount() const { return pending_.size(); }
    /// Requests cancelled before they were reported.
    std::size_t CancelledCount() const { return cancelled_; }

    /// Records the request and schedules its reply.
    TransportId Start(const TransportRequest& request) override;
    /// Drops a scheduled reply.
    void Cancel(TransportId id) override;
    /// The replies due by `frame`, in the order the requests were started.
    std::vector<TransportCompletion> Poll(long long frame) override;

private:
    struct Script {
        std::vector<FakeReply> replies;
        std::size_t next = 0;
    };
    struct Pending {
        long long dueFrame = 0;
        TransportCompletion completion;
    };

    const FakeReply* Match(const std::string& method, const std::string& url);

    std::map<std::pair<std::string, std::string>, Script> scripts_;
    std::vector<TransportRequest> requests_;
    std::vector<Pending> pending_;
    std::size_t cancelled_ = 0;
    TransportId nextId_ = 1;
};

}  // namespace engine
