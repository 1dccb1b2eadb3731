/*
 * Sends HTTP requests through a per-engine service and hands their results back once a frame.
 * Starting a request registers it with the service, which maps the transport's id to an entry with
 * the owner, the callback and the sending frame. The service's update cancels entries whose owner
 * is gone, polls the transport, and for replies to requests from earlier frames fills in the
 * request and runs its callback. A non-zero transport id marks a request as running, which is why
 * cancelling and completing both reset it to zero.
 */
#include "engine/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>

#include "engine/Component.h"
#include "engine/CurlTransport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace detail {

// Per-engine state: the transport and the requests in flight on it.
class WebService : public std::enable_shared_from_this<WebService> {
public:
    ~WebService() {
        // Requests kept alive by the engine die here; they must not call back into us.
        for (auto& [id, entry] : entries_)
            if (auto req = entry.weak.lock()) req->MarkCancelled();
    }

    std::shared_ptr<Transport> GetTransport() {
        if (!transport_) transport_ = std::make_shared<CurlTransport>();
        return transport_;
    }

    // The ids in entries_ belong to the old transport, so they are cancelled there before the
    // swap, and held_ is emptied because a new transport may hand out the same ids again.
    void SetTransport(std::shared_ptr<Transport> transport) {
        if (!entries_.empty())
            Log::Warning("Web transport replaced with " + std::to_string(entries_.size()) +
                         " request(s) in flight; they are cancelled.");
        std::vector<std::shared_ptr<WebRequest>> released;
        for (auto& [id, entry] : entries_) {
            if (transport_) transport_->Cancel(id);
            if (auto req = entry.weak.lock()) req->MarkCancelled();
            if (entry.kept) released.push_back(std::move(entry.kept));
        }
        entries_.clear();
        held_.clear();
        transport_ = std::move(transport);
        // `released` dies last: a request's destructor sees it is no longer running.
    }

    TransportId Start(const std::shared_ptr<WebRequest>& request, Component* owner, WebRequest::DoneCallback onDone,
                      bool keep) {
        auto transport = GetTransport();
        if (!transport) return 0;
        const TransportId id = transport->Start(request->request_);
        // Id 0 means the transport refused the request; no entry is made, and WebRequest::Start
        // turns the 0 into an error.
        if (id == 0) return 0;
        Entry entry;
        entry.weak = request;
        if (keep) entry.kept = request;
        // Recorded apart from the handle, so that a request made without an owner isn't mistaken
        // in Update for one whose owner is gone.
        entry.hasOwner = owner != nullptr;
        entry.owner = Handle<Component>(owner);
        entry.onDone = std::move(onDone);
        entry.sentFrame = request->request_.frame;
        entries_[id] = std::move(entry);
        return id;
    }

    // Cancels a request; returns the engine's reference to it (if it kept one) so that the
    // caller decides when it may die.
    std::shared_ptr<WebRequest> Forget(TransportId id) {
        // An unknown id is normal here: Update takes an entry out before it runs callbacks, so an
        // Abort from one of them finds nothing left to cancel.
        auto it = entries_.find(id);
        if (it == entries_.end()) return nullptr;
        if (transport_) transport_->Cancel(id);
        auto kept = std::move(it->second.kept);
        entries_.erase(it);
        return kept;
    }

