#pragma once
// The real HTTP transport: libcurl's multi interface, advanced without blocking once a frame.
//
// Defaults (fixed, not configurable, so nothing can hang or talk to an unchecked peer):
// - TLS peer and host name verification always on.
// - Connect time-out 10 s, total time-out 60 s per request.
// - Only http and https, and no redirect is followed: a 3xx answer is a failed request (with
//   one warning naming the status and the address without query), so every byte goes to the
//   address its caller checked.
// - Only the caller's headers are sent: curl's implicit "Content-Type:
//   application/x-www-form-urlencoded" and "Expect: 100-continue" are suppressed on POST.
// - No signals (safe with threads); the resolver runs in curl's own thread.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Transport.h"

namespace engine {

/// HTTP over libcurl.
class CurlTransport : public Transport {
public:
    /// Connect time-out in milliseconds.
    static constexpr long kConnectTimeoutMs = 10'000;
    /// Total time-out per request in milliseconds.
    static constexpr long kTotalTimeoutMs = 60'000;

    /// Makes the multi handle (initialising libcurl once per process).
    CurlTransport();
    /// Drops every unfinished transfer.
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    /// Adds the transfer to the multi handle; it moves on in Poll.
    TransportId Start(const TransportRequest& request) override;
    /// Removes the transfer at once.
    void Cancel(TransportId id) override;
    /// One non-blocking pass over every transfer.
    std::vector<TransportCompletion> Poll(long long frame) override;

    /// Number of transfers not yet reported.
    std::size_t ActiveCount() const { return transfers_.size(); }

private:
    struct Transfer;

    void* multi_ = nullptr;  // CURLM*, kept out of the header
    TransportId nextId_ = 1;
    std::unordered_map<TransportId, std::unique_ptr<Transfer>> transfers_;
    std::vector<TransportCompletion> failedToStart_;
};

}  // namespace engine
