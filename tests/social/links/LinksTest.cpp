// The community page and the help centre hand the build's addresses to the URL service.
#include "social/community/FanMenuCommunity_Page.h"
#include "social/help/HelpCenter_Page.h"

#include "tests/ui/modals/OverlayScene.h"

#include "core/Config.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

// Swaps the URL service for a recorder, so a tap leaves its address in a list the tests can
// compare.
class LinksTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        Config::LoadSettings();
        // The service is installed globally, so the recorder has to be in place before a test taps
        // a button.
        platform::UrlOpener::Install(opener);
        FanMenuCommunity_Page::RegisterTemplate();
        HelpCenter_Page::RegisterTemplate();
        ServePage(PageState::FANZONE_COMMUNITY, FanMenuCommunity_Page::LOAD_PATH, true);
        ServePage(PageState::HELP_CENTER, HelpCenter_Page::LOAD_PATH, true);
    }
    void TearDown() override {
        // Takes the recorder out of the global slot before the base class tears down, so it does
        // not carry over into later tests.
        platform::UrlOpener::Install(nullptr);
        OverlayScene::TearDown();
    }
    // Calls the click behaviour directly, so no pointer input or hit test is involved.
    static void Tap(CustomButton* button) { button->clickBehaviour->OnButtonClick(); }
    std::shared_ptr<platform::FakeUrlOpener> opener = std::make_shared<platform::FakeUrlOpener>();
};

TEST_F(LinksTest, TheCommunityOpensTheWebFormsWithoutTheApp) {
    pages->ShowPage(PageState::FANZONE_COMMUNITY, false);
    world.Advance(0.5);
    auto* slide = ShownSlide<FanMenuCommunity_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->news->buttonLabel->PlainText(),
              LocalizeHelper::Get("Clubs/FanSection/Community/Game news"));
    // The placeholder must be gone and the game's name present: the first check alone would also
    // pass on an empty text.
    EXPECT_EQ(slide->gameNewsText->PlainText().find("[gametitle]"), std::string::npos);
    EXPECT_NE(slide->gameNewsText->PlainText().find("Quorvela"), std::string::npos);
    // The flag's position follows the label's measured width, so it depends on the translated
    // text. A label 200 wide puts the flag at x = -240.
    EXPECT_FLOAT_EQ(slide->imageDebateFlag->GetSceneObject().GetTransform().LocalPosition().x,
                    -40 - slide->engDebate->buttonLabel->PreferredWidth());
    EXPECT_FLOAT_EQ(slide->frameHolder->GetTransform().LocalPosition().x, 0);
    Tap(slide->news);
    Tap(slide->engDebate);
    // Compares the whole list, so the order of the two taps counts and an extra opening would
    // fail. One address is a page and the other a group, both in their web form.
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://www.social.example/quorvelagame",
                                                        "https://www.social.example/groups/quorveladebate"}));
}

TEST_F(LinksTest, AddressFormsFollowTheApp) {
    const struct {
        bool group, app;
        const char* address;
    } cases[] = {{false, false, "https://www.social.example/id"},
                 {true, false, "https://www.social.example/groups/id"},
                 {false, true, "socialnet://page/id"},
                 {true, true, "socialnet://group/id"}};
    // Address is static, so no page has to be shown for this.
    for (const auto& c : cases)
        EXPECT_EQ(FanMenuCommunity_Slide::Address(c.group, c.app, "id"), c.address);
}

TEST_F(LinksTest, TheHelpCentreOpensTheArticlesAndTheContactForm) {
    pages->ShowPage(PageState::HELP_CENTER, false);
    world.Advance(0.5);
    auto* slide = ShownSlide<HelpCenter_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->GetSlideName(), LocalizeHelper::Get("Game/Help Center"));
    EXPECT_EQ(slide->header->PlainText(), LocalizeHelper::Get("Game/What are you looking for"));
    const std::string home = "https://support.quorvela.example/a/quorvela/";
    // Four buttons share two targets: the guide and the question open the home address, while the
    // bug report and payment buttons add the contact query to it.
    const struct {
        CustomButton* button;
        const char* term;
        std::string address;
    } cases[] = {{slide->btnUserGuide, "Game/User Guide", home},
                 {slide->btnAskAQuestion, "Game/Ask us a question", home},
                 {slide->btnReportBug, "Game/Report a bug", home + "?contact=1"},
                 {slide->btnProblemsWithPayment, "Game/Problems with payment", home + "?contact=1"}};
    for (const auto& c : cases) {
        // Names the failing button by its term, since every round runs the same checks.
        SCOPED_TRACE(c.term);
        EXPECT_EQ(c.button->buttonLabel->PlainText(), LocalizeHelper::Get(c.term));
        // The recorder keeps adding to its list; without clearing it, the second round would
        // already hold two addresses and fail the comparison.
        opener->opened.clear();
        Tap(c.button);
        EXPECT_EQ(opener->opened, std::vector<std::string>{c.address});
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
