/*
 * Leads a cloud save or load from the button press to its final message. A click binds the
 * confirmation's OK, OK sets the operation type on the GlobalCloudArchive, and CloudArchiveProcess
 * subscribes this entry's handlers and starts the login. When the login ends, ShowSelectUI carries
 * the flow on, and the later callbacks report back through the dialog. The operation type lives in
 * the cloud object, so it has to be set before CloudArchiveProcess runs. Waiting texts are shown
 * without buttons, so a flow must end in a message that has one.
 */
#include "src/frontend/CloudArchiveEntry.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/Localize.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/platform/OskelAppUtil.h"

namespace frontend {

LS_REGISTER_COMPONENT(CloudArchiveEntry, "frontend.CloudArchiveEntry") {
    t.Field("entryController", &CloudArchiveEntry::entryController);
    t.Field("battleController", &CloudArchiveEntry::battleController);
    t.Field("goBtnSave", &CloudArchiveEntry::goBtnSave);
    t.Field("goBtnLoad", &CloudArchiveEntry::goBtnLoad);
}

namespace {

using archive::GlobalCloudArchive;
using engine::GameObject;

}  // namespace

void CloudArchiveEntry::Start() {
    // Handlers reach the entry through a handle: a dialog or the platform may answer after it is gone.
    engine::Handle<CloudArchiveEntry> self(this);
    if (GameObject* b = goBtnSave.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([self](GameObject* button) {
            if (CloudArchiveEntry* e = self.Get()) e->OnBtnCloudArchiveSaveClick(button);
        });
    if (GameObject* b = goBtnLoad.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([self](GameObject* button) {
            if (CloudArchiveEntry* e = self.Get()) e->OnBtnCloudArchiveLoadClick(button);
        });
}

ConfirmDialog* CloudArchiveEntry::GetConfirmDialog() const {
    // A front end controller that is set decides alone: if it has no dialog the result is null,
    // and the battle controller is not asked.
    if (EntryUIController* entry = entryController.Get()) return entry->GetConfirmDialog();
    if (battle_ui::BattleUIController* battle = battleController.Get()) return battle->GetConfirmDialog();
    return nullptr;
}

void CloudArchiveEntry::ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose) {
    // Picks the controller in the same order as GetConfirmDialog, so that a handler bound through
    // that method and the text shown here belong to the same screen.
    if (EntryUIController* entry = entryController.Get()) {
        entry->ShowConfirmDialog(content, showBtnOk, showBtnClose, false);
    } else if (battle_ui::BattleUIController* battle = battleController.Get()) {
        battle->ShowConfirmDialog(content, showBtnOk, showBtnClose, false);
    } else {
        engine::Log::Warning("CloudArchiveEntry: no screen controller is set; nothing can be shown");
    }
}

void CloudArchiveEntry::OnBtnCloudArchiveSaveClick(GameObject* /*button*/) {
    engine::Handle<CloudArchiveEntry> self(this);
    // Bound before the dialog is shown, so OK has its handler from the first moment. Assigning
    // also replaces a handler still left from an earlier prompt.
    if (ConfirmDialog* dialog = GetConfirmDialog())
        dialog->OnOkBtnClick = [self](GameObject* b) {
            if (CloudArchiveEntry* e = self.Get()) e->CloudArchiveSaveEvent(b);
        };
    ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_SAVE_CONFIRM"), true, true);
}

void CloudArchiveEntry::OnBtnCloudArchiveLoadClick(GameObject* /*button*/) {
    engine::Handle<CloudArchiveEntry> self(this);
    if (ConfirmDialog* dialog = GetConfirmDialog())
        dialog->OnOkBtnClick = [self](GameObject* b) {
            if (CloudArchiveEntry* e = self.Get()) e->CloudArchiveLoadEvent(b);
        };
    ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_LOAD_CONFIRM"), true, true);
}

void CloudArchiveEntry::CloudArchiveSaveEvent(GameObject* /*button*/) {
    // Clears the handler so that OK on a later notice, such as the save-done text, cannot start
    // the save again. A dialog that binds one prompt has already dropped it before this call; the
    // reset matters for one that keeps its callbacks.
    if (ConfirmDialog* dialog = GetConfirmDialog()) dialog->OnOkBtnClick.Reset();
    ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_SAVING"), false, false);
    SaveCloudArchiveNoDialog();
}

void CloudArchiveEntry::CloudArchiveLoadEvent(GameObject* /*button*/) {
    if (ConfirmDialog* dialog = GetConfirmDialog()) dialog->OnOkBtnClick.Reset();
    ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_LOADING"), false, false);
    // With no cloud object the type is not set, and CloudArchiveProcess below ends the flow with
    // an error message.
    if (GlobalCloudArchive* cloud = GlobalCloudArchive::Instance())
        cloud->SetArchiveOpType(GlobalCloudArchive::ArchiveOpType::Load);
    CloudArchiveProcess();
}

// Only the question is left out: CloudArchiveProcess and its callbacks still show their texts in
// the dialog. The confirmed save passes through here as well, so both ways share one path.
void CloudArchiveEntry::SaveCloudArchiveNoDialog() {
    if (GlobalCloudArchive* cloud = GlobalCloudArchive::Instance())
        cloud->SetArchiveOpType(GlobalCloudArchive::ArchiveOpType::Save);
    CloudArchiveProcess();
}

void CloudArchiveEntry::CloudArchiveProcess() {
    GlobalCloudArchive* cloud = GlobalCloudArchive::Instance();
    if (cloud == nullptr) {
        // Without it the waiting text would stay up with no button to leave it.
        engine::Log::Error("CloudArchiveEntry: the scene holds no GlobalCloudArchive");
        OnUnknownError(GlobalCloudArchive::kErrorNoCloudArchive);
        return;
    }
    engine::Handle<CloudArchiveEntry> self(this);
    // Builds a callback without arguments that reaches one member through the handle, so an answer
    // that comes after this entry is gone does nothing. OnUnknownError carries a code and
    // therefore has its own lambda.
    auto forward = [self](void (CloudArchiveEntry::*handler)()) {
        return [self, handler] {
            if (CloudArchiveEntry* e = self.Get()) (e->*handler)();
        };
    };
    // The callbacks are assigned, not added, so a second run does not double the calls, and the
    // entry that started last receives the answers.
    cloud->OnAuthenticateDone = forward(&CloudArchiveEntry::OnAuthenticateDone);
    cloud->OnSaveDone = forward(&CloudArchiveEntry::OnSaveDone);
    cloud->OnLoadDone = forward(&CloudArchiveEntry::OnLoadDone);
    cloud->OnDeleteDone = forward(&CloudArchiveEntry::OnDeleteDone);
    cloud->OnOpDoing = forward(&CloudArchiveEntry::OnOpDoing);
    cloud->OnOpDone = forward(&CloudArchiveEntry::OnOpDone);
    cloud->OnUnknownError = [self](int code) {
        if (CloudArchiveEntry* e = self.Get()) e->OnUnknownError(code);
    };
    // Shown before Authenticate: an answer given during that call has to replace this text, not be
    // replaced by it.
    ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_LOGIN"), false, false);
    cloud->Authenticate();
}

void CloudArchiveEntry::ExitGame(GameObject* /*button*/) {
    // A missing cloud object counts as no waiting copy, so the local archive is saved in that case
    // too.
    const GlobalCloudArchive* cloud = GlobalCloudArchive::Instance();
    // Ending without a save is right only when a loaded copy replaces the archive at the next
    // start; otherwise the progress of this run would be lost.
    if (cloud == nullptr || !cloud->HasCloudArchiveForNextStart()) core::GameHelper::Instance().SaveArchiveToLocal();
    platform::OskelAppUtil::Exit();
}

void CloudArchiveEntry::OnAuthenticateDone() {
    engine::Log::Warning("OnAuthenticateDone");
    GlobalCloudArchive* cloud = GlobalCloudArchive::Instance();
    if (cloud == nullptr) return;
    // A failed login is reported by the operation as an error; it is not shown as done first.
    if (cloud->IsAuthenticatedSuccess()) ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_LOGIN_DONE"), false, false);
    // Called after a failed login as well, because the failure is reported from there; returning
    // early would leave the login text up without a button.
    cloud->ShowSelectUI();
}

void CloudArchiveEntry::OnSaveDone() {
    engine::Log::Info("OnSaveArchiveDone");
    // The task counts here, on the report that the save is done, so a save that was merely started
    // adds nothing. Without a player archive the count is skipped and the message still appears.
    if (const auto& pa = core::GameHelper::Instance().PlayerArchive) pa->UpdateTaskInfo1(kCloudSaveTaskId, 1);
    ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_SAVE_DONE"), true, false);
}

void CloudArchiveEntry::OnLoadDone() {
    engine::Handle<CloudArchiveEntry> self(this);
    // The notice offers no close button, so OK, and with it ExitGame, is the one button that
    // leaves it.
    if (ConfirmDialog* dialog = GetConfirmDialog())
        dialog->OnOkBtnClick = [self](GameObject* b) {
            if (CloudArchiveEntry* e = self.Get()) e->ExitGame(b);
        };
    ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_LOAD_DONE"), true, false);
}

void CloudArchiveEntry::OnUnknownError(int code) {
    const GlobalCloudArchive* cloud = GlobalCloudArchive::Instance();
    // Without a cloud object this is false, so the login text is used; that is the case when
    // CloudArchiveProcess passes kErrorNoCloudArchive. A code of 7, for example, ends the message
    // with " code:7".
    const bool signedIn = cloud != nullptr && cloud->IsAuthenticatedSuccess();
    // A player who is not signed in failed at the login; one who is failed in the operation.
    const char* key = signedIn ? "TIP_CLOUD_SAVE_OP_ERROR" : "TIP_CLOUD_SAVE_LOGIN_ERROR";
    ShowConfirmDialog(core::Localize(key) + " code:" + std::to_string(code), true, false);
}

void CloudArchiveEntry::OnOpDoing() {
    const GlobalCloudArchive* cloud = GlobalCloudArchive::Instance();
    if (cloud == nullptr) return;
    switch (cloud->GetArchiveOpType()) {
        case GlobalCloudArchive::ArchiveOpType::Load:
            engine::Log::Info("存档加载中.....");
            ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_LOADING"), false, false);
            break;
        case GlobalCloudArchive::ArchiveOpType::Save:
            engine::Log::Info("存档保存中.....");
            ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_SAVING"), false, false);
            break;
        // For another operation type the dialog keeps the text it has.
        default: break;
    }
}

void CloudArchiveEntry::OnOpDone() { ShowConfirmDialog(core::Localize("TIP_CLOUD_SAVE_OP_DONE"), true, false); }

void CloudArchiveEntry::OnDeleteDone() { engine::Log::Info("尚未使用此回调！"); }

}  // namespace frontend
