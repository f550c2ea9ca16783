/*
 * Draws one pooled row of the inbox list and, when that row is opened, fills the message panel
 * that all rows share. SetData copies a row's data into the cell and shows it as a date header, a
 * "show more" button or a message. A tap or the list's next-unread event leads to
 * UpdateMessageLabel, which records the selection in the list controller, fills the panel by
 * message type and reports an unread message to the server. Button presses go on to the inbox
 * slide. Cells are reused, so late replies are tied to the row data or the slide and not to what
 * the cell shows.
 */
#include "social/inbox/InboxCellView.h"

#include "social/inbox/InboxScrollerController.h"
#include "social/inbox/Inbox_Slide.h"

#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/config/AchievementsConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <regex>
#include <span>

namespace Quorvela {
namespace {

using platform::Json;
using platform::RichText;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    text = Extensions::ReplaceAll(text, from, to);
}

// Accepts null, so callers can pass layout parts that may not be there.
void SetShown(platform::Component* component, bool shown) {
    if (component)
        component->GetSceneObject().SetActive(shown);
}

// Null becomes an empty text, which makes StaffBody drop the token instead of printing a word for
// null.
std::string TextOfValue(const Json& value) {
    return value.is_null() ? std::string() : JsonRead::TextOf(value);
}

// Gives an empty string when the object is no object or lacks the key, so callers can compare
// without checking first.
std::string Field(const Json& object, const char* key) {
    const Json* value = object.is_object() ? JsonRead::Present(object, key) : nullptr;
    return value ? JsonRead::TextOf(*value) : std::string();
}

// Amounts up to the eight-digit rule are whole numbers: written out exactly from their 64 bits (a float
// would lose digits above 2^24); larger ones are abbreviated, where a float's precision is enough.
std::string AmountText(std::int64_t amount) {
    // The bound is exclusive and applies to both signs: 98999999 and -98999999 are written out,
    // 99000000 is abbreviated.
    constexpr std::int64_t kAbbreviatedFrom = 99000000;
    if (std::llabs(amount) < kAbbreviatedFrom)
        return platform::Localization::Instance().CurrentCulture().FormatNumber(static_cast<double>(amount),
                                                                                "n0");
    return UtilityFunctions::CashToString(static_cast<double>(amount), true, true);
}

} // namespace

// Builds the cell's objects without any data; SetData must run before the row shows anything
// useful. The controller is not known yet, so the unread subscription is made later.
InboxCellView* InboxCellView::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "InboxCellView", {1040, 75});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<InboxCellView>();
    view->cellSpriteBG = TemplateBlocks::Picture(object, "cellSpriteBG", {1030, 70},
                                                 ShapeSprites::RoundedRect(1030, 70, 16), {1, 1, 1, 0.12f});
    view->cellSpriteBG->SetRaycastTarget(false);
    view->buttonUpdateMessageLabel =
        WidgetTemplates::BuildCustomButton(object, "buttonUpdateMessageLabel", {1030, 70});
    view->iconStaff =
        TemplateBlocks::Picture(object, "iconStaff", {60, 60}, nullptr, {1, 1, 1, 1}, {-475, 0});
    view->iconRead = TemplateBlocks::Picture(object, "iconRead", {36, 36}, ShapeSprites::Circle(36, false),
                                             {0.45f, 0.5f, 0.6f, 1}, {-475, 0});
    view->iconUnread = TemplateBlocks::Picture(object, "iconUnread", {36, 36}, ShapeSprites::Circle(36, true),
                                               {1, 0.55f, 0.1f, 1}, {-475, 0});
    // The three icons share one spot over the row's button and take no taps themselves.
    // UpdateMessageSprite and UpdatePersonnelSmallImage decide which of them is seen.
    for (auto* image : {view->iconStaff, view->iconRead, view->iconUnread})
        image->SetRaycastTarget(false);
    view->subjectLineLabel = TemplateBlocks::Caption(object, "subjectLineLabel", {640, 56}, 30, {-90, 0},
                                                     platform::TextAlignment::Left);
    view->subjectLineLabel->SetColor({0.1f, 0.12f, 0.2f, 1});
    view->messageTimeLabel = TemplateBlocks::Caption(object, "messageTimeLabel", {280, 40}, 22, {360, 0},
                                                     platform::TextAlignment::Right);
    view->messageTimeLabel->SetColor({0.3f, 0.33f, 0.42f, 1});
    auto* header = TemplateBlocks::Child(object, "dateHeader", {1040, 25});
    view->dateHeader = &header->GetSceneObject();
    view->dateHeaderLabel = TemplateBlocks::Caption(view->dateHeader, "dateHeaderLabel", {1000, 25}, 20);
    view->dateHeaderLabel->SetColor({0.85f, 0.88f, 0.95f, 1});
    auto* more = TemplateBlocks::Child(object, "showMore", {1040, 75});
    view->showMore = &more->GetSceneObject();
    view->showMoreButton = WidgetTemplates::BuildCustomButton(view->showMore, "showMoreButton", {500, 66});
    view->dateHeader->SetActive(false);
    view->showMore->SetActive(false);
    object->SetActive(true);
    return view;
}

