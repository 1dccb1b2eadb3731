#pragma once
// Objects that the reference pool keeps for reuse.

namespace core {

/// A poolable object: small, made often, and reset instead of freed.
class IReference {
public:
    virtual ~IReference() = default;
    /// Resets the object to its empty state; the pool calls it on every release.
    virtual void Clear() = 0;
};

}  // namespace core
