#pragma once
// The tutorial runner. For now it only arms a step: the current key lives in the player
// archive; the runner that shows the steps comes with the menu.

#include <string>

namespace frontend {

/// The tutorial runner, one for the process.
class TutorialManager {
public:
    /// The runner, made on first use.
    static TutorialManager& Instance();

    /// Makes (id, step) the archive's current tutorial key; without an archive it only logs.
    void SetCurrentTutorial(const std::string& id, int step);

private:
    TutorialManager() = default;
};

}  // namespace frontend
