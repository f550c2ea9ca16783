#pragma once
#include "social/inbox/InboxScrollerData.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/ui/RecyclingCellView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class InboxScrollerController;
class PlayerProfileFrame;

// One row of the inbox list (a date header, the "Show More" row or a message) and, when its message
// opens, the renderer of that message into the shared message panel: a staff message as its translated
// text with placeholders and amount tags replaced, the staff portrait and up to two action buttons; a
// system message as its text; a user message as the conversation with a reply field. Opening an unread
// message marks it as read on the server. What other managers wrote is escaped before it is shown.
class InboxCellView : public platform::RecyclingCellView {
public:
    static constexpr char READ_MESSAGE_CALL[] = "user/read-message";
    static constexpr char SEND_MESSAGE_CALL[] = "user/send-message";
    static constexpr char POP_SHOP_LABEL[] = "POP SHOP (untranslated)";

    // Row widgets (the template's).
    CustomButton* buttonUpdateMessageLabel = nullptr;
    platform::Text* subjectLineLabel = nullptr;
    platform::Text* messageTimeLabel = nullptr;
    platform::Image* cellSpriteBG = nullptr;
    platform::Image* iconStaff = nullptr;
    platform::Image* iconRead = nullptr;
    platform::Image* iconUnread = nullptr;
    platform::SceneObject* dateHeader = nullptr;
    platform::Text* dateHeaderLabel = nullptr;
    platform::SceneObject* showMore = nullptr;
    CustomButton* showMoreButton = nullptr;
    bool showMoreHidden = false;

    // The shown row.
    std::int64_t messageSenderID = 0, messageSenderClubID = 0;
    bool isRead = false;
    int messageIndexNumber = -1;
    bool isVisible = false;
    bool isSelected = false;
    bool claimRecieved = false;
    std::string type;
    platform::Json chatDialog;
    int messageType = -1;
    int totalCount = 0;
    std::string actualMessage, subjectLine, titleOfStaffHolder;
    std::string buttonClub_name;
    std::int64_t buttonClub_id = 0;
    int buttonFranchise_id = 0;
    std::string buttonPlayer_name;
    std::int64_t buttonPlayer_id = 0;
    int staffType = -1;
    std::string buttonPage_Slide;
    platform::Json replaceTextToken;
    std::string replyToThisName, replyToThisClubName;
    std::string slideInfoContainerLeft, paramsInfoContainerLeft, pageTypeContainerLeft;
    std::string slideInfoContainerRight, paramsInfoContainerRight, pageTypeContainerRight;
    std::string messageIDLabel;
    CustomButton* btnClaim = nullptr;
    // Where the claim's effect plays: the claim button's place.
    platform::Vec3 buttonPosition;
    // The row's button objects, in order.
    platform::Json buttonArray = platform::Json::array();
    // The panel's large staff portrait (the list's).
    platform::Image* staffPicture = nullptr;
    // The list of the shown message row; null on date-header and "Show More" rows.
    InboxScrollerController* ownScrollerController = nullptr;
    InboxScrollerController* inboxScrollerController = nullptr;

    // A row view under parent, as the list's template makes it.
    static InboxCellView* Create(platform::SceneObject* parent);

    void SetData(std::shared_ptr<InboxScrollerData> row, InboxScrollerController* list);
    void UpdateMessageLabel();
    void ChangeButtonColor();
    // Read rows white, unread orange; non-staff rows show their read or unread icon.
    void ColourByReadState();
    void UpdateMessageSprite();
    void ResetData();
    void UpdatePersonnelSmallImage(int staffType);
    void UnreadHandler();
    void MarkAsRead();
    // The answer to the read marking of row (the view may show another row by then).
    void OnReadSuccess(const platform::Json& reply, const std::shared_ptr<InboxScrollerData>& row);
    void IsMessageFromGame(bool fromGame);
    void SendMessage();

    void ShowMoreButtonClick();
    void PlayerButtonClick();
    void ClubButtonClick();
    void ClaimOfferClick();
    void PopShopButtonClick();
    void PopCashInjectionButtonClick();
    void PageButtonClickLeft();
    void PageButtonClickRight();
    void PlayerMessageClubButtonClick();
    void RemoveFirstUnreadFromList();

    // The staff message's body: the term "Staff/Messages/MSG_<number>" with the placeholders of the
    // replacement object (null: none) and the amount tags replaced.
    static std::string StaffBody(int messageType, const platform::Json& replacements);
    // Every "[kind=<whole number>]" becomes the icon with the formatted amount, kept on one line; a
    // number that does not fit 64 bits stays as written.
    static std::string ReplaceAmount(const std::string& text, const std::string& kind, int sprite);
    // The label of a page button.
    static std::string PageNameTranslate(const std::string& page, const std::string& slide);

    const std::shared_ptr<InboxScrollerData>& Row() const { return row_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpActionButtons();
    // alone: the one button of a message (the centre button).
    void SetUpActionButton(CustomButton* button, PlayerProfileFrame* frame, const platform::Json& object,
                           bool alone);
    void ShowPanelButton(CustomButton* button, bool shown);

    std::shared_ptr<InboxScrollerData> row_;
    platform::ScopedSubscription unread_;
};

} // namespace Quorvela
