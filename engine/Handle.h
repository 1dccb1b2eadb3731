#pragma once
// Weak handles: every reference from one object to another is a Handle.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

/// A weak reference to an object. It reads empty once the target is actually destroyed (at
/// the end of the frame it was destroyed in); until then `PendingDestroy()` tells the request.
/// Equality is identity: two handles are equal when they name the same object (or both none).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// A handle to `object` (null gives an empty handle).
    Handle(T* object) : life_(object ? static_cast<const Object*>(object)->Life() : nullptr) {}
    /// Upcast from a handle of a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : life_(other.Life()) {}

    /// The target, or nullptr once destroyed or when empty.
    T* Get() const {
        if (!life_ || !life_->object) return nullptr;
        return static_cast<T*>(life_->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    /// True while the target exists (also while it is pending destruction).
    bool Alive() const { return life_ && life_->object; }
    explicit operator bool() const { return Alive(); }
    /// True when the target exists and its destruction was requested.
    bool PendingDestroy() const { return Alive() && life_->pendingDestroy; }
    /// Alive and not pending destruction.
    bool Usable() const { return Alive() && !life_->pendingDestroy; }
    /// Drops the reference.
    void Reset() { life_.reset(); }

    /// The shared life block (used by conversions and events).
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.life_ == b.life_; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.Alive(); }

private:
    std::shared_ptr<LifeBlock> life_;
};

/// A checked downcast of a handle; empty when the target is not a `T`.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& h) {
    return Handle<T>(dynamic_cast<T*>(h.Get()));
}

/// The house plan's name for handles.
template <class T>
using Ref = Handle<T>;

}  // namespace engine
