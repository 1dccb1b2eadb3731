#include "src/archive/VipDataArchive.h"

#include <charconv>
#include <cstdint>

#include "engine/Log.h"
#include "src/archive/RecordJson.h"
#include "src/core/GameHelper.h"
#include "src/data/SplitText.h"
#include "src/data/VipData.h"

namespace archive {

namespace rj = record_json;

namespace {

std::string JoinLevels(const std::vector<int>& levels) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(levels[i]);
    }
    return text;
}

}  // namespace

bool VipDataArchive::CanUpgrade() { return CanUpgrade(core::GameHelper::Instance().VipDataList); }

bool VipDataArchive::CanUpgrade(const std::vector<std::shared_ptr<data::VipData>>& rows) {
    int reached = Level;
    // The walk ends at the first rank not covered; a missing rank is never covered.
    while (reached < INT32_MAX && IsPriceEnoughForVip(reached + 1, rows)) ++reached;
    if (reached == Level) return false;
    Level = reached;
    return true;
}

bool VipDataArchive::IsPriceEnoughForVip(int vipLevel) const {
    return IsPriceEnoughForVip(vipLevel, core::GameHelper::Instance().VipDataList);
}

bool VipDataArchive::IsPriceEnoughForVip(int vipLevel, const std::vector<std::shared_ptr<data::VipData>>& rows) const {
    for (const auto& row : rows) {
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

void VipDataArchive::LoadData(const nlohmann::json& node) {
    Level = rj::Int(node, "Level");
    Recharge = rj::Int(node, "Recharge");
    TodayBuyEnergy = rj::Int(node, "TodayBuyEnergy");
    TodayRakeCard = rj::Int(node, "TodayRakeCard");
    TodayRevive1 = rj::Int(node, "TodayRevive1");
    TodayRevive2 = rj::Int(node, "TodayRevive2");
    DrawLevel.clear();
    const std::string text = rj::Text(node, "DrawLevel");
    if (text.empty()) return;
    for (const std::string& piece : data::SplitText(text, ',')) {
        int level = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), level);
        if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) {
            engine::Log::Warning("VIP drawn level skipped, not a number: " + piece);
            continue;
        }
        DrawLevel.push_back(level);
    }
}

nlohmann::json VipDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["Level"] = std::to_string(Level);
    node["Recharge"] = std::to_string(Recharge);
    node["TodayBuyEnergy"] = std::to_string(TodayBuyEnergy);
    node["TodayRakeCard"] = std::to_string(TodayRakeCard);
    node["TodayRevive1"] = std::to_string(TodayRevive1);
    node["TodayRevive2"] = std::to_string(TodayRevive2);
    node["DrawLevel"] = JoinLevels(DrawLevel);
    return node;
}

std::string VipDataArchive::ToString() const {
    return "Level=" + std::to_string(Level) + " Recharge=" + std::to_string(Recharge) +
           " TodayBuyEnergy=" + std::to_string(TodayBuyEnergy) + " TodayRakeCard=" + std::to_string(TodayRakeCard) +
           " TodayRevive1=" + std::to_string(TodayRevive1) + " TodayRevive2=" + std::to_string(TodayRevive2) +
           " DrawLevel=" + JoinLevels(DrawLevel);
}

}  // namespace archive
