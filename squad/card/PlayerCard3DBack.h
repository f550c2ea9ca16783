#pragma once
#include "squad/card/PlayerCardBuyButton.h"
#include "ui/cards/PlayerCardBase.h"

#include <memory>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class CustomButtonDivided;
class DNAInfo;
class PlayerCard3DController;
class RarityConfig;

// The DNA side of the 3D player card (side 2): the player's DNA strands, and for an own player the way
// into the build chamber to upgrade (fewer than eight strands) or overclock (eight to eleven), or the buy
// button of an offered player.
class PlayerCard3DBack : public PlayerCardBase {
public:
    enum class DnaMode : int { LOCKED = 0, UPGRADE = 1, OVERCLOCK = 2, COMPLETED = 3 };
    static constexpr float OVERCLOCK_STRAND_X = 32.1f;
    static constexpr float OVERCLOCK_STRAND_Y = -13.2f;
    static constexpr float OVERCLOCK_STRAND_Y_COMPLETED = -24.2f;
    static constexpr float PRICE_Y = PlayerCardBuyButton::PRICE_Y;
    static constexpr float PRICE_Y_DISCOUNTED = PlayerCardBuyButton::PRICE_Y_DISCOUNTED;

    const RarityConfig* rarityConfig = nullptr;
    platform::Text* dnaTitle = nullptr;
    std::vector<platform::Text*> dnaStrands;
    std::vector<platform::Image*> dnaStrandsRarity;
    platform::Text* playerID = nullptr;
    CustomButton* buttonForUpgradeAndOverClock = nullptr;
    platform::SceneObject* upgradeBar = nullptr;
    platform::Text* upgradeBarLabel = nullptr;
    CustomButtonDivided* buttonBuy = nullptr;
    DnaMode currentDnaMode = DnaMode::LOCKED;
    platform::SceneObject* overClockStrandObj = nullptr;
    platform::Text* labelOverclockHeader = nullptr;
    PlayerCard3DController* controller = nullptr;
    std::shared_ptr<Player> playerData;
    bool showDiscountedObjectsOnBuyButton = false;
    platform::Text* labelPreviousPrice = nullptr;
    platform::Image* strikeOut = nullptr;
    platform::SceneObject* stickerObj = nullptr;
    platform::Text* labelStickerDiscount = nullptr;

    // The mode of a player: locked while offered, else by its number of strands for an own player;
    // another club's player is always complete.
    static DnaMode ModeFor(bool buyShown, std::size_t dnaCount, bool ownPlayer);

    bool ShowOverclockUpgradeButton() const;
    bool ShowBuyButton() const;

    void Setup3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                 platform::RenderTexturePtr renderTexture, PlayerCardViewer* playerCardController3D) override;

protected:
    void OnEnable() override;

private:
    void SetupOverclockUpgradeButton();
    void SetupBuyButton();
    void OnUpgradeClicked();
    PlayerCardBuyButton BuyParts() const;
};

} // namespace Quorvela