// Subscribes only while the cell is enabled and has a list. On the first enabling there may be no
// list yet, and SetData then makes the subscription. The old one is dropped first so that one
// event does not reach the cell twice.
void InboxCellView::OnEnable() {
    isVisible = true;
    unread_.Reset();
    if (inboxScrollerController)
        unread_ = inboxScrollerController->nextUnreadEvent.Subscribe([this] { UnreadHandler(); });
}

void InboxCellView::OnDisable() {
    isVisible = false;
    unread_.Reset();
}

void InboxCellView::ResetData() {
    SetShown(iconStaff, false);
    SetShown(iconRead, false);
    SetShown(iconUnread, false);
    SetShown(buttonUpdateMessageLabel, true);
}

// Rebinds the cell to another row. The row must not be null, while the list may be. Since a reused
// cell still holds the last row's looks, everything is hidden first and each kind of row then
// shows its own parts.
void InboxCellView::SetData(std::shared_ptr<InboxScrollerData> row, InboxScrollerController* list) {
    ResetData();
    if (list != inboxScrollerController) {
        inboxScrollerController = list;
        unread_.Reset();
        // A disabled cell waits: OnEnable subscribes it when it comes back.
        if (list && isVisible)
            unread_ = list->nextUnreadEvent.Subscribe([this] { UnreadHandler(); });
    }
    row_ = std::move(row);
    // Link back from the data to the cell now showing it.
    row_->ownCellView = this;
    ownScrollerController = row_->inboxScrollerController;
    staffPicture = list ? list->staffPictureHolder : nullptr;
    replyToThisName = row_->messageFromName;
    replyToThisClubName = row_->messageFromClubName;
    showMore->SetActive(false);
    dateHeader->SetActive(false);
    SetShown(cellSpriteBG, false);
    SetShown(subjectLineLabel, false);
    SetShown(iconStaff, false);
    dateHeaderLabel->SetText("");
    // Marks the cell as holding no message. Date and "show more" rows return before a real index
    // is set, and the methods that colour, open or pick a message stop at a negative index, so
    // leftover fields of the previous message are not used.
    messageIndexNumber = -1;
    // The button has no caption of its own; the subject is drawn by a separate label.
    buttonUpdateMessageLabel->Setup("", MainButtonColorPreset::WHITE_STANDARD, false,
                                    [this] { UpdateMessageLabel(); });
    if (row_->showDateInfo) {
        dateHeader->SetActive(true);
        dateHeaderLabel->SetText(row_->dateInfo);
        // A date header must not open a message, so the row's button goes.
        SetShown(buttonUpdateMessageLabel, false);
        messageTimeLabel->SetText("");
        return;
    }
    // A row counts as "show more" by its flag or by being the very object the list keeps for that
    // purpose.
    if (row_->isShowMoreButton || row_ == (list ? list->showMoreButton : nullptr)) {
        showMore->SetActive(true);
        SetShown(buttonUpdateMessageLabel, false);
        messageTimeLabel->SetText("");
        showMoreButton->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"),
                              MainButtonColorPreset::BLUE_ALTERNATIVE, [this] { ShowMoreButtonClick(); });
        return;
    }
    SetShown(cellSpriteBG, true);
    SetShown(subjectLineLabel, true);
    type = row_->type;
    subjectLine = row_->messageSubjectLine;
    messageTimeLabel->SetText(row_->messageTime);
    messageIDLabel = std::to_string(row_->messageID);
    actualMessage = row_->messageContent;
    isRead = row_->isRead;
    // Only messages between managers carry a conversation; other types get an empty value, so no
    // earlier chat is left in the cell.
    chatDialog = type == "user" ? row_->chatMessages : Json();
    messageIndexNumber = row_->messageIndexNumber;
    messageSenderID = row_->messageFromID;
    messageSenderClubID = row_->messageFromClubID;
    claimRecieved = row_->claimRecieved;
    messageType = row_->messageType;
    totalCount = row_->totalCount;
    titleOfStaffHolder = type == "staff" ? row_->messageFromName : std::string();
    buttonClub_name = row_->buttonClub_Name;
    buttonClub_id = row_->buttonClub_Id;
    buttonFranchise_id = row_->buttonClub_FranchiseId;
    buttonPlayer_name = row_->buttonPlayer_Name;
    buttonPlayer_id = row_->buttonPlayer_Id;
    staffType = row_->staffType;
    buttonPage_Slide = row_->buttonPage_Slide;
    replaceTextToken = row_->replaceTextToken;
    buttonArray = platform::Json::array();
    for (const auto& button : row_->buttonsList)
        buttonArray.push_back(button);
    // Subjects come from the server (another manager's name or words, a club's subject): escaped.
    subjectLineLabel->SetText(type == "staff" ? titleOfStaffHolder : RichText::Escape(subjectLine));
    // Staff rows show a portrait in place of the read and unread icons, so their read state is
    // visible only in the button's colour.
    if (type == "staff")
        UpdatePersonnelSmallImage(staffType);
    ChangeButtonColor();
    UpdateMessageSprite();
}

