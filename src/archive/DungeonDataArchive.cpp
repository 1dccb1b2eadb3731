#include "src/archive/DungeonDataArchive.h"

#include "src/archive/RecordJson.h"
#include "src/data/DungeonCountData.h"

namespace archive {

namespace rj = record_json;

void DungeonDataArchive::SetData(const data::DungeonCountData& c) {
    ID = c.DungeonID;
    UnLock = false;
    FreeCount = 0;
    BestRound = 1;
    LastRound = 1;
    DrawMaxRound = 0;
    PassedTimes = 0;
}

void DungeonDataArchive::LoadData(const nlohmann::json& node) {
    ID = rj::Text(node, "ID");
    UnLock = rj::Flag(node, "UnLock");
    FreeCount = rj::Int(node, "FreeCount");
    BestRound = rj::Int(node, "BestRound");
    LastRound = rj::Int(node, "LastRound");
    DrawMaxRound = rj::IntKept(node, "DrawMaxRound", DrawMaxRound);
    PassedTimes = rj::IntKept(node, "PassedTimes", PassedTimes);
}

nlohmann::json DungeonDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["ID"] = ID;
    node["UnLock"] = rj::FlagText(UnLock);
    node["FreeCount"] = std::to_string(FreeCount);
    node["BestRound"] = std::to_string(BestRound);
    node["LastRound"] = std::to_string(LastRound);
    node["DrawMaxRound"] = std::to_string(DrawMaxRound);
    node["PassedTimes"] = std::to_string(PassedTimes);
    return node;
}

std::string DungeonDataArchive::ToString() const {
    return "ID=" + ID + " UnLock=" + rj::FlagText(UnLock) + " FreeCount=" + std::to_string(FreeCount) +
           " BestRound=" + std::to_string(BestRound) + " LastRound=" + std::to_string(LastRound) +
           " DrawMaxRound=" + std::to_string(DrawMaxRound) + " PassedTimes=" + std::to_string(PassedTimes);
}

}  // namespace archive
