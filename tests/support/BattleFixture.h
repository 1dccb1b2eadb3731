#pragma once
// A game over a private copy of the game's resources (GameFixture), so a battle test may add or
// replace levels, roles, scenes and tables.
// The JSON builders make the content in code: a battle scene with the interface, the pools, the
// cameras and the framework root; level objects with their paths and points; role templates.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/GameFixture.h"

namespace battle_ui {
class BattleUIController;
}  // namespace battle_ui

namespace testsupport {

/// Builders of battle content for tests.
namespace battlejson {

/// A battle scene: "Framework Root", "BattleUI" (controller, loader, ten panels and their roots,
/// the warnings), "BattlePoolManager", "Main Camera" (tagged, with the battle camera) and
/// "CameraManager" with its three views.
nlohmann::json Scene();

/// A component node.
nlohmann::json Component(const std::string& type, nlohmann::json fields = nlohmann::json::object());
/// An object node at a position.
nlohmann::json Node(const std::string& name, std::vector<nlohmann::json> components = {},
                    std::vector<nlohmann::json> children = {}, std::vector<float> position = {0, 0, 0});
/// Points "P1".."Pn" of a path at `pathRef` (its path from the level root), each linked to the
/// next, of component `kind`, placed along x every `step` units.
std::vector<nlohmann::json> LinkedPoints(const std::string& pathRef, int count, const std::string& kind = "BattlePoint",
                                         float step = 2.0f, nlohmann::json fields = nlohmann::json::object());
/// Points "NavPoint1".."NavPointn" of `kind`, placed along x every `step` units.
std::vector<nlohmann::json> NumberedPoints(int count, const std::string& kind = "BattlePoint", float step = 2.0f);
/// A level object: the three controllers and the four path roots.
nlohmann::json Level(std::vector<nlohmann::json> patrolPaths, std::vector<nlohmann::json> battlePaths,
                     std::vector<nlohmann::json> playerPaths, std::vector<nlohmann::json> mercPaths,
                     nlohmann::json pathControllerFields = nlohmann::json::object());
/// A role template of `roleComponent` with hit points, a driver, an agent and an animator child (a
/// mercenary also with its weapon control and hand).
nlohmann::json Role(const std::string& name, const std::string& roleComponent = "TestRole",
                    const std::string& navComponent = "RoleNavEnemy");
/// The player's template: role, hit points, driver, agent, weapon control, capsule, aim solver and
/// "Fbx_Char" with its hand and hips.
nlohmann::json Player(const std::string& name);

}  // namespace battlejson

/// An engine over a private copy of the game's resources.
class BattleFixture : public GameFixture {
public:
    /// Removes a resource file (relative file name) and rescans; nothing when it is absent.
    void RemoveResource(const std::string& relative);

protected:
    void SetUp() override;

    /// Writes a JSON resource (relative file name) and rescans.
    void WriteJson(const std::string& relative, const nlohmann::json& document);
    /// Writes the test battle scene under `name` (resource "Scenes/<name>").
    void WriteBattleScene(const std::string& name = "Chapter1");
    /// Writes a level template "Levels/<name>".
    void WriteLevel(const std::string& name, const nlohmann::json& level);
    /// Writes the player, the enemy and hostage role templates the tables name, and the
    /// animator controllers of folder 1.
    void WriteRoles();
    /// Starts the game's data (tables, archive, the loaded events), as the menu does before a battle.
    void LoadArchive();
    /// Builds a scene now and steps `frames` frames of 0.25 s.
    void EnterScene(const std::string& name, int frames = 2);
    /// The battle interface of the scene.
    battle_ui::BattleUIController* UI() const;
    /// Number of log entries whose text is exactly `text`.
    int CountLog(const std::string& text) const;
    /// Number of log entries whose text contains `text`.
    int CountLogContaining(const std::string& text) const;
};

}  // namespace testsupport
