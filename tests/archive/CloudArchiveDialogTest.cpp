// The cloud archive's buttons on a screen: the confirmations, the texts shown in the screen's
// confirm dialog for every outcome, the task counted by a cloud save, and the end of the game
// after a load. Texts come from the shipped English dictionary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SocialPlatform.h"
#include "engine/TemplateReader.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/ArchiveFiles.h"
#include "src/frontend/CloudArchiveEntry.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "src/core/Language.h"
#include "src/core/LocalizationManager.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/XmlLocalizationHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/ExitDialog.h"
#include "src/platform/OskelAppUtil.h"
#include "tests/support/EngineFixture.h"

namespace {

using frontend::CloudArchiveEntry;
using archive::GlobalCloudArchive;
using core::LocalizationUtility;
using engine::GameObject;
using frontend::ConfirmDialog;

// Opens in binary mode so that the bytes compare exactly. A file that cannot be opened reads as an
// empty string.
std::string ReadDisk(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Resolves a key through the lookup installed by InstallEnglishTexts, so expected texts follow the
// dictionary instead of being repeated in each test.
std::string T(const char* key) { return LocalizationUtility::GetValue4(key); }

class CloudArchiveDialogTest : public testsupport::EngineFixture {
protected:
    // The order matters: the engine must exist before objects are created, and the entry needs its
    // controller, and the controller its dialog, before the first frame binds the buttons.
    void SetUp() override {
        core::GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
        MakeEngine(LONGSHOT_RESOURCES_DIR);
        InstallEnglishTexts();
        Facade().LoadGameArchive();

        engine::GameObject::Create("GlobalCloudArchive")->AddComponent<GlobalCloudArchive>();
        GameObject* root = GameObject::Create("UI Root");
        auto* controller = root->AddComponent<frontend::EntryUIController>();
        dialog_ = MakeDialog(root);
        controller->confirmDialog = dialog_;
        entry_ = MakeEntry(root);
        entry_->entryController = controller;
        Step();  // the entry binds its buttons
    }
    void TearDown() override {
        // The lookup captures a raw pointer to the LocalizationManager, which lives in the scene.
        // It is removed before the engine goes down so that no lookup can reach a dead component.
        LocalizationUtility::SetTableLookup(nullptr);
        EngineFixture::TearDown();
        core::GameHelper::ResetForTests();
        platform::OskelAppUtil::ResetForTests();
    }

    void InstallEnglishTexts() {
        auto* texts = GameObject::Create("Texts")->AddComponent<core::LocalizationManager>();
        texts->SetLocalizationHelper(std::make_unique<core::XmlLocalizationHelper>());
        texts->SetLanguage(core::Language::English);
        std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + "/Localization/English/Dictionaries/Default.xml");
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(texts->ParseDictionary(xml));
        // A key missing from the dictionary comes back as the key itself.
        // TheTextsComeFromTheDictionary relies on this to detect a missing entry.
        LocalizationUtility::SetTableLookup([texts](const std::string& key, bool) {
            return texts->HasRawString(key) ? texts->GetRawString(key) : key;
        });
    }
    // Builds the dialog from its shipped template under the given parent. The pointer is not
    // owning: the dialog belongs to the scene.
    ConfirmDialog* MakeDialog(GameObject* parent) {
        const auto* t = Eng().GetResources().Load<engine::Template>("UI/ConfirmDialog");
        return engine::Instantiate(*t, parent)->GetComponent<ConfirmDialog>();
    }
    CloudArchiveEntry* MakeEntry(GameObject* parent) {
        const auto* t = Eng().GetResources().Load<engine::Template>("UI/CloudArchiveEntry");
        return engine::Instantiate(*t, parent)->GetComponent<CloudArchiveEntry>();
    }

    static core::GameHelper& Facade() { return core::GameHelper::Instance(); }
    engine::SocialPlatform& Social() { return engine::SocialPlatform::Current(); }
    // The main archive file in the fixture's data directory. Tests look at it directly on disk to
    // tell whether a save really wrote something.
    std::filesystem::path Main() const { return data_.Path() / "bin_local"; }

    // Raises the click event directly on the button's listener, without pointer input. A button
    // that is not found fails the assertion and returns before the listener is asked for.
    static void Click(GameObject* button) {
        ASSERT_NE(button, nullptr);
        engine::ui::PointerListener::Get(button)->onClick.Raise(button);
    }
    // Needs no frame of its own, because SetUp or an earlier step has already let the entry bind
    // its buttons.
    void ClickEntry(const char* name) { Click(entry_->GetGameObject()->FindChild(name)); }
    // The dialog binds its buttons on its first frame shown.
    void ClickDialog(ConfirmDialog* dialog, const char* name) {
        // This frame runs before the press, not after it. A login started by the press is
        // therefore still unanswered when the helper returns, and the test has to step once more
        // to see the outcome.
        Step();
        Click(dialog->GetGameObject()->FindChild(name));
    }
    void Ok() { ClickDialog(dialog_, "BtnOk"); }
    void Close() { ClickDialog(dialog_, "BtnClose"); }

    // Folds visibility, text and buttons into one string, such as "text [OK] [close]", so a single
    // comparison also catches a button that is shown or missing by mistake. A hidden dialog gives
    // "(hidden)" whatever text it still holds.
    static std::string Shown(const ConfirmDialog* dialog) {
        if (!dialog->GetGameObject()->ActiveSelf()) return "(hidden)";
        std::string text = dialog->content->GetComponent<engine::ui::Label>()->text;
        if (dialog->btnOk->ActiveSelf()) text += " [OK]";
        if (dialog->btnClose->ActiveSelf()) text += " [close]";
        return text;
    }
    std::string Shown() const { return Shown(dialog_); }

    // Gives -1 when the archive has no record of the task, so an expected 0 also proves that the
    // task exists and has not been counted.
    int CloudSaveTask() const {
        const auto* task = Facade().PlayerArchive->TaskDatas().Find(CloudArchiveEntry::kCloudSaveTaskId);
        return task != nullptr ? (*task)->Amount : -1;
    }
    // Counts entries whose whole text matches. Each comparison adds 0 or 1, and longer lines that
    // merely contain the text are not counted.
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& e : log_.Entries()) n += e.text == text;
        return n;
    }
    // Index of the last log line with exactly that text, or -1.
    int LastIndex(const std::string& text) const {
        const auto entries = log_.Entries();
        // The index is signed so that the loop can end below zero. An empty log starts at -1 and
        // skips the loop.
        for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
            if (entries[i].text == text) return i;
        return -1;
    }

    // Both pointers refer to components owned by the scene and are valid only until TearDown ends
    // the engine.
    ConfirmDialog* dialog_ = nullptr;
    CloudArchiveEntry* entry_ = nullptr;
};

