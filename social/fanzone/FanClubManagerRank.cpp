/*
 * Fetches a franchise's managers page by page and draws them as a recycled list of rows. The slide
 * posts the request and passes an accepted reply to the controller, which turns clubs into row
 * data and reloads the list; the list then asks the controller for views, and each view fills
 * itself from one row. Taps travel back through OnCellClick as a string id, where a negative
 * number means the next page. The controller's listData and its three flags carry over between
 * pages, so replies have to be applied in order. Build creates the objects and wires the pointers
 * that the slide's methods use.
 */
#include "social/fanzone/FanClubManagerRank.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/config/FlagConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/SkillCircleType.h"
#include "session/DataManager.h"
#include "social/fanzone/FanZoneLayout.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/PageManager.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/scroll/PagedRows.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <cctype>
#include <charconv>

namespace Quorvela {

using platform::Json;
using platform::SceneObject;
using platform::TextAlignment;
using L = FanZoneLayout;

namespace {

template <class P>
P* Place(SceneObject* parent, const std::string& name, platform::Vec2 size, platform::Vec2 at) {
    return TemplateBlocks::Child(parent, name, size, at)->GetSceneObject().AddComponent<P>();
}

void MoveTo(platform::Image* image, platform::Vec3 position) {
    image->GetSceneObject().GetTransform().SetLocalPosition(position);
}

// A row from a club; the layout's own fields are set by the caller.
FanClubManagerRanksScrollerData RowOf(const Club& club) {
    // Fields that the club does not supply keep their defaults: without HasLeagueType the league
    // type stays 0, and without Strengths the four skills stay 0.
    FanClubManagerRanksScrollerData row;
    const std::string rank = std::to_string(club.listRank);
    // For rank 3 and manager Ann this gives "3.  Ann", the single caption of the simple layout;
    // the full layout uses managerName and rankPosition separately.
    row.managerPosAndName = rank + ".  " + club.ManagerName;
    row.managerName = club.ManagerName;
    row.rankPosition = rank;
    row.leagueLevel = club.league_division;
    row.userId = club.UserID;
    row.hasLeagueType = club.HasLeagueType;
    if (club.HasLeagueType)
        row.leagueLevelType = club.LeagueType;
    row.clubId = club.ID;
    row.countryId = club.ManagerCountry;
    if (club.Strengths) {
        row.attackSkill = club.Strengths->Attacking;
        row.midSkill = club.Strengths->Midfielding;
        row.defenseSkill = club.Strengths->Defending;
        row.keeperSkill = club.Strengths->Goalkeeping;
    }
    return row;
}

// Turns an exception from the parser into a logged warning and an empty result, so one malformed
// club costs its own row and not the whole page. The what text names the token in the log.
std::optional<Club> Read(const Json& token, const char* what) {
    try {
        Club club;
        Club::ClubFromToken(token, club);
        return club;
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string(what) + " was not read: " + failure.what());
        return std::nullopt;
    }
}

// Walks data, rank_info, clubs_ranks and gives null as soon as one step is missing, so callers
// need a single null check. The pointer refers into the reply and is valid only as long as the
// reply is.
const Json* ClubsRanks(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json* info = data ? JsonRead::Present(*data, "rank_info") : nullptr;
    return info ? JsonRead::Present(*info, "clubs_ranks") : nullptr;
}

} // namespace

