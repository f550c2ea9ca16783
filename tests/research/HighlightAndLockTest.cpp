/*
 * Checks two group behaviours on four fake slots in one scene: one moves a highlight between slots
 * as they are tapped, the other locks a slot depending on the slot before it. The fixture builds
 * the scene inactive, wires both behaviours and then activates it. Tests drive the code through
 * events, slot taps for the highlighter and the provider's event for the locker, and read the
 * outcome from what the slots recorded.
 */
#include "research/lab/HighlighterBehaviour.h"
#include "research/lab/IEventProvider.h"
#include "research/lab/ILockedBehavior.h"
#include "research/lab/UnlockDependingOnTheOneBefore.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvela {
namespace {

using platform::SceneObject;

// A slot that records what the group does to it.
class Slot : public platform::Component, public IHighlighter, public ILockedBehavior {
public:
    platform::Event<> tapped;
    bool canBeHighlighted = true;
    bool highlighted = false;
    int ownActions = 0;
    bool reportsLocked = false;
    // Keeps each call in order instead of the last state, so a test can tell a slot that was never
    // called from one that was unlocked.
    std::vector<bool> locks;

    platform::Event<>& InteractAction() override { return tapped; }
    bool CanBeHighlighted() override { return canBeHighlighted; }
    void Highlight() override { highlighted = true; }
    void UnHighlight() override { highlighted = false; }
    void EntityBehaviour() override { ++ownActions; }
    bool LockStateCheck() override { return reportsLocked; }
    void LockBehavior(bool shouldLock) override { locks.push_back(shouldLock); }
};

class SlotData : public IEventProvider {
public:
    platform::Event<> changed;
    platform::Event<> GetEvent() override { return changed; }
    void SetEvent(platform::Event<> action) override { changed = std::move(action); }
};

class Highlighter : public HighlighterBehaviour<Slot> {};
class Locker : public UnlockDependingOnTheOneBefore<Slot, SlotData> {};

class HighlightAndLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = SceneObject::Create("Slots");
        // Inactive while half built, so that neither behaviour is enabled before its slots and
        // provider are in place.
        root->SetActive(false);
        for (int i = 0; i < 4; ++i)
            slots.push_back(SceneObject::Create("Slot" + std::to_string(i), root)->AddComponent<Slot>());
        highlighter = root->AddComponent<Highlighter>();
        highlighter->FillGroupFromChildren();
        locker = root->AddComponent<Locker>();
        locker->eventProvider = &data;
        locker->buttons.assign(slots.begin(), slots.end());
        root->SetActive(true);
        world.Step();
    }
    std::vector<bool> Highlighted() const {
        std::vector<bool> on;
        for (auto* slot : slots)
            on.push_back(slot->highlighted);
        return on;
    }

    // Outlives the scene, as a provider must.
    SlotData data;
    // Members are destroyed in reverse order of declaration, so the world goes before the data
    // above it; swapping the two would break that.
    testing_support::TestWorld world;
    SceneObject* root = nullptr;
    std::vector<Slot*> slots;
    Highlighter* highlighter = nullptr;
    Locker* locker = nullptr;
};

TEST_F(HighlightAndLockTest, TapsHighlightOneSlotOrRunItsOwnAction) {
    ASSERT_EQ(highlighter->_highlighterGroup.size(), 4u) << "every descendant slot, in child order";
    // The index is 0 although no slot is lit yet, while a cleared group holds -1.
    EXPECT_EQ(highlighter->currentHighlighted, 0) << "before the first tap";
    slots[2]->tapped.Invoke();
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, false, true, false}));
    slots[1]->tapped.Invoke();
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, true, false, false})) << "the highlight moves";
    EXPECT_EQ(slots[1]->ownActions + slots[2]->ownActions, 0);
    slots[1]->tapped.Invoke();
    EXPECT_EQ(Highlighted(), (std::vector<bool>(4, false)));
    EXPECT_EQ(slots[1]->ownActions, 1) << "a second tap runs the slot's action";
    EXPECT_EQ(highlighter->currentHighlighted, -1);

    // A slot that refuses the highlight runs its action on the first tap, and that tap also takes
    // the highlight off slot 0.
    slots[3]->canBeHighlighted = false;
    slots[0]->tapped.Invoke();
    slots[3]->tapped.Invoke();
    EXPECT_EQ(Highlighted(), (std::vector<bool>(4, false)));
    EXPECT_EQ(slots[3]->ownActions, 1);

    slots[0]->tapped.Invoke();
    highlighter->ResetHighlighting();
    EXPECT_EQ(Highlighted(), (std::vector<bool>(4, false)));
    EXPECT_EQ(highlighter->currentHighlighted, -1);

    highlighter->SetEnabled(false);
    slots[2]->tapped.Invoke();
    EXPECT_EQ(Highlighted(), (std::vector<bool>(4, false))) << "a disabled group no longer listens";
}

TEST_F(HighlightAndLockTest, EachSlotLocksWhileTheOneBeforeReportsItselfLocked) {
    EXPECT_TRUE(slots[0]->locks.empty()) << "enabling runs no check";
    // Slot 1 reports locked, so slot 2 is told true. Slots 1 and 3 follow unlocked slots and get
    // false, and slot 0 has none before it and gets false too.
    const std::vector<bool> reported{false, true, false, true};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->reportsLocked = reported[i];
    data.changed.Invoke();
    std::vector<bool> given;
    // A slot that was never called counts as true, which fails the comparison for slots 0, 1 and
    // 3. For slot 2 the count at the end of the test shows that a call came.
    for (auto* slot : slots)
        given.push_back(slot->locks.empty() ? true : slot->locks.back());
    EXPECT_EQ(given, (std::vector<bool>{false, false, true, false}));

    locker->SetEnabled(false);
    EXPECT_TRUE(data.changed.Empty()) << "disabling detaches the check";
    data.changed.Invoke();
    EXPECT_EQ(slots[2]->locks.size(), 1u) << "no lock changes while disabled";
}

} // namespace
} // namespace Quorvela
