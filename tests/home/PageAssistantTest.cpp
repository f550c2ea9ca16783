/*
 * Drives the advice viewer through real clicks: content goes in through the staff overlay, topics
 * open their advices, and text placeholders are filled from the game server's reply. SetUp
 * installs the viewer and the top bar's access, so opening advice also writes the visit record
 * that PageAssistantSave loads back. Calls that start an animation or a request are followed by
 * advancing the world's clock before the result is read. The last test draws the view offscreen
 * and looks for the text in the picture.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "home/assistant/PageAssistant.h"
#include "home/assistant/PageAssistantButtonView.h"
#include "home/assistant/PageAssistantSave.h"
#include "home/assistant/PageAssistantTopBarAccess.h"

#include "core/Config.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kAssistant[] = "/api/v1/user/get-page-assistant";

// Each topic is a title with its list of advices. The title is what the topic list offers, and the
// advices are what the reading view pages through.
std::shared_ptr<PageAssistantContent> Content(std::initializer_list<PageAssistantTopic> topics) {
    auto content = std::make_shared<PageAssistantContent>();
    content->staffType = StaffType::ASSISTANT_MANAGER;
    content->Topics = topics;
    return content;
}

// The staff overlay with the advice viewer built in, on the manager hub, with the game server behind a
// fake HTTP client.
class PageAssistantTest : public OverlayScene {
protected:
    // The page is shown last, so MANAGER_HUB is the page on screen when a test opens advice, and
    // the page its visit is recorded under. The first-time flag is marked beforehand, so the tests
    // start as for a player who has seen the assistant.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        TopBarPageAssistant::Install(std::make_shared<PageAssistantTopBarAccess>());
        PageAssistant::Install(&feedback->GetSceneObject(), nullptr);
        // The cast gives null when the overlay holds another kind of viewer, which is why the
        // tests that use it first assert that it is set.
        viewer = dynamic_cast<PageAssistant*>(feedback->pageAssistant);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::PAGE_ASSISTANT_FIRST_TIME_SHOWN);
        pages->ShowPage(PageState::MANAGER_HUB, false);
        world.Advance(1);
    }
    // Answers with {"data":{"replace":{...}},"error":null}, where the keys of replace are the
    // placeholders with their brackets. A second call changes the answer for later requests.
    void AnswerReplace(const Json& replace) {
        http->Route(platform::HttpMethod::Post, kAssistant,
                    FakeHttpClient::Reply::With(
                        200, Json{{"data", {{"replace", replace}}}, {"error", nullptr}}.dump()));
    }
    void Open(const std::shared_ptr<PageAssistantContent>& content) {
        feedback->ShowPageAssistant(content);
        world.Advance(1);
    }
    std::string Body() const { return viewer->labelTextBody->GetText(); }
    std::string Counter() const { return viewer->labelCounter->GetText(); }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    PageAssistant* viewer = nullptr;
};

TEST_F(PageAssistantTest, TopicsAreReadAdviceByAdviceAndWrapAtBothEnds) {
    ASSERT_NE(viewer, nullptr);
    Open(Content({{"First", {"a1", "a2", "a3", "a4"}}, {"Second", {"b1"}}, {"Third", {"c1"}}}));
    EXPECT_TRUE(viewer->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(http->RequestsTo(kAssistant).empty()) << "no server placeholder, no request";
    EXPECT_TRUE(viewer->holderTopicView->ActiveSelf());
    // Three topics fill the elements 0 to 2, and the unused element 3 is hidden.
    EXPECT_TRUE(viewer->holderTopicElements[2]->ActiveSelf());
    EXPECT_FALSE(viewer->holderTopicElements[3]->ActiveSelf());

    Click(viewer->buttonsTopic[0]);
    EXPECT_FALSE(viewer->holderTopicView->ActiveSelf());
    EXPECT_EQ(Body(), "a1");
    EXPECT_EQ(Counter(), "1/4");
    // Paging wraps within the topic's four advices: back from 1/4 leads to "a4", and forward from
    // there to "a1". It does not run on into the next topic.
    Click(viewer->buttonTextPrevious);
    EXPECT_EQ(Body(), "a4") << "previous on the first shows the last";
    Click(viewer->buttonTextNext);
    EXPECT_EQ(Body(), "a1") << "next on the last shows the first";
    Click(viewer->buttonHome);
    EXPECT_TRUE(viewer->holderTopicView->ActiveSelf());

    // The page under the overlay is now recorded, on the device too.
    EXPECT_TRUE(PageAssistantSave::Load().Contains(PageState::MANAGER_HUB, SlideState::EMPTY_IGNORE));
}

TEST_F(PageAssistantTest, AVisitIsRecordedWithTheSlideShown) {
    ASSERT_NE(viewer, nullptr);
    RegisterPageTemplate("ClubStub", PageState::CLUB);
    ServePage(PageState::CLUB, "ClubStub", true);
    pages->ShowPage(PageState::CLUB, false);
    world.Advance(1);
    auto* slide = ShownSlide<Slide>();
    ASSERT_NE(slide, nullptr);
    // Set before the advice opens, because the visit is recorded with the state that the shown
    // slide has at that moment.
    slide->slideState = SlideState::CLUB_STAFF;
    Open(Content({{"Only", {"x1"}}}));
    const auto saved = PageAssistantSave::Load();
    EXPECT_TRUE(saved.Contains(PageState::CLUB, SlideState::CLUB_STAFF));
    // The visit counts for the slide alone, so the club page without a slide still reads as not
    // visited.
    EXPECT_FALSE(saved.Contains(PageState::CLUB, SlideState::EMPTY_IGNORE));
}

// With one topic there is nothing to choose, so the reading view opens at once and the home button
// is hidden. The topic has two advices, so the disabled next button comes from the single topic
// and not from a lack of text.
TEST_F(PageAssistantTest, ASingleTopicOpensDirectlyWithoutPaging) {
    ASSERT_NE(viewer, nullptr);
    Open(Content({{"Only", {"x1", "x2"}}}));
    EXPECT_TRUE(viewer->holderInfoView->ActiveSelf());
    EXPECT_FALSE(viewer->holderTopicElements[0]->ActiveSelf());
    EXPECT_FALSE(viewer->buttonHome->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(viewer->buttonTextNext->IsInteractable());
    EXPECT_EQ(Body(), "x1");
}

TEST_F(PageAssistantTest, ServerPlaceholdersAreFetchedAndKeptForTheRun) {
    ASSERT_NE(viewer, nullptr);
    AnswerReplace({{"[day]", "Friday"}, {"[kickofftime]", "19:00"}});
    // Two topics, so that the topic list appears and its first button can be clicked. The three
    // placeholders of the first text need just one request.
    Open(Content({{"T", {"on [day] at [kickofftime] for [franchise]"}}, {"U", {"[credits]"}}}));
    EXPECT_EQ(http->RequestsTo(kAssistant).size(), 1u);
    Click(viewer->buttonsTopic[0]);
    // No value for "[franchise]" came with the reply, and it turns into empty text, which leaves
    // the space at the end.
    EXPECT_EQ(Body(), "on Friday at 19:00 for ");

    // A later reply without "[day]" keeps the earlier value.
    AnswerReplace({{"[kickofftime]", "21:00"}});
    feedback->Hide();
    world.Advance(1);
    Open(Content({{"T", {"[day] [kickofftime]"}}, {"U", {"u"}}}));
    // The count covers both openings: each one with a server placeholder asks again, even though
    // values are already held.
    EXPECT_EQ(http->RequestsTo(kAssistant).size(), 2u);
    Click(viewer->buttonsTopic[0]);
    // The new reply is merged over the old values: "[kickofftime]" changes from 19:00 to 21:00
    // while "[day]" stays Friday.
    EXPECT_EQ(Body(), "Friday 21:00");
}

TEST_F(PageAssistantTest, AnErrorReplyFillsFromTheValuesSoFar) {
    ASSERT_NE(viewer, nullptr);
    http->Route(platform::HttpMethod::Post, kAssistant,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":"nope"})"));
    Open(Content({{"T", {"[sllow]|[day]"}}, {"U", {"u"}}}));
    Click(viewer->buttonsTopic[0]);
    // Neither placeholder has a value yet, so both become empty and only the bar between them is
    // left. The text is shown despite the error, and the loading spinner must not stay on.
    EXPECT_EQ(Body(), "|");
    EXPECT_FALSE(LoadingSpinner::IsActive());
}

TEST_F(PageAssistantTest, TheButtonHidesWithoutAdviceAndMarksTheHintOnTap) {
    auto* holder = SceneObject::Create("TopBarRect", root);
    holder->AddComponent<platform::RectTransform>();
    auto* button = PageAssistantButtonView::Create(holder);
    button->Setup(nullptr, false);
    EXPECT_FALSE(button->GetSceneObject().ActiveSelf());

    auto content = Content({{"Only", {"x1"}}});
    // The second argument says whether the advice was read before, and it picks the icon. Without
    // content the button hides whatever that argument is.
    button->Setup(content, true);
    EXPECT_TRUE(button->GetSceneObject().ActiveSelf());
    EXPECT_EQ(button->imagePageAssistantIndicator->GetSprite(), button->pageAssistantIconRead);
    button->Setup(content, false);
    EXPECT_EQ(button->imagePageAssistantIndicator->GetSprite(), button->pageAssistantIconUnread);

    // A tap without the hint leaves the one-time flags alone.
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    Click(button->buttonPageAssistant);
    world.Advance(1);
    EXPECT_EQ(clicks, 1);
    // The tap alone turns the unread icon into the read one, with no new Setup call.
    EXPECT_EQ(button->imagePageAssistantIndicator->GetSprite(), button->pageAssistantIconRead);
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_PLACED));
    feedback->Hide();
    world.Advance(1);

    // While the hint is showing, one tap both hides it and completes the two one-time flags.
    button->ActivateAdviceMessage();
    EXPECT_TRUE(button->needAdviceObject->ActiveSelf());
    Click(button->buttonPageAssistant);
    EXPECT_FALSE(button->needAdviceObject->ActiveSelf());
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_PLACED));

    // The hint goes with the next page change.
    button->ActivateAdviceMessage();
    pages->ShowPage(PageState::INBOX, false);
    world.Advance(1);
    EXPECT_FALSE(button->needAdviceObject->ActiveSelf());
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

TEST_F(PageAssistantTest, TheReadingViewDrawsOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    ASSERT_NE(viewer, nullptr);
    Open(Content({{"First", {"Robots need energy to play."}}, {"Second", {"b1"}}}));
    Click(viewer->buttonsTopic[0]);
    world.Advance(1);
    const auto path = world.DataFolder() / "assistant.png";
    ASSERT_TRUE(renderer->Capture(path));
    // Setting this variable to a path keeps a copy of the picture for viewing. It does not change
    // what is checked.
    if (const char* keep = std::getenv("QUORVELA_KEEP_ASSISTANT_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    // The body's box on the screen: light text drawn on the dark panel.
    const auto box = platform::RectTransform::Of(&viewer->labelTextBody->GetSceneObject())->WorldRect();
    bool light = false, panel = false;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()) && y < shot->Height(); y += 2)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()) && x < shot->Width(); x += 2) {
            // Rows of the box and of the picture count from opposite ends, so y is mirrored: with
            // a height of 1920, y 100 is read from row 1819.
            const auto c = shot->GetPixel(x, shot->Height() - 1 - y);
            light = light || (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f);
            // Accepts red from 0.13 to 0.19 and blue from 0.21 to 0.27. One matching sample in the
            // box is enough, for the panel as for the light text.
            panel = panel || (std::abs(c.r - 0.16f) < 0.03f && std::abs(c.b - 0.24f) < 0.03f);
        }
    EXPECT_TRUE(light) << "the advice text";
    EXPECT_TRUE(panel) << "the text panel";
    EXPECT_EQ(Counter(), "1/1");
}

} // namespace
} // namespace Quorvela::testing_overlays
