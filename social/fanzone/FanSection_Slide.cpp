/*
 * Drives the fan section page for the player's own franchise or for a rival's. OnShow picks the
 * view, makes the main blocks transparent and requests the data; the reply handler sorts out
 * notices and errors, and BuildScreen fills the blocks and fades them in. The franchise id, its
 * name and the region read from the reply stay in members, which the ranking and manager list
 * buttons read when pressed. The view must therefore be settled before the request goes out, and
 * the franchise must be read before the blocks that use it.
 */
#include "social/fanzone/FanSection_Slide.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/ClubKit.h"
#include "model/Franchise.h"
#include "session/DataManager.h"
#include "social/fanzone/FanZone.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/tween/Ease.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

using platform::Json;

std::string Tr(const std::string& term) {
    return LocalizeHelper::Get(term);
}

// Skips a null pointer, so a part that was not wired is left out without stopping the rest. The
// overload and SetAlpha follow the same rule.
void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Show(platform::FadeGroup* group, bool shown) {
    if (group)
        group->GetSceneObject().SetActive(shown);
}

void SetAlpha(platform::FadeGroup* group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

// A missing key gives an empty string, so a caller cannot tell it from an empty value.
std::string TextAt(const Json& object, std::string_view key) {
    const Json* value = JsonRead::Present(object, key);
    return value ? JsonRead::TextOf(*value) : std::string();
}

// A manager row's label: " 1  Name", the name made safe for rich text.
std::string RowLabel(const std::string& position, const std::string& name) {
    return " " + position + "  " + platform::RichText::Escape(name);
}

void LeftAligned(CustomButton* button) {
    if (button && button->buttonLabel)
        button->buttonLabel->SetAlignment(platform::TextAlignment::Left);
}

// Without a "league_type" the badge is left as it is. The division starts at 0, which is what goes
// to Setup if the field yields nothing.
void SetBadge(PPLeagueLevelBadge* badge, const Json& club) {
    const Json* type = JsonRead::Present(club, "league_type");
    if (!badge || !type)
        return;
    int division = 0;
    JsonRead::Field(club, "division", division);
    badge->Setup(Club::GetLeagueLevelType(JsonRead::TextOf(*type), division), division, false);
}

// The result is 0 if no id could be read.
std::int64_t IdOf(const Json& club) {
    std::int64_t id = 0;
    JsonRead::Field(club, "id", id);
    return id;
}

} // namespace

std::string FanSection_Slide::GetSlideName() {
    return Tr("Clubs/FanSection/Fan Section");
}

// Gives the buttons of both views their handlers before any data is there. The handlers capture
// only the slide and read region, franchise and name at the press, so values that arrive with a
// later reply are used without another setup.
void FanSection_Slide::OnEnable() {
    Slide::OnEnable();
    // The buttons are in this slide's subtree, which owns their callbacks.
    for (auto* button : {buttonWorldRank, buttonWorldRankRival})
        if (button)
            button->Setup(Tr("Clubs/World Rank"), [this] { OpenRanking(true); });
    for (auto* button : {buttonRegionRank, buttonCountryRankRival})
        if (button)
            button->Setup(Tr("Clubs/Country Rank"), [this] { OpenRanking(false); });
    for (auto* button : {buttonShowMore, showMoreRival})
        if (button)
            button->Setup(Tr("Misc/Buttons/Show More"), MainButtonColorPreset::WHITE_STANDARD,
                          [this] { OpenManagerList(false); });
    if (showMoreNewManagers)
        showMoreNewManagers->Setup(Tr("Misc/Buttons/Show More"), MainButtonColorPreset::WHITE_STANDARD,
                                   [this] { OpenManagerList(true); });
    if (friendsInviteButton)
        friendsInviteButton->Setup(Tr("Users/Invite friends"), [] { DebugLog::Log("Invite Friends"); });
    // Hidden because it lies in the same place as friendsInviteButton.
    if (buttonInviteAFan)
        buttonInviteAFan->GetSceneObject().SetActive(false);
}

