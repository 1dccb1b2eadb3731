/*
 * Turns a star, level or rank into progression numbers, ids and looks, mostly through small
 * threshold tables. The diamond price and the weapon material id first look up a record through
 * GameHelper and have a fallback for when it is missing. Colours take two steps, from star to
 * index and from index to one of three shared tables, which stay empty until Awake or
 * SetColorTables fills them. Several rules depend on each other's thresholds, above all the part
 * cost on the part colour, so they have to be changed together.
 */
#include "src/shop/WeaponQuality.h"

#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "src/core/GameHelper.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/data/WeaponStarUpPriceData.h"

namespace shop {

LS_REGISTER_COMPONENT(WeaponQuality, "shop.WeaponQuality") {
    t.Field("gunNameColors", &WeaponQuality::gunNameColors);
    t.Field("bannerColors", &WeaponQuality::bannerColors);
    t.Field("bgColors", &WeaponQuality::bgColors);
}

namespace {

struct ColorTables {
    std::vector<engine::Color> gunName;
    std::vector<engine::Color> banner;
    std::vector<engine::Color> background;
};

// Built on the first call and kept until the program ends, so the colours outlive the component
// that supplied them.
ColorTables& Tables() {
    static ColorTables tables;
    return tables;
}

// Asking before the scene has handed its tables over is a wiring fault: say so and show white.
engine::Color ColorAt(const std::vector<engine::Color>& table, int index, const char* tableName) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number. An empty table fails even for index 0.
    if (index >= 0 && static_cast<std::size_t>(index) < table.size()) return table[static_cast<std::size_t>(index)];
    engine::Log::Warning(std::string("WeaponQuality: the ") + tableName + " colour table has no colour " +
                         std::to_string(index));
    return engine::Color::White();
}

// What GetStarPrice asks for a star it has no price for; also the price of a star-up without a price row.
constexpr int kNoStarUpPrice = 100000;

}  // namespace

// --- levels ---

int WeaponQuality::QueryMaxLevel(int star) {
    static constexpr int kMaxLevels[] = {10, 20, 30, 40, 45, 50, 55, 60, 65, 70};
    // The check guards the array access below. Star 0 or 11 yields 60, while star 10 yields 70.
    if (star < 1 || star > 10) return QueryMaxLevelWeapon();
    return kMaxLevels[star - 1];
}

// --- prices ---

int WeaponQuality::QueryLevelUpCoin(int level) {
    // Single precision throughout: the price table players know is the float one (level 32 costs 5209).
    const float cost = std::pow(static_cast<float>(level), 1.8f) * 10.0f + 90.0f;
    // At level 32 exact maths gives 512 × 10 + 90 = 5210, but 1.8f lies slightly below 1.8, so the
    // sum ends just under 5210 and floor makes it 5209. Switching to double or rounding would
    // change such prices. Level 1 costs 100.
    return static_cast<int>(std::floor(cost));
}

int WeaponQuality::QueryStarUpCoin(int star, int /*level*/) { return star * 1000; }

int WeaponQuality::QueryStarUpDiamond(const data::WeaponStarData& record, int /*level*/) {
    // The row is found by the base id, so all star records of one base share it; the star only
    // picks the price inside the row.
    const auto price = core::GameHelper::Instance().GetWeaponStarUpPriceData(record.WeaponBaseID, core::OnMiss::Log);
    // Without a price row a star-up must not come free.
    if (price == nullptr) return kNoStarUpPrice;
    return price->GetStarPrice(record.Star);
}

// --- star-up materials ---

int WeaponQuality::QueryStarUpMaterials(int star) {
    // The counts don't rise steadily: star 5 takes two, star 6 one, star 7 two again. Stars 9 and
    // 10 take one here but two in the mercenary rule.
    switch (star) {
        case 4:
        case 5:
        case 7:
        case 8: return 2;
        default: return 1;
    }
}

std::string WeaponQuality::QueryMaterialWeaponID(const std::string& weaponId) {
    const auto record = core::GameHelper::Instance().GetWeaponStarData(weaponId, core::OnMiss::Log);
    if (record == nullptr) return weaponId;
    // A star 7 record gives its base id followed by "06", so the material is a lower star of the
    // same base, not a copy of the weapon itself.
    if (record->Star >= 6 && record->Star <= 8) return record->WeaponBaseID + "06";
    if (record->Star == 4 || record->Star == 5) return record->WeaponBaseID + "03";
    return weaponId;
}

int WeaponQuality::QueryMercStarUpMaterialCount(int star) {
    if (star == 4 || star == 5) return 2;
    if (star >= 7 && star <= 10) return 2;
    return 1;
}

// Read together with the count: a mercenary at star 9 needs two others of star 6, one at star 3
// needs a single other of star 3.
int WeaponQuality::QueryMercStarUpMaterialStar(int star) {
    if (star >= 1 && star <= 3) return star;
    if (star == 4 || star == 5) return 3;
    if (star >= 6 && star <= 10) return 6;
    return star;
}

