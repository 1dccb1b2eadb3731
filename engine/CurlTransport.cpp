/*
 * Runs HTTP requests side by side on one libcurl multi handle, moved forward by the caller's own
 * loop. Start sets up an easy handle and adds it to the multi handle, Poll advances them all and
 * turns finished ones into completions, and Cancel drops one without a completion. A request that
 * cannot start still gets an id, and its error comes out of the next Poll, so callers handle
 * failures in one place. Nothing moves between Polls.
 */
#include "engine/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace engine {

namespace {

// Guards against a runaway response filling memory.
constexpr std::size_t kMaxBodyBytes = 64u * 1024u * 1024u;

// The once flag is shared by the whole process, so a second transport skips the global set-up.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("libcurl could not be initialised.");
    });
}

// Header names compare without regard to case, so "content-type" matches "Content-Type". The casts
// are needed because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Owns the memory libcurl points into during a transfer: error buffer, header list and request
// body. It lives behind a unique_ptr so that its address stays the same when the map rehashes.
struct CurlTransport::Transfer {
    TransportId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<std::uint8_t> requestBody;
    std::vector<std::uint8_t> response;
    std::string url;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Called by curl for each piece of the body; returning anything but n aborts the transfer. The
    // limit is 67108864 bytes: with 67108000 held, a piece of 864 still fits and one of 865 is
    // refused whole.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        if (t->response.size() + n > kMaxBodyBytes) {
            t->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        t->response.insert(t->response.end(), data, data + n);
        return n;
    }
};

CurlTransport::CurlTransport() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("libcurl multi handle could not be made; web requests will fail.");
}

// Easy handles must leave the multi handle before they are cleaned up, and the multi handle is
// freed last.
CurlTransport::~CurlTransport() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (auto& [id, t] : transfers_)
        if (multi && t->easy) curl_multi_remove_handle(multi, t->easy);
    transfers_.clear();
    if (multi) curl_multi_cleanup(multi);
}

TransportId CurlTransport::Start(const TransportRequest& request) {
    const TransportId id = nextId_++;
    // Queues the failure for the next Poll and returns the id as usual. A Transfer already made is
    // freed when Start returns.
    auto fail = [&](const std::string& why) {
        TransportCompletion c;
        c.id = id;
        c.networkError = why;
        failedToStart_.push_back(std::move(c));
        return id;
    };
    auto* multi = static_cast<CURLM*>(multi_);
    if (!multi) return fail("The HTTP client is not available");

    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->easy = curl_easy_init();
    if (!t->easy) return fail("The HTTP client could not start a request");
    CURL* e = t->easy;
    t->url = request.url;

    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

    bool hasContentType = false;
    bool hasExpect = false;
    for (const auto& [name, value] : request.headers) {
        hasContentType = hasContentType || SameName(name, "Content-Type");
        hasExpect = hasExpect || SameName(name, "Expect");
        // "Name;" is curl's way to send a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }

    if (request.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        // Copied because curl keeps only a pointer to the body, while the caller's request may be
        // gone before the transfer ends.
        t->requestBody = request.body;
        if (request.method == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
        } else {
            // Replaces only the method word. A PUT with a body is sent through the POST fields
            // below under the name PUT.
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        if (request.method == "POST" || !t->requestBody.empty()) {
            // An empty vector may give a null pointer, which would make curl ask a read callback
            // for the body. This gives an empty POST a valid pointer with size 0.
            static const char kEmpty[] = "";
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS,
                             t->requestBody.empty() ? kEmpty : reinterpret_cast<const char*>(t->requestBody.data()));
        }
        // An empty "Name:" line tells curl to leave out a header it would add by itself.
        if (!hasContentType) t->headers = curl_slist_append(t->headers, "Content-Type:");
        if (!hasExpect) t->headers = curl_slist_append(t->headers, "Expect:");
    }
    // Set after the last append, since an empty list has no head to pass until something is added.
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (curl_multi_add_handle(multi, e) != CURLM_OK) return fail("The HTTP client refused the request");
    transfers_[id] = std::move(t);
    return id;
}

// Also removes a queued start failure, so a cancelled id yields no completion later. An unknown or
// already reported id is ignored.
void CurlTransport::Cancel(TransportId id) {
    failedToStart_.erase(std::remove_if(failedToStart_.begin(), failedToStart_.end(),
                                        [id](const TransportCompletion& c) { return c.id == id; }),
                         failedToStart_.end());
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
}

std::vector<TransportCompletion> CurlTransport::Poll(long long /*frame*/) {
    std::vector<TransportCompletion> out = std::move(failedToStart_);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    failedToStart_.clear();
    auto* multi = static_cast<CURLM*>(multi_);
    if (!multi || transfers_.empty()) return out;

    int running = 0;
    const CURLMcode mc = curl_multi_perform(multi, &running);
    if (mc != CURLM_OK) Log::Warning(std::string("libcurl multi step failed: ") + curl_multi_strerror(mc));

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        auto* t = reinterpret_cast<Transfer*>(priv);
        if (!t) continue;
        TransportCompletion c;
        c.id = t->id;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        c.status = static_cast<int>(status);
        const CURLcode result = msg->data.result;
        if (result != CURLE_OK) {
            // Checked first because curl itself would report just a write error.
            if (t->tooLarge)
                c.networkError = "Response larger than " + std::to_string(kMaxBodyBytes) + " bytes";
            else
                c.networkError = t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(result));
            while (!c.networkError.empty() && (c.networkError.back() == '\n' || c.networkError.back() == '\r'))
                c.networkError.pop_back();
        } else if (c.status >= 300 && c.status < 400) {
            // The address was checked by the caller; the one in Location was not.
            Log::Warning("HTTP " + std::to_string(c.status) + " redirect not followed: " + UrlForLog(t->url));
            c.networkError = "Redirect (HTTP " + std::to_string(c.status) + ") not followed";
            // The redirect's own body is dropped, while its status stays in the completion.
            t->response.clear();
        }
        // Bytes received before an error are handed over too, so a body alone does not mean
        // success.
        c.body = std::move(t->response);
        curl_multi_remove_handle(multi, t->easy);
        // Copied out because erase destroys the Transfer that holds it.
        const TransportId id = t->id;
        out.push_back(std::move(c));
        transfers_.erase(id);  // `msg` is not used after this
    }
    return out;
}

}  // namespace engine
