#pragma once
// A one-shot UDP query: send one datagram, wait for one back. The blocking part runs on a
// worker thread; the result is applied in phase 3 (network completions), never in the frame
// Start was called in, so waiting never stalls a frame.
//
// Rules:
// - The host's first IPv4 address is used; the socket is connected, so only the queried
//   peer's answer is read. A closed port on the peer usually fails at once (ECONNREFUSED).
// - ErrorCode() is a POSIX errno value: ETIMEDOUT when nothing arrived in time, EHOSTUNREACH
//   when the host has no IPv4 address, EINVAL for a port outside 1..65535, else the errno of
//   the failing call. ErrorText() says it in words.
// - A time-out of 0 or less means the default, 5000 ms.
// - Destroying a running query never blocks: it wakes a worker waiting for the answer and
//   leaves it to end on its own (a name lookup in progress runs out on the detached worker,
//   which touches nothing of the query); the late result is dropped.
// - Host names are looked up by the system (getaddrinfo) unless a resolver is set.
// - Main thread only, one query at a time per object; Start again once done.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace detail {
class UdpService;
}

/// One UDP request and its answer.
class UdpQuery {
public:
    /// Time-out used when Start is given 0 or less.
    static constexpr int kDefaultTimeoutMs = 5000;
    /// Largest datagram read back.
    static constexpr std::size_t kMaxDatagram = 65536;
    /// Turns a host name into a dotted IPv4 address ("127.0.0.1"); "" when there is none, with
    /// the reason in `why`. Called on the worker thread.
    using Resolver = std::function<std::string(const std::string& host, std::string& why)>;

    /// An idle query.
    UdpQuery();
    /// Cancels a running query without waiting for its worker.
    ~UdpQuery();
    UdpQuery(const UdpQuery&) = delete;
    UdpQuery& operator=(const UdpQuery&) = delete;

    /// Sends `bytes` to host:port and waits up to `timeoutMs` for one datagram back. False
    /// (with a log line) when a query is still running or no engine runs; otherwise the
    /// outcome comes through IsDone() in a later frame.
    bool Start(std::string host, int port, std::vector<std::uint8_t> bytes, int timeoutMs);
    /// Looks host names up with `resolver` from the next Start on (empty: the system's lookup).
    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }

    /// True between Start and done.
    bool IsRunning() const { return running_; }
    /// True once the outcome of the last Start has been applied.
    bool IsDone() const { return done_; }
    /// True when a datagram came back.
    bool Ok() const { return ok_; }
    /// The datagram received.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    /// 0 on success, else an errno value (see the rules).
    int ErrorCode() const { return errorCode_; }
    /// Empty on success, else what went wrong.
    const std::string& ErrorText() const { return errorText_; }

private:
    friend class detail::UdpService;
    struct Shared;

    static void RunWorker(const std::shared_ptr<Shared>& shared, const Resolver& resolver, const std::string& host,
                          int port, const std::vector<std::uint8_t>& payload, int timeoutMs);
    void Publish(long long frame);
    void Cancel();

    Resolver resolver_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    std::weak_ptr<detail::UdpService> service_;
    long long startFrame_ = 0;
    bool running_ = false;
    bool done_ = false;
    bool ok_ = false;
    std::vector<std::uint8_t> bytes_;
    int errorCode_ = 0;
    std::string errorText_;
};

}  // namespace engine
