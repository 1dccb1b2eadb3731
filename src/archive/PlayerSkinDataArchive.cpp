#include "src/archive/PlayerSkinDataArchive.h"

#include "src/archive/RecordJson.h"

namespace archive {

namespace rj = record_json;

void PlayerSkinDataArchive::LoadData(const nlohmann::json& node) {
    ID = rj::Text(node, "ID");
    Equip = rj::Flag(node, "Equip");
    Amount = rj::Int(node, "Amount");
}

nlohmann::json PlayerSkinDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["ID"] = ID;
    node["Equip"] = rj::FlagText(Equip);
    node["Amount"] = std::to_string(Amount);
    return node;
}

std::string PlayerSkinDataArchive::ToString() const {
    return "ID=" + ID + " Equip=" + rj::FlagText(Equip) + " Amount=" + std::to_string(Amount);
}

}  // namespace archive
