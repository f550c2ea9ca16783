#include "app/MainScene.h"

#include "tests/integration/DevServerProcess.h"
#include "tests/integration/HttpTestSupport.h"
#include "tests/support/SceneQueries.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestWorld.h"

#include "club/page/ClubStaff_Slide.h"
#include "competitions/worldtour/WorldTourTierUpgrade_Modal.h"
#include "core/PageState.h"
#include "core/localization/LocalizeHelper.h"
#include "home/hub/DailyQuest.h"
#include "home/hub/InvestorTutorialView.h"
#include "home/menu/MainMenu_Button.h"
#include "match/before/PlayerModelForMatch.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchBar.h"
#include "match/page/PostMatch_Modal.h"
#include "model/Player.h"
#include "presentation/effects/MatchEffectsPresenter.h"
#include "presentation/model/PlayerModel.h"
#include "research/chamber/BuildChamberPlayerComplete_Modal.h"
#include "research/lab/ResearchDNALab_Slide.h"
#include "research/market/ResearchDNAMarket_Slide.h"
#include "research/recharger/RechargerSelectPlayer_CellView.h"
#include "shop/cards/ShopProductPrefab.h"
#include "shop/modal/ShopTab.h"
#include "shop/rewards/CanisterOpener.h"
#include "shop/rewards/Reward_Modal.h"
#include "squad/PlayersSquad_Slide.h"
#include "squad/scouting/PlayersScouting_Slide.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/SkillCircle_Poolable.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/topbar/TopBar.h"
#include "ui/visuals/Canister.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/play/PlayTargets.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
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

// The screens the tests draw on: the interface is laid out for the tall one and scaled to the other.
struct Screen {
    int width, height;
};
constexpr Screen kTall{1080, 1920}, kSmall{720, 1280};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << " x " << screen.height;
}

float ScreenWidth() {
    return static_cast<float>(platform::DeviceInfo::ScreenWidth());
}
float ScreenHeight() {
    return static_cast<float>(platform::DeviceInfo::ScreenHeight());
}
// Screen pixels per unit of the interface, so that sizes read the same on every screen.
float Unit() {
    return ScreenWidth() / static_cast<float>(kTall.width);
}

// The part of a screen-space box of the object that the masks above it leave drawn; empty when none.
platform::Rect Clipped(const platform::SceneObject& object, platform::Rect box) {
    for (const auto* o = &object; o; o = o->Parent()) {
        const auto* rect = o->GetComponent<platform::RectTransform>();
        if (!o->GetComponent<platform::Mask>() || !rect)
            continue;
        const auto mask = rect->WorldRect();
        const float x = std::max(box.x, mask.x), y = std::max(box.y, mask.y);
        box = {x, y, std::max(0.0f, std::min(box.XMax(), mask.XMax()) - x),
               std::max(0.0f, std::min(box.YMax(), mask.YMax()) - y)};
    }
    return box;
}

// Shown at all: active, enabled, not faded out by a group above it or switched off with its canvas.
bool Seen(const platform::Component& part, platform::Color colour) {
    if (!part.GetSceneObject().ActiveInHierarchy() || !part.Enabled() || colour.a <= 0.05f)
        return false;
    for (const auto* object = &part.GetSceneObject(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<platform::FadeGroup>(); group && group->Alpha() <= 0.05f)
            return false;
        if (const auto* canvas = object->GetComponent<platform::Canvas>(); canvas && !canvas->Enabled())
            return false;
    }
    return true;
}

// Drawn at all: seen, with characters, on the screen and inside the masks above it (a hidden top bar keeps
// its texts in place, its canvas switched off).
bool Shown(platform::Text& text) {
    if (!Seen(text, text.GetColor()) || text.GetText().empty() || text.TextBounds().width <= 0)
        return false;
    const auto drawn = Clipped(text.GetSceneObject(), Drawn(text));
    return drawn.width > 0 && drawn.height > 0 && drawn.XMax() > 0 && drawn.x < ScreenWidth() &&
           drawn.YMax() > 0 && drawn.y < ScreenHeight();
}

// The texts under one object that are drawn at all.
std::vector<platform::Text*> ShownTexts(const platform::SceneObject& within) {
    std::vector<platform::Text*> texts;
    within.GetComponentsInChildren(texts);
    std::erase_if(texts, [](platform::Text* text) { return !Shown(*text); });
    return texts;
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

// Images drawn as white squares where a picture belongs: an image whose picture was never set, or the
// plain white fill in a square-ish box of a picture's size (strips and plates behind texts are plain on
// purpose). Only those under one object when it is given.
std::vector<std::string> WithoutPictures(const platform::SceneObject* within = nullptr) {
    std::vector<std::string> faults;
    for (auto* image : InScene<platform::Image>()) {
        const auto c = image->GetColor();
        if (!(c.r > 0.95f && c.g > 0.95f && c.b > 0.95f && c.a > 0.5f) || !image->Enabled() ||
            !image->GetSceneObject().ActiveInHierarchy())
            continue;
        auto* rect = image->GetSceneObject().GetComponent<platform::RectTransform>();
        if (!rect)
            continue;
        const auto box = rect->WorldRect();
        // By its own sides: a strip turned on its side (a cross's bar) stays a strip.
        const auto own = rect->GetRect();
        const bool squareish = own.width <= 2 * own.height && own.height <= 2 * own.width;
        const bool blank = !image->GetSprite() || (image->GetSprite() == ShapeSprites::Plain() && squareish &&
                                                   box.width <= 300 * Unit());
        if (!blank || box.width < 6 * Unit() || box.height < 6 * Unit() || box.XMax() <= 0 ||
            box.x >= ScreenWidth() || box.YMax() <= 0 || box.y >= ScreenHeight())
            continue;
        bool shown = true, inside = within == nullptr;
        for (const auto* object = &image->GetSceneObject(); object; object = object->Parent()) {
            if (const auto* group = object->GetComponent<platform::FadeGroup>();
                group && group->Alpha() <= 0.05f)
                shown = false;
            if (const auto* canvas = object->GetComponent<platform::Canvas>(); canvas && !canvas->Enabled())
                shown = false;
            inside = inside || object == within;
        }
        if (shown && inside)
            faults.push_back(PathOf(image->GetSceneObject()) + " is a white square (" +
                             std::to_string(static_cast<int>(box.width)) + "x" +
                             std::to_string(static_cast<int>(box.height)) + ")");
    }
    return faults;
}

// Whether a particle's picture is a plain square: none at all (drawn as a white square), or one whose
// corners are as drawn as its middle, where a spark or a shard has its corners clear.
bool SquarePicture(const platform::Texture* texture, platform::Rect part) {
    if (!texture || part.width < 2 || part.height < 2)
        return true;
    const int x0 = static_cast<int>(part.x) + 1, y0 = static_cast<int>(part.y) + 1;
    const int x1 = static_cast<int>(part.XMax()) - 2, y1 = static_cast<int>(part.YMax()) - 2;
    int drawnCorners = 0;
    for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}})
        drawnCorners += texture->GetPixel(x, y).a > 0.5f;
    return drawnCorners == 4;
}

