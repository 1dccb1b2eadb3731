/*
 * Carries out what a weapon does around a shot: spread, forced critical quota, damage, bullets,
 * warhead decals and pooled effects. Whether a shot may happen is decided by OwnerBehaviour, to
 * which Fire passes the request. A hit enters through HitDamage or CutDamage, becomes a record in
 * BulletDamage, is given to the target's HpDamage and ends in a hit effect. Start must run before
 * shots are handled, since it looks up the layers and masks they use; Update restores accuracy and
 * counts the time since the last shot.
 */
#include "src/battle/WeaponArmPlayer.h"

#include <cmath>

#include "engine/Audio.h"
#include "engine/Decal.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Rigidbody.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponBulletPlayer.h"
#include "src/battle/WeaponControlBase.h"
#include "src/battle/WeaponOwnerBehaviour.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/battle_ui/PanelSkillMerc.h"
#include "src/core/GameHelper.h"
#include "src/core/Sounds.h"
#include "src/core/TriggerTimer.h"
#include "src/data/RoleData.h"
#include "src/data/RoleSkinData.h"
#include "src/data/WeaponData.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponArmPlayer, "battle.WeaponArmPlayer") {
    t.Field("weaponId", &WeaponArmPlayer::weaponId);
    t.Field("bulletBirthPoint", &WeaponArmPlayer::bulletBirthPoint);
    t.Field("bulletBirthOffset", &WeaponArmPlayer::bulletBirthOffset);
    t.Field("goBulletPrefab", &WeaponArmPlayer::goBulletPrefab);
    t.Field("bulletLifeTime", &WeaponArmPlayer::bulletLifeTime);
    t.Field("shellBirthPoint", &WeaponArmPlayer::shellBirthPoint);
    t.Field("goShellPrefab", &WeaponArmPlayer::goShellPrefab);
    t.Field("shellLifeTime", &WeaponArmPlayer::shellLifeTime);
    t.Field("goHitBodyPrefab", &WeaponArmPlayer::goHitBodyPrefab);
    t.Field("goHitBlockPrefab", &WeaponArmPlayer::goHitBlockPrefab);
    t.Field("hitBlockTime", &WeaponArmPlayer::hitBlockTime);
    t.Field("goMuzzlePrefab", &WeaponArmPlayer::goMuzzlePrefab);
    t.Field("muzzleBirthPoint", &WeaponArmPlayer::muzzleBirthPoint);
    t.Field("muzzleTime", &WeaponArmPlayer::muzzleTime);
    t.Field("aimIKSolver", &WeaponArmPlayer::aimIKSolver);
    t.Field("rocket", &WeaponArmPlayer::rocket);
    t.Field("fireSound", &WeaponArmPlayer::fireSound);
    t.Field("goExplosionPrefab", &WeaponArmPlayer::goExplosionPrefab);
}

WeaponArmPlayer::WeaponArmPlayer() = default;
WeaponArmPlayer::~WeaponArmPlayer() = default;

namespace {

// How far below a hit the ground is searched for; beyond it the decal stays at the hit point.
constexpr float kDecalRayLength = 100.0f;

engine::Random& Rng() { return engine::Engine::Current()->GetRandom(); }

int LayerOf(const char* name) { return engine::Layers::NameToLayer(name); }

// Starts with every layer and removes the named ones, so order and repeated names make no
// difference.
engine::LayerMask AllBut(std::initializer_list<const char*> names) {
    engine::LayerMask mask = engine::LayerMask::All();
    for (const char* name : names) mask = mask & engine::LayerMask::AllExcept(LayerOf(name));
    return mask;
}

battle_ui::PanelBattleControl* ControlPanel() {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->panelBattleControl.Get() : nullptr;
}

// Falls back to Identity for a missing role or skin, so callers may pass null.
data::RoleType RoleTypeOf(const RoleBase* role) {
    const auto skin = role != nullptr ? role->RoleSkinData() : nullptr;
    return skin != nullptr ? skin->RoleType : data::RoleType::Identity;
}

}  // namespace