// Decides the view afresh on each show. With an own franchise of 42, an option of 0 or 42 gives
// the own view and requests 42, while an option of 7 gives the rival view and requests 7.
void FanSection_Slide::OnShow() {
    ShowLoadingOverlay();
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    FranchiseIDGotten = options ? options->GetLong(OPTS_FRANCHISE_ID, 0) : 0;
    const std::int64_t own = DataManager::Instance().CLUBFRANCHISEID();
    rivalView_ = FranchiseIDGotten != 0 && FranchiseIDGotten != own;
    // Turns the "not given" value 0 into a real id, as LoadData sends this member as it stands.
    if (!rivalView_)
        FranchiseIDGotten = own;
    Show(clubInfoCanvas, !rivalView_);
    Show(rankListObj, !rivalView_);
    Show(otherClubInfo, rivalView_);
    Show(rivalRankListObj, rivalView_);
    // Starting from zero hides the old contents while the request runs; BuildScreen raises the
    // groups again as its last step.
    for (auto* group : {clubInfoCanvas, otherClubInfo, clubRankListCanvas, scarfCanvasGroup})
        SetAlpha(group, 0);
    LoadData();
}

void FanSection_Slide::LoadData() {
    APICallManager::Instance().Post(
        {{OPTS_FRANCHISE_ID, std::to_string(FranchiseIDGotten)}}, LOAD_CALL,
        APICallManager::SuccessCallback(WeakThis<FanSection_Slide>(),
                                        [this](const Json& reply) { OnDataSuccess(reply); }),
        nullptr);
}

// Sorts a reply into three cases: usable data, an inactive franchise, or anything else, which
// changes nothing on the page. The first visit step and the removal of the overlay come after all
// of them.
void FanSection_Slide::OnDataSuccess(const Json& reply) {
    const Json* error = JsonRead::Present(reply, "error");
    const Json* data = JsonRead::Present(reply, "data");
    if (!error && data && JsonRead::HasContent(*data)) {
        const Json* seasonUpdate = JsonRead::Present(*data, "season_update");
        // The mere presence of "season_update" keeps the screen from being built, even if its flag
        // is false; the flag only decides whether the notice shows.
        if (seasonUpdate) {
            Show(seasonUpdateObj, JsonRead::Flag(*seasonUpdate));
        } else {
            // Parsing may throw halfway. Catching it here lets the steps below still run, so the
            // overlay does not stay up; blocks filled before the failure keep their new contents.
            try {
                BuildScreen(*data);
            } catch (const std::exception& failure) {
                platform::Log::Error(std::string("the fan section could not be read: ") + failure.what());
            }
        }
    } else if (error && JsonRead::TextOf(*error) == "franchise_inactive") {
        Show(changeClubObj, true);
        if (changeClubText)
            changeClubText->SetText(FanZone::RelegationText());
    }
    FanZone::FirstVisit(PlayerPrefsEvent::INTRO_FLOW_FRANCHISE_FAN_SECTION_FIST_VISIT,
                        "Staff/Staff_modals/fansection_new");
    HideLoadingOverlay();
}