TEST_F(CloudArchiveDialogTest, TheTextsComeFromTheDictionary) {
    // One text is pinned word for word to prove that the English dictionary is the one in use. The
    // keys below only have to resolve to something other than themselves.
    EXPECT_EQ(T("TIP_CLOUD_SAVE_LOGIN_ERROR"), "Sign-in failed. Please try again later.");
    for (const char* key : {"TIP_CLOUD_SAVE_SAVE_CONFIRM", "TIP_CLOUD_SAVE_LOAD_CONFIRM", "TIP_CLOUD_SAVE_SAVING",
                            "TIP_CLOUD_SAVE_LOADING", "TIP_CLOUD_SAVE_LOGIN", "TIP_CLOUD_SAVE_LOGIN_DONE",
                            "TIP_CLOUD_SAVE_SAVE_DONE", "TIP_CLOUD_SAVE_LOAD_DONE", "TIP_CLOUD_SAVE_OP_DONE",
                            "TIP_CLOUD_SAVE_OP_ERROR"})
        EXPECT_NE(T(key), key);
}

TEST_F(CloudArchiveDialogTest, ConfirmationsAskFirstAndCloseChangesNothing) {
    ClickEntry("BtnSave");
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_SAVE_CONFIRM") + " [OK] [close]");
    Close();
    EXPECT_EQ(Shown(), "(hidden)");

    ClickEntry("BtnLoad");
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_LOAD_CONFIRM") + " [OK] [close]");
    Close();
    EXPECT_EQ(Shown(), "(hidden)");

    // The game archive was loaded in SetUp but never written, so a main file here could only come
    // from an operation that ran in spite of the close button.
    EXPECT_FALSE(std::filesystem::exists(Main()));
    EXPECT_EQ(Count("保存云存档+"), 0);
    EXPECT_EQ(Count("加载云存档+"), 0);
    EXPECT_EQ(Social().PendingCount(), 0u);
    EXPECT_EQ(CloudSaveTask(), 0);
}

