/*
 * Builds the community page and runs its one slide, whose two buttons open addresses outside the
 * game. Build makes the objects and hands their pointers to the slide. OnEnable then reads the
 * link ids, sets up the buttons and calls RenderPage, which fills in the texts and brings the
 * frame into view. A press joins the stored id to a link setting through Address and gives the
 * result to Open, which drops an address that fails its check. RegisterTemplate has to run before
 * the page can be loaded by name.
 */
#include "social/community/FanMenuCommunity_Page.h"

#include "core/Config.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "social/fanzone/FanZone.h"
#include "social/fanzone/FanZoneLayout.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/UrlOpener.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;
using L = FanZoneLayout;

namespace {

// Only https and the stores' own schemes leave the game.
void Open(const std::string& address) {
    if (!platform::UrlOpener::IsSafeToOpen(address)) {
        platform::Log::Warning("community: not opening \"" + address + "\"");
        return;
    }
    platform::UrlOpener::Installed().OpenUrl(address);
}

// Gets a localized text and puts the game's name in place of each "[gametitle]". The search starts
// again from the beginning after a replacement, so the name must not contain the token itself, or
// the loop would not end.
std::string WithGameTitle(const char* term) {
    std::string text = LocalizeHelper::Get(term);
    // The 11 in the replacement is the token's length, brackets included, and has to change
    // together with it.
    for (auto at = text.find("[gametitle]"); at != std::string::npos; at = text.find("[gametitle]"))
        text.replace(at, 11, Config::GAME_NAME);
    return text;
}

} // namespace

std::string FanMenuCommunity_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/FanSection/Community");
}

// With group true and appInstalled false, the result is the SOCIAL_GROUP_WEB_LINK setting followed
// directly by the id. No separator is added, so the setting has to carry its own.
std::string FanMenuCommunity_Slide::Address(bool group, bool appInstalled, const std::string& id) {
    const char* form = group ? (appInstalled ? "SOCIAL_GROUP_APP_LINK" : "SOCIAL_GROUP_WEB_LINK")
                             : (appInstalled ? "SOCIAL_PAGE_APP_LINK" : "SOCIAL_PAGE_WEB_LINK");
    return Config::OUTSIDE_LINK(form) + id;
}

void FanMenuCommunity_Slide::OnEnable() {
    Slide::OnEnable();
    ShowLoadingOverlay();
    gameNewsLink = Config::OUTSIDE_LINK("GAME_NEWS_PAGE_ID");
    debateGroupLink = Config::OUTSIDE_LINK("DEBATE_GROUP_ID");
    // The frame starts fully clear and 150 units to the left, the state from which RenderPage
    // animates it each time the slide is enabled.
    if (frameCanvas)
        frameCanvas->SetAlpha(0);
    if (frameHolder)
        frameHolder->GetTransform().SetLocalPosition({-150, 0, 0});
    if (news)
        news->Setup(LocalizeHelper::Get("Clubs/FanSection/Community/Game news"),
                    MainButtonColorPreset::WHITE_STANDARD, [this] { OpenNews(); });
    if (engDebate)
        engDebate->Setup(LocalizeHelper::Get("Clubs/FanSection/Community/Debate group"),
                         MainButtonColorPreset::WHITE_STANDARD, [this] { OpenDebateGroup(); });
    RenderPage();
}

void FanMenuCommunity_Slide::RenderPage() {
    const auto owner = WeakThis<FanMenuCommunity_Slide>();
    // The fade lasts 0.2 seconds, while the move waits 0.1 and lasts 0.1, so both end together.
    // The weak owner ties the tweens to the slide without keeping it alive.
    if (frameCanvas)
        FadeTween::To(frameCanvas, 1, 0.2f).SetEase(platform::Ease::InCirc).SetOwner(owner);
    if (frameHolder)
        platform::Tweens::MoveLocalX(frameHolder, 0, 0.1f).SetDelay(0.1f).SetOwner(owner);
    if (gameNewsText)
        gameNewsText->SetText(WithGameTitle("Clubs/FanSection/Community/quornews_text"));
    if (engDebateText)
        engDebateText->SetText(WithGameTitle("Clubs/FanSection/Community/quoreng_debate_text"));
    if (imageDebateFlag && engDebate && engDebate->buttonLabel) {
        // The sign is placed by the width of the button's label, so it clears the text in any
        // language: a label 200 wide puts it at x = -40 - 200 = -240. OnEnable calls the button's
        // Setup first, because the width depends on the text.
        auto& transform = imageDebateFlag->GetSceneObject().GetTransform();
        const auto at = transform.LocalPosition();
        transform.SetLocalPosition({-40 - engDebate->buttonLabel->PreferredWidth(), at.y, 0});
    }
    HideLoadingOverlay();
}

void FanMenuCommunity_Slide::OpenNews() {
    // Whether the app is present is asked at each press, so the link form follows the answer at
    // that moment.
    Open(Address(false, DataManager::Instance().FACEBOOK_APP_IS_PRESENT_ON_DEVICE(), gameNewsLink));
}

void FanMenuCommunity_Slide::OpenDebateGroup() {
    Open(Address(true, DataManager::Instance().FACEBOOK_APP_IS_PRESENT_ON_DEVICE(), debateGroupLink));
}

SceneObject* FanMenuCommunity_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "FanMenuCommunity_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<FanMenuCommunity_Slide>();
    auto* content = platform::RectTransform::Create("content", slideObject);
    content->Stretch(0, 0, 0, 140);
    auto* root = &content->GetSceneObject();
    slide->frameCanvas = L::FadingPanel(root, "frameHolder", {960, 1100}, {0, 100});
    slide->frameHolder = &slide->frameCanvas->GetSceneObject();
    auto* frame = slide->frameHolder;
    slide->gameNewsText = L::Label(frame, "gameNewsText", {860, 260}, 30, {0, 360});
    slide->gameNewsText->SetWordWrapping(true);
    slide->news = L::Button(frame, "news", {520, 100}, {0, 160});
    slide->engDebateText = L::Label(frame, "engDebateText", {860, 260}, 30, {0, -100});
    slide->engDebateText->SetWordWrapping(true);
    slide->engDebate = L::Button(frame, "engDebate", {520, 100}, {0, -300});
    // The debate group's sign: managers talking together.
    slide->imageDebateFlag = TemplateBlocks::Picture(&slide->engDebate->GetSceneObject(), "imageDebateFlag",
                                                     {48, 48}, nullptr, {1, 1, 1, 1}, {0, 0});
    IconTable::Show(slide->imageDebateFlag, "friends");
    page->AddComponent<FanMenuCommunity_Page>()->pageState = PageState::FANZONE_COMMUNITY;
    // The page is switched on after the slide's pointers are set, since OnEnable and RenderPage
    // pass over a part whose pointer is still null.
    page->SetActive(true);
    return page;
}

void FanMenuCommunity_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