// Builds the objects of both layouts and of the "Show More" row once; SetData later switches
// between them by activating and hiding holders, so a view can be reused for a different kind of
// row.
FanClubManagerRanksCellView* FanClubManagerRanksCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "FanClubManagerRanksCellView", {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<FanClubManagerRanksCellView>();
    view->standardCell = L::Holder(object, "standardCell", {1000, ROW_HEIGHT}, {0, 0});
    auto* cell = view->standardCell;
    view->buttonStandardCell = L::Button(cell, "buttonStandardCell", {1000, 74}, {0, 0});
    view->managerIcon = TemplateBlocks::Picture(cell, "managerIcon", {40, 40}, ShapeSprites::Circle(40, true),
                                                {1, 1, 1, 1}, {-470, 0});
    view->leagueLevelBadge = Place<PPLeagueLevelBadge>(cell, "leagueLevelBadge", {80, 80}, {-400, 0});
    // The badge is built at 80 units and halved, which leaves it 40 wide, the size of the manager
    // icon beside it.
    view->leagueLevelBadge->GetSceneObject().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    view->clubShirtObject = L::Holder(cell, "clubShirtObject", {70, 70}, {-330, 0});
    auto* picture = view->clubShirtObject->AddComponent<platform::RawImage>();
    picture->SetRaycastTarget(false);
    view->pictureForTshirt = view->clubShirtObject->AddComponent<PhotoShootRequester>();
    view->pictureForTshirt->rawImage = picture;
    view->teamName = L::Holder(cell, "teamName", {420, 74}, {-70, 0});
    view->managerName =
        TemplateBlocks::Caption(view->teamName, "managerName", {420, 34}, 26, {0, 16}, TextAlignment::Left);
    view->positionAndClubname = TemplateBlocks::Caption(view->teamName, "positionAndClubname", {420, 30}, 20,
                                                        {0, -18}, TextAlignment::Left);
    // The flag gets neither sprite nor position here, because both depend on the row: SetData
    // picks the country and places the flag by the width of the name.
    view->nationality = TemplateBlocks::Picture(view->teamName, "nationality", {36, 24}, nullptr);
    view->simpleLayoutObjects = L::Holder(cell, "simpleLayoutObjects", {420, 74}, {-120, 0});
    view->managerPosAndName = TemplateBlocks::Caption(view->simpleLayoutObjects, "managerPosAndName",
                                                      {420, 40}, 26, {0, 0}, TextAlignment::Left);
    view->nationalitySimple =
        TemplateBlocks::Picture(view->simpleLayoutObjects, "nationalitySimple", {36, 24}, nullptr);
    // The three arrays run in parallel, so a change of order has to be made in all of them. A
    // circle of 102 scaled by 0.6 is about 61 wide, which fits the step of 70 between centres.
    const float circles[] = {230, 300, 370, 440};
    PPSkillCircle** placed[] = {&view->defenseCircle, &view->midCircle, &view->attackCircle,
                                &view->keeperCircle};
    const char* names[] = {"defenseCircle", "midCircle", "attackCircle", "keeperCircle"};
    for (int i = 0; i < 4; ++i) {
        *placed[i] = Place<PPSkillCircle>(cell, names[i], {102, 102}, {circles[i], 0});
        (*placed[i])->GetSceneObject().GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    }
    // A sibling of standardCell and not its child, so that hiding the standard cell leaves this
    // button visible.
    view->showMoreButton = L::Holder(object, "showMoreButton", {1000, ROW_HEIGHT}, {0, 0});
    view->buttonShowMore = L::Button(view->showMoreButton, "buttonShowMore", {400, 66}, {0, 0});
    object->SetActive(true);
    return view;
}

