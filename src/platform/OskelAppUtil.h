#pragma once
// The game's bridge to the host activity: start-up facts, payment SDK ids, exit, language.

#include <string>
#include <vector>

namespace platform {

class OskelAppUtil {
public:
    /// The single bridge; made on first access, which the advert component's Init makes at
    /// start: then `InitGameInfo`, then `InitScreen`.
    static OskelAppUtil& Instance();
    /// Drops the bridge so the next access makes a new one (tests only).
    static void ResetForTests();

    /// Reads the build's analytics key, hands it to analytics and copies the host's facts into the facade.
    void InitGameInfo();
    /// Fills the facade's device metrics from the screen.
    void InitScreen();
    /// The payment SDK ids; the single id "0" when the host cannot tell.
    std::vector<std::string> GetSDKIDs();
    std::string GetSDKID() const { return "0"; }
    std::string GetSDKID3rd() const { return "0"; }
    /// True when the back key should leave at once rather than ask.
    bool GetExitType();
    /// Ends the application at once; it does not save.
    void Exit();
    std::string GetLang() const { return "简体中文"; }
    std::string GetCountry() const { return "zh"; }

private:
    OskelAppUtil() = default;
};

}  // namespace platform