void InboxCellView::UpdatePersonnelSmallImage(int staff) {
    if (!iconStaff)
        return;
    iconStaff->SetSprite(StaffConfig::Instance().GetStaffSpriteSmall(staff, true));
    SetShown(iconStaff, true);
}

// Staff rows are left out because their portrait stands in the same place as these two icons.
void InboxCellView::UpdateMessageSprite() {
    if (!row_ || type == "staff" || messageIndexNumber < 0)
        return;
    SetShown(iconRead, isRead);
    SetShown(iconUnread, !isRead);
}

// Takes the read state afresh from the row and ignores the selection, so even the selected row
// gets the white or orange colour. ChangeButtonColor is what gives it the blue.
void InboxCellView::ColourByReadState() {
    if (!row_ || messageIndexNumber < 0)
        return;
    isRead = row_->isRead;
    buttonUpdateMessageLabel->UpdateButtonColor(isRead ? MainButtonColorPreset::WHITE_STANDARD
                                                       : MainButtonColorPreset::ORANGE_IMPORTANT);
    UpdateMessageSprite();
}

// Paints the row blue if it is the selected one, otherwise by its read state, and then updates the
// panel's next-unread button from the list's selection.
void InboxCellView::ChangeButtonColor() {
    auto* list = inboxScrollerController;
    if (!list || messageIndexNumber < 0)
        return;
    if (list->currentSelectionID == messageIndexNumber) {
        buttonUpdateMessageLabel->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
        isSelected = true;
    } else {
        isSelected = false;
        buttonUpdateMessageLabel->UpdateButtonColor(isRead ? MainButtonColorPreset::WHITE_STANDARD
                                                           : MainButtonColorPreset::ORANGE_IMPORTANT);
    }
    if (auto* next = list->buttonNextUnread) {
        const int rows = static_cast<int>(list->listOfCellData.size());
        // The end is the last row, or the one before it when "show more" is hidden and all
        // messages are loaded. With 12 rows, selection 11 disables the button; selection 10 does
        // so only if showMoreHidden is set and totalCount equals the number of message ids held.
        const bool atEnd = list->currentSelectionID == rows - 1 ||
                           (showMoreHidden && list->currentSelectionID == rows - 2 &&
                            totalCount == static_cast<int>(list->messageIDList.size()));
        // Interactable, it takes its start colour; not, the disabled grey.
        next->buttonStartColor = MainButtonColorPreset::ORANGE_IMPORTANT;
        next->SetIsInteractable(!atEnd);
    }
}

