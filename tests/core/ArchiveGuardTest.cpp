// The facade's one guard before it touches the player archive: which part is missing, the line
// it logs (caller, part, consequence, at the caller's level), and silence once all is loaded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "tests/support/GameFixture.h"

namespace {

using core::ArchiveLoaded;
using core::ArchivePart;
using engine::LogLevel;

class ArchiveGuardTest : public testsupport::GameFixture {};

TEST_F(ArchiveGuardTest, AMissingPartLogsOneLineNamingItAndTheCaller) {
    MakeGame();
    struct Case {
        ArchivePart part;
        const char* line;
    };
    const std::vector<Case> cases = {
        {ArchivePart::Player, "Op: no player archive is loaded, 7 is not kept"},
        {ArchivePart::Role, "Op: no role archive is loaded, 7 is not kept"},
        {ArchivePart::Lottery, "Op: no lottery archive is loaded, 7 is not kept"},
        {ArchivePart::Vip, "Op: no VIP archive is loaded, 7 is not kept"},
        {ArchivePart::MonthCard, "Op: no month card archive is loaded, 7 is not kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log_.Clear();
        EXPECT_FALSE(ArchiveLoaded(Facade(), "Op", c.part, LogLevel::Error, ", 7 is not kept"));
        const auto entries = log_.Entries();
        ASSERT_EQ(entries.size(), 1u) << log_.Dump();
        EXPECT_EQ(entries[0].level, LogLevel::Error);
        EXPECT_EQ(entries[0].text, c.line);
    }

    // An archive without its single records: the archive itself is there, its parts are not.
    Facade().PlayerArchive = std::make_shared<archive::PlayerArchive>();
    log_.Clear();
    EXPECT_TRUE(ArchiveLoaded(Facade(), "Op"));
    EXPECT_FALSE(ArchiveLoaded(Facade(), "Op", ArchivePart::Role));
    EXPECT_EQ(log_.Entries().size(), 1u) << log_.Dump();
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Op: no role archive is loaded"));
}

TEST_F(ArchiveGuardTest, AfterTheStartEveryPartIsThereAndNothingIsLogged) {
    UseGameResources();
    ASSERT_TRUE(StartGame()) << log_.Dump();
    log_.Clear();
    for (ArchivePart part :
         {ArchivePart::Player, ArchivePart::Role, ArchivePart::Lottery, ArchivePart::Vip, ArchivePart::MonthCard})
        EXPECT_TRUE(ArchiveLoaded(Facade(), "Op", part));
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Debug), 0) << log_.Dump();
}

}  // namespace
