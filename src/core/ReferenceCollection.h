#pragma once
// The free list of one poolable class.

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "src/core/IReference.h"
#include "src/core/ReferenceType.h"

namespace core {

/// Free objects of one class, handed out first in, first out. Every operation is thread-safe.
class ReferenceCollection {
public:
    /// An empty collection for the class of that full name (used in log lines).
    explicit ReferenceCollection(std::string fullName);
    ReferenceCollection(const ReferenceCollection&) = delete;
    ReferenceCollection& operator=(const ReferenceCollection&) = delete;

    /// The oldest free object, else a new `T`.
    template <class T>
    std::shared_ptr<T> Acquire() {
        // The table files objects by their own class, so a free object is always a T.
        if (auto free = std::dynamic_pointer_cast<T>(TakeFirst())) return free;
        return std::make_shared<T>();
    }
    /// The oldest free object, else a new one of `referenceType`.
    std::shared_ptr<IReference> Acquire(const ReferenceType& referenceType);

    /// Clears the object and appends it to the free list; an object already free is refused.
    void Release(const std::shared_ptr<IReference>& reference);

    /// Appends `count` new objects of `T` (none for a count of 0 or less).
    template <class T>
    void Add(int count) {
        Add(ReferenceType::Of<T>(), count);
    }
    /// Appends `count` new objects of `referenceType`.
    void Add(const ReferenceType& referenceType, int count);

    /// Drops up to `count` free objects, oldest first.
    void Remove(int count);
    /// Drops every free object.
    void RemoveAll();

    /// The full name of the class this collection holds.
    const std::string& FullName() const { return fullName_; }

private:
    std::shared_ptr<IReference> TakeFirst();
    bool IsFree(const IReference* reference) const;  // call under mutex_

    const std::string fullName_;
    mutable std::mutex mutex_;  // guards m_References
    std::deque<std::shared_ptr<IReference>> m_References;
};

}  // namespace core
