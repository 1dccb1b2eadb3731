/*
 * Gives each object a unique id and clears its life block on destruction.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextId{1};
}

Object::Object() : life_(std::make_shared<LifeBlock>()), id_(g_nextId++) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