// Sets the panel rather than answering a question: exactly one of the two message areas is
// switched on. Staff and system messages use the game's area, user messages the player's.
void InboxCellView::IsMessageFromGame(bool fromGame) {
    auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr;
    if (!slide)
        return;
    if (slide->msgFromGameObj)
        slide->msgFromGameObj->SetActive(fromGame);
    if (slide->msgFromPlayerObj)
        slide->msgFromPlayerObj->SetActive(!fromGame);
}

void InboxCellView::ShowPanelButton(CustomButton* button, bool shown) {
    SetShown(button, shown);
}

// Opens this row's message in the shared panel. It runs on a tap and from UnreadHandler. Each
// branch must set all the panel parts it cares about, because the message opened before may have
// been of another type.
void InboxCellView::UpdateMessageLabel() {
    auto* list = inboxScrollerController;
    if (!list || !row_ || messageIndexNumber < 0)
        return;
    // The selection is stored before ColorUpdater and ChangeButtonColor run, since the colouring
    // compares against it.
    list->currentSelectionID = messageIndexNumber;
    list->currentSenderID = messageSenderID;
    list->currentSenderClubID = messageSenderClubID;
    list->fromName = replyToThisName;
    list->fromClubName = replyToThisClubName;
    if (list->messageDate)
        list->messageDate->SetText(row_->messageTime);
    list->ColorUpdater();
    // Hidden for every type first; the staff branch brings back the picture and the user branch
    // the reply button.
    SetShown(list->staffPictureHolder, false);
    SetShown(list->buttonReply, false);
    auto* slide = list->inboxPage;
    if (type == "staff") {
        IsMessageFromGame(true);
        SetShown(list->staffPictureHolder, true);
        if (list->messageContentBox)
            list->messageContentBox->SetText(StaffBody(messageType, replaceTextToken));
        if (list->messageFromName)
            list->messageFromName->SetText(titleOfStaffHolder);
        SetUpActionButtons();
        if (list->staffPictureTitle)
            list->staffPictureTitle->SetText(titleOfStaffHolder);
        if (staffPicture)
            staffPicture->SetSprite(StaffConfig::Instance().GetStaffSpriteLarge(staffType, true));
    } else if (type == "system") {
        IsMessageFromGame(true);
        SetShown(list->buttonReply, false);
        // A system message has no actions, so buttons and portraits left by a staff message are
        // cleared.
        for (auto* button : {list->buttonMultiFunction, list->buttonLeft, list->buttonRight})
            ShowPanelButton(button, false);
        for (auto* frame :
             {list->leftPlayerProfileFrame, list->rightPlayerProfileFrame, list->centerPlayerProfileFrame})
            SetShown(frame, false);
        SetShown(list->buttonNextUnread, true);
        if (list->messageContentBox)
            list->messageContentBox->SetText(RichText::Escape(actualMessage));
        if (list->messageFromName)
            list->messageFromName->SetText(RichText::Escape(subjectLine));
    } else if (type == "user") {
        IsMessageFromGame(false);
        for (auto* button : {list->buttonMultiFunction, list->buttonLeft, list->buttonRight})
            ShowPanelButton(button, false);
        if (list->buttonReply) {
            SetShown(list->buttonReply, true);
            // The reply button is shared, so it is bound again to the cell whose message is open;
            // SendMessage takes the recipient from that cell.
            list->buttonReply->Setup(LocalizeHelper::Get("Users/Inbox/Reply"),
                                     MainButtonColorPreset::ORANGE_IMPORTANT, [this] { SendMessage(); });
        }
        if (slide && slide->inputFieldMsg)
            slide->inputFieldMsg->SetText("");
        list->SetupChatInfo(buttonFranchise_id);
        if (slide && slide->chatCorrespondantName)
            slide->chatCorrespondantName->SetText(RichText::Escape(replyToThisName));
        SetShown(list->buttonNextUnread, false);
        // Once opened, the row itself shows the sender's name instead of the subject.
        subjectLineLabel->SetText(RichText::Escape(replyToThisName));
        // Without a conversation the scroller is still given an empty array, so the call is made
        // for each user message opened.
        if (slide && JsonRead::HasContent(chatDialog))
            slide->FillChatScroller(chatDialog);
        else if (slide)
            slide->FillChatScroller(Json::array());
    }
    // The read state changes only when the server confirms it, in OnReadSuccess, so the colouring
    // below still treats this message as unread.
    if (!isRead)
        MarkAsRead();
    ChangeButtonColor();
}

