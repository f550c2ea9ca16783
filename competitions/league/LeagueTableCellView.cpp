/*
 * Builds one row of a league table and fills it from a LeagueTableCellData. Create makes the
 * labels, squares and markers once; SetData runs whenever the row is given a club, so it first
 * calls ResetCell and then writes the row's values. The place picks a Zone, through ZoneOf or
 * SuperLeagueZoneOf, and the zone gives the strip its colour and names the marker to switch on. A
 * tap reaches GoToClub, which reads the clubId stored by the last SetData.
 */
#include "competitions/league/LeagueTableCellView.h"

#include "session/DataManager.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

// The row is laid out on a 1040-wide grid and drawn at ROW_WIDTH: x, widths and type sizes shrink by kGrid.
constexpr float kGrid = LeagueTableCellView::ROW_WIDTH / 1040;

// Scales x only; y is already in row units. At(70) gives about 40.4, since kGrid is 600 / 1040, or
// about 0.577.
Vec2 At(float x, float y = 0) {
    return {x * kGrid, y};
}

// Width and type size are scaled here, but height and position pass through as given, so callers
// wrap a grid position in At first. A size of 26 is drawn at 15.
platform::Text* Caption(SceneObject* parent, const char* name, float width, float height, float fontSize,
                        Vec2 position, platform::TextAlignment alignment = platform::TextAlignment::Center) {
    return TemplateBlocks::Caption(parent, name, {width * kGrid, height}, fontSize * kGrid, position,
                                   alignment);
}

platform::Text* Column(SceneObject* parent, const char* name, float x, float width) {
    return Caption(parent, name, width, 40, 26, At(x));
}

// Width and height both shrink by kGrid, unlike in captions, so a circle stays round. The rotation
// is in degrees about the z axis.
SceneObject* Mark(SceneObject* parent, const char* name, platform::SpritePtr sprite, platform::Color colour,
                  float size, float rotation = 0) {
    auto* image =
        TemplateBlocks::Picture(parent, name, {size * kGrid, size * kGrid}, std::move(sprite), colour);
    image->GetSceneObject().GetTransform().SetLocalEulerAngles({0, 0, rotation});
    return &image->GetSceneObject();
}

} // namespace

LeagueTableCellView* LeagueTableCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "LeagueTableCellView", {ROW_WIDTH, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<LeagueTableCellView>();
    // The row button is the row's background, so it is built first.
    view->rowButton = WidgetTemplates::BuildCustomButton(object, "rowButton", {900 * kGrid, ROW_HEIGHT - 6});
    // With positions taken as centres, the button spans -380 to 520 on the grid and the zone strip
    // -520 to -386, so the two fill the row with a gap of 6 and do not overlap.
    view->rowButton->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition(At(70));
    constexpr float left = -520;
    // The zone strip carries the place and the zone marker, drawn light on it.
    view->leftSideBackground =
        TemplateBlocks::Picture(object, "leftSideBackground", {134 * kGrid, ROW_HEIGHT - 6},
                                ShapeSprites::Plain(), {1, 1, 1, 1}, At(left + 67));
    view->positionLabel = Column(object, "positionLabel", left + 38, 60);
    // The five markers share this one spot, so no more than one may be active at a time; ResetCell
    // and SetData see to that.
    auto* markers =
        &TemplateBlocks::Child(object, "markers", {40 * kGrid, 40}, At(left + 100))->GetSceneObject();
    view->goldTrophy =
        Mark(markers, "goldTrophy", ShapeSprites::Circle(28, true), {0.95f, 0.76f, 0.2f, 1}, 28);
    view->silverTrophy =
        Mark(markers, "silverTrophy", ShapeSprites::Circle(28, true), {0.78f, 0.8f, 0.84f, 1}, 28);
    // Both arrows are the same white box turned by 45 degrees; the strip behind them, green or
    // red, tells them apart.
    view->arrowUp = Mark(markers, "arrowUp", ShapeSprites::Box(20, true), {1, 1, 1, 1}, 20, 45);
    view->arrowDown = Mark(markers, "arrowDown", ShapeSprites::Box(20, true), {1, 1, 1, 1}, 20, 45);
    view->neutralDash = &TemplateBlocks::Child(markers, "neutralDash", {40 * kGrid, 40})->GetSceneObject();
    view->neutralDashLabel = Caption(view->neutralDash, "label", 40, 40, 30, {0, 0});
    view->neutralDashLabel->SetText("-");
    view->clubLogoFrame = TemplateBlocks::Child(object, "clubLogoFrame", {60, 66}, At(left + 170))
                              ->GetSceneObject()
                              .AddComponent<PPClubLogoFrame>();
    // The frame is built at 60 by 66 and shrunk as a whole, by a factor of about 0.23, so what it
    // holds shrinks with it.
    view->clubLogoFrame->GetSceneObject().GetTransform().SetLocalScale({0.4f * kGrid, 0.4f * kGrid, 1});
    view->clubNameLabel =
        Caption(object, "clubNameLabel", 330, 34, 26, At(left + 385, 14), platform::TextAlignment::Left);
    view->managerIcon =
        TemplateBlocks::Picture(object, "managerIcon", {16 * kGrid, 16 * kGrid},
                                ShapeSprites::Circle(16, true), {1, 1, 1, 1}, At(left + 228, -18));
    view->clubOwnerLabel =
        Caption(object, "clubOwnerLabel", 300, 28, 20, At(left + 395, -18), platform::TextAlignment::Left);
    // Pointers to the members let the loop fill rec1 to rec5 in order. Grid x runs 15, 36, 57, 78,
    // 99: squares 16 wide with gaps of 5, the oldest result on the left.
    platform::Image** squares[] = {&view->rec1, &view->rec2, &view->rec3, &view->rec4, &view->rec5};
    for (int i = 0; i < 5; ++i)
        *squares[i] =
            TemplateBlocks::Picture(object, "rec" + std::to_string(i + 1), {16 * kGrid, 16 * kGrid},
                                    ShapeSprites::Plain(), {1, 1, 1, 1}, At(left + 535 + 21.0f * i));
    // From left to right the number columns read games played, wins, draws, losses, goals, goal
    // difference and points, as SetData fills them.
    view->goalPointsLabel = Column(object, "goalPointsLabel", 150, 56);
    view->winsLabel = Column(object, "winsLabel", 205, 56);
    view->drawsLabel = Column(object, "drawsLabel", 255, 56);
    view->lossesLabel = Column(object, "lossesLabel", 305, 56);
    view->goalsForGoalsAgainstLabel = Column(object, "goalsForGoalsAgainstLabel", 375, 90);
    view->goalDifferenceLabel = Column(object, "goalDifferenceLabel", 440, 60);
    view->playedLabel = Column(object, "playedLabel", 495, 60);
    // Has to follow the building steps: ResetCell uses the markers, the manager icon and the name
    // labels without a null check.
    view->ResetCell();
    object->SetActive(true);
    return view;
}

