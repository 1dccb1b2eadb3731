#include "src/data/HotSellData.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

void HotSellData::LoadData(const nlohmann::json& row) {
    PropID = GetText(row, "PropID");
    Discount = GetFloat(row, "Discount");
}

int HotSellData::DiscountPrice(int shopPrice) const {
    // Product in float, as the shop charges it; a negative factor would pay the player.
    const float price = std::floor(Discount * static_cast<float>(shopPrice));
    if (!(price > 0.0f)) return 0;
    if (price >= 2147483647.0f) return 2147483647;
    return static_cast<int>(price);
}

std::string HotSellData::ToString() const { return engine::Format("PropID={0} Discount={1}", PropID, Discount); }

}  // namespace data
