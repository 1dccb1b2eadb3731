// The VIP record's drawn ranks: blank texts and pieces, the written form and the claim set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/archive/VipDataArchive.h"

namespace {

// Loads and writes the drawn ranks as one comma-separated text, dropping pieces that hold no rank
// and keeping claims unique in the order they were made.
TEST(VipRecord, DrawnRanksReadSkippingBlankPieces) {
    struct Case {
        const char* text;
        std::vector<int> ranks;
    };
    // In "2,x,,3" the unreadable and the empty piece are skipped and reading goes on to 3. Zero is
    // no rank, alone or inside a list.
    const Case cases[] = {
        {"", {}}, {"0", {}}, {"null", {}}, {"2,x,,3", {2, 3}}, {"1,0,null,4", {1, 4}}, {"5", {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        archive::VipDataArchive vip;
        vip.LoadData(nlohmann::json{{"Level", "2"}, {"DrawLevel", c.text}});
        EXPECT_EQ(vip.DrawLevel, c.ranks);
    }
}

TEST(VipRecord, ClaimsAreKeptOnceAndWrittenInOrder) {
    archive::VipDataArchive vip;
    // No claims are written as an empty text, which reads back as an empty list.
    EXPECT_EQ(vip.ToJson()["DrawLevel"], "");
    vip.Level = 3;
    vip.Recharge = 5000;
    vip.AddDrawLevels(2);
    vip.AddDrawLevels(1);
    // Claiming rank 2 again changes nothing, and the list is not sorted: it stays 2, 1.
    vip.AddDrawLevels(2);
    EXPECT_TRUE(vip.hasLevel(1));
    EXPECT_FALSE(vip.hasLevel(3));
    EXPECT_EQ(vip.DrawLevel, (std::vector<int>{2, 1}));
    EXPECT_EQ(vip.ToJson()["DrawLevel"], "2,1");
    const std::string text = vip.ToString();
    const auto recharge = text.find("Recharge=5000");
    const auto drawn = text.find("DrawLevel=2,1");
    const auto energy = text.find("TodayBuyEnergy=");
    ASSERT_NE(drawn, std::string::npos) << text;
    EXPECT_LT(recharge, drawn);
    EXPECT_LT(drawn, energy);
}

}  // namespace