// Fills the page from the reply's "data". The order matters: the franchise comes first because the
// logos, the rival's team name and the manager list links use linkFranchise and linkClubName.
void FanSection_Slide::BuildScreen(const Json& data) {
    if (const Json* franchiseToken = JsonRead::Present(data, "franchise")) {
        Franchise franchise;
        Franchise::FranchiseFromToken(*franchiseToken, franchise);
        linkClubName = franchise.NameMed;
        linkFranchise = franchise.ID;
        if (clubTitleText)
            clubTitleText->SetText(platform::RichText::Escape(franchise.NameMed));
    }
    double clubsCount = 0;
    // Points into data rather than copying, so it is valid only during this call and must not be
    // stored in a member.
    const Json* bestManagers = nullptr;
    if (const Json* rankInfo = JsonRead::Present(data, "rank_info")) {
        JsonRead::Field(*rankInfo, "clubs_count", clubsCount);
        if (JsonRead::HasContent(*rankInfo)) {
            const Json* ranks = JsonRead::Present(*rankInfo, "clubs_ranks");
            const Json* clubs = ranks ? JsonRead::Present(*ranks, "clubs") : nullptr;
            if (clubs && clubs->is_array())
                bestManagers = clubs;
        }
        // The region is taken from the first ranked club and stands for the whole franchise when
        // the country ranking is opened. With no ranked club the earlier value stays.
        if (bestManagers && !bestManagers->empty())
            clubRegion = Club::ClubFromToken(bestManagers->front())->Region;
        SetupRankButtons(TextAt(*rankInfo, "world_rank"), TextAt(*rankInfo, "region_rank"));
    }
    const Json* newClubs = JsonRead::Present(data, "new_clubs");
    // True only for a non-empty array. It decides both whether the "show more" button is visible
    // and whether rows are filled, so the button does not lead to an empty list.
    const bool newClubsKept = newClubs && newClubs->is_array() && !newClubs->empty();
    FillQuest(JsonRead::Present(data, "quest_info"));

    const std::string managers =
        Tr("Clubs/FanSection/active_managers") + ": " + FanZone::ActiveManagersText(clubsCount);
    if (auto* label = rivalView_ ? otherFranchiseactiveManagers : activeManagers)
        label->SetText(managers);
    if (ownClubLogo)
        ownClubLogo->Setup(static_cast<int>(linkFranchise), false);

    if (bestManagers)
        FillBestManagers(*bestManagers);
    if (showMoreNewManagers)
        showMoreNewManagers->GetSceneObject().SetActive(newClubsKept);
    if (newClubsKept && !rivalView_)
        FillNewManagers(*newClubs);
    // The scarf takes the kit of the first ranked club. If there is no club, no kit or an
    // unreadable one, the scarf keeps the colours it has.
    if (bestManagers && !bestManagers->empty())
        if (const Json* kit = JsonRead::Present(bestManagers->front(), "kit"))
            if (auto parsed = ClubKit::FromJToken(*kit))
                SetScarfColors(*parsed);

    const auto owner = WeakThis<FanSection_Slide>();
    // Both info panels are faded although only one is active, which spares a check of the view
    // here. The owner ties each tween to this slide.
    for (auto* group : {clubInfoCanvas, otherClubInfo, clubRankListCanvas, scarfCanvasGroup})
        if (group)
            FadeTween::To(group, 1, 0.2f).SetEase(platform::Ease::InQuad).SetOwner(owner);
}

// Puts the rank in bold on a second line below the caption: a rank of "12" adds "<br><b>12</b>".
// An absent rank arrives as an empty string and leaves that line blank.
void FanSection_Slide::SetupRankButtons(const std::string& worldRank, const std::string& regionRank) {
    const std::string world = Tr("Clubs/World Rank") + "<br><b>" + worldRank + "</b>";
    const std::string region = Tr("Clubs/Region Rank") + "<br><b>" + regionRank + "</b>";
    if (rivalView_) {
        if (buttonWorldRankRival)
            buttonWorldRankRival->Setup(world, [this] { OpenRanking(true); });
        if (buttonCountryRankRival)
            buttonCountryRankRival->Setup(region, [this] { OpenRanking(false); });
        // The rival's logo is set here, so it depends on "rank_info" being present and on
        // linkFranchise having been read before.
        if (rivalClubLogo)
            rivalClubLogo->Setup(static_cast<int>(linkFranchise), false);
        return;
    }
    // Only the label changes for the own view; the handler from OnEnable stays in place.
    if (buttonWorldRank)
        buttonWorldRank->UpdateLabel(world);
    if (buttonRegionRank)
        buttonRegionRank->UpdateLabel(region);
}

