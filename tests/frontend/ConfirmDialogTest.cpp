// The shared confirm dialog: what EnterShow writes and keeps, the video icon, the OK text, and
// the one-prompt binding of the controller's dialog against a page's own dialog.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "src/core/LocalizationUtility.h"
#include "src/frontend/ConfirmDialog.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/PanelStatus.h"
#include "tests/frontend/MenuFixture.h"

namespace {

using frontend::ConfirmDialog;
using engine::GameObject;

// Plays the shared dialog of a freshly made menu through EnterShow, ShowDialog and the
// controller's ShowConfirmDialog, then reads back its labels, active flags and callbacks. SetUp
// builds the menu and keeps the controller's dialog in dialog_, which the helpers and most tests
// read. Presses go through real clicks, and these need a frame to have run after the dialog is
// shown. Handlers are therefore bound first, the prompt is shown next and the button is pressed
// last. Two tests use other dialogs for contrast: a bare one without buttons, and the energy
// dialog that belongs to a page.
class ConfirmDialogTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        MakeMenu();
        dialog_ = controller_->GetConfirmDialog();
        // A fatal failure in SetUp keeps the test body from running, so the tests use dialog_
        // without a null check.
        ASSERT_NE(dialog_, nullptr);
    }
    // Presses a button of a shown dialog; it binds its buttons on its first frame.
    void Press(ConfirmDialog* dialog, const char* button) {
        Step();
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // runs on to its next line.
        ASSERT_TRUE(dialog->GetGameObject()->ActiveInHierarchy());
        // The text is compared, not the pointer, and anything other than "OK" means the close
        // button.
        GameObject* b = button == std::string("OK") ? dialog->goOkBtn.Get() : dialog->goCloseBtn.Get();
        ASSERT_TRUE(D().Click(b->GetPath()));
    }
    static std::string Title(const ConfirmDialog* d) { return d->titleLabel->text; }
    static std::string Content(const ConfirmDialog* d) { return d->contentLabel->text; }
    // Counts hidden icons too, so a second icon made by a later show would be noticed even while
    // inactive.
    int IconsOnOk() const {
        int n = 0;
        for (GameObject* child : dialog_->goOkBtn->GetChildren()) n += child->GetName() == "VideoIcon";
        return n;
    }

    ConfirmDialog* dialog_ = nullptr;
};

TEST_F(ConfirmDialogTest, EnterShowAsATable) {
    struct Case {
        const char* title;
        const char* content;
        bool ok, close, icon;
        const char* shownTitle;
        const char* shownContent;
    };
    // The rows run in order on one dialog and build on each other: an empty title or content keeps
    // what an earlier row wrote. Row 2 still shows "First", and row 4 keeps "New title" from row 3
    // and "Second text" from row 2. Reordering the rows changes the expected texts.
    const Case cases[] = {
        {"First", "Hello", true, true, false, "First", "Hello"},
        {"", "Second text", true, false, true, "First", "Second text"},
        {"New title", "", false, true, false, "New title", "Second text"},
        {"", "", false, false, true, "New title", "Second text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + "/" + c.content);
        dialog_->EnterShow(c.title, c.content, c.ok, c.close, c.icon);
        EXPECT_TRUE(dialog_->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Title(dialog_), c.shownTitle);
        EXPECT_EQ(Content(dialog_), c.shownContent);
        EXPECT_EQ(dialog_->goOkBtn->ActiveSelf(), c.ok);
        EXPECT_EQ(dialog_->goCloseBtn->ActiveSelf(), c.close);
        ASSERT_NE(dialog_->videoIcon.Get(), nullptr);
        EXPECT_EQ(dialog_->videoIcon->ActiveSelf(), c.icon);
        EXPECT_EQ(IconsOnOk(), 1);
    }
    // With the flags left out, both buttons show and the icon stays hidden.
    dialog_->EnterShow("T", "C");
    EXPECT_TRUE(dialog_->goOkBtn->ActiveSelf());
    EXPECT_TRUE(dialog_->goCloseBtn->ActiveSelf());
    EXPECT_FALSE(dialog_->videoIcon->ActiveSelf());
    // ShowDialog differs from the two-argument EnterShow in hiding OK, so the prompt can only be
    // closed.
    dialog_->ShowDialog("T", "C");
    EXPECT_FALSE(dialog_->goOkBtn->ActiveSelf());
    EXPECT_TRUE(dialog_->goCloseBtn->ActiveSelf());
    EXPECT_EQ(IconsOnOk(), 1);
}

TEST_F(ConfirmDialogTest, TheVideoIconIsMadeOnFirstShowAskedForOrNot) {
    EXPECT_EQ(dialog_->videoIcon.Get(), nullptr);
    // The icon is not asked for here, yet it must exist afterwards, inactive. The later show with
    // the flag set has to turn on this same object instead of making another.
    dialog_->EnterShow("", "text", true, true, false);
    GameObject* icon = dialog_->videoIcon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetParent(), dialog_->goOkBtn.Get());
    EXPECT_FALSE(icon->ActiveSelf());
    const engine::Transform* t = icon->GetTransform();
    EXPECT_EQ(t->GetLocalPosition(), engine::Vec3(92, 22, 0));
    EXPECT_EQ(t->GetLocalScale(), engine::Vec3(1, 1, 1));
    const engine::Quat r = t->GetLocalRotation();
    // The components are compared one by one with a tolerance for float rounding. The negated
    // quaternion would be the same rotation but would fail here.
    const engine::Quat expected = engine::Quat::Euler(1, 1, 1);
    EXPECT_NEAR(r.x, expected.x, 1e-6f);
    EXPECT_NEAR(r.y, expected.y, 1e-6f);
    EXPECT_NEAR(r.z, expected.z, 1e-6f);
    EXPECT_NEAR(r.w, expected.w, 1e-6f);
    dialog_->EnterShow("", "text", true, true, true);
    EXPECT_EQ(dialog_->videoIcon.Get(), icon);
    EXPECT_TRUE(icon->ActiveSelf());
}

