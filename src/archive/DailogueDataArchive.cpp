#include "src/archive/DailogueDataArchive.h"

#include "src/archive/RecordJson.h"
#include "src/data/DailogueData.h"

namespace archive {

namespace rj = record_json;

void DailogueDataArchive::SetData(const data::DailogueData& d) {
    ID = d.ID;
    IsDone = false;
}

void DailogueDataArchive::LoadData(const nlohmann::json& node) {
    ID = rj::Text(node, "ID");
    IsDone = rj::Flag(node, "IsDone");
}

nlohmann::json DailogueDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["ID"] = ID;
    node["IsDone"] = rj::FlagText(IsDone);
    return node;
}

std::string DailogueDataArchive::ToString() const { return "ID=" + ID + " IsDone=" + rj::FlagText(IsDone); }

}  // namespace archive
