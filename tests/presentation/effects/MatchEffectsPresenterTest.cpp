// The effect overlay's timeline on the fake clock, on the match page of the overlay scene.
#include "presentation/effects/MatchEffectsPresenter.h"

#include "model/MatchPlayer.h"
#include "platform/scene3d/Animator.h"
#include "presentation/effects/MatchEffectAnimatedPlayerCard.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/ui/modals/OverlayScene.h"
#include "ui/overlays/CameraDepthAssigner.h"

#include "platform/engine/Resources.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

using Action = MatchControllerData::MatchAction;
using Effect = MatchControllerData::MatchEffect;

// The overlay is made from its prefab under the scene's root, and its three callbacks only count,
// so a test can tell how often an effect reported as well as that it ran. Tests move time with
// world.Advance and read the overlay's own fields for positions, alpha and cards.
class MatchEffectsPresenterTest : public testing_overlays::OverlayScene {
protected:
    // Order matters: the templates are registered before anything is instantiated from them, and
    // the match page is showing before the overlay exists, because ending an effect depends on
    // which page is open.
    void SetUp() override {
        OverlayScene::SetUp();
        PlayerModelTemplate::Register();
        MatchEffectsPresenter::RegisterTemplate();
        testing_overlays::RegisterPageTemplate("MatchCenter", PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
        ServePage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, "MatchCenter", false);
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
        world.Step();
        NameSoundSlots();
        auto* object = platform::Resources::Instantiate(MatchEffectsPresenter::PREFAB, root);
        overlay = object->GetComponent<MatchEffectsPresenter>();
        overlay->OnEffectStart = [this] { ++starts; };
        overlay->OnEffectWithMatchClipStart = [this] { ++clipStarts; };
        overlay->OnEffectEnd = [this] { ++ends; };
    }

    // Gives each slot a clip with its own name, so that Heard can tell the slots apart. 8000
    // samples at 8000 a second make every clip one second long, short enough to be over before the
    // announcer is due.
    void NameSoundSlots() {
        auto named = [](const std::string& name) {
            return std::make_shared<platform::AudioClip>(name, "", platform::AudioFileInfo{8000, 1, 8000});
        };
        auto& s = sound->soundConfig;
        for (auto* slot : {&s.matchGoalCheering, &s.matchSubstitutionsClappingForInjuries,
                           &s.matchPenaltyGiven, &s.matchHalfTimeWhistle, &s.matchPenaltyMiss})
            slot->clip = nullptr;
        s.matchGoalCheering.clip = named("cheering");
        s.matchSubstitutionsClappingForInjuries.clip = named("clapping");
        s.matchPenaltyGiven.clip = named("penalty");
        s.matchHalfTimeWhistle.clip = named("whistle");
        s.matchPenaltyMiss.clip = named("miss");
        // With one entry in each list, whichever way a clip is picked the result is known.
        s.matchBooing.clips = {named("booing")};
        s.matchStadiumAnnouncer.clips = {named("announcer")};
    }
    // The clips starting now, then silence.
    std::set<std::string> Heard() {
        // A set, so a clip that plays on two channels counts once and the order of channels does
        // not matter.
        std::set<std::string> heard;
        for (auto& source : sound->soundSources)
            if (source->IsPlaying() && source->Clip())
                heard.insert(source->Clip()->Name());
        // Reading also silences, so a second call reports just what started after the first. Keep
        // the result in a variable when it is needed twice.
        sound->StopSoundPlayback();
        return heard;
    }