TEST_F(ConfirmDialogTest, WithoutAnOkButtonTheIconIsSkippedWithOneLine) {
    GameObject* bare = GameObject::Create("Bare");
    // Starts inactive, so the ActiveSelf check below proves that EnterShow switched the object on.
    bare->SetActive(false);
    auto* dialog = bare->AddComponent<ConfirmDialog>();
    D().GetLog().Clear();
    dialog->EnterShow("title", "content", true, true, true);
    EXPECT_TRUE(bare->ActiveSelf());
    EXPECT_EQ(dialog->videoIcon.Get(), nullptr);
    EXPECT_EQ(Count("ConfirmDialog: no goOkBtn, the video icon is skipped"), 1);
    // The missing labels and close button must add no warning of their own: the icon line is the
    // only entry at this level.
    EXPECT_EQ(D().GetLog().CountAtLeast(engine::LogLevel::Warning), 1);
}

TEST_F(ConfirmDialogTest, TheOkTextFollowsTheBuyFlagAndBothDictionariesHoldIt) {
    // The third pass returns to false to prove that the text is written on each show and does not
    // stick at the buy text.
    for (bool buy : {false, true, false}) {
        dialog_->Bool1009 = buy;
        dialog_->EnterShow("", "text");
        EXPECT_EQ(dialog_->okLabel->text, core::LocalizationUtility::GetValue4(buy ? "TIP_BTN_BUY" : "TIP_BTN_OK"));
    }
    // The loop above compares the label with the same lookup, so it can't tell whether an entry
    // exists. Here the raw XML is searched for the key, as in Key="TIP_BTN_OK". A file that can't
    // be opened gives an empty text and fails as well.
    for (const char* language : {"English", "ChineseSimplified"}) {
        const std::string file = std::string("/Localization/") + language + "/Dictionaries/Default.xml";
        std::ifstream in(std::string(LONGSHOT_RESOURCES_DIR) + file);
        std::stringstream xml;
        xml << in.rdbuf();
        for (const char* key : {"TIP_BTN_OK", "TIP_BTN_BUY"})
            EXPECT_NE(xml.str().find(std::string("Key=\"") + key + "\""), std::string::npos) << language << " " << key;
    }
}

TEST_F(ConfirmDialogTest, OkAndCloseHideBeforeTheirCallback) {
    std::vector<std::string> calls;
    // The handler records whether the dialog was still active when called, so a plain "ok" proves
    // that hiding came first.
    dialog_->OnOkBtnClick = [&](GameObject* d) { calls.push_back(d->ActiveSelf() ? "ok while shown" : "ok"); };
    dialog_->OnCloseBtnClick = [&](GameObject* d) { calls.push_back(d->ActiveSelf() ? "close while shown" : "close"); };
    controller_->ShowConfirmDialog("first");
    Press(dialog_, "OK");
    // Bound again because handlers on the shared dialog last for one prompt, and the first prompt
    // has ended.
    dialog_->OnCloseBtnClick = [&](GameObject* d) { calls.push_back(d->ActiveSelf() ? "close while shown" : "close"); };
    controller_->ShowConfirmDialog("second");
    Press(dialog_, "close");
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "close"}));
    EXPECT_FALSE(dialog_->GetGameObject()->ActiveSelf());
}

TEST_F(ConfirmDialogTest, TheSharedDialogBindsForOnePrompt) {
    int saves = 0;
    int loads = 0;
    // A prompt bound and then closed leaves no handler for the next.
    dialog_->OnOkBtnClick = [&](GameObject*) { ++saves; };
    controller_->ShowConfirmDialog("Save?");
    Press(dialog_, "close");
    controller_->ShowConfirmDialog("A notice");
    Press(dialog_, "OK");
    EXPECT_EQ(saves, 0);

    // A handler that binds the next prompt inside its own call keeps that binding.
    dialog_->OnOkBtnClick = [&](GameObject*) {
        ++saves;
        // Replaces the handler while it is running. The binding survives only if the dialog lets
        // go of the old handler before calling it; clearing afterwards would wipe this one and
        // leave loads at 0.
        dialog_->OnOkBtnClick = [&](GameObject*) { ++loads; };
        controller_->ShowConfirmDialog("Load too?");
    };
    controller_->ShowConfirmDialog("Save?");
    Press(dialog_, "OK");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Content(dialog_), "Load too?");
    // Relies on hiding before the callback: hiding after it would close the prompt that the
    // handler has just opened.
    EXPECT_TRUE(dialog_->GetGameObject()->ActiveSelf());
    Press(dialog_, "OK");
    EXPECT_EQ(loads, 1);
    // Both are spent: a later prompt runs neither.
    controller_->ShowConfirmDialog("Done");
    Press(dialog_, "OK");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(loads, 1);
}

TEST_F(ConfirmDialogTest, APageOwnDialogKeepsItsCallbacks) {
    ConfirmDialog* energy = controller_->panelStatus->energyDialog.Get();
    ASSERT_NE(energy, nullptr);
    EXPECT_FALSE(energy->bindsOnePrompt);
    int buys = 0;
    energy->OnOkBtnClick = [&](GameObject*) { ++buys; };
    controller_->ShowNextPanel(frontend::GameUIType::Main);
    // The second round is the one that matters: with one-prompt binding, buys would stop at 1.
    for (int i = 0; i < 2; ++i) {
        controller_->ShowBuyEnergyDialog();
        Press(energy, "OK");
    }
    EXPECT_EQ(buys, 2);
}

}  // namespace