// Views are reused, so each branch sets the holders it depends on both ways, on and off, and does
// not rely on what the previous row left. The "Show More" branch can skip the inner holders since
// their parent standardCell is hidden.
void FanClubManagerRanksCellView::SetData(const FanClubManagerRanksScrollerData& row) {
    showFlag = row.showFlag;
    buttonStandardCell->DisableTweens();
    userId = std::to_string(row.userId);
    clubId = std::to_string(row.clubId);
    if (row.isShowMoreButton) {
        standardCell->SetActive(false);
        showMoreButton->SetActive(true);
    } else if (row.isSimpleLayout) {
        standardCell->SetActive(true);
        simpleLayoutObjects->SetActive(true);
        showMoreButton->SetActive(false);
        clubShirtObject->SetActive(false);
        teamName->SetActive(false);
        leagueLevelBadge->Setup(row.leagueLevelType, row.leagueLevel, false);
        // Names come from players, so they are escaped to keep markup characters in them from
        // being read as formatting.
        managerPosAndName->SetText(platform::RichText::Escape(row.managerPosAndName));
        nationalitySimple->GetSceneObject().SetActive(row.showFlag);
        if (row.showFlag) {
            nationalitySimple->SetSprite(FlagConfig::Instance().GetFlagSprite(row.countryId));
            // Must follow SetText, since the offset is taken from the width of the new name: a
            // width of 200 puts the flag at x 125. In the full layout below the same width gives
            // 30.
            MoveTo(nationalitySimple, {managerPosAndName->PreferredWidth() - 75, 5, 0});
        }
    } else {
        standardCell->SetActive(true);
        simpleLayoutObjects->SetActive(false);
        showMoreButton->SetActive(false);
        clubShirtObject->SetActive(true);
        teamName->SetActive(true);
        managerName->SetText(platform::RichText::Escape(row.managerName));
        leagueLevelBadge->Setup(row.leagueLevelType, row.leagueLevel, false);
        positionAndClubname->SetText(platform::RichText::Escape(row.rankPosition + ". " + row.clubName));
        nationality->GetSceneObject().SetActive(row.showFlag);
        if (row.showFlag) {
            nationality->SetSprite(FlagConfig::Instance().GetFlagSprite(row.countryId));
            MoveTo(nationality, {managerName->PreferredWidth() - 170, -16.4f, 0});
        }
        if (row.showShirt && row.clubKitForTshirt)
            pictureForTshirt->SetTexture(row.clubKitForTshirt, true);
    }
    // Runs for all row kinds. A "Show More" row passes its default zeros, which stay out of sight
    // inside the hidden standardCell.
    defenseCircle->Setup(SkillCircleType::CLUB_DEFENSE, row.defenseSkill, false);
    midCircle->Setup(SkillCircleType::CLUB_MIDFIELD, row.midSkill, false);
    attackCircle->Setup(SkillCircleType::CLUB_ATTACK, row.attackSkill, false);
    keeperCircle->Setup(SkillCircleType::CLUB_GOALKEEPER, row.keeperSkill, false);
    // The own club's text and icon are white to stand out on the blue button set below; the other
    // rows have grey on white. All three labels are coloured, whichever layout is showing.
    const auto text =
        UIColorPresets::GetColorF(row.isOwnClub ? ColorPresets::WHITE : ColorPresets::HEADER_GREY);
    for (auto* label : {managerName, positionAndClubname, managerPosAndName})
        label->SetColor(text);
    managerIcon->SetColor(text);
    buttonStandardCell->UpdateButtonColor(row.isOwnClub ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                                        : MainButtonColorPreset::WHITE_STANDARD);
}

