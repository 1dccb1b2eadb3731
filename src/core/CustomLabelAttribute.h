#pragma once
// A display name for a field in editing tools; it has no effect at run time.

#include <string>
#include <utility>

namespace core {

/// The name an editor shows for a marked field.
struct CustomLabelAttribute {
    /// The shown name.
    std::string Name;

    /// A label with its shown name.
    explicit CustomLabelAttribute(std::string name) : Name(std::move(name)) {}
};

}  // namespace core
