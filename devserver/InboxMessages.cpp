/*
 * Keeps a sample inbox for each login token and answers the user/ message endpoints from it. A
 * handler resolves the token to a club, passes the request fields to one InboxMessages operation
 * and wraps its Result as "data" or "error". The operations share inboxes_ under lock_ and reach a
 * token's inbox through Of, which fills it from Sample on first use. Claim pays nothing itself: it
 * reports a payout, which the handler books in ClubStock once the lock is released.
 */
#include "devserver/InboxMessages.h"

#include "devserver/ClubStock.h"
#include "devserver/FormFields.h"
#include "devserver/LoginState.h"
#include "devserver/TacticsEndpoints.h"

#include <algorithm>
#include <ctime>
#include <functional>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

constexpr std::int64_t kHour = 3600;

Json Robot() {
    return {{"id", 910002},
            {"country", "dk"},
            {"rarity", 3},
            {"skills", {20.5, 18.5, 16.5, 19.5, 22.5, 17.5, 13.5, 16.5}},
            {"names",
             {{"name", "Bram Kettle"},
              {"first_name", "Bram"},
              {"last_name", "Kettle"},
              {"full_name", "Bram Kettle"},
              {"short_name", "B. Kettle"}}}};
}

Json ClubButton() {
    return {{"type", "club"},
            {"club",
             {{"name", "Harbour <b>Rovers</b>"},
              {"country", "dk"},
              {"id", 5002},
              {"franchise_id", 3},
              {"manager_name", "Ines Harbour"},
              {"user_id", 300003}}}};
}

// "replace" maps placeholders such as [club] to the text that stands in for them, and stays an
// empty array when a message has none.
Json Staff(int staff, int number, Json buttons, Json replace = Json::array()) {
    return {{"type", "staff"}, {"staff_type", staff},           {"message_type", number},
            {"content", ""},   {"buttons", std::move(buttons)}, {"replace", std::move(replace)}};
}

Json System(const std::string& text) {
    return {{"type", "system"}, {"content", ""}, {"messages", Json::array({{{"message", text}}})}};
}

// The lines run from oldest to newest, because Send appends new ones at the end. from_user_id is
// the value Send compares with the requested recipient.
Json Conversation(std::int64_t user, const std::string& manager, const std::string& club, int franchise,
                  std::int64_t clubId, Json lines) {
    return {{"type", "user"},
            {"content", ""},
            {"from_user_id", user},
            {"from_club",
             {{"manager_name", manager}, {"franchise_id", franchise}, {"name_medium", club}, {"id", clubId}}},
            {"messages", std::move(lines)}};
}

Json Line(std::int64_t time, bool own, const std::string& text) {
    return {{"time", time}, {"from_self", own}, {"message", text}};
}

} // namespace

// A message's position in this vector decides its id, time and read state, which the last loop
// stamps on. Inserting a message in the middle therefore shifts all three for every message after
// it.
std::vector<Json> InboxMessages::Sample(std::int64_t now) {
    // Ten minutes before now, then five hours further back per index: index 0 is now - 600, index
    // 1 is now - 18600 and index 24 is now - 432600.
    const auto at = [now](int index) { return now - 600 - index * 5 * kHour; };
    const Json page = {{"type", "page"}, {"page", "MATCHES_TACTICS"}};
    std::vector<Json> messages;
    messages.push_back(Staff(3, 2, Json::array({{{"type", "claim_offer"}, {"offer_type", "cash"}}, page}),
                             {{"[tournament]", "Tournaments/TourneyNames/Cup"}}));
    // This message lands at index 1, so its last line uses at(1) to carry the same time as the
    // message itself. The second conversation does the same with at(5); moving either one means
    // changing its index too.
    messages.push_back(
        Conversation(kFirstCorrespondent, "<color=red>Kai</color> Marr", "Marr <i>United</i>", 2, 5005,
                     Json::array({Line(at(1) - 2 * kHour, false, "Fancy a friendly next week?"),
                                  Line(at(1) - kHour, true, "Sure, name the day."),
                                  Line(at(1), false, "Tuesday it is. <b>Bring</b> your best!")})));
    // A club's notice: its subject, written by another club, carries markup the inbox must show as typed.
    Json notice = System("The servers will be serviced tonight between 02:00 and 03:00.");
    notice["subject"] = "Harbour <b>Rovers</b> news";
    notice["from"] = 5002;
    messages.push_back(std::move(notice));
    messages.push_back(Staff(4, 1, Json::array({page})));
    // The [player] text repeats the name Robot gives the button's player, so the two have to
    // change together.
    messages.push_back(Staff(2, 4, Json::array({{{"type", "player"}, {"player", Robot()}}, ClubButton()}),
                             {{"[player]", "Bram Kettle"}}));
    messages.push_back(Conversation(kFirstCorrespondent + 1, "Lena Stroud", "Stroud Athletic", 4, 5006,
                                    Json::array({Line(at(5), false, "Good game yesterday!")})));
    messages.push_back(Staff(1, 5, Json::array({ClubButton(), page}), {{"[club]", "Harbour <b>Rovers</b>"}}));
    messages.push_back(Staff(8, 6, Json::array({{{"type", "pop_shop"}, {"label", "shop"}}})));
    messages.push_back(Staff(3, 7, Json::array({{{"type", "pop_cash_injection"}}})));
    messages.push_back(Staff(4, 8, Json::array(), {{"[achievement]", "play_ball"}}));
    messages.push_back(
        Staff(1, 1,
              Json::array({{{"type", "page"}, {"page", "Page_Club_Finances"}, {"slide", "Finances"}},
                           {{"type", "page"}, {"page", "CLUB"}, {"slide", "Staff"}}})));
    // Eleven messages are written out above, so this fills indexes 11 to 24. Index 12 is divisible
    // by 3 and becomes a system notice, while index 13 becomes a staff message of staff type 1 +
    // 13 % 8 = 6.
    for (int index = static_cast<int>(messages.size()); index < kSampleCount; ++index)
        messages.push_back(index % 3 == 0 ? System("Season notice " + std::to_string(index) +
                                                   ": the transfer window stays open.")
                                          : Staff(1 + index % 8, 1, Json::array({page})));
    // Positions, not ids: index 4 is the message with id 41005.
    const std::set<int> unread = {0, 1, 4, 7, 12};
    for (int index = 0; index < kSampleCount; ++index) {
        auto& message = messages[static_cast<std::size_t>(index)];
        message["id"] = kFirstMessageId + index;
        message["time"] = at(index);
        message["is_read"] = !unread.contains(index);
    }
    return messages;
}