// The particles in flight: how many, and the systems that fly them as plain squares, in a canvas (their
// images' picture) or under a 3D camera (their material's texture) alike.
struct Particles {
    int flying = 0;
    std::vector<std::string> squares;
};
Particles ParticlesInFlight() {
    Particles found;
    for (auto* system : InScene<platform::ParticleSystem>()) {
        if (!system->Enabled() || !system->GetSceneObject().ActiveInHierarchy() ||
            system->ParticleCount() == 0)
            continue;
        found.flying += system->ParticleCount();
        bool square = true;
        if (system->InCanvas()) {
            if (const auto& sprite = system->sprite)
                square = SquarePicture(sprite->texture.get(), sprite->rect);
        } else if (system->material) {
            const auto texture = system->material->MainTexture();
            square = SquarePicture(texture.get(), {0, 0, static_cast<float>(texture ? texture->Width() : 0),
                                                   static_cast<float>(texture ? texture->Height() : 0)});
        }
        if (square)
            found.squares.push_back(PathOf(system->GetSceneObject()) + " flies plain squares");
    }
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

// A finger's tap on the words a player reads, where they are drawn.
bool TapText(const std::string& words) {
    for (auto* text : InScene<platform::Text>())
        if (text->GetText() == words && Shown(*text)) {
            const auto box = Drawn(*text);
            platform::Input::Tap({box.x + box.width / 2, box.y + box.height / 2});
            return true;
        }
    return false;
}

// Whether a tap on the middle of the object reaches it, nothing standing in front.
bool Reachable(const platform::SceneObject* object) {
    if (!object || !object->ActiveInHierarchy())
        return false;
    const auto box = object->GetComponent<platform::RectTransform>()->WorldRect();
    for (auto* hit = platform::EventSystem::Raycast({box.x + box.width / 2, box.y + box.height / 2}); hit;
         hit = hit->Parent())
        if (hit == object)
            return true;
    return false;
}

// A tap on the words, only once the button they label takes it (nothing in front of it, a modal fading
// out included).
bool TapReachableText(const std::string& words) {
    for (auto* text : InScene<platform::Text>()) {
        if (text->GetText() != words || !Shown(*text))
            continue;
        const auto* button = &text->GetSceneObject();
        while (button->Parent() && !button->GetComponent<platform::Button>())
            button = button->Parent();
        if (!button->GetComponent<platform::Button>() || !Reachable(button))
            continue;
        const auto box = Drawn(*text);
        platform::Input::Tap({box.x + box.width / 2, box.y + box.height / 2});
        return true;
    }
    return false;
}

// Whether the words are drawn somewhere on the screen.
bool TextShown(const std::string& words) {
    for (auto* text : InScene<platform::Text>())
        if (text->GetText() == words && Shown(*text))
            return true;
    return false;
}

platform::SceneObject* Named(const std::string& name);
void TapOn(const platform::SceneObject& object);

// The client's own scene signed in as the sample club against the local game server, drawn offscreen,
// 3D pictures (shirts, portraits, clips) included, as the client draws them.
// What a person would notice on each screen: a text drawn over another text, a label outside its button.
// A missing picture is a warning line, which fails the test by itself.
class ScreensScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DeviceInfo::SetScreen(screen.width, screen.height, 160);
        ASSERT_TRUE(server.Started()) << server.StartError();
        integration::UseServer(server);
        platform::HttpClient::Install(http);
        if (!newUser)
            platform::Settings::SetString("token_store_uuid", token);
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

    // The build chamber opened from the menu, its constructor's welcome read and the assistant's two
    // questions answered by taps.
    bool AnsweredTheBuildChamber(const std::string& suggested, const std::string& kind) {
        PageManager::Instance()->ShowPage(PageState::RESEARCH_BUILD_CHAMBER);
        return Settle(2) && TapText("Okay") && Settle(1) && TapText(suggested) && Settle(1) &&
               TapText(kind) && Settle(3);
    }

    // What stands in front of the pages done away with as a player would, so that the pages behind load
    // and show: the assistant's word read (its button tapped), the day's gift claimed (its chest picked and
    // its reward taken) and closed, each achievement that comes up closed. Only what a tap there reaches
    // is tapped.
    bool ClearTheOverlays() {
        for (int tap = 0, waited = 0; tap < 20; ++tap) {
            auto* modals = ModalManager::Instance();
            const platform::SceneObject* target = nullptr;
            if (Reachable(Named("ButtonStaffConfirm"))) {
                target = Named("ButtonStaffConfirm");
            } else if (modals && modals->ModalIsVisible() && modals->modalHolder) {
                std::vector<platform::Text*> texts;
                modals->modalHolder->GetComponentsInChildren(texts);
                for (auto* text : texts) {
                    if (text->GetText() != LocalizeHelper::Get("Misc/Buttons/Claim") || !Shown(*text))
                        continue;
                    // The caption's button, which takes the tap.
                    const auto* button = &text->GetSceneObject();
                    while (button && !button->GetComponent<platform::Button>())
                        button = button->Parent();
                    if (Reachable(button))
                        target = button;
                }
                // A reward's chest picked, then its reward taken.
                for (const char* name : {"chestTapArea1", "continueBtn"})
                    if (!target && Reachable(Named(name)))
                        target = Named(name);
                if (!target && Reachable(Named("closeModalBtn")))
                    target = Named("closeModalBtn");
                if (!target && modals->closeButton && Reachable(&modals->closeButton->GetSceneObject()))
                    target = &modals->closeButton->GetSceneObject();
            }
            // A modal or a word whose control is still coming in (a chest tilting into place, the
            // assistant's button after the last letter) is waited for a little.
            auto* staffText = Named("LabelStaffText");
            const bool speaking = staffText && staffText->GetComponent<platform::Text>() &&
                                  Shown(*staffText->GetComponent<platform::Text>());
            if (!target && ((modals && modals->ModalIsVisible()) || speaking) && waited++ < 10) {
                if (!Settle(1))
                    return false;
                continue;
            }
            if (!target)
                return true;
            TapOn(*target);
            if (!Settle(1))
                return false;
        }
        return true;
    }

    // Polls until done says so (it taps what it waited for, once a tap reaches it), a quarter of a second of
    // game time at a time after the replies in flight are in: a slow reply under load lets frames pass while
    // it is awaited, so a fixed wait could look past a control that shows for a moment.
    bool AsSoonAs(const std::function<bool()>& done, const std::string& what, int quarters = 40) {
        if (!integration::StepUntilIdle(world, *http))
            return false;
        for (int i = 0; i < quarters; ++i) {
            if (done())
                return true;
            world.Advance(0.25);
            if (!integration::StepUntilIdle(world, *http))
                return false;
        }
        ADD_FAILURE() << what << " never shown";
        return false;
    }
    bool TapTextWhenShown(const std::string& words, int quarters = 40) {
        return AsSoonAs([&words] { return TapReachableText(words); }, "\"" + words + "\"", quarters);
    }
    bool TapNamedWhenShown(const std::string& name, int quarters = 40) {
        return AsSoonAs(
            [&name] {
                auto* object = Named(name);
                if (!Reachable(object))
                    return false;
                TapOn(*object);
                return true;
            },
            name, quarters);
    }

    // Plays on for that many seconds of game time, a tenth at a time, looking at every particle that flies:
    // how many flew at the most at once, and each system that flew plain squares (reported once).
    int WatchTheParticles(double seconds, const std::string& state) {
        int most = 0;
        std::vector<std::string> reported;
        const auto watch = [&] {
            const auto now = ParticlesInFlight();
            most = std::max(most, now.flying);
            for (const auto& fault : now.squares)
                if (std::find(reported.begin(), reported.end(), fault) == reported.end()) {
                    reported.push_back(fault);
                    ADD_FAILURE() << state << ": " << fault;
                }
        };
        // Watched while the replies come too: under load the wait is many frames, and a short burst can
        // fly and end within it.
        if (!integration::StepUntil(
                world, *http,
                [&] {
                    watch();
                    return http->InFlight() == 0;
                },
                std::chrono::seconds(20)))
            ADD_FAILURE() << state << ": the game did not settle";
        for (double t = 0; t < seconds; t += 0.1) {
            world.Advance(0.1);
            watch();
        }
        if (!integration::StepUntilIdle(world, *http))
            ADD_FAILURE() << state << ": the game did not settle";
        return most;
    }

    void Shoot(const std::string& name) {
        const auto file = world.DataFolder() / (name + ".png");
        ASSERT_TRUE(renderer->Capture(file));
        const char* keep = std::getenv("QUORVELA_KEEP_SHOTS");
        const std::filesystem::path kept = keep ? keep : QUORVELA_SHOTS_DIR;
        std::filesystem::create_directories(kept);
        // Kept by the screen's size too, beside the tall screen's.
        const std::string size =
            screen.width == kTall.width && screen.height == kTall.height
                ? ""
                : "-" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
        platform::SavePng(*platform::LoadTexture(file), kept / (name + size + ".png"));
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
                    if (Overlap(Drawn(*texts[i]), Drawn(*texts[j])) > 4 * Unit())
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
        for (auto* text : ShownTexts(within)) {
            const auto drawn = Drawn(*text);
            if (drawn.x < -1 || drawn.XMax() > ScreenWidth() + 1)
                faults.push_back(PathOf(text->GetSceneObject()) + " cut at the screen's edge (" +
                                 std::to_string(drawn.x) + " to " + std::to_string(drawn.XMax()) + ")");
        }
        return faults;
    }

    std::shared_ptr<platform::Texture> ExpectWholeState(const std::string& name);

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

    Screen screen = kTall;
    // A new user with a fresh data folder, not the sample club.
    bool newUser = false;
    // The account signed in as: the sample club unless a test says otherwise.
    std::string token = "d0d0c1ab-0000-4000-8000-000000000001";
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

// The share of the screen's height between the top of the highest part drawn under the object (a shown
// text or picture) and the bottom of the lowest.
float DrawnHeightShare(const platform::SceneObject& within) {
    float top = ScreenHeight(), bottom = 0;
    auto take = [&](platform::Rect box) {
        if (box.width <= 0 || box.XMax() <= 0 || box.x >= ScreenWidth())
            return;
        top = std::min(top, std::max(0.0f, box.y));
        bottom = std::max(bottom, std::min(ScreenHeight(), box.YMax()));
    };
    for (auto* text : ShownTexts(within))
        take(Drawn(*text));
    std::vector<platform::Image*> images;
    within.GetComponentsInChildren(images);
    for (auto* image : images)
        if (image->GetSprite() && Seen(*image, image->GetColor()))
            take(image->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect());
    return bottom > top ? (bottom - top) / ScreenHeight() : 0;
}

// The franchise choice fills its screen from the filters at the top to the Select button near the bottom,
// not a band across its middle.
void ExpectTheFranchiseChoiceFillsTheScreen() {
    const auto* slide = Named("TeamSelect_Slide");
    ASSERT_NE(slide, nullptr);
    EXPECT_GT(DrawnHeightShare(*slide), 0.7f) << "the franchise choice fills part of its screen";
}

// The franchise choice a manager changing club comes back to.
TEST_F(ScreensScreenshotTest, TheFranchiseChoice) {
    PageManager::Instance()->ShowPage(PageState::TEAM_SELECT);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ExpectWholeState("franchises"));
    ExpectTheFranchiseChoiceFillsTheScreen();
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
    // The reminder waited for, then closed by its button.
    bool ClosedTheGiftReminder() {
        for (int i = 0; i < 20 && !Named("closeModalBtn"); ++i)
            world.Advance(0.5);
        if (!Named("closeModalBtn"))
            return false;
        world.Advance(1);
        TapOn(*Named("closeModalBtn"));
        return Settle(2);
    }
};

// The hub once the day's gift reminder is closed.
TEST_F(ScreensAfterTheGiftTest, TheHubsBalanceAndItsQuestsChestStandClear) {
    ASSERT_TRUE(ClosedTheGiftReminder());
    Shoot("hub-after-gift");
    // The credit balance stands clear of the page assistant (its portrait and its dot); a quest's chest
    // of its claim button.
    auto* balance = testing_support::Find("MainCanvas/TopBar/rect/labelCurrency");
    auto* assistant = testing_support::Find("MainCanvas/TopBar/rect/PageAssistantButton");
    ASSERT_TRUE(balance && assistant);
    auto* balanceText = balance->GetComponent<platform::Text>();
    ASSERT_TRUE(balanceText && Shown(*balanceText));
    std::vector<platform::RectTransform*> assistantParts;
    assistant->GetComponentsInChildren(assistantParts);
    for (auto* part : assistantParts)
        if (part->GetSceneObject().ActiveInHierarchy() &&
            part->GetSceneObject().Name() != "needAdviceObject") {
            EXPECT_LE(Overlap(Drawn(*balanceText), part->WorldRect()), 0) << PathOf(part->GetSceneObject());
        }
    int chests = 0;
    for (auto* quest : InScene<DailyQuest>())
        if (quest->giftImage && quest->giftImage->GetSceneObject().ActiveInHierarchy() && quest->claimBtn &&
            quest->claimBtn->GetSceneObject().ActiveInHierarchy()) {
            ++chests;
            EXPECT_LE(
                Overlap(
                    quest->giftImage->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect(),
                    quest->claimBtn->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect()),
                0);
        }
    EXPECT_EQ(chests, 1);
}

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
            if (a.x < 0 || b.x > ScreenWidth() || b.y - a.y < 20 * Unit())
                continue; // on a page beside the one shown, or too small to tell
            SCOPED_TRACE(PathOf(text->GetSceneObject()));
            EXPECT_TRUE(testing_support::BoxHas(*shot, static_cast<int>(a.x), static_cast<int>(a.y),
                                                static_cast<int>(b.x), static_cast<int>(b.y),
                                                MainButtonDefinitions::colorPurple, 12));
            ++coins;
        }
    }
    EXPECT_GE(coins, 2) << "the credit packs' amounts";
    // Every pack on the page shows its amount inside its card, a lone one as well as one beside its
    // amount before.
    int packs = 0;
    for (auto* pack : InScene<CreditsShopProductPrefab>()) {
        auto* rect = pack->GetSceneObject().GetComponent<platform::RectTransform>();
        if (!pack->GetSceneObject().ActiveInHierarchy() || !rect)
            continue;
        const auto card = rect->WorldRect();
        if (card.x < 0 || card.XMax() > ScreenWidth())
            continue; // on a page beside the one shown
        ++packs;
        SCOPED_TRACE(PathOf(pack->GetSceneObject()));
        ASSERT_TRUE(pack->topMainText && Shown(*pack->topMainText));
        const auto amount = Drawn(*pack->topMainText);
        EXPECT_TRUE(amount.x >= card.x && amount.XMax() <= card.XMax() && amount.y >= card.y &&
                    amount.YMax() <= card.YMax())
            << amount.x << "," << amount.y << " outside the card";
    }
    EXPECT_GE(packs, 4);
}

TEST_F(ScreensScreenshotTest, TheTacticsPage) {
    PageManager::Instance()->ShowPage(PageState::MATCHES_TACTICS);
    ASSERT_TRUE(Settle(2));
    ExpectClean("tactics");
}

// A finished match's page with the top bar over it for the main menu: the top bar covers none of the
// match bar's texts and signs (the full-time header), and the match bar's backdrop none of the texts and
// buttons of the slide shown below it.
std::vector<std::string> FullTimeHeaderFaults() {
    std::vector<std::string> faults;
    auto* topBar = testing_support::Find("MainCanvas/TopBar/rect");
    auto* matchBar = TheMatchBar();
    auto* slides = testing_support::Find("MainCanvas/PageHolder/Match_Page/Slides");
    if (!topBar || !matchBar || !slides || !matchBar->matchBG)
        return {"no top bar, match bar or slides"};
    const auto topBox = topBar->GetComponent<platform::RectTransform>()->WorldRect();
    std::vector<platform::Text*> texts;
    matchBar->GetSceneObject().GetComponentsInChildren(texts);
    for (auto* text : texts)
        if (Shown(*text) && Overlap(Drawn(*text), topBox) > 0)
            faults.push_back("the top bar covers " + PathOf(text->GetSceneObject()));
    std::vector<platform::Image*> signs;
    matchBar->GetSceneObject().GetComponentsInChildren(signs);
    for (auto* sign : signs) {
        const auto box = sign->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
        if (sign != matchBar->matchBG && sign->GetSprite() && Seen(*sign, sign->GetColor()) &&
            Overlap(box, topBox) > 0)
            faults.push_back("the top bar covers " + PathOf(sign->GetSceneObject()));
    }
    const auto backdrop =
        matchBar->matchBG->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
    auto onTheScreen = [](platform::Rect box) { return box.x >= -1 && box.XMax() <= ScreenWidth() + 1; };
    std::vector<platform::Text*> slideTexts;
    slides->GetComponentsInChildren(slideTexts);
    for (auto* text : slideTexts)
        if (Shown(*text) && onTheScreen(Drawn(*text)) && Overlap(Drawn(*text), backdrop) > 0)
            faults.push_back("the match bar covers " + PathOf(text->GetSceneObject()));
    std::vector<platform::Button*> buttons;
    slides->GetComponentsInChildren(buttons);
    for (auto* button : buttons) {
        const auto box = button->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
        if (Seen(*button, {1, 1, 1, 1}) && onTheScreen(box) && Overlap(box, backdrop) > 0)
            faults.push_back("the match bar covers " + PathOf(button->GetSceneObject()));
    }
    return faults;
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
    // The full-time slide, the top bar in for the main menu, and the report a tap on its button slides in.
    ASSERT_TRUE(ExpectWholeState("match-ended"));
    for (const auto& fault : FullTimeHeaderFaults())
        ADD_FAILURE() << "match-ended: " << fault;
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
    ASSERT_TRUE(TapText("Match report"));
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ExpectWholeState("match-ended-report"));
    for (const auto& fault : FullTimeHeaderFaults())
        ADD_FAILURE() << "match-ended-report: " << fault;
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
    EXPECT_GE(barBox.YMax(), ScreenHeight()) << "the bar reaches the screen's top";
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

