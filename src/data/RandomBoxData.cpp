/*
 * Loads a random box, splits its goods text into candidate ids and draws one of them on opening.
 * SetData has to run before ResolveRandomBoxItem, since the draw reads propIDs and not GoodsID.
 * The result stays in OpenedGoodsID until the next opening, even if SetData runs in between.
 */
#include "src/data/RandomBoxData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/OfferLookups.h"
#include "src/data/TableRow.h"

namespace data {

std::vector<std::string> RandomBoxData::SplitGoods(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = text.find('-', start);
        if (dash == std::string::npos) {
            // The rest after the last dash is kept even when empty: "61001-" gives "61001" and "".
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, dash - start));
        start = dash + 1;
    }
}

void RandomBoxData::SetData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    BoxType = GetInt(row, "BoxType");
    Star = GetInt(row, "Star");
    Sprite = GetText(row, "Sprite");
    GoodsID = GetText(row, "GoodsID");
    Amount = GetInt(row, "Amount");
    propIDs = SplitGoods(GoodsID);
}

std::string RandomBoxData::RandomGoodsID() const {
    // SplitGoods returns at least one piece, so after SetData the list is not empty; a box that
    // was never loaded ends up here.
    if (propIDs.empty()) {
        engine::Log::Error("随机道具箱不能为空！" + ID);
        return {};
    }
    // An id listed twice holds two places: "61001-61001-62001" yields 61001 in two of three draws
    // on average.
    return propIDs[static_cast<std::size_t>(RandomIndex(static_cast<int>(propIDs.size())))];
}

void RandomBoxData::ResolveRandomBoxItem() { OpenedGoodsID = RandomGoodsID(); }

std::string RandomBoxData::GetBoxInfo() const {
    switch (BoxType) {
        case 1: return core::Localize("TIP_BOX_INFO2");
        case 2: return core::Localize("TIP_BOX_INFO3");
        case 3: return core::Localize("TIP_BOX_INFO4");
        default: return core::Localize("TIP_BOX_INFO1");
    }
}

std::string RandomBoxData::ToString() const {
    return engine::Format("ID={0} BoxType={1} Star={2} Sprite={3} GoodsID={4} Amount={5} OpenedGoodsID={6}", ID,
                          BoxType, Star, Sprite, GoodsID, Amount, OpenedGoodsID);
}

}  // namespace data
