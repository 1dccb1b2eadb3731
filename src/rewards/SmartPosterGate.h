#pragma once
// Whether the main menu shows its pack offers. No pack is offered yet.

namespace rewards {

/// The main menu's pack gates.
class SmartPosterGate {
public:
    static bool CanShowPackPT() { return false; }
    static bool CanShowPackDeluxe() { return false; }
    static bool CanShowPackSenior() { return false; }
};

}  // namespace rewards
