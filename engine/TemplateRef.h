#pragma once
// A field that names a template ({"template": name} in template JSON).

#include <string>

namespace engine {

class Template;

/// A reference to a template asset by name; `asset` is resolved when the field is read.
struct TemplateRef {
    std::string name;
    const Template* asset = nullptr;

    /// True when a template is referenced and was found.
    bool IsSet() const { return asset != nullptr; }
};

}  // namespace engine