    static std::shared_ptr<MatchPlayer> Player(int condition = 60) {
        auto player = std::make_shared<MatchPlayer>();
        player->status = std::make_shared<Player::Status>();
        player->status->condition = condition;
        return player;
    }
    // Fills both players for any kind, though a goal shows one card and a substitution two. Pass
    // false to get an action whose kind is set but whose players are not.
    static Action Make(Effect effect, bool withPlayer = true) {
        Action action;
        action.effect = effect;
        if (withPlayer) {
            action.p1 = Player();
            action.p2 = Player();
        }
        return action;
    }
    // Relative to the parent. The checks on where a whole card stands use Position() instead,
    // which is why they speak of 2000 while the holders move within 650.
    float X(platform::SceneObject* object) const { return object->GetTransform().LocalPosition().x; }
    float Alpha() const { return overlay->effectPanelCanvasGroup->Alpha(); }
    // Null when that side has no card, so tests assert on it before reading its transform.
    platform::SceneObject* RightAnchor() const { return overlay->spawnedAnimatedPlayerCardRight.Get(); }
    platform::SceneObject* LeftAnchor() const { return overlay->spawnedAnimatedPlayerCardLeft.Get(); }

    // Belongs to the scene, not to the fixture. The table tests destroy it and store a new one
    // here, without wiring the callbacks again, so the counters below stand still in those tests.
    MatchEffectsPresenter* overlay = nullptr;
    int starts = 0, clipStarts = 0, ends = 0;
};

