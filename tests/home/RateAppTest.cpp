/*
 * Walks the rating prompt from the star choice to each of its ends: closed, skipped, sent to the
 * server, or passed on to the store page. Each end is judged by what it leaves behind, namely the
 * last value and time in the settings, the analytics event, the save-rating request and the opened
 * address. The fake server and the fake opener record these calls. Press waits for the network as
 * well as the clock, so requests started by a button are finished before a test looks at them.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "home/rating/RateApp_Modal.h"

#include "client/rating/AppRating.h"
#include "client/services/DeltaDNAEngageHelper.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButton_Poolable.h"

#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using Value = DeltaDNAEngageHelper::RateAppValue;

constexpr char kSaveRating[] = "/api/v1/user/save-rating";
constexpr char kDeltaEvent[] = "/api/v1/public/send-delta-event";

// The client's layers with the rating prompt, a fake store-page opener and a game server behind a fake
// HTTP client.
class RateAppTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Post, kSaveRating,
                    FakeHttpClient::Reply::With(200, R"({"data":{}})"));
        // The event path is answered for both Put and Post, so events get a reply with either
        // method.
        http->Route(platform::HttpMethod::Put, kDeltaEvent,
                    FakeHttpClient::Reply::With(200, R"({"data":{}})"));
        http->Route(platform::HttpMethod::Post, kDeltaEvent,
                    FakeHttpClient::Reply::With(200, R"({"data":{}})"));
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        WidgetTemplates::RegisterAll();
        RateApp_Modal::RegisterTemplate();
        platform::UrlOpener::Install(urls);
        // Reads packageId at the time of the call, so a test can still change it after SetUp.
        AppRating::ApplicationIdentifier = [this] { return packageId; };
    }
    void TearDown() override {
        // The function holds a pointer to this fixture, so it has to go before the fixture does.
        // The opener is global too and is taken out here, and the templates are cleared once the
        // scene is down.
        AppRating::ApplicationIdentifier = nullptr;
        platform::UrlOpener::Install(nullptr);
        OverlayScene::TearDown();
        platform::Resources::ClearTemplates();
    }

    RateApp_Modal* Open() {
        auto* modal = dynamic_cast<RateApp_Modal*>(modals->SetModalAndShow(ModalType::RATE_APP));
        world.Advance(0.5);
        return modal;
    }
    // Clicks, lets the server's replies arrive, then gives the views half a second to change or
    // fade.
    void Press(PPMainButton* button) {
        Click(button);
        http->PollUntilIdle();
        world.Advance(0.5);
    }
    // The index counts from 0, so index 4 is the fifth star and gives a rating of 5.
    void Star(RateApp_Modal* modal, int index) {
        Click(modal->sliderButtons[index]);
        world.Advance(0.3);
    }

    Value Stored() const {
        return static_cast<Value>(platform::Settings::GetInt(RateApp_Modal::QUORVELA_RATE_APP_LAST_VALUE));
    }
    std::string StoredTime() const {
        return platform::Settings::GetString(RateApp_Modal::QUORVELA_RATE_APP_TIMESTAMP);
    }
    // The "ratingValue" of every analytics event "ratingAnswer" sent.
    std::vector<Json> Answers() const {
        std::vector<Json> values;
        // The path carries other events as well, so they are filtered by name. Events without a
        // JSON body are passed over.
        for (const auto& request : http->RequestsTo(kDeltaEvent))
            if (request.request.json && (*request.request.json)["name"] == "ratingAnswer")
                values.push_back((*request.request.json)["params"]["ratingValue"]);
        return values;
    }
    // How the flat renderer draws the star.
    static platform::FlatLook Look(RateApp_Modal* modal, int star) { return modal->imageStars[star]->Look(); }
    std::string Label(PPMainButton* button) const { return button->PlacedPrefab()->buttonLabel->GetText(); }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FakeUrlOpener> urls = std::make_shared<platform::FakeUrlOpener>();
    std::string packageId = "com.quorvela.game";
};

TEST_F(RateAppTest, OpensWithThreeStarsAndTheirTexts) {
    auto* modal = Open();
    ASSERT_NE(modal, nullptr);
    // The slider index is one less than the rating: index 2 stands for three stars.
    EXPECT_EQ(modal->CurrentSliderIndex(), 2);
    EXPECT_EQ(modal->CurrentRating(), 3);
    EXPECT_TRUE(modal->rateView->ActiveSelf());
    EXPECT_FALSE(modal->submitView->ActiveSelf());
    EXPECT_FALSE(modal->thanksView->ActiveSelf());
    EXPECT_EQ(modal->labelRateDescription->GetText(), LocalizeHelper::Get("Game/Rate/3startxt"));
    // Stars 2 and 3 are the two sides of the edge: the third star is the last one lit and the
    // fourth the first one grey.
    EXPECT_EQ(Look(modal, 2), platform::FlatLook::Plain);
    EXPECT_EQ(Look(modal, 3), platform::FlatLook::Greyscale);

    Star(modal, 0);
    EXPECT_EQ(modal->CurrentRating(), 1);
    EXPECT_EQ(modal->labelRateDescription->GetText(), LocalizeHelper::Get("Game/Rate/1startxt"));
    EXPECT_EQ(Label(modal->buttonRateSubmit), LocalizeHelper::Get("Misc/Buttons/Submit"));
    EXPECT_EQ(Look(modal, 1), platform::FlatLook::Greyscale);

    Star(modal, 4);
    EXPECT_EQ(modal->CurrentRating(), 5);
    const std::string storeHeader = LocalizeHelper::Get("Game/Rate/rate_instore");
    // Makes sure that the text really has the placeholder. Otherwise the comparison below would
    // hold even if the modal replaced nothing.
    ASSERT_NE(storeHeader.find("[gametitle]"), std::string::npos);
    EXPECT_EQ(modal->labelRateHeader->GetText(),
              Extensions::ReplaceAll(storeHeader, "[gametitle]", "Quorvela"));
    EXPECT_EQ(modal->labelRateDescription->GetText(), LocalizeHelper::Get("Game/Rate/5startxt"));
    // Five stars change the header and the button to the store's texts, while a single star keeps
    // the plain submit label.
    EXPECT_EQ(Label(modal->buttonRateSubmit), LocalizeHelper::Get("Game/Rate/give5stars"));
    EXPECT_EQ(Look(modal, 4), platform::FlatLook::Plain);
}

TEST_F(RateAppTest, ClosingAtOnceRecordsClosedWithTheTime) {
    Open();
    // Taken before the hide and compared as a lower bound. The upper bound allows one second more,
    // since the clock can pass into the next second during the fade-out.
    const auto closedAt = DateAndTimeHelper::CurrentDateTimeInSeconds();
    modals->Hide();
    world.Advance(0.5);
    http->PollUntilIdle();
    EXPECT_EQ(Stored(), Value::CLOSED);
    // Stored when the fade-out ends and the modal goes.
    const auto stored = std::stoll(StoredTime());
    EXPECT_GE(stored, closedAt);
    EXPECT_LE(stored, closedAt + 1);
    // Closing without a choice is reported as 6, a value outside the star ratings 1 to 5. The
    // three stars preset at opening do not count as an answer.
    EXPECT_EQ(Answers(), (std::vector<Json>{6}));
    EXPECT_TRUE(http->RequestsTo(kSaveRating).empty());
}

TEST_F(RateAppTest, ThreeStarsThenSkipKeepsTheStarsAndSendsNoRating) {
    auto* modal = Open();
    Press(modal->buttonRateSubmit);
    EXPECT_FALSE(modal->rateView->ActiveSelf());
    EXPECT_TRUE(modal->submitView->ActiveSelf());
    Press(modal->buttonSubmitCancel);
    http->PollUntilIdle();
    EXPECT_FALSE(modals->ModalIsVisible());
    // The modal closes here too, but the submitted stars are kept and not overwritten by CLOSED.
    // The event has gone out once with 3, while the rating itself is sent only on confirming.
    EXPECT_EQ(Stored(), Value::STARS_THREE);
    EXPECT_FALSE(StoredTime().empty());
    EXPECT_EQ(Answers(), (std::vector<Json>{3}));
    EXPECT_TRUE(http->RequestsTo(kSaveRating).empty());
    EXPECT_TRUE(urls->opened.empty());
}

TEST_F(RateAppTest, TappingTheCommentFieldEmptiesItsPlaceholder) {
    auto* modal = Open();
    Press(modal->buttonRateSubmit);
    ASSERT_TRUE(modal->submitView->ActiveSelf());
    EXPECT_EQ(modal->labelInputFieldDefault->GetText(), "Write your text here...");
    const auto r = modal->inputField->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
    const platform::Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
    // A tap at the middle of the field goes through the input system, as focus would come from a
    // real touch. The steps after it give the field time to take the focus.
    platform::Input::Tap(middle);
    world.Step(3);
    EXPECT_TRUE(modal->inputField->IsFocused());
    EXPECT_EQ(modal->labelInputFieldDefault->GetText(), "");
}

TEST_F(RateAppTest, TwoStarsWithAnEmptyCommentAreSentToTheServer) {
    auto* modal = Open();
    Star(modal, 1);
    Press(modal->buttonRateSubmit);
    Press(modal->buttonSubmitConfirm);
    EXPECT_TRUE(modal->thanksView->ActiveSelf());
    const auto saves = http->RequestsTo(kSaveRating);
    ASSERT_EQ(saves.size(), 1u);
    const auto& fields = saves[0].request.fields;
    // Guards the two reads below and leaves room for further fields after them. The order matters:
    // comment first, then rating.
    ASSERT_GE(fields.size(), 2u);
    // An empty comment is still sent as a field of its own and does not stop the rating from being
    // saved.
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"comment", ""}));
    EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"rating", "2"}));
    Press(modal->buttonThanksOkay);
    http->PollUntilIdle();
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_EQ(Stored(), Value::STARS_TWO);
    EXPECT_EQ(Answers(), (std::vector<Json>{2}));
}

TEST_F(RateAppTest, FiveStarsOpenTheStorePageAndNeverAskAgain) {
    auto* modal = Open();
    Star(modal, 4);
    Press(modal->buttonRateSubmit);
    http->PollUntilIdle();
    // Five stars skip the comment and thanks views: one press stores the value, opens the store
    // page and closes the modal.
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_EQ(urls->opened, (std::vector<std::string>{"market://details?id=com.quorvela.game"}));
    EXPECT_EQ(Stored(), Value::STARS_FIVE);
    EXPECT_EQ(Answers(), (std::vector<Json>{5}));
    EXPECT_TRUE(http->RequestsTo(kSaveRating).empty());
    // With five stars stored, asking for the prompt again must leave no modal open.
    DeltaDNAEngageHelper::PopAppRating();
    world.Advance(0.5);
    EXPECT_FALSE(ModalManager::CurrentType().has_value());
}

TEST_F(RateAppTest, FiveStarsWithoutAPackageIdentifierOpenNothing) {
    // Without an identifier no store address can be built. The answer is stored all the same.
    packageId.clear();
    auto* modal = Open();
    Star(modal, 4);
    Press(modal->buttonRateSubmit);
    EXPECT_TRUE(urls->opened.empty());
    EXPECT_EQ(Stored(), Value::STARS_FIVE);
}

TEST_F(RateAppTest, TheEngagementHelperNowFindsThePrompt) {
    // Nothing is stored yet in this test, so the same call that stays silent after five stars
    // brings up the prompt here.
    DeltaDNAEngageHelper::PopAppRating();
    world.Advance(0.5);
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::RATE_APP);
}

} // namespace
} // namespace Quorvela::testing_overlays
