/*
 * Fills pooled load records and empties them again.
 */
#include "src/core/LoadDictionaryInfo.h"

#include "src/core/ReferencePool.h"

namespace core {

std::shared_ptr<LoadDictionaryInfo> LoadDictionaryInfo::Create(const std::string& dictionaryName, std::any userData) {
    std::shared_ptr<LoadDictionaryInfo> info = ReferencePool::Acquire<LoadDictionaryInfo>();
    info->m_DictionaryName = dictionaryName;
    info->m_UserData = std::move(userData);
    return info;
}

void LoadDictionaryInfo::Clear() {
    m_DictionaryName.clear();
    // Destroys the held copy of the caller's data, so a cleared record keeps nothing of the
    // caller's alive.
    m_UserData.reset();
}

}  // namespace core
