/*
 * Builds the table, statistics and fixtures blocks of a league page in code, from fixed sizes and
 * positions. BuildTable returns its parts in a struct for the caller to keep, while BuildStats and
 * BuildFixtures write theirs straight into the slide they are given. The slide's fields are
 * therefore null until its builder has run, which must happen before a reply is shown. Label and
 * Panel give the blocks their common look.
 */
#include "competitions/league/LeaguePageLayout.h"

#include "match/before/ScreenBlocks.h"

#include "competitions/league/LeagueFixtureScrollerController.h"
#include "competitions/league/LeagueFixtures_Slide.h"
#include "competitions/league/LeagueStats_Slide.h"
#include "competitions/league/LeagueTableScrollerController.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
// The lists run from below the top bar to the bottom of the screen.
constexpr float kListTop = 820;
constexpr float kListBottom = -900;
constexpr float kTableHeader = 100;
// Sizes inside the table are divided by this and the holder is scaled by it, so the table covers
// the same screen area as the unscaled fixture list.
constexpr float kTableScale = 1.75f;

using ScreenBlocks::Placer;

} // namespace

platform::Text* LeaguePageLayout::Label(SceneObject* parent, const std::string& name, Vec2 size,
                                        float fontSize, Vec2 position) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position);
    text->SetColor(kLight);
    return text;
}

// The background is created first, so that what the caller adds to the panel afterwards is drawn
// over it.
SceneObject* LeaguePageLayout::Panel(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* panel = &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
    // The sprite is made in whole units, cutting off fractions: the table header's width of about
    // 593.7 gives a sprite 593 wide, while the picture keeps the exact size.
    TemplateBlocks::Picture(panel, "background", size,
                            ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 24),
                            kPanel);
    return panel;
}

// Fills its container and carries its own FadeGroup, so a slide can be faded as a whole.
SceneObject* LeaguePageLayout::NewSlide(SceneObject* container, const std::string& name) {
    auto* rect = platform::RectTransform::Create(name, container);
    rect->Stretch();
    rect->GetSceneObject().AddComponent<platform::FadeGroup>();
    return &rect->GetSceneObject();
}

LeaguePageLayout::Table LeaguePageLayout::BuildTable(SceneObject* slide) {
    Table t;
    // The table is drawn enlarged, so about ten rows show and the list scrolls to the own club.
    constexpr float width = 1060 / kTableScale, height = (kListTop - kListBottom) / kTableScale;
    // About 606 by 983 units before scaling, which the scale of 1.75 brings back to 1060 by 1720.
    // The centre lies at (820 - 900) / 2 = -40, halfway between the list's top and bottom.
    auto* holder =
        TemplateBlocks::Child(slide, "tableHolder", {width, height}, {0, (kListTop + kListBottom) / 2});
    holder->GetSceneObject().GetTransform().SetLocalScale({kTableScale, kTableScale, 1});
    auto* table = &holder->GetSceneObject();
    auto* list = TemplateBlocks::Child(table, "scroller", {width, height})
                     ->GetSceneObject()
                     .AddComponent<platform::RecyclingListView>();
    // Leaves room above the first row for the header block, which is not a row of the list but
    // lies over it. Changing kTableHeader moves both together.
    list->SetPadding({0, 0, kTableHeader, 20});
    t.scroller = list;
    t.scrollerCanvasGroup = list->GetSceneObject().AddComponent<platform::FadeGroup>();
    t.controller = list->GetSceneObject().AddComponent<LeagueTableScrollerController>();
    t.controller->myReportScroller = list;

    // The header block scrolls away with the list, from its origin.
    auto* content = &TemplateBlocks::Child(table, "scrollMagicContent", {width, 10})->GetSceneObject();
    // The header block starts fully transparent; nothing in this builder raises its alpha.
    content->AddComponent<platform::FadeGroup>()->SetAlpha(0);
    t.scrollMagicContent = content;
    // Centred in the padding band at the top of the list: the panel is 88 high in a band of 100,
    // which leaves 6 units above and below.
    t.header = Panel(content, "header", {width - 12, kTableHeader - 12}, {0, height / 2 - kTableHeader / 2});
    t.labelHeader = Label(t.header, "labelHeader", {300, 40}, 22, {0, 22});
    t.leagueLevelBadge = Placer<PPLeagueLevelBadge>(t.header, "leagueLevelBadge", {44, 44}, {100, 22});
    // With the pivot on its left edge, the badge extends to the right from its position, whatever
    // its width.
    t.leagueLevelBadge->GetSceneObject().GetComponent<platform::RectTransform>()->SetPivot({0, 0.5f});
    t.teammanagerLabel = TemplateBlocks::Caption(t.header, "teammanagerLabel", {240, 30}, 14, {-150, -26},
                                                 platform::TextAlignment::Left);
    t.teammanagerLabel->SetColor(kLight);
    auto* magic = slide->AddComponent<MagicScroll>();
    // MagicScroll needs both the list and the block that moves with it; the two are siblings under
    // the holder, so they share its scale.
    magic->scroller = list;
    magic->magicScrollContent = content;
    t.magicScroll = magic;

    // This notice and objNoLeague lie in the same place and both start hidden. They hang on the
    // slide, not on the scaled holder, so their sizes are screen units.
    t.suPendingObj = Panel(slide, "suPendingObj", {1000, 300}, {0, 300});
    Label(t.suPendingObj, "labelSeasonUpdate", {900, 200}, 32, {0, 0})
        ->SetText(LocalizeHelper::Get("Misc/Season update"));
    t.suPendingObj->SetActive(false);
    t.objNoLeague = Panel(slide, "objNoLeague", {1000, 300}, {0, 300});
    // Gets no text here; whoever shows the notice has to set it.
    t.labelNoLeague = Label(t.objNoLeague, "labelNoLeague", {900, 200}, 32, {0, 0});
    t.objNoLeague->SetActive(false);
    return t;
}

