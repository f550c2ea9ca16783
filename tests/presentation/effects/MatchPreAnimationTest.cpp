// The pre-match intro on the fake clock: the reputation check, the yellow label of the user's side, the
// forfeit, the fly-in and the end in both modes, the intro-clip flow and the atmosphere's fade-out.
#include "presentation/effects/MatchPreAnimation.h"

#include "match/before/MatchField.h"
#include "match/controller/MatchController.h"
#include "model/Club.h"
#include "model/MatchClub.h"
#include "model/User.h"
#include "session/DataManager.h"
#include "tests/ui/modals/OverlayScene.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ReputationIcon_Poolable.h"
#include "ui/navigation/SlideSwipeInput.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvela {
namespace {

using RunType = MatchControllerData::MatchRunningType;
using platform::SceneObject;

// The world rank is ten times the id, so club 1 must show "10". The manager's name carries tags on
// purpose, to show that they come out as plain text in a rich-text label.
std::shared_ptr<MatchClub> MakeClub(std::int64_t id, int franchise, std::int64_t user, int reputation) {
    auto club = std::make_shared<MatchClub>();
    club->ID = id;
    club->FranchiseID = franchise;
    club->UserID = user;
    club->managerReputationLevel = reputation;
    club->ManagerName = "Manager <b>" + std::to_string(id) + "</b>";
    club->ranks = std::make_shared<Club::Rank>();
    club->ranks->world = static_cast<int>(id) * 10;
    club->Strengths = std::make_shared<Club::ClubStrength>();
    club->Strengths->Attacking = 61;
    return club;
}

// The intro is built once for each test and Setup may run on it several times, so tests that loop
// over cases first undo what the last case left behind.
class MatchPreAnimationTest : public testing_overlays::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        // The signed-in user is 77; clubs made with that user id count as the user's own side.
        auto user = std::make_shared<User>();
        user->id = 77;
        DataManager::Instance().SetUser(user);
        controller = SceneObject::Create("MatchPage", root)->AddComponent<MatchController>();
        controller->matchTypeAndDescription = "League - Round 3";
        intro = MatchPreAnimation::Build(root);
        intro->GetSceneObject().SetActive(true);
        // Read before any Setup, which moves the logos out to the sides at once. Read later, these
        // would no longer be the rest places that the end of the intro is measured against.
        restHome = intro->logoHome->GetTransform().LocalPosition();
        versusAt = intro->versus->GetTransform().LocalPosition();
        // Five distinct clips of 20 s, longer than any fade.
        for (int i = 0; i < 5; ++i)
            atmosphere.push_back(std::make_shared<platform::AudioClip>(
                "atmosphere" + std::to_string(i), "", platform::AudioFileInfo{8000, 1, 8000 * 20}));
        // The fixture keeps the same list, so a channel can be matched to an index by comparing
        // clip pointers.
        sound->soundConfig.matchNoChanceAtmosphere.clips = atmosphere;
    }
    void Start(const std::shared_ptr<MatchClub>& home, const std::shared_ptr<MatchClub>& away,
               bool introMode) {
        intro->Setup(home, away, controller, introMode);
    }
    // The volume of the channel playing atmosphere clip i; -1 when none plays it.
    float AtmosphereVolume(std::size_t i) const {
        for (const auto& source : sound->soundSources)
            if (source->IsPlaying() && source->Clip() == atmosphere[i])
                return source->Volume();
        // Below any real volume, so a check for less than 0 means "not playing" and one for more
        // than 0 means "playing and audible".
        return -1;
    }
    platform::Color LabelColour(platform::Text* label) const { return label->GetColor(); }

    MatchController* controller = nullptr;
    MatchPreAnimation* intro = nullptr;
    platform::Vec3 restHome{}, versusAt{};
    std::vector<std::shared_ptr<platform::AudioClip>> atmosphere;
};

// Both ends of the range are allowed. One side out of range, such as home 5 and away 21, hides the
// icons of both sides.
TEST_F(MatchPreAnimationTest, ReputationOutsideZeroToTwentyHidesAllFourIcons) {
    struct Case {
        int home, away;
        bool shown;
    };
    for (const Case& c : {Case{0, 20, true}, Case{-1, 5, false}, Case{5, 21, false}, Case{20, 0, true}}) {
        // Switched on before each case, so a case that expects them hidden cannot pass on the
        // state the last one left.
        for (auto* icon : {intro->homeReputationIcon, intro->awayReputationIcon,
                           intro->homeReputationIconUnderLogo, intro->awayReputationIconUnderLogo})
            icon->GetSceneObject().SetActive(true);
        Start(MakeClub(1, 1, 1, c.home), MakeClub(2, 2, 2, c.away), false);
        for (auto* icon : {intro->homeReputationIcon, intro->awayReputationIcon,
                           intro->homeReputationIconUnderLogo, intro->awayReputationIconUnderLogo})
            EXPECT_EQ(icon->GetSceneObject().ActiveSelf(), c.shown) << c.home << " " << c.away;
        const std::string line =
            "Wrong manager reputation level. Expected value are 0-20. Actual value is Home: " +
            std::to_string(c.home) + " Away: " + std::to_string(c.away);
        // The line holds both levels and so differs from case to case; an earlier case's log entry
        // cannot satisfy a later check.
        EXPECT_EQ(world.Logged(line), !c.shown) << line;
    }
}