    // Phase 3.
    void Update() {
        if (!transport_) return;  // nothing was ever sent
        const long long frame = Time::FrameCount();

        std::vector<std::shared_ptr<WebRequest>> released;
        for (auto it = entries_.begin(); it != entries_.end();) {
            Entry& e = it->second;
            // Runs before the poll, so a reply that arrives in the same frame as the owner's end
            // finds no entry and is dropped below.
            if (e.hasOwner && !e.owner.Usable()) {
                transport_->Cancel(it->first);
                if (auto req = e.weak.lock()) req->MarkCancelled();
                if (e.kept) released.push_back(std::move(e.kept));
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }

        std::vector<TransportCompletion> arrived = transport_->Poll(frame);
        for (auto& c : arrived) held_.push_back(std::move(c));

        struct Ready {
            std::shared_ptr<WebRequest> request;
            TransportCompletion completion;
            bool hasOwner;
            Handle<Component> owner;
            WebRequest::DoneCallback onDone;
        };
        std::vector<Ready> ready;
        std::vector<TransportCompletion> stillHeld;
        for (auto& c : held_) {
            auto it = entries_.find(c.id);
            if (it == entries_.end()) continue;  // cancelled meanwhile
            // A request sent in frame 10 whose reply is polled in frame 10 stays in held_ (10 >=
            // 10); in frame 11 the test fails and it is delivered.
            if (it->second.sentFrame >= frame) {
                stillHeld.push_back(std::move(c));  // never in the sending frame
                continue;
            }
            // The entry leaves the map before any callback runs, so callbacks can start, abort or
            // drop requests without disturbing this loop, and a second reply with the same id is
            // ignored.
            Entry e = std::move(it->second);
            entries_.erase(it);
            // `ready` owns a strong reference to each request, so one stays alive through its
            // callback even if the caller lets go of it there.
            auto req = e.kept ? std::move(e.kept) : e.weak.lock();
            if (!req) continue;
            ready.push_back({std::move(req), std::move(c), e.hasOwner, std::move(e.owner), std::move(e.onDone)});
        }
        // Stored before the callbacks run: one that replaces the transport must find, and clear,
        // the current held_. Requests already in `ready` are out of its reach and still complete.
        held_ = std::move(stillHeld);

        for (auto& r : ready) {
            if (r.request->IsAborted()) continue;  // aborted by an earlier callback
            r.request->Apply(r.completion);
            if (!r.onDone) continue;
            if (r.hasOwner && !r.owner.Usable()) continue;  // destroyed by an earlier callback
            try {
                r.onDone(*r.request);
            } catch (const std::exception& e) {
                Log::Exception(std::string("Web request callback failed: ") + e.what());
            }
        }
    }

private:
    struct Entry {
        std::weak_ptr<WebRequest> weak;
        std::shared_ptr<WebRequest> kept;  // set for callback requests the caller may drop
        bool hasOwner = false;
        Handle<Component> owner;
        WebRequest::DoneCallback onDone;
        long long sentFrame = 0;
    };

    std::shared_ptr<Transport> transport_;
    std::map<TransportId, Entry> entries_;
    std::vector<TransportCompletion> held_;  // arrived in their sending frame
};

}  // namespace detail

LS_ENGINE_MODULE(WebRequests) {
    auto service = std::make_shared<detail::WebService>();
    engine.AddService(service);
    // The system holds a bare pointer, so the service must stay registered with the engine for as
    // long as this phase can run.
    engine.AddSystem(FramePhase::Network, [s = service.get()] { s->Update(); });
}

namespace {

bool IsTokenChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool ValidHeaderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

bool ValidHeaderValue(std::string_view value) {
    // A CR or LF would end the header line early, so "a\r\nX: b" would send a second header named
    // X.
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url, std::vector<std::uint8_t> body) {
    request_.method = std::move(method);
    request_.url = std::move(url);
    request_.body = std::move(body);
}

WebRequest::~WebRequest() {
    // The id is zero if the request was never accepted, is done or was cancelled, so only a
    // running one reaches the service.
    if (transportId_ == 0) return;
    if (auto service = service_.lock()) service->Forget(transportId_);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> bytes) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(bytes)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view text) {
    return Post(std::move(url), std::vector<std::uint8_t>(text.begin(), text.end()));
}

