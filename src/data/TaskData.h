#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data {

/// One task of "Datas/bin_tasks": its goal, how often its progress restarts and up to four rewards.
class TaskData {
public:
    /// Task id; the key in the facade's dictionary.
    std::string ID;
    /// Sub-task id the archive feeds progress by.
    std::string SubID;
    /// Localization key of the title.
    std::string mName;
    /// Localization key of the description.
    std::string mDsc;
    /// Kept for the table; no rule consults it.
    int TaskType = 1;
    /// Days after which a record's progress starts again.
    int ExpireDay = 1;
    /// Progress needed to complete.
    int Ar = 0;
    /// Reward item ids, each with its amount.
    std::string Reward1;
    /// Amount of Reward1.
    int Reward1Amount = 0;
    /// Second reward.
    std::string Reward2;
    /// Amount of Reward2.
    int Reward2Amount = 0;
    /// Third reward.
    std::string Reward3;
    /// Amount of Reward3.
    int Reward3Amount = 0;
    /// Fourth reward.
    std::string Reward4;
    /// Amount of Reward4.
    int Reward4Amount = 0;

    /// Reads one row ("Name" and "Dsc" into mName and mDsc).
    void SetData(const nlohmann::json& row);
    /// The localized title.
    std::string Name() const;
    /// The localized description.
    std::string Dsc() const;
    /// The raw title key.
    const std::string& DBName() const { return mName; }
    /// Stores the raw title key.
    void SetDBName(std::string key) { mName = std::move(key); }
    /// The raw description key.
    const std::string& DBDsc() const { return mDsc; }
    /// Stores the raw description key.
    void SetDBDsc(std::string key) { mDsc = std::move(key); }
    /// One of the two daily gifts shown as tasks (sub-ids "1009", "1010").
    bool IsComp1() const { return SubID == "1009" || SubID == "1010"; }
    /// The VIP daily sweep cards (sub-id "1010").
    bool IsComp2() const { return SubID == "1010"; }
    /// The month card's daily gift (sub-id "1009").
    bool IsComp3() const { return SubID == "1009"; }
    /// The cloud-save task (sub-id "1011").
    bool IsComp4() const { return SubID == "1011"; }
    /// Reward item of pair `index` (1 to 4); empty text for any other index.
    const std::string& Reward(int index) const;
    /// Reward amount of pair `index` (1 to 4); 0 for any other index.
    int RewardAmount(int index) const;
    /// True when pair `index` grants something: an amount of 0 or less is no reward.
    bool HasReward(int index) const { return RewardAmount(index) > 0; }
    /// All fields with their labels, title and description localized, for logging.
    std::string ToString() const;
};

}  // namespace data
