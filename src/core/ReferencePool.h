#pragma once
// The process-wide pool of reusable objects, one free list per class.
//
// Rules:
// - A collection is keyed by its class's full name and made on first use; it stays until
//   `ClearAll`.
// - A released object is cleared and filed under its own class; it comes back first in, first out.
// - An object released while it is already free is refused with an error line.
// - Every operation is thread-safe; the table's lock is never taken while a collection's is held.

#include <memory>
#include <string>

#include "src/core/IReference.h"
#include "src/core/ReferenceCollection.h"
#include "src/core/ReferenceType.h"

namespace core {

/// Hands out and takes back poolable objects, so that classes made often reuse a few objects.
class ReferencePool {
public:
    /// Static only.
    ReferencePool() = delete;

    /// Number of collections in the table: one per class used since the last `ClearAll`.
    static int Count();
    /// Empties every collection, then the table itself.
    static void ClearAll();

    /// A free `T` if one was released, else a new `T`.
    template <class T>
    static std::shared_ptr<T> Acquire() {
        return GetReferenceCollection(ReferenceType::Of<T>().FullName())->template Acquire<T>();
    }
    /// The same for a class given at run time.
    static std::shared_ptr<IReference> Acquire(const ReferenceType& referenceType);

    /// Clears the object and files it under its own class for reuse; nothing given logs an error.
    static void Release(const std::shared_ptr<IReference>& reference);

    /// Makes `count` new objects of `T` and puts them into its collection.
    template <class T>
    static void Add(int count) {
        GetReferenceCollection(ReferenceType::Of<T>().FullName())->template Add<T>(count);
    }
    /// Drops up to `count` free objects of `T`.
    template <class T>
    static void Remove(int count) {
        GetReferenceCollection(ReferenceType::Of<T>().FullName())->Remove(count);
    }
    /// Drops every free object of `T`.
    template <class T>
    static void RemoveAll() {
        GetReferenceCollection(ReferenceType::Of<T>().FullName())->RemoveAll();
    }

private:
    static std::shared_ptr<ReferenceCollection> GetReferenceCollection(const std::string& fullName);
};

}  // namespace core
