#pragma once
// The operation object behind the cloud archive: what a login, a save, a load and a delete do on
// one platform. This base form does no work: it counts as signed in and reports every operation
// as finished; ArchiveOpCloud is the form the game uses.

#include <string>

namespace archive {

class GlobalCloudArchive;

/// One platform's cloud-archive operations.
class ArchiveOpBase {
public:
    /// The operation run when the archive is selected.
    enum class ArchiveOpType { Invalid = 0, Save = 1, Load = 2, Delete = 3 };

    /// `owner` raises the events; it outlives this object.
    explicit ArchiveOpBase(GlobalCloudArchive& owner) : owner_(owner) {}
    virtual ~ArchiveOpBase() = default;
    ArchiveOpBase(const ArchiveOpBase&) = delete;
    ArchiveOpBase& operator=(const ArchiveOpBase&) = delete;

    /// The pending operation; set by the caller before the login, kept after the operation.
    ArchiveOpType ArchiveOperateType = ArchiveOpType::Invalid;
    /// The platform service has been initialised.
    bool IsInitialized = false;
    /// A platform login is outstanding.
    bool IsLoggingIn = false;

    /// True when the platform counts the player as signed in.
    virtual bool AuthenticatedSuccess() const { return true; }
    /// Reports the login as done.
    virtual void ChangeAuthenticateCb();
    /// Logs in; OnAuthenticateDone reports the end of it.
    virtual void LoginGameService();
    /// Prepares the platform's logic; called when the cloud archive starts.
    virtual void LoadCloudArchiveLogic() {}
    /// Runs the pending operation.
    virtual void SelectCloudArchive();
    /// The platform's id of the player.
    virtual std::string UserId() const { return "test-user"; }

    /// The operation's name as log lines show it ("Save"; a value out of range in decimal).
    static std::string OpName(ArchiveOpType type);

protected:
    GlobalCloudArchive& owner_;
};

}  // namespace archive
