/*
 * Fills ranking rows from club records and builds and updates the cells that display them. Data
 * flows one way: a club is copied into a row object, and SetData writes that row into a cell whose
 * widgets Create laid out once. Cells are reused for different rows, so SetData has to set again
 * whatever may differ between rows, such as colours, flags and handlers. Pressing a row leads to
 * the club's page through one shared helper. The own club's reputation cell reuses the ordinary
 * cell's update and then recolours it.
 */
#include "club/info/ClubRankingRows.h"

#include "core/config/FlagConfig.h"
#include "model/ManagerReputationHelper.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdlib>

namespace Quorvela {
namespace {

using platform::SceneObject;

// Size of every row cell built here. The height equals the ROW_HEIGHT of 80 that both controllers
// report to the list, so the two have to change together or the cells no longer fit their slots.
constexpr float kWidth = 1040, kHeight = 80;

// Accepts null, so callers need no check of their own. It switches the widget's whole scene
// object, not just its drawing.
template <class W> void Show(W* widget, bool shown) {
    if (widget)
        widget->GetSceneObject().SetActive(shown);
}
void Paint(platform::Text* text, ColorPresets preset) {
    if (text)
        text->SetColor(UIColorPresets::GetColorF(preset));
}
void Paint(platform::Image* image, ColorPresets preset) {
    if (image)
        image->SetColor(UIColorPresets::GetColorF(preset));
}
// `scale` shrinks a pooled widget drawn at its own size (a logo frame is 180 high) into the 80 of a row.
template <class P>
P* Placer(SceneObject* parent, const char* name, platform::Vec2 size, platform::Vec2 at, float scale = 1) {
    // The scale goes on the child's own transform, so it applies to everything the pooled widget
    // draws beneath it. A logo frame 180 high at 64/180 comes out 64 high. The default of 1 leaves
    // the size alone, as for the shirt picture.
    auto* rect = TemplateBlocks::Child(parent, name, size, at);
    rect->GetTransform().SetLocalScale({scale, scale, 1});
    return rect->GetSceneObject().AddComponent<P>();
}
// The pooled widgets' own heights: a league badge 120, a logo frame 180, a skill circle 102, a
// reputation icon 120; each is fitted into 64 of the row.
constexpr float kBadgeScale = 64.0f / 120, kLogoScale = 64.0f / 180, kCircleScale = 64.0f / 102,
                kReputationScale = 64.0f / 120;
// Left alignment keeps the start of the text fixed whatever its length. Offsets count from the
// row's centre, so a 420 wide label at -250 and a 360 wide one at -280 both start at -460, and the
// club and manager names line up.
platform::Text* Label(SceneObject* parent, const char* name, platform::Vec2 size, float font,
                      platform::Vec2 at) {
    return TemplateBlocks::Caption(parent, name, size, font, at, platform::TextAlignment::Left);
}
// Shows the club page for an ID given as decimal text, and does nothing when there is no page
// manager.
void OpenClub(const std::string& clubId) {
    auto* pages = PageManager::Instance();
    if (!pages)
        return;
    auto options = PageOptions::GetInstance();
    // The option is stored as a 64-bit integer, not as text. strtoll reports no error: text
    // without leading digits, including an empty string, becomes 0.
    options->Add("club_id", static_cast<std::int64_t>(std::strtoll(clubId.c_str(), nullptr, 10)));
    pages->ShowPage(PageState::CLUB, options, true);
}
// Looks up the sprite only for a flag that will be seen. A hidden flag keeps its old sprite, which
// does no harm because showing it again sets a new one.
void ShowFlag(platform::Image* flag, bool shown, const std::string& country) {
    Show(flag, shown);
    if (shown && flag)
        flag->SetSprite(FlagConfig::Instance().GetFlagSprite(country));
}
// Names from other players go into rich text escaped.
std::string Escaped(const std::string& text) {
    return platform::RichText::Escape(text);
}

} // namespace

// Copies what the cell needs, so drawing a row later does not go back to the Club object's fields.
ClubManagerRanksScrollerData ClubManagerRanksScrollerData::From(const Club& club) {
    ClubManagerRanksScrollerData row;
    row.clubName = club.Name();
    row.clubKitForTshirt = club.Kit;
    row.managerName = club.ManagerName;
    row.rankPosition = std::to_string(club.listRank);
    row.leagueLevel = club.league_division;
    row.userId = club.UserID;
    // This is the record's own flag. For the extra row at the end of the list, FillData overwrites
    // it with a comparison of club IDs.
    row.isOwnClub = club.OwnClub;
    row.hasLeagueType = club.HasLeagueType;
    // The league type is copied only when the record has one; otherwise leagueLevelType keeps the
    // row's default, and hasLeagueType tells the two cases apart.
    if (club.HasLeagueType)
        row.leagueLevelType = club.LeagueType;
    row.clubId = club.ID;
    row.franchiseId = club.FranchiseID;
    row.countryId = club.ManagerCountry;
    // Strengths may be absent. The four skills then keep the row's defaults, and the circles show
    // those.
    if (club.Strengths) {
        row.attackSkill = club.Strengths->Attacking;
        row.midSkill = club.Strengths->Midfielding;
        row.defenseSkill = club.Strengths->Defending;
        row.keeperSkill = club.Strengths->Goalkeeping;
    }
    return row;
}

// Takes the same kind of club record as the strength row, but keeps a reputation rank in place of
// the four skills. The helper turns the club's numeric reputation level into the rank type that
// the icon is set up with.
ManagerReputationScrollerData::ManagerReputationScrollerData(const Club& club)
    : rankPosition(std::to_string(club.listRank)), clubName(club.Name()), managerName(club.ManagerName),
      leagueLevel(club.league_division), hasLeagueType(club.HasLeagueType), userId(club.UserID),
      clubId(club.ID), franchiseId(club.FranchiseID), countryId(club.Country), clubKitForTshirt(club.Kit),
      managerReputation(
          ManagerReputationHelper::GetManagerRankTypeFromManagerRepLevel(club.managerReputationLevel)) {
    // As in the strength row, without a league type the default stays in place.
    if (hasLeagueType)
        leagueLevelType = club.LeagueType;
}

// Builds one cell that can serve as either a club row or the "Show more" row. The two looks are
// sibling children of the root, and SetData activates one of them, so a single row kind covers the
// whole list.
ClubManagerRanksCellView* ClubManagerRanksCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, ROW_KIND, {kWidth, kHeight});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<ClubManagerRanksCellView>();
    view->standardCell = &TemplateBlocks::Child(object, "standardCell", {kWidth, kHeight})->GetSceneObject();
    auto* cell = view->standardCell;
    // The button spans the full width but is 6 lower than the row, 74 of 80, which leaves a gap
    // between neighbouring rows.
    view->buttonStandardCell =
        WidgetTemplates::BuildCustomButton(cell, "buttonStandardCell", {kWidth, kHeight - 6});
    view->managerIcon = TemplateBlocks::Picture(cell, "managerIcon", {40, 40}, ShapeSprites::Circle(40, true),
                                                {1, 1, 1, 1}, {-490, -14});
    view->positionAndClubname = Label(cell, "positionAndClubname", {420, 36}, 24, {-250, 14});
    view->managerName = Label(cell, "managerName", {360, 30}, 20, {-280, -14});
    view->nationality = TemplateBlocks::Picture(cell, "nationality", {36, 24}, ShapeSprites::Plain(),
                                                {1, 1, 1, 1}, {-100, -14});
    view->leagueLevelBadge =
        Placer<PPLeagueLevelBadge>(cell, "leagueLevelBadge", {60, 60}, {40, 0}, kBadgeScale);
    view->clubLogoFrame = Placer<PPClubLogoFrame>(cell, "clubLogoFrame", {60, 60}, {110, 0}, kLogoScale);
    view->pictureForTshirt = Placer<PhotoShootRequester>(cell, "pictureForTshirt", {60, 60}, {175, 0});
    view->attackCircle = Placer<PPSkillCircle>(cell, "attackCircle", {60, 60}, {250, 0}, kCircleScale);
    view->midCircle = Placer<PPSkillCircle>(cell, "midCircle", {60, 60}, {320, 0}, kCircleScale);
    view->defenseCircle = Placer<PPSkillCircle>(cell, "defenseCircle", {60, 60}, {390, 0}, kCircleScale);
    view->keeperCircle = Placer<PPSkillCircle>(cell, "keeperCircle", {60, 60}, {460, 0}, kCircleScale);
    // A child of the root, not of standardCell, so it can stay visible while the club content is
    // hidden.
    view->showMoreButton =
        &TemplateBlocks::Child(object, "showMoreButton", {kWidth, kHeight})->GetSceneObject();
    view->buttonShowMore = WidgetTemplates::BuildCustomButton(view->showMoreButton, "buttonShowMore",
                                                              {kWidth * 0.5f, kHeight - 12});
    object->SetActive(true);
    return view;
}