bool WeaponArmPlayer::IsWarheadWeapon() const { return weaponData != nullptr && weaponData->IsRpg2Grenade(); }

void WeaponArmPlayer::Start() {
    m_LayerIdWarhead = LayerOf("Warhead");
    m_LayerIdWarheadEnemy = LayerOf("WarheadEnemy");
    m_LayerIdWarheadPlayer = LayerOf("WarheadPlayer");
    // Despite its name this is a mask, not a layer number like the three above; PlaceDecal passes
    // it to the ray cast.
    m_LayerIdGroundLayer = engine::LayerMask::Of(LayerOf("GroundLayer"));
    // Each mask leaves out the shooter's own side and its warheads but keeps the other side's, so
    // an enemy warhead can be shot down. The first one, used for the player's own weapon, also
    // keeps Hostage and Warhead, which the other two leave out.
    m_LayerIdPlayerAbout0 = AllBut({"Player", "Bullet", "WarheadPlayer"});
    m_LayerIdPlayerAbout = AllBut({"Player", "Hostage", "Bullet", "Warhead", "WarheadPlayer"});
    m_LayerIdEnemyAbout = AllBut({"Enemy", "Hostage", "Bullet", "Warhead", "WarheadEnemy"});
    if (IsWarheadWeapon()) {
        // A weapon without a control counts as an enemy's, here and in GetBullet.
        const WeaponControlBase* control = WeaponControl.Get();
        const bool friendly = control != nullptr && control->IsFriendShipWeapon();
        goDecalPrefab = engine::Engine::Current()->GetResources().Load<engine::Template>(
            friendly ? prebNamePlayerSendDecal : prebNameEnemySendDecal);
    }
    const float rate = weaponData != nullptr ? weaponData->EquipP3Rate() : 0.0f;
    // A rate of 10 gives 0.1 seconds between shots. A rate of 0, or no weapon data, gives 0.01 and
    // avoids the division by zero.
    FireInterval = rate == 0.0f ? 0.01f : 1.0f / rate;
    // Starts beyond the interval, so the first shot does not have to wait.
    FireElapsed = FireInterval + 1.0f;
}

void WeaponArmPlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    if (weaponData != nullptr) {
        // Closes a share of the remaining gap each frame, quickly at first and then more slowly.
        // With a full accuracy of 90, a current 80, a recovery of 5 and a frame of 0.02 seconds
        // the share is 0.1: accuracy becomes 81 and the crosshair width 9.
        CurAccuracy = engine::math::Lerp(CurAccuracy, weaponData->EquipP6Acc(), weaponData->EquipP8AccRecover() * dt);
        crosshairWidth = weaponData->EquipP6Acc() - CurAccuracy;
    }
    FireElapsed += dt;
    // PlaceDecal only moves and activates the decal; the bake waits for the next update. The flag
    // is cleared first, so a decal destroyed in the meantime is not tried again.
    if (decalBakePending_) {
        decalBakePending_ = false;
        if (engine::GameObject* decal = goDecal.Get())
            if (auto* d = decal->GetComponentInChildren<engine::Decal>(true)) d->Bake();
    }
}

// Update does not run while the weapon is disabled, so the moment is kept for OnEnable to add the
// missed time. A negative value means that no such moment is recorded.
void WeaponArmPlayer::OnDisable() { putAwayAt_ = engine::Time::GetTime(); }

void WeaponArmPlayer::OnEnable() {
    // A grenade or rocket cools down while put away too, so the next throw seldom has to wait.
    if (putAwayAt_ >= 0.0 && IsWarheadWeapon()) FireElapsed += static_cast<float>(engine::Time::GetTime() - putAwayAt_);
    putAwayAt_ = -1.0;
}

bool WeaponArmPlayer::Fire() { return OwnerBehaviour != nullptr && OwnerBehaviour->TryFire(); }

void WeaponArmPlayer::MakeMuzzleFire() {
    if (OwnerBehaviour != nullptr) OwnerBehaviour->MakeMuzzleOnly();
}

