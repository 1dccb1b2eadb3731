#include "src/archive/RedeemDataArchive.h"

#include "src/archive/RecordJson.h"
#include "src/data/RedeemData.h"

namespace archive {

namespace rj = record_json;

void RedeemDataArchive::SetData(const std::string& code) {
    Code = code;
    IsDrawDone = false;
    DrawTime.clear();
}

void RedeemDataArchive::SetData(const data::RedeemData& row) { SetData(row.Code); }

void RedeemDataArchive::LoadData(const nlohmann::json& node) {
    Code = rj::Text(node, "Code");
    IsDrawDone = rj::Flag(node, "IsDrawDone");
    DrawTime = rj::Text(node, "DrawTime");
}

nlohmann::json RedeemDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["Code"] = Code;
    node["IsDrawDone"] = rj::FlagText(IsDrawDone);
    node["DrawTime"] = DrawTime;
    return node;
}

std::string RedeemDataArchive::ToString() const {
    return "Code=" + Code + " IsDrawDone=" + rj::FlagText(IsDrawDone) + " DrawTime=" + DrawTime;
}

}  // namespace archive
