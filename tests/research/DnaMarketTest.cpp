/*
 * Drives the DNA market page against a fake HTTP client and checks what the slide shows, what its
 * draw requests carry and when it loads again. Small JSON builders compose the replies, which must
 * be set before the action that requests them. Opening the page fetches the packs, a tap sends a
 * draw, the drawn strands open the reward modal, and closing that normally starts the goodwill
 * banner, whose end reloads the page. Stored preferences, tutorial progress and the menu block
 * live outside the slide, so tests set or check them explicitly. One test calls the pack rules
 * without a page.
 */
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "research/market/DnaMarketPacks.h"
#include "research/market/ResearchDNAMarket_Page.h"
#include "research/market/ResearchDNAMarket_Slide.h"

#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/labels/Countdown.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"
#include "ui/visuals/Canister.h"

#include "platform/scene3d/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_research::dna_market {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using Packs = DnaMarketPacks;

// One request to this path stands for one load of the page, which is how Loads counts reloads.
constexpr char kGetDraw[] = "/api/v1/player/get-dna-draw";
constexpr char kDraw[] = "/api/v1/player/draw-dna";
constexpr char kTutorialDraw[] = "/api/v1/tutorial/draw-dna";
constexpr char kClaim[] = "/api/v1/player/claim-dna-goodwill";

// A pack without an offer: no earlier price, no discount and no offer id. With price 0 it is drawn
// through the free button.
Json Plain(std::int64_t price, int packs = 2) {
    return {{"packs", packs}, {"price", price}};
}
// Offer id 7 belongs to the boost and 8 to the discount below, so a draw request reveals which
// offer it took.
Json Boosted() {
    return {{"packs", 3},          {"price", 500},  {"packs_before", 10},
            {"bonus_percent", 20}, {"offer_id", 7}, {"offer_expires_in", 3600}};
}
// The numbers agree with each other: 1000 less 30 percent is 700.
Json Discounted() {
    return {{"packs", 4},     {"price", 700},  {"price_before", 1000},
            {"discount", 30}, {"offer_id", 8}, {"offer_expires_in", 3600}};
}
// Claimable is given separately and does not follow from the points, so a test that wants a full
// chest passes both.
Json Goodwill(int points, bool claimable = false) {
    return {{"points", points}, {"points_max", 100}, {"reward_rarity", 3}, {"claimable", claimable}};
}
// Wraps the packs and goodwill the way the page expects a successful answer, with a null error.
Json Reply(Json packs, Json goodwill = Goodwill(40)) {
    return {{"data", {{"packs", std::move(packs)}, {"goodwill", std::move(goodwill)}}}, {"error", nullptr}};
}
// Five plain tiers, with pack `tier` replaced.
Json FiveWith(int tier, Json pack) {
    // Tier 0 is free and the others rise in price. The tier counts from 0 and must stay below 5 to
    // keep five packs; draw requests count from 1 instead.
    Json packs = Json::array({Plain(0, 1), Plain(900), Plain(1500), Plain(2800), Plain(9000)});
    packs[static_cast<std::size_t>(tier)] = std::move(pack);
    return packs;
}
// Owned-DNA entries of the world's definitions (501, 508 common; 205 uncommon; 101 rare).
Json Owned(std::vector<int> ids) {
    Json list = Json::array();
    for (int id : ids)
        list.push_back({{"id", id}, {"checksum", ""}, {"available", 1}, {"total", 1}, {"owned", true}});
    return list;
}
// An empty goodwill leaves the key out of the reply, which is a different case from sending 0. A
// null bonus is left out in the same way.
Json Drawn(Json dnas, std::optional<int> goodwill = 20, Json bonus = nullptr) {
    Json data = {{"dnas", std::move(dnas)}};
    if (goodwill)
        data["goodwill_added"] = *goodwill;
    if (!bonus.is_null())
        data["bonus"] = std::move(bonus);
    return {{"data", data}, {"error", nullptr}};
}

