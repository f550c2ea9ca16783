/*
 * Checks the bonus offer modal and the free offers slide through what a player would see and
 * trigger. Tests of the modal open it with a simulated engagement answer, step the test world past
 * the fade, then press, dismiss, replace or wait. The outcome is read from the current modal, the
 * forced alerts and the recorded screen switches. Alerts and switches outlive a single offer, so
 * loops that open several must clear them in between.
 */
#include "shop/offers/GameOffers_Modal.h"
#include "shop/offers/Offers_Slide.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Quorvela;
using platform::Json;
using Alert = Alerts::AlertType;

namespace {

// A failed ASSERT leaves this helper but not the test that called it, so the caller carries on
// without the click.
void Press(ButtonClickBehaviour* behaviour) {
    ASSERT_NE(behaviour, nullptr);
    behaviour->GetSceneObject().GetComponent<platform::Button>()->Click();
}

// The login is done before the session's creation date is moved thirty days back from the current
// time, so each test starts with an account of that age.
struct GameOffersModalTest : core_test::ScreensTest {
    GameOffersModalTest() {
        WidgetTemplates::RegisterAll();
        shop_test::UseBonusOfferModal(*screens);
        LogIn();
        Session().SetCreatedDate(DateAndTimeHelper::CurrentDateTimeInSeconds() -
                                 30 * DateAndTimeHelper::DAY_IN_SECONDS);
    }
    // Opens the offer as the engagement service's answer does, and lets it fade in.
    GameOffers_Modal* Offer(const std::string& type, std::optional<double> expiresIn = 3600) {
        Json offer{{"type", type}};
        // With no value the key is left out altogether, which is a different message from an
        // expiry of 0. The countdown test sends both.
        if (expiresIn)
            offer["expires_in"] = *expiresIn;
        DeltaDNAEngageHelper::CheckEngagement(
            "squad", Json{{"parameters", {{"action", "bonus_offer"}, {"offer", offer}}}});
        // This half second also counts against the offer's time: an offer of 90 seconds has about
        // 89.5 left when the caller gets it.
        world.Advance(0.5);
        // The cast gives null both when no modal is open and when the open one is of another
        // class, so null alone doesn't prove that the screen is clear.
        return dynamic_cast<GameOffers_Modal*>(ModalManager::Instance()->CurrentModal());
    }
    // The modal must not be null, and its button must already have its prefab placed, since the
    // click goes to the prefab's behaviour.
    void ShowMore(GameOffers_Modal* modal) {
        ASSERT_NE(modal->showMoreButton->PlacedPrefab(), nullptr);
        Press(modal->showMoreButton->PlacedPrefab()->clickBehaviour);
        world.Advance(0.5);
    }
    // Covers the four alerts that the offer table uses; the two DNA offers share one. An offer
    // with a new alert needs it added here, or its absence would go unchecked.
    static bool AnyAlert() {
        for (auto alert : {Alert::PLAYER_ITEMS, Alert::DNA_MARKET, Alert::MATCH_CARDS, Alert::SCOUTING})
            if (Alerts::ForcedAlertExist(alert))
                return true;
        return false;
    }
};

TEST_F(GameOffersModalTest, EachKindShowsItsHeaderArtPageAndAlert) {
    const struct {
        const char* type;
        const char* header;
        // Picks which of the modal's own two sprites is expected: true for dnaArt, false for
        // transferArt.
        bool dnaArt;
        PageState page;
        Alert alert;
    } rows[] = {
        {"items_discount", "Push/offer_itemsdiscount", false, PageState::PLAYERS_PLAYER_ITEMS,
         Alert::PLAYER_ITEMS},
        {"dna_discount", "Push/offer_dnamarketdiscount", true, PageState::RESEARCH_DNA_MARKET,
         Alert::DNA_MARKET},
        {"dna_boost", "Push/offer_dnamarketboosted", true, PageState::RESEARCH_DNA_MARKET, Alert::DNA_MARKET},
        {"matchcards_upgrade", "Push/offer_matchcarddiscount", false, PageState::MATCHES_MATCH_CARDS,
         Alert::MATCH_CARDS},
        {"transfer_discount", "Push/offer_transfermarketdiscount", false, PageState::PLAYERS_SCOUTING,
         Alert::SCOUTING},
    };
    // Each kind is opened twice, once to be dismissed and once to be followed, because the two
    // ways out must leave opposite alert states.
    for (const auto& row : rows) {
        auto* modal = Offer(row.type);
        ASSERT_NE(modal, nullptr) << row.type;
        EXPECT_EQ(modal->headerLabel->GetText(), row.header);
        EXPECT_EQ(modal->backgroundArtHolder->GetSprite(), row.dnaArt ? modal->dnaArt : modal->transferArt)
            << row.type;
        EXPECT_EQ(modal->expiresInLabel->GetText(), "Game/Shop/Expires in");
        EXPECT_EQ(modal->showMoreButton->PlacedPrefab()->buttonLabel->GetText(), "Misc/Buttons/Show More");

        // Dismissed: the feature's alert stays on.
        ModalManager::Instance()->CloseButtonClicked();
        world.Advance(0.5);
        EXPECT_FALSE(ModalManager::CurrentType()) << row.type;
        EXPECT_TRUE(Alerts::ForcedAlertExist(row.alert)) << row.type;
        // Without this removal the alert from the dismissal would still be set and AnyAlert would
        // fail after "Show More".
        Alerts::ForcedAlertRemove(row.alert);

        // "Show More": the feature's page on its first slide, and no alert.
        screens->switches.clear();
        ShowMore(Offer(row.type));
        // Has to be an ASSERT, as the next lines index the first entry. The exact count also
        // catches a press that switches twice.
        ASSERT_EQ(screens->switches.size(), 1u) << row.type;
        EXPECT_EQ(screens->switches[0].state, row.page);
        EXPECT_EQ(screens->switches[0].startAtSlide, 0);
        EXPECT_TRUE(screens->switches[0].addHistory);
        EXPECT_FALSE(ModalManager::CurrentType()) << row.type;
        EXPECT_FALSE(AnyAlert()) << row.type;
    }
}

TEST_F(GameOffersModalTest, AReplacingModalCountsAsADismissal) {
    ASSERT_NE(Offer("dna_discount"), nullptr);
    // The close button is never clicked here, and the alert is expected at once, with no time
    // advanced.
    ModalManager::Instance()->SetModalAndShow(ModalType::SHOP);
    EXPECT_TRUE(Alerts::ForcedAlertExist(Alert::DNA_MARKET));
}

TEST_F(GameOffersModalTest, TheCountdownClosesTheOfferWithoutAnAlertAndOnlyRunsForATime) {
    auto* modal = Offer("transfer_discount", 90);
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->countdown->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(modal->countdown->LeadingZeros);
    EXPECT_EQ(modal->countdown->splitterDays, "d ");
    world.Advance(60);
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::GAME_OFFERS);
    // The opening took 0.5 seconds and the wait 60, so 60.5 of 90 had passed. These 31 bring it to
    // 91.5, beyond the end with room for the closing.
    world.Advance(31);
    EXPECT_FALSE(ModalManager::CurrentType());
    EXPECT_FALSE(AnyAlert());

