// The game's role templates as they are drawn: each controller a role names poses its figure
// in every state, clips move only the figure's own parts, and the figure stands where the
// rules hit it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "tests/support/BattleFixture.h"

namespace {

using engine::AnimState;
using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// The objects whose placement the battle reads: clips must never move them or what holds them.
bool IsRuleObject(const std::string& name) {
    // These names must match whole: "Head" counts, "HeadGear" would not. An object the battle
    // starts to read under a fixed name has to be added here, or the clip test below no longer
    // guards it.
    for (const char* exact : {"Head", "Chest", "Bip001", "BulletBirthPoint", "MuzzleBirthPoint", "ShellBirthPoint",
                              "HpBarPointStand", "HpBarPointCrouch", "SnipeLine", "Fbx_Char", "Fbx_Char_Tr01"})
        if (name == exact) return true;
    // A search limited to position 0 is a prefix test, so "DamageLeft" is a rule object and
    // "HpDamage" is not. It takes in whole families of numbered or suffixed names.
    return name.rfind("WeaponHand", 0) == 0 || name.rfind("Damage", 0) == 0;
}

// Walks depth first and adds a parent before its children, so `out` follows the order of the
// hierarchy. It appends without clearing; a caller that wants one subtree passes an empty vector.
void CollectRuleObjects(Transform* t, std::vector<Transform*>& out) {
    if (IsRuleObject(t->GetGameObject()->GetName())) out.push_back(t);
    for (std::size_t i = 0; i < t->ChildCount(); ++i) CollectRuleObjects(t->GetChild(i), out);
}

// The first rule object in `t`'s subtree, itself included; empty when there is none.
std::string RuleObjectUnder(Transform* t) {
    // Handing back a name instead of a bool lets the comparison with "" in the clip test print
    // which object a track would have dragged along.
    std::vector<Transform*> found;
    CollectRuleObjects(t, found);
    return found.empty() ? std::string() : found.front()->GetGameObject()->GetName();
}

// The tests chain these helpers: a name from RoleTemplates goes to Build, AnimatorOf finds the
// animator of the built role, and ClipOf poses it. Build and AnimatorOf answer a failure with
// null, so a test asserts on both results before it goes on.
class RoleFigures : public testsupport::BattleFixture {
protected:
    // Every role template of the game that names a controller (the player's is chosen by its
    // level, not by the template).
    std::vector<std::string> RoleTemplates() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(resources_.Path() / "Roles")) {
            const std::string file = entry.path().filename().string();
            const std::string suffix = ".prefab.json";
            // The length test comes first, because the subtraction in substr would wrap around for
            // a file name shorter than the suffix. With `<=` a file named by the suffix alone is
            // dropped too, as its role name would be empty.
            if (file.size() <= suffix.size() || file.substr(file.size() - suffix.size()) != suffix) continue;
            // "EnemyRifle01.prefab.json" leaves "EnemyRifle01", the form Build expects after
            // "Roles/".
            const std::string name = file.substr(0, file.size() - suffix.size());
            if (name.rfind("Player_", 0) != 0) names.push_back(name);
        }
        // Directory iteration has no guaranteed order; sorting makes the roles run, and fail, in
        // the same order everywhere.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Googletest's ASSERT macros need a void function, so a template that fails to load is
    // recorded with EXPECT and passed on as null for the caller to assert on.
    GameObject* Build(const std::string& role) {
        const engine::Template* t = Eng().GetResources().Load<engine::Template>("Roles/" + role);
        EXPECT_NE(t, nullptr) << role;
        return t ? engine::Instantiate(*t) : nullptr;
    }
    // Null stands for both no animator and more than one: with two of them it would be unclear
    // which one poses the figure.
    static Animator* AnimatorOf(GameObject* role) {
        auto animators = role->GetComponentsInChildren<Animator>(true);
        return animators.size() == 1 ? animators.front() : nullptr;
    }
    // Plays `state` at `time` with the parameters and names the clip posing the figure.
    static std::string ClipOf(Animator& a, const std::string& state, const std::map<std::string, float>& params) {
        // The parameters go in before Play, since one state can hold several clips: "Idle" shows
        // StandIdle at standCrouch 0 and CrouchIdle at 1. No frame is stepped between Play and the
        // reading of the clip.
        for (const auto& [name, value] : params) a.SetFloat(name, value);
        a.Play(state, 0, 0.25f);
        const int clip = a.CurrentClip();
        // A negative index means that no clip is playing. Turning it into "(none)" gives a
        // readable mismatch instead of an index outside the clip list.
        return clip < 0 ? "(none)" : a.GetController()->Clips()[static_cast<std::size_t>(clip)].name;
    }
};

