#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace archive {

/// The archive's analytics record (section "Datas/bin_archive_analyse").
class AnalyseDataArchive {
public:
    std::string ID;
    int Count = 0;

    /// Reads "ID" (text) and "Count" (an integer written as text).
    void LoadData(const nlohmann::json& object);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace archive