void LeaguePageLayout::BuildStats(LeagueStats_Slide* s, SceneObject* slide) {
    // Pointers to the slide's own fields, so that one loop can create the parts and store each in
    // the right field. A row must name the fields of one kind only, or a figure would appear in
    // another kind's block.
    struct Block {
        const char* name;
        PPMainButton** button;
        PPPlayerCard2D** card;
        platform::Text** label;
        SceneObject** noData;
        float y;
    };
    // The blocks are 480 high and 520 apart, which leaves a gap of 40 between them.
    const Block blocks[] = {
        {"topScorer", &s->buttonShowMoreTopScorer, &s->topScorer2DCard, &s->goalsLabel, &s->noGoalsLabel,
         520},
        {"topAssist", &s->buttonShowMoreTopAssister, &s->topAssist2DCard, &s->assistsLabel,
         &s->noAssistsLabel, 0},
        {"topPerformer", &s->buttonShowMoreTopPerformer, &s->topPerformer2DCard, &s->ratingLabel,
         &s->noRatingLabel, -520},
    };
    for (const Block& b : blocks) {
        auto* panel = Panel(slide, std::string(b.name) + "Block", {1000, 480}, {0, b.y});
        *b.card = Placer<PPPlayerCard2D>(panel, std::string(b.name) + "2DCard", {260, 380}, {-300, 0});
        *b.label = Label(panel, std::string(b.name) + "Label", {560, 60}, 34, {170, 80});
        *b.button = Placer<PPMainButton>(panel, std::string(b.name) + "ShowMore", {400, 100}, {170, -90});
        (*b.button)->GetSceneObject().SetActive(false);
        *b.noData = Panel(panel, std::string(b.name) + "NoData", {980, 460}, {0, 0});
        Label(*b.noData, "label", {900, 80}, 30, {0, 0})->SetText("-");
        (*b.noData)->SetActive(false);
    }
}

void LeaguePageLayout::BuildFixtures(LeagueFixtures_Slide* s, SceneObject* slide) {
    // Unscaled, unlike the table, and with only a small top padding because no header block lies
    // over it.
    auto* rect = TemplateBlocks::Child(slide, "scroller", {1060, kListTop - kListBottom},
                                       {0, (kListTop + kListBottom) / 2});
    auto* list = rect->GetSceneObject().AddComponent<platform::RecyclingListView>();
    list->SetPadding({0, 0, 10, 20});
    s->leagueFixtureScrollerController =
        list->GetSceneObject().AddComponent<LeagueFixtureScrollerController>();
    // The controller hands its rows to this list in FillData; without the pointer it would collect
    // them but show nothing.
    s->leagueFixtureScrollerController->scroller = list;
}

} // namespace Quorvela
