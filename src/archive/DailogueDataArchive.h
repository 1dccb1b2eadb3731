#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace data {
class DailogueData;
}

namespace archive {

/// Whether the story dialogue of one level has been shown.
class DailogueDataArchive {
public:
    /// Dialogue id, the id of its level; the map key.
    std::string ID;
    /// The dialogue has been shown.
    bool IsDone = false;

    /// A fresh record for a dialogue row.
    void SetData(const data::DailogueData& d);
    /// Reads "ID" and "IsDone".
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// "ID=.. IsDone=..", for logs.
    std::string ToString() const;
};

}  // namespace archive
