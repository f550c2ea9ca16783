/*
 * Gives the inbox tests their message builders and a fixture that runs the real inbox page against
 * a fake HTTP client. A test fills the fixture's message list and opens the page; the routes set
 * up beforehand answer from that list at the moment a request arrives. Marking a message read
 * changes the same list, so later fetches see it. Requests and timed work advance only through
 * Settle, which a test calls after each action whose effects it wants to check.
 */
#pragma once
#include "tests/ui/modals/OverlayScene.h"

#include "social/inbox/InboxCellView.h"
#include "social/inbox/InboxChatScrollerController.h"
#include "social/inbox/InboxScrollerController.h"
#include "social/inbox/Inbox_Page.h"
#include "social/inbox/Inbox_Slide.h"

#include "core/DateAndTimeHelper.h"
#include "session/DataManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {

using platform::FakeHttpClient;
using platform::Json;

// Used both to register routes and to look up sent requests, so the two cannot drift apart.
inline std::string InboxPath(const std::string& endpoint) {
    return "/api/v1/" + endpoint;
}

// Messages as "user/get-messages" carries them.
struct InboxMessages {
    // The number ends up as message_type, while staff_type is fixed at 3. Content is empty, and
    // "replace" defaults to an empty array, not an object.
    static Json Staff(int id, std::int64_t time, bool read, Json buttons = Json::array(),
                      Json replace = Json::array(), int number = 1) {
        return {{"id", id},
                {"time", time},
                {"is_read", read},
                {"type", "staff"},
                {"staff_type", 3},
                {"message_type", number},
                {"content", ""},
                {"buttons", std::move(buttons)},
                {"replace", std::move(replace)}};
    }
    // The text sits in the first entry of "messages" and "content" stays empty. There is no
    // subject or "from"; tests that need them add both.
    static Json System(int id, std::int64_t time, bool read,
                       const std::string& text = "Servers rest tonight.") {
        return {{"id", id},         {"time", time},  {"is_read", read},
                {"type", "system"}, {"content", ""}, {"messages", Json::array({{{"message", text}}})}};
    }
    // The sender's user id (300002) and the club's id (5006) are separate values, so a test can
    // tell which one a field was filled from.
    static Json User(int id, std::int64_t time, bool read, Json lines = Json::array(),
                     const std::string& manager = "Lena Stroud") {
        return {{"id", id},
                {"time", time},
                {"is_read", read},
                {"type", "user"},
                {"content", ""},
                {"from_user_id", 300002},
                {"from_club",
                 {{"manager_name", manager}, {"franchise_id", 4}, {"name_medium", "Stroud"}, {"id", 5006}}},
                {"messages", std::move(lines)}};
    }
    static Json Line(std::int64_t time, bool own, const std::string& text) {
        return {{"time", time}, {"from_self", own}, {"message", text}};
    }
    // The total counts the whole inbox, not just the messages carried in this page.
    static Json Page(Json messages, int total) {
        return {{"data", {{"total_count", total}, {"messages", std::move(messages)}}}, {"error", nullptr}};
    }
};

// The inbox page served from its template against a fake game server that pages a list of messages
// (newest first) as the local game server does.
class InboxScene : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        Inbox_Page::RegisterTemplate();
        ServePage(PageState::INBOX, Inbox_Page::LOAD_PATH, true);
        // The session is reached through a shared instance, so the message ids are zeroed to start
        // every test without a selection.
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        session.SetInboxMessageID(0);
        session.SetInboxMessageSelectionID(0);
        // Read once, so all message ages in a test are measured from the same instant.
        now = DateAndTimeHelper::CurrentDateTimeInSeconds();
        // The handler captures the fixture and reads the list only when called, so tests can
        // assign the inbox after SetUp. A request without a limit counts as 0 and gets an empty
        // page.
        http->Route(platform::HttpMethod::Post, InboxPath("user/get-messages"), [this](const auto& request) {
            const int limit = std::stoi(FakeHttpClient::Field(request, "limit").value_or("0"));
            const int offset = std::stoi(FakeHttpClient::Field(request, "offset").value_or("0"));
            Json page = Json::array();
            // With 25 messages, limit 10 and offset 20 give indexes 20 to 24; offset 30 gives an
            // empty page, still with a total of 25.
            for (int i = offset; i < static_cast<int>(inbox.size()) && i < offset + limit; ++i)
                page.push_back(inbox[static_cast<std::size_t>(i)]);
            return FakeHttpClient::Reply::With(
                200, InboxMessages::Page(page, static_cast<int>(inbox.size())).dump());
        });
        http->Route(platform::HttpMethod::Post, InboxPath("user/read-message"),
                    [this](const auto& request) { return MarkRead(request); });
        Answer("user/send-message", R"({"data":{"success":true},"error":null})");
    }
    // The server's answer to "user/read-message": the message is read from now on.
    FakeHttpClient::Reply MarkRead(const platform::HttpRequest& request) {
        // Ids are compared as text because form fields are strings. An unknown or absent
        // message_id changes nothing and still gets a success reply.
        for (auto& message : inbox)
            if (std::to_string(message["id"].get<int>()) == FakeHttpClient::Field(request, "message_id"))
                message["is_read"] = true;
        return FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})");
    }
    void Answer(const std::string& endpoint, const std::string& body) {
        http->Route(platform::HttpMethod::Post, InboxPath(endpoint), FakeHttpClient::Reply::With(200, body));
    }
    // count messages, newest first, an hour apart; the unread ones by index.
    void Fill(int count, const std::vector<int>& unread = {}) {
        // Even indexes become staff messages and odd ones system messages, with ids from 100.
        // Index 3, for example, is system message 103, dated 10860 seconds before now. An unread
        // index beyond the count has no effect.
        inbox.clear();
        for (int i = 0; i < count; ++i) {
            const bool read = std::find(unread.begin(), unread.end(), i) == unread.end();
            inbox.push_back(i % 2 ? InboxMessages::System(100 + i, now - 60 - i * 3600, read)
                                  : InboxMessages::Staff(100 + i, now - 60 - i * 3600, read));
        }
    }
    // Fill the inbox before calling this, since the page may fetch its list while it settles. The
    // result can be null, so callers assert on it.
    Inbox_Slide* Open() {
        pages->ShowPage(PageState::INBOX, false);
        Settle();
        return ShownSlide<Inbox_Slide>();
    }
    // Replies are delivered first, then time moves on. That can trigger new requests, so a second
    // poll answers them and a last short step lets their results take effect.
    void Settle(double seconds = 1) {
        http->PollUntilIdle();
        world.Advance(seconds);
        http->PollUntilIdle();
        world.Advance(0.1);
    }
    std::vector<FakeHttpClient::Recorded> Sent(const std::string& endpoint) const {
        return http->RequestsTo(InboxPath(endpoint));
    }
    static std::string FieldOf(const FakeHttpClient::Recorded& sent, const std::string& name) {
        // The marker keeps an absent field distinct from one sent empty.
        return FakeHttpClient::Field(sent.request, name).value_or("<none>");
    }
    // The row view showing a row, or null when it is not in sight.
    static InboxCellView* ViewOf(Inbox_Slide* slide, int row) {
        // The row is a list index, not an index into the inbox: the conversation screenshot test
        // finds its only message at row 1. The cast also gives null for a cell of another kind.
        return dynamic_cast<InboxCellView*>(slide->inboxScroller->inboxScroller->GetCellViewAtDataIndex(row));
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    // Kept newest first by whoever fills it; the route slices it as it stands and does not sort.
    std::vector<Json> inbox;
    std::int64_t now = 0;
};

} // namespace Quorvela::testing_overlays