TEST_F(CloudArchiveDialogTest, ASaveShowsItsStagesAndCountsTheTaskOnce) {
    ClickEntry("BtnSave");
    Ok();
    // The login is answered on the next frame; until then the player waits without buttons.
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_LOGIN"));
    // The task is counted when the save is done, not when the player confirms it, so it is still 0
    // while the login is outstanding.
    EXPECT_EQ(CloudSaveTask(), 0);
    Step();
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_SAVE_DONE") + " [OK]");
    EXPECT_EQ(CloudSaveTask(), 1);
    EXPECT_TRUE(std::filesystem::exists(Main()));
    Ok();
    EXPECT_EQ(Shown(), "(hidden)");

    // Signed in, the whole chain runs within the press of OK.
    ClickEntry("BtnSave");
    Ok();
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_SAVE_DONE") + " [OK]");
    EXPECT_EQ(CloudSaveTask(), 2);
    // The log line is checked beside the task amount: two finished saves, two completions, with no
    // extra one from the login stage.
    EXPECT_EQ(Count("OnSaveArchiveDone"), 2);

    // The save started without asking counts the same.
    entry_->SaveCloudArchiveNoDialog();
    // No frame is stepped here: the earlier login still holds, so the save ends within the call
    // and its text is already up.
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_SAVE_DONE") + " [OK]");
    EXPECT_EQ(CloudSaveTask(), 3);
}

TEST_F(CloudArchiveDialogTest, ErrorsShowTheirTextAndCodeAndCountNothing) {
    // Makes the platform refuse the next login. The answer is used up by that login, so the second
    // attempt further down succeeds.
    Social().QueueAnswer(false);
    ClickEntry("BtnSave");
    Ok();
    Step();
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_LOGIN_ERROR") + " code:1 [OK]");
    EXPECT_FALSE(std::filesystem::exists(Main()));
    Ok();
    EXPECT_EQ(Shown(), "(hidden)");

    // Signed in now; the archive holds text the writer refuses, so no file is written.
    Facade().PlayerArchive->RoleData()->NickName = "\xff\xfe";
    ClickEntry("BtnSave");
    Ok();
    Step();
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_OP_ERROR") + " code:4 [OK]");
    EXPECT_FALSE(std::filesystem::exists(Main()));

    // Nothing to load.
    ClickEntry("BtnLoad");
    Ok();
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_OP_ERROR") + " code:3 [OK]");
    Ok();
    EXPECT_EQ(Shown(), "(hidden)");
    // OK after a failed load only hides the dialog. Ending the game is reserved for a load that
    // succeeded.
    EXPECT_EQ(engine::Device::Current().QuitCount(), 0);
    EXPECT_EQ(CloudSaveTask(), 0);
}

TEST_F(CloudArchiveDialogTest, AfterALoadOkSavesThisRunAndEndsTheGame) {
    // Gives the load a main file to read; without one it would end with code 3, as in the test
    // above. The nickname is changed only afterwards, so finding "progress" on disk later proves a
    // second write.
    Facade().SaveArchiveToLocal();
    Facade().PlayerArchive->RoleData()->NickName = "progress";
    ClickEntry("BtnLoad");
    Ok();
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_LOGIN"));
    Step();
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_LOAD_DONE") + " [OK]");
    // The load alone does not end the game. The player first sees the result, and the quit follows
    // the press of OK.
    EXPECT_EQ(engine::Device::Current().QuitCount(), 0);

    Ok();
    EXPECT_EQ(engine::Device::Current().QuitCount(), 1);
    // Nothing was loaded for the next start, so this run's progress is written before the end.
    EXPECT_LT(LastIndex("保存存档+"), LastIndex("Exit Game"));
    const auto stored = archive::ArchiveFiles().ReadArchive(archive::ArchiveFiles::kMainFile);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)["Datas/bin_archive_role"][0]["NickName"], "progress");
}