// Applies one reply to listData. A first load starts from an empty list, a later page appends. The
// final order is the listed clubs, then the own club if it was added, then "Show More".
void FanClubManagerRanksScrollerController::FillData(const Json& reply, bool firstLoad, int resultsToShow,
                                                     const std::string& countrySuffix,
                                                     const std::string& clubname) {
    const Json* ranks = ClubsRanks(reply);
    const Json* clubs = ranks ? JsonRead::Present(*ranks, "clubs") : nullptr;
    // A value that is not an array is treated as missing, which makes count 0 below and adds no
    // "Show More" row.
    if (clubs && !clubs->is_array())
        clubs = nullptr;
    const Json* ownToken = ranks ? JsonRead::Present(*ranks, "own") : nullptr;
    if (firstLoad) {
        listData.clear();
        playerClubIsOnList = showMoreButtonAdded = extraOwnCellAdded = false;
    } else {
        // The own club and "Show More" rows of the previous page sit at the end of the list and
        // would otherwise end up in the middle once new clubs follow them. The two flags tell
        // which of them were added.
        PagedRows::DropTrailingRows(listData, showMoreButtonAdded, extraOwnCellAdded);
    }
    const auto& session = DataManager::Instance();
    // The slide asks for one club more than it shows. With resultsToShow 20 and 21 clubs in the
    // reply, 20 are read here and the extra one only proves that there is another page.
    const std::size_t count = clubs ? std::min(clubs->size(), static_cast<std::size_t>(resultsToShow)) : 0;
    std::optional<Club> firstListed;
    for (std::size_t i = 0; i < count; ++i) {
        const auto club = Read((*clubs)[i], "a club of the manager ranking");
        // A skipped club is not replaced by the next one, so a page can hold fewer rows than
        // resultsToShow.
        if (!club)
            continue;
        // Kept for the simple layout, which compares this club's franchise with the session's to
        // decide whether the own club belongs under the list.
        if (!firstListed)
            firstListed = club;
        auto row = RowOf(*club);
        row.showFlag = row.showShirt = true;
        row.clubKitForTshirt = club->Kit;
        row.isOwnClub = club->OwnClub;
        if (isClubManagerRanking) {
            row.clubName = club->Name();
        } else {
            row.clubName = clubname;
            row.isSimpleLayout = true;
        }
        // Stays set across later pages, because only a first load clears it. Once the own club has
        // appeared, it is no longer appended at the end.
        if (club->ID == session.CLUBID())
            playerClubIsOnList = true;
        listData.push_back(std::move(row));
    }
    const auto own = ownToken ? Read(*ownToken, "the own club of the manager ranking") : std::nullopt;
    // An empty countrySuffix accepts an own club from any country, and that is what the slide in
    // this code passes; otherwise the two countries must be equal.
    if (!playerClubIsOnList && own && (countrySuffix.empty() || countrySuffix == own->Country)) {
        auto row = RowOf(*own);
        if (isClubManagerRanking) {
            row.clubName = own->Name();
            row.showFlag = row.showShirt = true;
            row.clubKitForTshirt = own->Kit;
            row.isOwnClub = own->ID == session.CLUBID();
        } else {
            row.isSimpleLayout = row.showFlag = true;
            // Appended only under the own franchise.
            row.isOwnClub = firstListed && firstListed->FranchiseID == session.CLUBFRANCHISEID();
        }
        // The row is added only when marked as own. In the full layout that needs the session's
        // club id, in the simple one a first listed club of the session's franchise, so an empty
        // list adds nothing there.
        if (row.isOwnClub) {
            listData.push_back(std::move(row));
            extraOwnCellAdded = true;
        }
    }
    // Compares the size of the reply and not the rows added, so skipped clubs do not hide the
    // button. Exactly 20 clubs with resultsToShow 20 means the last page.
    if (clubs && clubs->size() > static_cast<std::size_t>(resultsToShow)) {
        FanClubManagerRanksScrollerData more;
        more.isShowMoreButton = true;
        listData.push_back(more);
        showMoreButtonAdded = true;
    }
    PagedRows::Reload(scroller, this, firstLoad);
}

platform::RecyclingCellView*
FanClubManagerRanksScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    auto* view = list.GetCellView<FanClubManagerRanksCellView>(ROW_KIND, [](SceneObject* parent) {
        return &FanClubManagerRanksCellView::Create(parent)->GetSceneObject();
    });
    // An index outside listData gives back the view without filling it or setting up its buttons.
    if (!view || dataIndex < 0 || dataIndex >= static_cast<int>(listData.size()))
        return view;
    const auto& row = listData[static_cast<std::size_t>(dataIndex)];
    // The row view owns its buttons, which own these callbacks; the controller outlives its rows.
    view->buttonShowMore->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"),
                                MainButtonColorPreset::WHITE_STANDARD, [this] {
                                    // "-1" stands for the "Show More" row; the slide's OnCellClick
                                    // reads a negative number as a request for the next page.
                                    if (OnCellClick)
                                        OnCellClick("-1");
                                });
    // The id is captured by value, since row refers into listData, and a later FillData can move
    // or clear those elements while the button still exists.
    view->buttonStandardCell->Setup("", MainButtonColorPreset::WHITE_STANDARD,
                                    [this, id = std::to_string(row.clubId)] {
                                        if (OnCellClick)
                                            OnCellClick(id);
                                    });
    // Comes after the button setup, which passes the white preset; SetData then picks the final
    // colour, so in the other order the own club would lose its blue.
    view->SetData(row);
    return view;
}

std::string FanClubManagerRank_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Club Ranks");
}

