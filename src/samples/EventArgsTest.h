#pragma once
// The sample event argument: one name, fired by the event sample on the space key.

#include <string>

#include "src/core/GlobalEventArgs.h"

namespace samples {

/// A pooled event argument carrying a name.
class EventArgsTest : public core::GlobalEventArgs {
public:
    /// The event id of this class.
    static int EventId() { return ClassEventId<EventArgsTest>(); }
    /// The same id, through the base.
    int Id() const override { return EventId(); }
    /// Sets the name.
    void Fill(std::string name) { m_Name = std::move(name); }
    /// Empties the name; the pool calls it on release.
    void Clear() override { m_Name.clear(); }
    /// The name carried.
    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

}  // namespace samples
