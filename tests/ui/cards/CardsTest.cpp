/*
 * Checks the player card and the blueprint card: which notices, captions and pictures they show,
 * and what a tap on them does. A card is set up through a placer, the world takes a step, and the
 * test then reads the widget's parts. Pictures go through a recording render service, so a test
 * can see what was requested, answer when it chooses and check what was released. Several tests
 * set up the same card twice, because a reused card must not keep anything from the record it
 * showed before.
 */
#include "ui/cards/DNACard_Poolable.h"

#include "session/config/StaffConfig.h"
#include "tests/ui/cards/CardsFixture.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/cards/PlayerCard2DFront.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/scene/OverlayLayers.h"

#include "model/ClubKit.h"
#include "model/DNAInfo.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"

#include "platform/i18n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

// Each call makes a new player with the same id. The club id of 0 is what makes it count as the
// session's own, so tests that need a foreign player change it.
std::shared_ptr<Player> OwnPlayer() {
    auto player = std::make_shared<Player>();
    player->id = 77;
    player->clubID = 0; // the session's club id without a login
    player->status = std::make_shared<Player::Status>();
    player->status->charge = 80;
    return player;
}

std::shared_ptr<PlayerItem> Item(bool canUpgrade) {
    auto item = std::make_shared<PlayerItem>();
    item->CanUpgrade = canUpgrade;
    return item;
}

