/*
 * Reads a task row and hands out its texts and its four numbered reward pairs. The title and
 * description stay stored as keys and are localized when asked for, while Reward and RewardAmount
 * turn an index from 1 to 4 into the matching field.
 */
#include "src/data/TaskData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/TableRow.h"

namespace data {

void TaskData::SetData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    SubID = GetText(row, "SubID");
    mName = GetText(row, "Name");
    mDsc = GetText(row, "Dsc");
    TaskType = GetInt(row, "TaskType");
    // A missing or empty cell stores 0 here, replacing the member's default of 1.
    ExpireDay = GetInt(row, "ExpireDay");
    Ar = GetInt(row, "Ar");
    Reward1 = GetText(row, "Reward1");
    // The reward amounts are not guarded columns: a damaged cell is logged and reads 0, which
    // HasReward takes as no reward.
    Reward1Amount = GetInt(row, "Reward1Amount");
    Reward2 = GetText(row, "Reward2");
    Reward2Amount = GetInt(row, "Reward2Amount");
    Reward3 = GetText(row, "Reward3");
    Reward3Amount = GetInt(row, "Reward3Amount");
    Reward4 = GetText(row, "Reward4");
    Reward4Amount = GetInt(row, "Reward4Amount");
}

std::string TaskData::Name() const { return core::Localize(mName); }
std::string TaskData::Dsc() const { return core::Localize(mDsc); }

const std::string& TaskData::Reward(int index) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    switch (index) {
        case 1: return Reward1;
        case 2: return Reward2;
        case 3: return Reward3;
        case 4: return Reward4;
        default: return none;
    }
}

int TaskData::RewardAmount(int index) const {
    switch (index) {
        case 1: return Reward1Amount;
        case 2: return Reward2Amount;
        case 3: return Reward3Amount;
        case 4: return Reward4Amount;
        default: return 0;
    }
}

std::string TaskData::ToString() const {
    std::string text = engine::Format("ID={0} SubID={1} Name={2} Dsc={3} TaskType={4} ExpireDay={5} Ar={6}", ID, SubID,
                                      Name(), Dsc(), TaskType, ExpireDay, Ar);
    // {0} fills both labels, so i = 2 appends " Reward2=.. Reward2Amount=..".
    for (int i = 1; i <= 4; ++i) text += engine::Format(" Reward{0}={1} Reward{0}Amount={2}", i, Reward(i), RewardAmount(i));
    return text;
}

}  // namespace data
