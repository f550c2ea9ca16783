#pragma once
#include "tests/support/TestWorld.h"

#include "platform/engine/Json.h"
#include "platform/net/FakeHttpClient.h"

#include <memory>
#include <string_view>

namespace page_replies_test {

// The reply readers of the pages a manager opens most: the next match, the match cards, the squad, the
// transfer market, scouting and the post-match summary. One world lasts for every input; each input is
// answered as the reply of each page's call (the match cards through the API client, which reads the text
// itself; the others handed to the page's reply handler once read as JSON), on a fresh slide of each
// page, over a few frames. The pages of the club, competitions, research, shop and social read it too.
// Use: the page reply-readers fuzzing program and its run over the seeds in the normal build.
class PageRepliesWorld {
public:
    PageRepliesWorld();
    ~PageRepliesWorld();
    void Feed(std::string_view input);
    // The readers of the club, competitions, research, shop and social pages.
    void FeedNewScreens(const platform::Json& reply);

    testing_support::TestWorld world;
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
};

} // namespace page_replies_test
