/*
 * Shows the top list and the player's own row, both drawn from the lists held in
 * HttpRankingDataList. EnterShow first draws what is held or stored locally, then signs in to the
 * cloud if needed and requests the sections that are due; OnHttpDone and OnHttpError bring the
 * outcome and redraw. The grid, the user row and both refresh buttons depend on those lists, so
 * code that changes them must call RedrawRankings afterwards. Login results arrive through
 * callbacks set on GlobalCloudArchive.
 */
#include "src/rewards/PanelRanking.h"

#include <charconv>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/archive/GlobalCloudArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/Utility1.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/RankItem.h"

namespace rewards {

LS_REGISTER_COMPONENT(PanelRanking, "rewards.PanelRanking") {
    t.Field("goDialogPanel", &PanelRanking::goDialogPanel);
    t.Field("goCloseBtn", &PanelRanking::goCloseBtn);
    t.Field("goRefreshTopBtn", &PanelRanking::goRefreshTopBtn);
    t.Field("refreshTopLabel", &PanelRanking::refreshTopLabel);
    t.Field("goRefreshUserBtn", &PanelRanking::goRefreshUserBtn);
    t.Field("refreshUserLabel", &PanelRanking::refreshUserLabel);
    t.Field("topGrid", &PanelRanking::topGrid);
    t.Field("goRankItemTopTemp", &PanelRanking::goRankItemTopTemp);
    t.Field("goRankItemUser", &PanelRanking::goRankItemUser);
    t.Field("goHellpDialog", &PanelRanking::goHellpDialog);
    t.Field("goHelpBtn", &PanelRanking::goHelpBtn);
    t.Field("goContactUs", &PanelRanking::goContactUs);
}

namespace {

using engine::GameObject;
using platform::HttpRankingData;
using platform::RankSection;

// These words go only to the log line of ShowRefreshButton; the player sees localized text.
const char* StateName(RankingState state) {
    switch (state) {
        case RankingState::Loading: return "Loading";
        case RankingState::Timing: return "Timing";
        case RankingState::ManualRefresh: return "ManualRefresh";
        default: return "Unknown";
    }
}

// Takes null, so handles can be passed on unchecked.
void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void PanelRanking::Awake() {
    m_EntryUIController = GetComponentInParent<frontend::EntryUIController>();
    HttpRankingDataList.clear();
    // The grid, its template and both callbacks are set here because BuildTopList relies on them
    // from the first EnterShow.
    gridItemList_.SetGrid(topGrid.Get());
    gridItemList_.SetItemTemplate(goRankItemTopTemp.Get());
    engine::Handle<PanelRanking> self(this);
    // The string is the row's index as written by BuildTopList, not user data; the entry is looked
    // up when the row is filled.
    gridItemList_.OnFillItem = [self](GameObject* item, const std::string& data) {
        PanelRanking* panel = self.Get();
        const HttpRankingData* top = panel != nullptr ? panel->GetRankData(RankSection::Top) : nullptr;
        // from_chars leaves the value alone when it cannot parse, so a bad string stays -1 and
        // fails the range check. The upper bound matters too, as a reply may have brought a
        // shorter list: "7" is skipped when only five entries are left.
        int index = -1;
        std::from_chars(data.data(), data.data() + data.size(), index);
        RankItem* row = item != nullptr ? item->GetComponent<RankItem>() : nullptr;
        if (top == nullptr || row == nullptr || index < 0 || index >= static_cast<int>(top->datas.size())) return;
        row->userNum = index;
        row->SetUserData(top->datas[static_cast<std::size_t>(index)]);
        item->SetName(data);
    };
    gridItemList_.OnItemRefresh = [](GameObject* item) {
        if (RankItem* row = item != nullptr ? item->GetComponent<RankItem>() : nullptr) row->Refresh();
    };
}

void PanelRanking::Start() {
    engine::Handle<PanelRanking> self(this);
    // Taking self by reference is fine for bind, which runs only inside Start; the stored click
    // handler copies the handle.
    const auto bind = [&self](const engine::Handle<GameObject>& object, void (PanelRanking::*fn)(GameObject*)) {
        if (GameObject* b = object.Get())
            engine::ui::PointerListener::Get(b)->onClick.Add([self, fn](GameObject* button) {
                if (PanelRanking* p = self.Get()) (p->*fn)(button);
            });
    };
    if (GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([self](GameObject*) {
            if (PanelRanking* p = self.Get())
                if (frontend::EntryUIController* c = p->m_EntryUIController.Get()) c->BackPrevPanel();
        });
    bind(goRefreshTopBtn, &PanelRanking::OnBtnRefreshTopClick);
    bind(goRefreshUserBtn, &PanelRanking::OnBtnRefreshUserClick);
    bind(goHelpBtn, &PanelRanking::OnBtnHelpClick);
    bind(goContactUs, &PanelRanking::OnBtnContactUsClick);
}

void PanelRanking::OnDestroy() {
    // Requests are sent with this panel as their receiver, so it has to be withdrawn before it is
    // gone.
    if (platform::NetActionUtil* net = platform::NetActionUtil::Instance()) net->RemoveAction(this);
}

void PanelRanking::EnterShow() {
    SetShown(goDialogPanel.Get(), true);
    // Local lists are drawn before the sign-in starts, so the page has content while the network
    // is slow or the login fails.
    LoadRankingData();
    RedrawRankings();
    LoginAndRequest();
}

void PanelRanking::LoadRankingData() {
    engine::Log::Info("读取本地排行榜数据");
    // Lists already in memory win; the stored copy is read only when there are none, so it cannot
    // replace what a reply brought.
    if (!HttpRankingDataList.empty()) return;
    if (platform::NetActionUtil* net = platform::NetActionUtil::Instance()) HttpRankingDataList = net->ReadRank();
}

void PanelRanking::LoginAndRequest() {
    archive::GlobalCloudArchive* cloud = archive::GlobalCloudArchive::Instance();
    if (cloud == nullptr) return;
    if (cloud->IsAuthenticatedSuccess()) {
        // Already signed in, so no message about the login is needed.
        OnLoginReady(false);
        return;
    }
    // The front keeps these after the panel is gone; the handle makes them inert then.
    engine::Handle<PanelRanking> self(this);
    // Both callbacks must be set before Authenticate, or a result reported during that call would
    // be missed.
    cloud->OnAuthenticateDone = [self] {
        if (PanelRanking* p = self.Get()) p->OnLoginDone();
    };
    cloud->OnUnknownError = [self](int code) {
        if (PanelRanking* p = self.Get()) p->OnLoginError(code);
    };
    // Has neither an ok nor a close button. It comes before Authenticate so that the waiting text
    // cannot cover a result reported at once.
    ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_CLOUD_SAVE_LOGIN"), false, false);
    cloud->Authenticate();
}

void PanelRanking::OnLoginDone() {
    // The desktop front reports a refused sign-in as done too.
    const archive::GlobalCloudArchive* cloud = archive::GlobalCloudArchive::Instance();
    if (cloud != nullptr && !cloud->IsAuthenticatedSuccess()) {
        // Sent down the error path, so the player sees the failure text with a code and not the
        // success text.
        OnLoginError(archive::GlobalCloudArchive::kErrorLoginFailed);
        return;
    }
    OnLoginReady(true);
}

void PanelRanking::OnLoginReady(bool showConfirm) {
    if (showConfirm) ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_CLOUD_SAVE_LOGIN_DONE"), true, false);
    RequestRankings();
    // Redrawn right after the request so that RefreshStateOf can see it being sent and show the
    // loading text in place of the button.
    RedrawRankings();
}

void PanelRanking::OnLoginError(int code) {
    ShowConfirmDialog(core::LocalizationUtility::GetValue4("TIP_CLOUD_SAVE_LOGIN_ERROR") + " code:" +
                          std::to_string(code),
                      true, false);
    // Falls back to the stored lists if none are held, so a failed login still leaves a ranking to
    // show.
    LoadRankingData();
    RedrawRankings();
}

void PanelRanking::ShowConfirmDialog(const std::string& text, bool showOk, bool showClose) {
    if (frontend::EntryUIController* c = m_EntryUIController.Get()) c->ShowConfirmDialog(text, showOk, showClose, false);
}

void PanelRanking::RequestRankings() {
    engine::Log::Info("读取网络排行榜数据");
    const archive::GlobalCloudArchive* cloud = archive::GlobalCloudArchive::Instance();
    platform::NetActionUtil* net = platform::NetActionUtil::Instance();
    if (cloud == nullptr || cloud->GetPlatformId().empty() || net == nullptr) return;
    // With no lists there are no times to compare, so both sections are requested.
    if (HttpRankingDataList.empty()) {
        net->GetRankingAll(this);
        return;
    }
    // Both start as true so that a section missing from the lists counts as due. TimeValid means
    // that a refresh is allowed: if only a Top list is held and its TimeValid is false, topDue
    // becomes false, userDue stays true and only the user section is requested.
    bool topDue = true;
    bool userDue = true;
    for (const HttpRankingData& list : HttpRankingDataList) {
        if (list.sectionType == RankSection::Top) topDue = list.TimeValid();
        if (list.sectionType == RankSection::User) userDue = list.TimeValid();
    }
    // When neither section is due nothing is sent, and the lists stay as they are.
    if (topDue && userDue)
        net->GetRankingAll(this);
    else if (topDue)
        net->GetRankingTop(this);
    else if (userDue)
        net->GetRankingUser(this);
}

void PanelRanking::OnHttpDone(bool success, int code, const std::vector<HttpRankingData>& lists) {
    engine::Log::Info("排行榜数据返回 ret=" + std::string(success ? "True" : "False") + " code=" + std::to_string(code) +
                      " 数据条数=" + std::to_string(lists.size()));
    // The reply replaces all lists. With success false they become empty, both sections turn
    // Unknown, and their buttons and labels are hidden.
    HttpRankingDataList = success ? lists : std::vector<HttpRankingData>{};
    RedrawRankings();
}

// Keeps the lists, unlike a reply without success, so the last rankings stay in view; the redraw
// works out the button states anew.
void PanelRanking::OnHttpError(platform::NetworkErrorType error) {
    engine::Log::Info("排行榜请求错误=" + std::to_string(static_cast<int>(error)));
    RedrawRankings();
}

void PanelRanking::RedrawRankings() {
    engine::Log::Info("刷新排行榜UI");
    ShowRefreshButton(RankSection::Top);
    ShowRefreshButton(RankSection::User);
    BuildTopList();
    Refresh();
}

// The pointer leads into HttpRankingDataList and dies when that list is assigned again, so fetch
// it for each use and do not store it. The first list of the section wins.
const HttpRankingData* PanelRanking::GetRankData(RankSection section) const {
    for (const HttpRankingData& list : HttpRankingDataList)
        if (list.sectionType == section) return &list;
    return nullptr;
}

// Timing is tested before Loading, so a section that is not yet due shows its wait even during a
// request: TimeValid false with 90 seconds left gives Timing and 90. Action 5101 puts either
// section in Loading, while 5103 affects only Top and 5105 only User.
RankingState PanelRanking::RefreshStateOf(RankSection section, long long& seconds) const {
    seconds = 0;
    const HttpRankingData* list = GetRankData(section);
    if (list == nullptr) return RankingState::Unknown;
    seconds = list->SecondsToRefresh();
    if (!list->TimeValid()) return RankingState::Timing;
    platform::NetActionUtil* net = platform::NetActionUtil::Instance();
    const int own = section == RankSection::Top ? 5103 : 5105;
    if (net != nullptr && (net->IsSendingAction(5101) || net->IsSendingAction(own))) return RankingState::Loading;
    return RankingState::ManualRefresh;
}

void PanelRanking::ShowRefreshButton(RankSection section) {
    // Without this test any other section would fall into the user branch below and change that
    // button.
    if (section != RankSection::Top && section != RankSection::User) {
        engine::Log::Info("排行榜未知类型刷新错误");
        return;
    }
    long long seconds = 0;
    const RankingState state = RefreshStateOf(section, seconds);
    engine::Log::Info(std::string(section == RankSection::Top ? "Top" : "User") + " 按钮=" + StateName(state));
    if (section == RankSection::Top)
        ApplyRefreshState(goRefreshTopBtn.Get(), refreshTopLabel.Get(), state, seconds);
    else
        ApplyRefreshState(goRefreshUserBtn.Get(), refreshUserLabel.Get(), state, seconds);
}

void PanelRanking::ApplyRefreshState(GameObject* button, engine::ui::Label* label, RankingState state,
                                     long long seconds) {
    // Button and label exclude each other: the button shows only in ManualRefresh, the label in
    // Loading or Timing, and Unknown hides both.
    SetShown(button, state == RankingState::ManualRefresh);
    const bool labelShown = state == RankingState::Loading || state == RankingState::Timing;
    // Comes after the button, so a missing label does not keep the button from being updated.
    if (label == nullptr) return;
    label->GetGameObject()->SetActive(labelShown);
    if (state == RankingState::Loading) label->text = core::LocalizationUtility::GetValue4("TIP_COMMON_LOADING");
    if (state == RankingState::Timing)
        label->text = engine::Format(core::LocalizationUtility::GetValue4("TIP_LEADERBOARD_REFRESHTIME"),
                                     core::Utility1::Time2Str(seconds));
}

void PanelRanking::BuildTopList() {
    const HttpRankingData* top = GetRankData(RankSection::Top);
    if (top == nullptr) {
        SetShown(goRankItemTopTemp.Get(), false);
        return;
    }
    gridItemList_.BeginFill();
    // Only indices are handed over: three entries give "0", "1" and "2", which OnFillItem turns
    // back into positions. A list without entries adds no rows.
    for (std::size_t i = 0; i < top->datas.size(); ++i) gridItemList_.AddItem(std::to_string(i));
    gridItemList_.EndFill();
}

void PanelRanking::Refresh() {
    RankItem* row = goRankItemUser.Get();
    if (row == nullptr) return;
    const HttpRankingData* user = GetRankData(RankSection::User);
    row->GetGameObject()->SetActive(user != nullptr);
    if (user == nullptr) return;
    // The user's number comes with the list, whereas the grid rows take their zero-based position.
    row->userNum = user->userNum;
    // front() on an empty vector is undefined. Without an entry the row keeps its earlier user
    // data and only the number changes.
    if (!user->datas.empty()) row->SetUserData(user->datas.front());
    row->Refresh();
}

// Both refresh buttons take the same path; RequestRankings chooses the sections by their due
// times, so one press can refresh both.
void PanelRanking::OnBtnRefreshTopClick(GameObject*) { LoginAndRequest(); }
void PanelRanking::OnBtnRefreshUserClick(GameObject*) { LoginAndRequest(); }
void PanelRanking::OnBtnHelpClick(GameObject*) { SetShown(goHellpDialog.Get(), true); }
void PanelRanking::OnBtnContactUsClick(GameObject*) { engine::Device::Current().OpenUrl(core::GameHelper::GAME_MAIN_URL); }

}  // namespace rewards
