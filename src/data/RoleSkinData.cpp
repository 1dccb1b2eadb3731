/*
 * Renders the skin's three base fields as one labelled log line.
 */
#include "src/data/RoleSkinData.h"

#include "engine/Text.h"

namespace data {

std::string RoleSkinData::ToString() const {
    return engine::Format("ID={0} RoleType={1} SubType={2}", ID, RoleType, SubType);
}

}  // namespace data
