#pragma once
// The rankings: the game service's top list and the player's own entry, shown at once from
// the cache and asked again only for the lists whose refresh time has come.
//
// Rules:
// - The sign-in handlers it installs hold a handle to the panel and do nothing once it is gone.
// - A failed sign-in reported as done is a sign-in error (code 1): the player reads the error.
// - The waiting time of a refresh button is computed at each redraw.

#include <string>
#include <vector>

#include "src/core/GridItemList.h"
#include "engine/Component.h"
#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "src/platform/HttpRankingData.h"
#include "src/platform/NetActionUtil.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace frontend {
class EntryUIController;
}

namespace rewards {

class RankItem;

/// The refresh button's state.
enum class RankingState { Unknown = 0, Loading = 1, Timing = 2, ManualRefresh = 3 };

/// The rankings panel.
class PanelRanking : public engine::Behaviour {
    LS_COMPONENT(PanelRanking, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> goDialogPanel;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<engine::GameObject> goRefreshTopBtn;
    engine::Handle<engine::ui::Label> refreshTopLabel;
    engine::Handle<engine::GameObject> goRefreshUserBtn;
    engine::Handle<engine::ui::Label> refreshUserLabel;
    engine::Handle<engine::GameObject> topGrid;
    engine::Handle<engine::GameObject> goRankItemTopTemp;
    engine::Handle<RankItem> goRankItemUser;
    engine::Handle<engine::GameObject> goHellpDialog;
    engine::Handle<engine::GameObject> goHelpBtn;
    engine::Handle<engine::GameObject> goContactUs;

    /// The lists shown.
    std::vector<platform::HttpRankingData> HttpRankingDataList;

    /// Shows the panel: the cached lists at once, then the sign-in and the due requests.
    void EnterShow();
    void LoadRankingData();
    void LoginAndRequest();
    void OnLoginDone();
    void OnLoginReady(bool showConfirm);
    void OnLoginError(int code);
    void ShowConfirmDialog(const std::string& text, bool showOk, bool showClose);
    /// Asks for the lists that are due (all when none is known).
    void RequestRankings();
    /// A ranking reply: success, its code and the merged lists (empty on failure).
    virtual void OnHttpDone(bool success, int code, const std::vector<platform::HttpRankingData>& lists);
    /// A ranking request failed.
    virtual void OnHttpError(platform::NetworkErrorType error);
    void RedrawRankings();
    /// The first list of that section, or null.
    const platform::HttpRankingData* GetRankData(platform::RankSection section) const;
    /// The state a section's refresh button takes, with the seconds to wait.
    RankingState RefreshStateOf(platform::RankSection section, long long& seconds) const;
    void ShowRefreshButton(platform::RankSection section);
    void ApplyRefreshState(engine::GameObject* button, engine::ui::Label* label, RankingState state,
                           long long seconds);
    void BuildTopList();
    /// Draws the player's own row.
    void Refresh();

    void OnBtnRefreshTopClick(engine::GameObject* button);
    void OnBtnRefreshUserClick(engine::GameObject* button);
    void OnBtnHelpClick(engine::GameObject* button);
    void OnBtnContactUsClick(engine::GameObject* button);

    const core::GridItemList& TopList() const { return gridItemList_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<frontend::EntryUIController> m_EntryUIController;
    core::GridItemList gridItemList_;
};

}  // namespace rewards

LS_ENUM(rewards::RankingState, Unknown, Loading, Timing, ManualRefresh);
