#pragma once
// A loaded scene: an ordered list of root objects.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

/// A set of root objects loaded together; one scene of the world is the persistent one.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false) : name_(std::move(name)), persistent_(persistent) {}

    const std::string& GetName() const { return name_; }
    /// True for the scene of objects kept across scene loads.
    bool IsPersistent() const { return persistent_; }
    /// The root objects in order.
    std::vector<GameObject*> GetRootObjects() const;
    std::size_t RootCount() const { return roots_.size(); }

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
