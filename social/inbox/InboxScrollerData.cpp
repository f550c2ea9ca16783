/*
 * Turns one message object of the server's reply into a row of the inbox list, and makes the
 * date-header rows. FromMessage reads the fields common to all messages and branches on "type" to
 * a staff, system or user part; a staff message hands each of its buttons to ReadButton. The order
 * of steps matters, since later ones overwrite earlier ones: the type part may replace the
 * content, and a "subject" replaces the subject line set before it. A ParseError leaves while the
 * row is still local, so the caller gets a whole row or none.
 */
#include "social/inbox/InboxScrollerData.h"

#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "core/localization/LocalizeHelper.h"
#include "model/ClubKit.h"
#include "model/Player.h"

#include <cstdint>

namespace Quorvela {
namespace {

using platform::Json;

// Treats an absent key and a null value alike. The result refers into object, so it is valid only
// while object lives. The text in what opens the error message: a club without "id" gives: an
// inbox button: "id" is missing.
const Json& Required(const Json& object, std::string_view key, std::string_view what) {
    const Json* value = JsonRead::Member(object, key);
    if (value == nullptr || value->is_null())
        throw ParseError(std::string(what) + ": \"" + std::string(key) + "\" is missing");
    return *value;
}

template <class T> T RequiredAs(const Json& object, std::string_view key, std::string_view what) {
    return JsonRead::As<T>(Required(object, key, what), key);
}

// The by-value fallback is also the place Field writes to, so whatever it holds after the call is
// the result.
template <class T> T Optional(const Json& object, std::string_view key, T fallback = {}) {
    JsonRead::Field(object, key, fallback);
    return fallback;
}

// Each kind fills its own group of row fields, so a "page" and a "club" button can sit in one row,
// while a second button of the same kind overwrites the first one's fields. The full set stays in
// buttonsList.
void ReadButton(InboxScrollerData& row, const Json& button) {
    constexpr std::string_view what = "an inbox button";
    if (!button.is_object())
        throw ParseError("an inbox button is " + std::string(JsonRead::KindOf(button)));
    const auto kind = RequiredAs<std::string>(button, "type", what);
    if (kind == "page") {
        row.buttonPage_Type = kind;
        row.buttonPage_Page = RequiredAs<std::string>(button, "page", what);
        row.buttonPage_Slide = Optional<std::string>(button, "slide");
        if (const Json* params = JsonRead::Present(button, "params"))
            row.buttonPage_Params = *params;
    } else if (kind == "player") {
        const Json& player = Required(button, "player", what);
        row.buttonPlayer_Type = kind;
        row.buttonPlayer_Name = RequiredAs<std::string>(Required(player, "names", what), "name", what);
        row.buttonPlayer_Id = RequiredAs<std::int64_t>(player, "id", what);
        row.playerKit = Player::PlayerFromToken(player);
    } else if (kind == "club") {
        const Json& club = Required(button, "club", what);
        row.buttonClub_Type = kind;
        row.buttonClub_Name = RequiredAs<std::string>(club, "name", what);
        row.buttonClub_Country = RequiredAs<std::string>(club, "country", what);
        row.buttonClub_Id = RequiredAs<std::int64_t>(club, "id", what);
        row.buttonClub_FranchiseId = RequiredAs<int>(club, "franchise_id", what);
        row.buttonClub_ManagerName = RequiredAs<std::string>(club, "manager_name", what);
        row.buttonClub_UserId = RequiredAs<int>(club, "user_id", what);
    } else if (kind == "pop_shop") {
        row.buttonShop_Type = kind;
        row.buttonShop_Label = RequiredAs<std::string>(button, "label", what);
    } else if (kind == "pop_cash_injection") {
        row.buttonCash_Type = kind;
    } else if (kind == "claim_offer") {
        row.buttonOffer_Type = kind;
        row.buttonOffer_OfferType = RequiredAs<std::string>(button, "offer_type", what);
        row.isButtonOffer = true;
    }
    // Reached for an unknown kind too, which therefore fills no fields but still counts as a
    // button. A button that throws above never gets here.
    row.buttonsList.push_back(button);
}

void ReadStaff(InboxScrollerData& row, const Json& message) {
    // Only the eight staff members have a title and a portrait; any other number is nobody.
    const int staff = Optional<int>(message, "staff_type", 0);
    // 9 or -3 becomes 0. That differs from the -1 of system and user messages: 0 is still a staff
    // message, just without a known sender.
    row.staffType = staff >= 1 && staff <= 8 ? staff : 0;
    row.messageType = Optional<int>(message, "message_type", 0);
    row.messageFromName = LocalizeHelper::StaffTitle(row.staffType);
    // Replaces the "content" that FromMessage read before the type branch.
    row.messageContent = "-";
    const auto& buttons = JsonRead::Array(Required(message, "buttons", "a staff message"), "buttons");
    row.numberOfButtons = static_cast<int>(buttons.size());
    for (const auto& button : buttons)
        ReadButton(row, button);
}

void ReadUser(InboxScrollerData& row, const Json& message) {
    // User messages never pass through ReadButton, so the buttonClub_ fields filled below cannot
    // clash with those of a club button.
    row.staffType = -1;
    const Json& club = Required(message, "from_club", "a user message");
    if (!club.is_object())
        throw ParseError("\"from_club\" is " + std::string(JsonRead::KindOf(club)));
    row.messageSubjectLine = Optional<std::string>(club, "manager_name");
    row.messageFromName = row.messageSubjectLine;
    row.buttonClub_FranchiseId = Optional<int>(club, "franchise_id", 0);
    row.messageFromClubName = Optional<std::string>(club, "name_medium");
    row.buttonClub_Name = row.messageFromClubName;
    row.messageFromClubID = Optional<std::int64_t>(club, "id", 0);
    row.messageFromID = Optional<std::int64_t>(message, "from_user_id", 0);
    if (const Json* lines = JsonRead::Present(message, "messages")) {
        // Every line needs all three keys: checked here, so a broken conversation fails with its page.
        for (const auto& line : JsonRead::Array(*lines, "messages")) {
            // The values are dropped; these calls are here for the ParseError they throw. The
            // conversation is copied into the row after the last line has passed.
            RequiredAs<std::int64_t>(line, "time", "a chat line");
            RequiredAs<bool>(line, "from_self", "a chat line");
            RequiredAs<std::string>(line, "message", "a chat line");
        }
        row.chatMessages = *lines;
    }
}

} // namespace

std::shared_ptr<InboxScrollerData> InboxScrollerData::FromMessage(const Json& message, int totalCount) {
    if (!message.is_object())
        throw ParseError("an inbox message is " + std::string(JsonRead::KindOf(message)));
    auto row = std::make_shared<InboxScrollerData>();
    const auto time = RequiredAs<std::int64_t>(message, "time", "an inbox message");
    // An empty array counts as no replacements, so replaceTextToken keeps its default.
    if (const Json* replace = JsonRead::Present(message, "replace"); replace && replace->dump() != "[]")
        row->replaceTextToken = *replace;
    row->messageContent = Optional<std::string>(message, "content");
    row->type = Optional<std::string>(message, "type");
    if (row->type == "staff") {
        ReadStaff(*row, message);
    } else if (row->type == "system") {
        row->staffType = -1;
        row->messageSubjectLine = "System Message";
        // The first entry alone becomes the text of a system message; it takes the place of
        // "content".
        const Json& first =
            JsonRead::Element(Required(message, "messages", "a system message"), 0, "messages");
        row->messageContent = RequiredAs<std::string>(first, "message", "a system message");
    } else if (row->type == "user") {
        ReadUser(*row, message);
    }
    row->messageID = Optional<int>(message, "id", 0);
    row->messageTime = DateAndTimeHelper::TimeConverter(
        time, DateAndTimeHelper::TimeConvertOptionsEnum::HourMinuteDateMonthYear, false);
    // The at() call cannot miss, because RequiredAs above has already found "time".
    row->messageTimeSeconds = JsonRead::As<int>(message.at("time"), "time");
    row->isRead = RequiredAs<bool>(message, "is_read", "an inbox message");
    row->mailState = row->isRead ? selectionStates::read : selectionStates::unread;
    row->totalCount = totalCount;
    // Runs after the type branch on purpose: the server's subject wins over "System Message" or
    // the manager's name. messageFromName is left as it was.
    if (JsonRead::Field(message, "subject", row->messageSubjectLine)) {
        // A message of a club: its kit is the club's. The subject the server wrote stays, as the message
        // carries no name of that club.
        const auto from = RequiredAs<std::int64_t>(message, "from", "a message with a subject");
        if (from != 0) {
            if (const Json* shirt = JsonRead::Present(message, "shirt"))
                row->clubKit = ClubKit::FromJToken(*shirt);
            row->buttonClub_Id = from;
        }
    }
    return row;
}

// The header is stamped one second later than its message, so by time it counts as the newer of
// the two: 1000 gives 1001. INT32_MAX stays as it is, since adding one would overflow the int.
// isRead is set so that a header does not pass for an unread message.
std::shared_ptr<InboxScrollerData> InboxScrollerData::DateHeader(int time, std::string text) {
    auto row = std::make_shared<InboxScrollerData>();
    row->showDateInfo = true;
    row->isRead = true;
    row->messageTimeSeconds = time < INT32_MAX ? time + 1 : time;
    row->dateInfo = std::move(text);
    return row;
}

} // namespace Quorvela
