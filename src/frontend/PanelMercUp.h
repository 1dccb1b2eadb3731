#pragma once
// The mercenary upgrade: levels bought with experience cards (chosen biggest first) and coins,
// and a star-up by giving up free copies of the mercenary once it stands at its star's top
// level.
//
// Rules:
// - A level-up takes levels only while the mercenary stays below both its star's top level and
//   the player's level; experience beyond that stays in Exp for after the next star-up.
// - A need of 0 or less takes no cards (the carried experience makes the level). A card worth
//   0 or less, or a card without record, refuses the level-up with one log line.
// - The level-up part shows below the star's top level, the star-up part at it, neither above.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui
namespace archive {
class MercDataArchive;
}

namespace frontend {

class EntryUIController;
class MercStarUpSelectPanel;

/// The cost of one level.
struct MercLevelUpData {
    int HasAmount1 = 0;
    int HasAmount2 = 0;
    int HasAmount3 = 0;
    int CostAmount1 = 0;
    int CostAmount2 = 0;
    int CostAmount3 = 0;
    int CostTotalExp = 0;
    int CostLevelUpCoin = 0;

    std::string ToString() const;
};

/// The mercenary upgrade page.
class PanelMercUp : public engine::Behaviour {
    LS_COMPONENT(PanelMercUp, engine::Behaviour)
public:
    engine::Handle<engine::ui::Label> mercNameLabel;
    engine::Handle<engine::ui::Label> mercPowerLabel;
    engine::Handle<engine::ui::Label> mercLevelLabel;
    engine::Handle<engine::ui::Label> mercExpLabel;
    engine::Handle<engine::ui::ProgressBar> mercExpProgress;
    engine::Handle<engine::ui::Label> mercHpLabel;
    engine::Handle<engine::ui::Label> mercDefLabel;
    engine::Handle<engine::ui::Label> mercAttkLabel;
    engine::Handle<engine::ui::Label> compareHpLabel;
    engine::Handle<engine::ui::Label> compareDefLabel;
    engine::Handle<engine::ui::Label> compareAttkLabel;
    std::vector<engine::Handle<engine::ui::Sprite>> mercGoStars;
    engine::Handle<engine::GameObject> goLevelUpPanel;
    engine::Handle<engine::ui::Label> expCardLabel1;
    engine::Handle<engine::ui::Label> expCardLabel2;
    engine::Handle<engine::ui::Label> expCardLabel3;
    engine::Handle<engine::ui::Label> levelUpExpLabel;
    engine::Handle<engine::ui::Label> levelUpCoinLabel;
    engine::Handle<engine::GameObject> goLevelUpBtn;
    engine::Handle<engine::GameObject> goStarUpPanel;
    engine::Handle<engine::GameObject> goStarUpAddBtn1;
    engine::Handle<engine::GameObject> goStarUpAddBtn2;
    engine::Handle<engine::ui::Sprite> starUpHasMateIcon;
    engine::Handle<engine::ui::Label> starUpHasMateNumLabel;
    std::vector<engine::Handle<engine::ui::Sprite>> starUpHasMateGoStars;
    engine::Handle<engine::ui::Sprite> starUpNeedMateIcon;
    engine::Handle<engine::ui::Label> starUpNeedMateNumLabel;
    std::vector<engine::Handle<engine::ui::Sprite>> starUpNeedMateGoStars;
    engine::Handle<engine::GameObject> goStarUpBtn;
    engine::Handle<MercStarUpSelectPanel> mercSelectPanel;
    engine::Handle<engine::GameObject> goHellpDialog;
    engine::Handle<engine::GameObject> goHelpBtn;
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<EntryUIController> entryUIController;
    std::shared_ptr<archive::MercDataArchive> TargetMerc;

    void EnterShow();
    void Refresh();

    /// The cost of the next level; none (one log line) when a card has no record or no worth.
    static std::optional<MercLevelUpData> QueryLevelUpCost(const archive::MercDataArchive& merc);
    static bool IsExpCardEnough(const MercLevelUpData& cost);
    static bool IsCoinEnough(const MercLevelUpData& cost);
    static bool IsBeyondRoleLevel(const archive::MercDataArchive& merc);
    /// The next level is payable in cards and coins, and the mercenary is below both the player's
    /// level and its star's top level.
    static bool IsMercLevelUpEnable(const archive::MercDataArchive& merc);
    /// Adds experience, taking levels only below the star's top level and the player's level.
    static void AddCappedMercExp(archive::MercDataArchive& merc, int exp);

    void OnLevelUpBtnClick(engine::GameObject* button);
    void OnStarUpBtnClick(engine::GameObject* button);
    void OnStarUpAddBtn1Click(engine::GameObject* button);
    void OnStarUpAddBtn2Click(engine::GameObject* button);
    void OnHelpBtnClick(engine::GameObject* button);
    void OnBackBtnClick(engine::GameObject* button);

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshMercInfo();
    void RefreshLevelUpPanel();
    void RefreshStarUpPanel();
    void OpenMaterials();
    void Tip(const char* key);
};

}  // namespace frontend
