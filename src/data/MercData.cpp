/*
 * Loads a mercenary row through a table of column descriptors and derives level-dependent values
 * from it. The four stats share one linear formula over a base and a growth column, whereas the
 * experience need follows a fixed curve that uses no column. Name and description are kept as keys
 * and localized on each call.
 */
#include "src/data/MercData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/core/Localize.h"
#include "src/data/Fields.h"
#include "src/data/TableRow.h"
#include "src/data/ValueMath.h"
#include "src/data/WeaponData.h"

namespace data {

namespace {

// base + growth × (level − 1), held to the int range instead of wrapping.
int StatAt(int base, int growth, int level) {
    // Base 100 with growth 20 at level 5 gives 100 + 20 × 4 = 180. Level 1 gives the base itself,
    // and level 0 would fall one growth step below it. All operands are widened first, so neither
    // the subtraction nor the product can overflow before the clamp.
    const long long value = static_cast<long long>(base) + static_cast<long long>(growth) * (static_cast<long long>(level) - 1);
    return static_cast<int>(std::clamp(value, -2147483648LL, 2147483647LL));
}

using R = MercData;

// An enum column can't be read through a plain member pointer, so it brings two functions: one
// converts the row's number, the other gives the text form.
const Field<R>::Custom kWeaponType{
    [](R& r, const nlohmann::json& row, const char* key) { r.WeaponType = WeaponData::ToWeaponType(GetInt(row, key)); },
    [](const R& r) { return engine::Format("{0}", r.WeaponType); }};

// Same pattern as kWeaponType, with ToGenderType mapping the number.
const Field<R>::Custom kGender{
    [](R& r, const nlohmann::json& row, const char* key) { r.Gender = ToGenderType(GetInt(row, key)); },
    [](const R& r) { return engine::Format("{0}", r.Gender); }};

// The columns in the order the row lists them.
const Field<R> kFields[] = {
    {"ID", &R::ID},
    {"Name", &R::mName},
    {"WeaponType", kWeaponType},
    {"WeaponID", &R::WeaponID},
    {"AtkDiscount", &R::AtkDiscount},
    {"ShopSellID", &R::ShopSellID},
    {"MaxStar", &R::MaxStar},
    {"P0PowerP1", &R::P0PowerP1},
    {"P0PowerP2", &R::P0PowerP2},
    {"P1HpP1", &R::P1HpP1},
    {"P1HpP2", &R::P1HpP2},
    {"P2AttkP1", &R::P2AttkP1},
    {"P2AttkP2", &R::P2AttkP2},
    {"P3DefP1", &R::P3DefP1},
    {"P3DefP2", &R::P3DefP2},
    {"Skill", &R::Skill},
    {"MercDes", &R::mMercDes},
    {"Gender", kGender},
    {"Prefab", &R::Prefab},
    {"Icon", &R::Icon},
    {"Price", &R::Price},
    {"PriceType", &R::PriceType},
};

}  // namespace

// A column is read only if kFields lists it. ToString keeps its own list, so a new column has to
// be added in both places.
void MercData::SetData(const nlohmann::json& row) { RowFields::Read(*this, kFields, row); }

std::string MercData::Name() const { return core::Localize(mName); }
std::string MercData::MercDes() const { return core::Localize(mMercDes); }

int MercData::GetP0Power(int level) const { return StatAt(P0PowerP1, P0PowerP2, level); }
int MercData::GetP1Hp(int level) const { return StatAt(P1HpP1, P1HpP2, level); }
int MercData::GetP2Attk(int level) const { return StatAt(P2AttkP1, P2AttkP2, level); }
int MercData::GetP3Def(int level) const { return StatAt(P3DefP1, P3DefP2, level); }

// The result depends on the level alone, so all mercenaries share one curve.
int MercData::GetLevelUpExp(int level) const { return LevelUpExp(level); }

// Level 1: d = 0, x = 9, y = 54, z = 12, need 60. Level 2: d = 1, x = 9.2, y = 73.6, z = 15.92,
// need 75.
int MercData::LevelUpExp(int level) {
    // Single precision on purpose: the table of needs was tuned with these float steps.
    const float d = static_cast<float>(level - 1);
    const float x = (d * d + 45.0f) / 5.0f;
    const float y = x * (2.0f * d + 6.0f);
    const float z = (y + 6.0f) / 5.0f;
    // Rounding down comes before the multiplication by 5, so needs move in steps of 5: 15.92
    // becomes 15, then 75. Swapping the two would give 79.
    const long long need = 5LL * FloorToInt(z);
    return static_cast<int>(std::clamp(need, -2147483648LL, 2147483647LL));
}

// Built from two Format calls, so placeholder numbers restart at 0 in the second.
std::string MercData::ToString() const {
    return engine::Format(
               "ID={0} Name={1} WeaponType={2} WeaponID={3} AtkDiscount={4} ShopSellID={5} MaxStar={6} "
               "P0PowerP1={7} P0PowerP2={8} P1HpP1={9} P1HpP2={10} P2AttkP1={11} P2AttkP2={12} P3DefP1={13} "
               "P3DefP2={14}",
               ID, Name(), WeaponType, WeaponID, AtkDiscount, ShopSellID, MaxStar, P0PowerP1, P0PowerP2, P1HpP1,
               P1HpP2, P2AttkP1, P2AttkP2, P3DefP1, P3DefP2) +
           engine::Format(" Skill={0} MercDes={1} Gender={2} Prefab={3} Icon={4} Price={5} PriceType={6}", Skill,
                          MercDes(), Gender, Prefab, Icon, Price, PriceType);
}

}  // namespace data
