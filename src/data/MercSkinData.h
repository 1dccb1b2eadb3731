#pragma once

#include <string>

#include "src/data/RoleSkinData.h"

namespace archive {
class MercDataArchive;
}

namespace data {

/// The role skin record of a fielded mercenary, made by the battle when it spawns one.
class MercSkinData : public RoleSkinData {
public:
    /// Gives an archive entry's text form; installed by the mercenary archive, unset until then.
    using ArchiveTextFn = std::string (*)(const archive::MercDataArchive&);

    /// Sets RoleType to Merc; ID and SubType stay unset.
    MercSkinData();

    /// The fielded mercenary's archive entry (referenced, not owned); null until set.
    archive::MercDataArchive* MercArchive() const { return mercArchive_; }
    /// Sets the archive entry; it must outlive this record (the battle drops both together).
    void SetMercArchive(archive::MercDataArchive* archive) { mercArchive_ = archive; }

    /// "ID=" id, " RoleType=" role type, then the archive entry's text form.
    std::string ToString() const override;

    /// The archive's text-form hook, installed by the mercenary archive at start (null: the
    /// entry is named only as present or absent).
    static ArchiveTextFn ArchiveText;

private:
    archive::MercDataArchive* mercArchive_ = nullptr;
};

}  // namespace data