class DnaMarketTest : public ResearchScene {
protected:
    void SetUp() override {
        // Has to run first, as the lines below build on the scene it prepares.
        ResearchScene::SetUp();
        ResearchDNAMarket_Page::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        CanisterTemplate::Register();
        modals->modalConfig.modals.push_back({ModalType::REWARD_CHESTS, "RewardChests_Modal"});
        ServePage(PageState::RESEARCH_DNA_MARKET, ResearchDNAMarket_Page::LOAD_PATH, true);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
        // The shop-gift guidance of the first real pull is tested on its own.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::DNA_PULL_FIRST_REAL_PULL);
        // Default replies for every test: a free first tier and a draw of two commons and one
        // uncommon. A test overrides one by answering the same path again.
        Answer("/api/v1/delta-dna/request-engagement", {{"data", Json::object()}, {"error", nullptr}});
        Answer(kGetDraw, Reply(FiveWith(0, Plain(0, 1))));
        Answer(kDraw, Drawn(Owned({501, 508, 205})));
    }
    // The pointer is good only until the page loads again, because a reload replaces the slide.
    // Call this or ShownSlide again afterwards.
    ResearchDNAMarket_Slide* Open() {
        pages->ShowPage(PageState::RESEARCH_DNA_MARKET, false);
        world.Advance(1);
        return ShownSlide<ResearchDNAMarket_Slide>();
    }
    // Null reads as not shown, and an object under an inactive parent counts as hidden even if it
    // is active itself.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    template <class C> static bool Shown(C* component) {
        return component && component->GetSceneObject().ActiveInHierarchy();
    }
    // The form of the last draw sent.
    std::map<std::string, std::string> LastDraw() const {
        // Looks only at ordinary draws, not at tutorial ones. Fields absent from the request stay
        // absent from the map, so a test can tell a missing offer id from an empty one; with no
        // draw sent the map is empty.
        const auto sent = http->RequestsTo(kDraw);
        std::map<std::string, std::string> form;
        if (sent.empty())
            return form;
        for (const char* key : {"type", "goodwill", "offer_id"})
            if (auto value = FakeHttpClient::Field(sent.back().request, key))
                form[key] = *value;
        return form;
    }
    // The slider's value is the tier number itself. The second that follows lets the change of
    // tier settle.
    void ToTier(ResearchDNAMarket_Slide* slide, int tier) {
        slide->slider->SetValue(static_cast<float>(tier));
        world.Advance(1);
    }
    // The button is a slot whose real button is placed in it at run time, so the tap goes to the
    // placed one. A failed assertion leaves only this helper, and the calling test runs on.
    void TapBuy(ResearchDNAMarket_Slide* slide) {
        auto* placed = slide->buttonBuy->PlacedPrefab();
        ASSERT_NE(placed, nullptr);
        Click(placed->clickBehaviour);
        world.Advance(1);
    }
    // Closes the reward modal the draw opened.
    void CloseRewards() {
        // The wait before hiding lets the modal get under way. The half second after it is short
        // enough that the banner started by the closing is still running when the caller looks.
        world.Advance(1);
        modals->ForceHide();
        world.Advance(0.5);
    }
    std::size_t Loads() const { return http->RequestsTo(kGetDraw).size(); }
};

