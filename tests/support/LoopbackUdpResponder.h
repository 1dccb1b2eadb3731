#pragma once
// A UDP socket bound on 127.0.0.1 at an ephemeral port that answers the first datagram it gets
// with a fixed answer (or stays silent), on its own thread.

#include <cstdint>
#include <vector>

#include "tests/support/LoopbackUdpServer.h"

namespace testsupport {

/// The loopback UDP responder.
class LoopbackUdpResponder {
public:
    /// Binds; when `answers`, the first datagram is answered with `answer`.
    explicit LoopbackUdpResponder(std::vector<std::uint8_t> answer, bool answers = true);

    /// The port; 0 when binding failed.
    int Port() const { return server_.Port(); }
    /// The datagram received (empty until one came).
    std::vector<std::uint8_t> Received() { return server_.LastRequest(); }
    /// True once the answer was sent.
    bool Answered() const { return server_.Answers() > 0; }

private:
    LoopbackUdpServer server_;
};

}  // namespace testsupport
