#pragma once
// Messages from the platform host to named objects ("Framework Root" gets payment and ad
// results). Any thread may post; the queue is drained in phase 2 (host messages), so a
// message posted during a frame arrives in the next one.
//
// Rules:
// - Delivery is send-message of `method` with the text as a string argument to the first
//   active object with that name (World::Find order).
// - No such object, or an object without a receiver for the method: a warning naming the
//   object and the method (never the text, which may carry a receipt).
// - Messages posted while the queue is drained wait for the next frame.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Engine;

/// One message waiting for delivery.
struct NativeMessage {
    /// Name of the receiving object.
    std::string objectName;
    /// The operation called on it.
    std::string method;
    /// The argument, as text.
    std::string text;
};

/// The queue of messages from the host to the game.
class NativeMessages {
public:
    /// Queues a message (thread-safe).
    void Post(std::string objectName, std::string method, std::string text);
    /// Delivers everything queued before the call (main thread; the engine does it in phase 2).
    void Deliver();
    /// Messages waiting (thread-safe).
    std::size_t PendingCount() const;
    /// Drops every waiting message (thread-safe).
    void Clear();

    /// The queue of the current engine (a process-wide one when no engine runs).
    static NativeMessages& Current();
    /// The queue of `engine`.
    static NativeMessages& Of(Engine& engine);

private:
    mutable std::mutex mutex_;
    std::vector<NativeMessage> queue_;
};

}  // namespace engine
