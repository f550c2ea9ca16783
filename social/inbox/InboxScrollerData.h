#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

class ClubKit;
class InboxCellView;
class InboxScrollerController;
class Player;

// One row of the inbox list: a message, a date header or the "Show More" row. Message rows are filled
// from one message object of "user/get-messages" by FromMessage; the list adds what only it knows (its
// own link, the row index). Texts keep what the server sent: whatever other managers wrote is escaped
// where it is shown, not here.
class InboxScrollerData {
public:
    enum class selectionStates { selected = 0, unread = 1, read = 2 };

    std::string messageContent;
    std::string messageFromName;
    std::string messageFromClubName;
    std::string messageSubjectLine;
    int messageType = 0;
    std::int64_t messageFromID = 0;
    std::int64_t messageFromClubID = 0;
    int messageID = 0;
    std::string messageTime;
    int messageTimeSeconds = 0;
    bool msgFromVornicGames = false;
    std::string type;
    int staffType = 0;
    platform::Json chatMessages;
    platform::Json replaceTextToken;
    std::string buttonPage_Type, buttonPage_Label, buttonPage_Page, buttonPage_Slide;
    platform::Json buttonPage_Params;
    int buttonPage_MatchId = 0;
    std::string buttonPlayer_Type, buttonPlayer_Name, buttonPlayer_Country;
    std::int64_t buttonPlayer_Quality = 0;
    std::int64_t buttonPlayer_Id = 0;
    std::shared_ptr<Player> playerKit;
    std::shared_ptr<ClubKit> clubKit;
    std::string buttonClub_Type, buttonClub_Name, buttonClub_Country, buttonClub_ManagerName;
    int buttonClub_FranchiseId = 0;
    int buttonClub_UserId = 0;
    std::int64_t buttonClub_Id = 0;
    std::string buttonShop_Type, buttonShop_Label;
    std::string buttonCash_Type, buttonCash_Label;
    std::string buttonOffer_Type, buttonOffer_Label, buttonOffer_OfferType;
    bool isButtonOffer = false;
    std::string dateInfo;
    bool showDateInfo = false;
    bool isShowMoreButton = false;
    bool isRead = false;
    int numberOfButtons = 0;
    bool claimRecieved = false;
    int totalCount = 0;
    std::vector<platform::Json> buttonsList;
    int messageIndexNumber = 0;
    selectionStates mailState = selectionStates::selected;
    InboxScrollerController* inboxScrollerController = nullptr;
    InboxCellView* ownCellView = nullptr;

    // A message row from one message object (which must have "time"), and the reply's "total_count".
    // Throws ParseError when a required key is missing or a value is of the wrong kind; the whole page
    // then fails as a failure of its reply.
    static std::shared_ptr<InboxScrollerData> FromMessage(const platform::Json& message, int totalCount);
    // A date-header row for a message written at time, with its header text.
    static std::shared_ptr<InboxScrollerData> DateHeader(int time, std::string text);
};

} // namespace Quorvela
