/*
 * Keeps paths by handle, so a path destroyed since it was added is skipped on reset.
 */
#include "src/battle/NavPathGroup.h"

#include "src/battle/NavPathBase.h"

namespace battle {

void NavPathGroup::AddPath(NavPathBase* path) { paths.emplace_back(path); }

void NavPathGroup::ResetAllPaths() {
    for (const auto& handle : paths)
        if (NavPathBase* path = handle.Get()) path->Reset();
}

}  // namespace battle
