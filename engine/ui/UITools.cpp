/*
 * Both AddChild overloads first build a detached tree, from a template or as one empty object,
 * then share Place to reset its transform, set its layers and attach it. WorldOf picks the world
 * once for both building and attaching, so the two steps cannot disagree.
 */
#include "engine/ui/UITools.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"

namespace engine::ui {

namespace {

// A parent that is not in a world yet counts like no parent: the current world is used.
World& WorldOf(GameObject* parent) {
    if (parent && parent->GetWorld()) return *parent->GetWorld();
    return World::Current();
}

// Places a detached tree and attaches it, so its hooks run with the final placement.
GameObject* Place(std::unique_ptr<GameObject> tree, GameObject* parent, World& world) {
    Transform* t = tree->GetTransform();
    t->SetLocalPosition(Vec3::Zero());
    t->SetLocalRotation(Quat::Identity());
    t->SetLocalScale(Vec3::One());
    if (parent) tree->SetLayerRecursively(parent->GetLayer());
    return world.Attach(std::move(tree), parent);
}

}  // namespace

GameObject* UITools::AddChild(GameObject* parent, const Template& t) {
    World& world = WorldOf(parent);
    TemplateReadContext ctx;
    ctx.file = t.Path();
    if (Engine* e = Engine::Current()) ctx.resources = &e->GetResources();
    auto tree = TemplateReader::Build(t.Json(), world, ctx);
    if (!tree) {
        Log::Error("AddChild: template '" + t.Name() + "' could not be built.");
        return nullptr;
    }
    // Takes the same context as Build and runs before Place, because attaching already starts the
    // components' hooks.
    TemplateReader::ResolveInTemplate(ctx, tree.get());
    return Place(std::move(tree), parent, world);
}

GameObject* UITools::AddChild(GameObject* parent, std::string name) {
    World& world = WorldOf(parent);
    return Place(world.CreateDetached(std::move(name)), parent, world);
}

}  // namespace engine::ui
