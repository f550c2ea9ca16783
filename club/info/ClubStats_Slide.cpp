/*
 * Shows a club's results season by season in a recycling list, one row per season. The slide posts
 * a request when enabled and passes an accepted reply to the scroller controller, which parses
 * each season into a row and then becomes the list's data source. The list calls back into the
 * controller for cells, and SetData repaints a reused cell completely from its row. The first
 * usable season in the reply is taken as the current one, and that decides whether a row shows
 * medals or plain text. Create lays out the columns, and SetData relies on medals and texts
 * sharing the same positions.
 */
#include "club/info/ClubStats_Slide.h"

#include "core/APICallManager.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/SafeArithmetic.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <cctype>
#include <exception>

namespace Quorvela {
namespace {

using platform::Json;

// std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char
// for bytes above 127.
std::string Lower(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
// Takes widgets such as images and switches the object they sit on; the overload below handles
// plain scene objects. Both accept null, so a cell without some of its parts can still be filled.
template <class W> void Show(W* widget, bool shown) {
    if (widget)
        widget->GetSceneObject().SetActive(shown);
}
void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void Set(platform::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}
// Tells when a cup column gets a dash: no round given, not qualified, or not drawn yet.
bool NoRound(const std::string& round) {
    return round.empty() || round == "not_qualified" || round == "not_drawn";
}

// The row of one season element; throws when a required key is missing or unreadable.
ClubStats_ScrollerData RowOf(const Json& element) {
    ClubStats_ScrollerData row;
    // Fetches a key that has to exist. A key present with a null value still passes, which is why
    // division is tested for null below.
    auto required = [&element](const char* key) -> const Json& {
        const Json* value = JsonRead::Member(element, key);
        if (!value)
            throw std::runtime_error(std::string("no \"") + key + "\"");
        return *value;
    };
    row.season = JsonRead::As<int>(required("season"), "season");
    const Json& division = required("division");
    // A null division is accepted and becomes empty text, whereas a missing key drops the season.
    row.division = division.is_null() ? "" : JsonRead::TextOf(division);
    row.matches = JsonRead::As<int>(required("matches"), "matches");
    row.win = JsonRead::As<int>(required("won"), "won");
    row.draw = JsonRead::As<int>(required("drawn"), "drawn");
    row.lost = JsonRead::As<int>(required("lost"), "lost");
    row.goalsAgainst = JsonRead::As<int>(required("goals_against"), "goals_against");
    row.goalsFor = JsonRead::As<int>(required("goals"), "goals");
    row.points = JsonRead::As<int>(required("points"), "points");
    row.placement = JsonRead::As<int>(required("rank"), "rank");
    // The cell does not display cupRank or clRank, yet both keys are required, so a season without
    // them is left out of the list.
    row.cupRank = JsonRead::As<int>(required("cup"), "cup");
    row.clRank = JsonRead::As<int>(required("cl"), "cl");
    // Saturates at the limits of int instead of overflowing on extreme input. 40 scored and 55
    // conceded gives -15.
    row.goalDifference = SaturatedSub(row.goalsFor, row.goalsAgainst);
    // The league type and the two rounds are optional: when absent they keep their defaults, and
    // the season is still listed.
    if (const Json* type = JsonRead::Present(element, "league_type"))
        row.division_type = JsonRead::TextOf(*type);
    if (const Json* cup = JsonRead::Present(element, "cup_round"))
        row.cupRound = JsonRead::TextOf(*cup);
    if (const Json* cl = JsonRead::Present(element, "cl_round"))
        row.clRound = JsonRead::TextOf(*cl);
    return row;
}

} // namespace

// Fills a cell that may have shown another season before. Everything optional is hidden or blanked
// first, because the branches below write only what applies to this row.
void ClubStats_CellView::SetData(const ClubStats_ScrollerData& row) {
    // cellNumber counts from 1, so the first row gets the stronger shade (130 of 255) and the
    // second the weaker one (30 of 255).
    if (background)
        background->SetColor({0, 0, 0, row.cellNumber % 2 == 1 ? 130.0f / 255 : 30.0f / 255});
    isCurrentSeason = false;
    for (auto* image :
         {cupMedalImage, cupTrophyImage, clMedalImage, clTrophyImage, leagueTrophyImage, leagueMedalImage})
        Show(image, false);
    Show(cupGlow, false);
    Show(clGlow, false);
    // Blanking each label keeps old text from surviving: a row without a cup round, for example,
    // writes nothing to the cup column.
    for (auto* text : {medalNumberLeague, medalNumberCup, medalNumberCL, clText, cupText, placementText,
                       seasonText, divisionText, matchesText, winText, drawText, lostText,
                       goalsForAndAgainstText, pointsText, goalsDifferenceText, cupNumber, clNumber})
        Set(text, "");
    Set(seasonText, std::to_string(row.season));
    // Compared in lower case, so "SL" and "sl" are the same. For "sl" the division is appended to
    // the abbreviation, for "pd" the abbreviation stands alone, and other types show the bare
    // division.
    const std::string type = Lower(row.division_type);
    if (type == "sl")
        Set(divisionText, LocalizeHelper::Get("Tournaments/TourneyNames/Super League.abbr") + row.division);
    else if (type == "pd")
        Set(divisionText, LocalizeHelper::Get("Tournaments/TourneyNames/Premier Division.abbr"));
    else
        Set(divisionText, row.division);
    Set(matchesText, std::to_string(row.matches));
    Set(winText, std::to_string(row.win));
    Set(drawText, std::to_string(row.draw));
    Set(lostText, std::to_string(row.lost));
    Set(goalsForAndAgainstText, std::to_string(row.goalsFor) + "-" + std::to_string(row.goalsAgainst));
    // A minus sign already comes from to_string, so a sign is added just for zero and above: 5
    // gives "+5", 0 gives "+0" and -3 stays "-3".
    Set(goalsDifferenceText, (row.goalDifference >= 0 ? "+" : "") + std::to_string(row.goalDifference));
    Set(pointsText, std::to_string(row.points));
    Set(placementText, std::to_string(row.placement));
    // Must be set before the medal and cup branches, which all depend on it. seasonCount is the
    // same for all rows of one reply.
    isCurrentSeason = row.season == row.seasonCount;
    // Shows a medal with its place on top. The place must be 1 to 3, since the sprites are stored
    // from third to first: place 1 takes medals[2] and place 3 takes medals[0].
    auto medal = [this](platform::Image* image, platform::Text* number, int place) {
        if (image) {
            image->SetSprite(medals[static_cast<std::size_t>(3 - place)]);
            Show(image, true);
        }
        Set(number, std::to_string(place));
    };
    // The current season keeps its plain placement number even in the top three. For other seasons
    // the number is cleared once the medal is shown, as both occupy the same column.
    if (!isCurrentSeason && row.placement >= 1 && row.placement <= 3) {
        medal(leagueMedalImage, medalNumberLeague, row.placement);
        Set(placementText, "");
    }
    // Without a cup round the column stays blank, while an empty round or one counted by NoRound
    // gives a dash.
    if (row.cupRound) {
        const std::string& round = *row.cupRound;
        // A final reads "1/1" in the current season, won or lost, and becomes a first or second
        // place medal in other seasons. A semi-final reads "1/2" in either case but uses a
        // different label. Rounds not named here are shown as received.
        if (round == "won" || round == "runnerup") {
            if (isCurrentSeason)
                Set(cupText, "1/1");
            else
                medal(cupMedalImage, medalNumberCup, round == "won" ? 1 : 2);
        } else if (round == "semi")
            Set(isCurrentSeason ? cupText : cupNumber, "1/2");
        else
            Set(cupText, NoRound(round) ? "-" : round);
    }
    // Follows the cup branch with one difference: a missing round becomes an empty string, which
    // NoRound turns into a dash instead of a blank column.
    const std::string cl = row.clRound.value_or("");
    if (cl == "won" || cl == "runnerup") {
        if (isCurrentSeason)
            Set(clText, "1/1");
        else
            medal(clMedalImage, medalNumberCL, cl == "won" ? 1 : 2);
    } else if (cl == "semi")
        Set(isCurrentSeason ? clText : clNumber, "1/2");
    else if (cl == "GS")
        Set(clText, LocalizeHelper::Get("Tournaments/RoundNames/Group Stage.abbr"));
    else
        Set(clText, NoRound(cl) ? "-" : cl);
}

// Rebuilds the rows from a reply and hands them to the list. Without a list it returns early and
// keeps the old rows.
void ClubStats_ScrollerContoller::FillClubStats(const Json& reply) {
    if (!myReportScroller)
        return;
    _data.clear();
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    const Json* stats = data && data->is_object() ? JsonRead::Present(*data, "stats") : nullptr;
    int seasonCount = 0;
    bool first = true;
    if (stats && stats->is_array())
        for (const Json& element : *stats) {
            // Elements that are not objects, or are empty, are passed over before the first-season
            // test, so they cannot be mistaken for the current season.
            if (!element.is_object() || element.empty())
                continue;
            // The season of the first usable element becomes seasonCount for the whole list: for
            // seasons 14, 13, 12 it is 14, and that row alone counts as current. The flag is
            // cleared before parsing, so the element counts as first even if RowOf then rejects
            // it.
            if (first) {
                first = false;
                // A season that is not a number or lies outside 0 to kMostCount leaves seasonCount
                // at 0.
                if (const Json* season = JsonRead::Present(element, "season"); season && season->is_number())
                    seasonCount = NumberInRange<int>(*season, "season", 0, kMostCount).value_or(0);
            }
            // The try block sits inside the loop so that one unreadable season costs just its own
            // row; the warning names the reason.
            try {
                auto row = RowOf(element);
                row.seasonCount = seasonCount;
                // Numbered by the rows kept so far, not by position in the reply, so the
                // alternating shades stay regular when a season is left out.
                row.cellNumber = static_cast<int>(_data.size()) + 1;
                _data.push_back(std::move(row));
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("club statistics: a season is left out: ") +
                                       failure.what());
            }
        }
    // Comes after the rows are complete, because the list reads them through this object. It also
    // runs with no rows, which empties the list when the reply holds no stats.
    myReportScroller->SetDataSource(this);
}

// Asks the list for a cell of this kind, passing a factory that builds one when it is needed, and
// then fills it from the row at dataIndex.
platform::RecyclingCellView* ClubStats_ScrollerContoller::GetCellView(platform::RecyclingListView& list,
                                                                      int dataIndex, int) {
    auto* view =
        dynamic_cast<ClubStats_CellView*>(list.GetCellView(ClubStats_CellView::ROW_KIND, [](auto* parent) {
            return &ClubStats_CellView::Create(parent)->GetSceneObject();
        }));
    // The index is checked against the current rows, so a request outside them returns the cell
    // without filling it.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(_data.size()))
        view->SetData(_data[dataIndex]);
    return view;
}

std::string ClubStats_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Stats");
}