// Marks the next reply as a first load, so FillData will replace the rows instead of appending to
// them.
void FanClubManagerRank_Slide::OnEnable() {
    Slide::OnEnable();
    entriesToLoad = RESULTS_PER_LOAD;
    isFirstLoad = true;
}

// The click handler is attached before the request, so it is in place when the rows of the reply
// appear.
void FanClubManagerRank_Slide::OnShow() {
    if (controller)
        controller->OnCellClick = [this](const std::string& id) { OnCellClick(id); };
    LoadData();
}

// With own franchise 7, the options 0 and 7 both give 7, and 9 gives 9.
std::int64_t FanClubManagerRank_Slide::RequestedFranchise(std::int64_t option) {
    const std::int64_t own = DataManager::Instance().CLUBFRANCHISEID();
    return option != 0 && option != own ? option : own;
}

// Serves both the first page and later ones; the offset and isFirstLoad have to be set before the
// call. Without page options the franchise id is 0, which RequestedFranchise turns into the own
// one.
void FanClubManagerRank_Slide::LoadData() {
    ShowLoadingOverlay();
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    const std::int64_t option = options ? options->GetLong("franchise_id", 0) : 0;
    const std::int64_t franchise = RequestedFranchise(option);
    const bool other = franchise != DataManager::Instance().CLUBFRANCHISEID();
    if (clubNameText)
        clubNameText->SetText(platform::RichText::Escape(
            other && options ? options->GetString("club_name", "") : DataManager::Instance().CLUBNAMEMED()));
    // The limit is one above the page size so that FillData can tell whether more follows. With
    // offset 0 the request covers 21 clubs; the next page starts at offset 20, so the extra club
    // is fetched again and shown there.
    APICallManager::Instance().Post(
        {{"franchise_id", std::to_string(franchise)},
         {"limit", std::to_string(entriesToLoad + 1)},
         {"offset", std::to_string(entriesOffset)}},
        LOAD_CALL,
        APICallManager::SuccessCallback(WeakThis<FanClubManagerRank_Slide>(),
                                        [this](const Json& reply) { OnDataSuccess(reply); }),
        nullptr);
}

// Clears isFirstLoad first, because OnDataSuccess reads it when the reply arrives and FillData
// would otherwise drop the rows already shown.
void FanClubManagerRank_Slide::LoadNextPage() {
    isFirstLoad = false;
    entriesOffset += entriesToLoad;
    LoadData();
}

void FanClubManagerRank_Slide::OnCellClick(const std::string& id) {
    // from_chars leaves the value untouched when it cannot parse the id or the number overflows,
    // so such an id counts as -1 and loads the next page, as the "Show More" row does.
    std::int64_t value = -1;
    std::from_chars(id.data(), id.data() + id.size(), value);
    if (value < 0) {
        LoadNextPage();
        return;
    }
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", id), true, 0);
}

// Uses the reply only if it has no error, a non-empty data object and no season_update in it.
// Otherwise rows and colours stay as they were, and the loading overlay is still hidden at the
// end.
void FanClubManagerRank_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (!JsonRead::Present(reply, "error") && data && data->is_object() && !data->empty() &&
        !JsonRead::Present(*data, "season_update")) {
        const Json* ranks = ClubsRanks(reply);
        const Json* clubs = ranks ? JsonRead::Present(*ranks, "clubs") : nullptr;
        const bool listed = clubs && clubs->is_array() && !clubs->empty();
        const Json* own = ranks ? JsonRead::Present(*ranks, "own") : nullptr;
        // The colours come from the first listed club, or from the own club when nothing is
        // listed. A club that cannot be read or has no kit leaves the current colours.
        if (const auto club = listed ? Read(clubs->front(), "the first club of the manager ranking")
                              : own  ? Read(*own, "the own club of the manager ranking")
                                     : std::nullopt;
            club && club->Kit)
            SetColors(*club->Kit);
        // An empty page does not reach the controller, so the existing rows are kept. The club
        // name passed along is used by the simple layout only.
        if (listed && controller)
            controller->FillData(reply, isFirstLoad, entriesToLoad, "",
                                 clubNameText ? clubNameText->PlainText() : std::string());
        if (magicScroller)
            magicScroller->Set();
    }
    HideLoadingOverlay();
}

