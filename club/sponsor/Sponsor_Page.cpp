/*
 * Builds the sponsor contract page in code and fills the fields of the Sponsor_Slide placed on its
 * slide. The contract's terms, signature and stamp are children of the paper, so they move and
 * shrink with it, while the expiry panel and home button belong to the slide and do not.
 * Signature, stamp, panel and home button are created here but start inactive. RegisterTemplate
 * offers Build under the page's resource path.
 */
#include "club/sponsor/Sponsor_Page.h"

#include "club/sponsor/Sponsor_Slide.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kInk{0.26f, 0.25f, 0.21f, 1};

platform::Text* Caption(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 position,
                        platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, position, alignment);
    text->SetColor(kInk);
    return text;
}

SceneObject* Group(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

// Code-drawn logos, one colour per sponsor the server can send.
std::vector<platform::SpritePtr> SponsorLogos() {
    // The five sponsors' own badges.
    std::vector<platform::SpritePtr> logos;
    // File names count from 1 and the list from 0, so sponsorImages[0] is sponsor_1.png and index
    // 4 is sponsor_5.png.
    for (int i = 1; i <= 5; ++i)
        logos.push_back(
            TemplateBlocks::BuiltIn(("pictures/sponsors/sponsor_" + std::to_string(i) + ".png").c_str()));
    return logos;
}

// T is the component to attach; it has to be named at the call because it cannot be deduced from
// the arguments.
template <class T> T* Placer(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return TemplateBlocks::Child(parent, name, size, position)->GetSceneObject().AddComponent<T>();
}

} // namespace

SceneObject* Sponsor_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "Sponsor_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slide = &slideRect->GetSceneObject();
    auto* page = slide->Parent()->Parent();
    auto* s = slide->AddComponent<Sponsor_Slide>();

    s->paperContract = Group(slide, "paperContract", {760, 1240}, {0, 0});
    s->paperContractGroup = s->paperContract->AddComponent<platform::FadeGroup>();
    auto* paper = s->paperContract;
    TemplateBlocks::Picture(paper, "paper", {760, 1240}, ShapeSprites::RoundedRect(760, 1240, 24),
                            {0.97f, 0.95f, 0.88f, 1});
    s->sponsorImages = SponsorLogos();
    // front() needs at least one logo, so the list is filled on the line before.
    s->sponsorLogo = TemplateBlocks::Picture(paper, "sponsorLogo", {300, 140}, s->sponsorImages.front(),
                                             {1, 1, 1, 1}, {0, 500});
    s->sponSorAgreementLabel = Caption(paper, "sponSorAgreementLabel", {700, 60}, 40, {0, 390});
    s->clubNameLabel = Caption(paper, "clubNameLabel", {700, 50}, 34, {0, 320});
    s->contractAmountMoneyLabel = Caption(paper, "contractAmountMoneyLabel", {700, 70}, 52, {0, 220});
    s->contractDailyAmountMoneyLabel =
        Caption(paper, "contractDailyAmountMoneyLabel", {700, 50}, 34, {0, 150});

    // The terms have a holder and fade group of their own, so they can fade apart from the paper
    // while the signature and stamp, which are siblings, stay. Positions below are relative to
    // this holder: the sign button at -230 lies at -170 - 230 = -400 on the paper.
    s->contractDetails = Group(paper, "contractDetails", {700, 560}, {0, -170});
    s->contractDetailsGroup = s->contractDetails->AddComponent<platform::FadeGroup>();
    auto* details = s->contractDetails;
    TemplateBlocks::Caption(details, "performanceHeader", {300, 40}, 26, {-180, 250})->SetColor(kInk);
    s->negotiationPerformanceLabel =
        Caption(details, "negotiationPerformanceLabel", {300, 70}, 56, {180, 250});
    s->contractBonusLabel = Caption(details, "contractBonusLabel", {300, 40}, 26, {180, 200});
    s->button3days = Placer<PPFormButtonRadio>(details, "button3days", {640, 100}, {0, 120});
    s->button7days = Placer<PPFormButtonRadio>(details, "button7days", {640, 100}, {0, 10});
    s->button14days = Placer<PPFormButtonRadio>(details, "button14days", {640, 100}, {0, -100});
    s->buttonSignContract = Placer<PPMainButton>(details, "buttonSignContract", {440, 110}, {0, -230});

    s->signatureText =
        Caption(paper, "signatureText", {300, 40}, 26, {-200, -470}, platform::TextAlignment::Left);
    s->signature = Group(paper, "signature",
                         {Sponsor_Slide::SIGNATURE_WIDTH, Sponsor_Slide::SIGNATURE_HEIGHT}, {40, -470});
    // The sprite is generated at 236 by 20, with radius 10 for round ends, while the picture takes
    // its size from the constants; changing those does not change the sprite.
    s->signatureImage = TemplateBlocks::Picture(
        s->signature, "signatureImage", {Sponsor_Slide::SIGNATURE_WIDTH, Sponsor_Slide::SIGNATURE_HEIGHT},
        ShapeSprites::RoundedRect(236, 20, 10), {0.1f, 0.15f, 0.45f, 1});
    s->signature->SetActive(false);
    s->stamp = Group(paper, "stamp", {200, 200}, {230, -420});
    s->stampGroup = s->stamp->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(s->stamp, "stampImage", {200, 200}, TemplateBlocks::Disc(200),
                            {0.8f, 0.15f, 0.15f, 0.8f});
    s->stamp->SetActive(false);

    // Signed, the paper shrinks to the left half and the expiry panel and home button take the right.
    s->signedPaperPosition = {-250, 0, 0};
    // At 0.68 the 760 wide paper becomes 516.8 wide and, centred at -250, ends at 8.4 on the
    // right. The panel starts at 285 - 200 = 85, which leaves 76.6 between them. The position and
    // scale are only stored here; the paper itself is still at full size in the middle.
    s->signedPaperScale = 0.68f;
    s->contractExpiration = Group(slide, "contractExpiration", {400, 300}, {285, 200});
    TemplateBlocks::Picture(s->contractExpiration, "panel", {400, 300},
                            ShapeSprites::RoundedRect(400, 300, 30), {0.13f, 0.19f, 0.33f, 0.92f});
    s->timeLeftText = TemplateBlocks::Caption(s->contractExpiration, "timeLeftText", {380, 200}, 34);
    s->contractExpiration->SetActive(false);
    s->homeButton = Placer<PPMainButton>(slide, "homeButton", {300, 110}, {285, -60});
    s->homeButton->GetSceneObject().SetActive(false);
    // Made as the paper's last child, so it lies over the contract's text and, at 0.6 alpha, lets
    // it show through.
    s->dealPimpSunsplotion =
        &TemplateBlocks::Picture(paper, "dealPimpSunsplotion", {420, 420}, TemplateBlocks::Disc(420),
                                 {1, 0.85f, 0.2f, 0.6f}, {180, 80})
             ->GetSceneObject();
    s->dealPimpSunsplotion->SetActive(false);

    page->AddComponent<Sponsor_Page>()->pageState = PageState::CLUB_SPONSOR;
    // Comes last, so whatever runs on activation finds the slide's fields and the page state
    // already set.
    page->SetActive(true);
    return page;
}

void Sponsor_Page::RegisterTemplate() {
    // LOAD_PATH is a char array, so the prefix is made a std::string before the two can be joined
    // with +.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
