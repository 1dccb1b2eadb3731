#include "engine/Physics.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "engine/Rigidbody2D.h"

namespace engine {

LS_ENGINE_MODULE(Physics) {
    auto state = std::make_shared<PhysicsWorld>();
    state->LoadSettings(engine.GetResources());
    engine.AddService(state);
    engine.AddSystem(FramePhase::FixedSteps, [s = state.get()] { s->Step(Time::FixedDeltaTime()); });
}

namespace {

constexpr const char* kSettingsName = "Settings/physics";

bool Eligible(const Collider* c, LayerMask mask) {
    return c->IsActiveAndEnabled() && mask.Contains(c->GetGameObject()->GetLayer());
}

// A layer given by name or index; -1 when it is neither.
int ReadLayer(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        return v >= 0 && v < 32 ? static_cast<int>(v) : -1;
    }
    if (j.is_string()) return Layers::NameToLayer(j.get<std::string>());
    return -1;
}

template <class T>
void InsertByAge(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return;
    auto at = std::upper_bound(list.begin(), list.end(), item, [](const T* a, const T* b) {
        return a->GetInstanceId() < b->GetInstanceId();
    });
    list.insert(at, item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld() { collides_.fill(0xFFFFFFFFu); }

bool PhysicsWorld::LoadSettings(Resources& resources) {
    const TextAsset* text = resources.Load<TextAsset>(kSettingsName);
    if (!text) return true;
    const std::optional<nlohmann::json> parsed = ParseObject(text->Text());
    if (!parsed) {
        Log::Error(std::string(kSettingsName) + " is not a JSON object; default physics settings used.");
        return false;
    }
    const nlohmann::json& j = *parsed;
    bool ok = true;
    auto numbers = [&j](const char* key, std::size_t count, float* out) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_array() || it->size() != count) return false;
        for (const auto& v : *it)
            if (!v.is_number()) return false;
        for (std::size_t i = 0; i < count; ++i) out[i] = (*it)[i].get<float>();
        return true;
    };
    float g[3] = {gravity.x, gravity.y, gravity.z};
    if (numbers("gravity", 3, g)) {
        gravity = Vec3(g[0], g[1], g[2]);
    } else {
        Log::Error(std::string(kSettingsName) + ": \"gravity\" needs three numbers; default kept.");
        ok = false;
    }
    float g2[2] = {gravity2D.x, gravity2D.y};
    if (numbers("gravity2D", 2, g2)) {
        gravity2D = Vec2(g2[0], g2[1]);
    } else {
        Log::Error(std::string(kSettingsName) + ": \"gravity2D\" needs two numbers; default kept.");
        ok = false;
    }
    if (auto it = j.find("ignore"); it != j.end()) {
        if (!it->is_array()) {
            Log::Error(std::string(kSettingsName) + ": \"ignore\" needs a list of layer pairs.");
            return false;
        }
        for (const auto& pair : *it) {
            if (!pair.is_array() || pair.size() != 2) {
                Log::Error(std::string(kSettingsName) + ": an \"ignore\" entry is not a pair of layers.");
                ok = false;
                continue;
            }
            const int a = ReadLayer(pair[0]);
            const int b = ReadLayer(pair[1]);
            if (a < 0 || b < 0) {
                Log::Warning(std::string(kSettingsName) + ": unknown layer in ignore pair " + pair.dump() + "; skipped.");
                continue;
            }
            SetLayersCollide(a, b, false);
        }
    }
    return ok;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (collides_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("Layer collision change ignored: layers must be 0 to 31.");
        return;
    }
    auto set = [this, collide](int row, int bit) {
        auto& r = collides_[static_cast<std::size_t>(row)];
        r = collide ? (r | (1u << bit)) : (r & ~(1u << bit));
    };
    set(a, b);
    set(b, a);
}

void PhysicsWorld::Register(Collider* collider) { InsertByAge(colliders_, collider); }
void PhysicsWorld::Unregister(Collider* collider) { Remove(colliders_, collider); }
void PhysicsWorld::Register(Rigidbody* body) { InsertByAge(bodies_, body); }
void PhysicsWorld::Unregister(Rigidbody* body) { Remove(bodies_, body); }
void PhysicsWorld::Register(Rigidbody2D* body) { InsertByAge(bodies2D_, body); }
void PhysicsWorld::Unregister(Rigidbody2D* body) { Remove(bodies2D_, body); }

std::optional<RayHit> PhysicsWorld::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask) const {
    std::optional<RayHit> best;
    for (Collider* c : colliders_) {
        if (!Eligible(c, mask)) continue;
        const auto hit = c->RayCast(origin, direction, maxDistance);
        // Strictly nearer only: on a tie the older collider, met first, stays.
        if (hit && (!best || hit->distance < best->distance))
            best = RayHit{c, c->GetGameObject(), hit->point, hit->normal, hit->distance};
    }
    return best;
}

