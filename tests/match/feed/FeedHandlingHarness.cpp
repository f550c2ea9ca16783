/*
 * Plays a text feed through a fake socket into a live match. Each line goes to the feed
 * connection, whose listener queues it on the controller, and later frames handle the queue. The
 * listener holds a plain pointer to the controller, so it is removed before the object is
 * destroyed.
 */
#include "tests/match/feed/FeedHandlingHarness.h"

#include <string>

namespace match_test {

void HandleFeedInput(ControllerWorld& w, std::string_view input) {
    using Quorvela::VornicConnection::LiveMatchConnection;
    auto* object = platform::SceneObject::Create("FedMatch");
    auto* controller = object->AddComponent<Quorvela::MatchController>();
    Prepare(*controller, Quorvela::MatchControllerData::MatchRunningType::LIVEMATCH,
            platform::Json::object());
    controller->match->report = nullptr;
    controller->Play();
    auto& feed = LiveMatchConnection::Instance();
    feed.Init("quor_dev");
    // As the controller's own subscription does: each match message joins its queue.
    const auto handle =
        feed.OnMessage.Add([controller](const std::string& text) { controller->liveStack.push_back(text); });
    feed.Connect();
    w.sockets.back()->RaiseOpen();
    // The condition includes the end position, so empty input still sends one empty text, and so
    // does a trailing line break.
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        w.sockets.back()->RaiseMessage(std::string(input.substr(start, end - start)));
        start = end + 1;
    }
    // Runs the frames in which the queued messages are handled, before the teardown starts.
    w.world.Step(8);
    feed.OnMessage.Remove(handle);
    feed.Close();
    object->Destroy();
    w.world.Step();
}

} // namespace match_test