    // Without a time, or with none left, nothing counts down and the offer stays.
    for (const std::optional<double> seconds : {std::optional<double>(), std::optional<double>(0.0)}) {
        modal = Offer("items_discount", seconds);
        ASSERT_NE(modal, nullptr);
        EXPECT_FALSE(modal->countdown->GetSceneObject().ActiveSelf());
        world.Advance(100);
        EXPECT_EQ(ModalManager::CurrentType(), ModalType::GAME_OFFERS);
        // Closing by hand makes room for the next round's offer. It is also a dismissal, which is
        // why the alert check stands before this loop.
        ModalManager::Instance()->CloseButtonClicked();
        world.Advance(0.5);
    }
}

TEST_F(GameOffersModalTest, TheDnaDiscountOfferDrawsItsDnaArtAndHeader) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* modal = Offer("dna_discount");
    ASSERT_NE(modal, nullptr);
    // The turning glow rings are left out: the software renderer fails on some of their turned quads.
    for (auto* glow : {ModalManager::Instance()->glowRectA, ModalManager::Instance()->glowRectB,
                       ModalManager::Instance()->glowRectC})
        if (glow)
            glow->SetActive(false);
    const auto path = world.DataFolder() / "offer.png";
    ASSERT_TRUE(renderer->Capture(path));
    // The capture is read back from its file, so the checks below look at the saved pixels and not
    // at the scene's settings.
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("QUORVELA_KEEP_OFFER_SHOT"))
        platform::SavePng(*shot, keep);
    // The object's world rectangle is used directly as image coordinates, cut to whole pixels.
    // This holds only while the capture has the same scale and origin as the world rectangles.
    const auto has = [&](platform::SceneObject& object, platform::Color colour) {
        const auto r = platform::RectTransform::Of(&object)->WorldRect();
        return testing_support::BoxHas(*shot, int(r.x), int(r.y), int(r.XMax()), int(r.YMax()), colour, 8);
    };
    // The art box shows the violet DNA art, not the teal one of the other offers.
    auto& art = modal->backgroundArtHolder->GetSceneObject();
    EXPECT_TRUE(has(art, {0.55f, 0.25f, 0.85f, 1}));
    // On its own this would pass on a blank picture; the violet check before it rules that out.
    EXPECT_FALSE(has(art, {0.1f, 0.65f, 0.6f, 1}));
    // The header's letters are drawn in white over the modal's dark panel.
    EXPECT_TRUE(has(modal->headerLabel->GetSceneObject(), {1, 1, 1, 1}));
}