// Writes one row into the cell, whichever row it showed before. The widget pointers are checked
// one by one, so a cell lacking some of them still fills in the rest.
void ClubManagerRanksCellView::SetData(const ClubManagerRanksScrollerData& row) {
    showFlag = row.showFlag;
    if (buttonStandardCell) {
        buttonStandardCell->DisableTweens();
        // The ID is captured by value because `row` refers to an element of the controller's list,
        // which can be cleared or reallocated before the press. Blue marks the own club.
        buttonStandardCell->Setup("",
                                  row.isOwnClub ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                                : MainButtonColorPreset::WHITE_STANDARD,
                                  [id = std::to_string(row.clubId)] { OpenClub(id); });
    }
    // Both halves are set on each call. A reused cell may last have been the other sort of row,
    // and setting just one could leave both or neither showing.
    if (showMoreButton)
        showMoreButton->SetActive(row.isShowMoreButton);
    if (standardCell)
        standardCell->SetActive(!row.isShowMoreButton);
    // The button row has no club, so its names, badge, logo and IDs are left unset; the part of
    // the cell that would show them is hidden.
    if (!row.isShowMoreButton) {
        if (managerName)
            managerName->SetText(Escaped(row.managerName));
        if (leagueLevelBadge)
            leagueLevelBadge->Setup(row.leagueLevelType, row.leagueLevel, false);
        userId = std::to_string(row.userId);
        clubId = std::to_string(row.clubId);
        if (clubLogoFrame)
            clubLogoFrame->Setup(static_cast<int>(row.franchiseId), true);
        // The rank is already text. Rank 7 and the name "Rovers" give "7. Rovers"; only the name
        // is escaped, since the rank comes from a number.
        if (positionAndClubname)
            positionAndClubname->SetText(row.rankPosition + ". " + Escaped(row.clubName));
        ShowFlag(nationality, showFlag, row.countryId);
        // Moves the flag along with the length of the manager's name. This has to come after the
        // SetText above, because PreferredWidth depends on the text the label currently holds.
        if (showFlag && nationality && managerName)
            nationality->GetSceneObject().GetTransform().SetLocalPosition(
                {managerName->PreferredWidth() - 170, -14, 0});
        if (row.showShirt && pictureForTshirt && row.clubKitForTshirt)
            pictureForTshirt->SetTexture(std::shared_ptr<const ClubKit>(row.clubKitForTshirt), true);
    }
    // The circles and the colours below are updated for the button row as well. They sit inside
    // standardCell, which is inactive then, so nothing of it shows.
    if (defenseCircle)
        defenseCircle->Setup(SkillCircleType::CLUB_DEFENSE, row.defenseSkill, true, false);
    if (midCircle)
        midCircle->Setup(SkillCircleType::CLUB_MIDFIELD, row.midSkill, true, false);
    if (attackCircle)
        attackCircle->Setup(SkillCircleType::CLUB_ATTACK, row.attackSkill, true, false);
    if (keeperCircle)
        keeperCircle->Setup(SkillCircleType::CLUB_GOALKEEPER, row.keeperSkill, true, false);
    // White text goes with the blue button of the own club, grey with the white button of the
    // others. Both colours are chosen from the same flag and need to stay in step.
    const ColorPresets text = row.isOwnClub ? ColorPresets::WHITE : ColorPresets::HEADER_GREY;
    Paint(managerName, text);
    Paint(positionAndClubname, text);
    Paint(managerIcon, text);
}

