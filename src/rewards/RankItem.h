#pragma once
// One row of the rankings: the top list's rows and the player's own row.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/platform/HttpUserData.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace rewards {

/// One ranking row.
class RankItem : public engine::Behaviour {
    LS_COMPONENT(RankItem, engine::Behaviour)
public:
    using LabelRef = engine::Handle<engine::ui::Label>;
    using SpriteRef = engine::Handle<engine::ui::Sprite>;
    using ObjectRef = engine::Handle<engine::GameObject>;

    LabelRef rankNumLabel;
    SpriteRef regionSprite;
    LabelRef nickNameLabel;
    SpriteRef vipMedalSprite;
    LabelRef vipLevelLabel;
    LabelRef roleLevelLabel;
    LabelRef rolePowerLabel;
    ObjectRef goWeapon1;
    SpriteRef weapon1Sprite;
    LabelRef weapon1LevelLabel;
    ObjectRef goWeapon2;
    SpriteRef weapon2Sprite;
    LabelRef weapon2LevelLabel;
    ObjectRef goMerc1;
    SpriteRef merc1Sprite;
    LabelRef merc1LevelLabel;
    ObjectRef goMerc2;
    SpriteRef merc2Sprite;
    LabelRef merc2LevelLabel;
    ObjectRef goMerc3;
    SpriteRef merc3Sprite;
    LabelRef merc3LevelLabel;
    LabelRef killCountLabel;
    LabelRef headShotCountLabel;
    LabelRef killZombieCountLabel;
    SpriteRef medal1Sprite;

    /// The place shown, counted from 0.
    int userNum = 0;
    /// The row shown; nothing is drawn without one.
    bool hasUserData = false;
    platform::HttpUserData UserData;

    /// Total kills at which each medal step starts.
    static const std::vector<int>& MedalThresholds();

    /// Sets the row's data.
    void SetUserData(const platform::HttpUserData& data) {
        UserData = data;
        hasUserData = true;
    }
    /// Draws the row.
    void Refresh();
    /// A weapon slot: hidden for a blank id, else its sprite ("Unkown" when no weapon has it) and level.
    static void UpdateWeapon(engine::GameObject* slot, engine::ui::Sprite* sprite, engine::ui::Label* label,
                             const std::string& id, int level);
    /// A mercenary slot, like a weapon slot with the mercenary's icon.
    static void UpdateMerc(engine::GameObject* slot, engine::ui::Sprite* sprite, engine::ui::Label* label,
                           const std::string& id, int level);
    /// The highest step not above `value`, as prefix + two digits; false (name empty) when none.
    static bool QueryMedal(const std::vector<int>& thresholds, const std::string& prefix, int value,
                           std::string& name);
};

}  // namespace rewards
