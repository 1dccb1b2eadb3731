/*
 * Queues text messages under a mutex and passes them on through SendMessage. Each engine gets its
 * own queue as a service, drained by a system it registers. Lookups without an engine or that
 * service share one static queue.
 */
#include "engine/NativeMessages.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Message.h"
#include "engine/World.h"

namespace engine {

LS_ENGINE_MODULE(NativeMessages) {
    auto queue = std::make_shared<NativeMessages>();
    engine.AddService(queue);
    // The lambda holds a bare pointer, so the queue must outlive this system.
    engine.AddSystem(FramePhase::HostMessages, [q = queue.get()] { q->Deliver(); });
}

void NativeMessages::Post(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void NativeMessages::Deliver() {
    std::vector<NativeMessage> batch;
    {
        std::lock_guard lock(mutex_);
        // Emptying the queue by swap frees the lock before receivers run, so they can call Post
        // without deadlocking.
        batch.swap(queue_);
    }
    if (batch.empty()) return;
    if (!Engine::Current()) {
        Log::Warning("Native messages dropped: no running engine.");
        // The batch has already left the queue, so these messages are not retried.
        return;
    }
    World& world = World::Current();
    for (auto& m : batch) {
        GameObject* target = world.Find(m.objectName);
        if (!target) {
            Log::Warning("Native message '" + m.method + "' for '" + m.objectName + "': no active object of that name.");
            continue;
        }
        // Only the text is moved out; the warning below still needs the method and object name.
        if (SendMessage(target, m.method, MessageArg(std::move(m.text))) == 0)
            Log::Warning("Native message '" + m.method + "' for '" + m.objectName + "': no receiver.");
    }
}

std::size_t NativeMessages::PendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void NativeMessages::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
}

namespace {

NativeMessages& Fallback() {
    static NativeMessages queue;
    return queue;
}

}  // namespace

NativeMessages& NativeMessages::Current() {
    Engine* e = Engine::Current();
    return e ? Of(*e) : Fallback();
}

NativeMessages& NativeMessages::Of(Engine& engine) {
    NativeMessages* q = engine.GetService<NativeMessages>();
    return q ? *q : Fallback();
}

}  // namespace engine
