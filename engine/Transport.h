#pragma once
// The wire under WebRequest: something that starts HTTP requests and reports them finished.
// The engine's web service calls Poll once a frame in phase 3 (network completions) and never
// from another thread; a transport must not block there.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Names one request started on a transport; 0 is never used.
using TransportId = std::uint64_t;

/// One HTTP request as handed to a transport.
struct TransportRequest {
    /// "GET" or "POST" (upper case).
    std::string method;
    /// The full URL, query included.
    std::string url;
    /// The caller's headers in the order set; nothing else is sent beyond what HTTP needs.
    std::vector<std::pair<std::string, std::string>> headers;
    /// The request body (POST); empty for GET.
    std::vector<std::uint8_t> body;
    /// The engine frame in which the request was sent (0 before the first frame).
    long long frame = 0;
};

/// A finished request.
struct TransportCompletion {
    /// The request it answers.
    TransportId id = 0;
    /// The HTTP status; 0 when no response arrived.
    int status = 0;
    /// The response body.
    std::vector<std::uint8_t> body;
    /// Non-empty when the request failed below HTTP (no connection, TLS, time-out).
    std::string networkError;
};

/// Starts requests and reports them finished; polled once a frame.
class Transport {
public:
    /// Transports are owned through this interface.
    virtual ~Transport() = default;
    /// Starts a request and returns its id. A request that cannot even start is reported
    /// as a network error by a later Poll, never from here.
    virtual TransportId Start(const TransportRequest& request) = 0;
    /// Drops a request: it is never reported. Unknown or finished ids are ignored.
    virtual void Cancel(TransportId id) = 0;
    /// Advances the transfers without blocking and returns those finished since the last
    /// call. `frame` is the engine frame now running.
    virtual std::vector<TransportCompletion> Poll(long long frame) = 0;
};

}  // namespace engine
