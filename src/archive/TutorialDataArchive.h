#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {
class TutorialData;
}

namespace archive {

/// The archive's record of one tutorial (section "Datas/bin_archive_tutorials").
class TutorialDataArchive {
public:
    std::string ID;
    bool IsCompleted = false;

    /// Reads "ID" (text) and "IsCompleted" (a flag written as text).
    void LoadData(const nlohmann::json& object);
    /// Writes every value as text.
    nlohmann::ordered_json ToJson() const;
    /// A new record for the tutorial of that row, not completed.
    void Init(const data::TutorialData& row);
};

}  // namespace archive
