#pragma once
#include "club/info/AchievementCellData.h"

#include "platform/engine/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class AchievementScrollerController;
class PPLeagueLevelBadge;
class PPMainButton;
class PPProgressBar;

// A row of the achievements list: the header with the completed count, or one achievement with its
// title, description, level frame, gift chest, progress and (own club) claim button.
class AchievementCellView : public platform::RecyclingCellView {
public:
    static constexpr char CLAIM_CALL[] = "club/claim-achievement";
    static AchievementCellView* Create(platform::SceneObject* parent);

    platform::Text *achTitle = nullptr, *achDescription = nullptr, *progressLabel = nullptr,
                   *achDate = nullptr, *headerLabel = nullptr;
    platform::Image *cellBG = nullptr, *giftImage = nullptr, *giftGlow = nullptr, *achIcon = nullptr,
                    *achIconBorder = nullptr;
    PPMainButton* claimBtn = nullptr;
    PPProgressBar* progressBarHolder = nullptr;
    PPLeagueLevelBadge *currentLeague = nullptr, *goalLeague = nullptr;
    platform::SceneObject *headerObj = nullptr, *achObj = nullptr, *headerTopSeperator = nullptr,
                          *headerBottomSeperator = nullptr;
    platform::SpritePtr checkmark;
    std::string achievementType;
    int giftRarity = 0;
    AchievementCellData cellData;
    platform::Vec3 progressLabelDefaultPos{228.15f, 35, 0};
    platform::Vec2 iconPos{}, framePos{}, frameSize{};

    void SetData(const AchievementCellData& data, AchievementScrollerController* controller);
    void AchievementIconHandler(AchievementScrollerController* controller);
    void ClaimAchievement();
    void OnClaimSuccess(const platform::Json& reply);

private:
    void ShowProgress(bool shown, float current, float goal);
    // A claim is under way: the claim button is not tappable.
    void SetClaimUnderWay(bool underWay);
    platform::TweenId glowTween_ = 0;
    bool claimUnderWay_ = false;
};

} // namespace Quorvela
