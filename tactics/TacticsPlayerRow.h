#pragma once
#include "model/MatchPlayer.h"

#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPSkillCircle;
class PlayerProfileFrame;

// One row of the tactics list: the separator between new players and the others.
struct TacticsPlayerListData {
    std::shared_ptr<MatchPlayer> player;
    bool isYouthSplitter = false;
    // The row starts scaled to zero (a new player's card is about to fly into it).
    bool shouldHide = false;
};

// A row of the tactics list: a player off the pitch with portrait, status, short name, personality and
// the skill of the player's best line, or the separator after the new players. The row's touch area is
// tagged for the page's drag look-up.
class TacticsPlayerRow : public platform::RecyclingCellView {
public:
    static constexpr char TAG[] = "TacticsScrollerPlayer";
    static constexpr char ROW_KIND[] = "TacticsPlayerRow";
    static constexpr float ROW_HEIGHT = 80;
    static constexpr float SPLITTER_HEIGHT = 30;

    // Layout.
    PlayerProfileFrame* playerFrame = nullptr;
    platform::Image* background = nullptr;
    platform::SceneObject* dataRow = nullptr;
    platform::SceneObject* headerRow = nullptr;
    platform::SceneObject* youthSplitRow = nullptr;
    platform::SceneObject* newPlayerIcon = nullptr;
    platform::SceneObject* redCard = nullptr;
    platform::SceneObject* yellowCard = nullptr;
    platform::SceneObject* yellowRedCard = nullptr;
    platform::SceneObject* injury = nullptr;
    platform::Text* player_name = nullptr;
    PPSkillCircle* skillCircle = nullptr;
    platform::Image* mentalityIcon = nullptr;
    platform::Text* mentalityLabel = nullptr;
    platform::SceneObject* mentalityHolder = nullptr;
    platform::SpritePtr brutalityIcon, protectionIcon;
    platform::Image* boxCollider = nullptr;
    platform::Button* button = nullptr;

    // State.
    std::shared_ptr<MatchPlayer> player;
    TacticsPlayerListData data;
    bool isYouthSplitterPublic = false;
    // Run by a tap on the row; set by the list each time it hands the row out.
    std::function<void()> OnTapped;

    void SetRow(const TacticsPlayerListData& row);
    void SetPlayerState(const MatchPlayer& shown);
    void RefreshCellView() override { SetRow(data); }

    // The circle of a player's best line: goalkeeping for a goalkeeper; otherwise midfield when attack is
    // below midfield and midfield not below defence, attack when attack is not below midfield and above
    // defence, else defence.
    static SkillCircleType CircleFor(const Player& shown);

    static TacticsPlayerRow* Create(platform::SceneObject* parent);
};

} // namespace Quorvela
