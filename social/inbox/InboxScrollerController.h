#pragma once
#include "social/inbox/InboxScrollerData.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class RecyclingListView;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class InboxCellView;
class Inbox_Slide;
class PPClubLogoFrame;
class PlayerProfileFrame;

// The inbox list: turns each page of "user/get-messages" into rows (a date header per day, a row per
// message, and a "Show More" row while older messages remain), keeps the ids of every loaded message,
// the unread rows and the selection, walks to the next unread message, and remembers the selected
// message in the session while the user visits another page. It also holds the message panel's
// widgets, which the row views fill when their message opens. Rows accumulate over one visit of the
// inbox; the controller lives as long as the page.
class InboxScrollerController : public ScrollerController<InboxScrollerData, InboxCellView> {
public:
    static constexpr char ROW_KIND[] = "InboxCellView";
    static constexpr char DELETE_MESSAGE_CALL[] = "user/delete-message";
    static constexpr float HEADER_HEIGHT = 25;
    static constexpr float ROW_HEIGHT = 75;
    // A page that brings this many messages may have older ones behind it.
    static constexpr int PAGE_SIZE = 10;

    // Layout.
    platform::RecyclingListView* inboxScroller = nullptr;
    Inbox_Slide* inboxPage = nullptr;
    platform::Text* messageContentBox = nullptr;
    platform::Text* messageDate = nullptr;
    platform::Text* messageFromName = nullptr;
    CustomButton* buttonReply = nullptr;
    CustomButton* buttonMultiFunction = nullptr;
    CustomButton* buttonLeft = nullptr;
    CustomButton* buttonRight = nullptr;
    PPClubLogoFrame* clubLogo = nullptr;
    platform::Image* staffPictureHolder = nullptr;
    platform::Text* staffPictureTitle = nullptr;
    CustomButton* buttonNextUnread = nullptr;
    PlayerProfileFrame* leftPlayerProfileFrame = nullptr;
    PlayerProfileFrame* rightPlayerProfileFrame = nullptr;
    PlayerProfileFrame* centerPlayerProfileFrame = nullptr;

    // Every enabled row view listens; ReadMessage raises it and the right view opens its message.
    platform::Event<> nextUnreadEvent;

    std::vector<std::shared_ptr<InboxScrollerData>> listOfCellData;
    std::vector<int> messageIDList;
    std::vector<int> headerList;
    std::string date1, date2, today, yesterday;
    int listIndex = 0;
    int currentSelectionID = -1;
    // The row the next read opens in place of the first unread one (-1: none): the conversation a
    // line was just sent in stays open over the reload.
    int reopenRow = -1;
    std::int64_t currentSenderID = 0;
    std::int64_t currentSenderClubID = 0;
    std::string fromName, fromClubName;
    // Row indices of unread messages, oldest entry first; each index at most once.
    std::vector<int> unreadList;
    std::shared_ptr<InboxScrollerData> showMoreButton = std::make_shared<InboxScrollerData>();
    bool firstPageAlreadySpawned = false;

    // Adds one page of rows. A reply with an error or without messages changes nothing; a message
    // without "time" ends the page there. Throws ParseError (nothing added) when a message lacks a
    // required key.
    void FillData(const platform::Json& reply, bool showMorePressed, int selectionID, int totalCount);
    void NextUnreadMessage();
    void ReadMessage();
    void ColorUpdater();
    int GetSelectedMessageID();
    int GetSelectedMessageSelectionID();
    bool IsCurrentSelectionDateHeader() const;
    bool LastRowIsShowMore() const;
    void RemoveShowMore();
    void DeleteMessage(int messageId);
    void GoToMessage(int messageId);
    void SetupChatInfo(std::int64_t franchiseId);
    void ChatClubButtonAction();
    // Drops the first occurrence of the row index from unreadList.
    void RemoveUnread(int rowIndex);

    // The date key of a Unix time: its day, month and year (a message of a year ago is not "today").
    static std::string DateKey(std::int64_t seconds);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
    void CellUpdater(platform::RecyclingCellView& view);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsRowRead(int index) const;
    void JumpThenRead(int index, float scrollerOffset, float cellOffset, float duration);

    platform::ScopedSubscription visibility_;
};

} // namespace Quorvela
