/*
 * Builds the stadium page in code: the panel of the current stadium, the info box, the scrolling
 * list of facilities and the banner for a finished upgrade. Build creates the page with its one
 * slide, attaches ClubStadium_Slide and lets the helpers write the widgets they create into the
 * slide's fields. The slide later shows, hides and fills these widgets, so the states set here are
 * only the look before its data arrives. RegisterTemplate makes Build available under the page's
 * load path.
 */
#include "club/stadium/ClubStadium_Page.h"

#include "club/stadium/ClubStadium_Slide.h"
#include "club/stadium/StadiumPictures.h"
#include "club/stadium/StadiumTables.h"
#include "club/stadium/StadiumUpgradeScrollerController.h"

#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// Wraps the shared caption helper to give this page's texts the light colour; a caption that needs
// another colour, such as the banner's, sets it afterwards.
platform::Text* Caption(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 position,
                        platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, position, alignment);
    text->SetColor(kLight);
    return text;
}

SceneObject* Group(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

// Read as centres, the blocks do not overlap: this panel covers y 430 to 850, the info box -150 to
// 410 and the list -880 to -240.
void BuildCurrentStadium(ClubStadium_Slide* s, SceneObject* slide) {
    s->currentStadiumObj = Group(slide, "currentStadiumObj", {1040, 420}, {0, 640});
    auto* current = s->currentStadiumObj;
    s->currentStadiumGroup = current->AddComponent<platform::FadeGroup>();
    // Starts transparent; the slide's SetupCurrentValues fades it in once the boosts are read.
    s->currentStadiumGroup->SetAlpha(0);
    TemplateBlocks::Picture(current, "panel", {1040, 420}, ShapeSprites::RoundedRect(1040, 420, 30), kPanel);
    s->currStadiumImg = TemplateBlocks::Picture(current, "currStadiumImg", {480, 260}, ShapeSprites::Plain(),
                                                {1, 1, 1, 1}, {-250, -20});
    s->stadiumImgBtn = TemplateBlocks::Input(&s->currStadiumImg->GetSceneObject());
    s->currStadiumHeader = Caption(current, "currStadiumHeader", {480, 60}, 36, {-250, 160});
    // Holds the addresses of the slide's pointer fields, so that one loop can create the captions
    // and store them in the right fields.
    struct Row {
        platform::Text** header;
        platform::Text** value;
        const char* name;
    };
    const Row rows[] = {{&s->currHomeAdvHeader, &s->currHomeAdvValue, "HomeAdv"},
                        {&s->currMatchRevHeader, &s->currMatchRevValue, "MatchRev"},
                        {&s->currSponsorBoostHeader, &s->currSponsorBoostValue, "SponsorBoost"},
                        {&s->currRepairDiscountHeader, &s->currRepairDiscountValue, "RepairDiscount"}};
    // The four rows are 90 apart and centred on the panel: y is 135, 45, -45 and -135.
    float y = 135;
    for (const auto& row : rows) {
        *row.header = Caption(current, std::string("curr") + row.name + "Header", {300, 40}, 24, {170, y},
                              platform::TextAlignment::Left);
        *row.value = Caption(current, std::string("curr") + row.name + "Value", {160, 40}, 28, {420, y},
                             platform::TextAlignment::Right);
        y -= 90;
    }
}

// The status groups lie over each other in the same area. UpdateInfoBox hides them together and
// then shows those that fit the picked facility, so a new status group has to be added to its hide
// list too.
void BuildInfoBox(ClubStadium_Slide* s, SceneObject* slide) {
    s->upgradeStadiumObj = Group(slide, "upgradeStadiumObj", {1040, 560}, {0, 130});
    auto* box = s->upgradeStadiumObj;
    TemplateBlocks::Picture(box, "panel", {1040, 560}, ShapeSprites::RoundedRect(1040, 560, 30), kPanel);
    // Drawn at 35% opacity behind the box's texts. The slide replaces this size and x position
    // when the tables hold an entry for the next stadium.
    s->nextStadiumImg = TemplateBlocks::Picture(box, "nextStadiumImg", {500, 271}, ShapeSprites::Plain(),
                                                {1, 1, 1, 0.35f}, {0, StadiumTables::NEXT_PICTURE_Y});
    s->nextLevelHeader = Caption(box, "nextLevelHeader", {900, 60}, 38, {0, 230});
    s->facilitiesImageObj =
        TemplateBlocks::Picture(box, "facilitiesImageObj", {160, 160}, nullptr, {1, 1, 1, 1}, {-400, 60});
    // Shown with the picture of the facility picked first.
    s->facilitiesImageObj->GetSceneObject().SetActive(false);
    s->infoTextBuildingBG = &TemplateBlocks::Picture(box, "infoTextBuildingBG", {1000, 120},
                                                     ShapeSprites::RoundedRect(1000, 120, 20),
                                                     {0.9f, 0.55f, 0.1f, 0.35f}, {0, -60})
                                 ->GetSceneObject();
    s->nextStatusDefault = Group(box, "nextStatusDefault", {700, 220}, {120, 60});
    s->infoTextDefault = Caption(s->nextStatusDefault, "infoTextDefault", {700, 150}, 26, {0, 40},
                                 platform::TextAlignment::Left);
    s->infoTextDefaultBoost = Caption(s->nextStatusDefault, "infoTextDefaultBoost", {700, 50}, 24, {0, -70});
    s->nextStatusBuilding = Group(box, "nextStatusBuilding", {1000, 120}, {0, -60});
    s->infoTextBuilding = Caption(s->nextStatusBuilding, "infoTextBuilding", {1000, 40}, 24, {0, 40});
    s->nextStatusLocked = Group(box, "nextStatusLocked", {700, 200}, {120, 60});
    s->infoTextLocked = Caption(s->nextStatusLocked, "infoTextLocked", {700, 150}, 28, {0, 0});
    s->nextStatusEmpty = Group(box, "nextStatusEmpty", {1000, 300}, {0, 0});
    s->infoTextEmpty = Caption(s->nextStatusEmpty, "infoTextEmpty", {900, 80}, 28, {0, -80});
    s->countdownHolder = Group(box, "countdownHolder", {1000, 80}, {0, -70});
    s->buildingCountdown = Caption(s->countdownHolder, "buildingCountdown", {1000, 40}, 26, {0, 24});
    auto* countdownText = Caption(s->countdownHolder, "countdownObj", {600, 50}, 36, {0, -20});
    s->countdownObj = countdownText->GetSceneObject().AddComponent<Countdown>();
    s->countdownHolder->SetActive(false);
    // The two boosts and the upgrade button share the box's bottom row side by side.
    s->boostsHolder = Group(box, "boostsHolder", {520, 110}, {-230, -200});
    // Centres at -135 and 135 with a width of 250 leave a gap of 20 and fill the holder's 520
    // exactly. The slide also addresses these groups by slot number 0 and 1.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const float x = slot == 0 ? -135.0f : 135.0f;
        auto* group =
            Group(s->boostsHolder, "boostObjsLayoutGroup" + std::to_string(slot), {250, 100}, {x, 0});
        TemplateBlocks::Picture(group, "background", {250, 100}, ShapeSprites::RoundedRect(250, 100, 20),
                                {0.05f, 0.1f, 0.2f, 0.9f});
        s->boostObjsLayoutGroup[slot] = group;
        s->boostLabels[slot] = Caption(group, "boostLabels" + std::to_string(slot), {240, 90}, 22, {0, 0});
        group->SetActive(false);
    }
    s->boostsHolder->SetActive(false);
    // The button spans x 90 to 490 and the boosts -490 to 30, which leaves 60 between them.
    s->btnUpgrade = TemplateBlocks::Child(box, "btnUpgrade", {400, 110}, {290, -200})
                        ->GetSceneObject()
                        .AddComponent<PPMainButtonDivided>();
    // Room for a price of four figures and its coin beside the word.
    s->btnUpgrade->dividerFillPercentage = 40;
    // nextStatusEmpty is left out on purpose of this list: it stays visible as the invitation
    // shown before a pick.
    for (auto* group :
         {s->nextStatusDefault, s->nextStatusBuilding, s->nextStatusLocked, s->infoTextBuildingBG})
        group->SetActive(false);
}

