// The animated player card: its figures, battery, poses, placement and its own render target.
#include "presentation/effects/MatchEffectAnimatedPlayerCard.h"

#include "model/Player.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/support/TestWorld.h"
#include "ui/cards/PlayerCardBase.h"

#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Quorvela {
namespace {

using Card = MatchEffectAnimatedPlayerCard;
using Alignment = MatchEffectsPresenter::Alignment;
using Pose = Card::PlayerAnimation;

// Builds cards without a canvas or a presenter, straight from the registered templates, and drives
// them with the test world's clock.
class MatchEffectAnimatedPlayerCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both registrations have to come before the first card is made, since cards are created
        // from templates by name and contain a player model.
        PlayerModelTemplate::Register();
        MatchEffectsPresenter::RegisterTemplate();
    }
    // A player with nothing but a status and a condition in percent, which is what the battery is
    // computed from.
    static std::shared_ptr<Player> Robot(double condition) {
        auto player = std::make_shared<Player>();
        player->status = std::make_shared<Player::Status>();
        player->status->condition = condition;
        return player;
    }
    // The card is made at the scene's root and belongs to the scene, not to the caller; a test
    // that needs it gone must destroy it and step the world.
    Card* Make(double condition = 50, Alignment side = Alignment::RIGHT, Pose pose = Pose::NO_ANIMATION) {
        auto* card = platform::Resources::Instantiate(Card::PREFAB, nullptr)->GetComponent<Card>();
        card->GenerateCard(Robot(condition), side, pose);
        return card;
    }
    // Compares red, green and blue and leaves out alpha, so a fade in progress doesn't affect the
    // result.
    static bool Same(platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }

    testing_support::TestWorld world;
};

