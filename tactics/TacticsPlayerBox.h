#pragma once
#include "model/MatchPlayer.h"

#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PhotoShootRequester;

// The token of a player on a pitch slot: portrait, name, the skill of the slot's group, status icons
// and the star of the three strongest starters.
class TacticsPlayerBox : public platform::Component {
public:
    std::shared_ptr<MatchPlayer> player;

    // Layout; each part is optional.
    PhotoShootRequester* playerPicture = nullptr;
    platform::Image* frame = nullptr;
    platform::Text* nameLabel = nullptr;
    platform::Image* skillCircle = nullptr;
    platform::Text* skillLabel = nullptr;
    platform::SceneObject* star = nullptr;
    platform::SceneObject* injuryIcon = nullptr;
    platform::SceneObject* redCardIcon = nullptr;
    platform::SceneObject* liveFrame = nullptr;

    // Shows the player; liveMatch gives the running match's look.
    void SetPlayerBox(std::shared_ptr<MatchPlayer> newPlayer, bool liveMatch);
    // Shows the star and hides the injury icon.
    void ActivateStar();
    void DeactivateStar();

    // The positional sum a player brings to a line-up position: goalkeeping on GK, defence on DL to DR,
    // attack on FCL to FCR and midfield elsewhere. The team strength is the sum of these over the starters.
    static int GroupSkill(const Player& player, MatchPlayer::FieldPositions position);
};

} // namespace Quorvela
