/*
 * Marks a role skin as a mercenary's and describes it with its archive entry, whose text comes
 * from an installable hook.
 */
#include "src/data/MercSkinData.h"

#include "engine/Text.h"

namespace data {

MercSkinData::ArchiveTextFn MercSkinData::ArchiveText = nullptr;

// Assigned in the body because a constructor's initializer list cannot name an inherited member.
MercSkinData::MercSkinData() { RoleType = data::RoleType::Merc; }

std::string MercSkinData::ToString() const {
    std::string text = engine::Format("ID={0} RoleType={1}", ID, RoleType);
    if (mercArchive_ == nullptr) return text + " MercArchive=null";
    if (ArchiveText == nullptr) return text + " MercArchive=set";
    return text + " " + ArchiveText(*mercArchive_);
}

}  // namespace data
