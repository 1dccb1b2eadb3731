// The sample campaign's content: every level record names a chapter scene of the build list and a
// level object that load; every template the object reaches resolves, every path has its points,
// every role id its skin and role template. Failures name the level and the missing name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TemplateReader.h"
#include "src/battle/BattlePathEnemy.h"
#include "src/battle/NavPathBase.h"
#include "src/battle/PassController.h"
#include "src/battle/PathController.h"
#include "src/battle/PatrolPathEnemy.h"
#include "src/battle/RoundController.h"
#include "src/core/GameHelper.h"
#include "src/data/CondPass.h"
#include "src/data/CondStar.h"
#include "src/data/DungeonData.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "tests/support/BattleFixture.h"

namespace {

class LevelContent : public testsupport::BattleFixture {
protected:
    core::GameHelper& Helper() { return core::GameHelper::Instance(); }

    // Levels in id order, so a failure list reads the same every run.
    std::vector<std::shared_ptr<data::LevelData>> Levels() {
        std::vector<std::shared_ptr<data::LevelData>> levels;
        for (const auto& [id, level] : Helper().LevelDataDic) levels.push_back(level);
        std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
        return levels;
    }

    // The missing names of one level object, each prefixed with where it was met.
    std::vector<std::string> CheckLevelObject(const data::LevelData& level) {
        std::vector<std::string> missing;
        const std::string name = "Levels/" + level.LevelPrefab;
        const engine::Template* prefab = Eng().GetResources().Load<engine::Template>(name);
        if (prefab == nullptr) return {"level object " + name};
        log_.Clear();
        engine::GameObject* object = engine::Instantiate(*prefab);
        if (object == nullptr) return {"level object " + name + " (not built)"};
        // The reader names what it could not resolve in its error lines.
        for (const engine::LogEntry& entry : log_.Entries())
            if (entry.level >= engine::LogLevel::Error) missing.push_back(entry.text);
        if (object->GetComponent<battle::RoundController>() == nullptr) missing.push_back("RoundController");
        const battle::PathController* controller = object->GetComponent<battle::PathController>();
        if (controller == nullptr) missing.push_back("PathController");
        if (object->GetComponent<battle::PassController>() == nullptr) missing.push_back("PassController");
        for (battle::NavPathBase* path : object->GetComponentsInChildren<battle::NavPathBase>(true)) {
            const std::string pathName = path->GetGameObject()->GetName();
            // Outside a battle no controller is current: load in the form the level's own asks for.
            if (controller != nullptr && controller->pathVersions == battle::PathVersion::PathVersion1)
                path->LoadNavPathVersion1();
            else
                path->LoadNavPathVersion2();
            if (path->NavPointCount() == 0) missing.push_back("points of path " + pathName);
            const bool enemy = dynamic_cast<battle::BattlePathEnemy*>(path) != nullptr ||
                               dynamic_cast<battle::PatrolPathEnemy*>(path) != nullptr;
            if (!enemy) continue;
            const std::shared_ptr<data::EnemySkinData> skin = Helper().EnemySkinDataDic.FindOrNull(path->roleID);
            if (skin == nullptr) {
                missing.push_back("skin of role " + path->roleID + " on path " + pathName);
                continue;
            }
            if (Eng().GetResources().Load<engine::Template>("Roles/" + skin->Prefab) == nullptr)
                missing.push_back("role template Roles/" + skin->Prefab + " on path " + pathName);
        }
        object->GetWorld()->Destroy(object);
        return missing;
    }

    // Enemies a level object can give, by kind: one per patrol path, the birth limit of each
    // battle path; hostages left out. A kind with an unlimited path has no entry in `limits`
    // and is in `unlimited`.
    struct Births {
        std::map<data::RoleType, int> limits;
        std::set<data::RoleType> unlimited;
        // At least this many of `type` (Identity: of any kind); nullopt when without limit.
        std::optional<int> Of(data::RoleType type) const {
            if (type == data::RoleType::Identity) {
                if (!unlimited.empty()) return std::nullopt;
                int all = 0;
                for (const auto& [kind, n] : limits) all += n;
                return all;
            }
            if (unlimited.count(type) != 0) return std::nullopt;
            const auto it = limits.find(type);
            return it != limits.end() ? it->second : 0;
        }
    };
    Births CountBirths(const data::LevelData& level) {
        Births births;
        const engine::Template* prefab = Eng().GetResources().Load<engine::Template>("Levels/" + level.LevelPrefab);
        if (prefab == nullptr) return births;
        engine::GameObject* object = engine::Instantiate(*prefab);
        if (object == nullptr) return births;
        // Only active paths take part in a battle.
        for (battle::NavPathBase* path : object->GetComponentsInChildren<battle::NavPathBase>(false)) {
            const auto* battlePath = dynamic_cast<battle::BattlePathEnemy*>(path);
            if (battlePath == nullptr && dynamic_cast<battle::PatrolPathEnemy*>(path) == nullptr) continue;
            const std::shared_ptr<data::EnemySkinData> skin = Helper().EnemySkinDataDic.FindOrNull(path->roleID);
            if (skin == nullptr || skin->RoleType < data::RoleType::EnemyVip) continue;
            const int limit = battlePath != nullptr ? battlePath->maxBirthCount : 1;
            if (limit == 0)
                births.unlimited.insert(skin->RoleType);
            else
                births.limits[skin->RoleType] += limit;
        }
        object->GetWorld()->Destroy(object);
        return births;
    }
};

TEST_F(LevelContent, EveryLevelRecordHasItsSceneAndLevelObject) {
    LoadArchive();
    ASSERT_TRUE(Eng().GetScenes().LoadBuildList());
    const auto& build = Eng().GetScenes().BuildList();
    const auto levels = Levels();
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) {
        std::vector<std::string> missing;
        if (std::find(build.begin(), build.end(), level->ChapterPrefab) == build.end())
            missing.push_back("chapter scene " + level->ChapterPrefab + " in the build list");
        if (Eng().GetResources().Load<engine::SceneAsset>("Scenes/" + level->ChapterPrefab) == nullptr)
            missing.push_back("chapter scene " + level->ChapterPrefab);
        for (const std::string& name : CheckLevelObject(*level)) missing.push_back(name);
        // A try weapon id is its base weapon's id and two digits more.
        if (!level->TryWeaponID.empty() && !Helper().WeaponDataDic.ContainsKey(level->TryWeaponID.substr(0, 5)))
            missing.push_back("try weapon " + level->TryWeaponID);
        // Unlock kinds 3 and 4 name a level that must be unlocked or passed first.
        for (const auto& [kind, arg] : {std::pair{level->UnlockCondition1, level->UnlockCondition1Ar},
                                        std::pair{level->UnlockCondition2, level->UnlockCondition2Ar},
                                        std::pair{level->UnlockCondition3, level->UnlockCondition3Ar}})
            if ((kind == 3 || kind == 4) && !Helper().LevelDataDic.ContainsKey(std::to_string(arg)))
                missing.push_back("unlock level " + std::to_string(arg));
        for (const std::string& name : missing) ADD_FAILURE() << "level " << level->ID << " misses " << name;
    }
    for (const auto& [key, round] : Helper().ReplicaDic)
        EXPECT_TRUE(Helper().LevelDataDic.ContainsKey(round->LevelID))
            << "dungeon " << key.ID << " round " << key.Round << " misses level " << round->LevelID;
}

