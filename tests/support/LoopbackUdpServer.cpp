/*
 * Binds a UDP socket in the constructor and serves it from a thread that Start creates and the
 * destructor joins. The port is settled before that thread exists, so it needs no lock, while the
 * last datagram is guarded by the mutex and the counters are atomic. The answer callback runs on
 * the serving thread, so whatever it captures must outlive the server.
 */
#include "tests/support/LoopbackUdpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace testsupport {

LoopbackUdpServer::LoopbackUdpServer() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
}

LoopbackUdpServer::~LoopbackUdpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

void LoopbackUdpServer::Start(Answer answer, bool once) {
    // A second call is ignored even after a `once` run has ended, because a finished thread stays
    // joinable until it is joined.
    if (port_ == 0 || thread_.joinable()) return;
    thread_ = std::thread([this, answer = std::move(answer), once] { Serve(answer, once); });
}

std::vector<std::uint8_t> LoopbackUdpServer::LastRequest() {
    std::lock_guard lock(mutex_);
    return last_;
}

void LoopbackUdpServer::Serve(const Answer& answer, bool once) {
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        // The 20 ms timeout lets the loop look at stop_ again while no datagram comes, which
        // bounds the destructor's join.
        if (::poll(&p, 1, 20) <= 0) continue;
        std::uint8_t buf[1024];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) continue;
        const std::vector<std::uint8_t> request(buf, buf + n);
        {
            std::lock_guard lock(mutex_);
            last_ = request;
        }
        ++requests_;
        const std::optional<std::vector<std::uint8_t>> reply = answer(request);
        // Silence does not end a `once` run; the loop waits for a datagram that gets a reply.
        if (!reply) continue;
        ::sendto(fd_, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        ++answers_;
        if (once) return;
    }
}

}  // namespace testsupport