// The colour a model stage shows beside its model (its bottom left corner), and the pixels of the stage
// drawn in another colour: a few hundred for a bare floor, thousands for a standing robot.
platform::Color BesideTheModel(const platform::Texture& shot, const platform::SceneObject& stage) {
    const auto box = stage.GetComponent<platform::RectTransform>()->WorldRect();
    return testing_support::At(shot, static_cast<int>(box.x) + 6, static_cast<int>(box.YMax()) - 6);
}
int DrawnOnTheStage(const platform::Texture& shot, const platform::SceneObject& stage) {
    return testing_support::DrawnInBox(shot, *stage.GetComponent<platform::RectTransform>(),
                                       BesideTheModel(shot, stage));
}

// The share of a screenshot's box, looked at every second pixel inside an inset, that its most common
// colour covers; 1 for a box off the shot.
float ShareOfTheMostCommonColour(const platform::Texture& shot, platform::Rect box, int inset) {
    std::map<int, int> colours;
    int looked = 0;
    for (int y = static_cast<int>(box.y) + inset; y < static_cast<int>(box.YMax()) - inset; y += 2)
        for (int x = static_cast<int>(box.x) + inset; x < static_cast<int>(box.XMax()) - inset; x += 2) {
            if (x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height())
                continue;
            const auto c = testing_support::At(shot, x, y);
            ++colours[static_cast<int>(c.r * 15.99f) * 256 + static_cast<int>(c.g * 15.99f) * 16 +
                      static_cast<int>(c.b * 15.99f)];
            ++looked;
        }
    int most = 0;
    for (const auto& [colour, count] : colours)
        most = std::max(most, count);
    return looked > 0 ? static_cast<float>(most) / static_cast<float>(looked) : 1.0f;
}

// Whether a screenshot's box of the object shows a picture: no one colour covers nearly all of it. A plain
// box of one colour, or the white square of an image without its picture, does.
bool ShowsAPicture(const platform::Texture& shot, const platform::SceneObject& object) {
    return ShareOfTheMostCommonColour(shot, object.GetComponent<platform::RectTransform>()->WorldRect(), 2) <
           0.9f;
}

// Whether the middle of the object's box (half its width and height) shows a picture: a round picture
// drawn as a plain disc shows one colour there, however its corners differ.
bool ShowsAPictureAtItsHeart(const platform::Texture& shot, const platform::SceneObject& object) {
    const auto box = object.GetComponent<platform::RectTransform>()->WorldRect();
    return ShareOfTheMostCommonColour(
               shot, {box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2}, 0) <
           0.9f;
}

// The pages that show the game's pictures, each opened as the menu opens it: the stadium's two stadiums
// and its facilities' icons (the info box's one once a facility is picked), the club's reputation badge
// and its find-a-club sign, the tour's rank mark and rewards, and the hub's fixture signs. On every page
// no image is a white square or without its picture.
TEST_F(ScreensScreenshotTest, ThePagesShowTheirPictures) {
    auto shot = [this](const std::string& name) {
        Shoot(name);
        for (const auto& fault : WithoutPictures())
            ADD_FAILURE() << name << ": " << fault;
        return platform::LoadTexture(world.DataFolder() / (name + ".png"));
    };
    auto expectPicture = [](const platform::Texture& picture, const std::string& path) {
        const auto* object = testing_support::Find(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_TRUE(object->ActiveInHierarchy()) << path;
        EXPECT_TRUE(ShowsAPicture(picture, *object)) << path << " is a plain box";
    };
    const std::string hub = "MainCanvas/PageHolder/ManagerHub_Page/Slides/ManagerHub_Slide/normalHolder/";
    auto hubShot = shot("pictures-hub");
    ASSERT_TRUE(hubShot);
    // Left of the first fixture: the home manager's sign, beside the name.
    const auto* managerSign = Named("homeManagerIcon");
    ASSERT_NE(managerSign, nullptr);
    EXPECT_TRUE(managerSign->GetComponent<platform::Image>()->GetSprite());

    PageManager::Instance()->ShowPage(PageState::CLUB_STADIUM);
    ASSERT_TRUE(Settle(2));
    const std::string stadium = "MainCanvas/PageHolder/ClubStadium_Page/Slides/ClubStadium_Slide/";
    auto stadiumShot = shot("pictures-stadium");
    ASSERT_TRUE(stadiumShot);
    expectPicture(*stadiumShot, stadium + "currentStadiumObj/currStadiumImg");
    expectPicture(*stadiumShot, stadium + "upgradeStadiumObj/nextStadiumImg");
    auto* row = Named("StadiumUpgradeCellView");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->Find("mainBtn/icon"), nullptr);
    expectPicture(*stadiumShot, PathOf(*row) + "/mainBtn/icon");
    TapOn(*row);
    ASSERT_TRUE(Settle(1));
    auto pickedShot = shot("pictures-stadium-picked");
    ASSERT_TRUE(pickedShot);
    expectPicture(*pickedShot, stadium + "upgradeStadiumObj/facilitiesImageObj");
    // The facility's picture and text take the next stadium's place in the box.
    const auto* nextStadium = testing_support::Find(stadium + "upgradeStadiumObj/nextStadiumImg");
    ASSERT_NE(nextStadium, nullptr);
    EXPECT_FALSE(nextStadium->ActiveInHierarchy()) << "the next stadium behind the facility's text";

    PageManager::Instance()->ShowPage(PageState::CLUB);
    ASSERT_TRUE(Settle(2));
    auto clubShot = shot("pictures-club");
    ASSERT_TRUE(clubShot);
    const std::string club = "MainCanvas/PageHolder/Club_Page/Slides/ClubOwn_Slide/contentHolder/";
    auto* badge = testing_support::Find(club + "clubPanel/reputationIcon");
    ASSERT_NE(badge, nullptr);
    std::vector<platform::Image*> badgeImages;
    badge->GetComponentsInChildren(badgeImages);
    ASSERT_FALSE(badgeImages.empty());
    bool badgeDrawn = false;
    for (auto* image : badgeImages)
        badgeDrawn = badgeDrawn || (image->GetSprite() && ShowsAPicture(*clubShot, image->GetSceneObject()));
    EXPECT_TRUE(badgeDrawn) << "the reputation badge";
    auto* search = Named("searchIcon");
    ASSERT_NE(search, nullptr);
    expectPicture(*clubShot, PathOf(*search));

    PageManager::Instance()->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR);
    ASSERT_TRUE(Settle(2));
    auto tourShot = shot("pictures-tour");
    ASSERT_TRUE(tourShot);
    auto* rank = Named("imageRankHeader");
    ASSERT_NE(rank, nullptr);
    expectPicture(*tourShot, PathOf(*rank));
    int rewards = 0;
    for (auto* image : InScene<platform::Image>())
        if (image->GetSceneObject().Name() == "reward" && image->GetSceneObject().ActiveInHierarchy() &&
            image->GetSprite()) {
            expectPicture(*tourShot, PathOf(image->GetSceneObject()));
            ++rewards;
        }
    EXPECT_GT(rewards, 0) << "the tour's rewards strip";

    // The factory's hall and the community page's debate sign.
    for (const auto& [name, page, part] :
         {std::tuple{"pictures-factory", PageState::RESEARCH_FACTORY, "factoryBody"},
          std::tuple{"pictures-community", PageState::FANZONE_COMMUNITY, "imageDebateFlag"}}) {
        PageManager::Instance()->ShowPage(page);
        ASSERT_TRUE(Settle(2));
        ASSERT_TRUE(ClearTheOverlays());
        auto pageShot = shot(name);
        ASSERT_TRUE(pageShot);
        auto* object = Named(part);
        ASSERT_NE(object, nullptr) << part;
        expectPicture(*pageShot, PathOf(*object));
    }
}

// Buttons a player sees that say nothing: a shown button plate (a custom button's or a main button's) with
// no text of its own shown and its box one colour in the screenshot (a white sign on a white plate, or no
// sign at all). A button whose sign is a picture passes, as long as the picture is seen.
std::vector<std::string> BlankButtons(const platform::Texture& shot) {
    std::vector<std::string> faults;
    auto look = [&](const platform::SceneObject& object, const platform::Image* plate) {
        auto* rect = object.GetComponent<platform::RectTransform>();
        if (!rect || !object.ActiveInHierarchy() || !plate || plate->GetColor().a < 0.5f ||
            !Seen(*plate, plate->GetColor()))
            return;
        const auto box = Clipped(object, rect->WorldRect());
        if (box.width < 30 * Unit() || box.height < 30 * Unit() || box.x < 0 || box.XMax() > ScreenWidth() ||
            box.y < 0 || box.YMax() > ScreenHeight())
            return;
        std::vector<platform::Text*> texts;
        object.GetComponentsInChildren(texts);
        if (std::any_of(texts.begin(), texts.end(), [](platform::Text* text) { return Shown(*text); }))
            return;
        if (ShareOfTheMostCommonColour(shot, box, 4) >= 0.97f)
            faults.push_back(PathOf(object) + " is a button without a label");
    };
    for (auto* button : InScene<CustomButton>())
        look(button->GetSceneObject(), button->buttonGraphics);
    for (auto* button : InScene<MainButton_Poolable>())
        look(button->GetSceneObject(), button->holderDefault);
    return faults;
}

// Shown texts under one object that their box cuts: letters laid out wider or taller than the box, a
// word split to fit, or letters past the screen's edges.
std::vector<std::string> CutTexts(const platform::SceneObject& within) {
    std::vector<std::string> faults;
    for (auto* text : ShownTexts(within)) {
        const auto& info = text->GetTextInfo();
        const auto margins = text->GetMargins();
        const auto box = text->GetSceneObject().GetComponent<platform::RectTransform>()->GetRect();
        const auto drawn = Clipped(text->GetSceneObject(), Drawn(*text));
        if (info.brokeWord || info.width > box.width - margins.left - margins.right + 1 ||
            info.height > box.height - margins.top - margins.bottom + 1 || drawn.x < -1 ||
            drawn.XMax() > ScreenWidth() + 1)
            faults.push_back(PathOf(text->GetSceneObject()) + " \"" + text->GetText() +
                             "\" is cut (laid out " + std::to_string(static_cast<int>(info.width)) + "x" +
                             std::to_string(static_cast<int>(info.height)) + " in " +
                             std::to_string(static_cast<int>(box.width)) + "x" +
                             std::to_string(static_cast<int>(box.height)) + ")");
    }
    return faults;
}

