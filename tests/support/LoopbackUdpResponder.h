#pragma once
// A UDP socket bound on 127.0.0.1 at an ephemeral port that answers the first datagram it gets
// with a fixed answer (or stays silent), on its own thread.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

/// The loopback UDP responder.
class LoopbackUdpResponder {
public:
    /// Binds; when `answers`, the first datagram is answered with `answer`.
    explicit LoopbackUdpResponder(std::vector<std::uint8_t> answer, bool answers = true);
    ~LoopbackUdpResponder();
    LoopbackUdpResponder(const LoopbackUdpResponder&) = delete;
    LoopbackUdpResponder& operator=(const LoopbackUdpResponder&) = delete;

    /// The port; 0 when binding failed.
    int Port() const { return port_; }
    /// The datagram received (empty until one came).
    std::vector<std::uint8_t> Received();
    /// True once the answer was sent.
    bool Answered() const { return answered_; }

private:
    void Serve();

    std::vector<std::uint8_t> answer_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answered_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::uint8_t> received_;
};

}  // namespace testsupport