// `own` decides the root's kind name and the view class, while the layout is the same for both.
// The kind has to agree with the one GetCellView asks the list for.
ManagerReputationCellView* ManagerReputationCellView::Create(SceneObject* parent, bool own) {
    auto* root = TemplateBlocks::Root(parent, own ? OWN_ROW_KIND : ROW_KIND, {kWidth, kHeight});
    auto* object = &root->GetSceneObject();
    // The pointer is typed as the base class, so the layout code below can fill in the shared
    // fields for either sort of cell.
    ManagerReputationCellView* view = own ? object->AddComponent<OwnManagerReputationCellView>()
                                          : object->AddComponent<ManagerReputationCellView>();
    view->cellButton = WidgetTemplates::BuildCustomButton(object, "cellButton", {kWidth, kHeight - 6});
    view->managerIcon = TemplateBlocks::Picture(object, "managerIcon", {40, 40},
                                                ShapeSprites::Circle(40, true), {1, 1, 1, 1}, {-490, -14});
    view->managerRanking = Label(object, "managerRanking", {90, 36}, 24, {-440, 14});
    view->clubName = Label(object, "clubName", {380, 36}, 24, {-190, 14});
    view->managerName = Label(object, "managerName", {380, 30}, 20, {-250, -14});
    view->nationalityImage = TemplateBlocks::Picture(object, "nationalityImage", {36, 24},
                                                     ShapeSprites::Plain(), {1, 1, 1, 1}, {-30, -14});
    view->LeagueLevelBadge =
        Placer<PPLeagueLevelBadge>(object, "LeagueLevelBadge", {60, 60}, {80, 0}, kBadgeScale);
    view->clubLogoFrame = Placer<PPClubLogoFrame>(object, "clubLogoFrame", {60, 60}, {160, 0}, kLogoScale);
    view->pictureForTshirt = Placer<PhotoShootRequester>(object, "pictureForTshirt", {60, 60}, {240, 0});
    view->reputationIcon =
        Placer<PPReputationIcon>(object, "reputationIcon", {70, 70}, {420, 0}, kReputationScale);
    object->SetActive(true);
    return view;
}