// Spreads forced criticals so that each window of kCrickWindow shots contains a fixed number k, as
// long as P14Crick stays the same. Were the window 10 and P14Crick 20, k would be 2. With none
// given by shot 9, one shot is left but two are owed, so shot 9 is forced, and shot 10 likewise.
// Warhead weapons are not counted.
void WeaponArmPlayer::UpdateCrick() {
    IsCrickShot = false;
    if (weaponData == nullptr || IsWarheadWeapon()) return;
    ++ShotCount;
    const int k = static_cast<int>(std::floor(weaponData->P14Crick * kCrickWindow / 100.0f));
    // Rounds up, so the first shot of a new window already brings that window's quota into the
    // count.
    const int windows = (ShotCount + kCrickWindow - 1) / kCrickWindow;
    const int owed = k * windows - CrickCount;
    // The quota up to this window is used up; the remaining shots of the window are ordinary.
    if (owed < 1) return;
    // Shots still to come in this window after the current one.
    const int left = ShotCount % kCrickWindow == 0 ? 0 : kCrickWindow - ShotCount % kCrickWindow;
    // The draw is made only when the window still has room, so forced shots use no draw.
    if (left < owed || Rng().RangeInt(0, kCrickWindow) < k) {
        IsCrickShot = true;
        ++CrickCount;
    }
}

// Scatters the direction by the accuracy lost so far, then lowers the accuracy for the next shot.
// Weapons without a magazine always shoot straight and lose nothing. The result is not normalised.
engine::Vec3 WeaponArmPlayer::AccuracyDirection(const engine::Vec3& direction) {
    if (weaponData == nullptr || !weaponData->UsesMagazine()) return direction;
    engine::Vec3 result = direction;
    // Within 0.5 of full accuracy the shot goes exactly where it was aimed, so single, spaced
    // shots do not scatter.
    if (std::fabs(CurAccuracy - weaponData->EquipP6Acc()) >= 0.5f) {
        // At a current accuracy of 70 this is 0.03: y and z shift by up to 0.03 either way, x by
        // half of that.
        const float a = (100.0f - CurAccuracy) / 1000.0f;
        const float x = Rng().RangeFloat(-a / 2.0f, a / 2.0f);
        const float y = Rng().RangeFloat(-a, a);
        const float z = Rng().RangeFloat(-a, a);
        result = direction + engine::Vec3(x, y, z);
    }
    // Comes after the scatter, so a shot's own recoil affects only those that follow. The floor of
    // 0 limits the widest scatter to 0.1.
    CurAccuracy -= weaponData->EquipP7AccDrop();
    if (CurAccuracy <= 0.0f) CurAccuracy = 0.0f;
    return result;
}

// Despite its name the mask holds the layers a shot can hit, not those it passes through. Without
// a control the enemy's mask is used.
engine::LayerMask WeaponArmPlayer::GetShotIgnore() const {
    const WeaponControlBase* control = WeaponControl.Get();
    if (control != nullptr && control->IsPlayerWeapon()) return m_LayerIdPlayerAbout0;
    if (control != nullptr && control->IsMercWeapon()) return m_LayerIdPlayerAbout;
    return m_LayerIdEnemyAbout;
}

// Applies ordinary damage first, then brings down a warhead if that is what was hit. The record is
// null when nothing with hit points was damaged, even if a warhead was brought down.
std::shared_ptr<WeaponArmPlayerData> WeaponArmPlayer::HitDamage(const engine::RayHit& hit) {
    if (IsWarheadWeapon()) PlaceDecal(hit.point);
    engine::GameObject* target = hit.object.Get();
    auto record = BulletDamage(target, hit.point, hit.normal);
    if (target != nullptr) {
        const int layer = target->GetLayer();
        if (layer == m_LayerIdWarhead || layer == m_LayerIdWarheadPlayer || layer == m_LayerIdWarheadEnemy) {
            if (auto* bullet = target->GetComponentInParent<WeaponBulletPlayer>()) {
                // Must be set before Death: until now DamagePoint is the place the warhead was
                // aimed at, and it is to end where it was hit.
                bullet->DamagePoint = bullet->GetTransform()->GetPosition();
                bullet->Death(true);
            }
            if (battle_ui::PanelBattleControl* panel = ControlPanel()) panel->StopRPGWarning();
        }
    }
    return record;
}

