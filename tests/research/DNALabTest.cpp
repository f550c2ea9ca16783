/*
 * Runs the DNA lab page against canned server replies, from filling six slots through the merge
 * and its countdown to the claim and the rewards. The lab reply decides which view the slide opens
 * in, and the upgrade reply takes a filled lab into the waiting view. Answers have to be set
 * before the page is opened or the button is clicked that asks for them. Two tests also draw the
 * page offscreen and look for colours in the picture, and one separate test covers the fading,
 * scaling and alpha components on a bare object.
 */
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "research/lab/DNALabData.h"
#include "research/lab/LeanAlphaColor.h"
#include "research/lab/LeanCanvasFader.h"
#include "research/lab/LeanScaler.h"
#include "research/lab/ResearchDNALab_Page.h"
#include "research/lab/ResearchDNALab_Slide.h"
#include "research/lab/SelectDNAButton.h"

#include "client/services/Vornic_PushNotifications.h"
#include "session/DataManager.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/labels/Countdown.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/services/LocalNotificationScheduler.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_research {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using Mode = ResearchDNALab_Slide::DNA_LAB_VIEW_MODE;

constexpr char kLab[] = "/api/v1/player/get-dna-lab";
constexpr char kUpgrade[] = "/api/v1/player/upgrade-dnas";
constexpr char kClaim[] = "/api/v1/player/claim-upgraded-dna";

// Owned-DNA entries of the world's definitions (501, 508, 515, 522 common; 205, 506, 513, 520 uncommon;
// 510 mythical).
Json Owned(std::vector<std::pair<int, int>> idAndAvailable) {
    // An id may appear twice: the rows of six strands list 501 and 508 two times with one copy
    // each, and every entry fills a slot of its own.
    Json list = Json::array();
    for (auto [id, available] : idAndAvailable)
        list.push_back(
            {{"id", id}, {"checksum", ""}, {"available", available}, {"total", available}, {"owned", true}});
    return list;
}
// 3 + 2 + 1 copies of three DNAs: exactly the six strands one merge takes, with none to spare.
Json SixCommons() {
    return Owned({{501, 3}, {508, 2}, {515, 1}});
}
// readyIn is the number of seconds still to wait, and 0 means the merge can be claimed. The
// default row id 9 is the one the view mode test expects to find on the slide.
Json Row(std::int64_t readyIn, Json strands, int rowId = 9) {
    return {{"ready_in", readyIn}, {"upgrade_row_id", rowId}, {"formatted_dnas", std::move(strands)}};
}
Json Lab(Json dna, Json upgrades = Json::array()) {
    Json data = {{"dna", std::move(dna)}};
    if (!upgrades.is_null())
        data["upgrades"] = std::move(upgrades);
    return {{"data", data}, {"error", nullptr}};
}