TEST_F(GameOffersModalTest, AnUnknownOfferOpensNothing) {
    EXPECT_EQ(Offer("free_lunch"), nullptr);
    EXPECT_EQ(Offer(""), nullptr);
    // Complements the null results, which would also come from a modal of another class.
    EXPECT_FALSE(ModalManager::CurrentType());
}

TEST_F(GameOffersModalTest, TheFreeOffersSlideShowsItsEntriesAndItsButtonsChangeNothing) {
    // The template is registered before the page is instantiated by its path.
    Offers_Slide::RegisterTemplate();
    auto* holder = platform::SceneObject::Create("Holder");
    holder->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
    auto* page =
        platform::Resources::Instantiate(std::string("Pages/") + Offers_Slide::PAGE_LOAD_PATH, holder);
    ASSERT_NE(page, nullptr);
    auto* slide = page->GetComponentInChildren<Offers_Slide>(true);
    ASSERT_NE(slide, nullptr);
    // The page gets one frame before its texts are read.
    world.Step();
    EXPECT_EQ(slide->GetSlideName(), "Game/Offers/Offers");
    EXPECT_EQ(slide->header->GetText(), "Game/Offers/Free Offers");
    EXPECT_EQ(slide->videoText->GetText(), "Game/Offers/Rewarded videos");
    EXPECT_EQ(slide->wallText->GetText(), "Game/Offers/Offerwall");
    EXPECT_EQ(slide->videoButton->buttonLabel->GetText(), "Game/Offers/Watch");
    EXPECT_EQ(slide->tasksButton->buttonLabel->GetText(), "Game/Offers/Complete tasks");
    screens->switches.clear();
    Press(slide->videoButton->clickBehaviour);
    Press(slide->tasksButton->clickBehaviour);
    world.Advance(0.5);
    // A press could show up as a page switch, a modal or an opened address, so all three records
    // must stay empty after the wait.
    EXPECT_TRUE(screens->switches.empty());
    EXPECT_FALSE(ModalManager::CurrentType());
    EXPECT_TRUE(core_test::Screens::Opened().empty());
}

} // namespace
