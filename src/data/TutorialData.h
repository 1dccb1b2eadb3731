#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/data/TutorialKey.h"

namespace data {

/// One row of "Datas/bin_tutorials".
class TutorialData {
public:
    TutorialKey dataKey;
    std::string PortaitSprite;
    std::string PortaitName;
    std::string PortaitContent;
    bool PauseGame = false;

    /// Reads "ID", "Step", "PortaitSprite", "PortaitName", "PortaitContent" and "PauseGame".
    void SetData(const nlohmann::json& row);
};

/// One row of "Datas/bin_speakers".
class SpeakerData {
public:
    std::string SpeakerID;
    std::string Sprite;
    std::string Name;

    /// Reads "SpeakerID", "Sprite" and "Name".
    void SetData(const nlohmann::json& row);
};

}  // namespace data