class DNALabTest : public ResearchScene {
protected:
    // Prepares templates, the page and default answers for a player with six common strands.
    // Single tests replace an answer for the same path before they use it.
    void SetUp() override {
        ResearchScene::SetUp();
        ResearchDNALab_Page::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        CanisterTemplate::Register();
        modals->modalConfig.modals.push_back({ModalType::REWARD_CHESTS, "RewardChests_Modal"});
        ServePage(PageState::RESEARCH_DNA_LAB, ResearchDNALab_Page::LOAD_PATH, true);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // The fake scheduler goes in before the notifications are initialised, so what they
        // schedule ends up where the tests can count it.
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
        Answer(kLab, Lab(SixCommons()));
        // A wait of 2 seconds is short enough for a test to live through, yet long enough to see
        // the waiting view first. Row id 4 has to come back in the claim request.
        Answer(kUpgrade, {{"data", {{"new_dna_upgrade", {{"upgrade_row_id", 4}, {"ready_in", 2}}}}},
                          {"error", nullptr}});
        Answer(kClaim,
               {{"data", {{"rewards", Json::array({{{"type", "dna"}, {"dnas", Owned({{205, 1}})}}})}}},
                {"error", nullptr}});
    }
    // Showing the page again asks for the lab anew, so a test can change the reply and call this
    // repeatedly.
    ResearchDNALab_Slide* Open() {
        pages->ShowPage(PageState::RESEARCH_DNA_LAB, false);
        world.Advance(1);
        return ShownSlide<ResearchDNALab_Slide>();
    }
    // False for a missing view as well as an inactive one. It looks at the view's own flag only,
    // not at its parents.
    static bool Shown(platform::SceneObject* view) { return view && view->ActiveSelf(); }
    // Taps slot i and picks the first strand the picker offers.
    void Fill(ResearchDNALab_Slide* slide, int i) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests check
        // the number of filled slots or the outcome themselves.
        Click(slide->selectDNAButtons[i]->dnaButton);
        world.Advance(1);
        auto* picker = dynamic_cast<DNAPicker_Modal*>(modals->CurrentModal());
        ASSERT_NE(picker, nullptr) << "slot " << i;
        ASSERT_FALSE(picker->dnaScroller->dnaToShow.empty());
        // Taking the first offer each time works for all six slots, because the six copies are
        // used up one by one.
        picker->dnaScroller->OnDNACardClick(picker->dnaScroller->dnaToShow[0]);
        world.Advance(1);
    }
    std::string MergeText(ResearchDNALab_Slide* slide) const {
        return slide->mergeButton->PlacedPrefab()->buttonLabel->GetText();
    }

    // Kept by the test as well as installed, so the scheduled notifications can be read
    // afterwards.
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

// Copies count per rarity and not in total: five commons and five uncommons make ten strands but
// no merge. In the first case the commons reach 3 + 2 + 1 = 6 and are offered as three DNAs, while
// the uncommons stop at 2 + 3 = 5 and are left out. A running row counts only with six strands, so
// the row of five falls back to picking.
TEST_F(DNALabTest, TheReplyDecidesTheViewMode) {
    struct Case {
        const char* name;
        Json reply;
        Mode mode;
        bool mainShown;
        bool notEnoughShown;
        std::size_t offered;
    };
    const Json five = Owned({{501, 1}, {508, 1}, {515, 1}, {522, 1}, {205, 1}});
    const Json six = Owned({{501, 1}, {508, 1}, {515, 1}, {522, 1}, {501, 1}, {508, 1}});
    const Case cases[] = {
        {"six commons, five uncommons", Lab(Owned({{501, 3}, {508, 2}, {515, 1}, {205, 2}, {506, 3}})),
         Mode::PICK_DNA, true, false, 3},
        {"only mythicals", Lab(Owned({{510, 6}, {205, 1}})), Mode::PICK_DNA, true, false, 1},
        {"too few of any", Lab(Owned({{501, 5}, {205, 5}})), Mode::NOT_ENOUGH_DNA, false, true, 0},
        {"a merge running", Lab(SixCommons(), Json::array({Row(3600, six)})), Mode::MERGING, true, false, 0},
        {"a merge ready", Lab(SixCommons(), Json::array({Row(0, six)})), Mode::CLAIM, true, false, 0},
        {"a row of five", Lab(SixCommons(), Json::array({Row(60, five)})), Mode::PICK_DNA, true, false, 3},
    };
    for (const auto& c : cases) {
        Answer(kLab, c.reply);
        auto* slide = Open();
        ASSERT_NE(slide, nullptr) << c.name;
        EXPECT_EQ(slide->_pageViewMode, c.mode) << c.name;
        EXPECT_EQ(Shown(slide->mainView), c.mainShown) << c.name;
        EXPECT_EQ(Shown(slide->notEnoughDNAErrorView), c.notEnoughShown) << c.name;
        // The offered count means something only while strands can be picked; the other cases
        // leave it at 0 unchecked.
        if (c.mode == Mode::PICK_DNA) {
            EXPECT_EQ(slide->currentDNALabData->DNAList().size(), c.offered) << c.name;
        }
        // The slots are filled from the strands in the row, not by the player, so they may not be
        // tapped.
        if (c.mode == Mode::MERGING || c.mode == Mode::CLAIM) {
            EXPECT_EQ(slide->currentDNALabData->CurrentlyFilledDnaPositions(), 6) << c.name;
            EXPECT_FALSE(slide->selectDNAButtons[0]->dnaButton->IsInteractable()) << c.name;
            EXPECT_EQ(Shown(slide->waitingForUpgradeView), c.mode == Mode::MERGING) << c.name;
            EXPECT_EQ(Shown(slide->claimCanisterView), c.mode == Mode::CLAIM) << c.name;
            EXPECT_EQ(slide->upgradeRowId, 9);
        }
    }
}

