#pragma once
// HTTP requests for game code: build, send, then poll (or get a callback tied to a component).
//
// Rules:
// - Completions are applied in phase 3 (network completions), never in the frame the request
//   was sent in: a reply scripted N frames late is done in frame sent + N.
// - Error() is non-empty on a network error or a status >= 400 ("HTTP 404"); Status() is 0
//   when no response arrived.
// - Destroying a request or calling Abort() cancels it: it never becomes done and no callback
//   runs. A callback request whose owner component is destroyed is cancelled the same way.
// - A POST carries only the caller's headers (plus what HTTP itself needs): no implicit form
//   content type, no "Expect".
// - Each engine has its own transport, a CurlTransport made on first use unless a test
//   installs another (SetTransport). Replacing it cancels the requests still on the old one.
// - The log gets, at debug level, the method and the URL without credentials, query or
//   fragment; never header values or bodies.
// - Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Transport.h"

namespace engine {

class Component;
class Engine;

namespace detail {
class WebService;
}

/// One HTTP request and, once done, its response.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// Called once when a callback request is done (success or error).
    using DoneCallback = std::function<void(WebRequest&)>;

    /// A GET request for `url`, not yet sent.
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A POST request for `url` with the body `bytes`, not yet sent.
    static std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> bytes);
    /// A POST request whose body is the bytes of `text` (e.g. JSON), not yet sent.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view text);

    /// Cancels the request when still running.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Sets a header (replacing one of the same name, case-insensitive). Ignored with a
    /// warning after Send or when the name or value could break the header block.
    void SetHeader(std::string name, std::string value);
    /// Starts the request on the current engine's transport; the caller keeps it alive and
    /// polls IsDone(). A second Send warns and does nothing.
    void Send();
    /// Starts the request and calls `onDone` when it is done; the engine keeps the request
    /// alive meanwhile. With an `owner`, the request is cancelled (no call) once the owner is
    /// destroyed or marked for destruction; without one, the call always comes.
    void SendWithCallback(Component* owner, DoneCallback onDone);
    /// Cancels the request: it never becomes done and its callback never runs.
    void Abort();

    /// True once the response (or the failure) has been applied.
    bool IsDone() const { return done_; }
    /// True after Abort() or a cancel through the owner.
    bool IsAborted() const { return aborted_; }
    /// True between Send and done or abort.
    bool IsRunning() const { return transportId_ != 0; }
    /// Empty on success; the network error, or "HTTP <status>" for a status >= 400.
    const std::string& Error() const { return error_; }
    /// The HTTP status; 0 until done or when no response arrived.
    int Status() const { return status_; }
    /// The response body as text.
    std::string Text() const { return std::string(body_.begin(), body_.end()); }
    /// The response body.
    const std::vector<std::uint8_t>& Bytes() const { return body_; }

    /// "GET" or "POST".
    const std::string& Method() const { return request_.method; }
    /// The URL as given.
    const std::string& Url() const { return request_.url; }

    /// Installs the transport `engine` sends through (tests: a FakeTransport).
    static void SetTransport(Engine& engine, std::shared_ptr<Transport> transport);
    /// The transport `engine` sends through (made on first use).
    static std::shared_ptr<Transport> GetTransport(Engine& engine);

private:
    friend class detail::WebService;

    WebRequest(std::string method, std::string url, std::vector<std::uint8_t> body);
    void Start(Component* owner, DoneCallback onDone, bool keptByEngine);
    void Apply(const TransportCompletion& completion);
    void MarkCancelled();

    TransportRequest request_;
    std::weak_ptr<detail::WebService> service_;
    TransportId transportId_ = 0;
    bool sent_ = false;
    bool done_ = false;
    bool aborted_ = false;
    int status_ = 0;
    std::string error_;
    std::vector<std::uint8_t> body_;
};

/// Percent-encodes the UTF-8 bytes of `text` for a URL query value: letters, digits and
/// "-_.~" stay, every other byte becomes "%XX" (upper-case hex; a space is "%20").
std::string UrlEscape(std::string_view text);

/// The URL without credentials, query and fragment: the form that may be logged.
std::string UrlForLog(std::string_view url);

}  // namespace engine
