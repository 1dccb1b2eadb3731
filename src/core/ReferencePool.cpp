#include "src/core/ReferencePool.h"

#include <map>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"

namespace core {

namespace {

struct ReferenceTable {
    std::mutex mutex;  // the table's lock; taken before a collection's, never after
    // Shared so that a collection a caller is still using outlives `ClearAll`.
    std::map<std::string, std::shared_ptr<ReferenceCollection>> s_ReferenceCollections;
};

ReferenceTable& Table() {
    static ReferenceTable table;
    return table;
}

}  // namespace

int ReferencePool::Count() {
    auto& table = Table();
    const std::lock_guard lock(table.mutex);
    return static_cast<int>(table.s_ReferenceCollections.size());
}

void ReferencePool::ClearAll() {
    std::map<std::string, std::shared_ptr<ReferenceCollection>> dropped;
    {
        auto& table = Table();
        const std::lock_guard lock(table.mutex);
        dropped.swap(table.s_ReferenceCollections);
    }
    // Emptied after the table's lock is released: a pooled object's destructor may use the pool.
    for (auto& [name, collection] : dropped) collection->RemoveAll();
}

std::shared_ptr<IReference> ReferencePool::Acquire(const ReferenceType& referenceType) {
    return GetReferenceCollection(referenceType.FullName())->Acquire(referenceType);
}

void ReferencePool::Release(const std::shared_ptr<IReference>& reference) {
    if (!reference) {
        engine::Log::Error("要归还的引用为空");
        return;
    }
    const IReference& object = *reference;
    GetReferenceCollection(ReferenceType::FullNameOf(typeid(object)))->Release(reference);
}

std::shared_ptr<ReferenceCollection> ReferencePool::GetReferenceCollection(const std::string& fullName) {
    auto& table = Table();
    const std::lock_guard lock(table.mutex);
    auto& collection = table.s_ReferenceCollections[fullName];
    if (!collection) collection = std::make_shared<ReferenceCollection>(fullName);
    return collection;
}

}  // namespace core
