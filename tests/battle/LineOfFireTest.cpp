// The drawn setting never hides a role the player must shoot: from every point of a level's player
// path, at eye height, each point of its enemy paths is seen at chest and head height past every
// setting piece, the chapter's backdrop and the level's own cover alike. Setting pieces have no
// colliders, so the lines are cast against their mesh boxes, not through physics. The gameplay
// cover (oil drums, road blocks, blocks) takes hits and is meant to block: it is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/BattlePathPlayer.h"
#include "src/battle/BattlePoint.h"
#include "src/battle/HpDamage.h"
#include "src/battle/PatrolPathEnemy.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "tests/support/BattleFixture.h"

namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kChestHeight = 1.25f;
constexpr float kHeadHeight = 1.65f;

// A drawn piece: its mesh box and the way into the box's own space.
struct Piece {
    std::string name;
    engine::Matrix4x4 toLocal;
    engine::LocalBox box;
};

// True when the segment a-b passes through the box (slab test in the box's own space, where the
// object's rotation and scale are undone).
bool SegmentHits(const Piece& piece, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 p = piece.toLocal.MultiplyPoint3x4(a);
    const engine::Vec3 d = piece.toLocal.MultiplyPoint3x4(b) - p;
    float enter = 0.0f, leave = 1.0f;
    const float from[3] = {p.x, p.y, p.z};
    const float step[3] = {d.x, d.y, d.z};
    const float center[3] = {piece.box.center.x, piece.box.center.y, piece.box.center.z};
    const float half[3] = {piece.box.size.x * 0.5f, piece.box.size.y * 0.5f, piece.box.size.z * 0.5f};
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = center[axis] - half[axis], hi = center[axis] + half[axis];
        if (std::abs(step[axis]) < 1e-6f) {
            if (from[axis] < lo || from[axis] > hi) return false;
            continue;
        }
        float t0 = (lo - from[axis]) / step[axis], t1 = (hi - from[axis]) / step[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// The drawn pieces under `root`, gameplay cover left out.
void CollectPieces(engine::GameObject* root, std::vector<Piece>& pieces) {
    for (engine::Renderer* renderer : root->GetComponentsInChildren<engine::Renderer>(true)) {
        engine::GameObject* object = renderer->GetGameObject();
        if (object->GetComponentInParent<battle::HpDamage>() != nullptr) continue;
        pieces.push_back({object->GetPath(), object->GetTransform()->WorldToLocalMatrix(), renderer->LocalBounds()});
    }
}

struct Target {
    std::string name;
    engine::Vec3 foot;
};

class LineOfFire : public testsupport::BattleFixture {
protected:
    engine::GameObject* Build(const std::string& name) {
        const engine::Template* prefab = Eng().GetResources().Load<engine::Template>(name);
        if (prefab == nullptr) return nullptr;
        return engine::Instantiate(*prefab);
    }

    // The setting a chapter scene draws around every level: its root instances of setting templates.
    std::vector<engine::GameObject*> BuildBackdrop(const std::string& chapter) {
        std::vector<engine::GameObject*> built;
        const engine::SceneAsset* scene = Eng().GetResources().Load<engine::SceneAsset>("Scenes/" + chapter);
        if (scene == nullptr) return built;
        for (const nlohmann::json& node : scene->Json().value("objects", nlohmann::json::array())) {
            const std::string name = node.value("template", "");
            if (name.rfind("Scenery/", 0) != 0) continue;
            if (engine::GameObject* object = Build(name)) built.push_back(object);
        }
        return built;
    }

    // "<eye> -> <target> (chest|head) blocked by <piece>" for every blocked line of a level object.
    std::vector<std::string> BlockedLines(engine::GameObject* level, const std::vector<engine::GameObject*>& backdrop) {
        std::vector<Piece> pieces;
        CollectPieces(level, pieces);
        for (engine::GameObject* part : backdrop) CollectPieces(part, pieces);
        std::vector<Target> eyes, targets;
        for (battle::BattlePathPlayer* path : level->GetComponentsInChildren<battle::BattlePathPlayer>(true))
            for (battle::BattlePoint* point : path->GetGameObject()->GetComponentsInChildren<battle::BattlePoint>(true))
                eyes.push_back({point->GetGameObject()->GetPath(), point->GetTransform()->GetPosition()});
        auto addTargets = [&](engine::GameObject* path) {
            for (battle::BattlePoint* point : path->GetComponentsInChildren<battle::BattlePoint>(true))
                targets.push_back({point->GetGameObject()->GetPath(), point->GetTransform()->GetPosition()});
        };
        for (battle::BattlePathEnemy* path : level->GetComponentsInChildren<battle::BattlePathEnemy>(true))
            addTargets(path->GetGameObject());
        for (battle::PatrolPathEnemy* path : level->GetComponentsInChildren<battle::PatrolPathEnemy>(true))
            addTargets(path->GetGameObject());
        std::vector<std::string> blocked;
        if (eyes.empty() || targets.empty()) blocked.push_back("no player or enemy points");
        for (const Target& eye : eyes) {
            const engine::Vec3 from = eye.foot + engine::Vec3(0, kEyeHeight, 0);
            for (const Target& target : targets)
                for (const auto& [part, height] : {std::pair{"chest", kChestHeight}, std::pair{"head", kHeadHeight}}) {
                    const engine::Vec3 to = target.foot + engine::Vec3(0, height, 0);
                    for (const Piece& piece : pieces)
                        if (SegmentHits(piece, from, to))
                            blocked.push_back(eye.name + " -> " + target.name + " (" + part + ") blocked by " +
                                              piece.name);
                }
        }
        return blocked;
    }

    void DestroyAll(engine::GameObject* level, const std::vector<engine::GameObject*>& backdrop) {
        if (level != nullptr) level->GetWorld()->Destroy(level);
        for (engine::GameObject* part : backdrop) part->GetWorld()->Destroy(part);
    }
};

// The checker itself: a wall set across a line between the player's point and an enemy's is
// reported, one beside the line is not, and gameplay cover never counts.
TEST_F(LineOfFire, APieceAcrossALineIsReportedAndOneBesideItIsNot) {
    using testsupport::battlejson::Component;
    using testsupport::battlejson::Node;
    auto wall = [](const std::string& name, float x, float height, bool gameplay) {
        std::vector<nlohmann::json> components = {Component(
            "engine.Renderer", {{"size", {2.0f, height, 0.3f}}, {"center", {0.0f, height / 2, 0.0f}}})};
        if (gameplay) components.push_back(Component("HpDamage"));
        return Node(name, components, {}, {x, 0.0f, 10.0f});
    };
    struct Case {
        const char* name;
        nlohmann::json wall;
        int blocked;  // of the two lines, to the chest and to the head
    };
    // Half-way, the line to the chest passes at 1.475 m and the one to the head at 1.675 m.
    const std::vector<Case> cases = {
        {"a wall across both lines", wall("Wall", 0.0f, 3.0f, false), 2},
        {"a wall to the side", wall("Wall", 6.0f, 3.0f, false), 0},
        {"a low wall under the chest line", wall("Wall", 0.0f, 1.0f, false), 0},
        {"a wall between chest and head", wall("Wall", 0.0f, 1.55f, false), 1},
        {"gameplay cover across the lines", wall("Block", 0.0f, 3.0f, true), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json level = testsupport::battlejson::Level(
            {}, {Node("BattlePath1", {Component("BattlePathEnemy")}, {Node("P1", {Component("BattlePoint")}, {}, {0, 0, 20})})},
            {Node("PlayerPath", {Component("BattlePathPlayer")}, {Node("NavPoint1", {Component("BattlePoint")})})}, {});
        level["children"].push_back(Node("Scenery", {}, {c.wall}));
        WriteLevel("Level_LineOfFire", level);
        engine::GameObject* object = Build("Levels/Level_LineOfFire");
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(static_cast<int>(BlockedLines(object, {}).size()), c.blocked);
        DestroyAll(object, {});
    }
}

// Every level object under the resources, with its chapter's backdrop.
TEST_F(LineOfFire, EveryLevelSeesEachEnemyPointFromEachPlayerPoint) {
    LoadArchive();
    std::map<std::string, std::string> chapterOf;
    for (const auto& [id, level] : core::GameHelper::Instance().LevelDataDic)
        chapterOf[level->LevelPrefab] = level->ChapterPrefab;
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(resources_.Path() / "Levels")) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (file.rfind("Level_", 0) == 0 && file.size() > suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            levels.push_back(file.substr(0, file.size() - suffix.size()));
    }
    std::sort(levels.begin(), levels.end());
    ASSERT_GE(levels.size(), 60u);
    for (const std::string& name : levels) {
        SCOPED_TRACE(name);
        log_.Clear();
        const auto chapter = chapterOf.find(name);
        EXPECT_NE(chapter, chapterOf.end()) << name << " is in no level record";
        const std::vector<engine::GameObject*> backdrop =
            chapter != chapterOf.end() ? BuildBackdrop(chapter->second) : std::vector<engine::GameObject*>{};
        EXPECT_FALSE(chapter != chapterOf.end() && backdrop.empty()) << chapter->second << " draws no setting";
        engine::GameObject* level = Build("Levels/" + name);
        ASSERT_NE(level, nullptr);
        for (const engine::LogEntry& entry : log_.Entries())
            if (entry.level >= engine::LogLevel::Warning) ADD_FAILURE() << name << " builds with: " << entry.text;
        // The first few lines name the piece; the count says how far it reaches.
        const std::vector<std::string> blocked = BlockedLines(level, backdrop);
        for (std::size_t i = 0; i < std::min<std::size_t>(blocked.size(), 6); ++i)
            ADD_FAILURE() << name << ": " << blocked[i];
        EXPECT_TRUE(blocked.empty()) << name << ": " << blocked.size() << " lines blocked";
        DestroyAll(level, backdrop);
    }
}

}  // namespace
