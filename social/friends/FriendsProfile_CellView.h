#pragma once
#include "social/friends/FriendsProfile_ScrollerData.h"

#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/Sprite.h"

#include <cstdint>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomButton;
class FacebookPicture;
class Friends_Slide;
class PPLeagueLevelBadge;
class PPMainButton;

// The row view of the friends list: manager with flag, club with logo and league badge, world rank; the
// own club in blue with its profile picture; a friend with a remove button that asks once more before it
// removes. A tap opens the club.
class FriendsProfile_CellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 80;
    static constexpr float LEFT_CELL_SIZE_DEFAULT = 1515.66f;
    static constexpr float LEFT_CELL_SIZE_OWN_CLUB = 1963.7f;
    // The left panel is laid out at this scale of its widths.
    static constexpr float PANEL_SCALE = 0.5f;

    static FriendsProfile_CellView* Create(platform::SceneObject* parent);

    std::int64_t userID = 0;
    std::int64_t clubID = 0;
    bool canDeleteFriend = false;
    Friends_Slide* slide = nullptr;

    // Template parts.
    platform::SceneObject* friendObject = nullptr;
    platform::SceneObject* manager = nullptr;
    platform::SceneObject* showMoreObj = nullptr;
    PPMainButton* showMoreButton = nullptr;
    platform::Text* noFriendsLabel = nullptr;
    platform::Text* managerName = nullptr;
    platform::Text* teamName = nullptr;
    platform::Text* worldRank = nullptr;
    platform::Text* confirm = nullptr;
    CustomButton* removeFriend = nullptr;
    ButtonClickBehaviour* buttonClickClub = nullptr;
    platform::Image* clubLogo = nullptr;
    platform::Image* managerIcon = nullptr;
    platform::Image* nationality = nullptr;
    platform::Image* profilePictureBG = nullptr;
    platform::Image* leftMask = nullptr;
    platform::SceneObject* rightMask = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;
    platform::SceneObject* leagueLevelObj = nullptr;
    FacebookPicture* facebookPic = nullptr;
    platform::SceneObject* socialIcon = nullptr;
    platform::SceneObject* gameIcon = nullptr;
    platform::SpritePtr profilePicSprite;
    platform::SpritePtr leftCellDefault;
    platform::SpritePtr leftCellOwnClub;

    void SetData(const FriendsProfile_ScrollerData& row);
    void DeleteFriend();
    void GoToFriendPage();
    void ShowMoreFriends();
    void MoveManagerInfo();

protected:
    void OnDisable() override;

private:
    void SetLeftPanel(const platform::SpritePtr& sprite, float width);
    void Flip(bool toConfirm);
};

} // namespace Quorvela
