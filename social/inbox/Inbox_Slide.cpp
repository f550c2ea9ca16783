/*
 * Loads the inbox page by page and carries out what the user does in it. OnEnable asks for the
 * first page; replies go to OnDataSuccess, which chooses how the list is filled from the
 * remembered row and the flags firstLoad, showMorePressed and nextMessagePressed. Marking all as
 * read and sending a line do not patch the rows but show the inbox page again, while a claim marks
 * its row in place. Ways out to another page also remember the selected message, so that the inbox
 * can come back to it. Server callbacks are paired with a weak reference to the slide, because
 * their lambdas hold a plain this.
 */
#include "social/inbox/Inbox_Slide.h"

#include "social/inbox/InboxChatScrollerController.h"
#include "social/inbox/InboxScrollerController.h"

#include "client/startup/PushPages.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {
namespace {

using platform::Json;

// The same ten as the list controller's PAGE_SIZE and the step in ShowMoreButtonClick; with a
// different value here the next offset would skip or repeat messages.
constexpr int kFirstLimit = 10;
// A remembered row further down than this brings a few messages below it too.
constexpr int kRememberedRowInFirstPage = 11;
constexpr int kRowsBelowRemembered = 5;

// Gives null when "data" or "messages" is absent or null. It does not check that the value is an
// array, so callers must.
const Json* Messages(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    return data ? JsonRead::Present(*data, "messages") : nullptr;
}

} // namespace

std::string Inbox_Slide::GetSlideName() {
    return LocalizeHelper::Get("Users/Inbox/Inbox");
}

void Inbox_Slide::OnEnable() {
    Slide::OnEnable();
    // The slide loads here, not on page-data updates.
    UnsubscribePageUpdate();
    auto& session = DataManager::Instance();
    int limit = kFirstLimit;
    // Row 10 keeps the limit of 10, row 11 asks for 16. Row indices count date headers as well, so
    // the messages down to row 11 are at most 12 and the limit always covers them.
    if (session.InboxMessageID() != 0 && session.InboxMessageSelectionID() >= kRememberedRowInFirstPage)
        limit = session.InboxMessageSelectionID() + kRowsBelowRemembered;
    LoadData(std::to_string(limit), "0");
    for (auto* group : {frameWindow, buttonWindow, messageWindow})
        AnimateIn(group);
    if (buttonReadAll)
        buttonReadAll->Setup(LocalizeHelper::Get("Users/Inbox/Mark all as read"),
                             MainButtonColorPreset::GREY_UNDECIDED, [this] { MarkAllAsRead(); });
    // The screen's next-message button and the panel's: the panel's is hidden with the game-message part.
    for (auto* next : {buttonNextMessage, inboxScroller ? inboxScroller->buttonNextUnread : nullptr})
        if (next)
            next->Setup("", MainButtonColorPreset::ORANGE_IMPORTANT, [this] {
                if (inboxScroller)
                    inboxScroller->NextUnreadMessage();
            });
}

// Starts the window transparent and 150 to the left. The fade takes 0.2 s and the move 0.1 s after
// a delay of 0.1 s, so both end together.
void Inbox_Slide::AnimateIn(platform::FadeGroup* group) {
    if (!group)
        return;
    auto* object = &group->GetSceneObject();
    group->SetAlpha(0);
    auto position = object->GetTransform().LocalPosition();
    position.x = -150;
    object->GetTransform().SetLocalPosition(position);
    // The fade's lambda holds a raw group pointer; the owner ties both tweens to the slide's life.
    const auto owner = WeakThis<Inbox_Slide>();
    platform::Tweens::Value(0, 1, 0.2f, [group](float alpha) { group->SetAlpha(alpha); })
        .SetEase(platform::Ease::InCirc)
        .SetOwner(owner);
    platform::Tweens::MoveLocalX(object, 0, 0.1f).SetDelay(0.1f).SetOwner(owner);
}