// The number shown and the battery's slide for hits and heals.
TEST_F(MatchEffectAnimatedPlayerCardTest, HitsAndHealsShowTheirNumberAndSlideTheBattery) {
    // The fill levels from and to are listed before clamping, so they may exceed 1; the checks cut
    // them to a full battery.
    struct Row {
        bool heal;
        float amount;
        double condition;
        std::string text;
        float from, to;
    };
    // For a hit the condition is the level afterwards: 40 after losing 25 slides from 0.65 to 0.4.
    // A heal starts at the condition: 50 with 30 more goes from 0.5 to 0.8. A hit beyond 100 is
    // cut to 100, so -150 at 10 starts at 1.1, which shows as full.
    for (const Row& row : {Row{false, -25, 40, "-25%", 0.65f, 0.4f},
                           Row{false, -150, 10, "-100%", 1.1f, 0.1f}, Row{true, 0, 70, "+0%", 0.7f, 0.7f},
                           Row{true, 30, 50, "+30%", 0.5f, 0.8f}, Row{true, 40, 90, "+40%", 0.9f, 1.3f}}) {
        SCOPED_TRACE(row.text);
        auto* card = Make(row.condition);
        if (row.heal)
            card->HealEffect(row.amount);
        else
            card->BrutalityEffect(row.amount);
        EXPECT_EQ(card->damageNumberLabel->GetText(), row.text);
        EXPECT_TRUE(card->damageNumberBG->ActiveSelf());
        EXPECT_TRUE(card->batteryDamageObj->ActiveSelf());
        EXPECT_FALSE(card->stampMalfunctionObj->ActiveSelf());
        if (row.heal) {
            EXPECT_TRUE(Same(card->damageNumberLabel->GetColor(), {0, 1, 0, 1}));
        }
        // The battery must stand at its starting level at once, before a frame has passed, or the
        // final level would flash up first.
        EXPECT_FLOAT_EQ(card->batteryCharge->FillAmount(), std::min(row.from, 1.0f));
        // Still inside the delay of 0.3 s, so the battery hasn't moved while the number is already
        // enlarged.
        world.Advance(0.25);
        EXPECT_FLOAT_EQ(card->batteryCharge->FillAmount(), std::min(row.from, 1.0f)) << "waits 0.3 s";
        EXPECT_GT(card->damageNumberLabel->GetTransform().LocalScale().x, 1.0f) << "punching";
        world.Advance(2.0);
        EXPECT_NEAR(card->batteryCharge->FillAmount(), std::min(row.to, 1.0f), 1e-4f);
        // The colour belongs to the unclamped end level; 1.3 is looked up as it stands and has to
        // give the same green as a full battery.
        EXPECT_TRUE(Same(card->batteryCharge->GetColor(), card->BatteryColorFor(row.to)));
        EXPECT_NEAR(card->damageNumberLabel->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "settled";
        // Rows share one world, so the card and its tweens are removed before the next row makes
        // its own.
        card->GetSceneObject().Destroy();
        world.Step();
    }
}

TEST_F(MatchEffectAnimatedPlayerCardTest, TheBatteryColourFollowsItsLevel) {
    auto* card = Make();
    struct Row {
        float fill;
        platform::Color colour;
    };
    // Each limit belongs to the brighter colour: 0.8 is still green and 0.79 light green, and the
    // same holds at 0.6, 0.4 and 0.2. Values above 1 and below 0 take the end colours, which
    // matters because heals can pass 1.
    for (const Row& row : {Row{1.3f, card->batteryColorGreen}, Row{0.8f, card->batteryColorGreen},
                           Row{0.79f, card->batteryColorLightGreen}, Row{0.6f, card->batteryColorLightGreen},
                           Row{0.59f, card->batteryColorYellow}, Row{0.4f, card->batteryColorYellow},
                           Row{0.39f, card->batteryColorOrange}, Row{0.2f, card->batteryColorOrange},
                           Row{0.19f, card->batteryColorRed}, Row{-0.5f, card->batteryColorRed}})
        EXPECT_TRUE(Same(card->BatteryColorFor(row.fill), row.colour)) << row.fill;
    EXPECT_TRUE(Same(card->batteryColorGreen, platform::Color::FromBytes(5, 185, 23, 255)));
}

TEST_F(MatchEffectAnimatedPlayerCardTest, TheFaceShowsThePlayerAndTheLiveModelPicture) {
    auto* card = Make();
    ASSERT_NE(card->PlayerModelRenderTexture(), nullptr);
    EXPECT_EQ(card->PlayerModelRenderTexture()->Width(), Card::RENDER_TEXTURE_SIZE);
    EXPECT_EQ(card->PlayerModelRenderTexture()->DepthBits(), 16);
    // The chain is checked link by link: the camera renders into the card's texture, and the
    // cover's picture shows that same texture, so a break at either end would leave the face
    // without a live model.
    EXPECT_EQ(card->playerModelCamera->TargetTexture(), card->PlayerModelRenderTexture());
    EXPECT_EQ(card->frontCover->playerPicture->GetTexture(), card->PlayerModelRenderTexture());
    EXPECT_TRUE(card->frontCover->labelName->GetSceneObject().ActiveSelf());
    ASSERT_NE(card->Model(), nullptr);
    // The model hangs under the holder, so turning or moving the holder for a card's side carries
    // the model with it.
    EXPECT_EQ(card->Model()->GetSceneObject().Parent(), card->playerModelHolder);
}

// Poses by event: a still pose, the fixed ones and one of the celebrations, each from its start keyframe.
TEST_F(MatchEffectAnimatedPlayerCardTest, EachEventStrikesItsPose) {
    EXPECT_EQ(Make(50, Alignment::RIGHT, Pose::NO_ANIMATION)->Model()->anim->CurrentState(0), "FP_Pose_00");
    EXPECT_EQ(Make(50, Alignment::RIGHT, Pose::RED_CARD)->Model()->anim->CurrentState(0),
              "FP_dissapointment_02");
    EXPECT_EQ(Make(50, Alignment::RIGHT, Pose::PENALTY_MISS)->Model()->anim->CurrentState(0),
              "new_Dissapointments_b01");
    // Each pose starts at its own keyframe, at 30 frames a second.
    for (auto [event, keyframe] : {std::pair{Pose::RED_CARD, 88}, {Pose::PENALTY_MISS, 6}}) {
        auto* anim = Make(50, Alignment::RIGHT, event)->Model()->anim;
        float length = 0;
        // The animator reports its position as a fraction of the clip, so the length of the
        // current state's clip is needed to turn a keyframe into that fraction.
        for (const auto& clip : anim->Clips())
            if (clip.name == anim->CurrentState(0))
                length = clip.length;
        ASSERT_GT(length, 0);
        // Keyframe 88 is 88 / 30, about 2.93 s, and keyframe 6 is 0.2 s; each is divided by the
        // length. No time passes after the card is made, so this is the start position itself.
        EXPECT_NEAR(anim->NormalizedTime(0), static_cast<float>(keyframe) / 30.0f / length, 1e-3f)
            << keyframe;
    }
    const std::set<std::string> celebrations{"FP_celebration_06",    "FP_celebration_03",
                                             "new_Celebrations_b01", "new_Celebrations_b03",
                                             "new_Celebrations_b04", "new_Celebrations_b06"};
    const std::set<std::string> disappointments{"FP_dissapointment_01", "FP_dissapointment_03",
                                                "FP_dissapointment_04", "new_Dissapointments_b03"};
    std::set<std::string> seen;
    // A fixed seed makes the forty draws the same on each run, so the count of different poses
    // below can't fail by chance now and then.
    platform::Random::InitState(11);
    for (int i = 0; i < 40; ++i) {
        auto* card = Make(50, Alignment::RIGHT, Pose::GOAL);
        auto state = card->Model()->anim->CurrentState(0);
        EXPECT_TRUE(celebrations.count(state)) << state;
        seen.insert(state);
        card->GetSceneObject().Destroy();
        EXPECT_TRUE(disappointments.count(
            Make(50, Alignment::LEFT, Pose::YELLOW_CARD)->Model()->anim->CurrentState(0)));
    }
    // At least four of the six celebrations must turn up, which a pose chosen once and then reused
    // could not reach.
    EXPECT_GT(seen.size(), 3u) << "drawn afresh for every card";
}

// Left, right and middle cards turn and stand apart; every live card films at a spot of its own.
TEST_F(MatchEffectAnimatedPlayerCardTest, CardsTurnToTheirSideAndFilmAtSpotsOfTheirOwn) {
    auto* right = Make(50, Alignment::RIGHT);
    auto* middle = Make(50, Alignment::MIDDLE);
    auto* middle2 = Make(50, Alignment::MIDDLE);
    auto* left = Make(50, Alignment::LEFT);
    // Left and right are mirror images: the card turns by 20 degrees either way, and the model's
    // holder by 10 degrees either side of 180.
    EXPECT_FLOAT_EQ(right->cardAnchor->GetTransform().LocalEulerAngles().y, 20);
    EXPECT_FLOAT_EQ(left->cardAnchor->GetTransform().LocalEulerAngles().y, -20);
    EXPECT_FLOAT_EQ(middle->cardAnchor->GetTransform().LocalPosition().y, -2.5f);
    EXPECT_FLOAT_EQ(right->playerModelHolder->GetTransform().LocalEulerAngles().y, 190);
    EXPECT_FLOAT_EQ(left->playerModelHolder->GetTransform().LocalEulerAngles().y, 170);
    // A middle card turns over time, so its angle is checked after the turn has had 1.6 s to
    // finish.
    world.Advance(1.6);
    EXPECT_NEAR(middle->cardAnchor->GetTransform().LocalEulerAngles().y, 0, 0.01f);
    // A set drops duplicates, so four entries mean four different places, including those of the
    // two middle cards. Cards sharing a place would have each other's models in front of their
    // cameras.
    std::set<float> spots;
    for (auto* card : {right, middle, middle2, left})
        spots.insert(card->holderForPlayerAndCamera->GetTransform().Position().x);
    EXPECT_EQ(spots.size(), 4u);
    EXPECT_FLOAT_EQ(right->holderForPlayerAndCamera->GetTransform().Position().x, 1000);
    EXPECT_FLOAT_EQ(left->holderForPlayerAndCamera->GetTransform().Position().x, -1000);
    EXPECT_GE(std::abs(left->holderForPlayerAndCamera->GetTransform().Position().x -
                       middle->holderForPlayerAndCamera->GetTransform().Position().x),
              2000);
    // A spot is free again once its card has gone.
    const float freed = middle->holderForPlayerAndCamera->GetTransform().Position().x;
    // The second middle card stays alive and keeps its own spot, so the new card can get this
    // position only if the destroyed card gave it back.
    middle->GetSceneObject().Destroy();
    world.Step();
    EXPECT_FLOAT_EQ(Make(50, Alignment::MIDDLE)->holderForPlayerAndCamera->GetTransform().Position().x,
                    freed);
}

TEST_F(MatchEffectAnimatedPlayerCardTest, ADestroyedCardReturnsItsTargetAndStopsItsTweens) {
    // The count of temporary textures is global, so the test compares with its value at the start
    // instead of with zero.
    const auto before = platform::RenderTexture::TemporaryInUseCount();
    auto* card = Make(60);
    card->BrutalityEffect(-20);
    EXPECT_EQ(platform::RenderTexture::TemporaryInUseCount(), before + 1);
    // The ids are copied out while the card still exists; they remain usable for asking about the
    // tweens after it has gone.
    const auto fill = card->batteryFillTweenID;
    const auto turn = card->activeRotationTween;
    // Shows that the slide is really running, so that the check after the destruction can't pass
    // on a tween that never began.
    EXPECT_TRUE(platform::Tweens::IsTweening(fill));
    card->GetSceneObject().Destroy();
    world.Step();
    EXPECT_EQ(platform::RenderTexture::TemporaryInUseCount(), before);
    // A tween that went on would keep writing to the destroyed card's parts.
    EXPECT_FALSE(platform::Tweens::IsTweening(fill));
    EXPECT_FALSE(platform::Tweens::IsTweening(turn));
}

} // namespace
} // namespace Quorvela
