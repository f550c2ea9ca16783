/*
 * Builds the help centre from code and wires its buttons to support addresses. RegisterTemplate
 * puts Build into the resource registry, and Build lays out one slide and stores the header and
 * buttons in its fields. When the slide is enabled, OnEnable fills in the localized texts and
 * gives each button its address. A tap then checks that address and opens it outside the game.
 */
#include "social/help/HelpCenter_Page.h"

#include "core/Config.h"
#include "core/localization/LocalizeHelper.h"
#include "social/fanzone/FanZoneLayout.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;
using L = FanZoneLayout;

std::string HelpCenter_Slide::GetSlideName() {
    return LocalizeHelper::Get("Game/Help Center");
}

std::string HelpCenter_Slide::ArticleHome() {
    return Config::OUTSIDE_LINK("SUPPORT_SITE_URL") + "/a/quorvela/";
}

// Extends ArticleHome, so both addresses follow the same build setting.
std::string HelpCenter_Slide::ContactForm() {
    return ArticleHome() + "?contact=1";
}

void HelpCenter_Slide::OnEnable() {
    if (header)
        header->SetText(LocalizeHelper::Get("Game/What are you looking for"));
    // Makes a tap handler that owns its copy of the address, as the table below is gone by the
    // time of a tap.
    const auto open = [](std::string address) {
        return [address = std::move(address)] {
            // Checked at the tap; a refused address only leaves a warning in the log.
            if (!platform::UrlOpener::IsSafeToOpen(address)) {
                platform::Log::Warning("help centre: not opening \"" + address + "\"");
                return;
            }
            platform::UrlOpener::Installed().OpenUrl(address);
        };
    };
    const std::pair<CustomButton*, std::pair<const char*, std::string>> buttons[] = {
        {btnUserGuide, {"Game/User Guide", ArticleHome()}},
        {btnAskAQuestion, {"Game/Ask us a question", ArticleHome()}},
        {btnReportBug, {"Game/Report a bug", ContactForm()}},
        {btnProblemsWithPayment, {"Game/Problems with payment", ContactForm()}}};
    for (const auto& [button, target] : buttons)
        if (button)
            button->Setup(LocalizeHelper::Get(target.first), MainButtonColorPreset::WHITE_STANDARD,
                          open(target.second));
}

SceneObject* HelpCenter_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "HelpCenter_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide sits two levels below the page object, which is what Build must return.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<HelpCenter_Slide>();
    auto* content = platform::RectTransform::Create("content", slideObject);
    content->Stretch(0, 0, 0, 140);
    auto* root = &content->GetSceneObject();
    slide->header = L::Label(root, "header", {900, 80}, 40, {0, 500});
    // Addresses of the slide's fields, in the same order as the names below; the loop pairs them
    // by index.
    CustomButton** buttons[] = {&slide->btnUserGuide, &slide->btnAskAQuestion, &slide->btnReportBug,
                                &slide->btnProblemsWithPayment};
    const char* names[] = {"btnUserGuide", "btnAskAQuestion", "btnReportBug", "btnProblemsWithPayment"};
    // Heights run 300, 150, 0, -150 from top to bottom.
    for (int i = 0; i < 4; ++i)
        *buttons[i] = L::Button(root, names[i], {640, 110}, {0, 300.0f - 150.0f * static_cast<float>(i)});
    page->AddComponent<HelpCenter_Page>()->pageState = PageState::HELP_CENTER;
    page->SetActive(true);
    return page;
}

void HelpCenter_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
