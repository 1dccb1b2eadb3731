/*
 * Answers web requests from scripts held in memory, so a test decides what comes back and in which
 * frame. Start records the request, picks its reply at once and queues a completion with a due
 * frame; Poll hands over those that are due, and Cancel removes one still queued. Since the reply
 * is chosen at Start, changing the scripts later does not affect queued requests.
 */
#include "engine/testing/FakeTransport.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace engine {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Without a ? or # the search gives npos, which min turns into the full length, so the URL comes
// back whole.
std::string WithoutQuery(const std::string& url) { return url.substr(0, std::min(url.find_first_of("?#"), url.size())); }

}  // namespace

void FakeTransport::AddReply(std::string method, std::string url, FakeReply reply) {
    // The method is upper-cased here and in each lookup, so get and GET share one script; the URL
    // stays case-sensitive.
    scripts_[{Upper(std::move(method)), std::move(url)}].replies.push_back(std::move(reply));
}

void FakeTransport::Reply(std::string method, std::string url, int status, std::string body, int delayFrames) {
    FakeReply r;
    r.status = status;
    r.body = std::move(body);
    r.delayFrames = delayFrames;
    AddReply(std::move(method), std::move(url), std::move(r));
}

void FakeTransport::Fail(std::string method, std::string url, std::string networkError, int delayFrames) {
    FakeReply r;
    r.status = 0;
    r.networkError = std::move(networkError);
    r.delayFrames = delayFrames;
    AddReply(std::move(method), std::move(url), std::move(r));
}

void FakeTransport::ClearReplies() { scripts_.clear(); }

std::vector<TransportRequest> FakeTransport::RequestsTo(std::string_view method, std::string_view url) const {
    std::vector<TransportRequest> out;
    const std::string m = Upper(std::string(method));
    for (const auto& r : requests_)
        if (Upper(r.method) == m && r.url == url) out.push_back(r);
    return out;
}

// The pointer refers into scripts_, so use it before replies are added or cleared; Start copies
// from it at once.
const FakeReply* FakeTransport::Match(const std::string& method, const std::string& url) {
    auto it = scripts_.find({method, url});
    if (it == scripts_.end()) it = scripts_.find({method, WithoutQuery(url)});
    if (it == scripts_.end() || it->second.replies.empty()) return nullptr;
    Script& s = it->second;
    // With replies A and B, the index runs 0, 1, 1, giving A, B, B. next stops at the size, 2, so
    // a reply C added then is served by the following request.
    const FakeReply* reply = &s.replies[std::min(s.next, s.replies.size() - 1)];
    if (s.next < s.replies.size()) ++s.next;
    return reply;
}

TransportId FakeTransport::Start(const TransportRequest& request) {
    const TransportId id = nextId_++;
    requests_.push_back(request);
    const std::string method = Upper(request.method);
    Pending p;
    p.completion.id = id;
    if (const FakeReply* reply = Match(method, request.url)) {
        // Sent in frame 10, a delay of 3 is due in frame 13 and a delay of 0 in frame 11.
        p.dueFrame = request.frame + std::max(1, reply->delayFrames);
        if (reply->networkError.empty()) {
            p.completion.status = reply->status;
            p.completion.body.assign(reply->body.begin(), reply->body.end());
        } else {
            p.completion.networkError = reply->networkError;
        }
    } else {
        Log::Warning("FakeTransport: no reply scripted for " + method + " " + UrlForLog(request.url));
        p.dueFrame = request.frame + 1;
        p.completion.networkError = "No scripted reply for " + method + " " + UrlForLog(request.url);
    }
    pending_.push_back(std::move(p));
    return id;
}

void FakeTransport::Cancel(TransportId id) {
    const auto before = pending_.size();
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.completion.id == id; }),
                   pending_.end());
    // An id that is unknown or already polled removes nothing and adds 0.
    cancelled_ += before - pending_.size();
}

std::vector<TransportCompletion> FakeTransport::Poll(long long frame) {
    std::vector<TransportCompletion> out;
    std::vector<Pending> keep;
    for (auto& p : pending_) {
        if (p.dueFrame <= frame)
            out.push_back(std::move(p.completion));
        else
            keep.push_back(std::move(p));
    }
    pending_ = std::move(keep);
    return out;
}

}  // namespace engine
