/*
 * Serves HTTP answers over real sockets, with one thread that accepts and one more for each
 * connection. Listen opens the socket and starts Accept, which hands every connection to Serve;
 * Serve reads, parses and records the request, then sends fixed bytes or the answer that Find
 * picks. mutex_ guards the scripts, the handler, the record and, while the server runs, the list
 * of workers. The waiting loops poll the atomic stop_, which lets the destructor join all threads.
 * A script or handler must be set before the request it is meant for arrives.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace testsupport {

namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string StandardReason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// Reads one request (headers and a Content-Length body) within five seconds.
std::string ReadRequest(int c, const std::atomic<bool>& stop) {
    std::string raw;
    char buf[4096];
    // The total size wanted, unknown until the blank line after the headers has arrived; npos
    // stands for unknown.
    std::size_t need = std::string::npos;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stop && std::chrono::steady_clock::now() < end && (need == std::string::npos || raw.size() < need)) {
        pollfd p{c, POLLIN, 0};
        // The short poll lets the loop notice stop_ and the deadline even when the client sends
        // nothing.
        if (::poll(&p, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        // The client closed or the read failed; what has arrived so far is still returned, parsed
        // and recorded.
        if (n <= 0) break;
        raw.append(buf, static_cast<std::size_t>(n));
        const auto headerEnd = raw.find("\r\n\r\n");
        if (need == std::string::npos && headerEnd != std::string::npos) {
            const std::string lower = Lower(raw.substr(0, headerEnd));
            std::size_t length = 0;
            // The leading line break ties the match to the start of a header line, so
            // "X-Content-Length" is not taken for it. The pattern has 17 characters, hence the
            // offset; stoul skips the space after the colon and stops at the line's end.
            if (const auto at = lower.find("\r\ncontent-length:"); at != std::string::npos)
                length = std::stoul(lower.substr(at + 17));
            // Headers of 40 bytes and a length of 5 give 40 + 4 + 5 = 49 bytes. Without a length
            // the request ends at the blank line.
            need = headerEnd + 4 + length;
        }
    }
    return raw;
}

// Takes incomplete input too: without a blank line everything counts as head and the body stays
// empty, and without a space in the first line method and path stay empty.
RecordedRequest Parse(const std::string& raw) {
    RecordedRequest r;
    r.raw = raw;
    const auto headerEnd = raw.find("\r\n\r\n");
    const std::string head = raw.substr(0, headerEnd);
    if (headerEnd != std::string::npos) r.body = raw.substr(headerEnd + 4);
    const auto lineEnd = std::min(head.find("\r\n"), head.size());
    const std::string line = head.substr(0, lineEnd);
    const auto sp1 = line.find(' ');
    const auto sp2 = line.find(' ', sp1 == std::string::npos ? 0 : sp1 + 1);
    if (sp1 != std::string::npos) {
        r.method = line.substr(0, sp1);
        // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
        // "/a?x=1", split into path "/a" and query "x=1".
        const std::string target = line.substr(sp1 + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp1 - 1);
        const auto q = target.find('?');
        r.path = target.substr(0, q);
        if (q != std::string::npos) r.query = target.substr(q + 1);
    }
    // Skips the line break after the request line. With no headers this lies past the end and the
    // loop does not run.
    std::size_t pos = lineEnd + 2;
    while (pos < head.size()) {
        const auto next = std::min(head.find("\r\n", pos), head.size());
        const std::string header = head.substr(pos, next - pos);
        if (const auto colon = header.find(':'); colon != std::string::npos) {
            std::string value = header.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            r.headers.emplace_back(header.substr(0, colon), value);
        }
        pos = next + 2;
    }
    return r;
}

void SendAll(int c, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error return; otherwise SIGPIPE would end the test process.
        const ssize_t n = ::send(c, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
    const std::string wanted = Lower(name);
    for (const auto& [n, v] : headers)
        if (Lower(n) == wanted) return v;
    return std::nullopt;
}

HttpAnswer HttpAnswer::Reply(int status, std::string body) {
    HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

HttpAnswer HttpAnswer::Close() {
    HttpAnswer a;
    a.kind = Kind::Close;
    return a;
}

HttpAnswer HttpAnswer::Silent() {
    HttpAnswer a;
    a.kind = Kind::Silent;
    return a;
}

LoopbackHttpServer::LoopbackHttpServer() { Listen(); }

LoopbackHttpServer::LoopbackHttpServer(std::vector<std::string> rawReplies) : rawReplies_(std::move(rawReplies)) {
    Listen();
}

void LoopbackHttpServer::Listen() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    a.sin_port = 0;
    // On failure port_ stays 0 and no thread starts; the destructor closes the socket if there is
    // one.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0) return;
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    // The acceptor goes first: once it has ended nobody adds to workers_, so the loop can walk it
    // without the lock. Holding mutex_ here would block workers that still need it. The socket is
    // closed last because the acceptor polls it.
    if (acceptor_.joinable()) acceptor_.join();
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
    if (fd_ >= 0) ::close(fd_);
}

std::string LoopbackHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackHttpServer::Answer(const std::string& method, const std::string& path, HttpAnswer answer) {
    std::lock_guard lock(mutex_);
    scripts_[{method, path}].answers.push_back(std::move(answer));
}

void LoopbackHttpServer::SetHandler(std::function<HttpAnswer(const RecordedRequest&)> handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
    // Returns a copy, since workers may add requests while the caller reads.
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

bool LoopbackHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    // RequestCount takes the lock anew on each round, which leaves Serve room to record. The count
    // is tested before the deadline, so a limit of 0 still succeeds when enough requests are
    // there.
    while (RequestCount() < count) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string LoopbackHttpServer::ResponseText(const HttpAnswer& answer) {
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                       (answer.reason.empty() ? StandardReason(answer.status) : answer.reason) + "\r\n";
    for (const auto& [name, value] : answer.headers) text += name + ": " + value + "\r\n";
    // The closing header matches Serve, which ends the connection after one answer.
    text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    return text + answer.body;
}

void LoopbackHttpServer::Accept() {
    std::size_t served = 0;
    while (!stop_) {
        // When the raw replies are used up the thread ends, but the listening socket stays open
        // until the destructor runs.
        if (rawReplies_ && served == rawReplies_->size()) return;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        std::optional<std::string> raw;
        // Replies are assigned in the order of accepting, whereas the record follows the order in
        // which requests were fully read.
        if (rawReplies_) raw = (*rawReplies_)[served];
        ++served;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, c, raw] { Serve(c, raw); });
    }
}

HttpAnswer LoopbackHttpServer::Find(const RecordedRequest& request) {
    std::function<HttpAnswer(const RecordedRequest&)> handler;
    {
        std::lock_guard lock(mutex_);
        const auto it = scripts_.find({request.method, request.path});
        if (it != scripts_.end() && !it->second.answers.empty()) {
            Script& s = it->second;
            // With answers A and B, `next` goes 0, 1, 2 and the index 0, 1, 1, so B repeats.
            // `next` stops at the size, so a C added after that is served next.
            const HttpAnswer answer = s.answers[std::min(s.next, s.answers.size() - 1)];
            if (s.next < s.answers.size()) ++s.next;
            return answer;
        }
        handler = handler_;
    }
    // Called on a copy and without the lock, so a handler may take its time or call the server's
    // own locking methods without a deadlock.
    if (handler) return handler(request);
    return HttpAnswer::Reply(404, "");
}

// Returns false as soon as the server stops, and true only after the full wait. A duration of 0
// just reports whether the server is still running.
bool LoopbackHttpServer::Sleep(std::chrono::milliseconds duration) const {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        if (stop_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !stop_;
}

void LoopbackHttpServer::Serve(int connection, std::optional<std::string> raw) {
    RecordedRequest request = Parse(ReadRequest(connection, stop_));
    {
        // Recorded before any delay or answer, so a client that has its reply can count on finding
        // the request in the record.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    if (raw) {
        SendAll(connection, *raw);
        ::close(connection);
        return;
    }
    const HttpAnswer answer = Find(request);
    // A stop during the delay skips the answer and only closes the connection. Kind::Close sends
    // nothing either and goes straight to the close.
    if (Sleep(answer.delay)) {
        if (answer.kind == HttpAnswer::Kind::Reply) {
            SendAll(connection, ResponseText(answer));
        } else if (answer.kind == HttpAnswer::Kind::Silent) {
            // Holds the connection open without a word until the server stops.
            while (Sleep(std::chrono::milliseconds(20))) {
            }
        }
    }
    ::close(connection);
}

int UnusedLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                       ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0;
    ::close(s);
    // The port was bound but never listened on, so connecting to it is refused as long as no one
    // else takes it.
    return bound ? ntohs(a.sin_port) : 0;
}

}  // namespace testsupport
