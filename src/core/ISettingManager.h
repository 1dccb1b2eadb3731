#pragma once
// The setting component's manager: checks names and hands every operation to the installed
// storage (`ISettingHelper`).

#include "src/core/ISettingHelper.h"

namespace core {

/// The settings service over one installed storage object: the storage's own list of
/// operations, and the installing of that storage.
class ISettingManager : public ISettingHelper {
public:
    /// Installs the storage used by every other operation; a null one, or the manager itself,
    /// is refused.
    virtual void SetSettingHelper(ISettingHelper* settingHelper) = 0;
};

}  // namespace core
