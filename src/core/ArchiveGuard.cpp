/*
 * Tests whether an archive part is present and, if not, builds and logs one line from the caller's
 * words and the part's name.
 */
#include "src/core/ArchiveGuard.h"

#include <string>

#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"

namespace core {

namespace {

// Takes a reference, so the archive itself exists by now; that is all `Player` asks for. A value
// outside the enum counts as not loaded.
bool PartLoaded(const archive::PlayerArchive& archive, ArchivePart part) {
    switch (part) {
        case ArchivePart::Player: return true;
        case ArchivePart::Role: return archive.RoleData() != nullptr;
        case ArchivePart::Lottery: return archive.RoleLotteryData() != nullptr;
        case ArchivePart::Vip: return archive.RoleVipData() != nullptr;
        case ArchivePart::MonthCard: return archive.RoleMonthCardData() != nullptr;
    }
    return false;
}

const char* PartName(ArchivePart part) {
    switch (part) {
        case ArchivePart::Player: return "player";
        case ArchivePart::Role: return "role";
        case ArchivePart::Lottery: return "lottery";
        case ArchivePart::Vip: return "VIP";
        case ArchivePart::MonthCard: return "month card";
    }
    return "player";
}

}  // namespace

bool ArchiveLoaded(const GameHelper& helper, std::string_view caller, ArchivePart part, engine::LogLevel level,
                   std::string_view consequence) {
    // The null test must stay first, because `PartLoaded` gets the dereferenced archive.
    if (helper.PlayerArchive != nullptr && PartLoaded(*helper.PlayerArchive, part)) return true;
    std::string line(caller);
    line += ": no ";
    line += PartName(part);
    line += " archive is loaded";
    // Added without a separator, so the text brings its own: "Buy", `Vip` and ", skipped" give
    // "Buy: no VIP archive is loaded, skipped".
    line += consequence;
    engine::Log::Write(level, line);
    return false;
}

}  // namespace core
