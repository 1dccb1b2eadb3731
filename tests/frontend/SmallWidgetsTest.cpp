// The loading page, the badge, the timed popup list and the level-up card.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "src/core/GameHelper.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/NotifyNewFlag.h"
#include "src/frontend/PanelLevelUp.h"
#include "src/frontend/PanelLoading.h"
#include "src/frontend/PopupItemData.h"
#include "src/frontend/WidgetPopupItem.h"
#include "src/frontend/WidgetPopupList.h"
#include "tests/frontend/MenuFixture.h"

namespace {

using engine::GameObject;
using frontend::GameUIType;

class SmallWidgetsTest : public menutest::MenuFixture {};

TEST_F(SmallWidgetsTest, TheLoadingPageShowsTheDrawnPictureOnly) {
    frontend::EntryUIController* controller = MakeMenu();
    // Going from 2 to 0 also shows that the picture of the earlier round is hidden again.
    for (int drawn : {2, 0}) {
        auto random = std::make_unique<engine::ScriptedRandom>();
        // The drawn number counts from 0 and the picture names from 1: a draw of 2 must show
        // Picture3 alone.
        random->PushInt(drawn);
        D().GetEngine().SetRandom(std::move(random));
        controller->ShowNextPanel(GameUIType::Loading);
        EXPECT_TRUE(Shown("PanelRoot/PanelLoading"));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown("PanelRoot/PanelLoading/Picture" + std::to_string(i + 1)), i == drawn) << drawn << " " << i;
        // Leaves the page so that the next round opens it anew and draws again.
        controller->ShowNextPanel(GameUIType::Main);
    }

    // With no pictures set up the page must still open, and say so once in the log.
    controller->panelLoading->loadingItems.clear();
    controller->ShowNextPanel(GameUIType::Loading);
    EXPECT_TRUE(Shown("PanelRoot/PanelLoading"));
    EXPECT_EQ(Count("缺少loading页面设定！"), 1);
}

TEST_F(SmallWidgetsTest, TheBadgeFollowsItsFlag) {
    GameObject* button = GameObject::Create("Button");
    auto* flag = button->AddComponent<frontend::NotifyNewFlag>();
    flag->Refresh(true);  // no badge set: nothing to do
    flag->goNew = GameObject::Create("New", button);
    // Covers both changes, off to on and on to off.
    for (bool on : {false, true, false}) {
        flag->Refresh(on);
        EXPECT_EQ(flag->goNew->ActiveSelf(), on);
    }
}

// Builds a small popup list by hand, without the menu scene: a grid, an item template and the list
// component on their common root.
class PopupListTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameObject* root = GameObject::Create("Popups");
        // The root stays inactive until the grid and the template are assigned, so the list is
        // never active without them.
        root->SetActive(false);
        GameObject* grid = GameObject::Create("Grid", root);
        grid->AddComponent<engine::ui::Grid>();
        GameObject* prefab = GameObject::Create("ItemTemplate", root);
        // A scale other than 1, so that the first test can tell that an item made from the
        // template has taken over its scale.
        prefab->GetTransform()->SetLocalScale(engine::Vec3(0.5f, 0.5f, 0.5f));
        prefab->AddComponent<frontend::WidgetPopupItem>();
        list_ = root->AddComponent<frontend::WidgetPopupList>();
        list_->popupGrid = grid->GetComponent<engine::ui::Grid>();
        list_->goPopupItemPrefab = prefab;
        root->SetActive(true);
        Step();
    }
    // Fills in the id alone, which is what decides whether a hidden item is used again.
    static std::shared_ptr<frontend::PopupItemData> Datum(const std::string& id) {
        auto data = std::make_shared<frontend::PopupItemData>();
        data->ItemID = id;
        return data;
    }
    // The shown items' ids in grid order.
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        // Hidden items do not appear in the grid's child list: with seven items of which one is
        // hidden, this gives six ids.
        for (engine::Transform* t : list_->popupGrid->GetChildList())
            ids.push_back(t->GetGameObject()->GetComponent<frontend::WidgetPopupItem>()->ItemData()->ItemID);
        return ids;
    }

    frontend::WidgetPopupList* list_ = nullptr;
};

TEST_F(PopupListTest, SevenInOneFrameLeaveSixAndTheOldestHidden) {
    EXPECT_FALSE(list_->goPopupItemPrefab->ActiveSelf());
    // Adding only queues. Items are made in the next frame, so all seven wait in PendingItems
    // until the Step below.
    for (int i = 1; i <= 7; ++i) list_->AddPopupItem(Datum("m" + std::to_string(i)));
    // A null entry is dropped at once: after eight calls the queue holds 7.
    list_->AddPopupItem(nullptr);
    EXPECT_EQ(list_->PendingItems.size(), 7u);
    Step();
    EXPECT_TRUE(list_->PendingItems.empty());
    // The hidden item stays in Items; only the number shown is limited to six. With seven queued,
    // the first one, m1, is the one to hide.
    EXPECT_EQ(list_->Items.size(), 7u);
    EXPECT_EQ(list_->itemCounter, 7);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"m2", "m3", "m4", "m5", "m6", "m7"}));
    EXPECT_TRUE(list_->Items[0]->IsHidden());
    // An item's object is named after the counter, so the seventh is "7".
    EXPECT_EQ(list_->Items[6]->GetGameObject()->GetName(), "7");
    EXPECT_EQ(list_->Items[6]->GetTransform()->GetLocalScale(), engine::Vec3(0.5f, 0.5f, 0.5f));

    // A hidden item of the same id is reused, and shown last.
    list_->AddPopupItem(Datum("m1"));
    Step();
    EXPECT_EQ(list_->Items.size(), 7u);
    EXPECT_FALSE(list_->Items[0]->IsHidden());
    // The reused item keeps its place in Items but takes the next counter value as its name and
    // moves to the end of the grid. As that makes seven shown again, m2 is now hidden as the
    // oldest.
    EXPECT_EQ(list_->Items[0]->GetGameObject()->GetName(), "8");
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"m3", "m4", "m5", "m6", "m7", "m1"}));
    // A shown item of the same id is not: a new one is made.
    list_->AddPopupItem(Datum("m7"));
    Step();
    EXPECT_EQ(list_->Items.size(), 8u);
}

