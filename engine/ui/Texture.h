#pragma once
// A widget showing a whole picture, named by resource name ("UI/Banner", a .png or
// .sprite.json under the resource root) or by a file path for pictures fetched at run time.

#include <string>

#include "engine/Resources.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget showing one picture.
class Texture : public Widget {
    LS_COMPONENT(Texture, Widget)
public:
    /// Resource name of the picture, or a file path (absolute, or starting with "./" or "../").
    std::string source;

    /// Sets the picture's resource name or file path.
    void SetSource(std::string nameOrPath) { source = std::move(nameOrPath); }
    /// True when `source` is a file path rather than a resource name.
    bool IsFilePath() const;
    /// The picture as a resource, or nullptr for file paths and missing names.
    const Picture* GetPicture() const;
    /// Sets width and height to the picture's size; false when it is not a known resource.
    bool MakePixelPerfect();
};

}  // namespace engine::ui
