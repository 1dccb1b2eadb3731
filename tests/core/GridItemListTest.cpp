// The grid item list: refills with more, fewer and no entries reuse the items made before,
// hide the unused ones, choose the grid's sorting and lay the grid out at once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "src/core/GridItemList.h"
#include "tests/support/EngineFixture.h"

namespace {

using core::GridItemList;
using engine::GameObject;
using engine::Vec3;
using Sorting = engine::ui::Grid::Sorting;

class GridItemListTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        MakeEngine();
        gridObject_ = GameObject::Create("Grid");
        grid_ = gridObject_->AddComponent<engine::ui::Grid>();
        grid_->cellWidth = 100;
        grid_->onReposition.Add([this] { ++layouts_; });
        // The template sits in the grid; the list hides it when it fills.
        template_ = GameObject::Create("Item", gridObject_);
        template_->GetTransform()->SetLocalScale(Vec3(0.5f, 0.5f, 1));

        list_.OnFillItem = [this](GameObject* item, const std::string& data) {
            item->SetName(data);
            fills_.push_back(data);
        };
        list_.OnItemRefresh = [this](GameObject* item) { ++refreshes_[item]; };
        list_.SetGrid(gridObject_);
        list_.SetItemTemplate(template_);
        Step();  // the grid's own first layout
        layouts_ = 0;
    }

    void Fill(const std::vector<std::string>& entries) {
        list_.BeginFill();
        for (const std::string& e : entries) list_.AddItem(e);
        list_.EndFill();
    }

    std::vector<std::string> LaidOutNames() const {
        std::vector<std::string> names;
        for (engine::Transform* t : grid_->GetChildList()) names.push_back(t->GetGameObject()->GetName());
        return names;
    }

    GameObject* gridObject_ = nullptr;
    engine::ui::Grid* grid_ = nullptr;
    GameObject* template_ = nullptr;
    GridItemList list_;
    std::vector<std::string> fills_;
    std::map<GameObject*, int> refreshes_;
    int layouts_ = 0;
};

TEST_F(GridItemListTest, RefillsReuseItemsHideTheRestAndLayOutAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        bool sortByName;
        std::size_t items;                   // items made so far
        std::vector<bool> active;            // each item's own flag, in making order
        std::vector<std::string> laidOut;    // the grid's layout order
        Sorting sorting;
    };
    const std::vector<Case> cases = {
        {"first fill makes 3", {"c", "a", "b"}, false, 3, {true, true, true}, {"c", "a", "b"}, Sorting::None},
        {"2 reuse the first two, sorted", {"e", "d"}, true, 3, {true, true, false}, {"d", "e"}, Sorting::Custom},
        {"5 refill 3 and make 2", {"5", "4", "3", "2", "1"}, false, 5, {true, true, true, true, true},
         {"5", "4", "3", "2", "1"}, Sorting::None},
        {"no entries hide every item", {}, true, 5, {false, false, false, false, false}, {}, Sorting::Custom},
    };

    std::vector<GameObject*> made;  // every item, to check that none is ever remade
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fills_.clear();
        refreshes_.clear();
        layouts_ = 0;
        if (c.sortByName) {
            list_.CustomSort = [](engine::Transform* a, engine::Transform* b) {
                return a->GetGameObject()->GetName() < b->GetGameObject()->GetName();
            };
        } else {
            list_.CustomSort = nullptr;
        }
        template_->SetActive(true);  // a panel may have shown it; the fill hides it again

        Fill(c.entries);

        EXPECT_FALSE(template_->ActiveSelf());
        EXPECT_EQ(fills_, c.entries);
        const auto& items = list_.GetItems();
        ASSERT_EQ(items.size(), c.items);
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            GameObject* item = items[i].Get();
            ASSERT_NE(item, nullptr);
            if (i < made.size()) EXPECT_EQ(item, made[i]);
            else made.push_back(item);
            EXPECT_EQ(item->ActiveSelf(), c.active[i]);
            EXPECT_EQ(item->GetParent(), gridObject_);
            EXPECT_EQ(item->GetTransform()->GetLocalScale(), Vec3(0.5f, 0.5f, 1));
            // Filled items are refreshed once each, in entry order.
            if (i < c.entries.size()) {
                EXPECT_EQ(item->GetName(), c.entries[i]);
                EXPECT_EQ(refreshes_[item], 1);
            }
        }
        EXPECT_EQ(refreshes_.size(), c.entries.size());

        // Laid out during EndFill, in the chosen order, one cell per used item.
        EXPECT_EQ(grid_->sorting, c.sorting);
        EXPECT_EQ(layouts_, 1);
        const std::vector<engine::Transform*> laidOut = grid_->GetChildList();
        EXPECT_EQ(LaidOutNames(), c.laidOut);
        for (std::size_t i = 0; i < laidOut.size(); ++i)
            EXPECT_EQ(laidOut[i]->GetLocalPosition(), Vec3(100.0f * static_cast<float>(i), 0, 0));

        Step();  // the requested late layout changes nothing
        EXPECT_EQ(LaidOutNames(), c.laidOut);
    }
}

TEST_F(GridItemListTest, ForEachActiveItemSkipsItemsHiddenByTheLastFill) {
    Fill({"1", "2", "3"});
    Fill({"7", "8"});
    refreshes_.clear();

    std::vector<std::string> order;
    list_.OnItemRefresh = [&](GameObject* item) { order.push_back(item->GetName()); };
    list_.ForEachActiveItem();
    EXPECT_EQ(order, (std::vector<std::string>{"7", "8"}));
}

TEST_F(GridItemListTest, WithoutTemplateOrCallbacksNothingBreaks) {
    GridItemList bare;
    bare.SetGrid(gridObject_);
    bare.BeginFill();
    bare.AddItem("1");
    bare.EndFill();
    EXPECT_TRUE(bare.GetItems().empty());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "GridItemList: no item template; the entry is skipped."));

    // No callbacks set: items are still made and laid out.
    bare.SetItemTemplate(template_);
    bare.BeginFill();
    bare.AddItem("1");
    bare.AddItem("2");
    bare.EndFill();
    ASSERT_EQ(bare.GetItems().size(), 2u);
    EXPECT_EQ(bare.GetItems()[1]->GetTransform()->GetLocalPosition(), Vec3(100, 0, 0));
    bare.ForEachActiveItem();

    GameObject* plain = GameObject::Create("NoGrid");
    bare.SetGrid(plain);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "GridItemList: NoGrid has no Grid; items will not be laid out."));
}

}  // namespace
