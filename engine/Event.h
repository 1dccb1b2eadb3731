#pragma once
// Events with ordered, snapshot dispatch, and single-handler callbacks.
//
// Rules:
// - `Raise` calls handlers in the order they were added, over a snapshot taken when the raise
//   starts: a handler added during the raise is not called by it; one removed during it is
//   still called. Raises may nest.
// - A handler added with an owner, `Add(component, &C::Method)` or `Add(*owner, lambda)`, is
//   skipped once the owner is gone (destroyed at the end of the frame of its Destroy) and
//   dropped at the next Add or Raise; Count and Empty never see it. The member form is
//   identified by the pair (owner, member), the lambda form by its connection.
// - A bare lambda (`Add(fn)`) that captures `this` is called as long as the event lives: when
//   the event outlives the subscriber, remove it in the subscriber's `OnDestroy`, or bind it to
//   the subscriber with the owner form instead.
// - `Remove` drops the LAST matching entry, so a handler added twice is called twice and needs
//   two removals.
// - Exceptions thrown by handlers propagate to the raiser.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

/// Token returned by `Event::Add`, used to remove that handler.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::uint64_t id) : id_(id) {}
    /// The token's id; 0 means none.
    std::uint64_t Id() const { return id_; }
    bool Valid() const { return id_ != 0; }
    friend bool operator==(const Connection&, const Connection&) = default;

private:
    std::uint64_t id_ = 0;
};

namespace detail {
std::uint64_t NextConnectionId();

/// Identity of a (owner, member function) pair.
struct HandlerIdentity {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};
    bool operator==(const HandlerIdentity&) const = default;
};

template <class M>
HandlerIdentity MakeIdentity(const void* owner, M member) {
    static_assert(sizeof(M) <= 2 * sizeof(void*), "member pointer too large");
    HandlerIdentity id;
    id.owner = owner;
    std::memcpy(id.member.data(), &member, sizeof(M));
    return id;
}
}  // namespace detail

/// A multicast event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a free handler; keep the connection to remove it.
    Connection Add(Handler fn) {
        DropDead();
        auto e = std::make_shared<Entry>();
        e->id = detail::NextConnectionId();
        e->fn = std::move(fn);
        entries_.push_back(e);
        return Connection(e->id);
    }

    /// Adds `fn` bound to `owner`: skipped and dropped once the owner is destroyed.
    Connection Add(const Object& owner, Handler fn) {
        DropDead();
        auto e = std::make_shared<Entry>();
        e->id = detail::NextConnectionId();
        e->fn = std::move(fn);
        e->owner = owner.Life();
        entries_.push_back(e);
        return Connection(e->id);
    }

    /// Adds `owner->member`; skipped and dropped once the owner is destroyed.
    template <class C, class R, class... P>
    Connection Add(C* owner, R (C::*member)(P...)) {
        DropDead();
        auto e = std::make_shared<Entry>();
        e->id = detail::NextConnectionId();
        e->fn = [owner, member](Args... a) { (owner->*member)(a...); };
        e->identity = detail::MakeIdentity(owner, member);
        e->hasIdentity = true;
        if constexpr (std::is_base_of_v<Object, C>) e->owner = static_cast<const Object*>(owner)->Life();
        entries_.push_back(e);
        return Connection(e->id);
    }

    /// Removes the handler added with that token; false when not found.
    bool Remove(Connection c) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->id == c.Id()) {
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    /// Removes the last handler added as `owner->member`; false when none matches.
    template <class C, class R, class... P>
    bool Remove(C* owner, R (C::*member)(P...)) {
        const auto id = detail::MakeIdentity(owner, member);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->hasIdentity && (*it)->identity == id) {
                entries_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    /// Replaces every handler with `fn` (none when fn is empty).
    void Set(Handler fn) {
        entries_.clear();
        if (fn) Add(std::move(fn));
    }

    /// Calls every handler of the snapshot, in add order.
    template <class... A>
    void Raise(A&&... args) const {
        if (entries_.empty()) return;
        DropDead();
        // Most events have one handler and many are raised every frame: its snapshot is one
        // held entry, not a copied list.
        if (entries_.size() == 1) {
            const auto only = entries_.front();
            if (!only->Dead()) only->fn(args...);
            return;
        }
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->Dead()) continue;
            e->fn(args...);
        }
    }
    template <class... A>
    void operator()(A&&... args) const { Raise(std::forward<A>(args)...); }

    /// True when no handler is held (those of destroyed owners do not count).
    bool Empty() const { return Count() == 0; }
    /// Number of handlers held (those of destroyed owners do not count).
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e->Dead() ? 0 : 1;
        return n;
    }
    /// Removes every handler.
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::uint64_t id = 0;
        Handler fn;
        detail::HandlerIdentity identity;
        bool hasIdentity = false;
        std::shared_ptr<LifeBlock> owner;
        bool Dead() const { return owner && !owner->object; }
    };
    // A raise drops dead entries too, so the list is mutable; a raise in progress keeps its
    // own snapshot.
    void DropDead() const {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->Dead(); });
    }
    mutable std::vector<std::shared_ptr<Entry>> entries_;
};

/// Holds at most one handler. Assigning replaces it; calling it empty does nothing.
template <class... Args>
class Callback {
public:
    using Handler = std::function<void(Args...)>;

    Callback() = default;
    Callback(Handler fn) : fn_(std::move(fn)) {}
    Callback& operator=(Handler fn) {
        fn_ = std::move(fn);
        return *this;
    }

    /// Calls the handler if there is one.
    template <class... A>
    void operator()(A&&... args) const {
        if (fn_) fn_(std::forward<A>(args)...);
    }
    /// True when a handler is set.
    explicit operator bool() const { return static_cast<bool>(fn_); }
    /// Drops the handler.
    void Reset() { fn_ = nullptr; }

private:
    Handler fn_;
};

}  // namespace engine
