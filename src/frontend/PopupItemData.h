#pragma once
// The datum one popup item shows; item kinds that show more derive from it.

#include <string>

namespace frontend {

/// One popup item's datum.
class PopupItemData {
public:
    virtual ~PopupItemData() = default;
    /// Items with the same id reuse one widget once it has hidden.
    std::string ItemID;
};

}  // namespace frontend