TEST_F(CloudArchiveDialogTest, AfterALoadThatLeftACloudCopyOkEndsWithoutSaving) {
    Facade().SaveArchiveToLocal();
    const std::string main = ReadDisk(Main());
    Facade().PlayerArchive->RoleData()->NickName = "progress";
    ClickEntry("BtnLoad");
    Ok();
    Step();
    ASSERT_EQ(Shown(), T("TIP_CLOUD_SAVE_LOAD_DONE") + " [OK]");
    // What a download would leave for the next start.
    std::ofstream(data_.Path() / "bin_local_cloud") << main;
    // Taken as a baseline because the test has already saved once. Only a save made by the press
    // of OK would raise the count.
    const int savesBefore = Count("保存存档+");

    Ok();
    EXPECT_EQ(engine::Device::Current().QuitCount(), 1);
    EXPECT_EQ(Count("保存存档+"), savesBefore);
    // The live nickname is "progress" by now, so a save at the end would have changed these bytes.
    EXPECT_EQ(ReadDisk(Main()), main);
}

TEST_F(CloudArchiveDialogTest, TheBattleScreenAndASingleButtonWork) {
    GameObject* battleRoot = GameObject::Create("Battle UI");
    auto* battle = battleRoot->AddComponent<battle_ui::BattleUIController>();
    ConfirmDialog* battleDialog = MakeDialog(battleRoot);
    battle->confirmDialog = battleDialog;
    CloudArchiveEntry* saveOnly = MakeEntry(battleRoot);
    saveOnly->battleController = battle;
    // Cleared before the first frame, when the entry binds its buttons. The button object itself
    // stays in the scene, so it can still be clicked below, but the click must do nothing.
    saveOnly->goBtnLoad.Reset();
    entry_->battleController = battle;  // both set: the front end's dialog wins
    Step();

    Click(saveOnly->GetGameObject()->FindChild("BtnLoad"));
    EXPECT_EQ(Shown(battleDialog), "(hidden)");
    Click(saveOnly->GetGameObject()->FindChild("BtnSave"));
    EXPECT_EQ(Shown(battleDialog), T("TIP_CLOUD_SAVE_SAVE_CONFIRM") + " [OK] [close]");
    // Each entry talks to the dialog of its own controller, so a confirmation on the battle screen
    // leaves the front end's dialog hidden.
    EXPECT_EQ(Shown(), "(hidden)");
    ClickDialog(battleDialog, "BtnOk");
    Step();
    EXPECT_EQ(Shown(battleDialog), T("TIP_CLOUD_SAVE_SAVE_DONE") + " [OK]");
    // Both screens work on the same player archive, so the save from the battle screen counts on
    // the same task.
    EXPECT_EQ(CloudSaveTask(), 1);

    ClickEntry("BtnSave");
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_SAVE_CONFIRM") + " [OK] [close]");
}

TEST_F(CloudArchiveDialogTest, WithoutACloudArchiveTheErrorLeavesAWayOut) {
    // The object goes away with the following frame, so the step is needed before the entry can
    // find no cloud archive.
    World().Destroy(GlobalCloudArchive::Instance()->GetGameObject());
    Step();
    ClickEntry("BtnSave");
    Ok();
    // No step after OK: with nothing to log in through, the error appears within the press. The OK
    // button must be there, or the player would be stuck behind the dialog.
    EXPECT_EQ(Shown(), T("TIP_CLOUD_SAVE_LOGIN_ERROR") + " code:5 [OK]");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "CloudArchiveEntry: the scene holds no GlobalCloudArchive"));
    EXPECT_EQ(CloudSaveTask(), 0);
}

}  // namespace
