#pragma once
#include "model/MatchPlayer.h"
#include "model/SkillCircleType.h"

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PlayerProfileFrame;

// The token of one player on a pitch slot: portrait, last name, the skill of the slot's group, status
// badges (injury, cards, energy in a match), personality, the star of the three strongest starters and
// the pre-match flash. Every pitch (tactics page, live editor, pre-match, slot picker) makes its tokens
// from Build.
class TacticsPlayerBox : public platform::Component {
public:
    using FieldPositions = MatchPlayer::FieldPositions;
    // The energy sprite for a condition; KEEP leaves the sprite as it is.
    enum class Battery { GREEN, YELLOW_GREEN, YELLOW, ORANGE, RED, EMPTY, KEEP };

    std::shared_ptr<MatchPlayer> player;
    // The circle the token shows now, and its value.
    SkillCircleType shownCircle = SkillCircleType::NONE;

    // Layout; each part is optional.
    platform::Text* text_Name = nullptr;
    PlayerProfileFrame* playerProfile = nullptr;
    platform::Image* skillCircle = nullptr;
    platform::Text* skillLabel = nullptr;
    platform::SceneObject* bloodAndGore = nullptr;
    platform::SceneObject* injuryIcon = nullptr;
    platform::SceneObject* redCardIcon = nullptr;
    platform::SceneObject* yellowCardIcon = nullptr;
    platform::SceneObject* starPlayerStar = nullptr;
    platform::Image* flashSpawnEffect = nullptr;
    platform::FadeGroup* flashFader = nullptr;
    platform::Image* batteryHolder = nullptr;
    platform::SpritePtr batGreen, batYellowGreen, batYellow, batOrange, batRed, batEmpty;
    platform::SceneObject* mentalityHolder = nullptr;
    platform::Text* mentalityLabel = nullptr;
    platform::Image* mentalityIcon = nullptr;
    platform::SpritePtr brutalityIcon, protectionIcon;
    platform::FadeGroup* fader = nullptr;

    // Shows the player; liveMatch gives a running match's look (energy instead of injuries and cards).
    void SetPlayerBox(std::shared_ptr<MatchPlayer> newPlayer, bool liveMatch);
    // An empty placeholder bot's look: a skill of 1, never 0, and no status overlay or injury.
    void SetNullBotGraphics();
    // Shows the star and hides the injury icon.
    void ActivateStar();
    void DeactivateStar();
    void PreMatchSpawnEffect();
    void DisableInjuriesAndCards();
    void ShowPlayerCard();

    // The skill circle a slot stands for: GK and SUB1 goalkeeping, DL to DR and SUB2 defence, FCL to FCR
    // and SUB5 attack, every other position midfield. On the pitch it is also the sum a starter adds to
    // the team strength.
    static SkillCircleType CircleFor(FieldPositions position);
    // The player's sum of that circle; 0 without sums.
    static int CircleValue(const Player& player, SkillCircleType circle);
    static Battery BatteryFor(double condition);
    // The sprite for a battery state; null for KEEP.
    platform::SpritePtr BatterySprite(Battery battery) const;

    // The token template, inactive parts wired, under the parent.
    static TacticsPlayerBox* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