// The row is taken by value, so the cell does not depend on the list's storage. The callback
// parameter is unnamed because it is not used here: a press is handled by OnCellClick.
void ManagerReputationCellView::SetData(ManagerReputationScrollerData data, std::function<void()>) {
    showFlag = data.showFlag;
    if (cellButton)
        cellButton->DisableTweens();
    // The name is shortened before it is escaped. The other way round, the length limit would
    // count the escape characters and could cut an escape sequence in half.
    if (managerName)
        managerName->SetText(
            Escaped(UtilityFunctions::GetShortenedManagerName(data.managerName, NAME_LENGTH)));
    if (clubName)
        clubName->SetText(Escaped(data.clubName));
    if (LeagueLevelBadge)
        LeagueLevelBadge->Setup(data.leagueLevelType, data.leagueLevel, false);
    userId = std::to_string(data.userId);
    // OnCellClick reads this field when the row is pressed, so it has to be refreshed for every
    // row the cell shows.
    clubId = std::to_string(data.clubId);
    if (managerRanking)
        managerRanking->SetText(data.rankPosition + ". ");
    if (clubLogoFrame)
        clubLogoFrame->Setup(static_cast<int>(data.franchiseId), true);
    ShowFlag(nationalityImage, showFlag, data.countryId);
    if (data.showShirt && pictureForTshirt && data.clubKitForTshirt)
        pictureForTshirt->SetTexture(std::shared_ptr<const ClubKit>(data.clubKitForTshirt), true);
    // Grey is the ordinary look. The own club's cell runs this too and paints over it afterwards.
    for (auto* text : {managerName, managerRanking, clubName})
        Paint(text, ColorPresets::HEADER_GREY);
    Paint(managerIcon, ColorPresets::HEADER_GREY);
    if (reputationIcon)
        reputationIcon->Setup(data.managerReputation, nullptr, false);
    // Captures the cell, not an ID, so a press opens whichever club the cell shows at that moment.
    // The strength cell differs: it stores the ID inside the handler.
    if (cellButton)
        cellButton->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { OnCellClick(); });
}

void ManagerReputationCellView::OnCellClick() {
    OpenClub(clubId);
}

// Fills the cell as an ordinary row, then applies the own club's colours. The base call has to
// come first, because it sets grey text and a white button that would otherwise replace the
// highlight.
void OwnManagerReputationCellView::SetData(ManagerReputationScrollerData data,
                                           std::function<void()> pressed) {
    ManagerReputationCellView::SetData(std::move(data), std::move(pressed));
    for (auto* text : {managerName, managerRanking, clubName})
        Paint(text, ColorPresets::WHITE);
    Paint(managerIcon, ColorPresets::WHITE);
    // Changes only the button's colour, so the press handler does not have to be passed again
    // after the base class has set it.
    if (cellButton)
        cellButton->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
}

} // namespace Quorvela
