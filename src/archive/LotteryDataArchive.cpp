#include "src/archive/LotteryDataArchive.h"

#include "src/archive/RecordJson.h"

namespace archive {

namespace rj = record_json;

void LotteryDataArchive::LoadData(const nlohmann::json& node) {
    SingleCount = rj::Int(node, "SingleCount");
    SingleCountPotS = rj::Int(node, "SingleCountPotS");
    SingleTime = rj::Int(node, "SingleTime");
    AdvCount = rj::Int(node, "AdvCount");
    AdvCountPotS = rj::Int(node, "AdvCountPotS");
}

nlohmann::json LotteryDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["SingleCount"] = std::to_string(SingleCount);
    node["SingleCountPotS"] = std::to_string(SingleCountPotS);
    node["SingleTime"] = std::to_string(SingleTime);
    node["AdvCount"] = std::to_string(AdvCount);
    node["AdvCountPotS"] = std::to_string(AdvCountPotS);
    return node;
}

std::string LotteryDataArchive::ToString() const {
    return "SingleCount=" + std::to_string(SingleCount) + " SingleCountPotS=" + std::to_string(SingleCountPotS) +
           " SingleTime=" + std::to_string(SingleTime) + " AdvCount=" + std::to_string(AdvCount) +
           " AdvCountPotS=" + std::to_string(AdvCountPotS);
}

}  // namespace archive