// The direction of the blow stands in for the surface normal, so the hit effect is turned along
// it. Decals and warheads are not handled on this way.
std::shared_ptr<WeaponArmPlayerData> WeaponArmPlayer::CutDamage(engine::GameObject* target, const engine::Vec3& point,
                                                                const engine::Vec3& direction) {
    return BulletDamage(target, point, direction);
}

// Returns null when the weapon is not of the type checked first, there is no target, or the target
// has no hit points. Otherwise it returns the record after the damage has been applied.
std::shared_ptr<WeaponArmPlayerData> WeaponArmPlayer::BulletDamage(engine::GameObject* target, const engine::Vec3& point,
                                                                   const engine::Vec3& normal) {
    if (weaponData == nullptr || !weaponData->IsWeaponType5() || target == nullptr) return nullptr;
    battle::HpDamage* hp = nullptr;
    DamageType kind = DamageType::DamageBody;
    // A head is a separate tagged object below the role, so its HpDamage is sought upwards; any
    // other target must carry the component itself. A head hit makes no critical roll.
    if (target->CompareTag("RoleHead")) {
        hp = target->GetComponentInParent<battle::HpDamage>();
        kind = DamageType::DamageHead;
    } else {
        hp = target->GetComponent<battle::HpDamage>();
        if (weaponData->EquipP2Critical() >= static_cast<float>(Rng().RangeInt(0, 100))) kind = DamageType::DamageCritical;
    }
    // No hit points means cover or scenery, which gets a sound and the block effect but no record.
    if (hp == nullptr) {
        core::sounds::PlayAt(core::sounds::kHitCover, point);
        PlayHitEffect(goHitBlockPrefab, point, normal);
        return nullptr;
    }

    const RoleBase* targetRole = hp->GetComponent<RoleBase>();
    const data::RoleType targetType = RoleTypeOf(targetRole);
    // Taken before the damage is applied, so the shot that kills still shows the body effect.
    // Corpses and non-human targets show the block effect.
    const bool living = data::RoleData::IsHumanType(targetType) && !hp->IsDead();
    const engine::TemplateRef& effect = living ? goHitBodyPrefab : goHitBlockPrefab;
    const WeaponControlBase* control = WeaponControl.Get();
    const float factor = battle_ui::PanelSkillMerc::ApplySkillEffect(
        RoleTypeOf(control != nullptr ? control->OwnerRole.Get() : nullptr), targetType);

    auto record = std::make_shared<WeaponArmPlayerData>();
    record->WeaponArmPlayer = this;
    // Rounded down: a factor of 1.5 on an attack of 25 gives 37.
    record->Damage = static_cast<int>(std::floor(factor * weaponData->EquipP1Attack()));
    record->DamageType = kind;
    record->HitPoint = point;
    record->HitTarget = hp->GetGameObject();
    record->HitEffectPrefab = effect;
    record->HitNormal = normal;
    // The record has to be complete by now. InBulletTime is read only after this call, once the
    // target has had the record.
    hp->TakeDamage(record);

    if (record->InBulletTime) {
        // The bullet-time camera plays its own effect.
        if (effect.IsSet())
            if (BattlePoolManager* pools = BattlePoolManager::Instance()) pools->GetHitPool(effect).ReleaseAll();
        return record;
    }
    PlayHitEffect(effect, point, normal);
    return record;
}

// Lays the decal on the ground below the point, as a warhead may hit a wall or a role above it.
void WeaponArmPlayer::PlaceDecal(const engine::Vec3& point) {
    if (goDecalPrefab == nullptr) return;
    const auto ground = engine::Physics::RayCast(point, engine::Vec3::Down(), kDecalRayLength, m_LayerIdGroundLayer);
    const engine::Vec3 at = ground.has_value() ? ground->point : point;
    // One decal per weapon is moved from hit to hit; a new one is made only when there is no
    // usable one, such as after HideDecal.
    if (!goDecal.Usable()) goDecal = engine::Instantiate(*goDecalPrefab);
    engine::GameObject* decal = goDecal.Get();
    if (decal == nullptr) return;
    decal->GetTransform()->SetPosition(at);
    decal->SetActive(true);
    decalBakePending_ = true;
}