void WebRequest::SetHeader(std::string name, std::string value) {
    if (sent_) {
        Log::Warning("WebRequest: header '" + (ValidHeaderName(name) ? name : std::string("?")) +
                     "' set after Send; ignored.");
        return;
    }
    if (!ValidHeaderName(name) || !ValidHeaderValue(value)) {
        Log::Warning("WebRequest: header '" + (ValidHeaderName(name) ? name : std::string("?")) +
                     "' refused: bad name or line break in the value.");
        return;
    }
    for (auto& [n, v] : request_.headers) {
        // Replaced in place: after "Accept" and then "ACCEPT" there is one header, at the first
        // one's position with the second one's spelling.
        if (SameName(n, name)) {
            n = std::move(name);
            v = std::move(value);
            return;
        }
    }
    request_.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send() { Start(nullptr, nullptr, false); }

void WebRequest::SendWithCallback(Component* owner, DoneCallback onDone) { Start(owner, std::move(onDone), true); }

void WebRequest::Start(Component* owner, DoneCallback onDone, bool keptByEngine) {
    if (sent_ || aborted_) {
        Log::Warning("WebRequest: " + request_.method + " " + UrlForLog(request_.url) +
                     (aborted_ ? " was aborted" : " was already sent") + "; not sent again.");
        return;
    }
    // Set before anything can fail: a request that could not start is done with an error and stays
    // used up, so trying again takes a new one.
    sent_ = true;
    request_.frame = Time::FrameCount();
    Log::Debug("Web " + request_.method + " " + UrlForLog(request_.url));
    Engine* engine = Engine::Current();
    auto* service = engine ? engine->GetService<detail::WebService>() : nullptr;
    if (!service) {
        Log::Error("WebRequest: no running engine; " + request_.method + " " + UrlForLog(request_.url) + " not sent.");
        done_ = true;
        error_ = "No engine is running";
        return;
    }
    transportId_ = service->Start(shared_from_this(), owner, std::move(onDone), keptByEngine);
    if (transportId_ == 0) {
        done_ = true;
        error_ = "The request could not be started";
        return;
    }
    service_ = service->weak_from_this();
}

void WebRequest::Abort() {
    if (done_ || aborted_) return;
    aborted_ = true;
    // Not sent yet: the flag alone is enough, since Start refuses an aborted request.
    if (transportId_ == 0) return;
    const TransportId id = transportId_;
    // Cleared before Forget, so the destructor finds nothing left to cancel when `kept` releases
    // the last reference.
    transportId_ = 0;
    std::shared_ptr<WebRequest> kept;
    if (auto service = service_.lock()) kept = service->Forget(id);
    Log::Debug("Web " + request_.method + " " + UrlForLog(request_.url) + " aborted");
    // `kept` may hold the last reference: nothing may touch this object after it goes.
}

void WebRequest::MarkCancelled() {
    transportId_ = 0;
    aborted_ = true;
}

void WebRequest::Apply(const TransportCompletion& completion) {
    transportId_ = 0;
    done_ = true;
    status_ = completion.status;
    body_ = completion.body;
    // A network error wins over the status. Without one, 404 gives "HTTP 404" and 302 leaves the
    // error empty; the status and body are kept in either case.
    if (!completion.networkError.empty())
        error_ = completion.networkError;
    else if (status_ >= 400)
        error_ = "HTTP " + std::to_string(status_);
    if (!error_.empty())
        Log::Debug("Web " + request_.method + " " + UrlForLog(request_.url) + " failed: " + error_);
}

void WebRequest::SetTransport(Engine& engine, std::shared_ptr<Transport> transport) {
    if (auto* service = engine.GetService<detail::WebService>()) service->SetTransport(std::move(transport));
}

std::shared_ptr<Transport> WebRequest::GetTransport(Engine& engine) {
    auto* service = engine.GetService<detail::WebService>();
    return service ? service->GetTransport() : nullptr;
}

std::string UrlEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // The high four bits give the first digit and the low four the second: byte 0xC3 gives
            // 12 and 3, so "%C3".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string UrlForLog(std::string_view url) {
    std::string_view rest = url;
    std::string out;
    const auto scheme = rest.find("://");
    if (scheme != std::string_view::npos) {
        out.append(rest.substr(0, scheme + 3));
        rest.remove_prefix(scheme + 3);
        // The authority ends at the first of these marks, so an '@' further on, in a path or
        // query, isn't taken for the end of credentials.
        const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
        std::string_view authority = rest.substr(0, authorityEnd);
        // Cuts at the last '@', so "u:p@x@host:80" is logged as "host:80" even though the password
        // holds an '@'.
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
        out.append(authority);
        rest.remove_prefix(authorityEnd);
    }
    out.append(rest.substr(0, std::min(rest.find_first_of("?#"), rest.size())));
    return out;
}

}  // namespace engine