// Puts each kind of pack on tier 1 and compares the buttons, the stickers and the offer id that
// the draw sends.
TEST_F(DnaMarketTest, EachOfferKindSetsTheButtonsAndStickersAndTheDrawSendsTheOfferOnShow) {
    struct Case {
        const char* name;
        Json pack;
        bool freeButton, buyButton, sale;
        bool boostSticker, discountSticker;
        std::string offerId;
    };
    Json dropping = Plain(400);
    dropping["drop_per_day"] = 3;
    // Carries both kinds of offer under id 7. The expected row shows the boost winning: its
    // sticker appears, while the discount sticker and the struck-out price do not.
    Json both = Boosted();
    both["discount"] = 30;
    both["price_before"] = 700;
    const Case cases[] = {
        {"free", Plain(0, 1), true, false, false, false, false, ""},
        {"drop per day", dropping, false, true, false, false, false, ""},
        {"boost", Boosted(), false, true, false, true, false, "7"},
        {"discount", Discounted(), false, true, true, false, true, "8"},
        {"boost and discount", both, false, true, false, true, false, "7"},
        {"none", Plain(900), false, true, false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(kGetDraw, Reply(FiveWith(1, c.pack)));
        // Forgets the draws of earlier cases, so that LastDraw cannot return one of them.
        http->ClearRequests();
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        // An explicit move is needed because the page opens on the first tier with an offer, and
        // not every case has one.
        ToTier(slide, 1);
        EXPECT_EQ(Shown(slide->buttonFreePull), c.freeButton);
        EXPECT_EQ(Shown(slide->buttonBuy), c.buyButton);
        if (c.buyButton) {
            // Checked only when the buy button is on show, since the free case uses the other
            // button.
            EXPECT_EQ(slide->buttonBuy->PlacedPrefab()->graphicsSaleStrikeOut->ActiveSelf(), c.sale);
        }
        EXPECT_EQ(Shown(slide->amountBonusSticker), c.boostSticker);
        EXPECT_EQ(Shown(slide->discountSticker), c.discountSticker);
        EXPECT_EQ(Shown(slide->expirationHolder), !c.offerId.empty());
        if (c.freeButton)
            Click(slide->buttonFreePull);
        else
            TapBuy(slide);
        auto form = LastDraw();
        // The request counts tiers from 1, so tier 1 is sent as "2".
        EXPECT_EQ(form["type"], "2");
        EXPECT_EQ(form["goodwill"], "1");
        EXPECT_EQ(form.contains("offer_id") ? form["offer_id"] : "", c.offerId);
        CloseRewards();
    }
    // Tests that get as far as the reward modal declare this log line as expected.
    world.ExpectLog("no template at \"Canister/Canister\"");
}

TEST_F(DnaMarketTest, AfterATierChangeTheDrawCarriesOnlyTheOfferOfThePackOnShow) {
    // Offers sit on tiers 2 and 3 with different ids, between plain tiers, so an id left over from
    // another tier would show up in a request.
    Json packs = FiveWith(2, Boosted());
    packs[3] = Discounted();
    Answer(kGetDraw, Reply(packs));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->currentTier, 2) << "the first offered tier opens";
    ToTier(slide, 4);
    // Tier 4 has no offer, and 0 is the value for none.
    EXPECT_EQ(slide->currentOfferId, 0);
    TapBuy(slide);
    // Comparing the whole map proves that no offer id was sent at all, not even an empty one.
    EXPECT_EQ(LastDraw(), (std::map<std::string, std::string>{{"type", "5"}, {"goodwill", "1"}}));
    CloseRewards();
    ToTier(slide, 3);
    TapBuy(slide);
    // Id 8 belongs to the discount on tier 3; a 7 here would be the offer the page opened with.
    EXPECT_EQ(LastDraw()["offer_id"], "8");
    world.ExpectLog("no template at \"Canister/Canister\"");
}

TEST_F(DnaMarketTest, APriceAbove19000CreditsNeedsASecondTap) {
    // One credit above the limit, the smallest price that has to be confirmed.
    Answer(kGetDraw, Reply(FiveWith(4, Plain(19001))));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ToTier(slide, 4);
    TapBuy(slide);
    EXPECT_TRUE(http->RequestsTo(kDraw).empty()) << "the first tap only asks for confirmation";
    // The first tap leaves the button waiting for confirmation, and the same tap repeated then
    // sends the draw.
    EXPECT_TRUE(slide->buttonBuy->PlacedPrefab()->confirmOn());
    TapBuy(slide);
    EXPECT_EQ(LastDraw()["type"], "5");
    // Moving to a cheaper tier must also drop the confirmation that tier 4 had switched on.
    ToTier(slide, 3);
    EXPECT_FALSE(slide->buttonBuy->PlacedPrefab()->useConfirm) << "2800 credits take one tap";
    world.ExpectLog("no template at \"Canister/Canister\"");
}