void WeaponArmPlayer::HideDecal() {
    if (engine::GameObject* decal = goDecal.Get()) decal->GetWorld()->Destroy(decal);
    goDecal = nullptr;
}

// Takes a bullet from the pool and aims it. Returns null without a prefab, a pool manager or a
// bullet component on the spawned object, so callers must check.
WeaponBulletPlayer* WeaponArmPlayer::GetBullet(const engine::Vec3& target) {
    BattlePoolManager* pools = BattlePoolManager::Instance();
    if (!goBulletPrefab.IsSet() || pools == nullptr) return nullptr;
    engine::Vec3 start = bulletBirthOffset;
    // The offset is added along world axes and does not turn with the weapon; without a birth
    // point it is the position itself.
    if (const engine::Transform* birth = bulletBirthPoint.Get()) start = birth->GetPosition() + bulletBirthOffset;
    engine::GameObject* object = pools->GetBulletPool(goBulletPrefab).Spawn(goBulletPrefab, start, engine::Quat::Identity());
    WeaponBulletPlayer* bullet = object != nullptr ? object->GetComponent<WeaponBulletPlayer>() : nullptr;
    if (bullet == nullptr) return nullptr;
    bullet->WeaponArmPlayer = this;
    bullet->Birth(start);
    bullet->DamagePoint = target;
    // A target equal to the start gives no direction to look in.
    if (target != start) object->GetTransform()->LookAt(target);
    // Holds the prefab, not the object aimed at: ReleaseBullet needs it to find the pool the
    // bullet came from.
    bullet->TargetObject = goBulletPrefab;
    // A bullet can outlive its weapon, so the callback holds a handle and does nothing once the
    // weapon is gone. It is assigned, not added, so a reused bullet has one handler.
    engine::Handle<WeaponArmPlayer> self(this);
    bullet->OnDeadEvent = [self](const engine::TemplateRef&, engine::GameObject* dead) {
        WeaponArmPlayer* weapon = self.Get();
        if (weapon != nullptr && dead != nullptr) weapon->ReleaseBullet(dead->GetComponent<WeaponBulletPlayer>());
    };
    if (IsWarheadWeapon()) {
        const WeaponControlBase* control = WeaponControl.Get();
        // The side's own layer keeps a warhead out of its own side's shot masks.
        object->SetLayer(control != nullptr && control->IsFriendShipWeapon() ? m_LayerIdWarheadPlayer : m_LayerIdWarheadEnemy);
    }
    return bullet;
}

