#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace archive {

/// One skin the player owns.
class PlayerSkinDataArchive {
public:
    /// Skin id (a row of the skin table).
    std::string ID;
    /// This is the skin worn.
    bool Equip = false;
    /// How many times the skin was granted.
    int Amount = 0;

    /// Reads "ID", "Equip" and "Amount".
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// "ID=.. Equip=.. Amount=..", for logs.
    std::string ToString() const;
};

}  // namespace archive
