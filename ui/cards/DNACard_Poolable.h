#pragma once
#include "core/RarityConfig.h"
#include "model/Player.h"
#include "ui/widgets/FontMaterial.h"
#include "ui/widgets/PoolablePrefab.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class DNAInfo;
class PhotoShootRequester;
class ProgressSquares;

// The styles of the DNA card by rarity.
struct DNACardConfig {
    platform::SpritePtr headerCommon, headerUncommon, headerRare, headerSuperRare, headerEpic,
        headerLegendary, headerMythical;
    FontMaterial fontMaterialCommon, fontMaterialUncommon, fontMaterialRare, fontMaterialSuperRare,
        fontMaterialEpic, fontMaterialLegendary, fontMaterialMythical;
    platform::SpritePtr brutalityIcon, protectionIcon;

    // COMMON and any value outside UNCOMMON..MYTHICAL give the common entry.
    const platform::SpritePtr& GetRarityHeaderSprite(RarityConfig::Rarity rarity) const;
    const FontMaterial& GetRarityFontMaterial(RarityConfig::Rarity rarity) const;
};

// A DNA blueprint in the research screens: face render, name, rarity header, personality badge, the
// three main skills with progress squares and the number owned; incognito it is greyed and nameless.
// The card draws from its own copy of the blueprint's look: the cached record is never changed.
class DNACard_Poolable : public PoolablePrefab {
public:
    static constexpr float INCOGNITO_ALPHA_VAL = 0.55f;
    static constexpr int PROGRESS_SQUARES = 5;

    std::function<void(std::shared_ptr<DNAInfo>)> OnDNACardClick;
    DNACardConfig config;
    PhotoShootRequester* playerProfilePic = nullptr;
    ProgressSquares* progress1 = nullptr;
    ProgressSquares* progress2 = nullptr;
    ProgressSquares* progress3 = nullptr;
    platform::Text* labelName = nullptr;
    platform::Text* labelAlignment = nullptr;
    platform::Text* labelStat1 = nullptr;
    platform::Text* labelStat2 = nullptr;
    platform::Text* labelStat3 = nullptr;
    platform::Text* labelOwned = nullptr;
    platform::Image* imageAlignment = nullptr;
    platform::Image* imageRarityHeader = nullptr;
    platform::Image* imageIncognito = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    ButtonClickBehaviour* buttonClickBehaviour = nullptr;
    platform::SceneObject* buttonGraphics = nullptr;
    platform::SceneObject* foundIcon = nullptr;
    float toFadeValue = 1;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::DNA_CARD; }

    void Setup(std::shared_ptr<DNAInfo> data, bool showAsIncognito);
    void SetMentality(std::shared_ptr<const Player::PersonalityInfo> mentality, bool showAsIncognito);
    void SetVisibility(bool toggle);
    void SetInteractable(bool toggle);
    void ToggleAmountOwnedLabel(bool toggle);

    // The player the face is rendered from: the blueprint's look (copied) as a tier-seven robot.
    static std::shared_ptr<Player> FacePlayerFor(const DNAInfo& data);
};

class PPDNACard : public PoolablePrefabPlacer {
public:
    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::DNA_CARD; }
    DNACard_Poolable* PlacedPrefab() const { return placed_.Get(); }

    platform::SceneObject* Setup(std::shared_ptr<DNAInfo> dnaInfo);
    platform::SceneObject* Setup(std::shared_ptr<DNAInfo> dnaInfo, bool showAsIncognito);

private:
    platform::Weak<DNACard_Poolable> placed_;
};

} // namespace Quorvela
