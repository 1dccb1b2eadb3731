#pragma once
// The rewards of one dungeon round: a richer set for the first clear (A items) and a repeat
// set (B items). The facade's records are templates: panels take a Clone, decide on it which
// set applies and open any random boxes in it.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "src/data/DungeonKey.h"

namespace data {

/// One row of "Datas/bin_dungeon_reward".
class DungeonRewardData {
public:
    /// Dungeon id and round; the table key.
    DungeonKey dataKey;
    /// Localization key of the reward's title.
    std::string mName;
    /// First first-clear item.
    std::string AItem1;
    /// Its amount.
    int AItem1Amount = 0;
    /// Second first-clear item.
    std::string AItem2;
    /// Its amount.
    int AItem2Amount = 0;
    /// Third first-clear item.
    std::string AItem3;
    /// Its amount.
    int AItem3Amount = 0;
    /// First repeat item.
    std::string BItem1;
    /// Its amount.
    int BItem1Amount = 0;
    /// Second repeat item.
    std::string BItem2;
    /// Its amount.
    int BItem2Amount = 0;
    /// Third repeat item.
    std::string BItem3;
    /// Its amount.
    int BItem3Amount = 0;

    /// Reads the fifteen columns.
    void SetData(const nlohmann::json& row);

    /// The raw title key.
    const std::string& DBName() const { return mName; }
    /// Replaces the raw title key.
    void SetDBName(std::string key) { mName = std::move(key); }
    /// The localized title.
    std::string Name() const;

    /// True: the A items apply; false (every table record): the B items.
    bool IsFirstReward() const { return isFirstReward_; }
    /// Chooses the set in force.
    void SetIsFirstReward(bool value) { isFirstReward_ = value; }
    /// First item of the set in force.
    const std::string& Item1() const { return isFirstReward_ ? AItem1 : BItem1; }
    /// Second item of the set in force.
    const std::string& Item2() const { return isFirstReward_ ? AItem2 : BItem2; }
    /// Third item of the set in force.
    const std::string& Item3() const { return isFirstReward_ ? AItem3 : BItem3; }
    /// Amount of the first item of the set in force.
    int Item1Amount() const { return isFirstReward_ ? AItem1Amount : BItem1Amount; }
    /// Amount of the second item of the set in force.
    int Item2Amount() const { return isFirstReward_ ? AItem2Amount : BItem2Amount; }
    /// Amount of the third item of the set in force.
    int Item3Amount() const { return isFirstReward_ ? AItem3Amount : BItem3Amount; }

    /// First reward exactly when the dungeon was never passed and this round is above the
    /// highest round whose reward was drawn.
    void UpdateFirstReward(int passedTimes, int drawMaxRound);
    /// The same from the player's record of this dungeon (its PassedTimes and DrawMaxRound);
    /// without a record the repeat set applies and a warning is logged.
    template <class DungeonArchive>
    void UpdateFirstReward(const DungeonArchive* record) {
        if (!record) {
            LogMissingArchive();
            isFirstReward_ = false;
            return;
        }
        UpdateFirstReward(record->PassedTimes, record->DrawMaxRound);
    }

    /// Copies the key, title, set choice and the six items with their amounts.
    void CopyFrom(const DungeonRewardData& other);
    /// A new record filled from another.
    static std::shared_ptr<DungeonRewardData> Clone(const DungeonRewardData& other);

    /// A random box id opens to the box's goods and amount; any other id stays, with amount 1.
    static void ResolveRandomBoxItem(const std::string& id, std::string& goodsID, int& amount);
    /// Opens every item that is a random box (A items, then B items); its amount is multiplied
    /// by the box's amount.
    void ResolveRandomBoxItem();

    /// The key, the localized title and the set in force, for logs.
    std::string ToString() const;

private:
    void LogMissingArchive() const;

    bool isFirstReward_ = false;
};

}  // namespace data
