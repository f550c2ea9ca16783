#pragma once
#include "competitions/ladder/LadderRanksScrollerData.h"

#include "platform/ui/RecyclingCellView.h"

#include <cstdint>
#include <functional>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PPClubLogoFrame;
class PPLeagueLevelBadge;
class PPMainButton;

// The row view of the ranks list: position, club, manager, season points, league level and the prize
// (credits, or in the world tour a canister or an item of a rarity); the own club's row in blue. A tap
// opens the club; the "Show More" row asks the slide for the next page.
class LadderRanksCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 80;

    static LadderRanksCellView* Create(platform::SceneObject* parent);

    // Template parts.
    platform::SceneObject* cellObj = nullptr;
    platform::SceneObject* showMore = nullptr;
    PPMainButton* showMoreBtn = nullptr;
    platform::Image* background = nullptr;
    platform::Text* managerName = nullptr;
    platform::Image* managerIcon = nullptr;
    PPClubLogoFrame* clubLogo = nullptr;
    platform::Text* position = nullptr;
    platform::Text* clubName = nullptr;
    platform::Text* points = nullptr;
    PPLeagueLevelBadge* leagueBadge = nullptr;
    platform::Text* prize = nullptr;
    platform::Image* rewardImage = nullptr;
    platform::Image* itemIcon = nullptr;
    ButtonClickBehaviour* clickBehaviour = nullptr;

    std::int64_t clubID = 0;
    // The rarity the item icon shows; 0 without one.
    int itemIconRarity = 0;
    // Set by the list's controller: the slide's "Show More" step.
    std::function<void()> onShowMore;

    void SetData(const LadderRanksScrollerData& row);
    // The row's tap: the club page of the row's club.
    void RowTap();

    // The rarity shown for an item reward of that amount.
    static int ItemRarityOfAmount(int amount);

private:
    void SetUpReward(const LadderRanksScrollerData& row);
};

} // namespace Quorvela