// Each row plays one state directly, without the transitions that lead there in a battle, and
// compares the name of the clip that results.
TEST_F(RoleFigures, EachRoleKindPlaysItsClipInEveryAnimationState) {
    struct Case {
        const char* role;
        const char* state;
        std::map<std::string, float> params;
        const char* clip;
    };
    // Crouching is 0.5 < standCrouch < 1.5, as the enemy reads it, and 2 looks about on patrol;
    // walking is walkRun 0.
    const std::vector<Case> cases = {
        {"EnemyRifle01", "Idle", {{"standCrouch", 0}}, "StandIdle"},
        {"EnemyRifle01", "Idle", {{"standCrouch", 1}}, "CrouchIdle"},
        {"EnemyRifle01", "Idle", {{"standCrouch", 2}}, "PatrolLook"},
        {"EnemyRifle01", "Run", {{"walkRun", 1}}, "Run"},
        {"EnemyRifle01", "Run", {{"walkRun", 0}}, "Walk"},
        {"EnemyRifle01", "Attack", {{"standCrouch", 0}}, "StandFire"},
        {"EnemyRifle01", "Attack", {{"standCrouch", 1}}, "CrouchFire"},
        {"EnemyRifle01", "Attacked", {{"standCrouch", 0}}, "StandHit"},
        {"EnemyRifle01", "Attacked", {{"standCrouch", 1}}, "CrouchHit"},
        {"EnemyRifle01", "EnterPose", {{"standCrouch", 1}}, "EnterPose"},
        {"EnemyRifle01", "Death0", {}, "DeathBack"},
        {"EnemyRifle01", "Death1", {}, "DeathSide"},
        {"EnemyBoss01", "Attack", {{"standCrouch", 1}}, "CrouchFire"},
        {"Hostage01", "Idle", {}, "HandsUp"},
        {"Hostage01", "Run", {}, "Flee"},
        {"Hostage01", "Attack", {}, "Wave"},
        {"Hostage01", "Attacked", {}, "Cower"},
        {"Hostage01", "Death0", {}, "DeathBack"},
        {"Hostage01", "Death1", {}, "DeathSide"},
        {"Merc_1001", "CrouchIdle", {}, "CrouchIdle"},
        {"Merc_1001", "Run", {}, "Run"},
        {"Merc_1001", "AttackIdle", {}, "AimUp"},
        {"Merc_1001", "Attack", {}, "StandFire"},
        {"Merc_1001", "Attacked", {}, "StandHit"},
        {"Merc_1001", "Death0", {}, "DeathBack"},
        {"Merc_1001", "Death1", {}, "DeathSide"},
        {"Merc_1002", "AttackIdle", {}, "AimUp"},
    };
    std::map<std::string, GameObject*> built;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + c.state);
        // The reference binds to the map's slot, which is null on first use, so a role is built
        // once and shared by its rows. Parameters therefore carry over: the "Run" rows of
        // EnemyRifle01 set walkRun alone and run with the standCrouch 2 left by the "PatrolLook"
        // row.
        GameObject*& role = built[c.role];
        if (!role) role = Build(c.role);
        ASSERT_NE(role, nullptr);
        Animator* a = AnimatorOf(role);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->GetController(), nullptr);
        EXPECT_EQ(ClipOf(*a, c.state, c.params), c.clip);
    }
}