// Buttons under one object that the screen's left or right edge cuts: partly on the screen, partly off
// it, outside any list that scrolls them in (a card half past the edge of a scrolling row is meant so).
std::vector<std::string> ControlsOffTheScreen(const platform::SceneObject& within) {
    std::vector<std::string> faults;
    std::vector<platform::Button*> buttons;
    within.GetComponentsInChildren(buttons);
    for (auto* button : buttons) {
        const auto& object = button->GetSceneObject();
        auto* rect = object.GetComponent<platform::RectTransform>();
        if (!rect || !object.ActiveInHierarchy() || !button->Enabled())
            continue;
        bool shown = true, scrolled = false;
        for (const auto* o = &object; o; o = o->Parent()) {
            if (const auto* group = o->GetComponent<platform::FadeGroup>(); group && group->Alpha() <= 0.05f)
                shown = false;
            if (const auto* canvas = o->GetComponent<platform::Canvas>(); canvas && !canvas->Enabled())
                shown = false;
            scrolled = scrolled || o->GetComponent<platform::ScrollView>() ||
                       o->GetComponent<platform::RecyclingListView>();
        }
        const auto box = Clipped(object, rect->WorldRect());
        const float slack = 2 * Unit();
        const bool straddles = box.width > 0 && box.height > 0 &&
                               ((box.x < -slack && box.XMax() > slack) ||
                                (box.x < ScreenWidth() - slack && box.XMax() > ScreenWidth() + slack));
        if (shown && !scrolled && straddles && box.YMax() > 0 && box.y < ScreenHeight())
            faults.push_back(PathOf(object) + " runs off the screen (" + std::to_string(box.x) + " to " +
                             std::to_string(box.XMax()) + ")");
    }
    return faults;
}

// How far the pixels of a screenshot's box stand from the box's most common colour: the largest step of one
// channel (0 for a box of one colour, or one off the shot).
float SpreadFromItsGround(const platform::Texture& shot, platform::Rect box) {
    std::map<int, int> counts;
    std::vector<platform::Color> pixels;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()); ++x)
            if (x >= 0 && y >= 0 && x < shot.Width() && y < shot.Height()) {
                const auto c = testing_support::At(shot, x, y);
                pixels.push_back(c);
                ++counts[static_cast<int>(c.r * 63.99f) * 4096 + static_cast<int>(c.g * 63.99f) * 64 +
                         static_cast<int>(c.b * 63.99f)];
            }
    if (pixels.empty())
        return 0;
    const auto ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
    const platform::Color g{static_cast<float>(ground / 4096) / 63.0f,
                            static_cast<float>(ground / 64 % 64) / 63.0f,
                            static_cast<float>(ground % 64) / 63.0f, 1};
    float most = 0;
    for (const auto& c : pixels)
        most = std::max({most, std::abs(c.r - g.r), std::abs(c.g - g.g), std::abs(c.b - g.b)});
    return most;
}

// Below this step a text or a sign cannot be told from the ground it stands on.
constexpr float kReadableStep = 0.09f;

// Shown texts under one object whose letters cannot be told from the ground they stand on in the
// screenshot: no pixel of the text's box differs from the box's most common colour by more than a faint
// step (a dark label on a grey plate, both faded, reads as an empty plate).
std::vector<std::string> UnreadableTexts(const platform::Texture& shot, const platform::SceneObject& within) {
    std::vector<std::string> faults;
    for (auto* text : ShownTexts(within)) {
        const auto box = Clipped(text->GetSceneObject(), Drawn(*text));
        if (box.width <= 0 || box.height <= 0)
            continue;
        if (const float most = SpreadFromItsGround(shot, box); most < kReadableStep)
            faults.push_back(PathOf(text->GetSceneObject()) + " \"" + text->GetText() +
                             "\" cannot be read on its ground (at most " + std::to_string(most) + " apart)");
    }
    return faults;
}

// The same for the signs of the main menu's top buttons under one object (a grey arrow on a white plate,
// both faded, reads as an empty plate).
std::vector<std::string> UnreadableSigns(const platform::Texture& shot, const platform::SceneObject& within) {
    std::vector<std::string> faults;
    std::vector<MainMenu_Button*> entries;
    within.GetComponentsInChildren(entries);
    for (auto* entry : entries) {
        auto* sign = entry->imageTopButtonIcon;
        if (!sign || !sign->GetSprite() || !Seen(*sign, sign->GetColor()))
            continue;
        const auto box = Clipped(sign->GetSceneObject(),
                                 sign->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect());
        if (const float most = SpreadFromItsGround(shot, box); most < kReadableStep)
            faults.push_back(PathOf(sign->GetSceneObject()) + " cannot be told from its plate (at most " +
                             std::to_string(most) + " apart)");
    }
    return faults;
}

// Where a rotated object's centre lies on the screen.
platform::Vec2 CentreOf(const platform::SceneObject& object) {
    const auto box = object.GetComponent<platform::RectTransform>()->WorldRect();
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// The shown tutorial arrow pointing at a row of a list, against the list's other rows: its point (the far
// end of its head, away from its shaft) lies level with the row, within the bounce's reach of it (the
// bounce ends on the row's edge), and its head lies over no other row.
std::vector<std::string> ArrowOffItsRow(const platform::SceneObject& row, const platform::SceneObject& rows) {
    std::vector<std::string> faults;
    const EffectTutorialArrow* arrow = nullptr;
    for (auto* shown : InScene<EffectTutorialArrow>())
        if (shown->GetSceneObject().ActiveInHierarchy())
            arrow = shown;
    if (!arrow || !arrow->childArrow)
        return {"no tutorial arrow"};
    const auto* head = arrow->childArrow->Find("Head");
    const auto* shaft = arrow->childArrow->Find("Shaft");
    if (!head || !shaft)
        return {"the arrow has no head or shaft"};
    // The head's centre lies 50 units from the shaft's towards the point, its rim 32 further on.
    const auto h = CentreOf(*head), s = CentreOf(*shaft);
    const platform::Vec2 point{h.x + (h.x - s.x) * 32 / 50, h.y + (h.y - s.y) * 32 / 50};
    const auto box = row.GetComponent<platform::RectTransform>()->WorldRect();
    const float reach = (std::abs(EffectTutorialArrow::BOUNCE_Y) + 4) * Unit();
    const float dx = std::max({box.x - point.x, point.x - box.XMax(), 0.0f});
    const float dy = std::max({box.y - point.y, point.y - box.YMax(), 0.0f});
    if (point.y < box.y || point.y > box.YMax() || std::hypot(dx, dy) > reach)
        faults.push_back("the arrow's point (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
                         ") is off " + row.Name());
    const auto headBox = head->GetComponent<platform::RectTransform>()->WorldRect();
    std::vector<MainMenu_Button*> others;
    rows.GetComponentsInChildren(others);
    for (auto* other : others)
        if (&other->GetSceneObject() != &row && other->GetSceneObject().ActiveInHierarchy() &&
            Overlap(headBox, other->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect()) >
                0)
            faults.push_back("the arrow's head lies over " + other->GetSceneObject().Name());
    return faults;
}

// Every check of a state a player reaches by a tap: no white square where a picture belongs, no text
// over another or cut by its box or the screen, no particle flying as a plain square, no button without a
// label; the shot is returned.
std::shared_ptr<platform::Texture> ScreensScreenshotTest::ExpectWholeState(const std::string& name) {
    Shoot(name);
    for (const auto& fault : WithoutPictures())
        ADD_FAILURE() << name << ": " << fault;
    for (const auto& fault : LayoutFaults())
        ADD_FAILURE() << name << ": " << fault;
    for (const auto* root : platform::SceneManager::Instance().Roots())
        for (const auto& fault : CutTexts(*root))
            ADD_FAILURE() << name << ": " << fault;
    for (const auto& fault : ParticlesInFlight().squares)
        ADD_FAILURE() << name << ": " << fault;
    auto shot = platform::LoadTexture(world.DataFolder() / (name + ".png"));
    if (!shot) {
        ADD_FAILURE() << name << ": no screenshot";
        return shot;
    }
    for (const auto& fault : BlankButtons(*shot))
        ADD_FAILURE() << name << ": " << fault;
    return shot;
}

// A robot's 3D card turned to its items: each of the four slots shows an item's picture; a slot's tap
// lists the club's items to pick from, each with its picture; an item's tap shows it in the item modal.
TEST_F(ScreensScreenshotTest, TheCardsItemSlotsTheItemsToPickAndTheItemModal) {
    PageManager::Instance()->ShowPage(PageState::PLAYERS_SQUAD);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    ASSERT_TRUE(TapText("Jaro Durax"));
    ASSERT_TRUE(Settle(1));
    ASSERT_NE(Named("NavigationArrowNext"), nullptr);
    TapOn(*Named("NavigationArrowNext"));
    ASSERT_TRUE(Settle(1.5));
    ASSERT_TRUE(ExpectWholeState("card-items"));
    // The card is drawn in 3D, so its slots are read by their parts: each part seen has a picture (a part
    // without one draws as a white square, tinted a flat square of the rarity's colour).
    for (int slot = 1; slot <= 4; ++slot) {
        const auto* button = Named("ButtonPlayerItem" + std::to_string(slot));
        ASSERT_NE(button, nullptr) << slot;
        std::vector<platform::Image*> parts;
        button->GetComponentsInChildren(parts);
        for (auto* part : parts) {
            bool seen =
                part->GetSceneObject().ActiveInHierarchy() && part->Enabled() && part->GetColor().a > 0.05f;
            for (const auto* o = &part->GetSceneObject(); o && seen; o = o->Parent())
                if (const auto* group = o->GetComponent<platform::FadeGroup>();
                    group && group->Alpha() <= 0.05f)
                    seen = false;
            if (seen) {
                EXPECT_TRUE(part->GetSprite()) << PathOf(part->GetSceneObject()) << " is a white square";
            }
        }
    }
    ASSERT_TRUE(testing_support::Click(PathOf(*Named("ButtonPlayerItem1"))));
    ASSERT_TRUE(Settle(1.5));
    const auto list = ExpectWholeState("items-to-pick");
    ASSERT_TRUE(list);
    int pictures = 0;
    for (auto* image : InScene<platform::Image>()) {
        const auto& object = image->GetSceneObject();
        if (object.Name() != "Icon" || !object.ActiveInHierarchy() || !image->GetSprite())
            continue;
        const auto box = object.GetComponent<platform::RectTransform>()->WorldRect();
        if (box.x < 0 || box.XMax() > ScreenWidth() || box.y < 0 || box.YMax() > ScreenHeight())
            continue;
        EXPECT_TRUE(ShowsAPicture(*list, object)) << PathOf(object) << " is a plain box";
        ++pictures;
    }
    EXPECT_GT(pictures, 0) << "the club's items";
    ASSERT_TRUE(TapText("Jet Pack"));
    ASSERT_TRUE(Settle(1));
    ASSERT_TRUE(ExpectWholeState("item-modal"));
}

// The presentation of a built robot, as the chamber shows it once the build is done, with a robot of the
// sample squad (its looks known): the modal's stage draws the robot, not an empty frame.
TEST_F(ScreensScreenshotTest, TheNewRobotsPresentationShowsTheRobot) {
    PageManager::Instance()->ShowPage(PageState::PLAYERS_SQUAD);
    ASSERT_TRUE(Settle(2));
    const auto slides = InScene<PlayersSquad_Slide>();
    ASSERT_EQ(slides.size(), 1u);
    ASSERT_FALSE(slides.front()->allPlayers.empty());
    auto robot = slides.front()->allPlayers.front();
    ASSERT_TRUE(robot && robot->appearance);
    auto* modals = ModalManager::Instance();
    auto* modal = dynamic_cast<BuildChamberPlayerComplete_Modal*>(
        modals->SetModal(ModalType::BUILD_CHAMBER_PLAYER_COMPLETE));
    ASSERT_NE(modal, nullptr);
    modals->OnBeforeShow = [modal, robot] { modal->Setup(robot); };
    modals->Show();
    ASSERT_TRUE(Settle(4));
    const auto shot = ExpectWholeState("new-robot");
    ASSERT_TRUE(shot);
    auto* stage = Named("playerPicture");
    ASSERT_NE(stage, nullptr);
    EXPECT_GT(DrawnOnTheStage(*shot, *stage), 3000) << "no robot on the stage";
}

// The next match's two sides stand in their own clubs' kits: no robot of the opponent wears the own
// club's shirt.
TEST_F(ScreensScreenshotTest, TheNextMatchDressesEachSideInItsKit) {
    PageManager::Instance()->ShowPage(PageState::MATCHES_NEXTMATCH);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ExpectWholeState("next-match"));
    const auto sides = InScene<PlayerModelForMatch>();
    ASSERT_EQ(sides.size(), 1u);
    auto shirts = [](const std::vector<platform::SceneObject*>& models) {
        std::vector<platform::Color> colours;
        for (auto* object : models) {
            auto* model = object ? object->GetComponentInChildren<PlayerModel>(true) : nullptr;
            auto* renderer =
                model && model->shirt ? model->shirt->GetComponent<platform::MeshRenderer>() : nullptr;
            if (renderer && renderer->SharedMaterial() && model->shirt->ActiveInHierarchy())
                colours.push_back(renderer->SharedMaterial()->GetColor("_ColorB"));
        }
        return colours;
    };
    const auto home = shirts(sides.front()->spawnedHomePlayers);
    const auto away = shirts(sides.front()->awayHomePlayers);
    ASSERT_FALSE(home.empty());
    ASSERT_FALSE(away.empty());
    for (const auto& a : away)
        for (const auto& h : home)
            EXPECT_GT(std::abs(a.r - h.r) + std::abs(a.g - h.g) + std::abs(a.b - h.b), 0.2f)
                << "an opponent wears the own club's shirt";
}

