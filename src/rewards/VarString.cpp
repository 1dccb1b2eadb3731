#include "src/rewards/VarString.h"

#include "engine/Log.h"

namespace rewards {

bool VarString::PayValueValid(const std::string& payId) const {
    if (m_Value.empty()) return false;
    if (m_Value == payId) return true;
    engine::Log::Info("计费错误:" + m_Value + "/" + payId);
    return false;
}

bool VarString::PayResValid5(const std::string& payId, platform::PayResType result) {
    if (!PayValueValid(payId)) return false;
    Reset();
    return result == platform::PayResType::Succ;
}

}  // namespace rewards
