#pragma once
// Opening front-end pages for the layout check: a fresh game booted to the main page as a
// returning player meets it (the opening story seen, the posters closed by their own close
// buttons), the page opened as the menu opens it, then checked at each window shape once its
// tweens have settled. Each suite of the layout check gives its own table of pages.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "src/frontend/GameUIType.h"

namespace frontend {
class EntryUIController;
}
namespace testsupport {
class GameDriver;
}

namespace layouttest {

/// Opens one page or dialog from the main page; false when it could not.
using Opener = std::function<bool(testsupport::GameDriver&)>;

/// A page or dialog of a check table.
struct Page {
    /// The template or inline object it shows.
    const char* name;
    Opener open;
};

enum class Lang { English, Chinese };

/// A suite's table of pages.
using Table = const std::vector<Page>& (*)();
/// Every table registered by a suite, so the coverage test sees the pages of all of them.
std::vector<Table>& Tables();
/// Registers a table; a suite keeps one as a static.
struct RegisteredTable {
    explicit RegisteredTable(Table table) { Tables().push_back(table); }
};

/// The player the page is opened for: as a new player first meets it, or with a full archive
/// (every mercenary, many weapons, stocks of every prop, the widest counters and the longest name).
enum class State { New, Full };

/// The window shapes checked: 16:9, 4:3 and 20:9.
struct Shape {
    int width;
    int height;
};
inline constexpr Shape kShapes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

/// The menu's controller; null when the menu is not loaded.
frontend::EntryUIController* Menu(testsupport::GameDriver& d);
/// Opens a page as the menu does.
Opener ByMenu(frontend::GameUIType type);
/// Taps these objects in turn, three frames apart.
Opener ByTaps(std::vector<std::string> paths);

/// What the check found on one page.
struct Result {
    int offences = 0;
    /// One line per offence: shape, path, rule.
    std::string report;
};

/// Boots a fresh game in that language for that player, opens the page and checks it at every
/// shape; also counts each "No text for key" warning logged while it was open. Prints the shapes
/// opened.
Result CheckPage(const Page& page, Lang lang, State state);

/// One run of the check: a page, a language and a player.
struct Case {
    const Page* page = nullptr;
    Lang lang = Lang::English;
    State state = State::New;
};

/// Every page of a table in both languages, for a new player and for a full archive.
std::vector<Case> CasesOf(const std::vector<Page>& pages);
/// "PanelMain_English_New", a test name.
std::string CaseName(const testing::TestParamInfo<Case>& info);
void PrintTo(const Case& c, std::ostream* os);
/// Checks the case's page and fails the test with every offence; measured with the font players
/// see (wqy-microhei), as another font's widths would prove nothing.
void ExpectFits(const Case& c);

}  // namespace layouttest
