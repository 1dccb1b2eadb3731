#pragma once
// A UDP socket bound on 127.0.0.1 at an ephemeral port that serves datagrams on its own
// thread: it keeps the last one, counts them and sends back what its owner answers. The test
// peers that speak over UDP are built on it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace testsupport {

/// The loopback UDP socket and its serving thread.
class LoopbackUdpServer {
public:
    /// What to send back for a datagram; nothing for silence.
    using Answer = std::function<std::optional<std::vector<std::uint8_t>>(const std::vector<std::uint8_t>& request)>;

    /// Binds; serving starts with Start.
    LoopbackUdpServer();
    /// Stops serving and closes the socket.
    ~LoopbackUdpServer();
    LoopbackUdpServer(const LoopbackUdpServer&) = delete;
    LoopbackUdpServer& operator=(const LoopbackUdpServer&) = delete;

    /// Serves with `answer` until destroyed, or (with `once`) until the first answer is sent.
    /// Nothing happens when binding failed.
    void Start(Answer answer, bool once);

    /// The port; 0 when binding failed.
    int Port() const { return port_; }
    /// Datagrams received so far.
    int Requests() const { return requests_; }
    /// Answers sent so far.
    int Answers() const { return answers_; }
    /// The last datagram received (empty until one came).
    std::vector<std::uint8_t> LastRequest();

private:
    void Serve(const Answer& answer, bool once);

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> answers_{0};
    std::mutex mutex_;
    std::vector<std::uint8_t> last_;
    std::thread thread_;
};

}  // namespace testsupport
