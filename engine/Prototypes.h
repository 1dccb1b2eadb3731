#pragma once
// One kept instance of each template asset, for code that clones from an object (pools,
// spawners), so that a template asset can stand wherever a template object is expected.
//
// Rules:
// - Get makes the prototype on first request, as an instance of the template under the
//   holder "Prototypes": a root of the persistent scene that is inactive, so no hook of a
//   prototype runs, no search finds it and no scene switch destroys it. The prototype keeps
//   the template's own active flag and placement, so a clone of it is what instantiating the
//   template gives.
// - Every later Get of the same asset gives the same object; one destroyed by other code is
//   made again on the next Get.
// - The resources' unload of a template (Unload, a rescan, freeing what was unloaded) destroys
//   its prototype; the next Get makes a new one from the template as loaded then.
// - Per engine: the cache belongs to the current engine. Without one, Get logs an error and
//   gives null. A template built outside the resources must outlive its prototype.

#include <string_view>

namespace engine {

class GameObject;
class Resources;
class Template;
struct TemplateRef;

/// The prototypes of template assets.
class Prototypes {
public:
    /// The prototype of a template asset.
    static GameObject* Get(const Template& asset);
    /// The prototype of the template of that name; null, with an error, when there is none.
    static GameObject* Get(std::string_view name);
    /// The prototype of the template a field names; null, with an error, when it names none.
    static GameObject* Get(const TemplateRef& ref);

    /// Destroys the prototype of `asset` when the current engine's resources are `owner`
    /// (called by the resources when they let go of a template).
    static void Forget(const Resources& owner, const Template& asset);
};

}  // namespace engine
