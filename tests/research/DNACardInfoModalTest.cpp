/*
 * Opens the DNA card modal against a faked sell route and checks what its sell, sell-multiple and
 * build-chamber buttons do to the record, the server requests and the screen. The record is a
 * shared pointer held by both test and modal, so a sale shows at once in the test's own Available
 * count. Open puts the modal up, Paid sets the next sell replies, Press taps a button and lets the
 * answer arrive, and Amounts reads back what was posted. A reply has to be routed before the press
 * that asks for it, not before Open.
 */
#include "tests/research/ResearchTestSupport.h"

#include "core/localization/LocalizeHelper.h"
#include "shop/rewards/CanisterTemplate.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/overlays/LoadingSpinner.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_research {
namespace {

constexpr char kSellDna[] = "/api/v1/player/sell-dna";

class DNACardInfoModalTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        DataManager::Instance().Credits = 5000;
        CanisterTemplate::Register();
    }
    // Setup and the OnSell hook run from OnBeforeShow, so both are in place by the time the modal
    // appears. The lambda holds its own reference to the record. A modal of the wrong type gives a
    // failed expectation and a null return, which is why callers assert on the result before using
    // it.
    DNACardInfo_Modal* Open(std::shared_ptr<DNAInfo> record) {
        auto* modal = dynamic_cast<DNACardInfo_Modal*>(modals->SetModal(ModalType::DNA_CARD_INFO));
        EXPECT_NE(modal, nullptr);
        if (!modal)
            return nullptr;
        modals->OnBeforeShow = [this, modal, record] {
            modal->Setup(record);
            // Counts the sales the modal reports, so a test can tell a completed sale from a
            // refused one.
            modal->OnSell = [this] { ++sold; };
        };
        modals->Show();
        world.Advance(1);
        return modal;
    }
    // A negative value leaves "data" as an empty object: Paid(-1) is a successful reply without a
    // price, while Paid(1000) carries data.value 1000. Calling it again replaces the earlier
    // answer for the route.
    void Paid(std::int64_t value) {
        Json reply{{"data", Json::object()}, {"error", nullptr}};
        if (value >= 0)
            reply["data"]["value"] = value;
        http->Route(platform::HttpMethod::Post, kSellDna, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The clickable button is the one the placer created from its prefab, not the placer itself,
    // so state, labels and clicks go through it.
    static MainButtonDivided_Poolable* Placed(PPMainButtonDivided* placer) { return placer->PlacedPrefab(); }
    void Press(PPMainButtonDivided* placer) {
        Click(Placed(placer)->clickBehaviour);
        world.Advance(0.2);
    }
    // Lists the posted amounts in the order they were sent. A request without an amount becomes
    // "?", so the comparison in the test fails readably. Each request must also name franchise
    // 101, so records sold in these tests need that id.
    std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        for (const auto& posted : http->RequestsTo(kSellDna)) {
            EXPECT_EQ(FakeHttpClient::Field(posted.request, "franchise_id"), "101");
            amounts.push_back(FakeHttpClient::Field(posted.request, "amount").value_or("?"));
        }
        return amounts;
    }
    // Keeps what follows the last '>', which drops markup in front of the number. Without any '>'
    // rfind gives npos, adding 1 wraps to 0, and the whole text is returned.
    static std::string Price(PPMainButtonDivided* button) {
        const auto text = Placed(button)->buttonLabelRight->GetText();
        return text.substr(text.rfind('>') + 1);
    }

    int sold = 0;
};

// One copy costs 100. The multiple button appears only above one copy and offers all of them up to
// ten: 5 copies give "5" for 500, while 23 are capped at "10" for 1000.
TEST_F(DNACardInfoModalTest, TheButtonsFollowTheCopiesLeft) {
    struct Case {
        int available;
        bool singleOn;
        bool multipleShown;
        std::string multipleLabel;
        std::string multiplePrice;
    };
    for (const auto& c : {Case{0, false, false, "", ""}, Case{1, true, false, "", ""},
                          Case{5, true, true, "5", "500"}, Case{23, true, true, "10", "1000"}}) {
        SCOPED_TRACE(c.available);
        auto* modal = Open(MakeDNA({.id = 101, .name = "Tomas Ferreira", .available = c.available}));
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(Placed(modal->buttonSell)->IsInteractable(), c.singleOn);
        // The single price stays on the button even with no copy left; only the interactable state
        // changes.
        EXPECT_EQ(Price(modal->buttonSell), "100");
        EXPECT_EQ(modal->buttonSellMultiple->GetSceneObject().ActiveSelf(), c.multipleShown);
        if (c.multipleShown) {
            // The expected label is built from the same localized text as the modal's, so the
            // check holds in whatever language is loaded. The 8 is the length of "[amount]".
            std::string label = LocalizeHelper::Get("Players/Scrap amount");
            if (const auto at = label.find("[amount]"); at != std::string::npos)
                label.replace(at, 8, c.multipleLabel);
            EXPECT_EQ(Placed(modal->buttonSellMultiple)->buttonLabelLeft->GetText(), label);
            EXPECT_EQ(Price(modal->buttonSellMultiple), c.multiplePrice);
        }
        // The modal has to be gone before the next case opens it with another record.
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(DNACardInfoModalTest, ScrappingTenAtATimeGoesTwentyThreeThirteenThree) {
    // The same value answers all three presses, even the last one for 3 copies. The copies left
    // therefore follow from the amount sent, not from the value in the reply.
    Paid(1000);
    auto record = MakeDNA({.id = 101, .name = "Tomas Ferreira", .available = 23});
    auto* modal = Open(record);
    ASSERT_NE(modal, nullptr);
    Press(modal->buttonSellMultiple);
    EXPECT_EQ(record->Available, 13);
    // The amount is worked out again after each sale as the smaller of ten and the copies left: 13
    // left still gives 10, 3 left gives 3.
    EXPECT_EQ(modal->amountToSellMultipleInt, 10);
    Press(modal->buttonSellMultiple);
    EXPECT_EQ(record->Available, 3);
    EXPECT_EQ(modal->amountToSellMultipleInt, 3);
    EXPECT_EQ(Price(modal->buttonSellMultiple), "300");
    Press(modal->buttonSellMultiple);
    // The three amounts add up to the 23 copies, so the last press sends the remainder and not
    // another ten.
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"10", "10", "3"}));
    EXPECT_EQ(record->Available, 0);
    EXPECT_EQ(sold, 3);
    EXPECT_FALSE(Placed(modal->buttonSell)->IsInteractable()) << "the last copy is gone";
    EXPECT_FALSE(modal->buttonSellMultiple->GetSceneObject().ActiveSelf());
    EXPECT_EQ(modals->CurrentModal(), modal) << "the modal stays open";
    // The card inside the modal has to follow the record too: its owned label drops to 0 and it
    // stops taking clicks.
    EXPECT_EQ(modal->dnaCard->PlacedPrefab()->labelOwned->GetText(), "0");
    EXPECT_FALSE(modal->dnaCard->PlacedPrefab()->buttonClickBehaviour->isInteractable);
    world.Advance(1);
    EXPECT_FALSE(LoadingSpinner::IsActive());
}

