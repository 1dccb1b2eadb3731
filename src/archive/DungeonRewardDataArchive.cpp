#include "src/archive/DungeonRewardDataArchive.h"

#include "src/archive/RecordJson.h"
#include "src/data/DungeonRewardData.h"

namespace archive {

namespace rj = record_json;

void DungeonRewardDataArchive::InitRewardData(const data::DungeonRewardData& r) {
    dataKey.Init(r.dataKey);
    UnLock = true;
}

void DungeonRewardDataArchive::LoadData(const nlohmann::json& node) {
    dataKey.ID = rj::Text(node, "ID");
    dataKey.Round = rj::Int(node, "Round");
    UnLock = rj::Flag(node, "UnLock");
}

nlohmann::json DungeonRewardDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["ID"] = dataKey.ID;
    node["Round"] = std::to_string(dataKey.Round);
    node["UnLock"] = rj::FlagText(UnLock);
    return node;
}

std::string DungeonRewardDataArchive::ToString() const { return dataKey.ToString() + " UnLock=" + rj::FlagText(UnLock); }

}  // namespace archive
