/*
 * Keeps the held amount of one item and its warehouse mark, and maps both, with the id, to saved
 * JSON through one field table. The plain and the checked changes all end in SetAmount, so amount
 * and mark move together; LoadData goes round it and takes the stored mark as it is.
 */
#include "src/archive/PropDataArchive.h"

#include "src/archive/RecordFields.h"
#include "src/core/SaturatingCount.h"

namespace archive {

namespace {

using R = PropDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", &R::ID},
    {"Amount", &R::Amount},
    {"ShowInWarehouse", &R::ShowInWarehouse},
};

}  // namespace

void PropDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json PropDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string PropDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

void PropDataArchive::SetAmount(int target) {
    Amount = target;
    if (target > 0) ShowInWarehouse = true;
}

void PropDataArchive::AddCount(int count) { SetAmount(core::AddCount(Amount, count, ID)); }

// The count is widened before the minus, because negating the lowest int, -2147483648, would
// overflow as an int; as a long long it becomes 2147483648.
void PropDataArchive::LostCount(int count) { SetAmount(core::AddCount(Amount, -static_cast<long long>(count), ID)); }

bool PropDataArchive::AddCountChecked(int count) {
    if (count < 0) return false;
    AddCount(count);
    return true;
}

bool PropDataArchive::LostCountChecked(int count) {
    if (count < 0) return false;
    LostCount(count);
    return true;
}

}  // namespace archive