// An effect of 5 s reports its end at 5 - 0.5 = 4.5 s and then needs about a quarter of a second
// more to slide out. The checks sit just before and just after those moments.
TEST_F(MatchEffectsPresenterTest, AGoalSlidesInCheersAndEndsHalfASecondBeforeItsTime) {
    // The arguments are whether match clips are shown, the action, the length in seconds and
    // whether the match has ended.
    overlay->ShowMatchEffect(false, Make(Effect::GOAL), 5, false);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(clipStarts, 0);
    // No time has passed yet, so the holders must be put at their outer places, 650 to either
    // side, inside the call itself. Otherwise the first frame could show them where an earlier
    // effect left them.
    EXPECT_FLOAT_EQ(X(overlay->leftHolder), -650);
    EXPECT_FLOAT_EQ(X(overlay->rightHolder), 650);
    ASSERT_NE(RightAnchor(), nullptr);
    // A goal has one player card, on the right; the left side holds the picture.
    EXPECT_EQ(LeftAnchor(), nullptr);
    EXPECT_EQ(overlay->leftImageComponent->GetSprite(), overlay->spriteGoal);
    EXPECT_TRUE(overlay->leftImageComponent->GetSceneObject().ActiveSelf());
    auto* card = overlay->matchEffectAnimatedPlayerCardRight.Get();
    // The card stands far from the page in world space, at 2000 on the right and, for a
    // substitution's second card, at -2000 on the left, so the two stay well apart.
    EXPECT_FLOAT_EQ(card->GetSceneObject().GetTransform().Position().x, 2000);
    EXPECT_FLOAT_EQ(card->GetSceneObject().GetTransform().Position().y, -1.35f);
    EXPECT_EQ(RightAnchor()->Parent()->Parent(), &card->GetSceneObject());

    // Enough for the slide-in to finish: the holders come from 650 to 75 on each side, and the
    // cheering has just begun.
    world.Advance(0.27);
    EXPECT_FLOAT_EQ(X(overlay->leftHolder), -75);
    EXPECT_FLOAT_EQ(X(overlay->rightHolder), 75);
    EXPECT_FLOAT_EQ(X(RightAnchor()), 3.65f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(Heard(), (std::set<std::string>{"cheering"}));

    // 0.27 + 4.2 = 4.47 s, just short of the end at 4.5 s.
    world.Advance(4.2); // 4.47 s
    EXPECT_EQ(ends, 0);
    world.Advance(0.06); // 4.53 s
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(overlay->effectIsEnding);
    // The slide-out returns the holders to 650, where the next effect starts from.
    world.Advance(0.27); // 4.8 s: slid out and cleaned up
    EXPECT_FLOAT_EQ(X(overlay->leftHolder), -650);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    world.Step();
    EXPECT_FALSE(overlay->hasCardSpawned());
    EXPECT_FALSE(overlay->matchEffectAnimatedPlayerCardRight.Alive());
    // The clean-up after the slide-out must not report the end a second time.
    EXPECT_EQ(ends, 1);
}

// Compared with the goal without clips, the holder stops at 200 instead of 75 and the card's
// anchor at 6.5 instead of 3.65, lower and at half scale.
TEST_F(MatchEffectsPresenterTest, WithClipsTheGoalIsSmallFurtherOutAndSilent) {
    overlay->ShowMatchEffect(true, Make(Effect::GOAL), 5, false);
    EXPECT_EQ(clipStarts, 1);
    world.Advance(0.27);
    EXPECT_FLOAT_EQ(X(overlay->rightHolder), 200);
    auto p = RightAnchor()->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(p.x, 6.5f);
    EXPECT_FLOAT_EQ(p.y, -2.1f);
    EXPECT_FLOAT_EQ(RightAnchor()->GetTransform().LocalScale().x, 0.5f);
    EXPECT_TRUE(Heard().empty());
}

// The sounds of each kind when its slide-in ends, and the announcer three seconds after.
TEST_F(MatchEffectsPresenterTest, EachKindPlaysItsSoundsAndPicture) {
    // One row is one effect shown with or without clips, the exact set of sounds at the end of the
    // slide-in, and whether the announcer follows.
    struct Row {
        Effect effect;
        bool clips;
        std::set<std::string> atSlideIn;
        bool announcer;
    };
    // Injury, brutality and substitution clap in both modes, but the announcer follows them only
    // without clips. A given penalty loses both its sounds when clips are shown.
    for (const Row& row :
         {Row{Effect::PENALTYGIVEN, false, {"penalty", "whistle"}, false},
          Row{Effect::PENALTYGIVEN, true, {}, false}, Row{Effect::PENALTYMISS, false, {"miss"}, false},
          Row{Effect::INJURY, false, {"clapping"}, true}, Row{Effect::INJURY, true, {"clapping"}, false},
          Row{Effect::YELLOW, false, {"booing#"}, false}, Row{Effect::YELLOWRED, false, {"booing#"}, false},
          Row{Effect::RED, true, {}, false}, Row{Effect::BRUT, false, {"clapping"}, true},
          Row{Effect::BRUT, true, {"clapping"}, false}, Row{Effect::SUBSTITUTION, false, {"clapping"}, true},
          Row{Effect::SUBSTITUTION, true, {"clapping"}, false}}) {
        SCOPED_TRACE(static_cast<int>(row.effect));
        // An effect of 8 s is left after 3.27 s, so its later steps are still to come. A new
        // overlay for each row keeps them out of the next one.
        overlay->GetSceneObject().Destroy();
        world.Step();
        overlay = platform::Resources::Instantiate(MatchEffectsPresenter::PREFAB, root)
                      ->GetComponent<MatchEffectsPresenter>();
        overlay->ShowMatchEffect(row.clips, Make(row.effect), 8, false);
        world.Advance(0.27);
        // Also stops the sounds, so the later check cannot pick up anything left from the
        // slide-in.
        auto heard = Heard();
        std::set<std::string> expected;
        // The # in the table marks a clip that comes from a list; it is dropped here to get the
        // clip's real name.
        for (auto name : row.atSlideIn)
            expected.insert(name == "booing#" ? "booing" : name);
        EXPECT_EQ(heard, expected);
        // 0.27 + 3.0 = 3.27 s, when the announcer has just started and its one-second clip is
        // still playing. Only the announcer is counted, so other sounds at that moment do not
        // matter.
        world.Advance(3.0);
        EXPECT_EQ(Heard().count("announcer"), row.announcer ? 1u : 0u);
    }
}

// The second yellow has its own picture on the left, while the player on the right takes the pose
// of a sending-off.
TEST_F(MatchEffectsPresenterTest, TheRedCardPosesForYellowRedWithItsOwnPicture) {
    overlay->ShowMatchEffect(false, Make(Effect::YELLOWRED), 5, false);
    EXPECT_EQ(overlay->leftImageComponent->GetSprite(), overlay->spriteCardYellowRed);
    auto* model = overlay->matchEffectAnimatedPlayerCardRight.Get()->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->anim->CurrentState(0), "FP_dissapointment_02");
}

