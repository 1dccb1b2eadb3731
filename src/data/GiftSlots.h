#pragma once
// The four gift slots of a row (GiftID1..GiftID4 with GiftAmount1..GiftAmount4), by number.

#include <string>

namespace data {

/// The gift id of slot `index` (1 to 4); empty for any other number.
template <class Row>
const std::string& GiftIDAt(const Row& row, int index) {
    static const std::string none;
    switch (index) {
        case 1: return row.GiftID1;
        case 2: return row.GiftID2;
        case 3: return row.GiftID3;
        case 4: return row.GiftID4;
        default: return none;
    }
}

/// The gift amount of slot `index` (1 to 4); 0 for any other number.
template <class Row>
int GiftAmountAt(const Row& row, int index) {
    switch (index) {
        case 1: return row.GiftAmount1;
        case 2: return row.GiftAmount2;
        case 3: return row.GiftAmount3;
        case 4: return row.GiftAmount4;
        default: return 0;
    }
}

}  // namespace data