TEST_F(DNACardInfoModalTest, OnlyAPaidSaleShowsTheCreditsAndAFailedOneChangesNothing) {
    auto record = MakeDNA({.id = 101, .name = "Tomas Ferreira", .available = 2});
    auto* modal = Open(record);
    ASSERT_NE(modal, nullptr);
    // Counts the credits counters under the effects object, so a difference between two calls
    // shows whether a sale started the animation.
    auto counters = [this] {
        std::vector<EffectCreditsCounter*> found;
        effects->GetSceneObject().GetComponentsInChildren(found, true);
        return found.size();
    };
    Paid(-1);
    Press(modal->buttonSell);
    EXPECT_EQ(record->Available, 1) << "a reply without a value still takes the copy";
    EXPECT_EQ(counters(), 0u);
    EXPECT_EQ(Playing("CreditsGet"), 0);

    // The refusal is logged as a warning, so it is announced before the press that causes it. It
    // comes with status 200 and an error in the body: the body decides, not the status.
    world.ExpectLog("not_enough_dna", platform::LogLevel::Warning);
    http->Route(platform::HttpMethod::Post, kSellDna,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":"not_enough_dna"})"));
    Press(modal->buttonSell);
    EXPECT_EQ(record->Available, 1);
    // Still the one sale from the reply without a value; the refused press did not call OnSell.
    EXPECT_EQ(sold, 1);

    // The test raises the balance from the 5000 of SetUp by the same 100 that the reply pays.
    Paid(100);
    DataManager::Instance().Credits = 5100;
    Press(modal->buttonSell);
    EXPECT_EQ(record->Available, 0);
    EXPECT_EQ(counters(), 1u);
    EXPECT_EQ(sold, 2);
}

TEST_F(DNACardInfoModalTest, TheBiographyNamesTheDNAAndTheCanisterHides) {
    auto* modal = Open(MakeDNA({.id = 101, .name = "Tomas Ferreira", .available = 1}));
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->labelHeader->GetText(), LocalizeHelper::Get("Players/Player biography"));
    const auto& bio = modal->labelBio->GetText();
    EXPECT_NE(bio.find("Tomas Ferreira"), std::string::npos);
    EXPECT_NE(bio.find("Ferreira's"), std::string::npos);
    EXPECT_EQ(bio.find('['), std::string::npos) << "every placeholder is filled";
    modal->HideCanister();
}

TEST_F(DNACardInfoModalTest, TheBuildChamberOpensWithTheRecordItself) {
    // No copy left: nothing to build with.
    auto* spent = Open(MakeDNA({.id = 101, .name = "Tomas Ferreira", .available = 0}));
    ASSERT_NE(spent, nullptr);
    ASSERT_NE(spent->buttonBuildChamber->PlacedPrefab(), nullptr);
    EXPECT_FALSE(spent->buttonBuildChamber->PlacedPrefab()->IsInteractable());
    modals->ForceHide();
    world.Advance(1);

    // A fresh record with one copy: the lowest count at which the build button can be used.
    auto record = MakeDNA({.id = 101, .name = "Tomas Ferreira", .available = 1});
    auto* modal = Open(record);
    ASSERT_NE(modal, nullptr);
    auto* button = modal->buttonBuildChamber->PlacedPrefab();
    EXPECT_EQ(button->buttonLabel->GetText(), LocalizeHelper::Get("Players/Build Chamber"));
    Click(button->clickBehaviour);
    world.Advance(1);
    EXPECT_EQ(ShownPage(), PageState::RESEARCH_BUILD_CHAMBER);
    // Compares pointers, so the chamber must receive this very record and not an equal copy. The
    // option holds the record although its key ends in "id".
    EXPECT_EQ(pages->GetPageOptions()->GetObject<std::shared_ptr<DNAInfo>>("dna_start_id"), record);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
}

} // namespace
} // namespace Quorvela::testing_research
