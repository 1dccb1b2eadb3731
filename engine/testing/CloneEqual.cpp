/*
 * Compares an original tree with its clone in two stages that share one list of fault texts. A
 * recursive walk goes through both trees in step, notes differences of shape, and fills a map from
 * original to counterpart along with a list of component pairs. The field comparison then works on
 * those pairs and that map, so the walk must be complete first: a field may refer to an object
 * visited later than its owner. Every fault ends as a non-fatal test failure, so one run reports
 * them all.
 */
#include "engine/testing/CloneEqual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CloneCheck.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine::testing {
namespace {

// What Instantiate copies of an object: every component but the transform and those on their way out.
std::vector<const Component*> Copied(const GameObject& object) {
    std::vector<const Component*> out;
    for (const auto& c : object.Components())
        if (c.get() != object.GetTransform() && !c->IsPendingDestroy()) out.push_back(c.get());
    return out;
}

std::string TypeList(const std::vector<const Component*>& components) {
    std::string out = "[";
    // The bracket alone has size 1, so the separator starts with the second entry: two components
    // give "[A, B]", none gives "[]".
    for (const Component* c : components) out += (out.size() > 1 ? ", " : "") + c->GetType().shortName;
    return out + "]";
}

// Pairs the two trees as Instantiate made them, noting every difference of shape on the way.
void Walk(const GameObject& original, const GameObject& clone, const std::string& path, CloneMap& map,
          ClonePairs& pairs, std::vector<std::string>& faults) {
    const std::string at = " at '" + path + "'";
    map[&original] = const_cast<GameObject*>(&clone);
    map[original.GetTransform()] = clone.GetTransform();
    if (original.GetName() != clone.GetName())
        faults.push_back("name '" + clone.GetName() + "' instead of '" + original.GetName() + "'" + at);
    if (original.ActiveSelf() != clone.ActiveSelf()) faults.push_back("active flag" + at);
    if (original.GetTag() != clone.GetTag()) faults.push_back("tag '" + clone.GetTag() + "'" + at);
    if (original.GetLayer() != clone.GetLayer()) faults.push_back("layer " + std::to_string(clone.GetLayer()) + at);

    // Filtering both sides keeps the indices aligned: an original with A, a dying B and C still
    // pairs with a clone holding A and C.
    const std::vector<const Component*> ours = Copied(original);
    const std::vector<const Component*> theirs = Copied(clone);
    if (ours.size() != theirs.size()) faults.push_back("components " + TypeList(theirs) + " instead of " + TypeList(ours) + at);
    for (std::size_t i = 0; i < ours.size() && i < theirs.size(); ++i) {
        // Types are compared by the address of their type record. After the first mismatch the
        // remaining indices no longer pair up, so the loop ends; with unequal sizes the lists were
        // already reported above, hence the size test before reporting again.
        if (&ours[i]->GetType() != &theirs[i]->GetType()) {
            if (ours.size() == theirs.size())
                faults.push_back("components " + TypeList(theirs) + " instead of " + TypeList(ours) + at);
            break;
        }
        if (ours[i]->IsEnabled() != theirs[i]->IsEnabled())
            faults.push_back(ours[i]->GetType().shortName + " enabled flag" + at);
        map[ours[i]] = const_cast<Component*>(theirs[i]);
        pairs.emplace_back(ours[i], const_cast<Component*>(theirs[i]));
    }

    if (original.ChildCount() != clone.ChildCount())
        faults.push_back(std::to_string(clone.ChildCount()) + " children instead of " +
                         std::to_string(original.ChildCount()) + at);
    // Surplus children on either side appear only in the count fault, and the path is built from
    // the clone's names.
    for (std::size_t i = 0; i < original.ChildCount() && i < clone.ChildCount(); ++i)
        Walk(*original.GetChild(i), *clone.GetChild(i), path + "/" + clone.GetChild(i)->GetName(), map, pairs, faults);
}

}  // namespace

void ExpectCloneEqual(const GameObject& original, const GameObject& clone) {
    CloneMap map;
    ClonePairs pairs;
    std::vector<std::string> faults;
    Walk(original, clone, clone.GetName(), map, pairs, faults);
    for (std::string& field : CloneCheck::Differences(pairs, map, clone)) faults.push_back(std::move(field));
    for (const std::string& fault : faults)
        ADD_FAILURE() << "Clone of '" << original.GetName() << "' differs from its original in " << fault;
}

}  // namespace engine::testing