// Builds a staff message from its localized template and the server's token values. The order
// matters: tokens that need a lookup come first, then plain values, then amounts. Without a
// replacements object only the plain credits token is handled.
std::string InboxCellView::StaffBody(int number, const Json& replacements) {
    std::string body = LocalizeHelper::Get("Staff/Messages/MSG_" + std::to_string(number));
    if (replacements.is_object()) {
        auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
        // The value is a localization key, not a name. It is resolved before the general loop,
        // which would otherwise put the raw key into the text.
        if (const Json* tournament = JsonRead::Present(replacements, "[tournament]")) {
            const std::string key = JsonRead::TextOf(*tournament);
            // The empty fallback makes a missing translation recognisable, and the key is then
            // shown in a visible placeholder.
            std::string name = LocalizeHelper::Get(key, std::string());
            if (name.empty())
                name = "(MISSING: " + RichText::Escape(key) + ")";
            ReplaceAll(body, "[tournament]", quoted(name));
        }
        if (const Json* achievement = JsonRead::Present(replacements, "[achievement]")) {
            const std::string key = JsonRead::TextOf(*achievement);
            // The value names an achievement, whose title comes from the config. An unknown one or
            // an empty title gives the same kind of placeholder as above.
            const auto info =
                AchievementsConfig::Instance().GetAchievementInfo(AchievementsConfig::ConvertJsonToEnum(key));
            std::string title = info ? info->title : std::string();
            if (title.empty())
                title = "(MISSING: " + RichText::Escape(key) + ")";
            ReplaceAll(body, "[achievement]", quoted(title));
        }
        // Values come from the server and may name other managers or their clubs.
        for (const auto& [key, value] : replacements.items())
            ReplaceAll(body, key, RichText::Escape(TextOfValue(value)));
        // Runs after the values are in, so a tag whose number was filled in by the loop is turned
        // into an amount as well.
        body = ReplaceAmount(body, "credits", 1);
        body = ReplaceAmount(body, "cash", 4);
        // Tokens without a number become just the icon; those with a number were replaced by the
        // two calls above.
        ReplaceAll(body, "[credits]", "<sprite=1>");
        ReplaceAll(body, "[cash]", "<sprite=4>");
    }
    // Also covers messages that came without replacements, for which the block above was skipped.
    ReplaceAll(body, "[credits]", "<sprite=1>");
    return body;
}

// Replaces each [kind=number] tag by an icon and the formatted number, copying the text between
// tags unchanged. With kind "credits" and sprite 1, "Won [credits=1500]!" becomes "Won
// <nobr><sprite=1> 1,500</nobr>!" in a culture that groups with commas. The nobr pair keeps icon
// and number on one line.
std::string InboxCellView::ReplaceAmount(const std::string& text, const std::string& kind, int sprite) {
    const std::regex tag("\\[" + kind + "=(-?[0-9]+)\\]");
    std::string result;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
        const auto& match = *it;
        // Copies what lies between the previous tag and this one; the tail after the last tag is
        // added after the loop. A text without tags thus comes back as it was.
        result.append(last, match[0].first);
        const std::string digits = match[1].str();
        std::int64_t amount = 0;
        const auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
        // The pattern accepts any number of digits, but the amount must fit 64 bits. A longer
        // number fails to parse and its tag stays in the text as written.
        if (error == std::errc() && at == digits.data() + digits.size())
            result += "<nobr><sprite=" + std::to_string(sprite) + "> " + AmountText(amount) + "</nobr>";
        else
            result += match[0].str();
        last = match[0].second;
    }
    result.append(last, text.cend());
    return result;
}