TEST_F(DNALabTest, TheRowThatCountedIsReadAndRefusalsShowTheErrorView) {
    const Json six = Owned({{501, 1}, {508, 1}, {515, 1}, {522, 1}, {501, 1}, {508, 1}});
    // The list starts with a null entry, which has to be skipped. The id 31 and the 120 seconds
    // show that the values come from the row that counted and not from the first position.
    Answer(kLab, Lab(SixCommons(), Json::array({nullptr, Row(120, six, 31)})));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->_pageViewMode, Mode::MERGING);
    EXPECT_EQ(slide->upgradeRowId, 31);
    EXPECT_EQ(slide->countdownSeconds, 120);

    // Two ways to have no usable lab: an error with null data, and data without a "dna" list. Both
    // end in the general error view.
    for (const Json& reply :
         {Json{{"data", nullptr}, {"error", "locked"}}, Json{{"data", {{"upgrades", Json::array()}}}}}) {
        Answer(kLab, reply);
        slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(Shown(slide->generalErrorView)) << reply.dump();
        EXPECT_FALSE(Shown(slide->mainView));
    }
}

TEST_F(DNALabTest, SlotsFillInOrderAtOneRarityAndSixStartAMergeThatEndsInTheClaim) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->_pageViewMode, Mode::PICK_DNA);
    EXPECT_FALSE(slide->selectDNAButtons[1]->dnaButton->IsInteractable()) << "slot 1 waits for slot 0";
    EXPECT_EQ(MergeText(slide), "6 strand(s) needed to upgrade");
    // The first strand fixes the rarity for the rest. A common one has the value 1, so the filter
    // narrows to 1 to 1 and the picker can offer only commons from here on.
    Fill(slide, 0);
    auto* data = slide->currentDNALabData;
    EXPECT_TRUE(data->IsRarityLocked);
    EXPECT_EQ(data->FilterOptions->rarityMin, 1);
    EXPECT_EQ(data->FilterOptions->rarityMax, 1);
    EXPECT_TRUE(slide->selectDNAButtons[1]->dnaButton->IsInteractable());
    // Slots open one after the other, so the order of this loop matters.
    for (int i = 1; i < 6; ++i)
        Fill(slide, i);
    ASSERT_EQ(data->CurrentlyFilledDnaPositions(), 6);
    EXPECT_EQ(MergeText(slide), "Upgrade");
    EXPECT_EQ(slide->canisterLook, 1) << "the common strands' rarity value: the uncommon look";
    // The canister has grown in at the size its template stands at, framed by the lab's camera.
    world.Advance(1);
    ASSERT_NE(slide->canister, nullptr);
    EXPECT_GT(platform::RectTransform::Of(slide->canister)->WorldRect().width, 150);
    EXPECT_EQ(slide->canisterCamera->GetTransform().LocalPosition().z, slide->canisterCameraPosition.z);

    Click(slide->mergeButton);
    // Long enough for the reply, but still short of the 2 seconds the merge takes.
    world.Advance(0.2);
    const auto sent = http->RequestsTo(kUpgrade);
    ASSERT_EQ(sent.size(), 1u);
    // The ids go out in slot order with commas between them, and a DNA that fills several slots is
    // repeated. The first one gets no comma because the string is still empty.
    std::string ids;
    for (const auto& strand : data->CurrentButtonDnaInfos())
        ids += (ids.empty() ? "" : ",") + std::to_string(strand->ID);
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "ids"), ids);
    // Starting the merge plans one local notification.
    ASSERT_EQ(scheduler->scheduled.size(), 1u);
    EXPECT_NE(slide->_countdownToClaim->SecondsToTimeString(3600).find("h  "), std::string::npos);
    world.Advance(1);
    // The merge buttons may be switched off or merely faded to zero; either counts as hidden.
    EXPECT_FALSE(Shown(slide->mainButtonsView) &&
                 slide->mainButtonsView->GetComponent<platform::FadeGroup>()->Alpha() > 0);
    EXPECT_TRUE(Shown(slide->waitingForUpgradeView));
    EXPECT_EQ(slide->_countdownText->GetText().find("[countdown]"), std::string::npos)
        << slide->_countdownText->GetText();
    // 0.2 + 1 seconds had passed, less than the wait of 2. With 3 more the countdown has run out
    // and the claim view takes over without another lab request.
    world.Advance(3);
    EXPECT_TRUE(Shown(slide->claimCanisterView));
    EXPECT_FALSE(Shown(slide->waitingForUpgradeView));

    Click(slide->claimButton);
    // Goes frame by frame and stops as soon as the rewards open. A longer advance could run past
    // the moment at which only one lab request has been made. Ten frames are the limit, so a modal
    // that never comes fails the next line instead of hanging.
    for (int frame = 0; frame < 10 && ModalManager::CurrentType() != ModalType::REWARD_CHESTS; ++frame)
        world.Step();
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
    // The id comes from the upgrade reply, since this merge began on the page and not in a row of
    // the lab reply.
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kClaim).at(0).request, "id"), "4");
    EXPECT_EQ(http->RequestsTo(kLab).size(), 1u) << "the lab starts over just before the rewards go";
    // The strand's canister shows; the manager closes the rewards.
    world.Advance(1);
    ModalManager::Instance()->ForceHide();
    world.Advance(2);
    EXPECT_NE(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
    // Closing the rewards brings the second lab request. The slots are empty again in the same
    // data object that the test has held since the first fill.
    EXPECT_EQ(http->RequestsTo(kLab).size(), 2u);
    EXPECT_EQ(data->CurrentlyFilledDnaPositions(), 0);
    EXPECT_TRUE(Shown(slide->mainButtonsView));
}