TEST_F(PopupListTest, AnItemHidesAfterFourSecondsOfScaledTimeAndOnce) {
    list_->AddPopupItem(Datum("a"));
    Step();
    // The plain pointer stays usable through the whole test because a hidden item is kept for
    // reuse and not destroyed.
    frontend::WidgetPopupItem* item = list_->Items[0].Get();
    int done = 0;
    item->OnItemShowDone.Add([&](frontend::WidgetPopupItem*) { ++done; });
    engine::Time::SetTimeScale(0.0f);
    // At scale 0 no scaled time passes, so even 40 frames must not use up any of the four seconds.
    Step(40);
    EXPECT_FALSE(item->IsHidden());
    engine::Time::SetTimeScale(1.0f);
    // Stops short of the limit at 3.5 s; the 0.75 s that follow bring it to 4.25 s, so the hiding
    // must fall between the two checks.
    D().StepSeconds(3.5f, 0.25f);
    EXPECT_FALSE(item->IsHidden());
    D().StepSeconds(0.75f, 0.25f);
    EXPECT_TRUE(item->IsHidden());
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
    EXPECT_EQ(done, 1);

    // Reused, it hides once more after its next 4 s, not twice.
    int timerDone = 0;
    list_->AddPopupItem(Datum("a"));
    Step();
    // One item in the list means the second "a" took over the hidden item, so the pointer above
    // still refers to the one shown.
    ASSERT_EQ(list_->Items.size(), 1u);
    // Added only after the reuse, so this count covers the second showing alone. A timer left over
    // from the first would show up as an early hide or a count of 2.
    item->OnItemShowDone.Add([&](frontend::WidgetPopupItem*) { ++timerDone; });
    D().StepSeconds(3.5f, 0.25f);
    EXPECT_FALSE(item->IsHidden());
    D().StepSeconds(0.75f, 0.25f);
    EXPECT_TRUE(item->IsHidden());
    EXPECT_EQ(timerDone, 1);
}

class LevelUpCardTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        StartGame();
        card_ = UI("LevelUp")->GetComponent<frontend::PanelLevelUp>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use card_
        // without checking it.
        ASSERT_NE(card_, nullptr);
    }
    // Collects the labels in pairs, the old level's value before the new one's: level, hp, energy,
    // defence, attack. Even positions are thus the left side of the card, odd ones the right.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto* l : {&card_->levelFrom, &card_->levelTo, &card_->hpFrom, &card_->hpTo, &card_->energyFrom,
                              &card_->energyTo, &card_->defFrom, &card_->defTo, &card_->attackFrom, &card_->attackTo})
            out.push_back((*l)->text);
        return out;
    }

    frontend::PanelLevelUp* card_ = nullptr;
};

TEST_F(LevelUpCardTest, AJumpOfSeveralLevelsShowsTheFirstAndTheLastRow) {
    EXPECT_FALSE(Shown("LevelUp"));
    engine::ui::Tween* pop = card_->levelTo->GetGameObject()->GetComponent<engine::ui::Tween>();
    ASSERT_NE(pop, nullptr);
    // Puts the animation at its end first; only then does a factor of 0 after the level-up prove
    // that it was started again.
    pop->Sample(1.0f, true);

    core::GameHelper::Instance().RaiseRoleLevelUp(2, 5);
    EXPECT_TRUE(Shown("LevelUp"));
    // Rows of bin_roles: level 2 and level 5.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Lv.2", "Lv.5", "1060", "1240", "52", "58", "7", "13", "13", "22"}));
    // The new level pops in again.
    EXPECT_EQ(pop->Factor(), 0.0f);
    EXPECT_TRUE(pop->IsEnabled());
    Step(4);
    EXPECT_EQ(pop->Factor(), 1.0f);

    // OK hides the card and nothing else.
    const auto stack = controller_->m_GameUiList;
    const bool pages = Shown("PanelRoot");
    ASSERT_TRUE(D().Click(PathOf("LevelUp/BtnOk")));
    EXPECT_FALSE(Shown("LevelUp"));
    EXPECT_EQ(controller_->m_GameUiList, stack);
    EXPECT_EQ(Shown("PanelRoot"), pages);
}

TEST_F(LevelUpCardTest, AMissingRowLeavesThatSideAndLogsOnce) {
    // Fills both sides with valid rows first, so that there are known values for the failed side
    // to keep.
    core::GameHelper::Instance().RaiseRoleLevelUp(2, 5);
    D().GetLog().Clear();
    // Level 29 has a row and 31 has none: the left side changes to 29, while the right keeps Lv.5,
    // 1240, 58, 13 and 22 from the call before.
    core::GameHelper::Instance().RaiseRoleLevelUp(29, 31);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Lv.29", "Lv.5", "2680", "1240", "106", "58", "61", "13", "94", "22"}));
    // Counts everything from warning level up, so together with the next check the missing row
    // must be the only complaint.
    EXPECT_EQ(D().GetLog().CountAtLeast(engine::LogLevel::Warning), 1) << D().GetLog().Dump();
    EXPECT_EQ(Count("未检索到主角属性数据！31"), 1);
}

}  // namespace
