#pragma once
// The one place the game asks for cloud-archive work: log in, save, load, delete. Requests go to
// the operation object; outcomes come back through seven single-handler events, so the last
// subscriber of an event replaces the one before.
//
// The first live instance is the one in use; a copy made while it lives logs and stays idle.
// Once the instance is destroyed, the next one made takes its place with a fresh operation object.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/archive/ArchiveOpBase.h"

namespace archive {

/// The cloud archive's front, placed in a scene.
class GlobalCloudArchive : public engine::Behaviour {
    LS_COMPONENT(GlobalCloudArchive, engine::Behaviour)
public:
    using ArchiveOpType = ArchiveOpBase::ArchiveOpType;
    /// Handler of an event without argument.
    using CloudArchiveActionDelegate = engine::Callback<>;
    /// Handler of the error event, called with the error code.
    using CloudArchiveAtcion1DelegateInt = engine::Callback<int>;

    /// Error codes of OnUnknownError.
    static constexpr int kErrorLoginFailed = 1;       // the platform did not sign the player in
    static constexpr int kErrorUnknownOperation = 2;  // the pending operation is none of save, load, delete
    static constexpr int kErrorLoadReadFailed = 3;    // the archive to load could not be read
    static constexpr int kErrorSaveUnreadable = 4;    // the saved archive file does not read back as saved
    static constexpr int kErrorNoCloudArchive = 5;    // the scene holds no cloud archive to ask

    /// A login finished, successfully or not.
    CloudArchiveActionDelegate OnAuthenticateDone;
    /// A cloud save finished.
    CloudArchiveActionDelegate OnSaveDone;
    /// A cloud load finished.
    CloudArchiveActionDelegate OnLoadDone;
    /// A delete finished.
    CloudArchiveActionDelegate OnDeleteDone;
    /// An operation is under way.
    CloudArchiveActionDelegate OnOpDoing;
    /// An operation finished.
    CloudArchiveActionDelegate OnOpDone;
    /// An operation failed, with its error code.
    CloudArchiveAtcion1DelegateInt OnUnknownError;

    /// The instance in use, or null.
    static GlobalCloudArchive* Instance();
    /// The same as Instance().
    static GlobalCloudArchive* GetInstance() { return Instance(); }

    /// The operation object; null on an idle copy.
    ArchiveOpBase* GetArchiveOpBase() const { return archiveOp_.get(); }
    /// The pending operation.
    ArchiveOpType GetArchiveOpType() const;
    /// Sets the pending operation (ignored on an idle copy).
    void SetArchiveOpType(ArchiveOpType type);
    /// True when the platform counts the player as signed in.
    bool IsAuthenticatedSuccess() const;
    /// The platform's id of the player; empty when there is none.
    std::string GetPlatformId() const;
    /// Logs in; OnAuthenticateDone follows, at once when already signed in.
    void Authenticate();
    /// Runs the pending operation.
    void ShowSelectUI();
    /// True when a cloud copy waits to replace the main archive file at the next start.
    bool HasCloudArchiveForNextStart() const;

    // Raisers of the seven events, called by the operation object.
    void ChangeAuthenticate() { OnAuthenticateDone(); }
    void ChangeSave() { OnSaveDone(); }
    void ChangeLoad() { OnLoadDone(); }
    void ChangeDelete() { OnDeleteDone(); }
    void ChangeOpDoing() { OnOpDoing(); }
    void ChangeOpDone() { OnOpDone(); }
    void ChangeUnknownError(int errorCode) { OnUnknownError(errorCode); }

protected:
    /// Becomes the instance, or stays an idle copy while another one lives.
    void Awake() override;
    /// The instance prepares its operation object.
    void Start() override;

private:
    static engine::Handle<GlobalCloudArchive> s_Instance;
    std::unique_ptr<ArchiveOpBase> archiveOp_;
};

}  // namespace archive
