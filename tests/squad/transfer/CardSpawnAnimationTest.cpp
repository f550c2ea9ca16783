#include "squad/transfer/CardSpawnAnimation.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

using platform::SceneObject;

// Two rows of four cards under one animation; frames record which cards start a tween together.
class CardSpawnAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = SceneObject::Create("grid");
        for (int i = 0; i < 4; ++i) {
            first.push_back(SceneObject::Create("first" + std::to_string(i), root));
            second.push_back(SceneObject::Create("second" + std::to_string(i), root));
        }
        animation = root->AddComponent<CardSpawnAnimation>();
        animation->firstRowGameobjects = first;
        animation->secondRowGameobjects = second;
        animation->cardScale = {1.1f, 1.1f, 1};
        // Enabling again works the run time out for the rows set above.
        root->SetActive(false);
        root->SetActive(true);
    }

    // The names of the cards that start tweening, frame by frame, until the frames run out; frames in
    // which nothing starts are left out.
    std::vector<std::set<std::string>> Steps(int frames) {
        std::vector<std::set<std::string>> steps;
        std::set<SceneObject*> seen;
        for (int f = 0; f < frames; ++f) {
            world.Step();
            std::set<std::string> started;
            for (auto* row : {&first, &second})
                for (auto* card : *row)
                    if (!seen.count(card) && platform::Tweens::IsTweening(card)) {
                        seen.insert(card);
                        started.insert(card->Name());
                    }
            if (!started.empty())
                steps.push_back(started);
        }
        return steps;
    }

    testing_support::TestWorld world;
    SceneObject* root = nullptr;
    std::vector<SceneObject*> first, second;
    CardSpawnAnimation* animation = nullptr;
};

TEST_F(CardSpawnAnimationTest, RightAndLeftRunsSweepWithTheSecondRowTwoStepsBehind) {
    EXPECT_FLOAT_EQ(animation->actualAnimationTime, 0.8f);
    animation->StartAnimation(1, true);
    const std::vector<std::set<std::string>> right{
        {"first0"}, {"first1"}, {"first2", "second0"}, {"first3", "second1"}, {"second2"}, {"second3"}};
    EXPECT_EQ(Steps(40), right);
    EXPECT_FLOAT_EQ(first[0]->GetTransform().LocalScale().x, 1.1f);

    animation->StartAnimation(0, false);
    const std::vector<std::set<std::string>> left{
        {"first3"}, {"first2"}, {"first1", "second3"}, {"first0", "second2"}, {"second1"}, {"second0"}};
    EXPECT_EQ(Steps(40), left);
    EXPECT_FLOAT_EQ(second[0]->GetTransform().LocalScale().x, 0);
}

TEST_F(CardSpawnAnimationTest, InactiveCardsAreOnlySetToTheStartScale) {
    first[1]->SetActive(false);
    first[1]->GetTransform().SetLocalScale({1, 1, 1});
    animation->StartAnimation(1, true);
    world.Step();
    EXPECT_FLOAT_EQ(first[1]->GetTransform().LocalScale().x, 0);
    world.Advance(2);
    EXPECT_FLOAT_EQ(first[1]->GetTransform().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(first[2]->GetTransform().LocalScale().x, 1.1f);
}

TEST_F(CardSpawnAnimationTest, StagedTasksRaiseTheirEventsAroundTheRuns) {
    std::vector<std::string> events;
    double started = 0;
    auto start = animation->OnAnimationStart.Subscribe([&] { events.push_back("start"); });
    auto middle = animation->OnAnimationMiddle.Subscribe([&] {
        events.push_back("middle " + std::to_string(first[0]->GetTransform().LocalScale().x > 0.5f));
        if (events.size() == 2) {
            EXPECT_NEAR(platform::Time::TimeSinceStart() - started, 0.8 + 1.0 / 30, 0.07);
        }
    });
    auto end = animation->OnAnimationEnd.Subscribe([&] { events.push_back("end"); });

    started = platform::Time::TimeSinceStart();
    animation->SpawnRight();
    world.Advance(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    world.Advance(2);
    // The cards were shrunk before the middle event.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "middle 0", "end"}));

    // The first spawn of a search raises no start event; the grid starts from nothing and the owner
    // fills it before it grows.
    events.clear();
    animation->SetObjectsScale({1.1f, 1.1f, 1});
    animation->SpawnRightFirst();
    EXPECT_EQ(events, (std::vector<std::string>{"middle 1"}));
    world.Step(2);
    EXPECT_FLOAT_EQ(second[3]->GetTransform().LocalScale().x, 0);
    world.Advance(2);
    EXPECT_EQ(events, (std::vector<std::string>{"middle 1", "end"}));
    EXPECT_FLOAT_EQ(second[3]->GetTransform().LocalScale().x, 1.1f);
}

} // namespace
} // namespace Quorvela