TEST_F(LevelContent, EveryChapterSceneOpensWithItsBattle) {
    LoadArchive();
    std::set<std::string> scenes;
    for (const auto& level : Levels()) scenes.insert(level->ChapterPrefab);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        EnterScene(scene, 2);
        EXPECT_EQ(Eng().GetScenes().ActiveSceneName(), scene);
        EXPECT_NE(UI(), nullptr) << scene << " has no battle interface";
    }
}

TEST_F(LevelContent, TheCampaignHasTwoChaptersOfTenOnEveryDifficultyAndEveryConditionKind) {
    LoadArchive();
    std::map<int, std::map<int, std::vector<int>>> numbers;  // difficulty -> chapter -> Level
    std::set<int> passKinds, starKinds;
    for (const auto& level : Levels()) {
        if (level->Mode != 1) continue;
        numbers[level->HardLevel][level->Chapter].push_back(level->Level);
        passKinds.insert(level->StarCondition1);
        starKinds.insert(level->StarCondition2);
        starKinds.insert(level->StarCondition3);
    }
    for (int hard = 1; hard <= 3; ++hard) {
        SCOPED_TRACE(hard);
        for (int chapter = 1; chapter <= 2; ++chapter) {
            std::vector<int> got = numbers[hard][chapter];
            std::sort(got.begin(), got.end());
            std::vector<int> want;
            for (int n = 1; n <= 10; ++n) want.push_back(n + 10 * (chapter - 1));
            EXPECT_EQ(got, want) << "chapter " << chapter;
        }
    }
    EXPECT_EQ(passKinds, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(starKinds, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// A kill star the level cannot give is a promise the player can never keep: every combo, kill
// and head-shot target fits the level's enemies; under a plain pass it counts any enemy and says
// so, under a pass that names a kind it names a kind the level fields in that number.
TEST_F(LevelContent, EveryKillStarOfANormalLevelCanBeEarned) {
    LoadArchive();
    int checked = 0;
    for (const auto& level : Levels()) {
        if (!level->LevelTypeIsNormal()) continue;
        ++checked;
        const Births births = CountBirths(*level);
        const bool typedPass = level->MakePassCondition()->IsKillSpecial;
        int index = 1;
        for (const auto& star : {level->GetStarCondition2(), level->GetStarCondition3()}) {
            ++index;
            const data::CondStarType kind = star->condStarType;
            if (kind != data::CondStarType::ComboKill && kind != data::CondStarType::NormalKill &&
                kind != data::CondStarType::HeadKill)
                continue;
            const std::string what = "star " + std::to_string(index) + " (kind " +
                                     std::to_string(static_cast<int>(kind)) + ", target " +
                                     std::to_string(star->killCount) + ", role type " +
                                     std::to_string(static_cast<int>(star->killType)) + ")";
            if (typedPass && star->killType == data::RoleType::Identity) {
                ADD_FAILURE() << "level " << level->ID << ": " << what << " names no kind under a pass that names one";
                continue;
            }
            if (!typedPass && star->killType != data::RoleType::Identity)
                ADD_FAILURE() << "level " << level->ID << ": " << what
                              << " names a kind, but under a plain pass it counts any enemy";
            const std::optional<int> fielded = births.Of(typedPass ? star->killType : data::RoleType::Identity);
            if (fielded.has_value() && *fielded < star->killCount)
                ADD_FAILURE() << "level " << level->ID << ": " << what << " asks for " << star->killCount
                              << ", the level gives " << *fielded;
        }
    }
    EXPECT_EQ(checked, 60);
}

}  // namespace
