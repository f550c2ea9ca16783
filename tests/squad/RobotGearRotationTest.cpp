/*
 * Runs the gear animation frame by frame in a small test world and reads which sprite the image
 * shows. Sprites are named after their index, so the shown frame can be read back as a number and
 * whole runs compared. The component keeps its frame count between runs, which a repeated run has
 * to reset.
 */
#include "squad/PlayersSquad_RobotGearRotation.h"

#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvela {
namespace {

class RobotGearRotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* object = platform::SceneObject::Create("gearRotator");
        object->AddComponent<platform::RectTransform>();
        image = object->AddComponent<platform::Image>();
        gear = object->AddComponent<PlayersSquad_RobotGearRotation>();
        gear->image = image;
        for (int i = 0; i < 10; ++i) {
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->name = std::to_string(i);
            gear->sprites.push_back(sprite);
        }
        world.Step();
    }
    // With no sprite set the result is -1, which no frame has.
    int Shown() const { return image->GetSprite() ? std::stoi(image->GetSprite()->name) : -1; }
    // The frame shown after each of the next frames of the engine.
    std::vector<int> Run(int engineFrames) {
        std::vector<int> shown;
        for (int i = 0; i < engineFrames; ++i) {
            world.Step();
            shown.push_back(Shown());
        }
        return shown;
    }

    testing_support::TestWorld world;
    platform::Image* image = nullptr;
    PlayersSquad_RobotGearRotation* gear = nullptr;
};

TEST_F(RobotGearRotationTest, TurnsFastestHalfwayAndStopsAfterItsDuration) {
    gear->RunAnimationForward();
    // Differences between frames are taken on the wheel: from 7 to 2 is (2 - 7 + 9) % 9 = 4
    // frames.
    const std::vector<int> shown = Run(75); // 2.5 s at 30 frames per second
    // Halfway (1 s) the gear moves four frames per displayed frame, on a wheel of nine.
    EXPECT_EQ((shown[31] - shown[30] + 9) % 9, 4);
    EXPECT_EQ((shown[1] - shown[0] + 9) % 9, 0) << "slow at the start";
    EXPECT_FALSE(gear->animate);
    EXPECT_EQ(shown[74], shown[65]) << "still after two seconds";
}

TEST_F(RobotGearRotationTest, BackwardsShowsTheMirroredFrames) {
    gear->RunAnimationForward();
    const std::vector<int> forward = Run(70);
    // Both runs must start from the same count to be compared index by index; then a forward frame
    // 2 pairs with 9 - 2 = 7 backwards.
    gear->frameCount = 0;
    gear->RunAnimationBackwards();
    const std::vector<int> backward = Run(70);
    for (std::size_t i = 0; i < forward.size(); ++i)
        EXPECT_EQ(backward[i], 9 - forward[i]) << i;
}

} // namespace
} // namespace Quorvela