void Inbox_Slide::LoadData(const std::string& limit, const std::string& offset) {
    // Does nothing once a single reply held the whole inbox: loadedMessageCount is the size of the
    // latest reply, not a running sum. A count of zero never stops the load.
    if (loadedMessageCount != 0 && loadedMessageCount == totalCount)
        return;
    // Shown after the check above, because it is the reply that takes the overlay down; shown
    // earlier, it would stay up on that return.
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Post(
        platform::HttpFields{{"limit", limit}, {"offset", offset}}, GET_MESSAGES_CALL,
        {WeakThis<Inbox_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void Inbox_Slide::OnDataSuccess(const Json& reply) {
    // The overlay goes whatever the reply holds, also when the page fails to read.
    struct HideOverlay {
        ~HideOverlay() { PageManager::HideLoadingOverlay(); }
    } hide;
    const bool hasError = JsonRead::Has(reply, "error");
    const Json* messages = Messages(reply);
    const bool hasMessages = messages && messages->is_array() && !messages->empty();
    // An empty page means nothing older is left, so the "Show More" row has no more use.
    if (!hasError && messages && messages->is_array() && messages->empty() && inboxScroller &&
        inboxScroller->LastRowIsShowMore())
        inboxScroller->RemoveShowMore();
    if (hasError)
        return;
    if (hasMessages && inboxScroller) {
        // hasMessages can be true only if "data" was found, so the inner pointer is not null here.
        const Json* count = JsonRead::Present(*JsonRead::Present(reply, "data"), "total_count");
        if (!count)
            throw ParseError("the inbox page has no \"total_count\"");
        totalCount = JsonRead::As<int>(*count, "total_count");
        loadedMessageCount = static_cast<int>(messages->size());
        auto& list = *inboxScroller;
        // The cases are tried in order and the remembered row comes first, whatever the flags say.
        const int remembered = DataManager::Instance().InboxMessageSelectionID();
        if (remembered != 0) {
            list.FillData(reply, false, remembered, totalCount);
        } else if (totalCount != 0 && list.messageIDList.empty()) {
            list.FillData(reply, showMorePressed, -1, totalCount);
            // This was the first page: the next one is an older page, not another first one.
            firstLoad = false;
        } else if (firstLoad) {
            list.FillData(reply, false, -1, totalCount);
            firstLoad = false;
        } else if (static_cast<int>(list.messageIDList.size()) < totalCount && showMorePressed) {
            // Takes in an older page while some are still to come, for example 10 ids loaded of
            // 25, and passes the current selection on so the added rows do not lose it.
            list.FillData(reply, true, list.currentSelectionID, totalCount);
            showMorePressed = false;
            if (nextMessagePressed) {
                // The press on next-message that asked for this page is still to be served. The
                // selection steps back first, from row 12 to 11, or to 10 if row 12 is a date
                // header, and the walk then goes on over the longer list.
                list.currentSelectionID -= list.IsCurrentSelectionDateHeader() ? 2 : 1;
                list.NextUnreadMessage();
            }
        }
    }
    if (!hasMessages && buttonNextMessage)
        buttonNextMessage->SetIsInteractable(false);
}

// The flags are set before the call because OnDataSuccess reads them when the reply comes. With
// showMoreIndexer at 0 this asks for offset 10 and leaves 10 behind, so the next press asks for
// 20. LAST_SHOW_MORE_OFFSET caps the walk.
void Inbox_Slide::ShowMoreButtonClick(bool nextMessage) {
    if (showMoreIndexer >= LAST_SHOW_MORE_OFFSET)
        return;
    showMorePressed = true;
    nextMessagePressed = nextMessage;
    LoadData("10", std::to_string(showMoreIndexer + 10));
    showMoreIndexer += 10;
}

void Inbox_Slide::MarkAllAsRead() {
    // With no ids there would be no call, and so no answer to take the overlay down.
    if (!inboxScroller || inboxScroller->unreadList.empty())
        return;
    PageManager::ShowLoadingOverlay();
    msgRead = 0;
    // A copy, so the number of answers to wait for stays fixed even if the list changes meanwhile.
    // It holds the ids of read messages too, one call for each.
    messageIDs = inboxScroller->messageIDList;
    for (const int id : messageIDs) {
        // A failed call counts as answered too: otherwise the screen would wait for ever.
        APICallManager::Instance().Post(
            platform::HttpFields{{"message_id", std::to_string(id)}, {"type", ""}}, READ_MESSAGE_CALL,
            {WeakThis<Inbox_Slide>(), [this](const Json& reply) { ReadMessageComplete(&reply); }},
            {WeakThis<Inbox_Slide>(), [this](const std::string&) { ReadMessageComplete(nullptr); }});
    }
}

void Inbox_Slide::ReadMessageComplete(const Json* reply) {
    if (!reply)
        DebugLog::Log("ERROR: Mark All As Read failed.");
    ++msgRead;
    // Of ten calls the first nine answers return here; the tenth hides the overlay and shows the
    // inbox anew.
    if (msgRead != static_cast<int>(messageIDs.size()))
        return;
    PageManager::HideLoadingOverlay();
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::INBOX, true, 0);
}

void Inbox_Slide::FillChatScroller(const Json& conversation) {
    if (inboxChatScroller)
        inboxChatScroller->FillData(conversation);
}

// The two return values are dropped: the calls count for what they do inside. The remembered id
// and row are read back from DataManager in OnEnable and OnDataSuccess.
void Inbox_Slide::RememberSelectedMessage() {
    if (inboxScroller) {
        inboxScroller->GetSelectedMessageID();
        inboxScroller->GetSelectedMessageSelectionID();
    }
    rememberMessage = true;
}

// An empty slide opens the page by its own name, "Staff" opens the club page whatever page says,
// and any other slide goes through the name mapping: "Page_Home" is looked up as
// "Page_Next_Match". An unknown page returns early, so nothing is remembered when nothing opens.
void Inbox_Slide::PageButtonClick(const std::string& slide, const std::string& /*params*/,
                                  const std::string& page) {
    auto* pages = PageManager::Instance();
    if (!pages)
        return;
    if (slide.empty()) {
        const auto state = PushPages::Find(page);
        if (!state)
            return;
        pages->ShowPage(*state, true, 0);
    } else if (slide == "Staff") {
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Staff")), true,
                        0);
    } else {
        // Names the messages use for pages the game names otherwise.
        const std::string mapped = page == "Page_Tournaments_League" ? "TOURNAMENTS_LEAGUE"
                                   : page == "Page_Home"             ? "Page_Next_Match"
                                                                     : page;
        const auto state = PushPages::Find(mapped);
        if (!state)
            return;
        constexpr int kMessageSlide = 4;
        pages->ShowPage(*state, true, kMessageSlide);
    }
    RememberSelectedMessage();
}

void Inbox_Slide::OpenClub(std::int64_t clubId) {
    if (auto* pages = PageManager::Instance()) {
        // The club the message names; without one the page's own club.
        auto options = clubId != 0 ? PageOptions::GetInstance("club_id", clubId) : PageOptions::GetInstance();
        pages->ShowPage(PageState::CLUB, options, true, 0);
    }
    RememberSelectedMessage();
}

void Inbox_Slide::PersonnelClubButtonClick(std::int64_t clubId) {
    OpenClub(clubId);
}

void Inbox_Slide::PlayerMessageClubButtonClick(std::int64_t clubId) {
    OpenClub(clubId);
}

void Inbox_Slide::PersonnelPlayerButtonClick(std::int64_t playerId) {
    GameCardManager::ShowPlayerCard(std::to_string(playerId));
}

void Inbox_Slide::PopShopButtonClick() {
    RememberSelectedMessage();
}

// One claim at a time: btnClaim and msgID have room for a single one, and a second click would
// redirect the first reply to the wrong button and row. They are stored before the call, since the
// reply handlers work from them.
void Inbox_Slide::ClaimOfferClick(const std::string& messageId, platform::Vec3 position, CustomButton* button,
                                  int /*rowIndex*/) {
    if (claimUnderWay)
        return;
    claimUnderWay = true;
    explosionPos = position;
    btnClaim = button;
    msgID = messageId;
    if (btnClaim)
        btnClaim->SetIsInteractable(false);
    APICallManager::Instance().Post(
        platform::HttpFields{{"message_id", messageId}}, CLAIM_MESSAGE_CALL,
        {WeakThis<Inbox_Slide>(), [this](const Json& reply) { ClaimSuccess(reply); }},
        {WeakThis<Inbox_Slide>(), [this](const std::string&) { ClaimEnded(false); }});
}

// Both failure paths pass false, which gives the button back for another try.
void Inbox_Slide::ClaimEnded(bool claimed) {
    claimUnderWay = false;
    if (btnClaim)
        btnClaim->SetIsInteractable(!claimed);
}

void Inbox_Slide::ClaimSuccess(const Json& reply) {
    // A refused claim ("already_claimed") was shown by the reply checks; it marks nothing.
    const Json* data = JsonRead::Present(reply, "data");
    if (JsonRead::Has(reply, "error") || !data) {
        ClaimEnded(false);
        return;
    }
    claimUnderWay = false;
    // The mark goes on the row data, as cell views are reused for other rows. Date headers are
    // skipped because they carry no message id, just the default 0.
    if (inboxScroller)
        for (auto& row : inboxScroller->listOfCellData)
            if (!row->showDateInfo && std::to_string(row->messageID) == msgID)
                row->claimRecieved = true;
    if (btnClaim)
        btnClaim->SetIsInteractable(false);
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalCreditsGet.Play();
    // Checks for an object before looking up the key; without rewards to list, no window opens.
    if (const Json* rewards = data->is_object() ? JsonRead::Present(*data, "rewards") : nullptr;
        rewards && JsonRead::HasContent(*rewards))
        ModalHelper::PopRewardsModal(*rewards);
}

void Inbox_Slide::MessageSent(const Json& reply) {
    if (JsonRead::Has(reply, "error"))
        return;
    // The reload shows the list and the conversation the line was sent in, with that line.
    RememberSelectedMessage();
    // Set before ShowPage, so the flag is already there when the page loads again. An error reply
    // returned earlier and leaves the page as it is.
    DataManager::Instance().SetInboxReopensSelection(true);
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::INBOX, false, 0);
}

} // namespace Quorvela
