/*
 * Builds the free-offers page in code and fills its captions the first time the slide is enabled.
 * The template registers a builder that creates the page around the slide, wires the slide's
 * pointers and hands back the page. OnEnable then relies on those pointers, checking each one, and
 * looks up the localized texts once per instance.
 */
#include "shop/offers/Offers_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/GamePage.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

using P = TemplateBlocks;

const platform::Color kPanel{0.12f, 0.17f, 0.3f, 1};

// One entry: a panel with its text and its button.
platform::Text* Entry(platform::SceneObject* slide, const std::string& name, platform::Vec2 position,
                      const std::string& buttonName, CustomButton** button) {
    // Text and button are both children of the panel, so their offsets are relative to it: the
    // text goes above the middle and the button below. The button goes back through the out
    // parameter because the return value is taken by the text.
    auto* panel = &P::Child(slide, name, {900, 380}, position)->GetSceneObject();
    P::Picture(panel, "background", {900, 380}, ShapeSprites::RoundedRect(900, 380, 36), kPanel);
    auto* text = P::Caption(panel, "label", {820, 120}, 40, {0, 80});
    text->SetColor({0.94f, 0.95f, 0.98f, 1});
    *button = WidgetTemplates::BuildCustomButton(panel, buttonName, {460, 110});
    (*button)->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition({0, -90});
    return text;
}

} // namespace

void Offers_Slide::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + PAGE_LOAD_PATH, [](platform::SceneObject* parent) {
        auto* slideRect = P::PageWithOneSlide(parent, PAGE_LOAD_PATH, "Offers_Slide");
        auto* object = &slideRect->GetSceneObject();
        auto* slide = object->AddComponent<Offers_Slide>();
        slide->header = P::Caption(object, "header", {900, 100}, 54, {0, 560});
        slide->header->SetColor({1, 1, 1, 1});
        // The entries stand 440 apart and are 380 high, which leaves a gap of 60 between them.
        slide->videoText = Entry(object, "videoEntry", {0, 220}, "videoButton", &slide->videoButton);
        slide->wallText = Entry(object, "wallEntry", {0, -220}, "tasksButton", &slide->tasksButton);
        // The slide lies two levels below the page. The GamePage component and the activation
        // belong on that outer object, which is also what the builder must return.
        auto* page = object->Parent()->Parent();
        page->AddComponent<GamePage>()->pageState = PageState::OFFERS;
        page->SetActive(true);
        return page;
    });
}

std::string Offers_Slide::GetSlideName() {
    return LocalizeHelper::Get("Game/Offers/Offers");
}

void Offers_Slide::OnEnable() {
    Slide::OnEnable();
    // Later activations skip the fill, so texts and buttons keep what the first one gave them,
    // including its language.
    if (filled_)
        return;
    filled_ = true;
    if (header)
        header->SetText(LocalizeHelper::Get("Game/Offers/Free Offers"));
    if (videoText)
        videoText->SetText(LocalizeHelper::Get("Game/Offers/Rewarded videos"));
    if (wallText)
        wallText->SetText(LocalizeHelper::Get("Game/Offers/Offerwall"));
    // Both only press: the shop's special-offer cards are the working entries.
    if (videoButton)
        videoButton->Setup(LocalizeHelper::Get("Game/Offers/Watch"), MainButtonColorPreset::WHITE_STANDARD,
                           [] {});
    if (tasksButton)
        tasksButton->Setup(LocalizeHelper::Get("Game/Offers/Complete tasks"),
                           MainButtonColorPreset::WHITE_STANDARD, [] {});
}

} // namespace Quorvela
