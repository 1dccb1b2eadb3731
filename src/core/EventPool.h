#pragma once
// A publish-and-subscribe channel keyed by event id, with queued and immediate firing.
//
// Rules:
// - Handlers of one id are called in subscription order; one handler is subscribed at most once.
// - A dispatch calls the handlers subscribed when it starts; a handler whose watched owner was
//   destroyed is dropped and never called. Owners are watched for the method form on an
//   engine object and for the owner-bound lambda form (`Subscribe(id, *this, lambda)`).
// - A free function or bare lambda capturing `this` is not watched: a subscriber that the
//   pool outlives unsubscribes it in `OnDestroy`.
// - A handler that throws is logged; the remaining handlers and events are still dispatched.
// - After dispatch the argument object goes back to the reference pool.
// - `Fire` may be called from any thread; `Update` drains the queue on the main thread, and
//   events fired meanwhile are dispatched in the same drain. Everything else is main-thread only.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "src/core/GlobalEventArgs.h"
#include "src/core/IReference.h"
#include "src/core/ReferencePool.h"

namespace core {

/// Subscriptions by event id and a queue of pending events with arguments of type `T`.
template <class T>
class EventPool {
    static_assert(std::is_base_of_v<IReference, T>, "event arguments go back to the reference pool");

public:
    /// A subscriber's handler, called with the sender (null when none, or destroyed before a
    /// queued dispatch) and the argument. Two handlers are equal when they call the same function,
    /// or the same method on the same object; an owner-bound lambda equals only its own copies.
    class Handler {
    public:
        /// A free function taking (sender, argument).
        using Function = void (*)(engine::Object* sender, const T& e);
        /// A lambda or other callable taking (sender, argument).
        using Callable = std::function<void(engine::Object* sender, const T& e)>;

        /// No handler: every pool operation rejects it.
        Handler() = default;
        /// Calls `function`; no handler when it is null.
        Handler(Function function) {
            if (!function) return;
            call_ = function;
            std::memcpy(method_.data(), &function, sizeof function);
        }
        /// Calls `owner->method`; no handler when either is null. An owner that is an engine
        /// object is watched: once it is destroyed the handler is never called.
        template <class C, class D>
        Handler(C* owner, void (D::*method)(engine::Object* sender, const T& e)) {
            Bind(owner, method);
        }
        /// The same for a const method.
        template <class C, class D>
        Handler(C* owner, void (D::*method)(engine::Object* sender, const T& e) const) {
            Bind(owner, method);
        }
        /// Calls `fn` while `owner` exists; no handler when fn is empty. Keep the handler to
        /// unsubscribe it.
        Handler(const engine::Object& owner, Callable fn) {
            if (!fn) return;
            call_ = std::move(fn);
            token_ = NextToken();
            // Only watched, never changed through the handle.
            owner_ = engine::Handle<engine::Object>(const_cast<engine::Object*>(&owner));
            watched_ = true;
        }

        /// True unless this is no handler.
        explicit operator bool() const { return static_cast<bool>(call_); }
        /// False once the watched owner is destroyed.
        bool IsAlive() const { return !watched_ || owner_.Alive(); }
        /// Calls the handler.
        void operator()(engine::Object* sender, const T& e) const { call_(sender, e); }

        /// Same function, or same method on the same (still the same) object.
        friend bool operator==(const Handler& a, const Handler& b) {
            return static_cast<bool>(a) == static_cast<bool>(b) && a.target_ == b.target_ &&
                   a.method_ == b.method_ && a.owner_ == b.owner_ && a.token_ == b.token_;
        }

    private:
        static std::uint64_t NextToken() {
            static std::atomic<std::uint64_t> next{1};
            return next++;
        }

        template <class C, class M>
        void Bind(C* owner, M method) {
            static_assert(std::is_base_of_v<typename MemberClass<M>::Type, C>, "the method belongs to the owner");
            static_assert(sizeof(M) <= sizeof(method_), "method pointer too large");
            if (!owner || !method) return;
            call_ = [owner, method](engine::Object* sender, const T& e) { (owner->*method)(sender, e); };
            if constexpr (std::is_polymorphic_v<C>) {
                target_ = dynamic_cast<const void*>(owner);  // one identity whatever base the owner is seen as
            } else {
                target_ = owner;
            }
            std::memcpy(method_.data(), &method, sizeof method);
            if constexpr (std::is_base_of_v<engine::Object, C>) {
                // Holding the life block also keeps a new object at a reused address from
                // comparing equal to a destroyed one.
                owner_ = engine::Handle<engine::Object>(static_cast<engine::Object*>(owner));
                watched_ = true;
            }
        }

        template <class M>
        struct MemberClass;
        template <class R, class D, class... P>
        struct MemberClass<R (D::*)(P...)> {
            using Type = D;
        };
        template <class R, class D, class... P>
        struct MemberClass<R (D::*)(P...) const> {
            using Type = D;
        };

        std::function<void(engine::Object*, const T&)> call_;
        const void* target_ = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method_{};
        engine::Handle<engine::Object> owner_;
        bool watched_ = false;
        std::uint64_t token_ = 0;  // owner-bound lambdas: which one
    };

