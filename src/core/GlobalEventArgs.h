#pragma once
// Base of the argument objects carried by the event component.

#include "src/core/IReference.h"

namespace core {

/// The argument of one event. A concrete class gives its event id and clears its own fields:
///
///     class VideoResultEventArgs : public core::GlobalEventArgs {
///     public:
///         static int EventId() { return ClassEventId<VideoResultEventArgs>(); }
///         int Id() const override { return EventId(); }
///         void Clear() override { success = false; }
///         bool success = false;
///     };
class GlobalEventArgs : public IReference {
public:
    /// The event id of this object's class.
    virtual int Id() const = 0;

    /// The event id of argument class `T`: drawn once, on first use, from a process-wide counter.
    /// Ids are only compared within one run and never stored.
    template <class T>
    static int ClassEventId() {
        static const int id = NextEventId();
        return id;
    }

private:
    static int NextEventId();
};

}  // namespace core
