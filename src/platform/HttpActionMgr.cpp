/*
 * Routes each request to a sender chosen by owner and action code, so different codes or owners
 * can transfer side by side while a repeat of the same pair meets the busy check in
 * HttpActionItem. SendData finds or creates the sender, then passes it the address built from the
 * settings. The list holds handles, not ownership: senders live on child objects, and
 * DropDeadSenders clears stale entries before each walk.
 */
#include "src/platform/HttpActionMgr.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/core/GlobalSetting.h"

namespace platform {

LS_REGISTER_COMPONENT(HttpActionMgr, "platform.HttpActionMgr") {}

engine::Handle<HttpActionMgr> HttpActionMgr::m_Instance;

HttpActionMgr* HttpActionMgr::Instance() { return m_Instance.Get(); }

void HttpActionMgr::Awake() {
    // Once the registered manager is no longer alive, the next one to awake takes its place.
    if (m_Instance.Alive() && m_Instance.Get() != this) {
        engine::Log::Info("跳过二次实例化！GlobalHttpUtil");
        return;
    }
    engine::Log::Info("实例化 GlobalHttpUtil");
    m_Instance = this;
}

// The predicate both judges and destroys, which works because remove_if applies it exactly once
// per entry. The survivors keep their order, on which the first match in IsActionValid depends.
void HttpActionMgr::DropDeadSenders() {
    auto dead = [](const engine::Handle<HttpActionItem>& entry) {
        HttpActionItem* sender = entry.Get();
        // Must come first, since the owner test below dereferences the sender.
        if (sender == nullptr || !entry.Usable()) return true;
        if (!sender->OwnerGone()) return false;
        // Its owner will never hear of it again: the sender goes, and its transfer with it.
        engine::GameObject* object = sender->GetGameObject();
        object->GetWorld()->Destroy(object);
        return true;
    };
    m_HttpActionItemList.erase(std::remove_if(m_HttpActionItemList.begin(), m_HttpActionItemList.end(), dead),
                               m_HttpActionItemList.end());
}

bool HttpActionMgr::SendData(engine::Component* owner, int actionCode, const nlohmann::ordered_json* payload,
                             HttpActionItem::SendCallback sendCallback, float timeout,
                             HttpActionItem::StopSendCallback stopCallback) {
    if (owner == nullptr) {
        engine::Log::Warning("http发送源对象不能为空！");
        return false;
    }
    HttpActionItem* sender = GetHttpActionItem(owner, actionCode);
    // The address is built anew for each request, so a changed test switch applies from the next
    // one. An empty address is passed on as well: EndpointRefusal turns it down and the send
    // callback reports the failure.
    return sender->SendData(ServerUrl(), owner, actionCode, payload, std::move(sendCallback), timeout,
                            std::move(stopCallback));
}

HttpActionItem* HttpActionMgr::GetHttpActionItem(engine::Component* owner, int actionCode) {
    if (owner == nullptr) return nullptr;
    // Clearing here keeps the list from growing with senders whose owners have been destroyed.
    DropDeadSenders();
    for (const auto& entry : m_HttpActionItemList) {
        HttpActionItem* sender = entry.Get();
        if (!IsActionSending(sender, owner, actionCode)) continue;
        engine::Log::Info("找到既有http发送对象" + std::to_string(actionCode));
        return sender;
    }
    engine::GameObject* child = engine::GameObject::Create(std::to_string(actionCode), GetGameObject());
    auto* sender = child->AddComponent<HttpActionItem>();
    // Without the owner and code recorded here, a lookup before the first send would miss this
    // sender and create a second one.
    sender->Init(owner, actionCode);
    m_HttpActionItemList.emplace_back(sender);
    engine::Log::Info("新建http发送对象" + std::to_string(actionCode));
    return sender;
}

bool HttpActionMgr::IsActionSending(const HttpActionItem* sender, const engine::Component* owner, int actionCode) {
    return sender != nullptr && sender->CurSendOwner() == owner && sender->CurActionCode() == actionCode;
}

void HttpActionMgr::RemoveAction(engine::Component* owner) {
    if (owner == nullptr) return;
    DropDeadSenders();
    auto mine = [owner](const engine::Handle<HttpActionItem>& entry) {
        HttpActionItem* sender = entry.Get();
        // No null check is needed, because DropDeadSenders has just removed the entries without a
        // sender.
        if (sender->CurSendOwner() != owner) return false;
        engine::Log::Info("销毁http发送对象" + std::to_string(sender->CurActionCode()));
        engine::GameObject* object = sender->GetGameObject();
        object->GetWorld()->Destroy(object);
        return true;
    };
    m_HttpActionItemList.erase(std::remove_if(m_HttpActionItemList.begin(), m_HttpActionItemList.end(), mine),
                               m_HttpActionItemList.end());
}

// If two owners use code 7 and the older sender is idle, the answer is false even while the newer
// one transfers. An unknown code gives false too.
bool HttpActionMgr::IsActionValid(int actionCode) {
    DropDeadSenders();
    for (const auto& entry : m_HttpActionItemList)
        if (entry->CurActionCode() == actionCode) return entry->IsDataSendingValid();
    return false;
}

std::string HttpActionMgr::ServerUrl() const {
    engine::Engine* eng = engine::Engine::Current();
    std::string base = eng ? eng->GetSettings().GetString(kServiceUrlKey) : std::string();
    while (!base.empty() && base.back() == '/') base.pop_back();
    // A setting made up only of slashes is empty by now and counts as unset, so a bare path is
    // never returned.
    if (base.empty()) return "";
    const core::GlobalSetting* switches = core::GlobalSetting::Instance();
    // Both paths begin with a slash, which is why trailing ones were cut from the base.
    return base + (switches != nullptr && switches->ConnTestServer ? kTestPath : kLivePath);
}

}  // namespace platform
