/*
 * Keeps the inbox as one flat list in which date headers, messages and a closing "Show More" row
 * share the same indexes. FillData appends a page to it and extends the header, id and unread
 * lists; the selection, the headers and the unread entries are row indexes, so they rely on rows
 * keeping their places. NextUnreadMessage chooses where to go, JumpThenRead scrolls there, and
 * ReadMessage raises the event its subscribers act on. A selection stored in DataManager survives
 * a reload of the page: the next FillData jumps back to it and clears it.
 */
#include "social/inbox/InboxScrollerController.h"

#include "social/inbox/InboxCellView.h"
#include "social/inbox/Inbox_Slide.h"

#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Clock.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Quorvela {
namespace {

using platform::Json;
using DateForm = DateAndTimeHelper::TimeConvertOptionsEnum;

constexpr float kJumpSeconds = 0.25f;
constexpr float kReturnJumpSeconds = 0.5f;

int TimeOf(const Json& message) {
    return JsonRead::As<int>(message.at("time"), "time");
}

} // namespace

// Gives the local calendar day as a text key that can be compared for equality. The offset is
// added before rounding down to days, so days change at local midnight: 23:30 UTC on 31 January
// 2024 with an offset of two hours gives "2024-02-01".
std::string InboxScrollerController::DateKey(std::int64_t seconds) {
    using namespace std::chrono;
    const auto local = sys_seconds{std::chrono::seconds{seconds}} + platform::Clock::Current().LocalOffset();
    const year_month_day date{floor<days>(local)};
    char key[24];
    std::snprintf(key, sizeof key, "%d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return key;
}

// The subscription lasts only while the object is enabled; OnDisable drops it.
void InboxScrollerController::OnEnable() {
    if (inboxScroller)
        visibility_ = inboxScroller->OnCellViewVisibilityChanged.Subscribe(
            [this](platform::RecyclingCellView& view) { CellUpdater(view); });
}

void InboxScrollerController::OnDisable() {
    visibility_.Reset();
}

// Appends a page to the rows already listed. A reply that is empty, carries an error or has no
// messages returns here without touching the rows or the stored selection.
void InboxScrollerController::FillData(const Json& reply, bool showMorePressed, int selectionID,
                                       int totalCount) {
    if (!JsonRead::HasContent(reply) || JsonRead::Has(reply, "error"))
        return;
    const Json* data = JsonRead::Present(reply, "data");
    const Json* messages = data ? JsonRead::Present(*data, "messages") : nullptr;
    if (!messages || !messages->is_array() || messages->empty())
        return;

    // The page is read whole before anything changes, so a message that fails leaves the list as it was.
    std::vector<const Json*> order;
    for (const auto& message : *messages)
        order.push_back(&message);
    // TimeOf throws on a missing time, so the page is sorted only when every message has one.
    // Otherwise it keeps the order of the reply, and the loop below stops at the first message
    // without a time.
    const bool allTimed = std::all_of(order.begin(), order.end(), [](const Json* message) {
        return message->is_object() && JsonRead::Has(*message, "time");
    });
    // Newest first; messages with the same time keep their order.
    if (allTimed)
        std::stable_sort(order.begin(), order.end(),
                         [](const Json* a, const Json* b) { return TimeOf(*a) > TimeOf(*b); });
    const auto now = DateAndTimeHelper::CurrentDateTimeInSeconds();
    const std::string todayKey = DateKey(now);
    const std::string yesterdayKey = DateKey(now - DateAndTimeHelper::DAY_IN_SECONDS);

    std::vector<std::shared_ptr<InboxScrollerData>> rows;
    std::vector<int> headers, ids;
    // Starting from the last day of the previous page avoids a second header when this page
    // continues the same day.
    std::string lastDate = date2;
    // The "Show More" row that led here is replaced by this page.
    const bool dropShowMore = firstPageAlreadySpawned && LastRowIsShowMore();
    // The index the first new row will have once "Show More" is gone: with 12 rows ending in that
    // row, it is 11.
    const int firstIndex = static_cast<int>(listOfCellData.size()) - (dropShowMore ? 1 : 0);
    for (const Json* message : order) {
        if (!message->is_object() || !JsonRead::Has(*message, "time"))
            break;
        const int time = TimeOf(*message);
        const std::string key = DateKey(time);
        if (key != lastDate) {
            std::string header = key == todayKey ? LocalizeHelper::Get("Misc/Time/Today")
                                 : key == yesterdayKey
                                     ? LocalizeHelper::Get("Misc/Time/Yesterday")
                                     : DateAndTimeHelper::TimeConverter(time, DateForm::DateMonth, false);
            lastDate = key;
            // The header takes the next free index and its message the one after, for example 11
            // and 12. This must be computed before the header is added to rows.
            headers.push_back(firstIndex + static_cast<int>(rows.size()));
            rows.push_back(InboxScrollerData::DateHeader(time, std::move(header)));
        }
        auto row = InboxScrollerData::FromMessage(*message, totalCount);
        row->inboxScrollerController = this;
        row->messageIndexNumber = firstIndex + static_cast<int>(rows.size());
        if (JsonRead::Has(*message, "id"))
            ids.push_back(row->messageID);
        rows.push_back(std::move(row));
    }

    // No message is parsed from here on, so the new rows and the lists that index them are taken
    // over together.
    currentSelectionID = selectionID;
    if (dropShowMore)
        listOfCellData.pop_back();
    firstPageAlreadySpawned = true;
    today = todayKey;
    yesterday = yesterdayKey;
    date1 = lastDate;
    date2 = lastDate;
    headerList.insert(headerList.end(), headers.begin(), headers.end());
    messageIDList.insert(messageIDList.end(), ids.begin(), ids.end());
    listOfCellData.insert(listOfCellData.end(), rows.begin(), rows.end());
    // More is offered only after a full page and while fewer ids are held than the total. Headers
    // do not count, as messageIDList holds message ids alone.
    if (static_cast<int>(messages->size()) == PAGE_SIZE &&
        static_cast<int>(messageIDList.size()) < totalCount) {
        showMoreButton->isShowMoreButton = true;
        // Marked as read so that the unread scan below does not pick up this row.
        showMoreButton->isRead = true;
        listOfCellData.push_back(showMoreButton);
    }
    listIndex = static_cast<int>(listOfCellData.size());
    // The scan covers the whole list, not just the new page, so an index that is already queued
    // must not be added twice.
    for (int i = 0; i < listIndex; ++i)
        if (!listOfCellData[i]->isRead &&
            std::find(unreadList.begin(), unreadList.end(), i) == unreadList.end())
            unreadList.push_back(i);
    if (inboxScroller)
        inboxScroller->SetDataSource(this);

    auto& session = DataManager::Instance();
    // Without a stored selection a first load opens the next unread message by itself; loading
    // more pages does not move the reader.
    if (!showMorePressed && session.InboxMessageSelectionID() == 0)
        NextUnreadMessage();
    if (session.InboxMessageSelectionID() != 0) {
        // Zero means that nothing is stored. reopenRow stays set until ReadMessage has raised its
        // event, so subscribers can still see which row is being reopened.
        if (session.InboxReopensSelection())
            reopenRow = session.InboxMessageSelectionID();
        session.SetInboxReopensSelection(false);
        if (inboxScroller)
            inboxScroller->JumpToDataIndex(session.InboxMessageSelectionID(), 0, 0, true,
                                           platform::Ease::OutExpo, kReturnJumpSeconds,
                                           [weak = WeakThis<InboxScrollerController>()] {
                                               if (auto* self = weak.Get())
                                                   self->ReadMessage();
                                           });
        // The jump already has its index, and clearing the stored values keeps the next page from
        // jumping there again.
        session.SetInboxMessageID(0);
        session.SetInboxMessageSelectionID(0);
    }
}

// An index outside the list counts as not read.
bool InboxScrollerController::IsRowRead(int index) const {
    return index >= 0 && index < static_cast<int>(listOfCellData.size()) && listOfCellData[index]->isRead;
}

// Raises the read event when the scroll has finished, or at once when there is no scroller.
// Callers must therefore expect the event to run before this returns.
void InboxScrollerController::JumpThenRead(int index, float scrollerOffset, float cellOffset,
                                           float duration) {
    if (!inboxScroller) {
        ReadMessage();
        return;
    }
    inboxScroller->JumpToDataIndex(index, scrollerOffset, cellOffset, true, platform::Ease::OutExpo, duration,
                                   [weak = WeakThis<InboxScrollerController>()] {
                                       if (auto* self = weak.Get())
                                           self->ReadMessage();
                                   });
}

// Moves on to the next message: queued unread rows come first, and once none are left the
// selection steps down the list row by row, loading a further page at its end. Calls made during a
// scroll are ignored, so quick presses do not pile up jumps.
void InboxScrollerController::NextUnreadMessage() {
    if (inboxScroller && inboxScroller->IsTweening())
        return;
    // -1 stands for no selection, and stepping starts from the first row.
    if (currentSelectionID == -1)
        currentSelectionID = 0;
    const int rowCount = static_cast<int>(listOfCellData.size());
    const bool lastRowVisible = inboxScroller && inboxScroller->EndDataIndex() == rowCount - 1;
    if (!unreadList.empty()) {
        // With the end of the list already in view there is nothing to scroll to, so the event is
        // raised directly.
        if (lastRowVisible) {
            ReadMessage();
            return;
        }
        const int first = unreadList.front();
        if (IsRowRead(first)) {
            currentSelectionID = first + 1;
            JumpThenRead(first + 1, 0, 0, kJumpSeconds);
        } else {
            JumpThenRead(first, 0, -0.5f, kJumpSeconds);
        }
        // Checked for emptiness again because without a scroller the event has already run, and a
        // subscriber may have changed the list.
        if (!unreadList.empty() && unreadList.front() == currentSelectionID)
            RemoveUnread(currentSelectionID);
        return;
    }
    const int selection = currentSelectionID;
    // With 12 rows "Show More" is index 11, so selection 10 is the last message and the next page
    // is requested instead of selecting the button row.
    if (selection == rowCount - 2 && showMoreButton->isShowMoreButton && LastRowIsShowMore()) {
        if (inboxPage)
            inboxPage->ShowMoreButtonClick(true);
        // Clearing the flag keeps a repeated call from requesting the page again; FillData sets it
        // when another page can follow.
        showMoreButton->isShowMoreButton = false;
        currentSelectionID = rowCount;
        return;
    }
    // Stops when no row follows the selection: with 12 rows, selection 11 gives 12 < 13.
    if (rowCount < selection + 2)
        return;
    // Headers cannot be opened, so they are stepped over: from selection 4 with a header at 5, the
    // next selection is 6.
    const bool nextIsHeader = selection + 1 < rowCount && listOfCellData[selection + 1]->showDateInfo;
    currentSelectionID += nextIsHeader ? 2 : 1;
    // The event goes out for the new selection before any scrolling; the jumps below raise it
    // again on arrival.
    ReadMessage();
    if (lastRowVisible) {
        // At the end of the list the selected row may already be on screen, and then no jump is
        // needed. Views count only if they are both visible and selected.
        bool selectedInSight = false;
        if (inboxScroller)
            for (auto* cell : inboxScroller->ActiveCellViews())
                if (auto* view = dynamic_cast<InboxCellView*>(cell);
                    view && view->isVisible && view->isSelected)
                    selectedInSight = true;
        if (selectedInSight)
            ReadMessage();
        else
            JumpThenRead(currentSelectionID, 0, 0, kJumpSeconds);
    } else {
        JumpThenRead(currentSelectionID, 0.75f, 0, kJumpSeconds);
    }
}

void InboxScrollerController::ReadMessage() {
    if (!nextUnreadEvent.Empty())
        nextUnreadEvent.Invoke();
    // Reset after the event, so that subscribers can read it while the event runs, and reset even
    // if there are none.
    reopenRow = -1;
}

// Reaches only the rows that have a live view at the moment, not the whole list.
void InboxScrollerController::ColorUpdater() {
    if (!inboxScroller)
        return;
    for (auto* cell : inboxScroller->ActiveCellViews())
        if (auto* view = dynamic_cast<InboxCellView*>(cell))
            view->ColourByReadState();
}

// Besides returning the id, this stores it in the session; with no valid selection both are 0.
int InboxScrollerController::GetSelectedMessageID() {
    const int id = currentSelectionID >= 0 && currentSelectionID < static_cast<int>(listOfCellData.size())
                       ? listOfCellData[currentSelectionID]->messageID
                       : 0;
    DataManager::Instance().SetInboxMessageID(id);
    return id;
}

// Storing the index is what makes the next FillData jump back to this row, as long as it is not 0.
int InboxScrollerController::GetSelectedMessageSelectionID() {
    DataManager::Instance().SetInboxMessageSelectionID(currentSelectionID);
    return currentSelectionID;
}

bool InboxScrollerController::IsCurrentSelectionDateHeader() const {
    return currentSelectionID >= 0 && currentSelectionID < static_cast<int>(listOfCellData.size()) &&
           listOfCellData[currentSelectionID]->showDateInfo;
}

// Compares pointers, not flags: the controller reuses one "Show More" row, and it remains the same
// row when its flag is cleared.
bool InboxScrollerController::LastRowIsShowMore() const {
    return !listOfCellData.empty() && listOfCellData.back() == showMoreButton;
}

// Taking away the last row shifts no other, so the stored indexes stay valid. A second call does
// nothing.
void InboxScrollerController::RemoveShowMore() {
    if (!LastRowIsShowMore())
        return;
    showMoreButton->isShowMoreButton = false;
    listOfCellData.pop_back();
    listIndex = static_cast<int>(listOfCellData.size());
    if (inboxScroller)
        inboxScroller->ReloadData();
}

// The rows are left as they are here, and the post has no success or failure handler of its own.
void InboxScrollerController::DeleteMessage(int messageId) {
    // A lost reply may leave a deleted message listed: the page loads what the server holds.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<InboxScrollerController>(),
                         [] {
                             if (auto* pages = PageManager::Instance())
                                 pages->ReloadPage();
                         }})
        .Post(platform::HttpFields{{"message_id", std::to_string(messageId)}}, DELETE_MESSAGE_CALL, nullptr,
              nullptr);
}