platform::Color FanClubManagerRank_Slide::HtmlColor(const std::string& value) {
    std::string hex = value.starts_with('#') ? value.substr(1) : value;
    // The cast matters: isxdigit is undefined for negative values, which a plain char can hold in
    // non-ASCII text.
    const auto digits = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // Only hex digits in one of the four lengths get past this check, so the stoi and substr calls
    // below cannot throw. An empty value or five digits end here.
    if ((hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) ||
        !std::all_of(hex.begin(), hex.end(), digits))
        return {0, 0, 0, 0};
    // Short forms double each digit: "#0f8" becomes "00ff88", then gets "FF" as opaque alpha and
    // reads as 0, 1, 0.533, 1. Four digits already carry their alpha and become eight.
    if (hex.size() <= 4) {
        std::string wide;
        for (char c : hex)
            wide += std::string(2, c);
        hex = wide;
    }
    if (hex.size() == 6)
        hex += "FF";
    const auto byte = [&hex](int at) {
        return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.f;
    };
    return {byte(0), byte(2), byte(4), byte(6)};
}

// The upper scarf and the club name share two_colors_2, while the lower scarf takes two_colors_1.
// The name goes through HtmlColor, so a value that cannot be read makes it transparent.
void FanClubManagerRank_Slide::SetColors(const ClubKit& kit) {
    if (scarf_1)
        scarf_1->SetColor(UtilityFunctions::HexToColor(kit.two_colors_2));
    if (scarf_2)
        scarf_2->SetColor(UtilityFunctions::HexToColor(kit.two_colors_1));
    if (clubNameText)
        clubNameText->SetColor(HtmlColor(kit.two_colors_2));
}

SceneObject* FanClubManagerRank_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "FanClubManagerRank_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // Relies on PageWithOneSlide placing the slide two levels below the page; a different nesting
    // there would put the page component on the wrong object.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<FanClubManagerRank_Slide>();
    auto* content = platform::RectTransform::Create("content", slideObject);
    content->Stretch(0, 0, 0, 140);
    auto* root = &content->GetSceneObject();
    // The header moves with the list from its holder's place, above the rows.
    auto* header =
        L::Holder(L::Holder(root, "headerHolder", {1080, 150}, {0, 770}), "header", {1080, 150}, {0, 0});
    const auto plain = ShapeSprites::Plain();
    slide->scarf_1 = TemplateBlocks::Picture(header, "scarf_1", {1080, 40}, plain, {1, 1, 1, 1}, {0, 40});
    slide->scarf_2 = TemplateBlocks::Picture(header, "scarf_2", {1080, 40}, plain, {1, 1, 1, 1}, {0, -40});
    slide->clubNameText = L::Label(header, "clubNameText", {1000, 60}, 40, {0, 0});
    auto* cells = TemplateBlocks::Child(root, "scroller", {1000, 1450}, {0, -60});
    auto* list = cells->GetSceneObject().AddComponent<platform::RecyclingListView>();
    slide->controller = cells->GetSceneObject().AddComponent<FanClubManagerRanksScrollerController>();
    slide->controller->scroller = list;
    // Selects the full layout with shirt and club name, so the simple branches of FillData and
    // SetData are not taken for this page.
    slide->controller->isClubManagerRanking = true;
    // Sits on the header and is given the same list as the controller, which ties the header's
    // movement to the scrolling of the rows.
    slide->magicScroller = header->AddComponent<MagicScroll>();
    slide->magicScroller->scroller = list;
    slide->magicScroller->magicScrollContent = header;
    page->AddComponent<FanClubManagerRank_Page>()->pageState = PageState::FANZONE_FANSECTION_MANAGER_RANK;
    page->SetActive(true);
    return page;
}

// Registers Build under "Pages/FanClubManagerRank_Page"; the page can be found by that path only
// after this has run.
void FanClubManagerRank_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