// --- parts ---

int WeaponQuality::QueryPartColor(int level) {
    // Upper bounds are inclusive and tested in rising order: level 20 is colour 2, level 21 colour
    // 3. Zero and negative levels land in colour 1.
    if (level <= 10) return 1;
    if (level <= 20) return 2;
    if (level <= 45) return 3;
    if (level <= 60) return 4;
    return 5;
}

std::string WeaponQuality::QueryPartID(const std::string& category, int level) {
    static constexpr const char* kCategories[] = {PartCategory1, PartCategory2, PartCategory3, PartCategory4,
                                                  PartCategory5};
    const int color = QueryPartColor(level);
    // The position in kCategories supplies the last digit, so the order of the array matters.
    // Category "64002" at level 25 has colour 3 and gives "64302".
    for (int i = 0; i < 5; ++i)
        if (category == kCategories[i]) return "64" + std::to_string(color) + "0" + std::to_string(i + 1);
    engine::Log::Info("得到无效的武器零件种类！categoryID=" + category + " color=" + std::to_string(color));
    return {};
}

int WeaponQuality::QueryPartCost(int level) {
    // Indexed by colour; slot 0 is padding because colours start at 1. Each entry must equal the
    // upper bound of the colour before it in QueryPartColor. Level 45 costs 5 × (45 - 20) = 125,
    // while level 46 opens a new band and costs 5 × (46 - 45) = 5.
    static constexpr int kBandStart[] = {0, 0, 10, 20, 45, 60};
    return 5 * (level - kBandStart[QueryPartColor(level)]);
}

float WeaponQuality::SellRate(int rank) {
    switch (rank) {
        case 2: return 1.5f;
        case 3: return 2.0f;
        case 4: return 2.5f;
        case 5: return 3.0f;
        default: return 1.0f;
    }
}

// --- colours ---

void WeaponQuality::Awake() { SetColorTables(gunNameColors, bannerColors, bgColors); }

void WeaponQuality::SetColorTables(std::vector<engine::Color> gunName, std::vector<engine::Color> banner,
                                   std::vector<engine::Color> background) {
    ColorTables& tables = Tables();
    // The parameters are taken by value, so Awake hands in copies and the component keeps its own
    // lists. A later call replaces all three tables.
    tables.gunName = std::move(gunName);
    tables.banner = std::move(banner);
    tables.background = std::move(background);
}

int WeaponQuality::QueryWeaponColorIndex(int star) {
    if (star == 2) return 1;
    if (star >= 3 && star <= 5) return 2;
    if (star >= 6 && star <= 8) return 3;
    if (star == 9 || star == 10) return 4;
    return 0;
}

// Props climb one index per star, unlike weapons: star 5 is index 4 for a prop but index 2 for a
// weapon.
int WeaponQuality::QueryPropColorIndex(int star) { return star >= 2 && star <= 5 ? star - 1 : 0; }

engine::Color WeaponQuality::GetGunNameColor(int star) {
    return ColorAt(Tables().gunName, QueryWeaponColorIndex(star), "gun name");
}

engine::Color WeaponQuality::GetBannerColor(int star) {
    return ColorAt(Tables().banner, QueryWeaponColorIndex(star), "banner");
}

engine::Color WeaponQuality::GetBgColor(int star) {
    return ColorAt(Tables().background, QueryWeaponColorIndex(star), "background");
}

engine::Color WeaponQuality::GetPropColor(int star) {
    return ColorAt(Tables().background, QueryPropColorIndex(star), "background");
}

// --- stars, ranks and types ---

void WeaponQuality::UpdateStars(int star, const std::vector<engine::ui::Sprite*>& sprites) {
    const bool moons = star > 5;
    // Star 5 lights five stars, star 6 a single moon and star 8 three moons.
    const int lit = moons ? star - 5 : star;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        engine::ui::Sprite* sprite = sprites[i];
        // A null entry still uses up its position, so with three lit and the second entry null
        // only two icons appear lit.
        if (sprite == nullptr) continue;
        sprite->SetSpriteName(moons ? "Moon01" : "Star04");
        // The comparison is signed, so a star of zero or below lights nothing.
        sprite->SetTint(static_cast<int>(i) < lit ? engine::Color::White() : engine::Color::Black());
    }
}

std::string WeaponQuality::QueryRankName(int rank) {
    switch (rank) {
        case 1: return "RankD";
        case 2: return "RankC";
        case 3: return "RankB";
        case 4: return "RankA";
        // Rank 0 and negative ranks end here too, not only ranks above 4.
        default: return "RankS";
    }
}

std::string WeaponQuality::WeaponTypeSprite(data::WeaponTypes type) { return data::WeaponData::WeaponTypeSpriteName(type); }

std::string WeaponQuality::WeaponTypeDsp(data::WeaponTypes type) { return data::WeaponData::GetWeaponTypeDsp(type); }

}  // namespace shop
