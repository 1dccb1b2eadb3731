#pragma once
// A battle for the benchmarks: the facade over a fresh archive with the first level (81101)
// chosen as the menu leaves it, its chapter entered, and riflemen added up to a number of
// live roles.

#include <memory>

#include "bench/BenchEngine.h"

namespace data {
class LevelData;
}

namespace bench {

class BenchBattle {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kLevelId = "81101";

    BenchBattle();
    ~BenchBattle();
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    /// Loads the level's chapter and runs the first half second; false when it does not load.
    bool Enter();
    /// Roles alive now.
    int LiveRoles();
    /// Riflemen of the level's own kind beside the level's roles, up to `count` live roles.
    void FillTo(int count);

    BenchEngine eng;
    std::shared_ptr<data::LevelData> level;
};

}  // namespace bench