TEST_F(RoleFigures, EveryControllerARoleNamesHasAClipForEveryState) {
    for (const std::string& name : RoleTemplates()) {
        SCOPED_TRACE(name);
        // Cleared before the build, so that the warnings counted below belong to this role and not
        // to the one before it.
        log_.Clear();
        GameObject* role = Build(name);
        ASSERT_NE(role, nullptr);
        Animator* a = AnimatorOf(role);
        ASSERT_NE(a, nullptr);
        ASSERT_FALSE(a->controllerName.empty());
        const AnimatorController* c = a->GetController();
        ASSERT_NE(c, nullptr) << log_.Dump();
        EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
        ASSERT_FALSE(c->Clips().empty()) << c->Name();
        // `clip` is an index into the controller's clip list, and a negative one means the state
        // has none.
        for (const AnimState& s : c->States()) EXPECT_GE(s.clip, 0) << c->Name() << " " << s.name;
    }
}

// Takes the enemy controller from the resources, removes the clip of one state and writes it back
// under the same name. Nothing else in the document changes, so the refusal can be put down to
// that state.
TEST_F(RoleFigures, AControllerStateWithoutAClipIsRefusedAtLoad) {
    const std::string file = "AnimController/Roles/AnimController_Enemy.controller.json";
    std::ifstream in(resources_.Path() / file);
    nlohmann::json doc = nlohmann::json::parse(in);
    for (nlohmann::json& state : doc["states"])
        if (state["name"] == "Attacked") state.erase("clip");
    WriteJson(file, doc);
    log_.Clear();
    EXPECT_EQ(AnimatorController::Load("AnimController/Roles/AnimController_Enemy"), nullptr);
    // The message must carry both the index and the name of the state, so that whoever edits the
    // controller finds the entry.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "state 3 'Attacked': has no clip")) << log_.Dump();
}

// Looks at the clips twice: first at what each track is bound to, then at where the rule objects
// stand while the states play. The first pass finds a bad track even if the sampled times happen
// to show no movement.
TEST_F(RoleFigures, NoClipMovesWhatTheRulesRead) {
    for (const std::string& name : RoleTemplates()) {
        SCOPED_TRACE(name);
        GameObject* role = Build(name);
        ASSERT_NE(role, nullptr);
        Animator* a = AnimatorOf(role);
        ASSERT_NE(a, nullptr);
        const AnimatorController* c = a->GetController();
        ASSERT_NE(c, nullptr);
        // Every track reaches a drawing-only part of this role, below no rule object.
        for (const engine::AnimClip& clip : c->Clips()) {
            for (const engine::AnimTrack& track : clip.tracks) {
                SCOPED_TRACE(clip.name + " " + track.path);
                // Track paths start at the animator's own object, not at the root of the role.
                Transform* target = a->GetTransform()->Find(track.path);
                ASSERT_NE(target, nullptr);
                // The whole subtree is searched because moving a parent moves its children: a
                // track on a plain node above "Head" would shift the head as surely as one on
                // "Head" itself.
                EXPECT_EQ(RuleObjectUnder(target), "");
                // Catches what the name list cannot: a part that carries a collider under a name
                // no rule object has.
                EXPECT_TRUE(target->GetGameObject()->GetComponentsInChildren<engine::Collider>(true).empty());
            }
        }
        // And playing every state at any time leaves the rule objects where they were.
        std::vector<Transform*> rules;
        CollectRuleObjects(role->GetTransform(), rules);
        // The root bears the role's name, such as "EnemyRifle01", which the name list does not
        // know, so it is added by hand.
        rules.push_back(role->GetTransform());
        std::vector<std::pair<Vec3, engine::Quat>> before;
        // Taken before the first Play, and index for index with `rules`; neither vector may change
        // until the comparisons are done.
        for (Transform* t : rules) before.emplace_back(t->GetPosition(), t->GetRotation());
        for (const AnimState& s : c->States()) {
            for (const float crouch : {0.0f, 1.0f}) {
                // Not every controller need have this parameter. Where it is missing, the second
                // round of the loop repeats the poses of the first.
                if (c->FindParameter("standCrouch") >= 0) a->SetFloat("standCrouch", crouch);
                for (const float t : {0.0f, 0.3f, 0.7f, 1.4f}) {
                    a->Play(s.name, 0, t);
                    for (std::size_t i = 0; i < rules.size(); ++i) {
                        EXPECT_EQ(rules[i]->GetPosition(), before[i].first) << s.name << " " << rules[i]->GetGameObject()->GetName();
                        EXPECT_EQ(rules[i]->GetRotation(), before[i].second) << s.name << " " << rules[i]->GetGameObject()->GetName();
                    }
                }
            }
        }
    }
}

