#pragma once
// The game-service transport: one sender per owner and action code, all posting to one
// endpoint, the setting "gameServiceUrl" (scheme, host and optional port) followed by the
// live or test path.
//
// Rules:
// - The first manager registers itself ("实例化 GlobalHttpUtil"); a later one logs
//   "跳过二次实例化！GlobalHttpUtil" and stays unregistered.
// - Senders are child objects of the manager's object, named by their action code, kept in
//   creation order. A walk of the list (finding, removing, asking) drops senders whose object
//   or owner is gone; such a sender never calls back.
// - The test endpoint and "isTest" "True" follow GlobalSetting's ConnTestServer.
// - Main thread only.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/platform/HttpActionItem.h"

namespace platform {

/// The game-service request manager.
class HttpActionMgr : public engine::Behaviour {
    LS_COMPONENT(HttpActionMgr, engine::Behaviour)
public:
    /// Key of the build setting holding the service's base address.
    static constexpr const char* kServiceUrlKey = "gameServiceUrl";
    static constexpr const char* kLivePath = "/travenor/gs.php";
    static constexpr const char* kTestPath = "/travenortest/gs.php";

    /// The registered manager, or null.
    static HttpActionMgr* Instance();

    /// Sends `actionCode` with `payload` (none: the empty text) for `owner` through its sender;
    /// true when the request was started.
    bool SendData(engine::Component* owner, int actionCode, const nlohmann::ordered_json* payload,
                  HttpActionItem::SendCallback sendCallback, float timeout,
                  HttpActionItem::StopSendCallback stopCallback);
    /// The sender of `owner` and `actionCode`, made on first use; null for a null owner.
    HttpActionItem* GetHttpActionItem(engine::Component* owner, int actionCode);
    /// The sender belongs to that owner and code.
    static bool IsActionSending(const HttpActionItem* sender, const engine::Component* owner, int actionCode);
    /// Destroys every sender of `owner`; no callback of theirs runs afterwards.
    void RemoveAction(engine::Component* owner);
    /// Whether the first sender of `actionCode` is transferring (later ones are not asked).
    bool IsActionValid(int actionCode);
    /// The base address and the live or test path; empty when no base address is set.
    std::string ServerUrl() const;

protected:
    void Awake() override;

private:
    void DropDeadSenders();

    std::vector<engine::Handle<HttpActionItem>> m_HttpActionItemList;

    static engine::Handle<HttpActionMgr> m_Instance;
};

}  // namespace platform