// Yellow tells the user's club from another of the same franchise. With different franchises
// nothing is coloured, even when one club is the user's.
TEST_F(MatchPreAnimationTest, OnlyTheUsersSideOfOneFranchiseTurnsYellow) {
    const auto yellow = UIColorPresets::ToColor(UIColorPresets::GetColor(ColorPresets::YELLOW));
    struct Case {
        const char* what;
        int homeFranchise, awayFranchise;
        std::int64_t homeUser, awayUser;
        bool homeYellow, awayYellow;
    };
    // When both clubs belong to the user, home is tested first and just that side turns yellow.
    const Case cases[] = {
        {"home is the user's", 4, 4, 77, 78, true, false},
        {"away is the user's", 4, 4, 78, 77, false, true},
        {"both the user's: home first", 4, 4, 77, 77, true, false},
        {"neither the user's", 4, 4, 78, 79, false, false},
        {"other franchises", 4, 5, 77, 78, false, false},
    };
    for (const auto& c : cases) {
        // Back to white first, or a yellow from the previous case would be read as this one's.
        intro->homeManagerLabel->SetColor({1, 1, 1, 1});
        intro->awayManagerLabel->SetColor({1, 1, 1, 1});
        Start(MakeClub(1, c.homeFranchise, c.homeUser, 3), MakeClub(2, c.awayFranchise, c.awayUser, 3),
              false);
        EXPECT_EQ(LabelColour(intro->homeManagerLabel) == yellow, c.homeYellow) << c.what;
        EXPECT_EQ(LabelColour(intro->awayManagerLabel) == yellow, c.awayYellow) << c.what;
    }
    // Outside text is escaped before it goes into rich text.
    EXPECT_EQ(intro->homeManagerLabel->GetText(), platform::RichText::Escape("Manager <b>1</b>"));
}

// The logos start at 1000 to the side at four times their size and rest at 320 beside the versus
// sign. Ending takes up to 0.7 s, brings them back to their rest places and small scale, and then
// reports.
TEST_F(MatchPreAnimationTest, TheLogosFlyInAndReturnToRestWhenTheIntroEnds) {
    Start(MakeClub(1, 1, 1, 3), MakeClub(2, 2, 2, 3), false);
    EXPECT_TRUE(swipe->GetBlockSliding());
    EXPECT_FLOAT_EQ(intro->logoHome->GetTransform().LocalPosition().x, -1000);
    EXPECT_FLOAT_EQ(intro->logoHome->GetTransform().LocalScale().x, 4);
    EXPECT_EQ(intro->matchTypeLabel->GetText(), "League - Round 3");
    world.Advance(0.5);
    EXPECT_FALSE(intro->canvasGroupPrepareMatch->GetSceneObject().ActiveSelf())
        << "the preparing line is gone";
    // 0.5 + 2.1 = 2.6 s, when the fly-in is over.
    world.Advance(2.1);
    EXPECT_NEAR(intro->logoHome->GetTransform().LocalPosition().x, -320, 0.5);
    EXPECT_NEAR(intro->logoAway->GetTransform().LocalPosition().x, 320, 0.5);
    EXPECT_NEAR(intro->versus->GetTransform().LocalScale().x, 2.2f, 0.01);
    EXPECT_NEAR(intro->labelCanvasGroup->Alpha(), 1, 0.01);

    int completed = 0;
    intro->EndAnimation([&] { ++completed; });
    // The versus sign springs past nothing on its way out (ease-out-elastic).
    world.Advance(0.05);
    // The sign shrinks towards 0, so an overshoot shows as a negative scale.
    EXPECT_LT(intro->versus->GetTransform().LocalScale().x, 0);
    // 0.05 + 0.65 = 0.7 s: the callback has run, and page sliding, blocked since Setup, is free
    // again.
    world.Advance(0.65);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(swipe->GetBlockSliding());
    EXPECT_FALSE(intro->versus->ActiveSelf());
    EXPECT_NEAR(intro->logoHome->GetTransform().LocalPosition().x, restHome.x, 0.5);
    EXPECT_NEAR(intro->logoHome->GetTransform().LocalScale().x, MatchPreAnimation::LOGO_SCALE_SMALL, 0.01);
    // A second end repeats from where it is; the versus sign, once gone, is left alone.
    intro->EndAnimation([&] { ++completed; });
    world.Advance(0.7);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(intro->versus->ActiveSelf());
}