TEST_F(DnaMarketTest, TheFreePullLabelCountsToTheNextPullAndReloadsAtZero) {
    struct Case {
        std::int64_t freeIn;
        const char* term;
        bool dontShowDays, onlyDayNumber;
    };
    // One day (86400 s) hides the days, 25 hours (90000 s) and two days (172800 s) show a full
    // countdown, and 200000 s, about 2.3 days, shows only the number of days. A time already past
    // gives no text.
    const Case cases[] = {
        {86400, "Next free DNA in", true, false},
        {90000, "Next free DNA in", false, false},
        {172800, "Next free DNA in", false, false},
        {200000, "days", false, true},
        {-5, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeIn);
        // The price is not zero, so while the free pull is pending the tier offers the buy button.
        Json tierZero = Plain(250, 1);
        tierZero["free_in"] = c.freeIn;
        Answer(kGetDraw, Reply(FiveWith(0, tierZero)));
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        const std::string text = slide->freePullLabel->GetText();
        if (c.freeIn <= 0) {
            EXPECT_EQ(text, "") << "no countdown";
            // The checks below concern a running countdown, which this case does not have.
            continue;
        }
        EXPECT_NE(text.find(c.term), std::string::npos) << text;
        EXPECT_EQ(slide->freePullCountDown->dontShowDays, c.dontShowDays);
        EXPECT_EQ(slide->freePullCountDown->showOnlyDaysNumber, c.onlyDayNumber);
        EXPECT_TRUE(Shown(slide->buttonBuy));
        EXPECT_FALSE(Shown(slide->buttonFreePull));
    }

    Json soon = Plain(250, 1);
    soon["free_in"] = 90000;
    Answer(kGetDraw, Reply(FiveWith(0, soon)));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    const std::string before = slide->freePullLabel->GetText();
    world.Advance(100);
    EXPECT_NE(slide->freePullLabel->GetText(), before) << "100 s less";
    // One second passed on opening the page, a hundred since.
    EXPECT_EQ(slide->freePullLabel->GetText(),
              Extensions::ReplaceAll(LocalizeHelper::Get("Players/Next free DNA in hours"), "[coundown]",
                                     slide->freePullCountDown->SecondsToTimeString(90000 - 101)));

    // Opening takes one of the three seconds, so the countdown runs out during the four seconds
    // below.
    soon["free_in"] = 3;
    Answer(kGetDraw, Reply(FiveWith(0, soon)));
    slide = Open();
    const auto loads = Loads();
    // Set after the page has loaded, so only the reload receives the free pack.
    Answer(kGetDraw, Reply(FiveWith(0, Plain(0, 1))));
    world.Advance(4);
    // Exactly one more load: reaching zero must not set off a request on every further frame.
    EXPECT_EQ(Loads(), loads + 1) << "the page reloads when the free pull is due";
}