// Each event is told by a drawn picture (a goal's net, a referee's card, a medic's cross), not a flat
// square of one colour: the picture's solid part holds several colours.
TEST_F(MatchEffectsPresenterTest, EachEventShowsADrawnPicture) {
    for (const Effect effect :
         {Effect::GOAL, Effect::PENALTYGIVEN, Effect::PENALTYMISS, Effect::INJURY, Effect::YELLOW,
          Effect::YELLOWRED, Effect::RED, Effect::BRUT, Effect::TACTICSCHANGE}) {
        SCOPED_TRACE(static_cast<int>(effect));
        overlay->GetSceneObject().Destroy();
        world.Step();
        overlay = platform::Resources::Instantiate(MatchEffectsPresenter::PREFAB, root)
                      ->GetComponent<MatchEffectsPresenter>();
        overlay->ShowMatchEffect(false, Make(effect), 8, false);
        // A tactics change has no player and shows its picture in the centre; the other kinds here
        // use the left one.
        auto* image =
            effect == Effect::TACTICSCHANGE ? overlay->centerImageComponent : overlay->leftImageComponent;
        const auto sprite = image->GetSprite();
        // An assertion and not an expectation, because the loop below reads through both pointers.
        ASSERT_TRUE(sprite && sprite->texture);
        std::set<int> colours;
        // Every third pixel in both directions is read, about one in nine. The sprite's rect is
        // added below because a sprite may cover just a part of its texture.
        for (int y = 0; y < static_cast<int>(sprite->Height()); y += 3)
            for (int x = 0; x < static_cast<int>(sprite->Width()); x += 3) {
                const auto c = sprite->texture->GetPixel(static_cast<int>(sprite->rect.x) + x,
                                                         static_cast<int>(sprite->rect.y) + y);
                // Half-transparent edge pixels are left out, as their blends would pass for extra
                // colours. Each channel is cut to 0..7 and the three are packed into one number:
                // (1, 0.5, 0) gives 7 * 64 + 3 * 8 + 0 = 472. Near shades fall together, so slight
                // noise on a flat square does not count as several colours.
                if (c.a > 0.9f)
                    colours.insert(static_cast<int>(c.r * 7) * 64 + static_cast<int>(c.g * 7) * 8 +
                                   static_cast<int>(c.b * 7));
            }
        EXPECT_GE(colours.size(), 4u) << "a flat square";
    }
}