// In this mode the logos still return to rest, but the callback is never called and sliding stays
// blocked. A caller cannot wait for the callback here.
TEST_F(MatchPreAnimationTest, InIntroModeTheEndNeitherCompletesNorUnblocks) {
    Start(MakeClub(1, 1, 1, 3), MakeClub(2, 2, 2, 3), true);
    world.Advance(2.6);
    // Further out than the 320 of the other mode.
    EXPECT_NEAR(intro->logoHome->GetTransform().LocalPosition().x, -380, 0.5);
    EXPECT_EQ(intro->labelClubRankHome->GetText(), "10");
    // Hidden by a scale of 0, not by switching the object off.
    EXPECT_EQ(intro->homeLevelObj->GetSceneObject().GetTransform().LocalScale().x, 0);
    int completed = 0;
    intro->EndAnimation([&] { ++completed; });
    // Longer than the 0.7 s after which the other mode reports, so a callback would have come by
    // now.
    world.Advance(1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(swipe->GetBlockSliding());
    EXPECT_NEAR(intro->logoHome->GetTransform().LocalPosition().x, restHome.x, 0.5);
    EXPECT_NEAR(intro->logoHome->GetTransform().LocalScale().x, MatchPreAnimation::LOGO_SCALE_SMALL, 0.01);
}

TEST_F(MatchPreAnimationTest, AForfeitKeepsTheVersusSignHidden) {
    // Set before Start, since the intro learns of a forfeit from the controller and not from the
    // clubs.
    controller->forfeit = true;
    Start(MakeClub(1, 1, 1, 3), MakeClub(2, 2, 2, 3), false);
    world.Advance(2);
    EXPECT_FALSE(intro->versus->ActiveSelf());
}

// The flow starts once the fly-in is done. Manager panels come in first and leave again, the
// tactics panels follow, and by 9 s those have left too.
TEST_F(MatchPreAnimationTest, TheIntroClipFlowPutsTheVersusSign440DownAndRunsThePanels) {
    Start(MakeClub(1, 1, 1, 3), MakeClub(2, 2, 2, 3), true);
    world.Advance(2.7);
    intro->StartIntroAnimationFlow();
    // Measured from the rest place recorded in SetUp, not from an absolute height.
    EXPECT_NEAR(intro->versus->GetTransform().LocalPosition().y, versusAt.y - 440, 0.01);
    // Asserted because the first field is read by index on the next line.
    ASSERT_EQ(intro->Fields().size(), 2u);
    EXPECT_NEAR(intro->Fields()[0]->GetSceneObject().GetTransform().LocalScale().x, 0.55f, 0.001);
    EXPECT_FALSE(intro->homeReputationIconUnderLogo->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(intro->objManagerInfoHome->ActiveSelf());
    // By now the versus sign has shrunk from its grown size to 0.7 and the logos have moved
    // outwards to make room for the manager panels.
    world.Advance(1.5);
    EXPECT_NEAR(intro->versus->GetTransform().LocalScale().x, 0.7f, 0.01);
    EXPECT_NEAR(intro->objManagerInfoHome->GetTransform().LocalPosition().x, -280, 0.5);
    EXPECT_NEAR(intro->logoAway->GetTransform().LocalPosition().x, 560, 0.5);
    // 1000 to the side is off the page, where panels go when they leave.
    world.Advance(3.5); // 5 s: the manager panel has left, the tactics panel is in
    EXPECT_NEAR(intro->objManagerInfoHome->GetTransform().LocalPosition().x, -1000, 0.5);
    EXPECT_NEAR(intro->objTacticsHome->GetTransform().LocalPosition().x, -415, 0.5);
    world.Advance(4); // 9 s
    EXPECT_NEAR(intro->objTacticsAway->GetTransform().LocalPosition().x, 1000, 0.5);
}

// Either condition is enough for the later fade: the tutorial's running type, or match type "l" in
// a live match.
TEST_F(MatchPreAnimationTest, TheAtmosphereFadesLaterInTheTutorialAndLeagueMatches) {
    struct Case {
        RunType type;
        const char* matchType;
        float fadeAfter;
    };
    for (const Case& c : {Case{RunType::LIVEMATCH, "c", 3}, Case{RunType::TUTORIALMATCH, "c", 5.5f},
                          Case{RunType::LIVEMATCH, "l", 5.5f}}) {
        // The clips last 20 s, so those of the previous case would still be playing and could be
        // taken for this one's.
        for (const auto& source : sound->soundSources)
            source->Stop();
        controller->matchRunningType = c.type;
        controller->matchType = c.matchType;
        Start(MakeClub(1, 1, 1, 3), MakeClub(2, 2, 2, 3), false);
        world.Advance(1.1);
        for (std::size_t clip : {1, 3, 4})
            EXPECT_GT(AtmosphereVolume(clip), 0) << c.matchType << clip;
        EXPECT_LT(AtmosphereVolume(0), 0) << "clips 0 and 2 are not played";
        // The reference volume is taken at 1.1 s, and the waits below are counted from there. With
        // fadeAfter 3 the volume is still full at 1.1 + 2.8 = 3.9 s and lower at 4.9 s; with 5.5
        // the two moments are 6.4 s and 7.4 s.
        const float full = AtmosphereVolume(1);
        world.Advance(c.fadeAfter - 0.2);
        EXPECT_FLOAT_EQ(AtmosphereVolume(1), full) << c.matchType;
        world.Advance(1);
        EXPECT_LT(AtmosphereVolume(1), full) << c.matchType;
        world.Advance(3);
    }
}

} // namespace
} // namespace Quorvela
