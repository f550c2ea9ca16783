/*
 * Shows one row of the friends list and handles its taps. Create builds the widgets for every kind
 * of row once; SetData then turns the same view into a friend, a "show more" button or a notice
 * that there are no friends, so it has to undo what an earlier row left behind. Taps open the
 * club's page or go through the stored slide pointer to load more friends or delete one. Deleting
 * takes two taps: the first flips the row to a confirm state, which turns back by itself after a
 * few seconds.
 */
#include "social/friends/FriendsProfile_CellView.h"

#include "core/config/ClubLogoConfig.h"
#include "core/config/FlagConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "social/friends/Friends_Slide.h"
#include "social/pictures/FacebookPicture.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;
using platform::TextAlignment;

FriendsProfile_CellView* FriendsProfile_CellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "FriendsProfile_CellView", {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<FriendsProfile_CellView>();
    // Sits on the root, not on one of the row kinds, so it stays active whichever kind is shown.
    // SetData therefore has to clear its callback for rows that open no club.
    view->buttonClickClub = TemplateBlocks::Input(object);
    const auto white = ShapeSprites::Plain();
    // Both left panel shapes are made once and kept, so SetData only swaps them. The wider one is
    // for the own club's row, where rightMask is hidden.
    view->leftCellDefault = ShapeSprites::RoundedRect(760, 74, 12);
    view->leftCellOwnClub = ShapeSprites::RoundedRect(980, 74, 12);
    view->profilePicSprite = ShapeSprites::Circle(64, true);

    // Friend parts hang under friendObject and the "show more" button under showMoreObj, so one
    // SetActive switches a whole row kind. It also lets Flip scale the friend parts together.
    view->friendObject = &TemplateBlocks::Child(object, "friendObject", {1000, ROW_HEIGHT})->GetSceneObject();
    auto* f = view->friendObject;
    view->leftMask = TemplateBlocks::Picture(f, "leftMask", {LEFT_CELL_SIZE_DEFAULT * PANEL_SCALE, 74},
                                             view->leftCellDefault, {1, 1, 1, 1}, {-120, 0});
    view->leftMask->SetRaycastTarget(false);
    view->rightMask =
        &TemplateBlocks::Picture(f, "rightMask", {220, 74}, white, {1, 1, 1, 1}, {390, 0})->GetSceneObject();
    view->profilePictureBG = TemplateBlocks::Picture(f, "profilePictureBG", {64, 64}, view->profilePicSprite,
                                                     {1, 1, 1, 1}, {-455, 0});
    auto* picture = TemplateBlocks::Picture(&view->profilePictureBG->GetSceneObject(), "facebookPic",
                                            {60, 60}, nullptr, {1, 1, 1, 0});
    view->facebookPic = picture->GetSceneObject().AddComponent<FacebookPicture>();
    view->facebookPic->group = picture->GetSceneObject().AddComponent<platform::FadeGroup>();
    // The picture starts fully transparent, so the round background shows while there is no photo.
    view->facebookPic->group->SetAlpha(0);
    view->socialIcon =
        &TemplateBlocks::Picture(f, "socialIcon", {22, 22}, white, {0.2f, 0.4f, 0.8f, 1}, {-425, -25})
             ->GetSceneObject();
    // Lies exactly where socialIcon does, so at most one of the two should be active; SetData
    // hides both before it picks.
    view->gameIcon = &TemplateBlocks::Picture(f, "gameIcon", {22, 22}, ShapeSprites::Circle(22, true),
                                              {1, 0.45f, 0, 1}, {-425, -25})
                          ->GetSceneObject();
    view->manager = &TemplateBlocks::Child(f, "manager", {420, 74}, {-193.3569f, 0})->GetSceneObject();
    view->managerIcon =
        TemplateBlocks::Picture(view->manager, "managerIcon", {18, 18}, nullptr, {1, 1, 1, 1}, {-222, 14});
    IconTable::Show(view->managerIcon, "manager");
    view->managerName =
        TemplateBlocks::Caption(view->manager, "managerName", {360, 34}, 24, {-27, 14}, TextAlignment::Left);
    view->nationality =
        TemplateBlocks::Picture(view->manager, "nationality", {30, 20}, nullptr, {1, 1, 1, 1}, {150, 14});
    view->teamName =
        TemplateBlocks::Caption(view->manager, "teamName", {360, 28}, 20, {-27, -18}, TextAlignment::Left);
    view->clubLogo = TemplateBlocks::Picture(f, "clubLogo", {56, 56}, nullptr, {1, 1, 1, 1}, {100, 0});
    view->worldRank = TemplateBlocks::Caption(f, "worldRank", {140, 40}, 28, {200, 0});
    view->leagueLevelObj = &TemplateBlocks::Child(f, "leagueLevelObj", {80, 80}, {320, 0})->GetSceneObject();
    view->leagueLevelBadge = TemplateBlocks::Child(view->leagueLevelObj, "leagueLevelBadge", {80, 80})
                                 ->GetSceneObject()
                                 .AddComponent<PPLeagueLevelBadge>();
    // Half scale: the badge's box of 80 shows as 40.
    view->leagueLevelBadge->GetSceneObject().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    view->confirm = TemplateBlocks::Caption(f, "confirm", {140, 40}, 26, {320, 0});
    // A child of friendObject, so the button flips with the row and its new label appears as the
    // row unfolds.
    view->removeFriend = WidgetTemplates::BuildCustomButton(f, "removeFriend", {90, 64});
    view->removeFriend->GetTransform().SetLocalPosition({440, 0, 0});

    view->showMoreObj = &TemplateBlocks::Child(object, "showMoreObj", {1000, ROW_HEIGHT})->GetSceneObject();
    view->showMoreButton = TemplateBlocks::Child(view->showMoreObj, "showMoreButton", {400, 64})
                               ->GetSceneObject()
                               .AddComponent<PPMainButton>();
    view->noFriendsLabel = TemplateBlocks::Caption(object, "noFriendsLabel", {900, 60}, 26);
    // A new view starts as a friend row; the notice and the "show more" part stay hidden until
    // SetData asks for them.
    view->noFriendsLabel->GetSceneObject().SetActive(false);
    view->showMoreObj->SetActive(false);
    object->SetActive(true);
    return view;
}