void InboxScrollerController::GoToMessage(int messageId) {
    for (const auto& row : listOfCellData) {
        if (row->showDateInfo || row->messageID != messageId)
            continue;
        currentSelectionID = DataManager::Instance().InboxMessageSelectionID();
        JumpThenRead(currentSelectionID, 0, 0, 0);
    }
}

void InboxScrollerController::SetupChatInfo(std::int64_t franchiseId) {
    // The club is looked up when the button is clicked, so the action follows currentSenderClubID
    // as it is then.
    if (inboxPage && inboxPage->buttonChatOtherClub)
        inboxPage->buttonChatOtherClub->Setup("", [this] { ChatClubButtonAction(); });
    if (clubLogo)
        clubLogo->Setup(static_cast<int>(franchiseId), false);
}

void InboxScrollerController::ChatClubButtonAction() {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", currentSenderClubID), true, 0);
}

// Takes a row index, not a message id; an index that is not queued is ignored.
void InboxScrollerController::RemoveUnread(int rowIndex) {
    if (auto it = std::find(unreadList.begin(), unreadList.end(), rowIndex); it != unreadList.end())
        unreadList.erase(it);
}

// Indexes outside the list get the height of an ordinary row.
float InboxScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    const bool header = dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size()) &&
                        listOfCellData[dataIndex]->showDateInfo;
    return header ? HEADER_HEIGHT : ROW_HEIGHT;
}

platform::RecyclingCellView* InboxScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                  int dataIndex, int) {
    auto* view = list.GetCellView<InboxCellView>(ROW_KIND, [](platform::SceneObject* parent) {
        return &InboxCellView::Create(parent)->GetSceneObject();
    });
    // A recycled view may still show another row, so it is bound again each time; an index outside
    // the list returns it unbound.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size()))
        view->SetData(listOfCellData[dataIndex], this);
    return view;
}

// Runs on each visibility change, but only views that are now shown are recoloured.
void InboxScrollerController::CellUpdater(platform::RecyclingCellView& cell) {
    if (auto* view = dynamic_cast<InboxCellView*>(&cell); view && cell.Shown())
        view->ChangeButtonColor();
}

} // namespace Quorvela
