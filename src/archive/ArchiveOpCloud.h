#pragma once
// The cloud-archive operations the game uses. The login goes through the engine's social
// platform; no archive leaves the device: a save writes the main archive file and checks that
// it reads back as the live archive, a load reads the main file without using it, a delete only
// logs. Failures are raised as OnUnknownError with one of GlobalCloudArchive's error codes.

#include <memory>
#include <string>

#include "src/archive/ArchiveOpBase.h"

namespace archive {

/// The platform's cloud-archive operations.
class ArchiveOpCloud : public ArchiveOpBase {
public:
    explicit ArchiveOpCloud(GlobalCloudArchive& owner) : ArchiveOpBase(owner) {}

    /// The platform's signed-in state.
    bool AuthenticatedSuccess() const override;
    /// Signs in through the platform unless already signed in; a login already outstanding is not
    /// asked again. OnAuthenticateDone is raised when it ends, also when it failed.
    void LoginGameService() override;
    /// Clears the pending operation.
    void LoadCloudArchiveLogic() override;
    /// Runs the pending operation, only for a signed-in player.
    void SelectCloudArchive() override;
    /// The platform's local user id; empty while nobody is signed in.
    std::string UserId() const override;

    /// Sets up the platform service once.
    void InitGameService();
    /// The archive was selected: opens it.
    void SelectCloudArchiveResult();
    /// Opens the archive `name`; an empty name becomes the current local time stamp.
    void OpenCloudArchiveInternal(std::string name);
    /// The archive is open: runs the pending operation, raising error 2 for an unknown one.
    void OpenCloudArchiveResultInternal();
    /// Runs the pending save, load or delete; false for any other value.
    bool CloudArchiveOpProcess();
    /// Writes the main archive file and checks it reads back as the live archive (else error 4).
    void SaveCloudArchiveInternal();
    /// The save finished: raises OnSaveDone.
    void SaveCloudArchive();
    /// Runs the load.
    void LoadCloudArchiveInternal();
    /// Reads the main file (or the backup) without using it: OnLoadDone, or error 3 when it fails.
    void LoadCloudArchiveComplete();
    /// Only logs: there is no cloud copy to remove.
    void DeleteCloudArchiveInternal();

private:
    // True when the main file decrypts and parses to exactly the live archive.
    static bool MainFileHoldsLiveArchive();

    // The platform may answer after this object is gone; its callback checks this first.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace archive