void BuildBanner(ClubStadium_Slide* s, SceneObject* slide) {
    s->upgradeDoneBanner = Group(slide, "upgradeDoneBanner", {900, 180}, {0, 130});
    s->upgradeDoneCanvasGroup = s->upgradeDoneBanner->AddComponent<platform::FadeGroup>();
    // The banner lies over the info box, so it lets input pass through.
    s->upgradeDoneCanvasGroup->SetBlocksInput(false);
    TemplateBlocks::Picture(s->upgradeDoneBanner, "background", {900, 180},
                            ShapeSprites::RoundedRect(900, 180, 40), {0.95f, 0.7f, 0.1f, 1});
    s->upgradeDoneLabel = Caption(s->upgradeDoneBanner, "upgradeDoneLabel", {860, 140}, 60, {0, 0});
    s->upgradeDoneLabel->SetColor({0.1f, 0.1f, 0.15f, 1});
    s->upgradeDoneBanner->SetActive(false);
}

} // namespace

// Returns the page object, not the slide. The widgets are wired to the slide before the page is
// activated at the end.
SceneObject* ClubStadium_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "ClubStadium_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The helper returns the slide's rectangle; the page object sits two levels above it.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<ClubStadium_Slide>();
    s->stadiumSprite = StadiumPictures::Stadiums();
    s->facilitiesImage = StadiumPictures::FacilityIcons(160);
    // Forces one entry per facility, so a shorter picture set is padded with null sprites and a
    // longer one is cut.
    s->facilitiesImage.resize(StadiumTables::FACILITY_COUNT);
    BuildCurrentStadium(s, slideObject);
    BuildInfoBox(s, slideObject);

    auto* list = TemplateBlocks::Child(slideObject, "scroller", {1020, 640}, {0, -560});
    auto* listView = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    listView->SetSpacing(8);
    // The row controller and the slide refer to each other: the slide fills the rows through
    // scroller, and the controller reaches the slide through thisStadiumClubSlide.
    s->scroller = list->GetSceneObject().AddComponent<StadiumUpgradeScrollerController>();
    s->scroller->myReportScroller = listView;
    s->scroller->thisStadiumClubSlide = s;
    s->magicScroller = list->GetSceneObject().AddComponent<MagicScroll>();
    s->magicScroller->scroller = listView;
    BuildBanner(s, slideObject);

    page->AddComponent<ClubStadium_Page>()->pageState = PageState::CLUB_STADIUM;
    page->SetActive(true);
    return page;
}

void ClubStadium_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
