// The controller's nickname dialog, made from a fixture template until the menu authors its
// own resource.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/NickNameDialog.h"
#include "tests/support/EngineFixture.h"

namespace {

// Builds only what the dialog's creation needs: a controller on a bare root, a dialog root below
// it and two small resources, without the menu's own template.
class NickNameDialogTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        core::GameHelper::ResetForTests();
        // The scale of 2 and the inactive state are there to be seen changing: the tests expect
        // the dialog root's scale and an active object after EnterShow.
        WriteResource("UI/UI_Prefab_Panel_InputName.prefab.json", R"({
            "name": "InputName", "layer": "UI", "active": false, "scale": [2, 2, 2],
            "components": [ { "type": "NickNameDialog" } ] })");
        // A resource that loads but carries no NickNameDialog component, for the second kind of
        // failure.
        WriteResource("UI/NoDialog.prefab.json", R"({ "name": "Plain" })");
        MakeEngine();
        engine::GameObject* root = engine::GameObject::Create("Root");
        dialogRoot_ = engine::GameObject::Create("DialogRoot", root);
        controller_ = root->AddComponent<frontend::EntryUIController>();
        // Set by hand, because this root is assembled in code.
        controller_->goPanelDialogRoot = dialogRoot_;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        core::GameHelper::ResetForTests();
    }

    engine::GameObject* dialogRoot_ = nullptr;
    frontend::EntryUIController* controller_ = nullptr;
};

TEST_F(NickNameDialogTest, MadeOnceUnderTheDialogRootWithTheRootsScale) {
    dialogRoot_->GetTransform()->SetLocalScale(engine::Vec3(0.5f, 0.75f, 1));  // the resource says (2, 2, 2)
    EXPECT_EQ(controller_->nickNameDialogPrefab, "UI/UI_Prefab_Panel_InputName");
    // Neither the resource nor the dialog is there until GetNickNameDialog is first called.
    EXPECT_EQ(controller_->nickNameDialogPrefabGo(), nullptr);
    EXPECT_EQ(controller_->nickNameDialog(), nullptr);

    frontend::NickNameDialog* first = controller_->GetNickNameDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->GetParent(), dialogRoot_);
    EXPECT_EQ(first->GetTransform()->GetLocalScale(), engine::Vec3(0.5f, 0.75f, 1));
    EXPECT_NE(controller_->nickNameDialogPrefabGo(), nullptr);
    // A second call must return the same dialog. The child count also rules out a spare copy left
    // under the root.
    EXPECT_EQ(controller_->GetNickNameDialog(), first);
    EXPECT_EQ(dialogRoot_->ChildCount(), 1u);

    first->EnterShow();
    EXPECT_TRUE(first->GetGameObject()->ActiveInHierarchy());
}

TEST_F(NickNameDialogTest, AMissingOrWrongResourceGivesNoneAndSaysSo) {
    controller_->nickNameDialogPrefab = "UI/Missing";
    EXPECT_EQ(controller_->GetNickNameDialog(), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Missing UI/Missing error!"));
    EXPECT_EQ(dialogRoot_->ChildCount(), 0u);

    // The first failure is not remembered: the next call reads the new path and tries again. This
    // time the resource is found, so the message names the missing component instead of the path.
    controller_->nickNameDialogPrefab = "UI/NoDialog";
    EXPECT_EQ(controller_->GetNickNameDialog(), nullptr);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Missing NickNameDialog error!"));
}

}  // namespace