// Takes the width before scaling and multiplies it by PANEL_SCALE, so callers must not scale it
// themselves. The height stays as it is.
void FriendsProfile_CellView::SetLeftPanel(const platform::SpritePtr& sprite, float width) {
    leftMask->SetSprite(sprite);
    auto* rect = leftMask->GetSceneObject().GetComponent<platform::RectTransform>();
    rect->SetSizeDelta({width * PANEL_SCALE, rect->SizeDelta().y});
}

// Resets the shared parts first, then fills in one kind of row. The "show more" and no-friends
// rows return early and leave the hidden friend labels with their old contents.
void FriendsProfile_CellView::SetData(const FriendsProfile_ScrollerData& row) {
    slide = row.friendsSlideRef;
    clubID = row.id;
    // An own-club row leaves a wide left panel and a hidden right one, so both are put back before
    // the row kind is known.
    SetLeftPanel(leftCellDefault, LEFT_CELL_SIZE_DEFAULT);
    rightMask->SetActive(true);
    noFriendsLabel->GetSceneObject().SetActive(false);
    if (row.isShowMore) {
        showMoreObj->SetActive(true);
        friendObject->SetActive(false);
        removeFriend->GetSceneObject().SetActive(false);
        // The row owns its button, which owns the callback.
        showMoreButton->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"), [this] { ShowMoreFriends(); });
        // A tap beside the button must not open the club of an earlier row.
        buttonClickClub->OnButtonClick = nullptr;
        return;
    }
    auto& transform = manager->GetTransform();
    // Undoes MoveManagerInfo, which may have shifted the block for an earlier row.
    transform.SetLocalPosition({-193.3569f, transform.LocalPosition().y, 0});
    friendObject->SetActive(true);
    showMoreObj->SetActive(false);
    leftMask->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
    profilePictureBG->SetSprite(profilePicSprite);
    confirm->GetSceneObject().SetActive(false);
    leagueLevelObj->SetActive(true);
    // Must be cleared for each new friend. If it stayed true from an earlier row, the first tap on
    // the button would delete without asking.
    canDeleteFriend = false;
    for (auto* label : {managerName, teamName})
        label->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
    removeFriend->GetSceneObject().SetActive(false);
    // Also brings back the "X" if the earlier row was left showing the confirm word.
    removeFriend->Setup("X", [this] { DeleteFriend(); });
    buttonClickClub->OnButtonClick = [this] { GoToFriendPage(); };
    socialIcon->SetActive(false);
    gameIcon->SetActive(false);
    // Drops an earlier row's photo; most paths below set no new one.
    facebookPic->Clear();

    if (!row.friendsAvailable) {
        friendObject->SetActive(false);
        noFriendsLabel->GetSceneObject().SetActive(true);
        noFriendsLabel->SetText(LocalizeHelper::Get("Users/FriendsCenter/add managers via club"));
        buttonClickClub->OnButtonClick = nullptr;
        return;
    }
    managerName->GetSceneObject().SetActive(true);
    // Names are other players' text.
    managerName->SetText(platform::RichText::Escape(row.managerName));
    const float boxWidth =
        managerName->GetSceneObject().GetComponent<platform::RectTransform>()->SizeDelta().x;
    // Measured after SetText, since the width depends on the name just set.
    const float preferred = managerName->PreferredWidth();
    // For a name 100 wide this gives 100 - 65 - 127 + 25 = -67. The name then ends at -207 + 100 =
    // -107, and the flag, 30 wide, starts at -82, so the gap is 25. A name wider than its box is
    // measured by the box instead.
    const float flagX = (preferred > boxWidth ? boxWidth - 127 : preferred - 65 - 127) + 25;
    // The flag follows the name on its line (the name's box starts 207 left of the block's centre).
    nationality->GetSceneObject().GetTransform().SetLocalPosition({flagX, 14, 0});
    nationality->SetSprite(FlagConfig::Instance().GetFlagSprite(row.nationality));
    worldRank->SetText(std::to_string(row.rank));
    teamName->SetText(platform::RichText::Escape(row.teamName));
    if (row.ownClub) {
        // Text and panel colours change together: white text on the blue panel for the own club,
        // grey text on the white panel for others. worldRank is not among the labels reset above,
        // so both branches have to colour it.
        for (auto* label : {managerName, teamName, worldRank})
            label->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
        managerIcon->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
        SetLeftPanel(leftCellOwnClub, LEFT_CELL_SIZE_OWN_CLUB);
        leftMask->SetColor(MainButtonDefinitions::colorBlue);
        rightMask->SetActive(false);
    } else {
        for (auto* label : {managerName, teamName, worldRank})
            label->SetColor(UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
        managerIcon->SetColor(UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
        leftMask->SetColor(MainButtonDefinitions::colorWhite);
    }
    leagueLevelBadge->Setup(Club::GetLeagueLevelType(row.leagueType, row.leagueDivision), row.leagueDivision,
                            false);
    clubLogo->SetSprite(
        ClubLogoConfig::Instance().GetClubLogoSprite(static_cast<int>(row.franchiseID & 0xffffffff)));
    // Deleting goes by this user id, while opening the page goes by clubID.
    userID = row.userID;
    // Other managers' rows end here with the remove button and the game icon. The own row has no
    // remove button, and it alone goes on to the photo, if it has a Facebook id.
    if (!row.ownClub) {
        removeFriend->GetSceneObject().SetActive(true);
        gameIcon->SetActive(true);
        return;
    }
    if (row.facebook_id.empty())
        return;
    MoveManagerInfo();
    socialIcon->SetActive(true);
    facebookPic->SetFacebookPicture(row.facebook_id, "");
}

// Shifts the name block right by about 76, from -193.3569 to -117.7. The target is absolute, so
// calling it twice moves nothing further.
void FriendsProfile_CellView::MoveManagerInfo() {
    auto& transform = manager->GetTransform();
    transform.SetLocalPosition({-117.7f, transform.LocalPosition().y, 0});
}

void FriendsProfile_CellView::GoToFriendPage() {
    PageManager::ShowLoadingOverlay();
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", clubID), true, 0);
}

// The slide comes from the row set last; without one the tap does nothing.
void FriendsProfile_CellView::ShowMoreFriends() {
    if (slide)
        slide->ShowMoreFriends();
}

// Turns the row over in two halves: it squeezes the height to zero, changes the contents while
// nothing can be seen, then unfolds it. Flip(true) takes 0.1 to close and 0.2 to open, then calls
// Flip(false), which waits 4 before closing in 0.2. Deleting is thus possible from 0.1 to about
// 4.5 after the first tap.
void FriendsProfile_CellView::Flip(bool toConfirm) {
    // The callbacks use a plain this, so each tween is also given a weak handle to the view as its
    // owner. The target is friendObject, the same object DeleteFriend and OnDisable use to find
    // these tweens.
    const auto owner = WeakThis<FriendsProfile_CellView>();
    auto& transform = friendObject->GetTransform();
    const auto scale = transform.LocalScale();
    platform::Tweens::Scale(friendObject, platform::Vec3{scale.x, 0, scale.z}, toConfirm ? 0.1f : 0.2f)
        .SetEase(platform::Ease::InQuad)
        .SetTarget(friendObject)
        .SetOwner(owner)
        .SetDelay(toConfirm ? 0 : 4)
        .OnComplete([this, toConfirm, owner] {
            if (toConfirm) {
                leagueLevelObj->SetActive(false);
                // The word to confirm stands on the button that takes the tap, not beside a blank one.
                confirm->GetSceneObject().SetActive(false);
                removeFriend->UpdateLabel(LocalizeHelper::Get("Misc/Buttons/Okay"));
                // Set only once the row is flat, so a quick second tap during the closing half
                // does not delete.
                canDeleteFriend = true;
            } else {
                profilePictureBG->SetSprite(profilePicSprite);
                leagueLevelObj->SetActive(true);
                confirm->GetSceneObject().SetActive(false);
                removeFriend->UpdateLabel("X");
                canDeleteFriend = false;
            }
            platform::Tweens::Scale(friendObject, platform::Vec3{1, 1, 1}, 0.2f)
                .SetEase(platform::Ease::OutQuad)
                .SetTarget(friendObject)
                .SetOwner(owner)
                .OnComplete([this, toConfirm] {
                    // Only the confirm side starts the way back; without this test the row would
                    // keep flipping.
                    if (toConfirm)
                        Flip(false);
                });
        });
}

void FriendsProfile_CellView::DeleteFriend() {
    // This check must come before the tween check. While the row waits for the second tap, the
    // flip back is already set up on friendObject, so testing for tweens first could swallow the
    // confirming tap.
    if (canDeleteFriend) {
        if (slide)
            slide->DeleteFriend(userID);
        return;
    }
    // A flip already under way answers no second tap.
    if (platform::Tweens::IsTweening(friendObject))
        return;
    Flip(true);
}

void FriendsProfile_CellView::OnDisable() {
    // Stops a flip under way as well as a flip back still waiting out its delay, so neither goes
    // on changing a row that is no longer shown.
    platform::Tweens::CancelAll(friendObject);
}

} // namespace Quorvela