// Finds the button caption for a page. "CLUB" is handled apart because its caption depends on the
// slide: "Staff" gives the staff term, anything else the club term. A page not in the table is
// shown under its raw name, so a new page needs an entry here to get a translated caption.
std::string InboxCellView::PageNameTranslate(const std::string& page, const std::string& slide) {
    static const std::pair<const char*, const char*> kLabels[] = {
        {"Page_Club_Finances", "Clubs/Finances/Finances"},
        {"Page_Transfer", "Players/Transfer/Transfer"},
        {"Page_Fan_League", "Tournaments/TourneyNames/Fan League"},
        {"TOURNAMENTS_LEAGUE", "Tournaments/TourneyNames/League"},
        {"MATCHES_TACTICS", "Players/Tactics/Tactics"},
        {"FANZONE_FANSECTION", "Clubs/FanSection/Fan Section"},
        {"MATCHES_NEXTMATCH", "Matches/NextMatch/NextMatch"},
        {"CLUB_ACHIEVEMENTS", "Clubs/Achievements"},
        {"TOURNAMENTS_CHAMPIONS_LEAGUE", "Tournaments/TourneyNames/Champions League"},
        {"TOURNAMENTS_CUP", "Tournaments/TourneyNames/Cup"},
        {"PLAYERS_SQUAD", "Players/Squad"},
    };
    if (page == "CLUB")
        return LocalizeHelper::Get(slide == "Staff" ? "Staff/Staff" : "Clubs/Club");
    for (const auto& [name, term] : kLabels)
        if (page == name)
            return LocalizeHelper::Get(term);
    return page;
}

// Lays out the actions of a staff message. It uses the list and the row unchecked;
// UpdateMessageLabel has tested both before calling.
void InboxCellView::SetUpActionButtons() {
    auto* list = inboxScrollerController;
    for (auto* button : {list->buttonMultiFunction, list->buttonLeft, list->buttonRight})
        ShowPanelButton(button, false);
    for (auto* frame :
         {list->leftPlayerProfileFrame, list->rightPlayerProfileFrame, list->centerPlayerProfileFrame})
        SetShown(frame, false);
    SetShown(list->buttonNextUnread, true);
    const auto& buttons = row_->buttonsList;
    // One action goes to the centre button, two go left and right. From a third on they are not
    // shown.
    if (buttons.size() == 1) {
        SetUpActionButton(list->buttonMultiFunction, list->centerPlayerProfileFrame, buttons[0], true);
    } else if (buttons.size() >= 2) {
        SetUpActionButton(list->buttonLeft, list->leftPlayerProfileFrame, buttons[0], false);
        SetUpActionButton(list->buttonRight, list->rightPlayerProfileFrame, buttons[1], false);
    }
}

