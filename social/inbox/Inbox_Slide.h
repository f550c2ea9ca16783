#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class InputField;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class InboxChatScrollerController;
class InboxScrollerController;

// The inbox screen, the only slide of the INBOX page: the message list beside the message panel (or
// the conversation with another manager), "Mark all as read" and the next-message button. It loads the
// newest messages when shown, older pages on demand (at most 100 messages a visit), and carries out what
// the buttons of staff messages ask: opening a page, showing a player's card, claiming an offer. Before
// a message button leaves the inbox it remembers the selected message, so the next visit opens there.
// It loads when enabled and takes no part in the page-data updates other slides answer.
class Inbox_Slide : public Slide {
public:
    static constexpr char GET_MESSAGES_CALL[] = "user/get-messages";
    static constexpr char READ_MESSAGE_CALL[] = "user/read-message";
    static constexpr char CLAIM_MESSAGE_CALL[] = "user/claim-message";
    // The last "Show More" offset: nine older pages after the first.
    static constexpr int LAST_SHOW_MORE_OFFSET = 90;

    // Layout.
    InboxScrollerController* inboxScroller = nullptr;
    InboxChatScrollerController* inboxChatScroller = nullptr;
    platform::SceneObject* msgFromGameObj = nullptr;
    platform::SceneObject* msgFromPlayerObj = nullptr;
    platform::FadeGroup* frameWindow = nullptr;
    platform::FadeGroup* buttonWindow = nullptr;
    platform::FadeGroup* messageWindow = nullptr;
    CustomButton* buttonNextMessage = nullptr;
    CustomButton* buttonReadAll = nullptr;
    CustomButton* buttonChatOtherClub = nullptr;
    platform::InputField* inputFieldMsg = nullptr;
    platform::Text* chatCorrespondantName = nullptr;

    // The ids "Mark all as read" marked, in load order.
    std::vector<int> messageIDs;
    int msgRead = 0;
    int showMoreIndexer = 0;
    bool showMorePressed = false;
    bool rememberMessage = false;
    int totalCount = 0;
    // The claim in progress: where its effect plays, its button and its message.
    platform::Vec3 explosionPos;
    CustomButton* btnClaim = nullptr;
    std::string msgID;
    // A claim is under way: its button takes no second tap until the call ends.
    bool claimUnderWay = false;
    // A reply is on its way: the send takes no second tap until its call ends.
    bool sendUnderWay = false;
    int loadedMessageCount = 0;
    bool nextMessagePressed = false;
    bool firstLoad = true;

    std::string GetSlideName() override;

    void LoadData(const std::string& limit, const std::string& offset);
    void OnDataSuccess(const platform::Json& reply);
    void ShowMoreButtonClick(bool nextMessage);
    void MarkAllAsRead();
    void ReadMessageComplete(const platform::Json* reply);
    void FillChatScroller(const platform::Json& conversation);
    // A page button: only pages that outside messages may open are looked up (the push allow-list).
    void PageButtonClick(const std::string& slide, const std::string& params, const std::string& page);
    void PersonnelClubButtonClick(std::int64_t clubId);
    void PlayerMessageClubButtonClick(std::int64_t clubId);
    void PersonnelPlayerButtonClick(std::int64_t playerId);
    void PopShopButtonClick();
    void ClaimOfferClick(const std::string& messageId, platform::Vec3 position, CustomButton* button,
                         int rowIndex);
    void ClaimSuccess(const platform::Json& reply);
    void PopCashInjectionButtonClick() {}
    // The answer to a sent reply: the inbox is shown again, with the conversation's new line.
    void MessageSent(const platform::Json& reply);
    // The claim's call ended: its button takes taps again unless the message was claimed.
    void ClaimEnded(bool claimed);

protected:
    void OnEnable() override;

private:
    void RememberSelectedMessage();
    void OpenClub(std::int64_t clubId);
    void AnimateIn(platform::FadeGroup* group);
};

} // namespace Quorvela
