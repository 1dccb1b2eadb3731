/*
 * Runs a blocking UDP exchange on a worker thread and hands its outcome to the main thread through
 * a mutex-protected Shared block. Start registers the query with the engine's service, creates a
 * fresh block and launches RunWorker, which resolves the host, sends, receives and calls Finish.
 * In the network phase the service calls Publish, which moves a finished outcome into the query's
 * own members and joins the thread. Cancel wakes a waiting worker through the descriptor stored in
 * the block. The worker co-owns the block, so it can outlive the query.
 */
#include "engine/UdpQuery.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

struct UdpQuery::Shared {
    std::mutex mutex;
    bool finished = false;
    bool cancelled = false;
    int fd = -1;  // set while the worker may block on it, so a cancel can wake it
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    int errorCode = 0;
    std::string errorText;

    // Writes the whole outcome under one lock, so Publish sees either nothing or a complete
    // result. Code 0 is what marks success. The mutex is not recursive, so the caller must not
    // hold it.
    void Finish(int code, std::string text, std::vector<std::uint8_t> data = {}) {
        std::lock_guard lock(mutex);
        ok = code == 0;
        errorCode = code;
        errorText = std::move(text);
        bytes = std::move(data);
        finished = true;
    }
};

namespace detail {

// Per-engine list of the queries to publish in phase 3.
class UdpService : public std::enable_shared_from_this<UdpService> {
public:
    void Add(UdpQuery* q) {
        // A query stays listed after it finishes and is added again by each Start, so duplicates
        // are filtered here.
        if (std::find(queries_.begin(), queries_.end(), q) == queries_.end()) queries_.push_back(q);
    }
    void Remove(UdpQuery* q) { queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end()); }
    void Update() {
        const long long frame = Time::FrameCount();
        const auto snapshot = queries_;
        // Idle and finished queries are visited too; Publish returns at once for them.
        for (UdpQuery* q : snapshot) q->Publish(frame);
    }

private:
    std::vector<UdpQuery*> queries_;
};

}  // namespace detail

LS_ENGINE_MODULE(UdpQueries) {
    auto service = std::make_shared<detail::UdpService>();
    engine.AddService(service);
    // The system captures a raw pointer, so the service must stay alive for as long as the system
    // can run.
    engine.AddSystem(FramePhase::Network, [s = service.get()] { s->Update(); });
}

namespace {

std::string ErrnoText(const char* what, int code) { return std::string(what) + ": " + std::strerror(code); }

// The host's first IPv4 address with the port; false with the reason in `why`.
bool Resolve(const UdpQuery::Resolver& resolver, const std::string& host, int port, sockaddr_in& address,
             std::string& why) {
    address = sockaddr_in{};
    if (resolver) {
        std::string dotted;
        try {
            // An exception leaving a thread's function would end the process through
            // std::terminate, so a throwing resolver is turned into an ordinary failure.
            dotted = resolver(host, why);
        } catch (const std::exception& e) {
            why = std::string("the resolver failed: ") + e.what();
            return false;
        }
        // An empty answer means no address; the reason is whatever the resolver wrote to why.
        if (dotted.empty()) return false;
        if (::inet_pton(AF_INET, dotted.c_str(), &address.sin_addr) != 1) {
            why = "'" + dotted + "' is not an IPv4 address";
            return false;
        }
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // The port is passed as the service string, so the returned address already carries it in
    // network byte order.
    const int gai = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (gai != 0 || !found) {
        if (found) freeaddrinfo(found);
        why = gai_strerror(gai);
        return false;
    }
    std::memcpy(&address, found->ai_addr, std::min<std::size_t>(sizeof address, found->ai_addrlen));
    freeaddrinfo(found);
    return true;
}

}  // namespace

void UdpQuery::RunWorker(const std::shared_ptr<Shared>& shared, const Resolver& resolver, const std::string& host,
                         int port, const std::vector<std::uint8_t>& payload, int timeoutMs) {
    // Only the shared block and the thread's own copies are used: the query may be gone.
    sockaddr_in address{};
    if (std::string why; !Resolve(resolver, host, port, address, why)) {
        shared->Finish(EHOSTUNREACH, "no IPv4 address for '" + host + "': " + why);
        return;
    }

    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        shared->Finish(errno, ErrnoText("socket", errno));
        return;
    }
    // The descriptor is withdrawn from the block before it is closed. Otherwise a cancel could
    // shut down an unrelated descriptor that had been given the same number.
    auto fail = [&](const char* what, int code) {
        {
            std::lock_guard lock(shared->mutex);
            shared->fd = -1;
        }
        ::close(fd);
        shared->Finish(code, ErrnoText(what, code));
    };
    // Connecting a datagram socket sends nothing; it fixes the peer, so send and recv below need
    // no address.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return fail("connect", errno);
    timeval tv{};
    // Splits milliseconds into seconds and microseconds: 2500 becomes 2 s and 500000 us. A zero
    // time-out would mean waiting forever, which Start prevents by replacing values of 0 or less.
    tv.tv_sec = timeoutMs / 1000;
    tv.tv_usec = static_cast<suseconds_t>(timeoutMs % 1000) * 1000;
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) return fail("setsockopt", errno);
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) return fail("setsockopt", errno);
    {
        // Published only once connected: a shutdown then reliably wakes the receive below.
        std::lock_guard lock(shared->mutex);
        // Catches a cancel that came while no descriptor was published, for example during the
        // name lookup. Checking and publishing under the same lock leaves no gap in which a cancel
        // could be missed.
        if (shared->cancelled) {
            ::close(fd);
            // Set directly because Finish would lock the mutex already held here.
            shared->finished = true;
            return;
        }
        shared->fd = fd;
    }
    // Without MSG_NOSIGNAL, sending on a socket that was shut down could raise SIGPIPE, whose
    // default action ends the process.
    const ssize_t sent = ::send(fd, payload.data(), payload.size(), MSG_NOSIGNAL);  // a cancel may shut it first
    if (sent < 0) return fail("send", errno);

    std::vector<std::uint8_t> buffer(UdpQuery::kMaxDatagram);
    const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
    // Saved at once, since the locking and close below may overwrite errno.
    const int recvErrno = errno;
    bool cancelled = false;
    {
        std::lock_guard lock(shared->mutex);
        shared->fd = -1;
        cancelled = shared->cancelled;
    }
    ::close(fd);
    // Tested before the byte count because a shutdown can make recv return 0, which looks just
    // like an empty datagram.
    if (cancelled) {
        shared->Finish(ECANCELED, "cancelled");
    } else if (n < 0) {
        // This is how an expired SO_RCVTIMEO shows up; it is reported as ETIMEDOUT instead.
        if (recvErrno == EAGAIN || recvErrno == EWOULDBLOCK)
            shared->Finish(ETIMEDOUT, "no answer within " + std::to_string(timeoutMs) + " ms");
        else
            shared->Finish(recvErrno, ErrnoText("recv", recvErrno));
    } else {
        // An empty datagram (n = 0) is a valid answer and gives success with no bytes.
        buffer.resize(static_cast<std::size_t>(n));
        shared->Finish(0, std::string(), std::move(buffer));
    }
}