// The kind decides the look. One button takes the first kind that matches; the left and right buttons take
// every matching kind in turn, so a "page" button to "Page_Club" ends up as a page button on both, and
// another kind naming "Page_Club" as a club button.
void InboxCellView::SetUpActionButton(CustomButton* button, PlayerProfileFrame* frame, const Json& object,
                                      bool alone) {
    // A button absent from the layout is skipped along with its portrait.
    if (!button)
        return;
    const std::string kind = Field(object, "type");
    const std::string page = Field(object, "page");
    const std::string slide = Field(object, "slide");
    const std::string params = Field(object, "params");
    auto showFrameWithPlayer = [&] {
        // Without a player the portrait would be empty: it stays hidden.
        const bool withPlayer = frame && row_->playerKit;
        SetShown(frame, withPlayer);
        if (withPlayer)
            frame->Setup(row_->playerKit, false);
    };
    // Sets up the button as one kind. For a side button it can run more than once, so each kind
    // sets caption, handler and interactability again, and kinds without a portrait hide the
    // frame.
    auto setUp = [&](const std::string& as) {
        if (as == "player") {
            button->Setup(RichText::Escape(buttonPlayer_name), MainButtonColorPreset::WHITE_STANDARD,
                          [this] { PlayerButtonClick(); });
            showFrameWithPlayer();
        } else if (as == "claim_offer") {
            // Remembers which button was set up and where it stands, as ClaimOfferClick passes
            // both to the slide.
            btnClaim = button;
            buttonPosition = button->GetSceneObject().GetTransform().Position();
            button->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"), button->buttonStartColor,
                          [this] { ClaimOfferClick(); });
        } else if (as == "pop_cash_injection") {
            SetShown(frame, false);
            button->Setup(LocalizeHelper::Get("Game/Cash Injection/Cash Injection"),
                          MainButtonColorPreset::WHITE_STANDARD, [this] { PopCashInjectionButtonClick(); });
        } else if (as == "page") {
            SetShown(frame, false);
            // The side is read from the object's name. Any button not named "button_right", the
            // centre one included, uses the left containers.
            const bool right = button->GetSceneObject().Name() == "button_right";
            button->Setup(PageNameTranslate(page, slide), MainButtonColorPreset::WHITE_STANDARD,
                          [this, right, page, slide, params] {
                              // The strings are captured by value because the press comes long
                              // after this method has returned. They are written to the side's
                              // containers only at the press, just before the click method reads
                              // them.
                              if (right) {
                                  slideInfoContainerRight = slide;
                                  paramsInfoContainerRight = params;
                                  pageTypeContainerRight = page;
                                  PageButtonClickRight();
                              } else {
                                  slideInfoContainerLeft = slide;
                                  paramsInfoContainerLeft = params;
                                  pageTypeContainerLeft = page;
                                  PageButtonClickLeft();
                              }
                          });
        } else if (as == "club") {
            button->Setup(RichText::Escape(buttonClub_name), MainButtonColorPreset::WHITE_STANDARD,
                          [this] { ClubButtonClick(); });
            showFrameWithPlayer();
        } else if (as == "pop_shop") {
            SetShown(frame, false);
            button->Setup(POP_SHOP_LABEL, MainButtonColorPreset::WHITE_STANDARD,
                          [this] { PopShopButtonClick(); });
        }
        // A claimed offer stays claimed; every other kind can be pressed.
        button->SetIsInteractable(as != "claim_offer" || !row_->claimRecieved);
    };
    // The first match wins here, so "page" stands before "club": a "page" action to "Page_Club"
    // stops at the page button.
    static const char* const kAlone[] = {"player", "claim_offer", "pop_cash_injection",
                                         "page",   "club",        "pop_shop"};
    // Here the last match wins, so the two are swapped to give the same result for that action.
    static const char* const kSide[] = {"player", "claim_offer", "pop_cash_injection",
                                        "club",   "page",        "pop_shop"};
    const auto matches = [&](const std::string& as) {
        return kind == as || (as == "club" && page == "Page_Club");
    };
    bool shown = false;
    for (const char* as :
         alone ? std::span<const char* const>(kAlone) : std::span<const char* const>(kSide)) {
        if (!matches(as))
            continue;
        setUp(as);
        shown = true;
        if (alone)
            break;
    }
    // An action of unknown kind matches nothing, and its button stays hidden as SetUpActionButtons
    // left it.
    if (shown)
        ShowPanelButton(button, true);
}

// Tells the server that the open message was read. The type field is "staff" unless staffType is
// -1, when it is empty. The row is captured with the call, because the cell may show another
// message by the time the reply arrives. There is no failure handler, so after a failed call the
// message stays unread.
void InboxCellView::MarkAsRead() {
    if (!row_)
        return;
    APICallManager::Instance().Post(
        platform::HttpFields{{"message_id", messageIDLabel}, {"type", staffType == -1 ? "" : "staff"}},
        READ_MESSAGE_CALL,
        {WeakThis<InboxCellView>(), [this, row = row_](const Json& reply) { OnReadSuccess(reply, row); }},
        nullptr);
}

// Accepts only a reply that has data and no error. The row's data and the list's unread entries
// are updated in any case, the cell's own flag and icon only if it still shows that row.
void InboxCellView::OnReadSuccess(const Json& reply, const std::shared_ptr<InboxScrollerData>& row) {
    if (!row || !JsonRead::HasContent(reply) || JsonRead::Has(reply, "error") ||
        !JsonRead::Has(reply, "data"))
        return;
    row->isRead = true;
    row->mailState = InboxScrollerData::selectionStates::read;
    if (auto* list = row->inboxScrollerController)
        list->RemoveUnread(row->messageIndexNumber);
    if (row_ == row) {
        isRead = true;
        UpdateMessageSprite();
    }
}

// The list's event reaches each subscribed cell, and the checks here let only the matching one
// open its message. A row to reopen comes first, then the front of the unread list, and with no
// unread left the current selection. With unreadList {4, 9} and no row to reopen, only the cell
// with index 4 reacts.
void InboxCellView::UnreadHandler() {
    auto* list = inboxScrollerController;
    if (!list || !row_ || messageIndexNumber < 0 || !Shown())
        return;
    // While a reopen row is set, other cells stop here and the unread list is not consulted.
    if (list->reopenRow >= 0) {
        if (list->reopenRow == messageIndexNumber)
            UpdateMessageLabel();
        return;
    }
    if (!list->unreadList.empty()) {
        if (list->unreadList.front() != messageIndexNumber || isRead)
            return;
        list->currentSelectionID = messageIndexNumber;
    } else if (list->currentSelectionID != messageIndexNumber) {
        return;
    }
    UpdateMessageLabel();
}