TEST_F(DnaMarketTest, RulesForTheFreePullLabelTheGlowAndTheBanner) {
    // Drops per day replace the countdown even on tier 0.
    std::vector<TierPackInfo> packs(5);
    packs[0].freePackIn = 500;
    packs[0].dropPerDay = 3;
    EXPECT_EQ(Packs::FreePullFor(packs, 0, 0).text, Packs::FreePullText::DROPS_PER_DAY);
    packs[0].dropPerDay = 0;
    // The last argument is the time already passed: 500 - 20 = 480 seconds are left.
    EXPECT_EQ(Packs::FreePullFor(packs, 0, 20).secondsLeft, 480);
    // The countdown belongs to tier 0 alone, so tier 1 gets no text.
    EXPECT_EQ(Packs::FreePullFor(packs, 1, 0).text, Packs::FreePullText::NONE);
    // At zero seconds the rule asks for a reload instead of a label.
    EXPECT_TRUE(Packs::CountdownLabelFor(0).reload);

    // The glow: a price and a boost or a discount; the first of them opens.
    packs[1].bonusPercent = 20; // no price: no offer
    packs[3].price = 10;
    packs[3].priceDiscount = 30;
    packs[4].price = 10;
    packs[4].bonusPercent = 5;
    const auto glow = Packs::GlowFor(packs, 5);
    // Tier 1 has a bonus but no price and stays dark. Tier 3 glows for its discount and tier 4 for
    // its boost, so the first glowing tier is 3.
    EXPECT_EQ(glow.markers, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(glow.firstTier, 3);
    // With no offer at all the first tier is -1, so callers must not use it as an index unchecked.
    EXPECT_EQ(Packs::GlowFor(std::vector<TierPackInfo>(5), 5).firstTier, -1);
    // The second argument is the number of markers and limits the result, even though five packs
    // are passed.
    EXPECT_EQ(Packs::GlowFor(packs, 3).markers.size(), 3u) << "no marker read past the markers";

    // The banner counts with halves to even and stops writing past the chest's maximum.
    struct Count {
        int current, gained, maximum;
        float fraction;
        std::optional<int> shown;
    };
    // Halves go to the even number: 40 + 2.5 gives 42, 40 + 1.5 gives 42 and 40 + 0.5 gives 40. At
    // the limit, 90 + 10 = 100 is still written; 90 + 12 = 102 is past it and yields no value, so
    // the label keeps its last text.
    for (const auto& c :
         {Count{40, 5, 100, 0.5f, 42}, Count{40, 3, 100, 0.5f, 42}, Count{40, 1, 100, 0.5f, 40},
          Count{90, 20, 100, 0.5f, 100}, Count{90, 20, 100, 0.6f, std::nullopt}, Count{40, 0, 100, 1, 40}})
        EXPECT_EQ(Packs::BannerValue(c.current, c.gained, c.maximum, c.fraction), c.shown)
            << c.current << "+" << c.gained << " at " << c.fraction;
}

TEST_F(DnaMarketTest, TheBannerCountsTheGoodwillUpToTheMaximumAndThenReloads) {
    // 90 points and a gain of 25 would reach 115, so the count has to run into the maximum of 100.
    Answer(kGetDraw, Reply(FiveWith(1, Plain(900)), Goodwill(90)));
    Answer(kDraw, Drawn(Owned({501, 508}), 25));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ToTier(slide, 1);
    TapBuy(slide);
    CloseRewards();
    EXPECT_EQ(slide->goodwillBannerNumber->GetText(), "+25");
    // A draw now would overlap with the count and the reload that follows it.
    EXPECT_FALSE(slide->buttonBuy->PlacedPrefab()->IsInteractable()) << "no draw while the banner runs";
    const auto loads = Loads();
    std::vector<std::string> labels;
    // Until the count ends and the page reloads (the slide goes then).
    for (int i = 0; i < 150 && Loads() == loads; ++i) {
        labels.push_back(slide->goodwillLabel->GetText());
        world.Step();
    }
    const std::string full = LocalizeHelper::Get("Help/Advice/youth30") + " 100/100";
    // The maximum itself must have been on show at some step, not merely approached.
    EXPECT_NE(std::find(labels.begin(), labels.end(), full), labels.end());
    for (const auto& label : labels) {
        // The points stand between the last space and the slash: a label ending in " 97/100"
        // yields 97. Both marks are asserted first, since the substring below relies on them.
        const auto space = label.rfind(' '), slash = label.find('/');
        ASSERT_TRUE(space != std::string::npos && slash != std::string::npos) << label;
        EXPECT_LE(std::stoi(label.substr(space + 1, slash - space - 1)), 100) << label;
    }
    EXPECT_EQ(Loads(), loads + 1) << "reloaded when the count ended";
    world.ExpectLog("no template at \"Canister/Canister\"");
}

TEST_F(DnaMarketTest, TheFirstRealPullGuidesToTheShopAndTheNextDrawShowsTheBanner) {
    // Takes back the mark set in SetUp, so that this draw counts as the first real pull.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::DNA_PULL_FIRST_REAL_PULL);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Click(slide->buttonFreePull);
    world.Advance(1);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_FREE_DNA_PULL));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_DNA_PULL));
    EXPECT_TRUE(Alerts::ForcedAlertExist(Alerts::AlertType::BUILD_CHAMBER));
    CloseRewards();
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::DNA_PULL_FIRST_REAL_PULL));
    auto* feedback = FeedbackModal::Instance();
    ASSERT_NE(feedback, nullptr);
    EXPECT_TRUE(feedback->ModalIsVisible()) << "the secretary's message";
    // The guidance takes the place of the banner here, so the usual reload after the count does
    // not come either.
    EXPECT_FALSE(Shown(&slide->goodwillBannerHolder->GetSceneObject())) << "no banner on the first real pull";
    ASSERT_TRUE(feedback->OnHide);
    // Called by hand to stand for the player closing the message. It is asserted first because
    // calling an empty function would throw.
    feedback->OnHide();
    world.Advance(1);
    // From here the player can only go to the shop: the blocker is up, the draw button is gone,
    // the menu is locked and the slide listens for the shop.
    EXPECT_TRUE(Shown(slide->clickBlockerOBJ));
    EXPECT_FALSE(Shown(slide->buttonFreePull));
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    EXPECT_TRUE(slide->ListeningToShop());

    const auto loads = Loads();
    // Raises the shop's event directly, without opening the shop modal. The listening slide has to
    // lift the menu block and reload.
    Shop_Modal::OnShopOpened().Invoke();
    world.Advance(1);
    EXPECT_FALSE(TopBar::BlockMainMenuOpen);
    EXPECT_EQ(Loads(), loads + 1) << "the page reloads once the shop opens";

    // The reload made a new slide, so the old pointer must not be used any more.
    slide = ShownSlide<ResearchDNAMarket_Slide>();
    ASSERT_NE(slide, nullptr);
    Click(slide->buttonFreePull);
    world.Advance(1);
    CloseRewards();
    // The first pull is marked complete by now, so closing the rewards takes the ordinary path
    // with the banner.
    EXPECT_TRUE(Shown(&slide->goodwillBannerHolder->GetSceneObject())) << "the next draw shows the banner";
    world.ExpectLog("no template at \"Canister/Canister\"");
}

