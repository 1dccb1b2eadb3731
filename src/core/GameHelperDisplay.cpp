// The facade's item display: what an item cell shows for any item id (picture, name, quality
// colour, amount text), item names, and the store page address.

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"
#include "src/data/RandomBoxData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/WeaponQuality.h"

namespace core {
namespace {

using PropType1000 = GameHelper::PropType1000;
using shop::WeaponQuality;

constexpr const char* kUnknownSprite = "63012";
constexpr const char* kUnknownName = "未知物品";
// Skins and mercenaries have no quality of their own; they show as a prop of star 4.
constexpr int kUnrankedPropStar = 4;

// The picture, name and colour of a weapon star record; a record without its weapon kind (logged
// when the table was loaded) shows as the unknown item in the colour of its star.
void ShowWeapon(const data::WeaponStarData& star, std::string& sprite, std::string& name, engine::Color& color) {
    color = WeaponQuality::GetBgColor(star.Star);
    if (star.WeaponBaseData == nullptr) {
        sprite = kUnknownSprite;
        name = kUnknownName;
        return;
    }
    sprite = star.WeaponBaseData->Sprite;
    name = star.WeaponBaseData->Name();
}

}  // namespace

GameHelper::PropType1000 GameHelper::GetItemDisplayInfo(const std::string& propId, std::string& spriteName,
                                                        std::string& targetPropName, engine::Color& color) const {
    // The kinds are tried in the order the reward dispatch grants them, random boxes last.
    if (const auto prop = PropDataDic.FindOrNull(propId)) {
        spriteName = prop->Sprite;
        targetPropName = prop->Name();
        color = WeaponQuality::GetPropColor(prop->Star);
        return PropType1000::Prop;
    }
    if (const auto fragment = WeaponFragmentDataDic.FindOrNull(propId)) {
        const auto weapon = GetWeaponStarData(fragment->WeaponID, OnMiss::Log);
        if (weapon == nullptr) {
            // A fragment of a weapon the star table lacks: still a fragment, shown as an unknown item.
            spriteName = kUnknownSprite;
            targetPropName = kUnknownName;
            color = WeaponQuality::GetPropColor(kUnrankedPropStar);
            return PropType1000::WeaponFragment;
        }
        std::string weaponName;
        ShowWeapon(*weapon, spriteName, weaponName, color);
        targetPropName = engine::Format(LocalizationUtility::GetValue4("TIP_FRAGMENT"), weaponName);
        return PropType1000::WeaponFragment;
    }
    if (const auto weapon = WeaponStarDataDic.FindOrNull(propId)) {
        ShowWeapon(*weapon, spriteName, targetPropName, color);
        return PropType1000::Weapon;
    }
    if (const auto skin = PlayerSkinDataDic.FindOrNull(propId)) {
        spriteName = skin->Sprite;
        targetPropName = skin->Name();
        color = WeaponQuality::GetPropColor(kUnrankedPropStar);
        return PropType1000::Skin;
    }
    if (const auto merc = data::MercStarData::GetData(propId, OnMiss::Quiet)) {
        spriteName = merc->MercBaseData->Icon;
        targetPropName = merc->MercBaseData->Name();
        color = WeaponQuality::GetPropColor(kUnrankedPropStar);
        return PropType1000::Merc;
    }
    if (const auto box = RandomBoxDataDic.FindOrNull(propId)) {
        spriteName = box->Sprite;
        targetPropName = box->GetBoxInfo();
        color = WeaponQuality::GetPropColor(box->Star);
        return PropType1000::RandomBox;
    }
    spriteName = kUnknownSprite;
    targetPropName = kUnknownName;
    color = WeaponQuality::GetPropColor(kUnrankedPropStar);
    engine::Log::Info(std::string("未知物品！") + propId);
    return PropType1000::Unknown;
}

GameHelper::PropType1000 GameHelper::GetItemDisplayInfo(const std::string& propId, int amount, std::string& spriteName,
                                                        std::string& amountText, engine::Color& color) const {
    std::string name;
    const PropType1000 kind = GetItemDisplayInfo(propId, spriteName, name, color);
    amountText = FormatRewardAmount(kind, name, amount);
    return kind;
}

std::string GameHelper::FormatRewardAmount(PropType1000 kind, const std::string& name, int amount) {
    switch (kind) {
        case PropType1000::Weapon:
        case PropType1000::Skin:
        case PropType1000::Merc: return name;
        case PropType1000::WeaponFragment:
        case PropType1000::RandomBox: return name + "x" + std::to_string(amount);
        default: return "x" + std::to_string(amount);
    }
}

bool GameHelper::IsWeaponItem(const std::string& id) const {
    std::string sprite;
    std::string name;
    engine::Color color;
    return GetItemDisplayInfo(id, sprite, name, color) == PropType1000::Weapon;
}

std::string GameHelper::GetItemName(const std::string& id) const {
    if (const auto prop = PropDataDic.FindOrNull(id)) return prop->Name();
    if (const auto weapon = WeaponStarDataDic.FindOrNull(id)) {
        if (weapon->WeaponBaseData != nullptr) return weapon->WeaponBaseData->Name();
        return kUnknownName;
    }
    if (const auto skin = PlayerSkinDataDic.FindOrNull(id)) return skin->Name();
    if (const auto merc = data::MercStarData::GetData(id, OnMiss::Quiet)) return merc->MercBaseData->Name();
    return kUnknownName;
}

std::string GameHelper::GetStoreUrl() {
    engine::Engine* const eng = engine::Engine::Current();
    if (eng == nullptr || !eng->GetSettings().Has("storeUrl")) {
        engine::Log::Warning("GetStoreUrl: the build names no store page (setting storeUrl)");
        return std::string();
    }
    return eng->GetSettings().GetString("storeUrl") + engine::Device::Current().PackageId();
}

}  // namespace core
