/*
 * Fills a reward record from its table row, copies it, picks which of its two item sets is in
 * force and opens random boxes among its items. The column table drives the reading, while the set
 * choice is no column and comes from UpdateFirstReward or SetIsFirstReward. Opening boxes
 * overwrites item ids and amounts in place, so it belongs on a Clone, not on the shared table
 * record.
 */
#include "src/data/DungeonRewardData.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/FacadeHooks.h"
#include "src/core/Localize.h"
#include "src/data/RandomBoxData.h"
#include "src/data/Fields.h"
#include "src/data/TableRow.h"

namespace data {
namespace {

// A box amount large enough to leave the int range keeps the largest amount instead.
int ScaledAmount(int amount, int factor) {
    // Two ints multiplied as long long cannot overflow, so the range checks below see the true
    // product: 3 times 5 gives 15, while 2000000000 times 2 is held at INT_MAX.
    const long long product = static_cast<long long>(amount) * factor;
    if (product > INT_MAX) return INT_MAX;
    if (product < INT_MIN) return INT_MIN;
    return static_cast<int>(product);
}

// Replaces one item by what its box holds. An id that is no box comes back unchanged with factor
// 1, so its amount stays; 2 boxes of 50 become 100 of the goods.
void ResolveItem(std::string& item, int& amount) {
    std::string goods;
    int factor = 1;
    DungeonRewardData::ResolveRandomBoxItem(item, goods, factor);
    item = std::move(goods);
    amount = ScaledAmount(amount, factor);
}

using R = DungeonRewardData;

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"ID", [](R& r) -> std::string& { return r.dataKey.ID; }},
    {"Round", [](R& r) -> int& { return r.dataKey.Round; }},
    {"Name", &R::mName},
    {"AItem1", &R::AItem1},
    {"AItem1Amount", &R::AItem1Amount},
    {"AItem2", &R::AItem2},
    {"AItem2Amount", &R::AItem2Amount},
    {"AItem3", &R::AItem3},
    {"AItem3Amount", &R::AItem3Amount},
    {"BItem1", &R::BItem1},
    {"BItem1Amount", &R::BItem1Amount},
    {"BItem2", &R::BItem2},
    {"BItem2Amount", &R::BItem2Amount},
    {"BItem3", &R::BItem3},
    {"BItem3Amount", &R::BItem3Amount},
};

}  // namespace

void DungeonRewardData::SetData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

std::string DungeonRewardData::Name() const { return core::Localize(mName); }

void DungeonRewardData::UpdateFirstReward(int passedTimes, int drawMaxRound) {
    // Both conditions must hold: with no passes and rounds drawn up to 3, round 4 is a first
    // reward and round 3 is not; a single pass rules it out for every round.
    isFirstReward_ = passedTimes < 1 && dataKey.Round > drawMaxRound;
}

void DungeonRewardData::LogMissingArchive() const {
    engine::Log::Warning("未检索到副本存档信息！" + dataKey.ToString());
}

// Copies member by member, so a field added to the class must be added here too, or clones keep
// its default.
void DungeonRewardData::CopyFrom(const DungeonRewardData& other) {
    dataKey.Init(other.dataKey);
    mName = other.mName;
    isFirstReward_ = other.isFirstReward_;
    AItem1 = other.AItem1;
    AItem1Amount = other.AItem1Amount;
    AItem2 = other.AItem2;
    AItem2Amount = other.AItem2Amount;
    AItem3 = other.AItem3;
    AItem3Amount = other.AItem3Amount;
    BItem1 = other.BItem1;
    BItem1Amount = other.BItem1Amount;
    BItem2 = other.BItem2;
    BItem2Amount = other.BItem2Amount;
    BItem3 = other.BItem3;
    BItem3Amount = other.BItem3Amount;
}

std::shared_ptr<DungeonRewardData> DungeonRewardData::Clone(const DungeonRewardData& other) {
    auto copy = std::make_shared<DungeonRewardData>();
    copy->CopyFrom(other);
    return copy;
}

void DungeonRewardData::ResolveRandomBoxItem(const std::string& id, std::string& goodsID, int& amount) {
    if (const auto box = core::FacadeHooks::GetRandomBoxData(id, core::OnMiss::Quiet)) {
        // Opening comes before the two reads below, which take the result from the box record
        // itself.
        box->ResolveRandomBoxItem();
        goodsID = box->OpenedGoodsID;
        amount = box->Amount;
        return;
    }
    goodsID = id;
    amount = 1;
}

// Opens both sets whichever is in force, so the set may be chosen before or after this call. A
// second call would look up the opened goods as ids again.
void DungeonRewardData::ResolveRandomBoxItem() {
    ResolveItem(AItem1, AItem1Amount);
    ResolveItem(AItem2, AItem2Amount);
    ResolveItem(AItem3, AItem3Amount);
    ResolveItem(BItem1, BItem1Amount);
    ResolveItem(BItem2, BItem2Amount);
    ResolveItem(BItem3, BItem3Amount);
}

std::string DungeonRewardData::ToString() const {
    return engine::Format("{0} Name={1} Item1={2} Item1Amount={3} Item2={4} Item2Amount={5} Item3={6} Item3Amount={7}",
                          dataKey.ToString(), Name(), Item1(), Item1Amount(), Item2(), Item2Amount(), Item3(),
                          Item3Amount());
}

}  // namespace data