TEST_F(DnaMarketTest, AClaimableChestBlocksDrawingOnEveryTierUntilItIsClaimed) {
    // Both a free tier and an offer are present, so neither may slip past the block.
    Answer(kGetDraw, Reply(FiveWith(2, Discounted()), Goodwill(100, true)));
    Answer(kClaim, {{"data", {{"rewards", Json::array({{{"type", "dna"}, {"dnas", Owned({101})}}})}}},
                    {"error", nullptr}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    for (int tier = 0; tier < 5; ++tier) {
        ToTier(slide, tier);
        // Which of the two buttons a tier shows depends on its price, so each is checked only
        // where it is visible.
        if (Shown(slide->buttonBuy)) {
            EXPECT_FALSE(slide->buttonBuy->PlacedPrefab()->IsInteractable()) << tier;
        }
        if (Shown(slide->buttonFreePull)) {
            EXPECT_FALSE(slide->buttonFreePull->PlacedPrefab()->IsInteractable()) << tier;
        }
        // While the chest can be claimed, its button stands in for the chest image.
        EXPECT_TRUE(Shown(slide->goodwillClaimButton)) << tier;
        EXPECT_FALSE(Shown(slide->chestImg)) << tier;
    }
    Click(slide->goodwillClaimButton);
    world.Advance(1);
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
    auto* rewards = dynamic_cast<Reward_Modal*>(modals->CurrentModal());
    ASSERT_NE(rewards, nullptr);
    // The slots count strands by rarity, starting with common at index 0, so one rare strand lands
    // at index 2.
    EXPECT_EQ(rewards->canisterCounterOverviewAmount, (std::array<int, 7>{0, 0, 1, 0, 0, 0, 0}))
        << "the chest's rare strand";
    const auto loads = Loads();
    CloseRewards();
    // A claim adds no points to count, so the reload comes straight after closing, without waiting
    // for a banner.
    EXPECT_EQ(Loads(), loads + 1) << "reloaded after the chest";
    world.ExpectLog("no template at \"Canister/Canister\"");
}

TEST_F(DnaMarketTest, DrawnStrandsAndTheirBonusReachTheRewardModalAndUnresolvedOnesOpenNothing) {
    // The reply has no goodwill key and puts the uncommon strand in the bonus, apart from the
    // drawn ones.
    Answer(kDraw, Drawn(Owned({501, 508}), std::nullopt, Owned({205})));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Click(slide->buttonFreePull);
    world.Advance(1);
    auto* rewards = dynamic_cast<Reward_Modal*>(modals->CurrentModal());
    ASSERT_NE(rewards, nullptr);
    // The bonus is counted together with the draw: two commons at index 0 and the uncommon at
    // index 1.
    EXPECT_EQ(rewards->canisterCounterOverviewAmount, (std::array<int, 7>{2, 1, 0, 0, 0, 0, 0}))
        << "two common strands and the uncommon bonus";
    EXPECT_EQ(slide->gainedGoodwill, 0) << "no \"goodwill_added\"";
    CloseRewards();
    EXPECT_EQ(slide->goodwillBannerNumber->GetText(), "+0");

    // Ids the cache does not know resolve to nothing: no modal.
    Answer(kGetDraw, Reply(FiveWith(0, Plain(0, 1))));
    slide = Open();
    // Replaces the reply only after the page has opened; the draw tapped next is the first to see
    // it.
    Answer(kDraw, Drawn(Owned({999999})));
    Click(slide->buttonFreePull);
    world.Advance(1);
    // Asks only that the reward modal is not the current one, so having no modal at all passes
    // too.
    EXPECT_NE(ModalManager::CurrentType(), std::optional<ModalType>(ModalType::REWARD_CHESTS));
    // A refused draw only hides the overlay.
    Answer(kDraw, {{"data", nullptr}, {"error", "invalid_type"}});
    // The same slide is tapped again, so a draw that resolved to nothing must have left its button
    // usable.
    Click(slide->buttonFreePull);
    world.Advance(1);
    EXPECT_NE(ModalManager::CurrentType(), std::optional<ModalType>(ModalType::REWARD_CHESTS));
    world.ExpectLog("no template at \"Canister/Canister\"");
    world.ExpectLog("", platform::LogLevel::Warning);
}

TEST_F(DnaMarketTest, SixCanistersArePooledPerVisitAndTheRenderTargetIsReleasedOnHide) {
    Answer(kGetDraw, Reply(FiveWith(0, Plain(0, 1))));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // All canisters are made when the page opens, before any tier needs them.
    EXPECT_EQ(slide->CanistersMade(), ResearchDNAMarket_Slide::CANISTER_POOL_SIZE);
    // Canisters on show for tiers 0 to 4.
    const std::size_t expected[] = {0, 1, 2, 3, 5};
    // The order jumps up and down, so canisters have to be both taken from the pool and handed
    // back, and tier 4 is visited twice.
    for (int tier : {1, 4, 2, 0, 3, 4}) {
        ToTier(slide, tier);
        EXPECT_EQ(slide->canistersInUse.size(), expected[tier]) << tier;
        // Every canister is either in use or in the pool; another sum would mean that one was lost
        // or listed twice.
        EXPECT_EQ(slide->canistersInUse.size() + slide->canisterPool.size(), 6u);
    }
    EXPECT_EQ(slide->CanistersMade(), ResearchDNAMarket_Slide::CANISTER_POOL_SIZE) << "none made on the way";
    EXPECT_TRUE(Shown(slide->canisterGlow));
    EXPECT_FALSE(Shown(slide->canisterBroken));
    ASSERT_TRUE(slide->canisterRenderTexture);
    EXPECT_EQ(slide->canisterRenderTexture->Width(), 1024);
    EXPECT_EQ(slide->canisterRenderTexture->Height(), 512);
    // The camera draws into the same texture that the slide holds, so both references have to go
    // on hiding.
    EXPECT_EQ(slide->canisterCam->TargetTexture(), slide->canisterRenderTexture);
    slide->GetSceneObject().SetActive(false);
    EXPECT_FALSE(slide->canisterRenderTexture);
    // Clearing the slide's own pointer would not be enough: a camera that kept its target would
    // keep the texture alive.
    EXPECT_FALSE(slide->canisterCam->TargetTexture());
}

TEST_F(DnaMarketTest, FewerThanFivePacksOfferOnlyTheTiersThereAre) {
    Answer(kGetDraw, Reply(Json::array({Plain(0, 1), Plain(900)})));
    // Declared before opening, because the warning is logged while the page loads.
    world.ExpectLog("2 of 5 tiers have a pack", platform::LogLevel::Warning);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The slider ends at the last tier with a pack: two packs give tiers 0 and 1.
    EXPECT_EQ(slide->slider->MaxValue(), 1);
    EXPECT_TRUE(Shown(slide->sliderButtons[1]));
    EXPECT_FALSE(Shown(slide->sliderButtons[2]));
    // Called directly, since the slider cannot reach tier 4 here. A tier without a pack must show
    // neither button instead of reading past the list.
    slide->UpdateTierVisuals(4, false);
    EXPECT_FALSE(Shown(slide->buttonBuy));
    EXPECT_FALSE(Shown(slide->buttonFreePull));

    // An error reply counts as zero packs: the page still opens, with nothing to draw.
    Answer(kGetDraw, {{"data", nullptr}, {"error", "season_update"}});
    world.ExpectLog("0 of 5 tiers have a pack", platform::LogLevel::Warning);
    slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(Shown(slide->buttonBuy));
    EXPECT_FALSE(Shown(slide->buttonFreePull));
}

// A refused tutorial draw leaves no menu blocked without a word: a pack drawn already goes on as drawn,
// to the menu; another refusal keeps the package to try again with the menu open.
TEST_F(DnaMarketTest, ARefusedTutorialDrawLeavesTheMenuOpen) {
    struct Case {
        const char* error;
        bool goesOn;
    };
    // The first error means that the pack was received earlier, so the tutorial moves on; the
    // second is an ordinary failure that can be tried again.
    for (const Case c : {Case{"tutorial_pack_drawn", true}, Case{"server_busy", false}}) {
        SCOPED_TRACE(c.error);
        // Set anew for each case, because the first one completes a tutorial step.
        TutorialManager::Initialize(TutorialState::WELCOME_ENTER_DNA_MARKET);
        Answer(kTutorialDraw, {{"data", nullptr}, {"error", c.error}});
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        // The block must be on before the draw, or finding it off afterwards would prove nothing.
        EXPECT_TRUE(TopBar::BlockMainMenuOpen);
        Click(slide->buttonTutorialDraw);
        world.Advance(1);
        EXPECT_FALSE(TopBar::BlockMainMenuOpen);
        EXPECT_EQ(TutorialManager::IsComplete(TutorialState::WELCOME_DNA_RECEIVED), c.goesOn);
        // The tutorial view goes away only when the step is done; otherwise it stays, with its
        // button ready for another try.
        EXPECT_EQ(Shown(slide->viewTutorial), !c.goesOn);
        if (!c.goesOn) {
            EXPECT_TRUE(Shown(&slide->buttonTutorialDraw->GetSceneObject()));
        }
    }
    world.ExpectLog("the tutorial pack was drawn already", platform::LogLevel::Warning);
}

TEST_F(DnaMarketTest, TheTutorialShowsOnlyTheTutorialPackAndItsDrawMarksTheStep) {
    TutorialManager::Initialize(TutorialState::WELCOME_ENTER_DNA_MARKET);
    // The tutorial draw has its own path and brings no goodwill.
    Answer(kTutorialDraw, Drawn(Owned({501, 508, 205}), 0));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(Shown(slide->viewTutorial));
    EXPECT_FALSE(Shown(slide->viewStandard));
    // The tutorial view replaces the standard one, so the page must not ask for the packs.
    EXPECT_TRUE(http->RequestsTo(kGetDraw).empty()) << "no pack data in the tutorial";
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    Click(slide->buttonTutorialDraw);
    world.Advance(1);
    const auto sent = http->RequestsTo(kTutorialDraw);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "tut_version"), "2");
    // The step is marked once the strands arrive, while the reward modal is still open, and does
    // not wait for it to close.
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::WELCOME_DNA_RECEIVED));
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
    world.Advance(1);
    modals->ForceHide();
    world.Advance(1);
    // Closing the rewards ends the tutorial view and gives the menu back.
    EXPECT_FALSE(Shown(slide->viewTutorial));
    EXPECT_FALSE(TopBar::BlockMainMenuOpen);
    // The flag is static and outlives the test, so it is reset for those that follow.
    TopBar::BlockMainMenuOpen = false;
    world.ExpectLog("no template at \"Canister/Canister\"");
}