TEST(PlayerCardNoticesTest, NoticesByClubSlotsItemsAndUpgrade) {
    struct Row {
        const char* name;
        std::int64_t club;
        bool emptyBot;
        int usable, slots, equipped;
        bool upgradeableItem, canUpgrade;
        bool item, dna;
    };
    // The item notice needs a usable item with a slot free, such as 2 equipped in 3 slots, or an
    // equipped item that can be upgraded. With 0 slots even an upgradeable item stays quiet.
    // Another club's player and an empty bot get no notice, whatever else is set.
    const Row rows[] = {
        {"another club", 9, false, 2, 3, 0, true, true, false, false},
        {"empty bot", 0, true, 2, 3, 0, false, true, false, false},
        {"nothing to do", 0, false, 0, 0, 1, true, false, false, false},
        {"dna upgrade", 0, false, 2, 3, 3, true, true, true, true},
        {"free slots and items", 0, false, 2, 3, 2, false, false, true, false},
        {"slots all filled", 0, false, 2, 3, 3, false, false, false, false},
        {"no usable items", 0, false, 0, 3, 1, false, false, false, false},
        {"upgradeable item", 0, false, 0, 3, 1, true, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Player player;
        player.clubID = row.club;
        player.isEmptyBot = row.emptyBot;
        player.PlayerItemsUsable = row.usable;
        player.PlayerItemsAvailableSlots = row.slots;
        // At most the first equipped item is upgradeable, so one such item has to be enough for
        // the notice.
        for (int i = 0; i < row.equipped; ++i)
            player.EquippedPlayerItems.push_back(Item(row.upgradeableItem && i == 0));
        player.can_upgrade = row.canUpgrade;
        // The second argument is the viewer's own club id, which is why the row with club 9 counts
        // as foreign.
        auto notices = PlayerCard2DFront::NoticesFor(player, 0);
        EXPECT_EQ(notices.item, row.item);
        EXPECT_EQ(notices.dna, row.dna);
    }
}

class PlayerCardTest : public CardsFixture {
protected:
    // Each call makes a placer of its own, so two calls give two cards. Tests about reuse keep a
    // placer and call its Setup directly.
    PlayerCard2D_Poolable* Show(std::shared_ptr<Player> player) {
        auto* placer = MakePlacer<PPPlayerCard2D>("Card", {260, 360});
        EXPECT_NE(placer->Setup(player), nullptr);
        world.Step();
        return placer->PlacedPrefab();
    }
    // A null object counts as inactive, so a false result does not prove that the part exists.
    static bool Active(platform::SceneObject* o) { return o && o->ActiveSelf(); }
};

TEST_F(PlayerCardTest, LockedSlotShowsTheLockAndRequestsNoPicture) {
    auto* card = Show(Player::GetLockedBot());
    auto* front = card->playerCard2DFront;
    EXPECT_TRUE(Active(front->lockedPlayerGraphics));
    EXPECT_FALSE(Active(&front->labelSkillCircleCenter->GetSceneObject()));
    EXPECT_EQ(photos->Count(), 0u);
}

TEST_F(PlayerCardTest, TappingALockedSlotShowsTheRobotConstructorsMessage) {
    OverlayLayers layers{platform::SceneObject::Create("Overlays")};
    // The feedback layer is built before the tap, as the locked card's message needs an overlay to
    // appear on.
    layers.BuildCameras();
    layers.BuildFeedback();
    world.Step();
    auto* card = Show(Player::GetLockedBot());
    card->GetSceneObject().GetComponent<platform::Button>()->Click();
    auto* overlay = layers.feedback;
    ASSERT_TRUE(overlay->ModalIsVisible());
    auto& t = platform::Localization::Instance();
    EXPECT_EQ(overlay->labelStaffText->GetText(), t.TranslateOrEmpty("Staff/Staff_modals/locked_bots"));
    EXPECT_EQ(overlay->buttonStaffConfirm->buttonLabel->GetText(), t.TranslateOrEmpty("Misc/Buttons/Okay"));
    // The robot constructor, or the president while none is hired.
    EXPECT_EQ(overlay->labelStaffTitle->GetText(),
              StaffConfig::GetStaffTitle(static_cast<int>(StaffType::ROBOT_CONSTRUCTOR), true));
    // The first message has to be gone before the own player's card is tapped, or the visibility
    // check after it would see the old one.
    overlay->Hide();
    world.Advance(0.5);
    Show(OwnPlayer())->GetSceneObject().GetComponent<platform::Button>()->Click();
    EXPECT_FALSE(overlay->ModalIsVisible());
    // An own player's tap asks for the 3D card, which this world does not build.
    EXPECT_TRUE(world.Logged("3D card template PlayerCard/PlayerCard3D is missing"));
    EXPECT_TRUE(world.Logged("no template at \"PlayerCard/PlayerCard3D\""));
}

TEST_F(PlayerCardTest, OwnPlayerIsRenderedAtFiveHundredTwelve) {
    auto player = OwnPlayer();
    auto* card = Show(player);
    EXPECT_EQ(card->PlayerID(), 77);
    ASSERT_EQ(photos->Count(), 1u);
    EXPECT_EQ(photos->Last().request.renderSize, 512);
    EXPECT_EQ(photos->Last().request.player.get(), player.get());
    // `next` holds the number of the latest request, so this answers the one the card has just
    // made. The texture is read after the answer has come in.
    photos->Answer(photos->next);
    EXPECT_NE(card->playerCard2DFront->playerPicture->GetTexture(), nullptr);
}

TEST_F(PlayerCardTest, DnaUpgradeRaisesArrowsAndHidesTheItemNotice) {
    auto player = OwnPlayer();
    player->can_upgrade = true;
    player->PlayerItemsUsable = 2;
    player->PlayerItemsAvailableSlots = 3;
    // One upgradeable item and two free slots would earn the item notice on their own. It stays
    // hidden below because the DNA upgrade takes its place on the card.
    player->EquippedPlayerItems = {Item(true)};
    auto* front = Show(player)->playerCard2DFront;
    EXPECT_TRUE(Active(&front->notificationDNAUpgrade->GetSceneObject()));
    EXPECT_FALSE(Active(front->notificationItemUpgradeBG));
    EXPECT_TRUE(Active(front->notificationArrowsAndGlowObj));
    float startY = front->notificationArrows[0]->GetTransform().LocalPosition().y;
    EXPECT_NEAR(startY, PlayerCard2DFront::ARROW_START_Y, 1.0f);
    world.Advance(1.0);
    EXPECT_GT(front->notificationArrows[0]->GetTransform().LocalPosition().y, startY);
    EXPECT_GT(front->notifCanvasGroups[0]->Alpha(), 0);
    // The second arrow starts 0.8 s later than the first.
    EXPECT_LT(front->notificationArrows[1]->GetTransform().LocalPosition().y,
              front->notificationArrows[0]->GetTransform().LocalPosition().y);
}

TEST_F(PlayerCardTest, FreeSlotsWithItemsShowTheOrangeGlowWithoutArrows) {
    auto player = OwnPlayer();
    player->PlayerItemsUsable = 2;
    player->PlayerItemsAvailableSlots = 3;
    // Two plain items in three slots leave one free, and usable items are waiting, so the item
    // notice is due without any upgrade.
    player->EquippedPlayerItems = {Item(false), Item(false)};
    auto* front = Show(player)->playerCard2DFront;
    EXPECT_TRUE(Active(front->notificationItemUpgradeBG));
    EXPECT_TRUE(Active(front->orangGlowObj));
    EXPECT_FALSE(Active(&front->notificationDNAUpgrade->GetSceneObject()));
    world.Advance(1.0);
    // In the DNA test an arrow is visible after the same second, so an alpha of 0 here means that
    // the arrows are not running.
    EXPECT_FLOAT_EQ(front->notifCanvasGroups[0]->Alpha(), 0);
}

TEST_F(PlayerCardTest, ScoutedAndForeignPlayersGetNoNotices) {
    auto scouted = OwnPlayer();
    scouted->can_upgrade = true;
    // This player belongs to the own club and could be upgraded; the scouting data alone keeps the
    // notice away.
    scouted->ScoutingData = std::make_shared<Player::Scouting>();
    auto* placer = MakePlacer<PPPlayerCard2D>("Card", {260, 360});
    placer->Setup(scouted);
    auto* front = placer->PlacedPrefab()->playerCard2DFront;
    EXPECT_FALSE(Active(&front->notificationDNAUpgrade->GetSceneObject()));
    // The same card reused for another club's player keeps nothing of an earlier own player.
    auto own = OwnPlayer();
    own->can_upgrade = true;
    placer->Setup(own);
    // The notice has to be up at this point, otherwise the checks on the foreign player would pass
    // without anything having been cleared.
    EXPECT_TRUE(Active(&front->notificationDNAUpgrade->GetSceneObject()));
    auto foreign = OwnPlayer();
    foreign->clubID = 12;
    foreign->can_upgrade = true;
    placer->Setup(foreign);
    EXPECT_FALSE(Active(&front->notificationDNAUpgrade->GetSceneObject()));
    EXPECT_FALSE(Active(front->notificationArrowsAndGlowObj));
}

TEST_F(PlayerCardTest, ReuseReleasesThePreviousPicture) {
    auto* placer = MakePlacer<PPPlayerCard2D>("Card", {260, 360});
    placer->Setup(OwnPlayer());
    // The first request's number is saved because the second Setup moves `next` on. The card holds
    // one picture at a time: the old one is given back and the new one stays held.
    auto first = photos->next;
    photos->Answer(first);
    placer->Setup(OwnPlayer());
    photos->Answer(photos->next);
    EXPECT_TRUE(photos->calls[first].released);
    EXPECT_FALSE(photos->calls[photos->next].released);
}

// The holder owns the record, and the returned pointer is good only as long as something keeps
// that record alive.
DNAInfo* CachedRecord(std::shared_ptr<DNAInfo>& holder) {
    holder = std::make_shared<DNAInfo>();
    holder->Names = std::make_shared<Player::Names>();
    holder->Names->fullName = "Vex Holloway";
    holder->Names->name = "Vex";
    holder->Rarity = RarityConfig::Rarity::LEGENDARY;
    // The sign and the size are shown apart: -4 appears as the protection icon with a caption of
    // "4".
    holder->Personality = Player::PersonalityInfo::FromSigned(-4);
    holder->Appearance = std::make_shared<PlayerAppearance>();
    holder->Appearance->robotType = RobotType::ROBOT_TIER_TWO;
    holder->IsGoalKeeper = true;
    // The three best values, 9, 7 and 5, are not the first three. Taking them by position would
    // give 9, 2 and 7, and the third bar would fill three squares instead of two.
    holder->SkillsArray = {9, 2, 7, 3, 1, 1, 5, 0};
    holder->SkillSet = DNAInfo::SkillSetFrom(holder->SkillsArray);
    holder->Available = 3;
    return holder.get();
}

class DNACardTest : public CardsFixture {
protected:
    DNACard_Poolable* Show(std::shared_ptr<DNAInfo> dna, bool incognito) {
        // One placer serves the whole test, so a second call updates the same card, and a pointer
        // from the first call still shows the new state.
        if (!placer)
            placer = MakePlacer<PPDNACard>("DNA", {400, 520});
        EXPECT_NE(placer->Setup(std::move(dna), incognito), nullptr);
        world.Step();
        return placer->PlacedPrefab();
    }
    static bool Shown(platform::Component* c) { return c->GetSceneObject().ActiveSelf(); }
    // Counts whole squares from the bar's width and cuts off any fraction. The half square is a
    // separate part, and a hidden bar counts as 0 whatever width it has left.
    static int FilledSquares(ProgressSquares* bar) {
        auto* rect = bar->filledSquares->GetRectTransform();
        return Shown(bar->filledSquares) ? static_cast<int>(rect->SizeDelta().x / ProgressSquares::SIZE_X)
                                         : 0;
    }
    PPDNACard* placer = nullptr;
};

TEST_F(DNACardTest, KnownBlueprintRendersFromACopyOfItsLook) {
    std::shared_ptr<DNAInfo> dna;
    CachedRecord(dna);
    std::shared_ptr<DNAInfo> clicked;
    auto* card = Show(dna, false);
    card->OnDNACardClick = [&](std::shared_ptr<DNAInfo> info) { clicked = info; };
    EXPECT_EQ(card->labelName->GetText(), "Vex Holloway");
    EXPECT_EQ(card->labelOwned->GetText(), "3");
    EXPECT_TRUE(Shown(card->labelOwned));
    EXPECT_TRUE(Shown(card->labelAlignment));
    EXPECT_EQ(card->labelAlignment->GetText(), "4");
    EXPECT_EQ(card->imageAlignment->GetSprite(), card->config.protectionIcon);
    EXPECT_EQ(card->imageRarityHeader->GetSprite(), card->config.headerLegendary);
    EXPECT_FLOAT_EQ(card->canvasGroup->Alpha(), 1);
    ASSERT_EQ(photos->Count(), 1u);
    const auto& request = photos->Last().request;
    EXPECT_EQ(request.player->appearance->robotType, RobotType::ROBOT_TIER_SEVEN);
    EXPECT_TRUE(request.player->isGoalkeeper);
    // The picture is requested with tier seven while the record keeps tier two. The look is
    // therefore changed on a copy; changing the shared record would alter the blueprint for its
    // other users.
    EXPECT_EQ(dna->Appearance->robotType, RobotType::ROBOT_TIER_TWO);
    EXPECT_NE(request.player->appearance.get(), dna->Appearance.get());
    // Skills 9, 7 and 5 halved: four and a half, three and a half, two and a half squares.
    EXPECT_EQ(FilledSquares(card->progress1), 4);
    EXPECT_TRUE(Shown(card->progress1->halfSquare));
    EXPECT_EQ(FilledSquares(card->progress3), 2);
    card->GetSceneObject().GetComponent<platform::Button>()->Click();
    EXPECT_EQ(clicked, dna);
}

// A strand without a kit of its own is photographed in the club's kit, not the white of no kit; one with
// a kit keeps it.
TEST(DNACardFaceTest, AStrandWithoutAKitWearsTheClubsKit) {
    const auto clubKit = std::make_shared<ClubKit>();
    // The kit source is a static shared with other tests, so it is saved here and put back at the
    // end. The checks in between use EXPECT, since a failing ASSERT would return before that.
    const auto saved = PlayerAppearance::OwnClubKit;
    PlayerAppearance::OwnClubKit = [clubKit] { return clubKit; };
    DNAInfo bare;
    EXPECT_EQ(DNACard_Poolable::FacePlayerFor(bare)->appearance->kit, clubKit);
    DNAInfo dressed;
    dressed.Appearance = std::make_shared<PlayerAppearance>();
    dressed.Appearance->kit = std::make_shared<ClubKit>();
    EXPECT_EQ(DNACard_Poolable::FacePlayerFor(dressed)->appearance->kit, dressed.Appearance->kit);
    PlayerAppearance::OwnClubKit = saved;
}

TEST_F(DNACardTest, IncognitoCardIsGreyedNamelessAndDoesNotReact) {
    std::shared_ptr<DNAInfo> dna;
    CachedRecord(dna);
    int clicks = 0;
    auto* card = Show(dna, true);
    card->OnDNACardClick = [&](std::shared_ptr<DNAInfo>) { ++clicks; };
    EXPECT_FLOAT_EQ(card->canvasGroup->Alpha(), DNACard_Poolable::INCOGNITO_ALPHA_VAL);
    EXPECT_EQ(card->labelName->GetText(),
              platform::Localization::Instance().TranslateOrEmpty("Players/Unknown"));
    // The lookup gives empty text for an unknown term, so the comparison above could pass with
    // both sides empty. This check rules that out.
    EXPECT_NE(card->labelName->GetText(), "");
    EXPECT_FALSE(Shown(card->imageAlignment));
    EXPECT_FALSE(Shown(card->labelStat1));
    EXPECT_FALSE(Shown(card->labelOwned));
    EXPECT_TRUE(Shown(card->imageIncognito));
    // The bars still show the real strengths, 9 halved to four whole squares, although the
    // captions next to them are hidden.
    EXPECT_EQ(FilledSquares(card->progress1), 4);
    EXPECT_EQ(photos->Count(), 0u);
    EXPECT_FALSE(card->buttonClickBehaviour->isInteractable);
    TapAt(kCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(DNACardTest, OwnedBeforeMarksTheCardOnlyOnTheDiscoveriesPage) {
    std::shared_ptr<DNAInfo> dna;
    CachedRecord(dna);
    dna->OwnedHistory = true;
    auto* card = Show(dna, false);
    EXPECT_FALSE(card->foundIcon->ActiveSelf());
    // The page is read during Setup, so it is changed before the card is shown again. Having owned
    // the strand earlier marks the card on this page but not on the one before.
    pages->MutableCurrentPageInfo().PageState = PageState::PLAYERS_DISCOVERIES;
    Show(dna, false);
    EXPECT_TRUE(card->foundIcon->ActiveSelf());
    // A new strand is marked on another page as well, and the ownership history is cleared so that
    // it cannot be the cause.
    dna->IsNew = true;
    dna->OwnedHistory = false;
    pages->MutableCurrentPageInfo().PageState = PageState::MANAGER_HUB;
    Show(dna, false);
    EXPECT_TRUE(card->foundIcon->ActiveSelf());
}

TEST_F(DNACardTest, BlueprintWithoutSkillsOrPersonalityStillShows) {
    auto dna = std::make_shared<DNAInfo>();
    // 12 stands for a rarity without a header of its own, and the card falls back on the common
    // header. The missing skills and personality hide their parts instead of stopping the Setup.
    dna->Rarity = static_cast<RarityConfig::Rarity>(12);
    auto* card = Show(dna, false);
    EXPECT_EQ(card->imageRarityHeader->GetSprite(), card->config.headerCommon);
    EXPECT_FALSE(Shown(card->labelStat1));
    EXPECT_EQ(FilledSquares(card->progress2), 0);
    EXPECT_FALSE(Shown(card->imageAlignment));
}

} // namespace
} // namespace Quorvela