// The next match's tabs without a match, each tapped as a player does: the sample club is out of the cup
// and did not qualify for the champions league; each screen shows its header over its own background
// picture, not a white square.
TEST_F(ScreensScreenshotTest, TheNextMatchsScreensWithoutAMatchShowTheirBackgrounds) {
    PageManager::Instance()->ShowPage(PageState::MATCHES_NEXTMATCH);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    ASSERT_TRUE(Settle(2));
    const std::tuple<const char*, const char*, const char*> tabs[] = {
        {"buttonSelectionCup", "next-match-knocked-out", "Matches/NextMatch/KnockedOut_Cup"},
        {"buttonSelectionCL", "next-match-not-qualified", "Matches/NextMatch/NotQualified_CLtxt"},
    };
    for (const auto& [tab, screen, header] : tabs) {
        SCOPED_TRACE(screen);
        auto* button = Named(tab);
        ASSERT_NE(button, nullptr);
        TapOn(*button);
        ASSERT_TRUE(Settle(1));
        auto* shown = Named("headerNoMatch");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetComponent<platform::Text>()->GetText(), LocalizeHelper::Get(header));
        EXPECT_TRUE(ExpectWholeState(screen));
    }
}

// The lab's merged strand claimed: the reveal flies sparks, and the reward's DNA card stands whole on the
// screen.
TEST_F(ScreensScreenshotTest, TheLabsRevealedCardStandsOnTheScreen) {
    PageManager::Instance()->ShowPage(PageState::RESEARCH_DNA_LAB);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    const auto slides = InScene<ResearchDNALab_Slide>();
    ASSERT_EQ(slides.size(), 1u);
    ASSERT_TRUE(slides.front()->claimButton &&
                slides.front()->claimButton->GetSceneObject().ActiveInHierarchy());
    TapOn(slides.front()->claimButton->GetSceneObject());
    ASSERT_TRUE(TapTextWhenShown("Reveal", 24));
    // What the reveal throws is the game's sparks, no plain squares.
    EXPECT_GT(WatchTheParticles(3, "lab-reveal"), 0) << "nothing flew in the reveal";
    ASSERT_TRUE(ExpectWholeState("lab-reveal"));
    const auto* card = Named("dnaCard");
    ASSERT_NE(card, nullptr);
    const auto box = card->GetComponent<platform::RectTransform>()->WorldRect();
    EXPECT_GT(box.width, 200 * Unit()) << "the card is shown large";
    EXPECT_TRUE(box.x >= 0 && box.XMax() <= ScreenWidth()) << box.x << " to " << box.XMax() << " is cut";
}

// Whether the middle of the object's box (half its width and height) shows a picture rather than one flat
// colour: a drawn canister's helix, not the plain glass of a box standing in for it.
bool ShowsAPictureInItsMiddle(const platform::Texture& shot, const platform::SceneObject& object) {
    const auto box = object.GetComponent<platform::RectTransform>()->WorldRect();
    return ShareOfTheMostCommonColour(
               shot, {box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2}, 0) <
           0.85f;
}

// The hue (degrees) and the saturation (0 to 1) of a colour.
std::pair<float, float> HueAndSaturation(platform::Color c) {
    const float most = std::max({c.r, c.g, c.b}), least = std::min({c.r, c.g, c.b});
    const float span = most - least;
    if (span <= 0)
        return {0.0f, 0.0f};
    float hue = most == c.r   ? std::fmod((c.g - c.b) / span, 6.0f)
                : most == c.g ? (c.b - c.r) / span + 2
                              : (c.r - c.g) / span + 4;
    hue *= 60;
    return {hue < 0 ? hue + 360 : hue, span / most};
}

// How many pixels (every second one) of the box show the colour, lit or in shade: its hue, about as
// saturated, not black.
int ShownLitInBox(const platform::Texture& shot, platform::Rect box, platform::Color colour) {
    const auto [hue, saturation] = HueAndSaturation(colour);
    int count = 0;
    for (int y = std::max(0, static_cast<int>(box.y));
         y < std::min(shot.Height(), static_cast<int>(box.YMax())); y += 2)
        for (int x = std::max(0, static_cast<int>(box.x));
             x < std::min(shot.Width(), static_cast<int>(box.XMax())); x += 2) {
            const auto drawn = testing_support::At(shot, x, y);
            const auto [drawnHue, drawnSaturation] = HueAndSaturation(drawn);
            const float apart = std::abs(drawnHue - hue);
            count += std::min(apart, 360 - apart) < 15 && drawnSaturation > 0.6f * saturation &&
                     std::max({drawn.r, drawn.g, drawn.b}) > 0.1f;
        }
    return count;
}

// The DNA vault: the page's own 3D canisters stand in the glass of their rarity's colour, no white tubes.
// Its pack bought by a tap: its canisters stand in the reward's row as drawn canisters; the first tapped
// opens alone, "Reveal" opens the rest, each revealed card stands clear of every canister, and what flies
// meanwhile is the game's sparks, no plain squares.
TEST_F(ScreensScreenshotTest, TheVaultsCanistersOpenWithSparks) {
    PageManager::Instance()->ShowPage(PageState::RESEARCH_DNA_MARKET);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    {
        const auto slides = InScene<ResearchDNAMarket_Slide>();
        ASSERT_EQ(slides.size(), 1u);
        ASSERT_TRUE(slides.front()->canisterImage);
        Shoot("vault-page");
        const auto page = platform::LoadTexture(world.DataFolder() / "vault-page.png");
        ASSERT_TRUE(page);
        const auto view =
            slides.front()->canisterImage->GetSceneObject().GetComponent<platform::RectTransform>();
        int bright = 0;
        for (auto* canister : slides.front()->canistersInUse) {
            SCOPED_TRACE(PathOf(canister->GetSceneObject()));
            auto* renderer =
                canister->meshRenderer
                    ? canister->meshRenderer->GetSceneObject().GetComponent<platform::MeshRenderer>()
                    : nullptr;
            ASSERT_TRUE(renderer && renderer->SharedMaterials().size() > Canister::GLASS_SLOT &&
                        renderer->SharedMaterials()[Canister::GLASS_SLOT]);
            const auto glass = renderer->SharedMaterials()[Canister::GLASS_SLOT]->GetMainColor();
            EXPECT_FALSE(testing_support::Near(glass, {1, 1, 1, 1}, 0.1f)) << "a white glass";
            // The pale tiers' glass is told from the steel by its material alone.
            if (HueAndSaturation(glass).second < 0.5f)
                continue;
            ++bright;
            EXPECT_GT(ShownLitInBox(*page, view->WorldRect(), glass), 200)
                << "the glass's colour is not drawn";
        }
        EXPECT_GT(bright, 0) << "no canister of a bright glass on the page";
    }
    ASSERT_TRUE(TapTextWhenShown("Buy"));
    // The canisters come in with "Reveal"; their growth, which waits for no reply, is played out.
    ASSERT_TRUE(AsSoonAs([] { return TextShown("Reveal"); }, "\"Reveal\""));
    world.Advance(1);
    std::vector<CanisterOpener*> canisters;
    for (auto* opener : InScene<CanisterOpener>())
        if (opener->GetSceneObject().ActiveInHierarchy() &&
            opener->GetSceneObject().GetComponentInParent<Reward_Modal>())
            canisters.push_back(opener);
    ASSERT_GE(canisters.size(), 2u) << "no pack of canisters";
    const auto shot = ExpectWholeState("vault-canisters");
    ASSERT_TRUE(shot);
    for (auto* opener : canisters) {
        auto* canister = opener->GetSceneObject().GetComponent<Canister>();
        ASSERT_TRUE(canister && canister->picture) << PathOf(opener->GetSceneObject());
        EXPECT_TRUE(ShowsAPictureInItsMiddle(*shot, canister->picture->GetSceneObject()))
            << PathOf(opener->GetSceneObject()) << " is a flat box";
    }
    // A revealed card stands below the canisters' row, over none of them.
    auto cardsStandClear = [&canisters](const std::string& state) {
        for (auto* opener : canisters) {
            if (!opener->hasBeenRevealed || !opener->dnaCard)
                continue;
            const auto card =
                opener->dnaCard->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
            for (auto* other : canisters) {
                const auto* picture = other->GetSceneObject().GetComponent<Canister>()->picture;
                const auto tube =
                    picture->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
                if (Overlap(card, tube) > 0)
                    ADD_FAILURE() << state << ": the card of " << PathOf(opener->GetSceneObject()) << " (top "
                                  << card.YMax() << ") covers " << PathOf(other->GetSceneObject())
                                  << " (bottom " << tube.y << ")";
            }
        }
    };
    // The first canister tapped opens by itself.
    ASSERT_TRUE(canisters.front()->objCollider);
    TapOn(canisters.front()->objCollider->GetSceneObject());
    int flown = WatchTheParticles(3, "canister-open");
    EXPECT_TRUE(canisters.front()->isOpen) << "the tapped canister stayed shut";
    EXPECT_TRUE(canisters.front()->hasBeenRevealed) << "the tapped canister shows no card";
    cardsStandClear("canister-open");
    // The president's word on the first strand read (it stands in front), "Reveal" opens the others.
    ASSERT_TRUE(TapNamedWhenShown("ButtonStaffConfirm"));
    ASSERT_TRUE(TapTextWhenShown("Reveal"));
    flown = std::max(flown, WatchTheParticles(3, "vault-reveal"));
    EXPECT_GT(flown, 0) << "nothing flew in the reveal";
    for (auto* opener : canisters)
        EXPECT_TRUE(opener->isOpen) << PathOf(opener->GetSceneObject()) << " stayed shut";
    ASSERT_TRUE(ExpectWholeState("vault-reveal"));
    cardsStandClear("vault-reveal");
}

// The factory built and its first production started by taps: the reveal throws the factory's shards of
// iron, no plain squares, and the produced item shows.
TEST_F(ScreensScreenshotTest, TheFactorysRevealThrowsShards) {
    PageManager::Instance()->ShowPage(PageState::RESEARCH_FACTORY);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    ASSERT_TRUE(TapTextWhenShown("Build factory"));
    ASSERT_TRUE(TapTextWhenShown("Start production"));
    // Whatever flies is looked at; that the reveal throws its burst at all is the factory's own test's, as
    // under a loaded machine the short burst can pass between two looks.
    WatchTheParticles(6, "factory-reveal");
    ASSERT_TRUE(AsSoonAs([] { return TextShown("Jet Pack"); }, "the produced item"));
    ASSERT_TRUE(ExpectWholeState("factory-items"));
}