UdpQuery::UdpQuery() = default;

// Cancel must come first, while the worker may still be waiting. The thread is then detached
// because destroying a joinable std::thread calls std::terminate. Removal from the service keeps
// Update from calling a dead query.
UdpQuery::~UdpQuery() {
    Cancel();
    // A worker stuck in a name lookup cannot be woken; it ends on its own and its result is
    // dropped with the shared block.
    if (worker_.joinable()) worker_.detach();
    if (auto service = service_.lock()) service->Remove(this);
}

void UdpQuery::Cancel() {
    // No block exists before the first Start, so there is nothing to cancel.
    if (!shared_) return;
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled = true;
    // Only shuts the socket down; closing it stays the worker's job, so the descriptor remains
    // valid while recv is using it.
    if (shared_->fd >= 0) ::shutdown(shared_->fd, SHUT_RDWR);
}

// Once the early checks pass, this returns true even if the query cannot go out. A bad port or a
// failed thread launch is written to the block and reaches the caller through Publish like any
// other outcome.
bool UdpQuery::Start(std::string host, int port, std::vector<std::uint8_t> bytes, int timeoutMs) {
    if (running_) {
        Log::Warning("UdpQuery: a query to " + host + " is still running; not started.");
        return false;
    }
    Engine* engine = Engine::Current();
    auto* service = engine ? engine->GetService<detail::UdpService>() : nullptr;
    if (!service) {
        Log::Error("UdpQuery: no running engine; query to " + host + " not started.");
        return false;
    }
    // Assigning a new thread over a joinable one would call std::terminate.
    if (worker_.joinable()) worker_.join();
    // The query may last have run under another engine's service; leaving it there would have two
    // services publishing it.
    if (auto old = service_.lock(); old && old.get() != service) old->Remove(this);
    service->Add(this);
    service_ = service->weak_from_this();

    running_ = true;
    done_ = false;
    ok_ = false;
    bytes_.clear();
    errorCode_ = 0;
    errorText_.clear();
    startFrame_ = Time::FrameCount();
    // A new block per query keeps the state of an earlier run, including its finished flag, out of
    // this one.
    shared_ = std::make_shared<Shared>();
    if (timeoutMs <= 0) timeoutMs = kDefaultTimeoutMs;
    Log::Debug("UDP query to " + host + ":" + std::to_string(port));

    if (port < 1 || port > 65535) {
        shared_->Finish(EINVAL, "port " + std::to_string(port) + " is outside 1..65535");
        return true;
    }
    try {
        // std::thread keeps its own copies of the arguments, so RunWorker's reference parameters
        // refer to those and not to members of the query.
        worker_ = std::thread(&UdpQuery::RunWorker, shared_, resolver_, std::move(host), port, std::move(bytes), timeoutMs);
    } catch (const std::system_error& e) {
        shared_->Finish(e.code().value(), std::string("no worker thread: ") + e.what());
    }
    return true;
}

void UdpQuery::Publish(long long frame) {
    // A query started in frame 10 is published in frame 11 at the earliest, even if its answer is
    // already there in frame 10.
    if (!running_ || frame <= startFrame_) return;
    {
        std::lock_guard lock(shared_->mutex);
        // Still waiting; the next network phase asks again, so the main thread does not block on
        // the answer.
        if (!shared_->finished) return;
        ok_ = shared_->ok;
        bytes_ = std::move(shared_->bytes);
        errorCode_ = shared_->errorCode;
        errorText_ = std::move(shared_->errorText);
    }
    if (worker_.joinable()) worker_.join();  // the worker has nothing left to do
    running_ = false;
    done_ = true;
    if (!ok_) Log::Debug("UDP query failed: " + errorText_);
}

}  // namespace engine
