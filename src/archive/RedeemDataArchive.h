#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace data {
class RedeemData;
}

namespace archive {

/// Whether one redeem code's reward was taken, and when.
class RedeemDataArchive {
public:
    /// The redeem code; the map key.
    std::string Code;
    /// The reward was taken.
    bool IsDrawDone = false;
    /// When it was taken; empty until then.
    std::string DrawTime;

    /// A fresh record for `code`.
    void SetData(const std::string& code);
    /// A fresh record for a redeem table row.
    void SetData(const data::RedeemData& row);

    /// Reads "Code", "IsDrawDone" and "DrawTime".
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// "Code=.. IsDrawDone=.. DrawTime=..", for logs.
    std::string ToString() const;
};

}  // namespace archive
