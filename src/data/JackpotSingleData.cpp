#include "src/data/JackpotSingleData.h"

#include <nlohmann/json.hpp>

#include "src/data/Fields.h"

namespace data {

namespace {

using R = JackpotSingleData;

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"ID", &R::ID},
    {"Name", &R::Name},
    {"Rank", &R::Rank},
    {"ItemID", &R::ItemID},
    {"ItemAmount", &R::ItemAmount},
};

}  // namespace

void JackpotSingleData::LoadData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

std::string JackpotSingleData::ToString() const { return RowFields::Text(*this, kFields); }

}  // namespace data