// The overlay goes up before the request and is taken down in OnDataSuccess.
void ClubStats_Slide::OnEnable() {
    ShowLoadingOverlay();
    Slide::OnEnable();
    LoadData();
}

void ClubStats_Slide::LoadData() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    platform::HttpFields form;
    // Falls back to club id 0 when there are no page options or they hold no club_id.
    form.emplace_back("club_id", std::to_string(options ? options->GetLong("club_id", 0) : 0));
    APICallManager::Instance().Post(
        std::move(form), GET_CALL,
        {WeakThis<ClubStats_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

// Passes a usable reply on to the list. A rejected one leaves both the stored reply and the
// visible rows as they were, and the overlay is hidden in either case.
void ClubStats_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    // Rejects replies with an error, with missing or empty data, or with a season_update entry in
    // the data. The shape of the stats themselves is checked later, in FillClubStats.
    const bool accepted = reply.is_object() && !JsonRead::Has(reply, "error") && data && !data->empty() &&
                          !(data->is_object() && JsonRead::Present(*data, "season_update"));
    if (accepted) {
        dataFromClubPage = reply;
        if (scrollerToFill)
            scrollerToFill->FillClubStats(reply);
    }
    HideLoadingOverlay();
}

// Builds one cell with its labels, medals and sprites and stores the pointers that SetData works
// on. The texts and pictures made here are placeholders until SetData runs.
ClubStats_CellView* ClubStats_CellView::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, ROW_KIND, {1040, ClubStats_ScrollerContoller::ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<ClubStats_CellView>();
    view->background =
        TemplateBlocks::Picture(object, "background", {1040, 63}, ShapeSprites::Plain(), {0, 0, 0, 0.5f});
    // Lists the labels from left to right. The position in this array decides the column, and the
    // names array below must keep the same order and length.
    platform::Text** columns[] = {&view->seasonText,
                                  &view->divisionText,
                                  &view->matchesText,
                                  &view->winText,
                                  &view->drawText,
                                  &view->lostText,
                                  &view->goalsForAndAgainstText,
                                  &view->goalsDifferenceText,
                                  &view->pointsText,
                                  &view->placementText,
                                  &view->cupText,
                                  &view->clText};
    const char* names[] = {"seasonText",
                           "divisionText",
                           "matchesText",
                           "winText",
                           "drawText",
                           "lostText",
                           "goalsForAndAgainstText",
                           "goalsDifferenceText",
                           "pointsText",
                           "placementText",
                           "cupText",
                           "clText"};
    // Columns are 86 apart and 84 wide, from -475 for the season to 471 for the last one. The
    // count of 12 has to match both arrays.
    for (int i = 0; i < 12; ++i) {
        *columns[i] = TemplateBlocks::Caption(object, names[i], {84, 40}, 22, {-475.0f + 86.0f * i, 0});
        (*columns[i])->SetColor({0.92f, 0.94f, 0.98f, 1});
    }
    // Creates a medal picture and its number at the same x and stores them through the two pointer
    // references. The number is created after the picture and coloured dark to stand out on the
    // pale disc.
    auto medalAt = [object](const char* image, const char* number, float x, platform::Image*& picture,
                            platform::Text*& text) {
        picture = TemplateBlocks::Picture(object, image, {44, 44}, ShapeSprites::Circle(44, true),
                                          {1, 1, 1, 1}, {x, 0});
        text = TemplateBlocks::Caption(object, number, {44, 40}, 20, {x, 0});
        text->SetColor({0.1f, 0.1f, 0.1f, 1});
    };
    // The factors 9, 10 and 11 are the column indexes of placementText, cupText and clText, giving
    // x values of 299, 385 and 471. Reordering the columns means changing these too.
    medalAt("leagueMedalImage", "medalNumberLeague", -475.0f + 86 * 9, view->leagueMedalImage,
            view->medalNumberLeague);
    medalAt("cupMedalImage", "medalNumberCup", -475.0f + 86 * 10, view->cupMedalImage, view->medalNumberCup);
    medalAt("clMedalImage", "medalNumberCL", -475.0f + 86 * 11, view->clMedalImage, view->medalNumberCL);
    // Semi-final labels for seasons other than the current one, placed exactly over the two cup
    // columns in a slightly smaller size.
    view->cupNumber = TemplateBlocks::Caption(object, "cupNumber", {84, 40}, 20, {-475.0f + 86 * 10, 0});
    view->clNumber = TemplateBlocks::Caption(object, "clNumber", {84, 40}, 20, {-475.0f + 86 * 11, 0});
    for (auto* image : {&view->cupTrophyImage, &view->clTrophyImage, &view->leagueTrophyImage})
        *image = TemplateBlocks::Picture(object, "trophy", {44, 44}, ShapeSprites::Plain());
    view->cupGlow = &TemplateBlocks::Child(object, "cupGlow", {60, 60})->GetSceneObject();
    view->clGlow = &TemplateBlocks::Child(object, "clGlow", {60, 60})->GetSceneObject();
    // Bronze, silver, gold, in that order, to suit the 3 - place index used in SetData.
    const platform::Color colours[] = {
        {0.8f, 0.5f, 0.25f, 1}, {0.78f, 0.8f, 0.84f, 1}, {0.95f, 0.78f, 0.2f, 1}};
    for (std::size_t i = 0; i < 3; ++i)
        view->medals[i] = TemplateBlocks::Tinted(ShapeSprites::Circle(44, true), colours[i]);
    object->SetActive(true);
    return view;
}

platform::SceneObject* ClubStats_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "ClubStats_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<ClubStats_Slide>();
    auto* list = TemplateBlocks::Child(slideObject, "myReportScroller", {1040, 1500}, {0, -40});
    // The controller and the list share one object. The link between them has to be set, as
    // FillClubStats does nothing without it.
    s->scrollerToFill = list->GetSceneObject().AddComponent<ClubStats_ScrollerContoller>();
    s->scrollerToFill->myReportScroller = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    page->AddComponent<ClubStats_Page>()->pageState = PageState::CLUB_HISTORY_STATS;
    // Activated last, when the slide, the controller and the list are already connected.
    page->SetActive(true);
    return page;
}

void ClubStats_Page::RegisterTemplate() {
    // Makes the page available under "Pages/" plus LOAD_PATH, with Build as the function that
    // creates it.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