// The caller must hold lock_, as nothing is locked here. The sample is written when the map entry
// is new, so now matters on the first call alone, and an inbox emptied by deletes is not filled
// again. The reference stays valid when other tokens are added, since std::map does not move its
// elements.
InboxMessages::Inbox& InboxMessages::Of(const std::string& token, std::int64_t now) {
    auto [it, fresh] = inboxes_.try_emplace(token);
    if (fresh)
        it->second.messages = Sample(now);
    return it->second;
}

// Returns a pointer into inbox.messages, or nullptr when the id does not parse or match. The
// pointer holds only while the caller keeps lock_ and the vector is neither grown nor erased from.
Json* InboxMessages::Find(Inbox& inbox, const std::optional<std::string>& messageId) {
    const auto id = WholeNumber(messageId);
    if (!id)
        return nullptr;
    for (auto& message : inbox.messages)
        if (message["id"] == *id)
            return &message;
    return nullptr;
}

// A missing offset counts as 0, but limit has no default here. The paging is checked before the
// lock is taken, so a refused request does not create an inbox.
InboxMessages::Result InboxMessages::Get(const std::string& token, const std::optional<std::string>& limit,
                                         const std::optional<std::string>& offset, std::int64_t now) {
    const auto count = WholeNumber(limit);
    const auto skip = WholeNumber(offset.value_or("0"));
    if (!count || *count < 0 || !skip || *skip < 0)
        return {.error = "invalid_paging"};
    std::lock_guard guard(lock_);
    auto& inbox = Of(token, now);
    // Sorts a copy and leaves the stored order alone. The sort is stable, so messages with equal
    // times keep their stored order from one page to the next.
    auto messages = inbox.messages;
    std::stable_sort(messages.begin(), messages.end(), [](const Json& a, const Json& b) {
        return a["time"].get<std::int64_t>() > b["time"].get<std::int64_t>();
    });
    Json page = Json::array();
    // An offset past the end gives an empty page, not an error. With 25 messages, offset 20 and
    // limit 10 return indexes 20 to 24, and total_count still says 25.
    for (std::int64_t i = *skip; i < static_cast<std::int64_t>(messages.size()) && i < *skip + *count; ++i)
        page.push_back(messages[static_cast<std::size_t>(i)]);
    return {.data = {{"total_count", messages.size()}, {"messages", std::move(page)}}};
}

InboxMessages::Result InboxMessages::Read(const std::string& token,
                                          const std::optional<std::string>& messageId, std::int64_t now) {
    std::lock_guard guard(lock_);
    Json* message = Find(Of(token, now), messageId);
    if (!message)
        return {.error = "message_not_found"};
    (*message)["is_read"] = true;
    return {.data = {{"success", true}}};
}

