#include "tests/support/SntpResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

SntpResponder::SntpResponder(SntpReply reply) : SntpResponder([reply] { return reply; }) {}

SntpResponder::SntpResponder(std::function<SntpReply()> reply) : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

SntpResponder::~SntpResponder() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::uint8_t> SntpResponder::LastRequest() {
    std::lock_guard lock(mutex_);
    return last_;
}

std::vector<std::uint8_t> SntpResponder::Bytes(const SntpReply& reply) {
    std::vector<std::uint8_t> bytes(48, 0);
    bytes[0] = static_cast<std::uint8_t>((3 << 3) | (reply.mode & 0x07));  // version 3
    for (int i = 0; i < 4; ++i) {
        bytes[40 + i] = static_cast<std::uint8_t>(reply.seconds >> (24 - 8 * i));
        bytes[44 + i] = static_cast<std::uint8_t>(reply.fraction >> (24 - 8 * i));
    }
    bytes.resize(reply.size);
    return bytes;
}

void SntpResponder::Serve() {
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        std::uint8_t buf[1024];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) continue;
        {
            std::lock_guard lock(mutex_);
            last_.assign(buf, buf + n);
        }
        ++requests_;
        const SntpReply reply = reply_();
        if (reply.silent) continue;
        const std::vector<std::uint8_t> answer = Bytes(reply);
        ::sendto(fd_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
}

}  // namespace testsupport
