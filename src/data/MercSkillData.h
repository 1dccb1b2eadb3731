#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One row of "Datas/bin_merc_skill": when and how a mercenary skill fires and what it does.
class MercSkillData {
public:
    /// How the skill is triggered.
    enum class SkillType { Passive = 0, Driving = 1 };
    /// Who the effect reaches.
    enum class SkillTarget { All = 0, Enemy = 1, Merc = 2, Player = 3, FriendShip = 4 };

    /// Skill id; the key in the facade's dictionary.
    std::string ID;
    /// Passive fires on its condition; Driving fires from the skill button.
    SkillType Type = SkillType::Passive;
    /// Who the effect reaches.
    SkillTarget Target = SkillTarget::All;
    /// Cool-down in seconds.
    int CD = 0;
    /// 2: the effect lasts while the condition holds; otherwise it is timed.
    int HoldID = 0;
    /// Condition on the player's hit-point percent: 0 none, 1 below, 2 equal, 3 above CondParam.
    int CondID = 0;
    /// The percent CondID compares with.
    int CondParam = 0;
    /// Effect kind 1 to 4.
    int EffectID = 0;
    /// Effect value (percent or hit points).
    int EffectParam1 = 0;
    /// Duration of a timed effect in seconds.
    int EffectParam2 = 0;
    /// Kept for the table; nothing reads it.
    int EffectParam3 = 0;
    /// Localization key of the description.
    std::string mSkillDes;
    /// Sprite name of the skill icon.
    std::string Icon;

    /// Reads one row; "Type" 1 is Driving, a "Target" outside 0..4 is All.
    void LoadData(const nlohmann::json& row);
    /// Same as LoadData, for loaders written against SetData.
    void SetData(const nlohmann::json& row) { LoadData(row); }
    /// The localized description.
    std::string SkillDes() const;
    /// Stores the raw description key.
    void SetSkillDes(std::string key) { mSkillDes = std::move(key); }
    /// All fields with their labels, for logging.
    std::string ToString() const;
};

}  // namespace data
