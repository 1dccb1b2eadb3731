/*
 * Keeps a VIP rank, the recharge that earns it, the ranks already drawn and four daily counters,
 * and saves them through one field table. CanUpgrade climbs rank by rank for as long as
 * IsPriceEnoughForVip agrees; the forms without rows use the game's own VIP table. The drawn ranks
 * are a list in memory but one text in the save, so they have their own read and write functions.
 */
#include "src/archive/VipDataArchive.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/Log.h"
#include "src/archive/RecordFields.h"
#include "src/core/FacadeHooks.h"
#include "src/data/GameTables.h"
#include "src/core/Utility1.h"
#include "src/data/SplitText.h"
#include "src/data/VipData.h"

namespace archive {

namespace {

// Commas stand only between numbers: ranks 1 and 3 give "1,3", and an empty list gives an empty
// text, which is read back as none.
std::string JoinLevels(const std::vector<int>& levels) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(levels[i]);
    }
    return text;
}

// The drawn ranks, stored as decimal numbers joined by ","; a blank text or piece ("", "0",
// "null") means none, and a piece that is no number is skipped.
void ReadDrawLevel(VipDataArchive& r, const nlohmann::json& node, const char* key) {
    // Cleared first, so loading into a used record replaces its ranks and does not add to them.
    r.DrawLevel.clear();
    const std::string text = ArchiveValue::Text(node, key);
    // Despite its name, StringIsValid is used here as the test for a blank text, so true means
    // there is nothing to split.
    if (core::Utility1::StringIsValid(text)) return;
    for (const std::string& piece : data::SplitText(text, ',')) {
        if (core::Utility1::StringIsValid(piece)) continue;
        int level = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), level);
        // The end pointer is checked as well because from_chars stops at the first character that
        // does not fit: "3x" yields 3 without an error, yet must be skipped.
        if (ec != std::errc() || ptr != piece.data() + piece.size()) {
            engine::Log::Warning("VIP drawn level skipped, not a number: " + piece);
            continue;
        }
        r.DrawLevel.push_back(level);
    }
}

using R = VipDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"Level", &R::Level},
    {"Recharge", &R::Recharge},
    {"DrawLevel", data::Field<R>::Custom{&ReadDrawLevel, [](const R& r) { return JoinLevels(r.DrawLevel); }}},
    {"TodayBuyEnergy", &R::TodayBuyEnergy},
    {"TodayRakeCard", &R::TodayRakeCard},
    {"TodayRevive1", &R::TodayRevive1},
    {"TodayRevive2", &R::TodayRevive2},
};

}  // namespace

bool VipDataArchive::CanUpgrade() { return CanUpgrade(core::FacadeHooks::Tables().VipDataList); }

// Raises Level and does not merely test it. With Level 1, Recharge 100 and prices 50, 100 and 300
// for ranks 2, 3 and 4, the walk passes 2 and 3, stops at 4, sets Level to 3 and returns true.
bool VipDataArchive::CanUpgrade(const std::vector<std::shared_ptr<data::VipData>>& rows) {
    int reached = Level;
    // The walk ends at the first rank not covered; a missing rank is never covered.
    while (reached < INT32_MAX && IsPriceEnoughForVip(reached + 1, rows)) ++reached;
    if (reached == Level) return false;
    Level = reached;
    return true;
}

bool VipDataArchive::IsPriceEnoughForVip(int vipLevel) const {
    return IsPriceEnoughForVip(vipLevel, core::FacadeHooks::Tables().VipDataList);
}

bool VipDataArchive::IsPriceEnoughForVip(int vipLevel, const std::vector<std::shared_ptr<data::VipData>>& rows) const {
    for (const auto& row : rows) {
        // The first row of the rank decides, so a later duplicate is not looked at; null rows are
        // passed over, and a recharge equal to the price is enough.
        if (row && row->Level == vipLevel) return Recharge >= row->Price;
    }
    return false;
}

void VipDataArchive::Reset() {
    TodayBuyEnergy = 0;
    TodayRakeCard = 0;
    TodayRevive1 = 0;
    TodayRevive2 = 0;
}

bool VipDataArchive::hasLevel(int vipLevel) const {
    return std::find(DrawLevel.begin(), DrawLevel.end(), vipLevel) != DrawLevel.end();
}

void VipDataArchive::AddDrawLevels(int vipLevel) {
    // Adding a rank twice leaves one entry, so a repeated call does no harm to the list.
    if (!hasLevel(vipLevel)) DrawLevel.push_back(vipLevel);
}

void VipDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json VipDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string VipDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
