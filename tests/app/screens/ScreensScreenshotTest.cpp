#include "app/MainScene.h"

#include "tests/integration/DevServerProcess.h"
#include "tests/integration/HttpTestSupport.h"
#include "tests/support/SceneQueries.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestWorld.h"

#include "core/PageState.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchBar.h"
#include "match/page/PostMatch_Modal.h"
#include "squad/PlayersSquad_Slide.h"
#include "squad/scouting/PlayersScouting_Slide.h"
#include "ui/buttons/CustomButton.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

// The screen-space box around a text's visible characters.
platform::Rect Drawn(platform::Text& text) {
    const auto local = text.TextBounds();
    const auto& t = text.GetSceneObject().GetTransform();
    const auto a = t.TransformPoint({local.x, local.y, 0});
    const auto b = t.TransformPoint({local.XMax(), local.YMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

constexpr float kScreenWidth = 1080, kScreenHeight = 1920;

// Drawn at all: active, with characters, on the screen, and neither a group above it faded out nor the
// canvas it belongs to switched off (a hidden top bar keeps its texts in place).
bool Shown(platform::Text& text) {
    if (!text.GetSceneObject().ActiveInHierarchy() || !text.Enabled() || text.GetText().empty() ||
        text.GetColor().a <= 0.05f || text.TextBounds().width <= 0)
        return false;
    const auto drawn = Drawn(text);
    if (drawn.XMax() <= 0 || drawn.x >= kScreenWidth || drawn.YMax() <= 0 || drawn.y >= kScreenHeight)
        return false;
    for (const auto* object = &text.GetSceneObject(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<platform::FadeGroup>(); group && group->Alpha() <= 0.05f)
            return false;
        if (const auto* canvas = object->GetComponent<platform::Canvas>(); canvas && !canvas->Enabled())
            return false;
    }
    return true;
}

// How far two boxes cover each other, in units of the interface (both ways).
float Overlap(platform::Rect a, platform::Rect b) {
    const float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    const float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    return std::min(w, h);
}

std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.Name();
    for (auto* p = object.Parent(); p; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

// Every component of a kind in the scene, active or not.
template <class T> std::vector<T*> InScene() {
    std::vector<T*> found;
    for (auto* root : platform::SceneManager::Instance().Roots())
        root->GetComponentsInChildren(found);
    return found;
}

// The match page's bar, once the page is made.
MatchBar* TheMatchBar() {
    const auto bars = InScene<MatchBar>();
    return bars.size() == 1 ? bars.front() : nullptr;
}

// Opens a match of the club as a fixture's tap does.
void OpenMatch(std::int64_t matchId) {
    PageManager::Instance()->ShowPage(PageState::MATCHES_REDIRECT,
                                      PageOptions::GetInstance("matchId", matchId));
}

// The client's own scene signed in as the sample club against the local game server, drawn offscreen,
// 3D pictures (shirts, portraits, clips) included, as the client draws them.
// What a person would notice on each screen: a text drawn over another text, a label outside its button.
// A missing picture is a warning line, which fails the test by itself.
class ScreensScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DeviceInfo::SetScreen(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 160);
        ASSERT_TRUE(server.Started()) << server.StartError();
        integration::UseServer(server);
        platform::HttpClient::Install(http);
        platform::Settings::SetString("token_store_uuid", "d0d0c1ab-0000-4000-8000-000000000001");
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        platform::RenderSystem::InstallOnFirstUse(
            []() -> std::unique_ptr<platform::RenderBackend> { return platform::GlRenderBackend::Create(); });
        MainScene::Build(false, false);
        ASSERT_TRUE(Settle(3));
    }
    void TearDown() override {
        platform::HttpClient::Install(nullptr);
        platform::RenderSystem::Install(nullptr);
    }

    bool Settle(double seconds) {
        if (!integration::StepUntilIdle(world, *http))
            return false;
        world.Advance(seconds);
        return integration::StepUntilIdle(world, *http);
    }

    void Shoot(const std::string& name) {
        const auto file = world.DataFolder() / (name + ".png");
        ASSERT_TRUE(renderer->Capture(file));
        if (const char* keep = std::getenv("QUORVELA_KEEP_SHOTS"))
            platform::SavePng(*platform::LoadTexture(file), std::string(keep) + "/" + name + ".png");
    }

    // Texts of one canvas that cover each other, and button labels outside their buttons; only those
    // under one object when it is given.
    std::vector<std::string> LayoutFaults(const platform::SceneObject* within = nullptr) {
        std::vector<std::string> faults;
        const auto canvases = InScene<platform::Canvas>();
        auto outside = [within](const platform::Component* part) {
            for (const auto* object = &part->GetSceneObject(); object; object = object->Parent())
                if (object == within)
                    return false;
            return within != nullptr;
        };
        for (auto* canvas : canvases) {
            std::vector<platform::Text*> texts;
            canvas->GetSceneObject().GetComponentsInChildren(texts);
            std::erase_if(texts, outside);
            std::erase_if(texts, [](platform::Text* t) { return !Shown(*t); });
            for (std::size_t i = 0; i < texts.size(); ++i)
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    if (Overlap(Drawn(*texts[i]), Drawn(*texts[j])) > 4)
                        faults.push_back(PathOf(texts[i]->GetSceneObject()) + " covers " +
                                         PathOf(texts[j]->GetSceneObject()));
            std::vector<platform::Button*> buttons;
            canvas->GetSceneObject().GetComponentsInChildren(buttons);
            std::erase_if(buttons, outside);
            for (auto* button : buttons) {
                auto* rect = button->GetSceneObject().GetComponent<platform::RectTransform>();
                if (!rect)
                    continue;
                const auto box = rect->WorldRect();
                std::vector<platform::Text*> labels;
                button->GetSceneObject().GetComponentsInChildren(labels);
                for (auto* label : labels) {
                    if (!Shown(*label))
                        continue;
                    // A label is the button's when its box is centred inside it (a name plate under a
                    // tappable figure is not); its characters must then fit.
                    auto* own = label->GetSceneObject().GetComponent<platform::RectTransform>();
                    const auto at = own ? own->WorldRect() : box;
                    const float cx = at.x + at.width / 2, cy = at.y + at.height / 2;
                    if (cx < box.x || cx > box.XMax() || cy < box.y || cy > box.YMax())
                        continue;
                    const auto drawn = Drawn(*label);
                    if (drawn.x < box.x - 2 || drawn.XMax() > box.XMax() + 2 || drawn.y < box.y - 2 ||
                        drawn.YMax() > box.YMax() + 2)
                        faults.push_back(PathOf(label->GetSceneObject()) + " sticks out of its button");
                }
            }
        }
        return faults;
    }

    // Texts under one object that the screen's left or right edge cuts.
    std::vector<std::string> CutAtTheEdges(const platform::SceneObject& within) {
        std::vector<std::string> faults;
        std::vector<platform::Text*> texts;
        within.GetComponentsInChildren(texts);
        for (auto* text : texts) {
            if (!Shown(*text))
                continue;
            const auto drawn = Drawn(*text);
            if (drawn.x < -1 || drawn.XMax() > kScreenWidth + 1)
                faults.push_back(PathOf(text->GetSceneObject()) + " cut at the screen's edge (" +
                                 std::to_string(drawn.x) + " to " + std::to_string(drawn.XMax()) + ")");
        }
        return faults;
    }

    void ExpectClean(const std::string& screen, const platform::SceneObject* within = nullptr) {
        Shoot(screen);
        for (const auto& fault : LayoutFaults(within))
            ADD_FAILURE() << screen << ": " << fault;
    }

    // The match page's pictures: both clubs' logos on the bar, of a readable size, both clubs' shirts
    // drawn in their boxes on the bar (shot as the screen named), and the cards-left sign beside the
    // match-card button a picture rather than a bare square.
    void ExpectMatchPagePictures(const std::string& screen) {
        auto* bar = testing_support::Find("MainCanvas/PageHolder/Match_Page/MatchBar");
        ASSERT_NE(bar, nullptr);
        const auto barBox = bar->GetComponent<platform::RectTransform>()->WorldRect();
        const auto shot = platform::LoadTexture(world.DataFolder() / (screen + ".png"));
        ASSERT_TRUE(shot);
        const auto barColour = bar->GetComponent<MatchBar>()->matchBG->GetColor();
        for (const char* side : {"shirtHomeGB", "shirtAwayGB"}) {
            SCOPED_TRACE(side);
            auto* shirt = testing_support::Find(std::string("MainCanvas/PageHolder/Match_Page/MatchBar/") +
                                                side + "/shirt");
            ASSERT_NE(shirt, nullptr);
            ASSERT_TRUE(shirt->ActiveInHierarchy());
            EXPECT_GT(testing_support::DrawnInBox(*shot, *shirt->GetComponent<platform::RectTransform>(),
                                                  barColour),
                      100);
        }
        for (const char* side : {"Home", "Away"}) {
            SCOPED_TRACE(side);
            auto* logo =
                testing_support::Find(std::string("MainCanvas/PageHolder/Match_Page/preAnimation/logo") +
                                      side + "/imagelogo" + side);
            ASSERT_NE(logo, nullptr);
            auto* image = logo->GetComponent<platform::Image>();
            ASSERT_TRUE(logo->ActiveInHierarchy() && image && image->GetSprite());
            const auto box = logo->GetComponent<platform::RectTransform>()->WorldRect();
            EXPECT_GE(box.width, 50);
            EXPECT_TRUE(box.x >= barBox.x && box.XMax() <= barBox.XMax() && box.y >= barBox.y &&
                        box.YMax() <= barBox.YMax())
                << box.x << "," << box.y << " outside the bar";
        }
        auto* cardsLeft =
            testing_support::Find("MainCanvas/PageHolder/Match_Page/Slides/Match_Slide/imageCardsLeft");
        ASSERT_NE(cardsLeft, nullptr);
        if (cardsLeft->ActiveInHierarchy()) {
            EXPECT_TRUE(cardsLeft->GetComponent<platform::Image>()->GetSprite());
        }
        // The bar's signs and the managers' icons, where shown, are pictures too.
        const auto* matchBar = bar->GetComponent<MatchBar>();
        for (const auto* sign : {matchBar->image_Whistle, matchBar->image_Penalties,
                                 matchBar->homeManagerIcon, matchBar->awayManagerIcon}) {
            if (sign->ActiveInHierarchy()) {
                EXPECT_TRUE(sign->GetComponent<platform::Image>()->GetSprite()) << PathOf(*sign);
            }
        }
    }

    explicit ScreensScreenshotTest(std::vector<std::string> serverArgs = {"--test-routes", "--pace-ms", "0"})
        : server(std::move(serverArgs)) {}

    testing_support::TestWorld world;
    integration::DevServerProcess server;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(ScreensScreenshotTest, TheManagerHubAndTheMainMenu) {
    ExpectClean("hub");
    auto* bar = testing_support::Find("MainCanvas/TopBar");
    ASSERT_NE(bar, nullptr);
    bar->GetComponent<TopBar>()->MainMenuButtonClicked();
    ASSERT_TRUE(Settle(1));
    ExpectClean("menu");
}

// The pages a manager opens from the main menu, each opened as the menu opens it.
TEST_F(ScreensScreenshotTest, ThePagesOfTheMainMenu) {
    const struct {
        const char* name;
        PageState page;
    } pages[] = {
        {"squad", PageState::PLAYERS_SQUAD},
        {"transfers", PageState::PLAYERS_TRANSFER_MARKET},
        {"scouting", PageState::PLAYERS_SCOUTING},
        {"settings", PageState::SETTINGS},
    };
    // The day's login gift stays in front of the pages in the pictures; the checks read every canvas,
    // the pages' below it included.
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        PageManager::Instance()->ShowPage(page.page);
        ASSERT_TRUE(Settle(2));
        ExpectClean(page.name);
    }
}

// The squad as a list: its rows reach down the screen.
TEST_F(ScreensScreenshotTest, TheSquadAsAList) {
    PageManager::Instance()->ShowPage(PageState::PLAYERS_SQUAD);
    ASSERT_TRUE(Settle(2));
    const auto slides = InScene<PlayersSquad_Slide>();
    ASSERT_EQ(slides.size(), 1u);
    slides.front()->ActivateListMode();
    ASSERT_TRUE(Settle(2));
    ExpectClean("squad-list");
}

// The franchise choice a new manager starts on (and a manager changing club comes back to).
TEST_F(ScreensScreenshotTest, TheFranchiseChoice) {
    PageManager::Instance()->ShowPage(PageState::TEAM_SELECT);
    ASSERT_TRUE(Settle(2));
    ExpectClean("franchises");
}

// The scouted players as a search shows them: their cards and prices.
TEST_F(ScreensScreenshotTest, ScoutingAfterASearch) {
    PageManager::Instance()->ShowPage(PageState::PLAYERS_SCOUTING);
    ASSERT_TRUE(Settle(2));
    const auto slides = InScene<PlayersScouting_Slide>();
    ASSERT_EQ(slides.size(), 1u);
    slides.front()->Search();
    // The scan sweeps three times there and back, then the cards fly in.
    ASSERT_TRUE(Settle(
        PlayersScouting_Slide::ANIMATION_SCAN_LOOPS * 2 * PlayersScouting_Slide::ANIMATION_SCAN_SPEED + 2));
    ExpectClean("scouted");
}

// The first shown object of that name, as a play script's target finds it.
platform::SceneObject* Named(const std::string& name) {
    for (auto* rect : InScene<platform::RectTransform>())
        if (rect->GetSceneObject().Name() == name && rect->GetSceneObject().ActiveInHierarchy())
            return &rect->GetSceneObject();
    return nullptr;
}

// A finger's tap on the middle of the object.
void TapOn(const platform::SceneObject& object) {
    const auto box = object.GetComponent<platform::RectTransform>()->WorldRect();
    platform::Input::Tap({box.x + box.width / 2, box.y + box.height / 2});
}

// The shop opened from the top bar: each credit pack's amount is followed by the purple credit coin,
// drawn where its sprite stands in the text (a blank there before the labels had their icons).
// A manager who has claimed the day's login gift: its reminder closes at a tap.
struct ScreensAfterTheGiftTest : ScreensScreenshotTest {
    ScreensAfterTheGiftTest() : ScreensScreenshotTest({"--pace-ms", "0", "--first-gift-in", "7265"}) {}
};

TEST_F(ScreensAfterTheGiftTest, TheShopsPricesShowTheirCoin) {
    // Each tap once what it taps has come in, as a player's finger waits for it.
    auto tapWhenShown = [this](const std::string& name) {
        for (int i = 0; i < 20 && !Named(name); ++i)
            world.Advance(0.5);
        if (!Named(name))
            return false;
        world.Advance(1);
        TapOn(*Named(name));
        return Settle(1);
    };
    ASSERT_TRUE(tapWhenShown("closeModalBtn"));
    ASSERT_TRUE(tapWhenShown("buttonShop"));
    ASSERT_TRUE(tapWhenShown("ShopTab_credits"));
    ASSERT_TRUE(Settle(1));
    Shoot("shop-credits");
    const auto shot = platform::LoadTexture(world.DataFolder() / "shop-credits.png");
    ASSERT_TRUE(shot);
    int coins = 0;
    for (auto* text : InScene<platform::Text>()) {
        if (!Shown(*text) || text->GetText().find("<sprite=1>") == std::string::npos)
            continue;
        const auto& t = text->GetSceneObject().GetTransform();
        for (const auto& ch : text->GetTextInfo().characters) {
            if (!ch.isSprite || ch.sprite != 1)
                continue;
            const auto box = ch.Box();
            const auto a = t.TransformPoint({box.x, box.y, 0}),
                       b = t.TransformPoint({box.XMax(), box.YMax(), 0});
            if (a.x < 0 || b.x > kScreenWidth || b.y - a.y < 20)
                continue; // on a page beside the one shown, or too small to tell
            SCOPED_TRACE(PathOf(text->GetSceneObject()));
            EXPECT_TRUE(testing_support::BoxHas(*shot, static_cast<int>(a.x), static_cast<int>(a.y),
                                                static_cast<int>(b.x), static_cast<int>(b.y),
                                                MainButtonDefinitions::colorPurple, 12));
            ++coins;
        }
    }
    EXPECT_GE(coins, 2) << "the credit packs' amounts";
}

TEST_F(ScreensScreenshotTest, TheTacticsPage) {
    PageManager::Instance()->ShowPage(PageState::MATCHES_TACTICS);
    ASSERT_TRUE(Settle(2));
    ExpectClean("tactics");
}

// A league match of the club followed to full time (the local server sends the whole feed at once): the
// match page while it plays, then the summary over it, which the checks read alone, then the page again
// once the summary is closed.
TEST_F(ScreensScreenshotTest, ThePostMatchSummary) {
    OpenMatch(700001);
    auto shownSummary = []() -> PostMatch_Modal* {
        const auto summaries = InScene<PostMatch_Modal>();
        for (auto* summary : summaries)
            if (summary->GetSceneObject().ActiveInHierarchy())
                return summary;
        return nullptr;
    };
    // The intro and the match's highlight clips play first; the page is checked while the match plays,
    // the intro's logos settled on the bar.
    auto barShown = [] {
        auto* bar = TheMatchBar();
        return bar && bar->GetSceneObject().ActiveInHierarchy();
    };
    // The intro's club names and the manager panels that come in under them, the panels at rest.
    auto managerPanelsIn = [] {
        auto* panel =
            testing_support::Find("MainCanvas/PageHolder/Match_Page/preAnimation/objManagerInfoHome");
        return panel && panel->ActiveInHierarchy() &&
               std::abs(panel->GetTransform().LocalPosition().x + 280) < 1;
    };
    bool seenPlaying = false, seenManagers = false;
    for (int second = 0; second < 60 && !shownSummary(); ++second) {
        ASSERT_TRUE(Settle(1));
        if (managerPanelsIn()) {
            seenManagers = true;
            ExpectClean("intro");
            const auto* intro = testing_support::Find("MainCanvas/PageHolder/Match_Page/preAnimation");
            ASSERT_NE(intro, nullptr);
            for (const auto& fault : CutAtTheEdges(*intro))
                ADD_FAILURE() << "intro: " << fault;
        }
        if (second == 12 && barShown() && !shownSummary()) {
            seenPlaying = true;
            ExpectClean("match");
            ExpectMatchPagePictures("match");
        }
    }
    EXPECT_TRUE(seenManagers);
    EXPECT_TRUE(seenPlaying);
    ASSERT_NE(shownSummary(), nullptr);
    // The amounts count up before they stand still.
    ASSERT_TRUE(Settle(8));
    ExpectClean("summary", &shownSummary()->GetSceneObject());
    ASSERT_TRUE(testing_support::Click(PathOf(shownSummary()->GetSceneObject()) + "/buttonClose/MainButton"));
    ASSERT_TRUE(Settle(2));
    ASSERT_EQ(shownSummary(), nullptr);
    ExpectClean("match-ended");
    // Full time: the whistle in the clock's place and the managers' names with their icons.
    auto* bar = TheMatchBar();
    ASSERT_NE(bar, nullptr);
    for (const auto* shown : {bar->image_Whistle, bar->homeManagerIcon, bar->awayManagerIcon})
        EXPECT_TRUE(shown->ActiveInHierarchy()) << PathOf(*shown);
    // The end-of-match menu stands alone: no text of the match's own buttons shows between its buttons.
    auto* menu =
        testing_support::Find("MainCanvas/PageHolder/Match_Page/Slides/Match_Slide/endOfMatchButtonHolder");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->ActiveInHierarchy());
    const auto menuBox = menu->GetComponent<platform::RectTransform>()->WorldRect();
    std::vector<platform::Text*> texts;
    menu->Parent()->GetComponentsInChildren(texts);
    for (auto* text : texts) {
        const bool inMenu = PathOf(text->GetSceneObject()).starts_with(PathOf(*menu) + "/");
        if (!inMenu && Shown(*text)) {
            EXPECT_LE(Overlap(Drawn(*text), menuBox), 0)
                << PathOf(text->GetSceneObject()) << " over the menu";
        }
    }
    ExpectMatchPagePictures("match-ended");
}

// A finished match of the club opened again is replayed: the end and speed buttons hang from the bar's
// top edge, which is the screen's, without reaching above it.
TEST_F(ScreensScreenshotTest, AFinishedMatchReplayed) {
    OpenMatch(700002);
    auto replayBar = []() -> MatchBar* {
        auto* bar = TheMatchBar();
        return bar && bar->speedBtn->GetSceneObject().ActiveInHierarchy() ? bar : nullptr;
    };
    for (int step = 0; step < 100 && !replayBar(); ++step)
        ASSERT_TRUE(Settle(0.1));
    auto* bar = replayBar();
    ASSERT_NE(bar, nullptr);
    const auto barBox = bar->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
    EXPECT_GE(barBox.YMax(), kScreenHeight) << "the bar reaches the screen's top";
    for (auto* button : {bar->speedBtn, bar->endButton}) {
        SCOPED_TRACE(button->GetSceneObject().Name());
        ASSERT_TRUE(button->GetSceneObject().ActiveInHierarchy());
        const auto box = button->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
        EXPECT_TRUE(box.x >= barBox.x && box.XMax() <= barBox.XMax() && box.y >= barBox.y &&
                    box.YMax() <= barBox.YMax())
            << box.x << "," << box.y << " " << box.width << "x" << box.height << " outside the bar";
    }
    ExpectClean("replay");
}

// A change of the replay's speed out of the clip mode waits for the clip on screen to end, with the hint
// shown meanwhile, clear of the club names.
TEST_F(ScreensScreenshotTest, APendingSpeedChangeOfAReplay) {
    platform::Settings::SetInt(MatchController::PREF_ACTION_SPEED, 4);
    OpenMatch(700002);
    auto controller = []() -> MatchController* {
        const auto controllers = InScene<MatchController>();
        return controllers.size() == 1 ? controllers.front() : nullptr;
    };
    for (int step = 0; step < 600 && !(controller() && controller()->sequenceActive); ++step)
        ASSERT_TRUE(Settle(0.1));
    ASSERT_TRUE(controller() && controller()->sequenceActive) << "no clip played";
    auto* bar = TheMatchBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(testing_support::Click("MainCanvas/PageHolder/Match_Page/MatchBar/speedBtn"));
    EXPECT_EQ(controller()->actionSpeedSetting, 3);
    world.Step();
    ASSERT_TRUE(controller()->settingMatchSpeed);
    ASSERT_TRUE(bar->textPanel->ActiveInHierarchy()) << "no hint while the change waits";
    ExpectClean("speed-pending");
    // Ended at once, the replay has no chance left for the change: the hint goes with the speed button.
    ASSERT_TRUE(testing_support::Click("MainCanvas/PageHolder/Match_Page/MatchBar/endButton"));
    world.Step(2);
    EXPECT_FALSE(bar->speedBtn->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(controller()->settingMatchSpeed);
    EXPECT_FALSE(bar->textPanel->ActiveInHierarchy());
}

// A finished match opened again replays every minute of its report at the stored speed (2: half a second a
// minute at the least) and ends on its real result, 2-0 for the sample club.
TEST_F(ScreensScreenshotTest, AFinishedMatchReplaysItsMinutesToItsResult) {
    OpenMatch(700002);
    auto score = [](platform::Text* text) { return text ? text->GetText() : std::string("?"); };
    double seconds = 0, endedAt = -1;
    int lastMinute = 0;
    bool ledBeforeTheEnd = false;
    for (; seconds < 300 && endedAt < 0; seconds += 1) {
        ASSERT_TRUE(Settle(1));
        auto* bar = TheMatchBar();
        const auto controllers = InScene<MatchController>();
        if (!bar || controllers.size() != 1)
            continue;
        lastMinute = std::max(lastMinute, controllers.front()->currentMinute);
        if (bar->image_Whistle->ActiveInHierarchy())
            endedAt = seconds;
        else if (score(bar->textHomeScore) == "1" && lastMinute < 88)
            ledBeforeTheEnd = true;
    }
    ASSERT_GE(endedAt, 0) << "the replay never ended";
    EXPECT_GE(endedAt, 91 * 0.5) << "minutes passed faster than the speed's pace";
    EXPECT_GE(lastMinute, 90);
    EXPECT_TRUE(ledBeforeTheEnd) << "the first goal never showed";
    auto* bar = TheMatchBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(score(bar->textHomeScore) + "-" + score(bar->textAwayScore), "2-0");
}

} // namespace
} // namespace Quorvela
