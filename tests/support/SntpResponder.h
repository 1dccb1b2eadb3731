#pragma once
// A time server on loopback: a UDP socket bound on 127.0.0.1 at an ephemeral port that answers
// every datagram with a scripted SNTP reply (seconds and fraction of the transmit timestamp,
// mode, length), or the current time, or stays silent; on its own thread.

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/support/LoopbackUdpServer.h"

namespace testsupport {

/// What the time server answers.
struct SntpReply {
    /// Transmit timestamp: whole seconds since 1900 (bytes 40-43).
    std::uint32_t seconds = 0;
    /// Transmit timestamp: fraction in units of 2^-32 s (bytes 44-47).
    std::uint32_t fraction = 0;
    /// Mode of byte 0 (4: server).
    int mode = 4;
    /// Bytes sent; below 48 gives a short reply.
    std::size_t size = 48;
    /// Never answer.
    bool silent = false;

    /// The seconds of a time given as seconds since 1970.
    static std::uint32_t FromUnix(long long unixSeconds) {
        return static_cast<std::uint32_t>(unixSeconds + 2208988800LL);
    }
};

/// The loopback time server.
class SntpResponder {
public:
    /// Answers with `reply`.
    explicit SntpResponder(SntpReply reply);
    /// Answers each request with what `reply` gives then (fake_services: the current time).
    explicit SntpResponder(std::function<SntpReply()> reply);

    /// The port; 0 when binding failed.
    int Port() const { return server_.Port(); }
    /// Datagrams received so far.
    int Requests() const { return server_.Requests(); }
    /// The last datagram received.
    std::vector<std::uint8_t> LastRequest() { return server_.LastRequest(); }

    /// The bytes of a reply.
    static std::vector<std::uint8_t> Bytes(const SntpReply& reply);

private:
    LoopbackUdpServer server_;
};

}  // namespace testsupport
