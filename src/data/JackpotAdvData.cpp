/*
 * Reads a ten-prize row and gives access to its prizes by number. The numbered fields stay
 * separate members, and two helpers map an index from 1 to 10 to a field's address, which loading,
 * the accessors and the log text all go through.
 */
#include "src/data/JackpotAdvData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

namespace {

// One place lists the ten pairs, for the reader and for both accessors (const or not).
template <class J>
auto ItemField(J& j, int index) -> decltype(&j.Item1) {
    // The pointer type follows J, so a const record yields pointers to const and the reader gets
    // writable ones.
    decltype(&j.Item1) items[] = {&j.Item1, &j.Item2, &j.Item3, &j.Item4, &j.Item5,
                                  &j.Item6, &j.Item7, &j.Item8, &j.Item9, &j.Item10};
    return (index >= 1 && index <= 10) ? items[index - 1] : nullptr;
}

template <class J>
auto AmountField(J& j, int index) -> decltype(&j.Item1Amount) {
    decltype(&j.Item1Amount) amounts[] = {&j.Item1Amount, &j.Item2Amount, &j.Item3Amount, &j.Item4Amount,
                                          &j.Item5Amount, &j.Item6Amount, &j.Item7Amount, &j.Item8Amount,
                                          &j.Item9Amount, &j.Item10Amount};
    return (index >= 1 && index <= 10) ? amounts[index - 1] : nullptr;
}

}  // namespace

void JackpotAdvData::LoadData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    Name = GetText(row, "Name");
    Rank = GetInt(row, "Rank");
    for (int i = 1; i <= 10; ++i) {
        // For i = 10 the keys are "Item10" and "Item10Amount". The loop stays within 1 to 10, so
        // the helpers never return null here.
        const std::string key = "Item" + std::to_string(i);
        *ItemField(*this, i) = GetText(row, key);
        *AmountField(*this, i) = GetInt(row, key + "Amount");
    }
}

const std::string& JackpotAdvData::Item(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    const std::string* field = ItemField(*this, index);
    return field != nullptr ? *field : none;
}

int JackpotAdvData::ItemAmount(int index) const {
    const int* field = AmountField(*this, index);
    return field != nullptr ? *field : 0;
}

std::string JackpotAdvData::ToString() const {
    std::string text = engine::Format("ID={0} Name={1} Rank={2}", ID, Name, Rank);
    for (int i = 1; i <= 10; ++i) text += engine::Format(" Item{0}={1} Item{0}Amount={2}", i, Item(i), ItemAmount(i));
    return text;
}

}  // namespace data
