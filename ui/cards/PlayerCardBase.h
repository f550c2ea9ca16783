#pragma once
#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class RawImage;
class Text;
class Texture;
class Image;
} // namespace platform

namespace Quorvela {

class Player;
class RarityConfig;
class SkillCircleLogic;
struct PlayerCardAdditionalData;

// What the flat player cards take from the squad feature's card table; the squad screens fill it.
struct PlayerCardConfig {
    // The shared rarity table when not set.
    const RarityConfig* rarityConfig = nullptr;
};

// The shared face of the flat player cards: picture, name, charge, the top skill as a large circle and
// the rarity icon.
class PlayerCardBase : public platform::Component {
public:
    platform::RawImage* imagePlayer = nullptr;
    platform::Text* labelName = nullptr;
    platform::Text* labelCharge = nullptr;
    SkillCircleLogic* skillCircleCenter = nullptr;
    platform::Image* imageRarity = nullptr;

    virtual void Setup2D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                         std::shared_ptr<PlayerCardAdditionalData> additionalData);
    // A front face outside the 3D card (the match effects' cards): the player's elements, with the
    // render target as the player's picture.
    virtual void SetupMatch3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                              std::shared_ptr<const platform::Texture> renderTarget);
    // Shows or hides the name and charge labels.
    void ToggleContent(bool toggle);
    // Clears the picture and the texts and draws an empty skill circle.
    virtual void ResetData();
};

} // namespace Quorvela