// Two cards slide in at the same scale and then trade weight: the left one shrinks and fades while
// the right one grows, and the arrows appear and move in their own directions.
TEST_F(MatchEffectsPresenterTest, ASubstitutionExchangesTheCardsAndArrows) {
    overlay->ShowMatchEffect(false, Make(Effect::SUBSTITUTION), 6, false);
    ASSERT_NE(LeftAnchor(), nullptr);
    ASSERT_NE(RightAnchor(), nullptr);
    EXPECT_FLOAT_EQ(LeftAnchor()->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(
        overlay->matchEffectAnimatedPlayerCardLeft.Get()->GetSceneObject().GetTransform().Position().x,
        -2000);
    auto* down = overlay->leftHolder->Find("SubArrowDown");
    auto* up = overlay->rightHolder->Find("SubArrowUp");
    ASSERT_TRUE(down && up);
    EXPECT_FLOAT_EQ(down->GetTransform().LocalPosition().y, 40);
    EXPECT_FLOAT_EQ(up->GetTransform().LocalPosition().x, -20);
    // The arrows are in place from the start but invisible until the exchange.
    EXPECT_FLOAT_EQ(down->GetComponent<platform::FadeGroup>()->Alpha(), 0);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(X(LeftAnchor()), -3.65f);
    // 0.3 + 0.25 = 0.55 s, so the shrinking has begun but is far from done. The next check
    // therefore asks only for less than 0.5.
    world.Advance(0.25); // the exchange starts at 0.5 s
    EXPECT_LT(LeftAnchor()->GetTransform().LocalScale().x, 0.5f);
    // 2.15 s in all, past the end of the exchange.
    world.Advance(1.6); // and is done by 2.0 s
    EXPECT_FLOAT_EQ(LeftAnchor()->GetTransform().LocalScale().x, 0.4f);
    EXPECT_FLOAT_EQ(RightAnchor()->GetTransform().LocalScale().x, 0.6f);
    // The left card has moved 0.35 towards the centre, from -3.65 to -3.3.
    EXPECT_FLOAT_EQ(X(LeftAnchor()), -3.3f);
    EXPECT_FLOAT_EQ(X(RightAnchor()), 4.0f);
    EXPECT_FLOAT_EQ(overlay->matchEffectAnimatedPlayerCardLeft.Get()->canvasGroup->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(down->GetComponent<platform::FadeGroup>()->Alpha(), 1);
    // The down arrow has travelled from 40 to -20, so it sinks by 60.
    EXPECT_FLOAT_EQ(down->GetTransform().LocalPosition().y, -20);
    EXPECT_FLOAT_EQ(up->GetTransform().LocalPosition().y, 20);
}

TEST_F(MatchEffectsPresenterTest, ABrutalityHitShowsItsDamageOnTheCard) {
    auto action = Make(Effect::BRUT);
    action.amount = -25;
    overlay->ShowMatchEffect(false, action, 5, false);
    auto* card = overlay->matchEffectAnimatedPlayerCardRight.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->damageNumberLabel->GetText(), "-25%");
    EXPECT_TRUE(card->batteryDamageObj->ActiveSelf());
    // The overlay's pending brutality values must be at rest once the card is set up; left
    // standing, they could put this hit's damage on a later card.
    EXPECT_FALSE(overlay->setBrutality);
    EXPECT_EQ(overlay->brutalityDamage, 0);
}

// The picture passes through: it stops at 0 and leaves at 650. An effect of 3 s ends at 2.5 s, so
// at 2.87 s the slide-out is over too.
TEST_F(MatchEffectsPresenterTest, ATacticsChangeSlidesThroughTheCentreOnlyWithoutClips) {
    overlay->ShowMatchEffect(false, Make(Effect::TACTICSCHANGE, false), 3, false);
    EXPECT_EQ(overlay->centerImageComponent->GetSprite(), overlay->spriteTactics);
    world.Advance(0.27);
    EXPECT_FLOAT_EQ(X(overlay->centerHolder), 0);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    world.Advance(2.6);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(X(overlay->centerHolder), 650);

    // The same overlay is used again, so the first effect's cards and its counted end are cleared
    // first.
    overlay->ClearDummies();
    ends = 0;
    overlay->ShowMatchEffect(true, Make(Effect::TACTICSCHANGE, false), 3, false);
    // Longer than the effect's 3 s, so an end that had been scheduled would have been counted by
    // now.
    world.Advance(4);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(ends, 0);
}

// Kinds without their player, and any action after the match, show nothing and schedule nothing.
TEST_F(MatchEffectsPresenterTest, NothingIsShownWithoutThePlayerOrAfterTheMatch) {
    // Each pair is an action and whether the match has ended. The goal after the match has its
    // players, so there the flag alone keeps it off the screen; SHOTON has them too but is a kind
    // with nothing to show.
    for (auto [action, ended] : {std::pair{Make(Effect::GOAL, false), false},
                                 {Make(Effect::SUBSTITUTION, false), false},
                                 {Make(Effect::GOAL), true},
                                 {Make(Effect::SHOTON), false}}) {
        starts = ends = 0;
        overlay->ShowMatchEffect(false, action, 2, ended);
        // The start is reported even when nothing is shown, and no end follows it. A listener
        // cannot count on the two coming in pairs.
        EXPECT_EQ(starts, 1);
        world.Advance(3);
        EXPECT_EQ(ends, 0);
        EXPECT_FLOAT_EQ(Alpha(), 0);
        EXPECT_FALSE(overlay->hasCardSpawned());
    }
}

TEST_F(MatchEffectsPresenterTest, EndEffectRunsOnceAndTheInstantEndAlwaysReports) {
    overlay->ShowMatchEffect(false, Make(Effect::GOAL), 5, false);
    world.Advance(1);
    overlay->EndEffect();
    overlay->EndEffect();
    EXPECT_EQ(ends, 1);
    // 1 + 4 = 5 s, past the scheduled end at 4.5 s.
    world.Advance(4); // the scheduled end finds the effect ending already
    EXPECT_EQ(ends, 1);
    // Unlike EndEffect, the instant end has no guard against repeats: 1 + 2 calls make 3 reports.
    overlay->EndEffectInstant();
    overlay->EndEffectInstant();
    EXPECT_EQ(ends, 3);
}

// Half a second before a length of 0 is already past, so the end comes at the first step, while
// the holders are still moving in. The cards must be gone all the same.
TEST_F(MatchEffectsPresenterTest, AZeroLengthEffectEndsWhileItSlidesIn) {
    overlay->ShowMatchEffect(false, Make(Effect::GOAL), 0, false);
    world.Step();
    EXPECT_EQ(ends, 1);
    world.Advance(0.3);
    EXPECT_FALSE(overlay->hasCardSpawned());
}

TEST_F(MatchEffectsPresenterTest, AwayFromTheMatchPageTheEndChangesNothingOnScreen) {
    overlay->ShowMatchEffect(false, Make(Effect::GOAL), 5, false);
    world.Advance(0.3);
    pages->ShowPage(PageState::CLUB);
    world.Step();
    overlay->EndEffect();
    // Long enough for a slide-out to have finished, so a holder still at 75 shows that none was
    // started.
    world.Advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(X(overlay->rightHolder), 75);
    EXPECT_TRUE(overlay->hasCardSpawned());
    // The instant end cleans up on any page, so cards left behind by a change of page can still be
    // removed.
    overlay->EndEffectInstant();
    world.Step();
    EXPECT_FALSE(overlay->hasCardSpawned());
}

TEST_F(MatchEffectsPresenterTest, TheCardCamerasGiveUpTheirDepthWhenAModalStartsToShow) {
    overlay->ShowMatchEffect(false, Make(Effect::GOAL), 5, false);
    world.Step();
    auto* card = overlay->matchEffectAnimatedPlayerCardRight.Get();
    ASSERT_TRUE(card->cardCameraAssigner->IsAssigned());
    // Setting a modal clears its per-showing callbacks, not the overlay's standing hook.
    ASSERT_NE(modals->SetModal(ModalType::CONFIRM), nullptr);
    // Counts the modal's own callback, to show that the overlay's hook runs beside it and does not
    // replace it.
    int ownBeforeShow = 0;
    modals->OnBeforeShow = [&] { ++ownBeforeShow; };
    modals->Show();
    EXPECT_FALSE(card->cardCameraAssigner->IsAssigned());
    EXPECT_EQ(ownBeforeShow, 1);
    // Switched off while the next modal is set, it leaves that modal's callbacks alone.
    modals->ForceHide();
    ASSERT_NE(modals->SetModal(ModalType::CONFIRM), nullptr);
    modals->OnBeforeShow = [&] { ++ownBeforeShow; };
    // Switching off must take away the overlay's own hook alone. If it cleared the modal's
    // callback too, the count would stay at 1.
    overlay->SetEnabled(false);
    modals->Show();
    EXPECT_EQ(ownBeforeShow, 2);
}

TEST_F(MatchEffectsPresenterTest, DestroyingTheOverlayTakesItsCardsAlong) {
    overlay->ShowMatchEffect(false, Make(Effect::SUBSTITUTION), 5, false);
    // The handle is copied first, because the overlay must not be read once it is destroyed. The
    // handle itself can still be asked whether its card lives.
    auto left = overlay->matchEffectAnimatedPlayerCardLeft;
    overlay->GetSceneObject().Destroy();
    world.Step(2);
    EXPECT_FALSE(left.Alive());
}

} // namespace
} // namespace Quorvela
