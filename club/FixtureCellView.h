#pragma once
#include "club/FixtureCellData.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RecyclingCellView.h"

#include <cstdint>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PPClubLogoFrame;
class PPMainButton;

// The row view of every fixture list. A fixture row shows both clubs with their managers and logos, the
// competition, and in the middle either the score ("X-X" before it is known) or a pulsing whistle while
// the match can be played (with an eye while it is live); a tap opens the match redirect page unless the
// row is blocked. The "show more" row opens the club's fixtures.
class FixtureCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 75;

    // Builds the row template under parent.
    static FixtureCellView* Create(platform::SceneObject* parent);

    // Template parts.
    platform::SceneObject* fixtureHolder = nullptr;
    platform::Text* homeName = nullptr;
    platform::Text* homeManager = nullptr;
    platform::Text* awayName = nullptr;
    platform::Text* awayManager = nullptr;
    platform::Text* matchTypeLabel = nullptr;
    platform::Image* homeBackground = nullptr;
    platform::Image* awayBackground = nullptr;
    platform::Image* homeManagerIcon = nullptr;
    platform::Image* awayManagerIcon = nullptr;
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::SceneObject* showMoreObj = nullptr;
    PPMainButton* showMoreButton = nullptr;
    platform::SceneObject* iconHolder = nullptr;
    platform::SceneObject* whistleIcon = nullptr;
    platform::SceneObject* eyeIcon = nullptr;
    platform::Text* middleLabel = nullptr;
    platform::Image* middleSection = nullptr;
    platform::Text* dateLabel = nullptr;
    PPClubLogoFrame* homeLogo = nullptr;
    PPClubLogoFrame* awayLogo = nullptr;

    platform::TweenId tweenID = 0;
    std::int64_t clubId1 = 0;
    std::int64_t clubId2 = 0;
    std::int64_t matchId = 0;
    bool matchIsBlocked = false;

    void SetData(const FixtureCellData& data);
    void ResetData();
    // The row's tap: the match redirect page for the row's match, unless blocked.
    void ButtonPress();

protected:
    void OnDisable() override;

private:
    void ColourSide(bool ownClub, platform::Image* background, platform::Text* name, platform::Text* manager,
                    platform::Image* icon);
};

} // namespace Quorvela