// The own view shows just the first club, with the rank the server gives under "ranks" and
// "franchise". The rival view lists several clubs and numbers them by their place in the array.
void FanSection_Slide::FillBestManagers(const Json& clubs) {
    const std::int64_t ownClub = DataManager::Instance().CLUBID();
    if (!rivalView_) {
        if (!clubs.empty() && topManager) {
            const Json& first = clubs.front();
            std::string rank;
            if (const Json* ranks = JsonRead::Present(first, "ranks"))
                rank = TextAt(*ranks, "franchise");
            const std::int64_t id = IdOf(first);
            // The handler keeps the id by value, because the Json behind it belongs to the reply
            // and may be gone by the time of a press.
            topManager->Setup(RowLabel(rank, TextAt(first, "manager_name")), [id] { OpenClub(id); });
            LeftAligned(topManager);
            SetBadge(leagueLevelBadgeTop, first);
        }
    } else {
        // Takes the smaller of the two counts, so a short reply does not read past its end and a
        // long one does not write past the button array.
        const std::size_t rows = std::min<std::size_t>(clubs.size(), RIVAL_ROWS);
        for (std::size_t i = 0; i < rows; ++i) {
            auto* button = rivalManagers[i];
            if (!button)
                continue;
            const Json& club = clubs[i];
            const Json* name = JsonRead::Present(club, "manager_name");
            const std::int64_t id = IdOf(club);
            // Rival rows are built hidden, so each one must be turned on when it gets a club.
            button->GetSceneObject().SetActive(true);
            // A club without a name reads "N/A" but still opens on a press, unlike a nameless row
            // among the new managers.
            button->Setup(name ? RowLabel(std::to_string(i + 1), JsonRead::TextOf(*name)) : "N/A",
                          [id] { OpenClub(id); });
            LeftAligned(button);
            SetBadge(leagueLevelBadgeRival[i], club);
        }
        if (rivalTeamName)
            rivalTeamName->SetText(platform::RichText::Escape(linkClubName));
        if (showMoreRival)
            showMoreRival->Setup(Tr("Misc/Buttons/Show More"), MainButtonColorPreset::WHITE_STANDARD,
                                 [this] { OpenManagerList(false); });
    }
    // Marks the top row when the player's own club leads. In the rival view the row lies in the
    // hidden own list, so the colour is not seen.
    if (!clubs.empty() && topManager && IdOf(clubs.front()) == ownClub)
        topManager->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
}

// Fills at most NEW_ROWS rows: two clubs set the first two and leave the rest as they are.
// BuildScreen calls it only for the own view and with at least one club.
void FanSection_Slide::FillNewManagers(const Json& clubs) {
    const std::int64_t ownClub = DataManager::Instance().CLUBID();
    const std::size_t rows = std::min<std::size_t>(clubs.size(), NEW_ROWS);
    for (std::size_t i = 0; i < rows; ++i) {
        auto* button = newManagers[i];
        if (!button)
            continue;
        const Json& club = clubs[i];
        const Json* name = JsonRead::Present(club, "manager_name");
        const std::int64_t id = IdOf(club);
        if (name) {
            button->Setup(RowLabel(std::to_string(i + 1), JsonRead::TextOf(*name)), [id] { OpenClub(id); });
            LeftAligned(button);
        } else {
            // The empty handler replaces any earlier one, so a press cannot open the club this row
            // showed before.
            button->Setup("N/A", [] {});
        }
        SetBadge(leagueLevelBadgeNew[i], club);
        // Both colours are set explicitly, so a row that was highlighted by an earlier reply loses
        // the mark when another club takes its place.
        button->UpdateButtonColor(id == ownClub ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                                : MainButtonColorPreset::WHITE_STANDARD);
    }
}

// The title takes the second kit colour, the same as the scarf's stripe, so the two match.
void FanSection_Slide::SetScarfColors(const ClubKit& kit) {
    const auto main = UtilityFunctions::HexToColor(kit.two_colors_1);
    const auto secondary = UtilityFunctions::HexToColor(kit.two_colors_2);
    if (scarfMainColor)
        scarfMainColor->SetColor(main);
    if (scarfSecondaryColor)
        scarfSecondaryColor->SetColor(secondary);
    if (clubTitleText)
        clubTitleText->SetColor(secondary);
}

// The target page gets "world" or the region name under one key, "sort_type". The region is the
// one BuildScreen stored last, and it is read at the press.
void FanSection_Slide::OpenRanking(bool world) {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::FANZONE_FANSECTION_FRANCHISE_RANK,
                        PageOptions::GetInstance("sort_type", world ? std::string("world") : clubRegion),
                        true, 0);
}

// Sends the franchise from the last reply together with its name. The newest managers page reads
// both keys, using the name as its title when the franchise is not the player's own, so the keys
// must stay the same on both sides.
void FanSection_Slide::OpenManagerList(bool newest) {
    auto options = PageOptions::GetInstance(OPTS_FRANCHISE_ID, linkFranchise);
    options->Add("club_name", linkClubName);
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(newest ? PageState::FANZONE_FANSECTION_NEWEST_MANAGER
                               : PageState::FANZONE_FANSECTION_MANAGER_RANK,
                        options, true, 0);
}

// Needs nothing from the slide but the id, so the row handlers call it without capturing the
// slide.
void FanSection_Slide::OpenClub(std::int64_t clubId) {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", clubId), true, 0);
}

} // namespace Quorvela
