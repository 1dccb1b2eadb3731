#include "src/data/ChooseCardData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

void ChooseCardData::LoadData(const nlohmann::json& row) {
    DrawPropID = GetText(row, "DrawPropID");
    DrawAmount = GetInt(row, "DrawAmount");
    VipPropID = GetText(row, "VipPropID");
    VipAmount = GetInt(row, "VipAmount");
    NoVipPropID = GetText(row, "NoVipPropID");
    NoVipAmount = GetInt(row, "NoVipAmount");
    FillPropID1 = GetText(row, "FillPropID1");
    FillAmount1 = GetInt(row, "FillAmount1");
    FillPropID2 = GetText(row, "FillPropID2");
    FillAmount2 = GetInt(row, "FillAmount2");
    FillPropID3 = GetText(row, "FillPropID3");
    FillAmount3 = GetInt(row, "FillAmount3");
    FillPropID4 = GetText(row, "FillPropID4");
    FillAmount4 = GetInt(row, "FillAmount4");
    FillPropID5 = GetText(row, "FillPropID5");
    FillAmount5 = GetInt(row, "FillAmount5");
    FillPropID6 = GetText(row, "FillPropID6");
    FillAmount6 = GetInt(row, "FillAmount6");
}

const std::string& ChooseCardData::FillPropID(int index) const {
    static const std::string none;
    switch (index) {
        case 1: return FillPropID1;
        case 2: return FillPropID2;
        case 3: return FillPropID3;
        case 4: return FillPropID4;
        case 5: return FillPropID5;
        case 6: return FillPropID6;
        default: return none;
    }
}

int ChooseCardData::FillAmount(int index) const {
    switch (index) {
        case 1: return FillAmount1;
        case 2: return FillAmount2;
        case 3: return FillAmount3;
        case 4: return FillAmount4;
        case 5: return FillAmount5;
        case 6: return FillAmount6;
        default: return 0;
    }
}

std::string ChooseCardData::ToString() const {
    std::string text =
        engine::Format("DrawPropID={0} DrawAmount={1} VipPropID={2} VipAmount={3} NoVipPropID={4} NoVipAmount={5}",
                       DrawPropID, DrawAmount, VipPropID, VipAmount, NoVipPropID, NoVipAmount);
    for (int i = 1; i <= 6; ++i)
        text += engine::Format(" FillPropID{0}={1} FillAmount{0}={2}", i, FillPropID(i), FillAmount(i));
    return text;
}

}  // namespace data
