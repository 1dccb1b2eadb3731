#include "src/archive/PropDataArchive.h"

#include "src/archive/RecordJson.h"

namespace archive {

namespace rj = record_json;

void PropDataArchive::LoadData(const nlohmann::json& node) {
    ID = rj::Text(node, "ID");
    Amount = rj::Int(node, "Amount");
    ShowInWarehouse = rj::Flag(node, "ShowInWarehouse");
}

nlohmann::json PropDataArchive::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["ID"] = ID;
    node["Amount"] = std::to_string(Amount);
    node["ShowInWarehouse"] = rj::FlagText(ShowInWarehouse);
    return node;
}

std::string PropDataArchive::ToString() const {
    return "ID=" + ID + " Amount=" + std::to_string(Amount) + " ShowInWarehouse=" + rj::FlagText(ShowInWarehouse);
}

void PropDataArchive::SetAmount(int target) {
    Amount = target;
    if (target > 0) ShowInWarehouse = true;
}

// Sums wrap like the stored 32-bit value instead of overflowing into undefined behaviour.
static int WrapAdd(int a, long long b) { return static_cast<int>(static_cast<unsigned>(static_cast<long long>(a) + b)); }

void PropDataArchive::AddCount(int count) { SetAmount(WrapAdd(Amount, count)); }

void PropDataArchive::LostCount(int count) { SetAmount(WrapAdd(Amount, -static_cast<long long>(count))); }

bool PropDataArchive::AddCountChecked(int count) {
    if (count < 0) return false;
    AddCount(count);
    return true;
}

bool PropDataArchive::LostCountChecked(int count) {
    if (count < 0) return false;
    LostCount(count);
    return true;
}

}  // namespace archive
