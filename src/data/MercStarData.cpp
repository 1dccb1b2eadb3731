/*
 * Converts between mercenary-star ids and their two parts, base id and star. GetData splits an id
 * and attaches the base record found through the facade; MakeId joins the parts again in the same
 * two-digit form.
 */
#include "src/data/MercStarData.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/FacadeHooks.h"
#include "src/data/MercData.h"

namespace data {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::shared_ptr<MercStarData> MercStarData::GetData(const std::string& id, core::OnMiss onMiss) {
    // At least one character must remain for the base id; this also keeps the two index
    // subtractions below from wrapping.
    if (id.size() <= 2) return nullptr;
    const char tens = id[id.size() - 2];
    const char ones = id[id.size() - 1];
    // Exactly two digits: a sign or a blank in the star position is no star.
    if (!IsDigit(tens) || !IsDigit(ones)) return nullptr;
    const std::string baseId = id.substr(0, id.size() - 2);
    std::shared_ptr<MercData> base = core::FacadeHooks::GetMercDataById(baseId, onMiss);
    if (base == nullptr) return nullptr;
    auto record = std::make_shared<MercStarData>();
    record->MercID = id;
    // "100112" gives 1 × 10 + 2 = 12, with base "1001".
    record->Star = (tens - '0') * 10 + (ones - '0');
    record->MercBaseID = baseId;
    record->MercBaseData = std::move(base);
    return record;
}

std::string MercStarData::MakeId(const std::string& baseId, int star) {
    // Three digits would be split wrongly by GetData: "1001" with 100 would read back as base
    // "10011" at star 0.
    if (star < 0 || star > 99) {
        engine::Log::Warning(engine::Format("A mercenary star must have two digits: {0} at star {1}", baseId, star));
        return {};
    }
    // Padded to two digits, so star 3 gives "100103".
    return baseId + engine::Format("{0:D2}", star);
}

std::string MercStarData::ToString() const {
    std::string text = engine::Format("MercID={0} Star={1} MercBaseID={2}", MercID, Star, MercBaseID);
    if (MercBaseData != nullptr) text += " " + MercBaseData->ToString();
    return text;
}

}  // namespace data
