#pragma once
// A small HTTP/1.1 server on 127.0.0.1 at an ephemeral port, on its own thread, for tests that
// go through the real transport without leaving the machine.
//
// Rules:
// - One request per connection; every answer carries Content-Length and "Connection: close".
// - Scripted answers are found by method and path (the query is not compared); several for
//   the same pair are used in order and the last one repeats. A handler, when set, answers
//   what no script does; anything else gets 404.
// - An answer may wait (delay), close the connection without a word, or never answer (the
//   connection is held until the server stops).
// - Every request is recorded (method, path, query, headers, body and the raw bytes) before
//   it is answered.
// - The constructor with raw replies answers the connections in order with those bytes as
//   they are, then stops accepting.

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

/// One request as the server read it.
struct RecordedRequest {
    std::string method;
    /// The target without its query.
    std::string path;
    /// The part after "?", empty when none.
    std::string query;
    /// Header lines in order, names as sent.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The bytes as received.
    std::string raw;

    /// The first header of that name (any letter case), or nullopt.
    std::optional<std::string> Header(const std::string& name) const;
};

/// One scripted answer.
struct HttpAnswer {
    enum class Kind { Reply, Close, Silent };

    Kind kind = Kind::Reply;
    int status = 200;
    /// Reason phrase; empty picks a standard one.
    std::string reason;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Wait before answering (or closing).
    std::chrono::milliseconds delay{0};

    /// A reply with that status and body.
    static HttpAnswer Reply(int status, std::string body);
    /// The connection is closed without an answer.
    static HttpAnswer Close();
    /// The connection is never answered.
    static HttpAnswer Silent();
};

/// The loopback HTTP server.
class LoopbackHttpServer {
public:
    /// Answers from scripts and the handler.
    LoopbackHttpServer();
    /// Answers the first connections with these bytes, one reply each, in order.
    explicit LoopbackHttpServer(std::vector<std::string> rawReplies);
    /// Stops accepting, drops held connections and joins every thread.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// The port; 0 when the server could not listen.
    int Port() const { return port_; }
    /// "http://127.0.0.1:<port>".
    std::string BaseUrl() const;
    /// BaseUrl() + path.
    std::string Url(const std::string& path) const { return BaseUrl() + path; }

    /// Adds an answer for `method` and `path`.
    void Answer(const std::string& method, const std::string& path, HttpAnswer answer);
    /// Answers every request no script answers.
    void SetHandler(std::function<HttpAnswer(const RecordedRequest&)> handler);

    /// The requests recorded so far.
    std::vector<RecordedRequest> Requests() const;
    /// How many requests were recorded.
    std::size_t RequestCount() const;
    /// Waits until at least `count` requests were recorded; false at the deadline.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    /// The text of a complete response.
    static std::string ResponseText(const HttpAnswer& answer);

private:
    struct Script {
        std::vector<HttpAnswer> answers;
        std::size_t next = 0;
    };

    void Listen();
    void Accept();
    void Serve(int connection, std::optional<std::string> raw);
    HttpAnswer Find(const RecordedRequest& request);
    bool Sleep(std::chrono::milliseconds duration) const;

    int fd_ = -1;
    int port_ = 0;
    std::optional<std::vector<std::string>> rawReplies_;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, Script> scripts_;
    std::function<HttpAnswer(const RecordedRequest&)> handler_;
    std::vector<RecordedRequest> requests_;
    std::vector<std::thread> workers_;
};

/// A TCP port on 127.0.0.1 that nobody listens on (bound, then freed); 0 when none could be bound.
int UnusedLoopbackPort();

}  // namespace testsupport
