#include "src/data/TutorialKey.h"

#include "engine/TypeBuilder.h"

namespace data {

// Hooks name their step in the interface data.
LS_REGISTER_RECORD(TutorialKey, "data.TutorialKey") {
    t.Field("ID", &TutorialKey::ID);
    t.Field("Step", &TutorialKey::Step);
}

}  // namespace data