// Undoes what the flight changed before the bullet goes back: the neutral layer is restored and
// the body made kinematic, so physics does not move it while it waits in the pool.
void WeaponArmPlayer::ReleaseBullet(WeaponBulletPlayer* bullet) {
    if (bullet == nullptr) return;
    ResetWarheadLayer(bullet);
    if (auto* body = bullet->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    BattlePoolManager* pools = BattlePoolManager::Instance();
    if (pools != nullptr && bullet->TargetObject.IsSet()) pools->GetBulletPool(bullet->TargetObject).Release(bullet->GetGameObject());
}

void WeaponArmPlayer::ResetWarheadLayer(WeaponBulletPlayer* bullet) {
    if (bullet != nullptr && IsWarheadWeapon()) bullet->GetGameObject()->SetLayer(m_LayerIdWarhead);
}

// Shows a pooled object for lifeTime seconds and then returns it through a timer on the object
// itself. With `deactivate` the object is hidden before it is released.
void WeaponArmPlayer::SpawnPooled(core::ObjectPool& pool, const engine::TemplateRef& effect, const engine::Vec3& position,
                                  const engine::Quat& rotation, float lifeTime, bool deactivate) {
    engine::GameObject* object = pool.Spawn(effect, position, rotation);
    if (object == nullptr) return;
    object->GetTransform()->SetPositionAndRotation(position, rotation);
    auto* timer = object->GetOrAddComponent<core::TriggerTimer>();
    // One release per use: the handler is replaced, not added, on every reuse.
    timer->OnTriggerDone.Set(nullptr);
    BattlePoolManager* pools = BattlePoolManager::Instance();
    if (pools == nullptr) return;
    core::ObjectPool* owner = &pool;
    // Bound to the manager that owns the pool.
    timer->OnTriggerDone.Add(*pools, [owner, deactivate](engine::GameObject*, engine::GameObject* self) {
        if (self == nullptr) return;
        if (deactivate) self->SetActive(false);
        owner->Release(self);
    });
    timer->RunTrigger(lifeTime);
}

void WeaponArmPlayer::JumpShell() {
    BattlePoolManager* pools = BattlePoolManager::Instance();
    if (!goShellPrefab.IsSet() || pools == nullptr) return;
    // Without a birth point of its own the shell leaves from the weapon's position; MakeMuzzle
    // does the same.
    const engine::Transform* at = shellBirthPoint.Get() != nullptr ? shellBirthPoint.Get() : GetTransform();
    SpawnPooled(pools->GetShellPool(goShellPrefab), goShellPrefab, at->GetPosition(), at->GetRotation(), shellLifeTime, false);
}

void WeaponArmPlayer::MakeMuzzle() {
    BattlePoolManager* pools = BattlePoolManager::Instance();
    if (!goMuzzlePrefab.IsSet() || pools == nullptr) return;
    const engine::Transform* at = muzzleBirthPoint.Get() != nullptr ? muzzleBirthPoint.Get() : GetTransform();
    SpawnPooled(pools->GetMuzzlePool(goMuzzlePrefab), goMuzzlePrefab, at->GetPosition(), at->GetRotation(), muzzleTime, true);
}

// Turns the effect's up axis onto the surface normal, so it points away from what was hit. Body
// and block effects share hitBlockTime.
void WeaponArmPlayer::PlayHitEffect(const engine::TemplateRef& effect, const engine::Vec3& point, const engine::Vec3& normal) {
    BattlePoolManager* pools = BattlePoolManager::Instance();
    if (!effect.IsSet() || pools == nullptr) return;
    SpawnPooled(pools->GetHitPool(effect), effect, point, engine::Quat::FromToRotation(engine::Vec3::Up(), normal),
                hitBlockTime, false);
}

void WeaponArmPlayer::MakeSound() {
    if (fireSound.empty()) return;
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(fireSound);
}

void WeaponArmPlayer::ReadyCannonShot() {
    if (engine::GameObject* model = rocket.Get()) model->SetActive(true);
}

// Only warhead weapons hide the model, while ReadyCannonShot shows it on any weapon that has one.
void WeaponArmPlayer::HideRocket() {
    if (!IsWarheadWeapon()) return;
    if (engine::GameObject* model = rocket.Get()) model->SetActive(false);
}

// Both must hold: the level is of type Uncharted and the weapon is of type 2.
bool WeaponArmPlayer::IsInfiniteBullet() const {
    return core::GameHelper::Instance().LevelType == core::LevelType::Uncharted && weaponData != nullptr &&
           weaponData->IsWeaponType2();
}

// A cap of 0 means there is no limit. Ask this before IsPowerHitCountLeft, which is false for a
// cap of 0 once the count is 0 or more.
bool WeaponArmPlayer::IsPowerHitCap() const { return weaponData != nullptr && weaponData->PowerHitAmount > 0; }

// With a cap of 3, counts 0 to 2 leave a hit and 3 does not.
bool WeaponArmPlayer::IsPowerHitCountLeft() const {
    return weaponData != nullptr && PowerHitAmount < weaponData->PowerHitAmount;
}

// Destroys this component, not its object, so the model stays without any weapon behaviour.
void WeaponArmPlayer::ShowMode() { GetGameObject()->GetWorld()->Destroy(this); }

}  // namespace battle