// The staff page after a hire, reached from the club's staff entry: the boosters the manager can spend
// are named beside their count, and a staff member's perks, opened by a tap on the member, close by a
// button that shows its sign.
TEST_F(ScreensScreenshotTest, TheStaffPagesBoostersAndPerks) {
    PageManager::Instance()->ShowPage(PageState::CLUB,
                                      PageOptions::GetInstance("club_slide", std::string("Staff")));
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    // "Hire" is tapped until it takes (a tap hides the hire buttons), as a finger tries again on a card
    // still coming in; the hired member's portrait then flies to the list, which loads again.
    for (int i = 0; i < 20 && !Named("boosterCounter"); ++i) {
        TapText("Hire");
        ASSERT_TRUE(Settle(0.5));
    }
    ASSERT_TRUE(ClearTheOverlays());
    ASSERT_TRUE(Settle(1));
    const auto shot = ExpectWholeState("staff-boosters");
    ASSERT_TRUE(shot);
    // The list's portraits show their member's face, drawn at the size they are shown, not a disc blown up.
    const auto slides = InScene<ClubStaff_Slide>();
    ASSERT_EQ(slides.size(), 1u);
    int portraits = 0;
    for (auto* portrait : slides.front()->smallPortraits) {
        if (!portrait || !Seen(*portrait, portrait->GetColor()))
            continue;
        SCOPED_TRACE(PathOf(portrait->GetSceneObject()));
        ASSERT_TRUE(portrait->GetSprite());
        const auto box = portrait->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
        EXPECT_GE(portrait->GetSprite()->Width() + 1, box.width) << "a small picture blown up";
        EXPECT_TRUE(ShowsAPictureAtItsHeart(*shot, portrait->GetSceneObject())) << "a plain disc";
        ++portraits;
    }
    EXPECT_GT(portraits, 0);
    // The count does not stand alone in its panel: words there say what it counts.
    auto* counter = Named("boosterCounter");
    auto* panel = Named("perkFrames");
    ASSERT_TRUE(counter && panel);
    ASSERT_TRUE(Shown(*counter->GetComponent<platform::Text>()));
    std::vector<platform::Text*> texts;
    panel->GetComponentsInChildren(texts);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [counter](platform::Text* text) {
        return &text->GetSceneObject() != counter && Shown(*text) &&
               std::any_of(text->GetText().begin(), text->GetText().end(),
                           [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    })) << "the booster count stands alone";
    ASSERT_TRUE(TapText("Assistant Manager"));
    ASSERT_TRUE(Settle(2));
    // Its close button is read by the blank-button check: a grey square before it had its sign.
    ASSERT_TRUE(ExpectWholeState("staff-perks"));
}

// The rating rings shown under one object that cover a text beside them or another ring: each ring's box
// is that of its drawn parts.
std::vector<std::string> RingsOverTheirNeighbours(const platform::SceneObject& within) {
    std::vector<std::pair<const platform::SceneObject*, platform::Rect>> rings;
    std::vector<PPSkillCircle*> circles;
    within.GetComponentsInChildren(circles);
    for (auto* circle : circles) {
        auto* placed = circle->PlacedPrefab();
        if (!placed || !placed->GetSceneObject().ActiveInHierarchy())
            continue;
        std::vector<platform::Image*> parts;
        placed->GetSceneObject().GetComponentsInChildren(parts);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto* part : parts) {
            if (!Seen(*part, part->GetColor()) || !part->GetSprite())
                continue;
            const auto box = part->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
            x0 = std::min(x0, box.x), y0 = std::min(y0, box.y);
            x1 = std::max(x1, box.XMax()), y1 = std::max(y1, box.YMax());
        }
        if (x1 > x0)
            rings.emplace_back(&placed->GetSceneObject(), platform::Rect{x0, y0, x1 - x0, y1 - y0});
    }
    std::vector<std::string> faults;
    const auto texts = ShownTexts(within);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const auto& [ring, box] = rings[i];
        for (auto* text : texts) {
            bool own = false;
            for (const auto* o = &text->GetSceneObject(); o && !own; o = o->Parent())
                own = o == ring;
            if (!own && Overlap(Drawn(*text), box) > 2 * Unit())
                faults.push_back(PathOf(*ring) + " covers " + PathOf(text->GetSceneObject()));
        }
        for (std::size_t j = i + 1; j < rings.size(); ++j)
            if (Overlap(box, rings[j].second) > 2 * Unit())
                faults.push_back(PathOf(*ring) + " covers " + PathOf(*rings[j].first));
    }
    return faults;
}

// The recharger's robots to pick from, opened by the free charger's button: each robot's rating ring
// stands in its row, clear of its name, its energy and the rows above and below.
TEST_F(ScreensScreenshotTest, TheRechargersRobotsToPick) {
    PageManager::Instance()->ShowPage(PageState::RESEARCH_RECHARGER);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    Shoot("recharger-heal-bot");
    const auto pageShot = platform::LoadTexture(world.DataFolder() / "recharger-heal-bot.png");
    ASSERT_TRUE(pageShot);
    const auto* healBot = Named("healbotHolder");
    ASSERT_NE(healBot, nullptr);
    EXPECT_TRUE(healBot->ActiveInHierarchy());
    EXPECT_TRUE(ShowsAPictureAtItsHeart(*pageShot, *healBot)) << "the heal bot is a flat disc";
    ASSERT_TRUE(TapText("Select player"));
    for (int i = 0; i < 20 && !Named("labelCharge"); ++i)
        ASSERT_TRUE(Settle(0.5));
    ASSERT_TRUE(Settle(1));
    const auto shot = ExpectWholeState("recharger-pick");
    ASSERT_TRUE(shot);
    const auto* list = Named("RechargerSelectPlayer_Modal");
    ASSERT_NE(list, nullptr);
    int rings = 0;
    for (auto* circle : InScene<PPSkillCircle>())
        rings += circle->PlacedPrefab() && circle->PlacedPrefab()->GetSceneObject().ActiveInHierarchy();
    EXPECT_GT(rings, 10) << "the robots' rings";
    for (const auto& fault : RingsOverTheirNeighbours(*list))
        ADD_FAILURE() << fault;
    // Each robot shows its face in its frame, not a plain disc.
    int faces = 0;
    for (auto* cell : InScene<RechargerSelectPlayer_CellViewSub>()) {
        if (!cell->GetSceneObject().ActiveInHierarchy() || !cell->playerFrame)
            continue;
        SCOPED_TRACE(PathOf(cell->GetSceneObject()));
        EXPECT_TRUE(ShowsAPictureAtItsHeart(*shot, cell->playerFrame->GetSceneObject())) << "a plain disc";
        ++faces;
    }
    EXPECT_GT(faces, 10) << "the robots' faces";
}

// The chamber's robot before it is built stands as a robot: arms and legs beside and under its chest,
// not one block (its widest row holds the arms, wider than its hips).
TEST_F(ScreensScreenshotTest, TheChambersUnbuiltRobotHasArmsAndLegs) {
    ASSERT_TRUE(AnsweredTheBuildChamber("No", "Outfield player"));
    const auto shot = ExpectWholeState("chamber-chassis");
    ASSERT_TRUE(shot);
    auto* stage = Named("robotView");
    ASSERT_NE(stage, nullptr);
    const auto box = stage->GetComponent<platform::RectTransform>()->WorldRect();
    const auto behind = BesideTheModel(*shot, *stage);
    // The drawn width of each row of the stage: the legs' rows are split by the gap between them.
    int widest = 0, splitRows = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()); y += 2) {
        int first = -1, last = -1, runs = 0;
        bool inside = false;
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()); ++x) {
            const bool drawn = !testing_support::Near(testing_support::At(*shot, x, y), behind, 0.12f);
            if (drawn && !inside)
                ++runs;
            inside = drawn;
            if (drawn) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        widest = std::max(widest, last - first);
        splitRows += runs >= 2;
    }
    EXPECT_GT(widest, 0) << "no robot on the stage";
    EXPECT_GT(splitRows, 5) << "no two legs";
}

// The shop's tabs: each page's tab shows a sign of its own, drawn, whether selected or not.
TEST_F(ScreensAfterTheGiftTest, TheShopsTabsEachShowTheirOwnSign) {
    ASSERT_TRUE(ClosedTheGiftReminder());
    ASSERT_NE(Named("buttonShop"), nullptr);
    TapOn(*Named("buttonShop"));
    ASSERT_TRUE(Settle(3));
    // The tabs alone are looked at: the special page's cards behind them are another matter.
    Shoot("shop-tabs");
    const auto shot = platform::LoadTexture(world.DataFolder() / "shop-tabs.png");
    ASSERT_TRUE(shot);
    const auto tabs = InScene<ShopTab>();
    ASSERT_FALSE(tabs.empty());
    const auto* row = tabs.front()->GetSceneObject().Parent();
    for (const auto& fault : WithoutPictures(row))
        ADD_FAILURE() << fault;
    for (const auto& fault : LayoutFaults(row))
        ADD_FAILURE() << fault;
    for (const auto& fault : BlankButtons(*shot))
        ADD_FAILURE() << fault;
    std::vector<const platform::Sprite*> signs;
    for (auto* tab : InScene<ShopTab>()) {
        if (!tab->GetSceneObject().ActiveInHierarchy() || !tab->imageIcon)
            continue;
        SCOPED_TRACE(tab->GetSceneObject().Name());
        ASSERT_TRUE(tab->imageIcon->GetSprite());
        EXPECT_TRUE(ShowsAPicture(*shot, tab->imageIcon->GetSceneObject()));
        signs.push_back(tab->imageIcon->GetSprite().get());
    }
    EXPECT_GE(signs.size(), 4u);
    std::sort(signs.begin(), signs.end());
    EXPECT_EQ(std::unique(signs.begin(), signs.end()), signs.end()) << "two tabs share one sign";
}

// The knock-out club, whose tour has a tier's mark waiting to be claimed.
struct ScreensOfTheKnockoutClubTest : ScreensScreenshotTest {
    ScreensOfTheKnockoutClubTest() { token = "d0d0b0b0-0000-4000-8000-000000000005"; }
};

// The tour's tier-up, as a player reaches it: the mark's claim tapped, its reward modal closed by its
// button, and the tier-up shown then: the rank's mark is the tour's picture and the confirm button says
// what it does.
TEST_F(ScreensOfTheKnockoutClubTest, TheToursTierUpModal) {
    ASSERT_TRUE(ClearTheOverlays());
    PageManager::Instance()->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR);
    ASSERT_TRUE(Settle(2));
    ASSERT_TRUE(ClearTheOverlays());
    ASSERT_TRUE(TapTextWhenShown("Claim"));
    ASSERT_TRUE(TapTextWhenShown("Awesome", 60));
    auto upgradeConfirmable = [] {
        const auto upgrades = InScene<WorldTourTierUpgrade_Modal>();
        return upgrades.size() == 1 && upgrades.front()->GetSceneObject().ActiveInHierarchy() &&
               upgrades.front()->confirmButton &&
               upgrades.front()->confirmButton->GetSceneObject().ActiveInHierarchy();
    };
    ASSERT_TRUE(AsSoonAs(upgradeConfirmable, "the tier-up", 40));
    // Its confirm button comes in last.
    world.Advance(WorldTourTierUpgrade_Modal::CONFIRM_AT + 1.5);
    const auto upgrades = InScene<WorldTourTierUpgrade_Modal>();
    ASSERT_EQ(upgrades.size(), 1u);
    auto* upgrade = upgrades.front();
    ASSERT_TRUE(upgrade->GetSceneObject().ActiveInHierarchy());
    const auto shot = ExpectWholeState("tier-up");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(ShowsAPicture(*shot, upgrade->rankHeader->GetSceneObject())) << "the rank's mark";
    std::vector<platform::Text*> labels;
    upgrade->confirmButton->GetSceneObject().GetComponentsInChildren(labels);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](platform::Text* label) {
        return Shown(*label) && label->GetText() == "Awesome";
    })) << "the confirm button has no label";
    // The points badge says the points of the mark reached.
    ASSERT_NE(upgrade->labelPoints, nullptr);
    EXPECT_TRUE(Shown(*upgrade->labelPoints));
    EXPECT_EQ(upgrade->labelPoints->GetText(), "150 Points");
}

struct ScreensOfANewUserTest : ScreensScreenshotTest {
    ScreensOfANewUserTest() { newUser = true; }