std::vector<RayHit> PhysicsWorld::RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             LayerMask mask) const {
    std::vector<RayHit> hits;
    for (Collider* c : colliders_) {
        if (!Eligible(c, mask)) continue;
        if (const auto hit = c->RayCast(origin, direction, maxDistance))
            hits.push_back(RayHit{c, c->GetGameObject(), hit->point, hit->normal, hit->distance});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask) const {
    std::vector<Collider*> out;
    for (Collider* c : colliders_)
        if (Eligible(c, mask) && c->OverlapsSphere(center, radius)) out.push_back(c);
    return out;
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    // Handlers of collision events may enable, disable or destroy bodies: walk a snapshot.
    const std::vector<Handle<Rigidbody>> bodies(bodies_.begin(), bodies_.end());
    for (const auto& h : bodies)
        if (Rigidbody* b = h.Get(); b && b->IsActiveAndEnabled()) b->FixedStep(*this, dt);
    const std::vector<Handle<Rigidbody2D>> bodies2D(bodies2D_.begin(), bodies2D_.end());
    for (const auto& h : bodies2D)
        if (Rigidbody2D* b = h.Get(); b && b->IsActiveAndEnabled()) b->FixedStep(*this, dt);
}

void PhysicsWorld::SendCollisionEnter(GameObject* object, const Collision& collision) {
    if (!object || !object->ActiveInHierarchy()) return;
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object->Components()) receivers.emplace_back(c.get());
    for (const auto& h : receivers) {
        if (!object->ActiveInHierarchy()) return;
        Component* c = h.Get();
        if (!c || c->IsPendingDestroy()) continue;
        try {
            c->OnCollisionEnter(collision);
        } catch (const std::exception& e) {
            Log::Exception("OnCollisionEnter of " + c->GetType().shortName + " on '" + object->GetName() +
                           "' failed: " + e.what());
        }
    }
}

// --- Physics ---

PhysicsWorld* Physics::Current() {
    Engine* engine = Engine::Current();
    PhysicsWorld* world = engine ? engine->GetService<PhysicsWorld>() : nullptr;
    if (!world) Log::Error("Physics needs a running engine; the query finds nothing.");
    return world;
}

LayerMask Physics::DefaultMask() {
    const int noRays = Layers::NameToLayer("NoRays");
    return noRays < 0 ? LayerMask::All() : LayerMask::AllExcept(noRays);
}

std::optional<RayHit> Physics::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask) {
    const PhysicsWorld* w = Current();
    return w ? w->RayCast(origin, direction, maxDistance, mask) : std::nullopt;
}

std::vector<RayHit> Physics::RayCastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask) {
    const PhysicsWorld* w = Current();
    return w ? w->RayCastAll(origin, direction, maxDistance, mask) : std::vector<RayHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
    const PhysicsWorld* w = Current();
    return w ? w->OverlapSphere(center, radius, mask) : std::vector<Collider*>{};
}

Vec3 Physics::Gravity() {
    const PhysicsWorld* w = Current();
    return w ? w->gravity : Vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vec3& gravity) {
    if (PhysicsWorld* w = Current()) w->gravity = gravity;
}

Vec2 Physics::Gravity2D() {
    const PhysicsWorld* w = Current();
    return w ? w->gravity2D : Vec2(0.0f, -9.81f);
}

void Physics::SetGravity2D(const Vec2& gravity) {
    if (PhysicsWorld* w = Current()) w->gravity2D = gravity;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = Current()) w->SetLayersCollide(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    const PhysicsWorld* w = Current();
    return w ? !w->LayersCollide(a, b) : false;
}

}  // namespace engine