// The tests run from the top place down and the first match wins, so each needs only an upper
// limit. Place 6 fails the first two tests and gets the green strip with ArrowUp. Place 13 gets
// the grey dash when ownDivision is 1 and the red ArrowDown when it is 2. A place of 0 or less
// counts as first.
LeagueTableCellView::Zone LeagueTableCellView::ZoneOf(int position, int ownDivision) {
    if (position <= 1)
        return {ColorPresets::GREEN, Marker::GoldTrophy};
    if (position <= 4)
        return {ColorPresets::GREEN, Marker::SilverTrophy};
    if (position <= 7)
        return {ColorPresets::GREEN, Marker::ArrowUp};
    // The lowest division relegates nobody; the own club's division decides, whichever table is shown.
    if (position <= 12 || ownDivision < 2)
        return {ColorPresets::DARK_GREY, Marker::NeutralDash};
    return {ColorPresets::RED, Marker::ArrowDown};
}

// The same top-down scheme with other limits: 1 is gold, 2 to 4 silver, 5 to 10 the dash, 11 and
// beyond red. premierLeague changes just the strip of place 2, from green to blue; the marker
// stays silver. ArrowUp is not used here.
LeagueTableCellView::Zone LeagueTableCellView::SuperLeagueZoneOf(int position, bool premierLeague) {
    if (position <= 1)
        return {ColorPresets::GREEN, Marker::GoldTrophy};
    if (position == 2)
        return {premierLeague ? ColorPresets::BLUE : ColorPresets::GREEN, Marker::SilverTrophy};
    if (position <= 4)
        return {ColorPresets::BLUE, Marker::SilverTrophy};
    if (position <= 10)
        return {ColorPresets::DARK_GREY, Marker::NeutralDash};
    return {ColorPresets::RED, Marker::ArrowDown};
}

// std::to_string writes a minus sign but no plus, so only positive numbers need a prefix; 0 stays
// unsigned.
std::string LeagueTableCellView::GoalDifferenceText(int difference) {
    return difference >= 1 ? "+" + std::to_string(difference) : std::to_string(difference);
}

// na is an outcome with a colour of its own. False is left for a value outside the enumeration,
// and colour is then not written.
bool LeagueTableCellView::RecColor(Club::Outcome outcome, ColorPresets& colour) {
    switch (outcome) {
    case Club::Outcome::win:
        colour = ColorPresets::GREEN;
        return true;
    case Club::Outcome::draw:
        colour = ColorPresets::YELLOW;
        return true;
    case Club::Outcome::loss:
        colour = ColorPresets::RED;
        return true;
    case Club::Outcome::na:
        colour = ColorPresets::DARK_GREY;
        return true;
    }
    return false;
}

