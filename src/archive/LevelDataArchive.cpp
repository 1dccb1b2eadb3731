#include "src/archive/LevelDataArchive.h"

#include "src/archive/RecordJson.h"
#include "src/data/LevelData.h"

namespace archive {

namespace rj = record_json;

void LevelDataArchive::Init(const data::LevelData& row, const std::string& today) {
    ID = row.ID;
    Pass = false;
    UnLock = false;
    MaxStar = 0;
    RakeCount = 0;
    RakeTime = today;
}

void LevelDataArchive::ResetRakeCount(const std::string& cachedNetDate) {
    RakeCount = 0;
    RakeTime = cachedNetDate;
}

bool LevelDataArchive::RecordLevelPass(int stars) {
    const bool first = !Pass;
    Pass = true;
    if (stars > MaxStar) MaxStar = stars;
    return first;
}

std::string LevelDataArchive::PassTaskSubID(int hardLevel) {
    switch (hardLevel) {
        case 1: return "1000";
        case 2: return "1100";
        case 3: return "1200";
        default: return {};
    }
}

void LevelDataArchive::LoadData(const nlohmann::json& node) {
    ID = rj::Text(node, "ID");
    Pass = rj::Flag(node, "Pass");
    UnLock = rj::Flag(node, "UnLock");
    MaxStar = rj::Int(node, "MaxStar");
    RakeCount = rj::Int(node, "RakeCount");
    RakeTime = rj::Text(node, "RakeTime");
}

nlohmann::json LevelDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["ID"] = ID;
    node["Pass"] = rj::FlagText(Pass);
    node["UnLock"] = rj::FlagText(UnLock);
    node["MaxStar"] = std::to_string(MaxStar);
    node["RakeCount"] = std::to_string(RakeCount);
    node["RakeTime"] = RakeTime;
    return node;
}

std::string LevelDataArchive::ToString() const {
    return "ID=" + ID + " Pass=" + rj::FlagText(Pass) + " UnLock=" + rj::FlagText(UnLock) +
           " MaxStar=" + std::to_string(MaxStar) + " RakeCount=" + std::to_string(RakeCount) + " RakeTime=" + RakeTime;
}

}  // namespace archive
