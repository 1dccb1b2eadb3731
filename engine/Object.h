#pragma once
// Base of everything that lives in the world: game objects and their components.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared between an object and every handle to it. `object` reads null once the object is
/// actually destroyed, so a handle can never revive a reused address.
struct LifeBlock {
    Object* object = nullptr;
    bool pendingDestroy = false;
};

/// An object with a name and a lifetime that handles can watch.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The object's name.
    const std::string& GetName() const { return name_; }
    /// Renames the object.
    void SetName(std::string name) { name_ = std::move(name); }
    /// Unique id for the process lifetime, never reused.
    std::uint64_t GetInstanceId() const { return id_; }
    /// True once destruction was requested; the object stays readable until the frame's end.
    bool IsPendingDestroy() const { return life_->pendingDestroy; }
    /// The block handles share.
    const std::shared_ptr<LifeBlock>& Life() const { return life_; }

protected:
    Object();

private:
    std::string name_;
    std::shared_ptr<LifeBlock> life_;
    std::uint64_t id_;
};

}  // namespace engine
