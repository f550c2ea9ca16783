#pragma once
#include "tests/support/TestWorld.h"

#include "platform/net/FakeHttpClient.h"

#include <memory>
#include <string_view>

namespace page_replies_test {

// The reply readers of the pages a manager opens: the login, the hub with its quests, the next match, the
// match cards, the squad, the transfer market, scouting and the post-match summary; the league table; the
// club's sponsor, stadium, factory, staff and statistics; the cup, world tour and ladder; research's
// archive, DNA market, build chamber and player items; the shop and the friends. One world lasts for every
// input, and so do the pages: each is built and opened once, and stays open. Each input is the reply of
// each page's call, over a few frames: through the API client, which reads the text itself, for the pages
// that load again as they do when shown again (and for the login), or handed to the page's reply handler
// once read as JSON. What one input leaves that another would read is put back after it: the session the
// login refills, the animations and the calls still waiting.
// Use: the page reply-readers fuzzing program and its run over the seeds in the normal build.
class PageRepliesWorld {
public:
    PageRepliesWorld();
    ~PageRepliesWorld();
    void Feed(std::string_view input);

    testing_support::TestWorld world;
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();

private:
    struct Pages;
    std::unique_ptr<Pages> pages_;
};

} // namespace page_replies_test