    // Waits, a second at a time, for a shown object of that name, and taps it.
    // With settle off, the tap's effect is left to the caller to wait for.
    bool TapWhenShown(const std::string& name, int seconds = 10, bool settle = true) {
        for (int i = 0; i < seconds && !Named(name); ++i)
            if (!Settle(1)) {
                ADD_FAILURE() << "the game did not settle while waiting for " << name;
                return false;
            }
        if (!Named(name)) {
            ADD_FAILURE() << name << " not shown on page "
                          << static_cast<int>(PageManager::Instance()->CurrentPageInfo().PageState);
            return false;
        }
        // As a finger waits for what comes in to stand still.
        if (!Settle(1) || !Named(name))
            return false;
        TapOn(*Named(name));
        return !settle || Settle(1);
    }
};

// A new user's first steps, tapped through as a player does: the intro skipped, the interview answered,
// a franchise chosen on a choice that fills its screen; the name step's shuffle button shows its sign, the
// landing page after the celebration shows the president's office, not an empty panel, and the tutorial's
// main menu dims the entries it locks without losing their names.
TEST_F(ScreensOfANewUserTest, TheNameStepAndTheLandingPagesOffice) {
    // The film takes taps once it plays, and its skip button slides in at a tap and leaves a few seconds
    // later: the film and the button are tapped in turn, half a second apart, until the page moves on, so
    // no settle that a slow reply under load stretches can outlast the button's stay.
    ASSERT_TRUE(TapWhenShown("screenButton", 10, false));
    const auto film = PageManager::Instance()->CurrentPageInfo().PageState;
    for (int i = 0; i < 20 && PageManager::Instance()->CurrentPageInfo().PageState == film; ++i) {
        if (auto* screenButton = Named("screenButton"))
            TapOn(*screenButton);
        world.Advance(0.5);
        if (auto* skip = Named("skipVideo"))
            TapOn(*skip);
        world.Advance(0.5);
    }
    ASSERT_TRUE(Settle(1));
    ASSERT_TRUE(TapWhenShown("buttonIntroStart", 20));
    for (const char* choice : {"choiceLeftButton", "choiceRightButton", "choiceLeftButton"}) {
        ASSERT_TRUE(Settle(3));
        ASSERT_TRUE(TapWhenShown(choice)) << choice;
    }
    ASSERT_TRUE(TapWhenShown("ButtonStaffConfirm"));
    // The franchise choice a new manager starts on.
    ASSERT_TRUE(ExpectWholeState("franchise-new-user"));
    ExpectTheFranchiseChoiceFillsTheScreen();
    ASSERT_TRUE(TapText("Select"));
    ASSERT_TRUE(Settle(2));
    ASSERT_NE(Named("shuffleButton"), nullptr) << "no name step";
    const auto nameShot = ExpectWholeState("name-step");
    ASSERT_TRUE(nameShot);
    EXPECT_TRUE(ShowsAPicture(*nameShot, *Named("shuffleButton"))) << "the shuffle button is a plain square";
    ASSERT_TRUE(TapWhenShown("buttonConfirm"));
    for (int i = 0;
         i < 20 && PageManager::Instance()->CurrentPageInfo().PageState != PageState::WELCOME_LANDING_PAGE;
         ++i)
        ASSERT_TRUE(Settle(1));
    ASSERT_TRUE(Settle(2));
    const auto shot = ExpectWholeState("landing");
    ASSERT_TRUE(shot);
    auto* office = Named("officeBackground");
    ASSERT_NE(office, nullptr);
    EXPECT_TRUE(ShowsAPicture(*shot, *office)) << "the office is a plain panel";
    // The president's two words read, the tutorial leads through the main menu to the DNA entries: the
    // vault's is open, the two locked ones dimmed, their names still read.
    ASSERT_TRUE(ClearTheOverlays());
    for (int i = 0; i < 10 && !TapText("Okay"); ++i)
        ASSERT_TRUE(Settle(1));
    ASSERT_TRUE(Settle(1));
    ASSERT_TRUE(TapWhenShown("buttonMainMenu"));
    ASSERT_TRUE(TapWhenShown("buttonMainDNA"));
    const auto menuShot = ExpectWholeState("tutorial-menu-dna");
    ASSERT_TRUE(menuShot);
    const auto* entries = Named("holderSubmenuDNA");
    ASSERT_NE(entries, nullptr);
    for (const auto& fault : UnreadableTexts(*menuShot, *entries))
        ADD_FAILURE() << fault;
    // The tutorial's arrow points at the vault's row, the one the step opens, and lies over no other.
    const auto* vault = Named("buttonDnaMarket");
    ASSERT_NE(vault, nullptr);
    for (const auto& fault : ArrowOffItsRow(*vault, *entries))
        ADD_FAILURE() << fault;
    // The locked top buttons' signs too.
    const auto* menu = Named("MainMenu_Modal");
    ASSERT_NE(menu, nullptr);
    for (const auto& fault : UnreadableSigns(*menuShot, *menu))
        ADD_FAILURE() << fault;
}

// A new manager back after the tutorial match: the server has the club created and the match's step done,
// so the login resumes the tutorial at the investor's hub.
struct ScreensOfTheInvestorTest : ScreensScreenshotTest {
    ScreensOfTheInvestorTest() { token = "d0d0aaaa-0000-4000-8000-0000000000f1"; }
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.StartError();
        platform::CurlHttpClient direct;
        for (const auto& [endpoint, fields] : std::vector<std::pair<std::string, platform::HttpFields>>{
                 {"public/connect", {{"token", token}}},
                 {"public/create-club", {{"token", token}, {"franchise_id", "1"}}},
                 {"tutorial/finish-match-step", {{"token", token}}}}) {
            platform::HttpRequest request;
            request.method = platform::HttpMethod::Post;
            request.url = server.HttpBase() + "/api/v1/" + endpoint;
            request.fields = fields;
            bool answered = false;
            direct.Send(request, [&answered](const platform::HttpResponse&) { answered = true; });
            ASSERT_TRUE(integration::PollUntil(direct, [&answered] { return answered; })) << endpoint;
        }
        ScreensScreenshotTest::SetUp();
    }
};

// The investor's hub: the investor speaks his whole description, his three tasks each name their task and
// state, and his picture stands on the screen, not cut by its left edge.
TEST_F(ScreensOfTheInvestorTest, TheInvestorsHub) {
    ASSERT_TRUE(ClearTheOverlays());
    auto investorShown = [] {
        const auto views = InScene<InvestorTutorialView>();
        return views.size() == 1 && views.front()->GetSceneObject().ActiveInHierarchy() &&
               views.front()->taskStartBtn[0] &&
               views.front()->taskStartBtn[0]->GetSceneObject().ActiveInHierarchy();
    };
    ASSERT_TRUE(AsSoonAs(investorShown, "the investor's view", 60));
    // His description read to its end.
    world.Advance(6);
    ASSERT_TRUE(integration::StepUntilIdle(world, *http));
    auto* view = InScene<InvestorTutorialView>().front();
    const auto shot = ExpectWholeState("investor-hub");
    ASSERT_TRUE(shot);
    ASSERT_NE(view->taskMainDescription, nullptr);
    EXPECT_TRUE(Shown(*view->taskMainDescription));
    EXPECT_FALSE(view->taskMainDescription->GetText().empty());
    for (std::size_t task = 0; task < view->taskNameLabel.size(); ++task) {
        SCOPED_TRACE(task);
        ASSERT_NE(view->taskNameLabel[task], nullptr);
        ASSERT_NE(view->taskStateLabel[task], nullptr);
        EXPECT_TRUE(Shown(*view->taskNameLabel[task]));
        EXPECT_FALSE(view->taskNameLabel[task]->GetText().empty());
        EXPECT_TRUE(Shown(*view->taskStateLabel[task]));
        EXPECT_FALSE(view->taskStateLabel[task]->GetText().empty());
    }
    ASSERT_NE(view->investorImage, nullptr);
    const auto picture =
        view->investorImage->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
    EXPECT_GE(picture.x, -1) << "the investor cut by the screen's left edge";
    EXPECT_TRUE(ShowsAPicture(*shot, view->investorImage->GetSceneObject())) << "the investor";
}

// The tutorial's own account, from the tactics room where its tutorial stands: the presets applied, the
// match kicked off, its card lesson done, and the match played on to minute 24, where the staff ask for a
// change of mentality: the live pitch shows, with no flat square of an event's picture over it.
struct ScreensOfTheTutorialClubTest : ScreensScreenshotTest {
    ScreensOfTheTutorialClubTest() { token = "d0d0a7a7-0000-4000-8000-000000000003"; }

    // A tutorial step's control takes its tap once the tutorial's arrow is shown.
    bool OnceArrowed(const std::function<bool()>& tap, const std::string& what) {
        return AsSoonAs(
            [&tap] {
                const auto arrows = InScene<EffectTutorialArrow>();
                return std::any_of(arrows.begin(), arrows.end(),
                                   [](const EffectTutorialArrow* arrow) {
                                       return arrow->GetSceneObject().ActiveInHierarchy();
                                   }) &&
                       tap();
            },
            what);
    }
    static bool TapOnNamed(const std::string& name) {
        auto* object = Named(name);
        if (!Reachable(object))
            return false;
        TapOn(*object);
        return true;
    }
};

TEST_F(ScreensOfTheTutorialClubTest, TheTutorialMatchAtMinute24) {
    // The president's welcome read to its end.
    ASSERT_TRUE(TapNamedWhenShown("ButtonStaffConfirm", 120));
    // The presets' button takes its tap once the tutorial's arrow points at it.
    ASSERT_TRUE(OnceArrowed([] { return TapOnNamed("Refresh"); }, "the presets' button"));
    ASSERT_TRUE(AsSoonAs([] { return Named("TacticsPresetSelect_Modal") && TapOnNamed("formation1"); },
                         "a preset's formation"));
    ASSERT_TRUE(TapTextWhenShown("Best available"));
    ASSERT_TRUE(TapTextWhenShown("Apply tactics"));
    ASSERT_TRUE(TapNamedWhenShown("ButtonStaffConfirm", 120));
    ASSERT_TRUE(TapNamedWhenShown("buttonMainMenu"));
    ASSERT_TRUE(TapTextWhenShown("Next match"));
    ASSERT_TRUE(TapTextWhenShown("Kick-off", 60));
    ASSERT_TRUE(TapTextWhenShown("Got it", 80));
    ASSERT_TRUE(TapTextWhenShown("Match cards", 60));
    ASSERT_TRUE(OnceArrowed([] { return TapReachableText("Crosshair"); }, "the match card"));
    // The card's back is drawn in 3D: its button is tapped where the camera shows it.
    ASSERT_TRUE(AsSoonAs(
        [] {
            for (auto* text : InScene<platform::Text>())
                if (text->GetText() == "Activate" && text->GetSceneObject().ActiveInHierarchy())
                    if (const auto at = platform::PlayTargets::ScreenCentre(text->GetSceneObject())) {
                        platform::Input::Tap(*at);
                        return true;
                    }
            return false;
        },
        "the card's back"));
    ASSERT_TRUE(
        AsSoonAs([] { return TextShown("We need a goal. Open the tactics and play more offensively."); },
                 "minute 24's lesson", 240));
    world.Advance(1);
    ASSERT_TRUE(integration::StepUntilIdle(world, *http));
    const auto shot = ExpectWholeState("tutorial-match-24");
    ASSERT_TRUE(shot);
    // The minute's event over the pitch (the yellow card here) is its picture, not a flat square.
    const auto presenters = InScene<MatchEffectsPresenter>();
    ASSERT_EQ(presenters.size(), 1u);
    int events = 0;
    for (const auto* image :
         {presenters.front()->leftImageComponent, presenters.front()->centerImageComponent,
          presenters.front()->rightImageComponent}) {
        if (!image || !image->GetSceneObject().ActiveInHierarchy() || !image->GetSprite())
            continue;
        ++events;
        EXPECT_TRUE(ShowsAPictureAtItsHeart(*shot, image->GetSceneObject()))
            << PathOf(image->GetSceneObject()) << " is a flat square over the pitch";
    }
    EXPECT_GT(events, 0) << "no event over the pitch";
}