    /// An empty pool: no subscriptions, nothing queued.
    EventPool() = default;
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    /// True when `handler` is among the handlers subscribed to `id`.
    bool Check(int id, const Handler& handler) const {
        if (!handler) {
            engine::Log::Error("事件处理方法为空");
            return false;
        }
        const auto found = m_EventHandlers.find(id);
        if (found == m_EventHandlers.end() || found->second.empty()) return false;
        for (const auto& subscribed : found->second) {
            if (subscribed == handler) return true;
        }
        return false;
    }

    /// Adds `handler` after the handlers of `id`; a handler already there is refused.
    void Subscribe(int id, const Handler& handler) {
        if (!handler) {
            engine::Log::Error("事件处理方法为空，无法订阅");
            return;
        }
        auto& handlers = m_EventHandlers[id];
        DropDead(handlers);
        if (!handlers.empty() && Check(id, handler)) {
            engine::Log::Error("要订阅事件的处理方法已存在");
            return;
        }
        handlers.push_back(handler);
    }

    /// Adds `fn` bound to `owner` after the handlers of `id`; it is dropped once the owner is
    /// destroyed. Returns the handler, for Unsubscribe.
    Handler Subscribe(int id, const engine::Object& owner, typename Handler::Callable fn) {
        Handler handler(owner, std::move(fn));
        Subscribe(id, handler);
        return handler;
    }

    /// Removes `handler` from the handlers of `id`; the id's entry stays, possibly empty.
    void Unsubscribe(int id, const Handler& handler) {
        if (!handler) {
            engine::Log::Error("事件处理方法为空，无法取消订阅");
            return;
        }
        const auto found = m_EventHandlers.find(id);
        if (found == m_EventHandlers.end()) return;
        auto& handlers = found->second;
        for (auto it = handlers.begin(); it != handlers.end(); ++it) {
            if (*it == handler) {
                handlers.erase(it);
                return;
            }
        }
    }

    /// Queues the event for the next `Update`; thread-safe.
    void Fire(engine::Object* sender, std::shared_ptr<T> e) {
        if (!e) {
            engine::Log::Error("事件参数为空");
            return;
        }
        Event event(sender, std::move(e));
        const std::lock_guard lock(mutex_);
        m_Events.push_back(std::move(event));
    }

    /// Dispatches the event at once, before returning; main thread only.
    void FireNow(engine::Object* sender, std::shared_ptr<T> e) {
        if (!e) {
            engine::Log::Error("事件参数为空");
            return;
        }
        HandleEvent(sender, e);
    }

    /// Dispatches queued events, oldest first, until the queue is empty; the times are unused.
    void Update(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
        for (;;) {
            std::unique_lock lock(mutex_);
            if (m_Events.empty()) break;
            Event event = std::move(m_Events.front());
            m_Events.pop_front();
            lock.unlock();
            HandleEvent(event.Sender(), event.EventArgs());
        }
    }

    /// Drops every queued event without dispatch.
    void Clear() {
        std::deque<Event> dropped;  // released outside the lock: a destructor may fire
        const std::lock_guard lock(mutex_);
        dropped.swap(m_Events);
    }

    /// Drops queued events and every subscription.
    void Shutdown() {
        Clear();
        m_EventHandlers.clear();
    }

private:
    /// One queued firing.
    class Event {
    public:
        Event(engine::Object* sender, std::shared_ptr<T> e) : sender_(sender), eventArgs_(std::move(e)) {}
        engine::Object* Sender() const { return sender_.Get(); }
        const std::shared_ptr<T>& EventArgs() const { return eventArgs_; }

    private:
        engine::Handle<engine::Object> sender_;
        std::shared_ptr<T> eventArgs_;
    };

    static void DropDead(std::vector<Handler>& handlers) {
        std::erase_if(handlers, [](const Handler& h) { return !h.IsAlive(); });
    }

    void HandleEvent(engine::Object* sender, const std::shared_ptr<T>& e) {
        const int id = e->Id();
        const auto found = m_EventHandlers.find(id);
        if (found != m_EventHandlers.end()) {
            DropDead(found->second);
            if (found->second.empty()) {
                engine::Log::Error("事件没有对应处理方法：" + std::to_string(id));
            } else {
                // Handlers may subscribe and unsubscribe; this dispatch keeps its own list.
                const std::vector<Handler> handlers = found->second;
                for (const auto& handler : handlers) {
                    if (!handler.IsAlive()) continue;
                    try {
                        handler(sender, *e);
                    } catch (const std::exception& ex) {
                        engine::Log::Exception("事件处理方法出错：" + std::to_string(id) + "，" + ex.what());
                    } catch (...) {
                        engine::Log::Exception("事件处理方法出错：" + std::to_string(id));
                    }
                }
            }
        }
        ReferencePool::Release(e);
    }

    std::unordered_map<int, std::vector<Handler>> m_EventHandlers;
    std::deque<Event> m_Events;
    std::mutex mutex_;  // guards m_Events only
};

extern template class EventPool<GlobalEventArgs>;

}  // namespace core
