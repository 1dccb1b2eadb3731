/*
 * Tracks whether one redeem code has been drawn and when, and maps that to saved JSON through one
 * field table. Both SetData forms end in the text one, which wipes the earlier draw state, so a
 * call on a loaded record forgets that its reward was taken.
 */
#include "src/archive/RedeemDataArchive.h"

#include "src/archive/RecordFields.h"
#include "src/data/RedeemData.h"

namespace archive {

namespace {

using R = RedeemDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"Code", &R::Code},
    {"IsDrawDone", &R::IsDrawDone},
    {"DrawTime", &R::DrawTime},
};

}  // namespace

void RedeemDataArchive::SetData(const std::string& code) {
    Code = code;
    IsDrawDone = false;
    DrawTime.clear();
}

void RedeemDataArchive::SetData(const data::RedeemData& row) { SetData(row.Code); }

void RedeemDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json RedeemDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string RedeemDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