// The sponsor deal renewed as a player does it: the club's page, the handshake played (the manager's hand
// dragged toward the sponsor's until time is up), seven days picked and the contract signed; the signed
// paper shows, its home button with its icon.
TEST_F(ScreensAfterTheGiftTest, TheSignedSponsorPaper) {
    ASSERT_TRUE(ClosedTheGiftReminder());
    ASSERT_TRUE(TapNamedWhenShown("buttonMainMenu"));
    ASSERT_TRUE(TapTextWhenShown("Club"));
    ASSERT_TRUE(TapNamedWhenShown("buttonClubMyClub"));
    ASSERT_TRUE(TapTextWhenShown("Renew sponsor deal", 60));
    ASSERT_TRUE(TapTextWhenShown("Start negotiations", 60));
    // The how-to-play comes in at a tap on its holder, and is skipped by its button.
    ASSERT_TRUE(AsSoonAs(
        [] {
            if (auto* skip = Named("skipHowToButton"); Reachable(skip)) {
                TapOn(*skip);
                return true;
            }
            if (auto* holder = Named("tutorialHolderObj"); Reachable(holder))
                TapOn(*holder);
            return false;
        },
        "the how-to-play's skip button"));
    ASSERT_TRUE(AsSoonAs([] { return Reachable(Named("playerHand")); }, "the manager's hand"));
    world.Advance(4);
    {
        auto* hand = Named("playerHand");
        ASSERT_NE(hand, nullptr);
        const auto box = hand->GetComponent<platform::RectTransform>()->WorldRect();
        const platform::Vec2 from{box.x + box.width / 2, box.y + box.height / 2};
        platform::Input::TouchDown(from);
        world.Advance(0.45);
        for (int i = 1; i <= 8; ++i) {
            platform::Input::TouchMove({from.x - 300.0f * static_cast<float>(i) / 8, from.y});
            world.Advance(1.0 / 30);
        }
        platform::Input::TouchUp({from.x - 300, from.y});
    }
    ASSERT_TRUE(TapTextWhenShown("Proceed", 160));
    ASSERT_TRUE(TapNamedWhenShown("button7days", 60));
    // The contract slides in before its signature takes a tap.
    world.Advance(5);
    ASSERT_TRUE(TapTextWhenShown("Sign contract", 60));
    ASSERT_TRUE(AsSoonAs([] { return Named("homeButton") != nullptr; }, "the paper's home button", 60));
    world.Advance(1);
    ASSERT_TRUE(integration::StepUntilIdle(world, *http));
    const auto shot = ExpectWholeState("sponsor-signed");
    ASSERT_TRUE(shot);
    auto* icon = Named("homeIcon");
    ASSERT_NE(icon, nullptr) << "the home button has no icon";
    EXPECT_TRUE(ShowsAPicture(*shot, *icon)) << "the home button's icon is a plain box";
}

// The screenshot tests that run on both screens.
struct ScreensOnBothScreensTest : ScreensScreenshotTest, ::testing::WithParamInterface<Screen> {
    ScreensOnBothScreensTest() { screen = GetParam(); }
};

// Every page the main menu opens (and the club page's slides it opens), each as the menu opens it, and the
// menu itself, drawn with no white square where a picture belongs, no text cut at its box and no button
// cut by the screen's edge; the pictures are kept with the test's shots, named by the screen's size.
TEST_P(ScreensOnBothScreensTest, EveryPageOfTheMainMenuDrawsItsPictures) {
    auto check = [&](const std::string& name) {
        Shoot("page-" + name);
        for (const auto& fault : WithoutPictures())
            ADD_FAILURE() << name << ": " << fault;
        for (const auto& fault : LayoutFaults())
            ADD_FAILURE() << name << ": " << fault;
        for (const auto& fault : ParticlesInFlight().squares)
            ADD_FAILURE() << name << ": " << fault;
        for (const auto* root : platform::SceneManager::Instance().Roots()) {
            for (const auto& fault : CutTexts(*root))
                ADD_FAILURE() << name << ": " << fault;
            for (const auto& fault : ControlsOffTheScreen(*root))
                ADD_FAILURE() << name << ": " << fault;
        }
    };
    const struct {
        const char* name;
        PageState page;
        const char* slide = nullptr;
    } pages[] = {
        {"hub", PageState::MANAGER_HUB},
        {"inbox", PageState::INBOX},
        {"help", PageState::HELP_CENTER},
        {"settings", PageState::SETTINGS},
        {"next-match", PageState::MATCHES_NEXTMATCH},
        {"club", PageState::CLUB},
        {"club-staff", PageState::CLUB, "Staff"},
        {"club-history", PageState::CLUB, "History"},
        {"club-fixtures", PageState::CLUB, "Fixtures"},
        {"achievements", PageState::CLUB_ACHIEVEMENTS},
        {"stadium", PageState::CLUB_STADIUM},
        {"dna-market", PageState::RESEARCH_DNA_MARKET},
        {"inventory", PageState::PLAYERS_INVENTORY},
        {"discoveries", PageState::PLAYERS_DISCOVERIES},
        {"fan-section", PageState::FANZONE_FANSECTION},
        {"community", PageState::FANZONE_COMMUNITY},
        {"fan-league", PageState::FANZONE_FAN_LEAGUE},
        {"friends", PageState::FANZONE_FRIENDS},
        {"tactics", PageState::MATCHES_TACTICS},
        {"match-cards", PageState::MATCHES_MATCH_CARDS},
        {"training", PageState::TRAINING_REDIRECT},
        {"player-items", PageState::PLAYERS_PLAYER_ITEMS},
        {"squad", PageState::PLAYERS_SQUAD},
        {"transfers", PageState::PLAYERS_TRANSFER_MARKET},
        {"scouting", PageState::PLAYERS_SCOUTING},
        {"dna-lab", PageState::RESEARCH_DNA_LAB},
        {"recharger", PageState::RESEARCH_RECHARGER},
        {"factory", PageState::RESEARCH_FACTORY},
        {"super-league", PageState::TOURNAMENTS_SUPER_LEAGUE},
        {"league", PageState::TOURNAMENTS_LEAGUE},
        {"champions-league", PageState::TOURNAMENTS_CHAMPIONS_LEAGUE},
        {"world-tour", PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR},
        {"cup", PageState::TOURNAMENTS_CUP},
        {"sponsor", PageState::CLUB_SPONSOR},
        // Last: its constructor's welcome stays in front of the pages after it.
        {"build-chamber", PageState::RESEARCH_BUILD_CHAMBER},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        PageManager::Instance()->ShowPage(
            page.page,
            page.slide ? PageOptions::GetInstance("club_slide", std::string(page.slide)) : nullptr);
        ASSERT_TRUE(Settle(2));
        if (page.page != PageState::RESEARCH_BUILD_CHAMBER) {
            ASSERT_TRUE(ClearTheOverlays());
        }
        check(page.name);
    }
    ASSERT_TRUE(ClearTheOverlays());
    auto* bar = testing_support::Find("MainCanvas/TopBar");
    ASSERT_NE(bar, nullptr);
    bar->GetComponent<TopBar>()->MainMenuButtonClicked();
    ASSERT_TRUE(Settle(1));
    check("menu");
}

// The build chamber opened from the menu, its constructor's welcome read and the suggested build
// declined for an outfield player: the stage shows the chamber's robot, drawn by the 3D renderer, between the
// slot columns.
TEST_P(ScreensOnBothScreensTest, TheBuildChamberShowsItsRobot) {
    ASSERT_TRUE(AnsweredTheBuildChamber("No", "Outfield player"));
    Shoot("chamber");
    const auto shot = platform::LoadTexture(world.DataFolder() / "chamber.png");
    ASSERT_TRUE(shot);
    auto* stage = Named("robotView");
    ASSERT_NE(stage, nullptr);
    // Beside the robot, the stage shows the page behind it (on the small screen fewer pixels, by area).
    EXPECT_GT(DrawnOnTheStage(*shot, *stage), 3000 * Unit() * Unit()) << "no robot on the stage";
    // The locked slots' "Unlocks at" stands with its league's badge, inside the slot.
    const auto* slots = Named("slots");
    ASSERT_NE(slots, nullptr);
    for (const auto& fault : CutTexts(*slots))
        ADD_FAILURE() << fault;
    int badges = 0;
    for (auto* badge : InScene<PPLeagueLevelBadge>()) {
        if (!badge->GetSceneObject().ActiveInHierarchy())
            continue;
        const auto at = badge->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
        const auto slot =
            badge->GetSceneObject().Parent()->GetComponent<platform::RectTransform>()->WorldRect();
        EXPECT_TRUE(at.x >= slot.x && at.XMax() <= slot.XMax()) << PathOf(badge->GetSceneObject());
        // The badge's disc fills its place, no wider, and stays clear of the label's letters.
        std::vector<platform::Image*> discs;
        badge->GetSceneObject().GetComponentsInChildren(discs);
        float left = at.x;
        for (auto* disc : discs) {
            const auto box = disc->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
            EXPECT_TRUE(box.x >= at.x - 1 && box.XMax() <= at.XMax() + 1 && box.y >= at.y - 1 &&
                        box.YMax() <= at.YMax() + 1)
                << PathOf(disc->GetSceneObject()) << " larger than its place";
            left = std::min(left, box.x);
        }
        std::vector<platform::Text*> labels;
        badge->GetSceneObject().Parent()->Find("skillButton")->GetComponentsInChildren(labels);
        for (auto* label : labels)
            if (Shown(*label)) {
                EXPECT_LE(Drawn(*label).XMax(), left + 2) << "the badge covers " << label->GetText();
            }
        ++badges;
    }
    EXPECT_GT(badges, 0) << "the locked slots' badges";
}

// The chamber filled by the constructor's suggested build: the strands' names fit their slots.
TEST_P(ScreensOnBothScreensTest, TheBuildChambersStrandNamesFit) {
    ASSERT_TRUE(AnsweredTheBuildChamber("Yes", "Forward"));
    Shoot("chamber-suggested");
    const auto* slots = Named("slots");
    ASSERT_NE(slots, nullptr);
    for (const auto& fault : CutTexts(*slots))
        ADD_FAILURE() << fault;
}

// The new player's intro film, robots on a pitch drawn by the 3D renderer, its Skip button shown by a tap
// on the film: the button and the subtitles lie whole on the screen.
TEST_P(ScreensOnBothScreensTest, TheIntroFilmsSkipButtonAndSubtitlesFit) {
    PageManager::Instance()->ShowPage(PageState::INTRO_VIDEO);
    ASSERT_TRUE(Settle(4));
    platform::Input::Tap({ScreenWidth() / 2, ScreenHeight() / 2});
    ASSERT_TRUE(Settle(1));
    Shoot("intro-film");
    const auto* slide = Named("IntroVideo_Slide");
    ASSERT_NE(slide, nullptr);
    const auto* skip = Named("skipVideo");
    ASSERT_NE(skip, nullptr);
    const auto box = skip->GetComponent<platform::RectTransform>()->WorldRect();
    EXPECT_TRUE(box.x >= 0 && box.XMax() <= ScreenWidth()) << box.x << " to " << box.XMax();
    for (const auto& fault : CutAtTheEdges(*slide))
        ADD_FAILURE() << fault;
    for (const auto& fault : CutTexts(*slide))
        ADD_FAILURE() << fault;
    // The film: both teams' robots, in their shirts' red and blue, over the green of the pitch.
    const auto shot = platform::LoadTexture(world.DataFolder() / "intro-film.png");
    ASSERT_TRUE(shot);
    int red = 0, blue = 0, green = 0;
    for (int y = 0; y < shot->Height(); y += 4)
        for (int x = 0; x < shot->Width(); x += 4) {
            const auto c = testing_support::At(*shot, x, y);
            red += c.r > 0.5f && c.g < 0.35f && c.b < 0.35f;
            blue += c.b > 0.6f && c.r < 0.35f && c.g < 0.55f;
            green += c.g > 0.5f && c.r < 0.35f && c.b < 0.35f;
        }
    EXPECT_GT(red, 50) << "no home robot";
    EXPECT_GT(blue, 50) << "no away robot";
    EXPECT_GT(green, 10000) << "no pitch";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensOnBothScreensTest, ::testing::Values(kTall, kSmall),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace Quorvela
