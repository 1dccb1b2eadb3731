/*
 * Builds battle content as JSON and writes it over a test's copy of the game's resources, so a
 * battle runs on known scenes, levels and roles. Small builders nest: Component makes an entry,
 * Node gathers entries and children, and Scene, Level, Role and Player assemble whole documents,
 * tied together by path references that must match the node names. SetUp makes the copy and then
 * the engine; the write methods put documents on disk and rescan. A test writes what it needs,
 * loads the archive, then enters the scene and reads the interface and the log.
 */
#include "tests/support/BattleFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/core/GameHelper.h"
#include "tests/support/TestRole.h"

namespace testsupport {

namespace battlejson {

using nlohmann::json;

json Component(const std::string& type, json fields) {
    json c = {{"type", type}};
    // An empty object leaves out the "fields" key, so Component("Camera") gives just {"type":
    // "Camera"}.
    if (!fields.empty()) c["fields"] = std::move(fields);
    return c;
}

json Node(const std::string& name, std::vector<json> components, std::vector<json> children, std::vector<float> position) {
    json n = {{"name", name}, {"position", position}};
    // Empty lists are left out as well, while the name and position are written every time.
    if (!components.empty()) n["components"] = components;
    if (!children.empty()) n["children"] = children;
    return n;
}

namespace {

// A reference is a path of node names joined by slashes. In a scene it starts at a root object
// ("BattleUI/Hp"); in a role or player template it starts below the template's own root
// ("Fbx_Char/WeaponHand"). Renaming a node means changing the references to it.
json Ref(const std::string& path) { return {{"ref", path}}; }
json Ref(const std::string& path, const std::string& component) { return {{"ref", path}, {"component", component}}; }

json Root(const std::string& name) { return Node(name); }

json Warning(const std::string& name) {
    // The timer must stay on this node: the control panel's warning fields refer to it by path and
    // by the component name TriggerTimer.
    json n = Node(name, {Component("TriggerTimer", {{"triggerTime", 2.0}})});
    n["active"] = false;
    return n;
}

json FrameworkRoot() {
    return Node("Framework Root", {Component("GameEntry")},
                {Node("Base", {Component("BaseComponent")}), Node("Antiaddiction", {Component("AntiaddictionComponent")}),
                 Node("Event", {Component("EventComponent")}), Node("Ad", {Component("AdComponent")}),
                 Node("Localization", {Component("LocalizationComponent")}),
                 Node("Setting", {Component("SettingComponent")})});
}

}  // namespace

json Scene() {
    // The panels are components of the one BattleUI object and reach their roots, its children,
    // through reference fields. PanelBattleLevelUp is given no reference.
    std::vector<json> panels = {
        Component("BattleUIController"),
        Component("LevelLoader"),
        Component("PanelBattleControl", {{"goPanelBattleControl", Ref("BattleUI/Control")},
                                         {"roundWarningTimer", Ref("BattleUI/Control/RoundWarning", "TriggerTimer")},
                                         {"bossWarningTimer", Ref("BattleUI/Control/BossWarning", "TriggerTimer")},
                                         {"vipWarningTimer", Ref("BattleUI/Control/VipWarning", "TriggerTimer")},
                                         {"goPanelBattleKillDrop", Ref("BattleUI/Control/KillDrop")}}),
        Component("PanelBattleHp", {{"goPanelBattleHp", Ref("BattleUI/Hp")}}),
        Component("PanelBattleFail", {{"goPanelBattleFail", Ref("BattleUI/Fail")}}),
        Component("PanelBattleWin", {{"goPanelBattleWin", Ref("BattleUI/Win")}}),
        Component("PanelBattleDungeonOver", {{"goPanelBattleDungeonOver", Ref("BattleUI/DungeonOver")}}),
        Component("PanelBattleUnchartedOver", {{"goPanelBattleUnchartedOver", Ref("BattleUI/UnchartedOver")}}),
        Component("PanelBattlePause", {{"goPanelBattlePause", Ref("BattleUI/Pause")}}),
        Component("PanelBattleRevive", {{"goPanelBattleRevive", Ref("BattleUI/Revive")}}),
        Component("PanelBattleLoading", {{"goPanelBattleLoading", Ref("BattleUI/Loading")}}),
        Component("PanelBattleLevelUp"),
    };
    std::vector<json> roots = {
        Node("Control", {}, {Warning("RoundWarning"), Warning("BossWarning"), Warning("VipWarning"), Node("KillDrop")}),
        Root("Hp"), Root("Fail"), Root("Win"), Root("DungeonOver"), Root("UnchartedOver"), Root("Pause"),
        Root("Revive"), Root("Loading"),
    };
    // Indexes 0 and 1, Control and Hp, stay active as the view of a running battle; the seven from
    // Fail to Loading start hidden. The order of the list above decides this, so a new root that
    // must start active belongs before Fail, with the start index raised.
    for (std::size_t i = 2; i < roots.size(); ++i) roots[i]["active"] = false;

    json camera = Node("Main Camera", {Component("Camera"), Component("BattleCamera")});
    camera["tag"] = "MainCamera";
    json views = Node("CameraManager",
                      {Component("CameraManager", {{"battleCamera", Ref("Main Camera", "BattleCamera")},
                                                   {"bulletTimeCamera", Ref("CameraManager/BulletTime", "BulletTimeCamera")},
                                                   {"killCamera", Ref("CameraManager/Kill", "KillCamera")},
                                                   {"enemyPoseCamera", Ref("CameraManager/EnemyPose", "EnemyPoseCamera")}})},
                      {Node("BulletTime", {Component("BulletTimeCamera")}), Node("Kill", {Component("KillCamera")}),
                       Node("EnemyPose", {Component("EnemyPoseCamera")})});
    return {{"objects",
             {FrameworkRoot(), Node("BattleUI", panels, roots), Node("BattlePoolManager", {Component("BattlePoolManager")}),
              camera, views}}};
}

std::vector<json> LinkedPoints(const std::string& pathRef, int count, const std::string& kind, float step, json fields) {
    std::vector<json> points;
    for (int i = 1; i <= count; ++i) {
        // Each point gets its own copy of the shared fields, so one point's link does not carry
        // over to the next.
        json f = fields;
        // The last point ends the chain without a link. With count 3 and pathRef
        // "EnemyPatrolPaths/A", P1 refers to A/P2 and P2 to A/P3 below EnemyPatrolPaths, and P3
        // has no navPointNext; at step 2 they stand at x 2, 4 and 6. A count of 0 gives an empty
        // path.
        if (i < count) f["navPointNext"] = Ref(pathRef + "/P" + std::to_string(i + 1));
        points.push_back(Node("P" + std::to_string(i), {Component(kind, f)}, {}, {step * static_cast<float>(i), 0, 0}));
    }
    return points;
}

std::vector<json> NumberedPoints(int count, const std::string& kind, float step) {
    std::vector<json> points;
    for (int i = 1; i <= count; ++i)
        points.push_back(Node("NavPoint" + std::to_string(i), {Component(kind)}, {}, {step * static_cast<float>(i), 0, 5}));
    return points;
}

json Level(std::vector<json> patrolPaths, std::vector<json> battlePaths, std::vector<json> playerPaths,
           std::vector<json> mercPaths, json pathControllerFields) {
    return Node("Level",
                {Component("RoundController"), Component("PathController", std::move(pathControllerFields)),
                 Component("PassController")},
                {Node("EnemyPatrolPaths", {}, std::move(patrolPaths)), Node("EnemyBattlePaths", {}, std::move(battlePaths)),
                 Node("PlayerBattlePaths", {}, std::move(playerPaths)), Node("MercBattlePaths", {}, std::move(mercPaths))});
}

json Role(const std::string& name, const std::string& roleComponent, const std::string& navComponent) {
    std::vector<json> components = {Component(roleComponent), Component("HpDamage"), Component(navComponent),
                                    Component("NavAgent")};
    std::vector<json> body;
    // The weapon control refers to the WeaponHand child, so the component and the node are added
    // together; other roles get neither.
    if (roleComponent == "RoleMerc") {
        components.push_back(Component("WeaponControlMerc", {{"weaponHand", Ref("Fbx_Char/WeaponHand")}}));
        body.push_back(Node("WeaponHand"));
    }
    return Node(name, components,
                {Node("Fbx_Char", {Component("Animator", {{"controllerName", "AnimController/Default/AnimController_Male"}})},
                      body)});
}

json Player(const std::string& name) {
    json player = Node(name,
                       {Component("RolePlayer"), Component("HpDamage"), Component("RoleNavPlayer"), Component("NavAgent"),
                        Component("WeaponControlPlayer", {{"weaponHand", Ref("Fbx_Char/WeaponHand")}}),
                        Component("MovementCapsule", {{"center", {0.12, 0.98, 0}}, {"radius", 0.35}, {"height", 2.0}}),
                        Component("AimIK")},
                       {Node("Fbx_Char", {Component("Animator")}, {Node("WeaponHand"), Node("Bip001")})});
    player["layer"] = "Player";
    return player;
}

}  // namespace battlejson

// The order matters: the statics are reset first, then the resources are copied, and only then is
// the engine made, because MakeEngine takes the settings file only if it is already in the
// resource folder.
void BattleFixture::SetUp() {
    // Registered from this library: make sure the linker keeps it.
    (void)TestRole::StaticType();
    GameFixture::SetUp();
    UseGameResources();
    MakeGame();
}

void BattleFixture::RemoveResource(const std::string& relative) {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing; the rescan follows either way.
    std::filesystem::remove(resources_.Path() / relative, ec);
    Eng().GetResources().Scan();
}

void BattleFixture::WriteJson(const std::string& relative, const nlohmann::json& document) {
    WriteResource(relative, document.dump(2));
}

void BattleFixture::WriteBattleScene(const std::string& name) {
    WriteJson("Scenes/" + name + ".scene.json", battlejson::Scene());
}

void BattleFixture::WriteLevel(const std::string& name, const nlohmann::json& level) {
    WriteJson("Levels/" + name + ".prefab.json", level);
}

// Reads the enemy table from disk at the time of the call, so a test that replaces the table must
// do so first. A missing or malformed table makes the parse throw.
void BattleFixture::WriteRoles() {
    std::ifstream in(resources_.Path() / "Datas" / "bin_enemys.json");
    const nlohmann::json enemies = nlohmann::json::parse(in);
    for (const auto& row : enemies) {
        const std::string prefab = row["Prefab"].get<std::string>();
        // RoleType 1 is a hostage and gets the hostage driver; any other value gets the enemy
        // driver.
        const std::string nav = row["RoleType"].get<int>() == 1 ? "RoleNavHostage" : "RoleNavEnemy";
        // Written straight to the folder, not through WriteJson, which would rescan after every
        // file; the one scan at the end covers them all. When rows share a prefab, the last row's
        // template remains.
        resources_.Write("Roles/" + prefab + ".prefab.json", battlejson::Role(prefab, "TestRole", nav).dump(2));
    }
    for (const char* player : {"Player_Male01", "Player_Female01", "Player_Male02"})
        resources_.Write(std::string("Roles/") + player + ".prefab.json", battlejson::Player(player).dump(2));
    for (const char* merc : {"Merc_1001", "Merc_1002", "Merc_1003"})
        resources_.Write(std::string("Roles/") + merc + ".prefab.json",
                         battlejson::Role(merc, "RoleMerc", "RoleNavMerc").dump(2));
    for (const char* file : {"AnimController_Male.controller.json", "AnimController_Female.controller.json"}) {
        std::ifstream controller(resources_.Path() / "AnimController" / "Default" / file);
        std::stringstream text;
        text << controller.rdbuf();
        resources_.Write(std::string("AnimController/1/") + file, text.str());
    }
    Eng().GetResources().Scan();
}

// A failed assertion leaves only this helper, not the test that called it; the test goes on unless
// it checks HasFatalFailure(). The same holds for EnterScene.
void BattleFixture::LoadArchive() { ASSERT_TRUE(StartGame()); }

void BattleFixture::EnterScene(const std::string& name, int frames) {
    ASSERT_TRUE(Eng().GetScenes().LoadNow(name)) << name;
    // Reached only when the scene has loaded. The default of 2 frames at 0.25 s moves the game on
    // by half a second.
    Step(frames);
}

battle_ui::BattleUIController* BattleFixture::UI() const { return battle_ui::BattleUIController::CurBattleUIController(); }

int BattleFixture::CountLog(const std::string& text) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : log_.Entries()) n += e.text == text;
    return n;
}

int BattleFixture::CountLogContaining(const std::string& text) const {
    int n = 0;
    // An entry counts once however often it holds the text, and an empty text matches every entry.
    for (const auto& e : log_.Entries()) n += e.text.find(text) != std::string::npos;
    return n;
}

}  // namespace testsupport
