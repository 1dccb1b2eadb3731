#pragma once
// Identity verification and the play-time limits of minors, before the game scene.
//
// Rules:
// - `Enable` comes from the setting "antiaddictionEnable"; off loads the game scene at once.
// - Both services are reached only over https, or plain http to a loopback host; a missing or
//   refused address, or a missing credential, fails like a network error.
// - The name and the identity number are URL-escaped in every query; the status report's body
//   is built as JSON.
// - Personal data never reaches the log or the debug text: not the name, the number, the
//   credential nor the card_id and real_name of replies.
// - A verification reply that cannot be read fails the verification, so the form can be used again.
// - The stored state lives in the engine's prefs ("IsVerified5", "IdentityNum5", "UserName5").

#include <memory>
#include <string>
#include <vector>

#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "src/core/ComponentBase.h"

namespace engine {
class GameObject;
class WebRequest;
namespace ui {
class Label;
}
}  // namespace engine

namespace core {
class GlobalEventArgs;
}

namespace platform {

/// The verification state of this device.
enum class VerifiedState { NotVerified = 0, Underage = 1, Adult = 2 };

/// The anti-addiction component.
class AntiaddictionComponent : public core::ComponentBase {
    LS_COMPONENT(AntiaddictionComponent, core::ComponentBase)
public:
    static constexpr const char* kVerifiedKey = "IsVerified5";
    static constexpr const char* kIdentityNumKey = "IdentityNum5";
    static constexpr const char* kUserNameKey = "UserName5";
    /// The verification canvas resource and the name of its object.
    static constexpr const char* kCanvasResource = "UI/CanvasVerified";
    static constexpr const char* kCanvasName = "CanvasVerified";
    static constexpr const char* kIdCardPath = "/lianzhuo/idcard";
    static constexpr const char* kReportPath = "/polymerization-tools/antiindulge/set-auth-status";
    static constexpr const char* kDurationPath = "/polymerization-tools/antiindulge/game-duration-today";
    static constexpr const char* kGameId = "5";
    static constexpr float kPollSeconds = 20.0f;
    static constexpr float kLoadingStepSeconds = 0.6f;
    static constexpr int kAdultDays = 6570;

    bool Enable = false;
    bool TestMode = false;
    bool ClearDataRuntime = false;
    float SplashTime = 6.0f;
    engine::Handle<engine::GameObject> splashCanvas;
    engine::Handle<engine::GameObject> loadingPanel;
    engine::Handle<engine::ui::Label> loadingLabel;
    engine::Handle<engine::GameObject> debugCanvas;
    engine::Handle<engine::ui::Label> debugText;

    /// Runs the stored-state check.
    void CheckVerifiedState();
    /// Checks name and number with the verification service.
    void VerifiedIdentity(const std::string& userName, const std::string& identityNum);
    /// Starts the online-time poll: now, then every 20 s.
    void StartUpdateOnlineTime();
    /// One online-time query.
    void UpdateOnlineTime();
    /// Loads the game's first scene (build index 1).
    void LoadScene();
    void ShowLoadingPanel(bool show);
    void CanvasLogEnable(bool enable);
    /// Deletes the three stored keys.
    void DeleteKey();
    /// Appends a line to the debug text.
    void WriteDebug(const std::string& line);
    /// Makes sure the canvas exists, its form shown or hidden.
    engine::GameObject* EnsureCanvas(bool showForm);

    /// Whole days from a "yyyy-MM-dd" date (a longer text keeps its first ten characters) to
    /// today's local date; false when it is no date.
    static bool DaysSince(const std::string& birthday, long long& days);
    /// The base address when it is https or loopback http, else empty.
    static std::string SafeBase(const std::string& url);

    const std::string& IdentityNum() const { return m_IdentityNum; }
    int CanPlayTime() const { return canPlayTime; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fire(std::shared_ptr<core::GlobalEventArgs> e);
    void FireFailed();
    void OnVerifyReply(engine::WebRequest& reply, const std::string& userName, const std::string& identityNum);
    void Classify(const std::string& identityNum, long long days);
    void OnOnlineReply(engine::WebRequest& reply);
    void StopRequests();
    void StepLoadingLabel();

    std::string m_IdentityNum;
    bool isFirstGet = false;
    int canPlayTime = 90;
    int loadingCount = 3;
    float splashLeft_ = -1.0f;
    float loadingTimer_ = 0.0f;
    bool polling_ = false;
    float pollTimer_ = 0.0f;
    std::vector<std::shared_ptr<engine::WebRequest>> requests_;
};

}  // namespace platform

LS_ENUM(platform::VerifiedState, NotVerified, Underage, Adult);
