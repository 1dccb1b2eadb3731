#pragma once
// The numeric rules of weapon and mercenary progression and the look of a weapon by star, rank
// and type: maximum levels, level-up and star-up prices, star-up materials, quality colours, star
// icons, rank sprites and type texts. Everything is static; the only state is the three colour
// tables, which the front-end scene's WeaponQuality object hands over when it awakes
// (SetColorTables), before anybody asks for a colour.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "src/data/WeaponTypes.h"

namespace data {
class WeaponStarData;
}
namespace engine::ui {
class Sprite;
}

namespace shop {

/// Weapon progression rules and quality looks.
class WeaponQuality : public engine::Behaviour {
    LS_COMPONENT(WeaponQuality, engine::Behaviour)
public:
    /// The scene's colour lists, five each ("#RRGGBB"), handed over on Awake.
    std::vector<engine::Color> gunNameColors;
    std::vector<engine::Color> bannerColors;
    std::vector<engine::Color> bgColors;

    // --- part categories ---
    static constexpr const char* PartCategory1 = "64001";
    static constexpr const char* PartCategory2 = "64002";
    static constexpr const char* PartCategory3 = "64003";
    static constexpr const char* PartCategory4 = "64004";
    static constexpr const char* PartCategory5 = "64005";

    // --- levels ---
    /// The highest weapon level at a star: 10, 20, 30, 40, 45, 50, 55, 60, 65, 70 for stars 1..10, else 60.
    static int QueryMaxLevel(int star);
    /// 60, the highest level a weapon reaches by levelling and starring up.
    static int QueryMaxLevelWeapon() { return 60; }
    /// 70, the highest level of a mercenary.
    static int QueryMaxLevelMerc() { return 70; }

    // --- prices ---
    /// Coins of one level-up from `level`: floor(level^1.8 × 10 + 90) in single precision.
    static int QueryLevelUpCoin(int level);
    /// Coins of one star-up from `star`: star × 1000 (the level does not count).
    static int QueryStarUpCoin(int star, int level);
    /// Diamonds of one star-up of the record: its price row's GetStarPrice(Star); the level does
    /// not count. Without a price row (logged by the lookup) the star-up is priced out, at 100000.
    static int QueryStarUpDiamond(const data::WeaponStarData& record, int level = 0);

    // --- star-up materials ---
    /// Material weapons one star-up from `star` takes: 2 for stars 4, 5, 7, 8; 1 otherwise.
    static int QueryStarUpMaterials(int star);
    /// The star record id every material weapon must have: the same base at star 6 for stars 6..8,
    /// at star 3 for stars 4 and 5, otherwise `weaponId` itself (also when it names no star record).
    static std::string QueryMaterialWeaponID(const std::string& weaponId);
    /// Material mercenaries of one mercenary star-up: 2 for stars 4, 5 and 7..10; 1 otherwise.
    static int QueryMercStarUpMaterialCount(int star);
    /// The star every material mercenary must have: 1, 2, 3 for stars 1..3, 3 for 4 and 5,
    /// 6 for 6..10; any other star itself.
    static int QueryMercStarUpMaterialStar(int star);

    // --- parts ---
    /// Part colour of a weapon level: 1 up to 10, 2 up to 20, 3 up to 45, 4 up to 60, else 5.
    static int QueryPartColor(int level);
    /// The part of a category at a level: "64" + colour + the category's number; "" (logged)
    /// for an unknown category.
    static std::string QueryPartID(const std::string& category, int level);
    /// Parts of each category one level-up from `level` takes: 5 per level inside its colour band.
    static int QueryPartCost(int level);
    /// Sell price factor of a rank: 1.5, 2.0, 2.5, 3.0 for ranks 2..5, else 1.0.
    static float SellRate(int rank);

    // --- colours ---
    /// Hands over the three colour tables (gun name, banner, background), each of at least five colours.
    static void SetColorTables(std::vector<engine::Color> gunName, std::vector<engine::Color> banner,
                               std::vector<engine::Color> background);
    /// Colour index of a weapon star: 1 for 2, 2 for 3..5, 3 for 6..8, 4 for 9 and 10, else 0.
    static int QueryWeaponColorIndex(int star);
    /// Colour index of a prop star: 1..4 for stars 2..5, else 0.
    static int QueryPropColorIndex(int star);
    /// Gun-name colour of a weapon star.
    static engine::Color GetGunNameColor(int star);
    /// Banner colour of a weapon star.
    static engine::Color GetBannerColor(int star);
    /// Background colour of a weapon star.
    static engine::Color GetBgColor(int star);
    /// Item quality colour of a prop star, from the background table.
    static engine::Color GetPropColor(int star);

    // --- stars, ranks and types ---
    /// Star icons: "Moon01" for every sprite when star is 6 or more (star − 5 lit), else "Star04"
    /// (star lit); the lit ones are tinted white, the rest black. Null entries are skipped.
    static void UpdateStars(int star, const std::vector<engine::ui::Sprite*>& sprites);
    /// Rank sprite: "RankD", "RankC", "RankB", "RankA" for ranks 1..4, else "RankS".
    static std::string QueryRankName(int rank);
    /// Type icon sprite: "Weapontype02" Snipe, "Weapontype04" Gatling, "Weapontype03" Scatter, else "Weapontype01".
    static std::string WeaponTypeSprite(data::WeaponTypes type);
    /// Localized type text ("TIP_WEAPON_RIFLE" .. "TIP_WEAPON_EMPTY"; other types "TIP_UNKNOWN").
    static std::string WeaponTypeDsp(data::WeaponTypes type);

protected:
    void Awake() override;
};

}  // namespace shop