// After a refusal the button must not stay blocked, and no notification may be left for a merge
// that never started.
TEST_F(DNALabTest, ARefusedMergeTurnsTheButtonOnAgainAndShowsTheErrorView) {
    Answer(kUpgrade, {{"data", nullptr}, {"error", "not_enough_dna"}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    for (int i = 0; i < 6; ++i)
        Fill(slide, i);
    Click(slide->mergeButton);
    world.Advance(1);
    EXPECT_TRUE(slide->mergeButton->PlacedPrefab()->IsInteractable());
    EXPECT_TRUE(Shown(slide->generalErrorView));
    EXPECT_TRUE(scheduler->scheduled.empty());
}

// A refused claim changes nothing: its button stays off and no error view replaces the claim view.
TEST_F(DNALabTest, ARefusedClaimLeavesTheButtonOff) {
    const Json six = Owned({{501, 1}, {508, 1}, {515, 1}, {522, 1}, {501, 1}, {508, 1}});
    Answer(kLab, Lab(SixCommons(), Json::array({Row(0, six)})));
    Answer(kClaim, {{"data", nullptr}, {"error", "not_ready"}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->_pageViewMode, Mode::CLAIM);
    // Lets the claim view settle before its button is tapped.
    world.Advance(1);
    Click(slide->claimButton);
    // Waits well past the reply, so a late error view or a second request would show up.
    world.Advance(3);
    ASSERT_EQ(http->RequestsTo(kClaim).size(), 1u);
    EXPECT_FALSE(slide->claimButton->PlacedPrefab()->IsInteractable());
    EXPECT_FALSE(Shown(slide->generalErrorView));
    EXPECT_TRUE(Shown(slide->claimCanisterView));
}

// The reset button is white: its sign must not be.
TEST_F(DNALabTest, TheResetButtonShowsItsSignInGrey) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    DrawPages(pages);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // One strand is placed first, so the lab has something to reset.
    Fill(slide, 0);
    world.Advance(1);
    auto shot = Shoot(*renderer, world, modals, "lab-reset");
    ASSERT_TRUE(shot);
    // The sign is found by its object name, so renaming it in the template breaks this test.
    auto* sign = slide->resetButton->GetSceneObject().Find("resetIcon");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(Has(*shot, sign, UIColorPresets::GetColorF(ColorPresets::HEADER_GREY)));
}

TEST(LeanComponents, TheFaderEndsOnceTheScalerEveryTimeAndTheAlphaKeepsTheColour) {
    // This test has no fixture, so it brings its own world to run the tweens.
    testing_support::TestWorld world;
    auto* object = platform::SceneObject::Create("Faded");
    // The object stays inactive while its components are added, so they start together on
    // activation, with the image and its colour already there.
    object->SetActive(false);
    object->AddComponent<platform::RectTransform>();
    auto* image = object->AddComponent<platform::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* fader = object->AddComponent<LeanCanvasFader>();
    auto* scaler = object->AddComponent<LeanScaler>();
    auto* alpha = object->AddComponent<LeanAlphaColor>();
    object->SetActive(true);
    int fades = 0, scales = 0;
    world.Advance(1);
    EXPECT_FLOAT_EQ(fader->canvasGroup->Alpha(), 1) << "ran by itself with its defaults";
    EXPECT_TRUE(fader->canvasGroup->Interactable());
    // The callback is spent after the first fade that ends: the fade out counts, the fade in after
    // it does not, so two runs give 1.
    fader->OnFadeEnd = [&] { ++fades; };
    fader->RunFadeOut(0.2f, platform::Ease::Linear);
    world.Advance(0.5);
    fader->RunFadeIn(0.2f, platform::Ease::Linear);
    world.Advance(0.5);
    EXPECT_EQ(fades, 1);
    fader->RunFadeOut(0.2f, platform::Ease::Linear);
    world.Advance(0.5);
    // A finished fade out also stops the object from taking input; being invisible alone would
    // still let it catch taps.
    EXPECT_FALSE(fader->canvasGroup->Interactable());
    EXPECT_FALSE(fader->canvasGroup->BlocksInput());

    // Unlike the fader, the scaler keeps its callback: two runs give two calls.
    scaler->OnTweenEnd = [&] { ++scales; };
    scaler->RunScale({0, 0, 0}, {2, 2, 2}, 0.1f, platform::Ease::Linear);
    world.Advance(0.5);
    scaler->RunScale();
    world.Advance(0.5);
    EXPECT_EQ(scales, 2);

    // Only the alpha moves, from 1 to 0.25. Red 0.2 and blue 0.6 must come out as they were set
    // above.
    alpha->RunAlpha(1, 0.25f, 0.1f, platform::Ease::Linear);
    world.Advance(0.5);
    const auto colour = image->GetColor();
    EXPECT_FLOAT_EQ(colour.a, 0.25f);
    EXPECT_FLOAT_EQ(colour.r, 0.2f);
    EXPECT_FLOAT_EQ(colour.b, 0.6f);
}

TEST_F(DNALabTest, TheMergingLabIsDrawnWithItsSixStrandsAndTheCountdown) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    const Json six = Owned({{501, 1}, {508, 1}, {515, 1}, {522, 1}, {501, 1}, {508, 1}});
    // With an hour left, the countdown cannot run out while the page is being drawn.
    Answer(kLab, Lab(SixCommons(), Json::array({Row(3600, six)})));
    DrawPages(pages);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->_pageViewMode, Mode::MERGING);
    auto shot = Shoot(*renderer, world, modals, "lab-merging");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Has(*shot, &slide->_countdownText->GetSceneObject(), platform::Color{0.92f, 0.94f, 0.98f, 1}))
        << "the waiting text";
    // White inside the area of the buttons view would mean that a merge button is still being
    // drawn there.
    EXPECT_FALSE(Has(*shot, slide->mainButtonsView, platform::Color{1, 1, 1, 1}))
        << "no merge button while merging";
    ASSERT_NE(slide->canister, nullptr);
    // Looks for the canister's own colour, since an existing object alone does not prove that it
    // reached the picture.
    EXPECT_TRUE(Has(*shot, slide->canister, platform::Color{0.72f, 0.76f, 0.84f, 1}))
        << "the canister's steel";
}

} // namespace
} // namespace Quorvela::testing_research
