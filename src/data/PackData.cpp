/*
 * Fills a pack record from one JSON row and gives it back as localized names, numbered content
 * pairs and a log line. SetData keeps the name texts as keys, and each call of Name or NamePlain
 * looks the key up again. Item and ItemAmount share one numbering, which lets ToString walk the
 * six pairs in a loop.
 */
#include "src/data/PackData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/TableRow.h"

namespace data {

void PackData::SetData(const nlohmann::json& row) {
    // Each field of the record is assigned here, so a second call leaves nothing behind from the
    // earlier row.
    ID = GetText(row, "ID");
    mName = GetText(row, "Name");
    mNamePlain = GetText(row, "NamePlain");
    Sprite = GetText(row, "Sprite");
    PriceType = GetInt(row, "PriceType");
    PayID = GetText(row, "PayID");
    Price = GetInt(row, "Price");
    Item1 = GetText(row, "Item1");
    Item1Amount = GetInt(row, "Item1Amount");
    Item2 = GetText(row, "Item2");
    Item2Amount = GetInt(row, "Item2Amount");
    Item3 = GetText(row, "Item3");
    Item3Amount = GetInt(row, "Item3Amount");
    Item4 = GetText(row, "Item4");
    Item4Amount = GetInt(row, "Item4Amount");
    Item5 = GetText(row, "Item5");
    Item5Amount = GetInt(row, "Item5Amount");
    Item6 = GetText(row, "Item6");
    Item6Amount = GetInt(row, "Item6Amount");
}

std::string PackData::Name() const { return core::Localize(mName); }
std::string PackData::NamePlain() const { return core::Localize(mNamePlain); }

const std::string& PackData::Item(int index) const {
    // The method returns a reference, so the empty answer must be an object that outlives the
    // call.
    static const std::string none;
    switch (index) {
        case 1: return Item1;
        case 2: return Item2;
        case 3: return Item3;
        case 4: return Item4;
        case 5: return Item5;
        case 6: return Item6;
        default: return none;
    }
}

int PackData::ItemAmount(int index) const {
    switch (index) {
        case 1: return Item1Amount;
        case 2: return Item2Amount;
        case 3: return Item3Amount;
        case 4: return Item4Amount;
        case 5: return Item5Amount;
        case 6: return Item6Amount;
        default: return 0;
    }
}

std::string PackData::ToString() const {
    std::string text = engine::Format("ID={0} Name={1} NamePlain={2} Sprite={3} PriceType={4} PayID={5} Price={6}", ID,
                                      Name(), NamePlain(), Sprite, PriceType, PayID, Price);
    // {0} is used twice: i = 2 with item 61001 and amount 3 appends " Item2=61001 Item2Amount=3".
    // Empty pairs are printed too.
    for (int i = 1; i <= 6; ++i) text += engine::Format(" Item{0}={1} Item{0}Amount={2}", i, Item(i), ItemAmount(i));
    return text;
}

}  // namespace data
