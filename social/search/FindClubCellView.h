#pragma once
#include "social/search/FindClubScrollerData.h"

#include "platform/ui/RecyclingCellView.h"

#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPClubLogoFrame;
class PPLeagueLevelBadge;

// The row view of the club search: manager with flag, club, world rank, league badge and logo.
class FindClubCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 80;

    static FindClubCellView* Create(platform::SceneObject* parent);

    std::string identifier;
    platform::SceneObject* standardCell = nullptr;
    CustomButton* buttonStandardCell = nullptr;
    platform::Text* managerName = nullptr;
    platform::Text* positionAndClubname = nullptr;
    platform::Text* worldRank = nullptr;
    platform::Image* nationality = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;
    PPClubLogoFrame* logo = nullptr;

    void SetData(const FindClubScrollerData& row);
};

} // namespace Quorvela