// Sends the typed reply to the sender of the open message. Trailing white space is cut and leading
// space kept: "hello  " goes out as "hello", and a text of blanks alone is not sent.
void InboxCellView::SendMessage() {
    auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr;
    if (!slide || !slide->inputFieldMsg)
        return;
    std::string text = slide->inputFieldMsg->GetText();
    // The cast is needed because isspace is undefined for negative char values, which bytes of
    // UTF-8 text can have.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (text.empty() || slide->sendUnderWay)
        return;
    // Blocks a second send until the reply or the failure has arrived; both handlers call "ended",
    // which clears the flag.
    slide->sendUnderWay = true;
    auto* list = inboxScrollerController;
    if (list->buttonReply)
        list->buttonReply->SetIsInteractable(false);
    // The slide outlives its rows' calls: the reply goes to it, not to this pooled row.
    const auto ended = [owner = slide->WeakThis<Inbox_Slide>(),
                        list = list->WeakThis<InboxScrollerController>()](bool sent) {
        auto* inbox = owner.Get();
        // If the slide is gone there is nothing left to restore. The controller is checked
        // separately below.
        if (!inbox)
            return;
        inbox->sendUnderWay = false;
        if (auto* controller = list.Get(); controller && controller->buttonReply)
            controller->buttonReply->SetIsInteractable(true);
        // A sent line leaves the box; one not sent stays there to be sent again.
        if (sent && inbox->inputFieldMsg)
            inbox->inputFieldMsg->SetText("");
    };
    APICallManager::Instance().Post(
        platform::HttpFields{{"to_user_id", std::to_string(messageSenderID)}, {"message", text}},
        SEND_MESSAGE_CALL,
        {slide->WeakThis<Inbox_Slide>(),
         [ended, slide](const Json& reply) {
             // A reply with an error counts as not sent and keeps the text in the box. The slide
             // gets the reply in both cases, after the box and the button have been restored.
             ended(!JsonRead::Has(reply, "error"));
             slide->MessageSent(reply);
         }},
        {slide->WeakThis<Inbox_Slide>(), [ended](const std::string&) { ended(false); }});
}

void InboxCellView::ShowMoreButtonClick() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->ShowMoreButtonClick(false);
}

// Like the other click methods here, it only hands the stored target to the slide and does nothing
// when the cell has no list or the list no slide.
void InboxCellView::PlayerButtonClick() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->PersonnelPlayerButtonClick(buttonPlayer_id);
}

void InboxCellView::ClubButtonClick() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->PersonnelClubButtonClick(buttonClub_id);
}

// Relies on btnClaim and buttonPosition, which SetUpActionButton stored when it put this handler
// on the button.
void InboxCellView::ClaimOfferClick() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->ClaimOfferClick(messageIDLabel, buttonPosition, btnClaim, messageIndexNumber);
    claimRecieved = true;
}

void InboxCellView::PopShopButtonClick() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->PopShopButtonClick();
}

void InboxCellView::PopCashInjectionButtonClick() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->PopCashInjectionButtonClick();
}

// Reads the containers that the page button's handler filled immediately before this call.
void InboxCellView::PageButtonClickLeft() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->PageButtonClick(slideInfoContainerLeft, paramsInfoContainerLeft, pageTypeContainerLeft);
}

void InboxCellView::PageButtonClickRight() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->PageButtonClick(slideInfoContainerRight, paramsInfoContainerRight, pageTypeContainerRight);
}

// Uses the club of the message's sender, whereas ClubButtonClick uses the club named in the
// message's action.
void InboxCellView::PlayerMessageClubButtonClick() {
    if (auto* slide = inboxScrollerController ? inboxScrollerController->inboxPage : nullptr)
        slide->PlayerMessageClubButtonClick(messageSenderClubID);
}

// Passes this cell's own index, whatever entry stands first in the unread list.
void InboxCellView::RemoveFirstUnreadFromList() {
    if (inboxScrollerController)
        inboxScrollerController->RemoveUnread(messageIndexNumber);
}

} // namespace Quorvela