TEST_F(RoleFigures, FiguresAreDrawnOnlyAndTheHeadIsWhereItIsHit) {
    for (const std::string& name : RoleTemplates()) {
        SCOPED_TRACE(name);
        GameObject* role = Build(name);
        ASSERT_NE(role, nullptr);
        // Only the rules' own colliders: the body and the head.
        for (engine::Collider* collider : role->GetComponentsInChildren<engine::Collider>(true)) {
            const std::string owner = collider->GetGameObject()->GetName();
            // A collider on any other part would let the drawn figure take part in hits, so one on
            // a hand or a leg fails here.
            EXPECT_TRUE(collider->GetGameObject() == role || owner == "Head") << owner;
        }
        EXPECT_GE(role->GetComponentsInChildren<engine::Renderer>(false).size(), 5u) << "a figure is drawn";
        Animator* a = AnimatorOf(role);
        ASSERT_NE(a, nullptr);
        // This search starts at the role, so the path begins with the name of the animator's
        // object; the search for "Head" starts at the animator and needs no such prefix.
        GameObject* face = role->FindChild(a->GetGameObject()->GetName() + "/Figure/Hips/Torso/Face");
        Transform* head = a->GetTransform()->Find("Head");
        if (!face || !face->ActiveInHierarchy() || !head) continue;  // a vehicle, a chest, a merc without a head
        // The greatest gap allowed between the drawn face and the point that is hit. The
        // comparison is strict: 0.14 passes, 0.15 does not.
        const float radius = 0.15f;
        // Controllers differ in the name of their resting state. One without "Idle" is played in
        // "CrouchIdle", the state the merc rows of the clip table use.
        const std::string idle = a->GetController()->FindState("Idle") >= 0 ? "Idle" : "CrouchIdle";
        for (const float crouch : {0.0f, 1.0f, 2.0f}) {
            a->SetFloat("standCrouch", crouch);
            for (const std::string& state : {idle, std::string("Attack")}) {
                for (const float t : {0.0f, 0.5f}) {
                    a->Play(state, 0, t);
                    EXPECT_LT(Vec3::Distance(face->GetTransform()->GetPosition(), head->GetPosition()), radius)
                        << state << " crouch " << crouch << " at " << t;
                }
            }
        }
    }
}

// Here the death is reached through the controller's own parameters and not by Play, so the
// transitions into Death0 and Death1 are covered as well.
TEST_F(RoleFigures, TheDeadLieUntilTheRoleIsHidden) {
    for (const int deathType : {0, 1}) {
        SCOPED_TRACE(deathType);
        GameObject* role = Build("EnemyRifle01");
        ASSERT_NE(role, nullptr);
        Animator* a = AnimatorOf(role);
        ASSERT_NE(a, nullptr);
        Transform* face = a->GetTransform()->Find("Figure/Hips/Torso/Face");
        ASSERT_NE(face, nullptr);
        // Set before the trigger, so that the right type is in place when the trigger is acted on.
        a->SetInteger("deathType", deathType);
        a->SetTrigger("death");
        Step(2);  // 0.25 s into the fall
        // A face still above 0.6 shows that the body falls over time and does not jump to its
        // lying pose.
        EXPECT_GT(face->GetPosition().y, 0.6f);
        Step(12);  // 3 s, past the clip and the role's hide time
        EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName(deathType == 0 ? "Death0" : "Death1"));
        EXPECT_LT(face->GetPosition().y, 0.5f) << "lying";
        // A pooled role born again stands up.
        role->SetActive(false);
        role->SetActive(true);
        // No frame is stepped after the role is shown again, so becoming active must itself bring
        // back the standing pose. Otherwise the dead pose would show for a moment at a rebirth.
        EXPECT_NEAR(face->GetPosition().y, 1.65f, 0.02f);
    }
}

}  // namespace
