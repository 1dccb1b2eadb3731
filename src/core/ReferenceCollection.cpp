#include "src/core/ReferenceCollection.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace core {

namespace {

void LogDoubleRelease(const std::string& fullName) {
    engine::Log::Error("要归还的引用已在引用池中：" + fullName);
}

}  // namespace

ReferenceCollection::ReferenceCollection(std::string fullName) : fullName_(std::move(fullName)) {}

std::shared_ptr<IReference> ReferenceCollection::Acquire(const ReferenceType& referenceType) {
    if (auto free = TakeFirst()) return free;
    return referenceType.Make();
}

void ReferenceCollection::Release(const std::shared_ptr<IReference>& reference) {
    if (!reference) return;
    {
        // Clearing an object that is already free could race with another thread taking it.
        const std::lock_guard lock(mutex_);
        if (IsFree(reference.get())) {
            LogDoubleRelease(fullName_);
            return;
        }
    }
    // Clear runs outside the lock: it may release objects of its own, which locks the table,
    // and the table's lock never comes after a collection's.
    try {
        reference->Clear();
    } catch (const std::exception& ex) {
        engine::Log::Exception("清理引用时出错：" + fullName_ + "，" + ex.what());
        return;
    } catch (...) {
        engine::Log::Exception("清理引用时出错：" + fullName_);
        return;
    }
    bool refused = false;
    {
        const std::lock_guard lock(mutex_);
        // A release of the same object on another thread may have won the race meanwhile.
        refused = IsFree(reference.get());
        if (!refused) m_References.push_back(reference);
    }
    if (refused) LogDoubleRelease(fullName_);
}

void ReferenceCollection::Add(const ReferenceType& referenceType, int count) {
    // Made before locking: a constructor that uses the pool would otherwise take the table's
    // lock after this collection's.
    std::deque<std::shared_ptr<IReference>> made;
    for (int i = 0; i < count; ++i) made.push_back(referenceType.Make());
    const std::lock_guard lock(mutex_);
    for (auto& reference : made) m_References.push_back(std::move(reference));
}

void ReferenceCollection::Remove(int count) {
    std::deque<std::shared_ptr<IReference>> dropped;  // destroyed after the lock is released
    {
        const std::lock_guard lock(mutex_);
        while (count-- > 0 && !m_References.empty()) {
            dropped.push_back(std::move(m_References.front()));
            m_References.pop_front();
        }
    }
}

void ReferenceCollection::RemoveAll() {
    std::deque<std::shared_ptr<IReference>> dropped;
    {
        const std::lock_guard lock(mutex_);
        dropped.swap(m_References);
    }
}

std::shared_ptr<IReference> ReferenceCollection::TakeFirst() {
    const std::lock_guard lock(mutex_);
    if (m_References.empty()) return nullptr;
    auto first = std::move(m_References.front());
    m_References.pop_front();
    return first;
}

bool ReferenceCollection::IsFree(const IReference* reference) const {
    return std::any_of(m_References.begin(), m_References.end(),
                       [reference](const std::shared_ptr<IReference>& r) { return r.get() == reference; });
}

}  // namespace core
