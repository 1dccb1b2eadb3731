/*
 * Finds the components of an object that have a named operation, then calls it on each through
 * handles, so the component list may change during the calls.
 */
#include "engine/Message.h"

#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

int SendMessage(GameObject* object, std::string_view name, const MessageArg& arg, bool requireReceiver) {
    if (!object || !object->ActiveInHierarchy()) return 0;
    // Snapshot: a receiver may add or remove components.
    std::vector<Handle<Component>> receivers;
    for (auto& c : object->Components())
        if (!c->IsPendingDestroy() && c->GetType().FindOperation(name)) receivers.emplace_back(c.get());
    int count = 0;
    for (auto& h : receivers) {
        Component* c = h.Get();
        // Null when an earlier receiver's call destroyed this component.
        if (!c) continue;
        // Counted before the call, so a receiver that throws is still a receiver.
        ++count;
        try {
            (*c->GetType().FindOperation(name))(*c, arg);
        } catch (const std::exception& e) {
            // Logged and swallowed, so the remaining receivers still get the message.
            Log::Exception("Message '" + std::string(name) + "' to " + c->GetType().shortName + " failed: " + e.what());
        }
    }
    if (count == 0 && requireReceiver)
        Log::Error("SendMessage '" + std::string(name) + "' to '" + object->GetName() + "' has no receiver.");
    return count;
}

}  // namespace engine