InboxMessages::Result InboxMessages::Claim(const std::string& token,
                                           const std::optional<std::string>& messageId, std::int64_t now) {
    std::lock_guard guard(lock_);
    auto& inbox = Of(token, now);
    Json* message = Find(inbox, messageId);
    if (!message)
        return {.error = "message_not_found"};
    // System and user messages have no "buttons" key; the empty default sends them to
    // nothing_to_claim.
    const auto& buttons = message->value("buttons", Json::array());
    const bool offers = std::any_of(buttons.begin(), buttons.end(), [](const Json& button) {
        return button.value("type", "") == "claim_offer";
    });
    if (!offers)
        return {.error = "nothing_to_claim"};
    const int id = (*message)["id"].get<int>();
    if (inbox.claimed.contains(id))
        return {.error = "already_claimed"};
    // The claim is recorded in this set alone: the message keeps its button and its read state.
    // Checking and inserting under one lock means two simultaneous requests cannot both get the
    // payout.
    inbox.claimed.insert(id);
    return {.data = {{"type", "cash"},
                     {"rewards", Json::array({{{"type", "credits"}, {"amount", kOfferCredits}}})}},
            .payout = kOfferCredits};
}

InboxMessages::Result InboxMessages::Send(const std::string& token,
                                          const std::optional<std::string>& toUserId,
                                          const std::optional<std::string>& text, std::int64_t now) {
    const auto to = WholeNumber(toUserId);
    if (!text || text->empty())
        return {.error = "empty_message"};
    // size() counts bytes, so text with multi-byte UTF-8 characters reaches the limit before 500
    // characters. Exactly 500 bytes still pass.
    if (text->size() > kLongestLine)
        return {.error = "message_too_long"};
    std::lock_guard guard(lock_);
    for (auto& message : Of(token, now).messages) {
        if (message.value("type", "") != "user" || !to || message.value("from_user_id", Json()) != *to)
            continue;
        // The message's own "time" is not touched, so a conversation keeps its place in Get's
        // order after a reply. Once the conversation is deleted, the same recipient gives
        // unknown_user.
        message["messages"].push_back(Line(now, true, *text));
        return {.data = {{"success", true}}};
    }
    return {.error = "unknown_user"};
}

InboxMessages::Result InboxMessages::Delete(const std::string& token,
                                            const std::optional<std::string>& messageId, std::int64_t now) {
    std::lock_guard guard(lock_);
    auto& inbox = Of(token, now);
    const Json* message = Find(inbox, messageId);
    if (!message)
        return {.error = "message_not_found"};
    // The elements are contiguous, so subtracting data() turns the pointer from Find into an index
    // for erase. The pointer must not be used after this line.
    inbox.messages.erase(inbox.messages.begin() + (message - inbox.messages.data()));
    return {.data = {{"success", true}}};
}

// The handlers keep references to router, login, stock and inbox, so all four must outlive the
// registered endpoints. The operation is captured by value because add's parameter is gone once
// add returns.
void RegisterInboxEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, InboxMessages& inbox) {
    using Operation =
        std::function<InboxMessages::Result(const std::string&, const ApiRequest&, std::int64_t)>;
    auto add = [&router, &login, &stock](const std::string& endpoint, Operation operation) {
        router.Register(endpoint, [&router, &login, &stock, operation](const ApiRequest& request) {
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            const auto result = operation(*token, request, static_cast<std::int64_t>(std::time(nullptr)));
            // Payment comes before the balance is read below, so the "user" credits in the reply
            // already include the payout.
            if (result.payout > 0)
                stock.Pay(*club, result.payout);
            Json reply{{"data", result.error ? Json(nullptr) : result.data},
                       {"error", result.error ? Json(*result.error) : Json(nullptr)}};
            if (result.payout > 0)
                reply["user"] = {{"credits", stock.Credits(*club)}};
            return Reply::FromJson(reply);
        });
    };
    add("user/get-messages", [&inbox](const std::string& token, const ApiRequest& r, std::int64_t now) {
        return inbox.Get(token, r.Field("limit"), r.Field("offset"), now);
    });
    add("user/read-message", [&inbox](const std::string& token, const ApiRequest& r, std::int64_t now) {
        return inbox.Read(token, r.Field("message_id"), now);
    });
    add("user/claim-message", [&inbox](const std::string& token, const ApiRequest& r, std::int64_t now) {
        return inbox.Claim(token, r.Field("message_id"), now);
    });
    add("user/send-message", [&inbox](const std::string& token, const ApiRequest& r, std::int64_t now) {
        return inbox.Send(token, r.Field("to_user_id"), r.Field("message"), now);
    });
    add("user/delete-message", [&inbox](const std::string& token, const ApiRequest& r, std::int64_t now) {
        return inbox.Delete(token, r.Field("message_id"), now);
    });
}

} // namespace Quorvela::DevServer
