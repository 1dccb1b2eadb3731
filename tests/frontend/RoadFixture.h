#pragma once
// The menu scene loaded the second time (the opening story already seen), for the pages on the
// road into a battle: the map, the pre-battle page, the dialogue and the uncharted entry.

#include <string>
#include <string_view>

#include "tests/frontend/MenuFixture.h"

namespace archive {
class LevelDataArchive;
class PlayerArchive;
class RoleDataArchive;
}  // namespace archive

namespace menutest {

class RoadFixture : public MenuFixture {
public:  // the case tables' set-ups use them
    /// The entry scene on the main page, with the log cleared.
    void OpenMenu();
    archive::PlayerArchive& Archive();
    archive::RoleDataArchive& Role();
    archive::LevelDataArchive& Level(const std::string& id);
    /// Paths below the menu root of the map's button `n` (1..5) on page `page`.
    static std::string Btn(int page, int n);
    /// True when the log holds a line containing the text.
    bool Logged(std::string_view text);
};

}  // namespace menutest
