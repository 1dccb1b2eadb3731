#pragma once
// Destructible scenery: a plain block, an oil drum and a road block. Each is a role with hit
// points; when they run out it may leave a wreck, spawns its explosion and is gone for the
// rest of the level. Oil drums and road blocks take their values from the current level.

#include <memory>

#include "engine/TemplateRef.h"
#include "src/battle/RoleBase.h"
#include "src/data/RoleType.h"

namespace battle {

/// A destructible block.
class FixedBlock : public RoleBase {
    LS_COMPONENT(FixedBlock, RoleBase)
public:
    /// The explosion template.
    engine::TemplateRef explosion;
    /// Base damage of its explosion.
    float sendDamage = 100.0f;

    /// Takes the hit points and subscribes the scenery rule, once.
    void Birth() override;
    /// The wreck, the explosion and the end of the object.
    void Death(const std::shared_ptr<WeaponArmPlayerData>& data);

protected:
    void Start() override;
    /// The role type written into the skin record.
    virtual data::RoleType BlockType() const { return data::RoleType::FixedBlock; }
    /// Takes the HpDamage and subscribes the rule; false when it already did or has none.
    bool TakeHpDamage(const char* missingError);
    void OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& data);

private:
    void SetBlockType();
    bool hpTaken_ = false;
    bool dead_ = false;
};

/// An oil drum: one hit point until the level's values arrive.
class FixedOilDrum : public FixedBlock {
    LS_COMPONENT(FixedOilDrum, FixedBlock)
public:
    void Birth() override;
    /// The level's hit points and blast damage.
    void OnArchiveLoaded();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    data::RoleType BlockType() const override { return data::RoleType::OilDrum; }
};

/// A road block: its blast shakes the view but deals no base damage.
class FixedRoadBlock : public FixedBlock {
    LS_COMPONENT(FixedRoadBlock, FixedBlock)
public:
    void Birth() override;
    /// The level's hit points.
    void OnArchiveLoaded();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    data::RoleType BlockType() const override { return data::RoleType::RoadBlock; }
};

}  // namespace battle
