/*
 * Checks that a callback tied to an owner runs only while that owner lives, and that its return
 * value says whether it ran. The cases go from a live owner, bound through three handle kinds, to
 * one already gone, none at all and no body, and end with a callback added to an Event.
 */
#include "platform/engine/OwnedCallback.h"

#include "platform/engine/Event.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// Each row binds the same body to its owner through one of the handle kinds callers hold.
struct OwnerKind {
    const char* name;
    std::function<OwnedCallback<int>(const std::shared_ptr<int>&, std::function<void(int)>)> bind;
};

const OwnerKind kOwnerKinds[] = {
    {"Weak", [](const std::shared_ptr<int>& o,
                std::function<void(int)> f) { return OwnedCallback<int>(Weak<int>(o), std::move(f)); }},
    {"weak_ptr",
     [](const std::shared_ptr<int>& o, std::function<void(int)> f) {
         return OwnedCallback<int>(std::weak_ptr<int>(o), std::move(f));
     }},
    {"shared_ptr", [](const std::shared_ptr<int>& o,
                      std::function<void(int)> f) { return OwnedCallback<int>(o, std::move(f)); }},
};

} // namespace

TEST(OwnedCallbackTest, RunsWhileTheOwnerLivesAndIsDroppedAfter) {
    for (const auto& kind : kOwnerKinds) {
        SCOPED_TRACE(kind.name);
        auto owner = std::make_shared<int>(1);
        int calls = 0;
        auto callback = kind.bind(owner, [&](int v) { calls += v; });
        EXPECT_TRUE(callback(2));
        // This is the last strong handle, so the owner ends here. The shared_ptr row would fail if
        // the callback kept a strong reference of its own.
        owner.reset();
        EXPECT_FALSE(callback(5));
        EXPECT_TRUE(callback.OwnerGone());
        // Had the second call run, the total would be 2 + 5 = 7.
        EXPECT_EQ(calls, 2);
    }
}

TEST(OwnedCallbackTest, BoundToAnOwnerAlreadyGoneNeverRuns) {
    Weak<int> gone;
    int calls = 0;
    OwnedCallback<> callback(gone, [&] { ++calls; });
    // An owner that is gone still counts as one; otherwise this callback would pass for a free one
    // and run.
    EXPECT_TRUE(callback.HasOwner());
    EXPECT_FALSE(callback());
    EXPECT_EQ(calls, 0);
}

TEST(OwnedCallbackTest, FreeCallbackAlwaysRunsAndEmptyOneDoesNothing) {
    int calls = 0;
    OwnedCallback<> free([&] { ++calls; });
    EXPECT_FALSE(free.HasOwner());
    EXPECT_TRUE(free());
    OwnedCallback<> empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(empty());
    EXPECT_EQ(calls, 1);
}

TEST(OwnedCallbackTest, EventHandlerStopsWithItsOwner) {
    Event<int> event;
    auto owner = std::make_shared<int>(0);
    int sum = 0;
    event.Add(OwnedCallback<int>(owner, [&](int v) { sum += v; }));
    event(3);
    owner.reset();
    event(4);
    EXPECT_EQ(sum, 3);
}
