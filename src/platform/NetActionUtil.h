#pragma once
// The game's one door to the game service: screens ask for an action on behalf of their own
// component (the owner); the facade builds the payload from the archive, sends it through the
// request manager with a 30-s time-out, reads the reply and calls the owner's result operation.
//
// Rules:
// - One registered instance ("实例化 NetActionUtil"); a later one logs
//   "跳过二次实例化！NetActionUtil" and stays unregistered.
// - Every request ends in one outcome for its owner. A reply is dispatched by its own number;
//   a body that is no JSON object, a "msg" without the shape its action needs, or a reply that
//   reached nothing of the request's own owner, ends as OnHttpFailed(Network_error_unknown).
// - Failures reach the owners of 5000 (redeem), 5002 (server time) and the three ranking codes;
//   those of other codes are dropped.
// - Redeem replies apply whole or not at all.
// - The ranking cache lives in the stored text "Rank" and only grows.
// - Main thread only.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/platform/HttpRankingData.h"
#include "src/platform/HttpUserData.h"

namespace engine {
class WebRequest;
}

namespace platform {

class HttpActionItem;
class JavaPayData;

/// The error an owner hears.
enum class NetworkErrorType {
    Network_error_unknown = 0,
    Network_error_timeout = 1,
    Network_error_account_null = 2,
    Network_error_send_error = 3
};

/// The network action facade.
class NetActionUtil : public engine::Behaviour {
    LS_COMPONENT(NetActionUtil, engine::Behaviour)
public:
    using ServerAdChangedDelegate = engine::Event<>;

    /// Seconds every request may take.
    static constexpr float RequestTimeout = 30.0f;
    /// Stored text holding the ranking cache.
    static constexpr const char* RANK_PREFS_KEY = "Rank";
    /// Stored integer, 1 once an install-source count was accepted.
    static constexpr const char* CHANNEL_COUNT_PREFS_KEY = "ChannelCount";

    /// The registered facade, or null.
    static NetActionUtil* Instance();

    /// Raised after a server advert list was stored.
    ServerAdChangedDelegate OnServerADChanged;

    // --- requests: true when one was started ---
    bool GetServerTime(engine::Component* owner);
    bool GetRankingAll(engine::Component* owner);
    bool GetRankingTop(engine::Component* owner);
    bool GetRankingUser(engine::Component* owner);
    /// Without a platform account id the owner's rankings panel hears OnHttpError(2) at once.
    bool GetRankGlobal(engine::Component* owner, int actionCode);
    /// Request 5000 with the code, the version and the platform account id.
    bool GetRedeem(engine::Component* owner, const std::string& code);
    /// Sends nothing: false once counted or without device facts, else true.
    bool PostChannelCount(engine::Component* owner);
    /// Sends nothing: false when the record has neither device id nor advertising id.
    bool PostOrderPay(engine::Component* owner, const JavaPayData& payResult, int isValid);

    // --- queries and upkeep ---
    bool IsSendingAction(int actionCode);
    void RemoveAction(engine::Component* owner);
    /// The cached ranking lists (empty under DisableRankCache or without a cache).
    std::vector<HttpRankingData> ReadRank() const;
    /// The player's ranking entry from the archive.
    HttpUserData GetRankUserData() const;

    // --- reply handlers ---
    void OnHttpReply(HttpActionItem& sender, const engine::WebRequest* request, bool isSuccess);
    void OnHttpTimeout(HttpActionItem& sender);
    void OnHttpFailed(HttpActionItem& sender, NetworkErrorType error);

    /// The list as the stored "Rank" text; the store is saved.
    static void SaveRankCache(const std::vector<HttpRankingData>& lists);
    /// The first list of the same rankType and sectionType, or null.
    static const HttpRankingData* FindRankEntry(const std::vector<HttpRankingData>& lists, const HttpRankingData& entry);
    /// The text without backslash-quote pairs, then without quotes.
    static std::string StripQuotes(const std::string& text);

protected:
    void Awake() override;

private:
    bool Send(engine::Component* owner, int actionCode, const nlohmann::ordered_json* payload);
    bool OnServerTimeReply(engine::Component* owner, const nlohmann::json& reply);
    bool OnRankingReply(engine::Component* owner, const nlohmann::json& reply);
    bool OnRedeemReply(engine::Component* owner, const nlohmann::json& reply);
    bool OnServerAdReply(engine::Component* owner, const nlohmann::json& reply);
    bool OnChannelCountReply(engine::Component* owner, const nlohmann::json& reply);
    static void OnServerTimeFailed(engine::Component* owner, NetworkErrorType error);
    static void OnRankingFailed(engine::Component* owner, NetworkErrorType error);
    static void OnRedeemFailed(engine::Component* owner, NetworkErrorType error);

    static engine::Handle<NetActionUtil> m_Instance;
};

}  // namespace platform

LS_ENUM(platform::NetworkErrorType, Network_error_unknown, Network_error_timeout, Network_error_account_null,
        Network_error_send_error);