void LeagueTableCellView::SetRecColor(platform::Image* image, Club::Outcome outcome) {
    // Has no value until RecColor returns true, so it may be read only behind that test. When the
    // test fails, the square keeps the colour it had.
    ColorPresets colour;
    if (image && RecColor(outcome, colour))
        image->SetColor(UIColorPresets::GetColorF(colour));
}

// The null at the end is for a value outside the enumeration. SetData uses the result without a
// check, so a new Marker needs a case here as well as an object built in Create.
platform::SceneObject* LeagueTableCellView::MarkerObject(Marker marker) const {
    switch (marker) {
    case Marker::GoldTrophy:
        return goldTrophy;
    case Marker::SilverTrophy:
        return silverTrophy;
    case Marker::ArrowUp:
        return arrowUp;
    case Marker::NeutralDash:
        return neutralDash;
    case Marker::ArrowDown:
        return arrowDown;
    }
    return nullptr;
}

// Undoes what an earlier club left on a recycled row. All five markers go off because the row does
// not remember which one was on; otherwise a row reused from place 1 for place 5 would show the
// trophy and the arrow together.
void LeagueTableCellView::ResetCell() {
    for (auto* marker : {goldTrophy, silverTrophy, arrowUp, arrowDown, neutralDash})
        marker->SetActive(false);
    managerIcon->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
    for (auto* label : {clubNameLabel, clubOwnerLabel})
        label->SetColor(UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
}

// The reset has to come first: run later, it would switch off the marker and overwrite the text
// colours set further down.
void LeagueTableCellView::SetData(const LeagueTableCellData& row) {
    ResetCell();
    // This row owns its button, which owns the callback.
    rowButton->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { GoToClub(); });
    rowButton->DisableTweens();
    // The tap callback holds this and not the id, so a tap opens the club stored here last.
    clubId = row.clubId;

    positionLabel->SetText(std::to_string(row.position));
    // Club and manager names are other players' text.
    clubNameLabel->SetText(platform::RichText::Escape(row.clubName));
    clubOwnerLabel->SetText(platform::RichText::Escape(row.clubOwner));
    goalPointsLabel->SetText(std::to_string(row.gamesPlayed));
    winsLabel->SetText(std::to_string(row.wins));
    drawsLabel->SetText(std::to_string(row.draws));
    lossesLabel->SetText(std::to_string(row.losses));
    goalsForGoalsAgainstLabel->SetText(row.goalsForAgainst);
    goalDifferenceLabel->SetText(row.goalDifference);
    playedLabel->SetText(std::to_string(row.points));

    const Club::Outcome form[] = {row.rec1, row.rec2, row.rec3, row.rec4, row.rec5};
    for (int i = 0; i < 5; ++i)
        SetRecColor(FormSquares()[i], form[i]);

    // Both sides are decimal text; RowOf makes the row's side from the club's UserID.
    const bool own = row.userId == DataManager::Instance().UserID();
    rowButton->UpdateButtonColor(own ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                     : MainButtonColorPreset::WHITE_STANDARD);
    // The own row has white text on the blue button, other rows grey on white. This replaces the
    // colours ResetCell gave the names and the icon.
    const auto text = UIColorPresets::GetColorF(own ? ColorPresets::WHITE : ColorPresets::GREY);
    for (auto* label : {clubNameLabel, clubOwnerLabel, goalPointsLabel, winsLabel, drawsLabel, lossesLabel,
                        goalsForGoalsAgainstLabel, goalDifferenceLabel, playedLabel})
        label->SetColor(text);
    managerIcon->SetColor(text);
    // The place stands on the coloured strip, not on the button, so it is white for own and other
    // rows alike.
    positionLabel->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));

    const Zone zone = row.superLeague ? SuperLeagueZoneOf(row.position, row.premierLeague)
                                      : ZoneOf(row.position, DataManager::Instance().DIVISION());
    leftSideBackground->SetColor(UIColorPresets::GetColorF(zone.strip));
    MarkerObject(zone.marker)->SetActive(true);
    // The super league leaves the dash's colour to the layout.
    if (zone.marker == Marker::NeutralDash && !row.superLeague)
        neutralDashLabel->SetColor(UIColorPresets::GetColorF(ColorPresets::WHITE));
    clubLogoFrame->Setup(row.franchiseId, true);
}

// Without a page manager the tap does nothing.
void LeagueTableCellView::GoToClub() const {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", clubId));
}

} // namespace Quorvela
