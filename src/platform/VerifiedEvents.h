#pragma once
// The outcomes of the identity verification and of the play-time poll, fired through the
// event component.

#include <string>

#include "src/core/GlobalEventArgs.h"

namespace platform {

class VerifiedAdultEventArgs : public core::GlobalEventArgs {
public:
    static int EventId() { return ClassEventId<VerifiedAdultEventArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

class VerifiedUnderageEventArgs : public core::GlobalEventArgs {
public:
    static int EventId() { return ClassEventId<VerifiedUnderageEventArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

class VerifiedFailedEventArgs : public core::GlobalEventArgs {
public:
    static int EventId() { return ClassEventId<VerifiedFailedEventArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

class VerifiedQuitGameArgs : public core::GlobalEventArgs {
public:
    static int EventId() { return ClassEventId<VerifiedQuitGameArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {
        IsOnlineTimeup = false;
        Tips.clear();
    }
    /// True for the daily limit, false for the curfew.
    bool IsOnlineTimeup = false;
    std::string Tips;
};

class VerifiedTipsArgs : public core::GlobalEventArgs {
public:
    static int EventId() { return ClassEventId<VerifiedTipsArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {
        LeftTime = 0;
        IsHoliday = false;
    }
    /// Minutes left today.
    int LeftTime = 0;
    bool IsHoliday = false;
};

}  // namespace platform