TEST_F(DnaMarketTest, TheOfferTierIsDrawnWithItsStickerPriceAndPile) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    Json packs = FiveWith(2, Boosted());
    packs[3] = Discounted();
    Answer(kGetDraw, Reply(packs));
    // Has to come before opening, so that the page is included in the picture.
    DrawPages(pages);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // No slider move is needed: tier 2 is the first with an offer and opens by itself.
    ASSERT_EQ(slide->currentTier, 2);
    world.Advance(1);
    auto shot = Shoot(*renderer, world, modals, "dna-market-offer");
    ASSERT_TRUE(shot);
    const platform::Color offer{0.98f, 0.55f, 0.1f, 1};
    EXPECT_TRUE(Has(*shot, slide->amountBonusSticker, offer)) << "the boost sticker";
    EXPECT_TRUE(Has(*shot, slide->glowPointsArray[2], offer)) << "the glowing marker of tier 2";
    // The counterpart to the check on tier 2: without it, markers that all glow would pass as
    // well.
    EXPECT_FALSE(Has(*shot, slide->glowPointsArray[0], offer)) << "no marker on tier 0";
    EXPECT_TRUE(Has(*shot, &slide->casePile[2]->GetSceneObject(), platform::Color{0.36f, 0.42f, 0.55f, 1}))
        << "the pile of tier 2";
}

} // namespace
} // namespace Quorvela::testing_research::dna_market
