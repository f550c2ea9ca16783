/*
 * Shows one club's overview, either the user's own or another one named in the page options.
 * Enabling the slide hides the content, wires the buttons and sends the request; OnClubReply then
 * fills the slide or shows the "no club" panel, and FinishFill reveals the content in both cases.
 * FillClub does the shared part and branches into FillOwnClub, with the sponsor countdown and
 * boosters, or FillOtherClub, with the friend, message and challenge buttons. Update runs the
 * countdown while timerHasBeenSet is true. Server replies are tied to the slide's own handle, and
 * changes made on the server are followed by a reload or a page change.
 */
#include "club/page/ClubOwn_Slide.h"

#include "club/page/Club_Page.h"
#include "club/sponsor/SponsorCountdown.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/StaffType.h"
#include "core/config/ClubLogoConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Club.h"
#include "model/Franchise.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/badges/ReputationIcon_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/icons/IconTable.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <exception>

namespace Quorvela {
namespace {

using platform::Json;

// The content waits 150 units to the left of its resting place while loading; FinishFill slides it
// back to 0.
constexpr float kContentStartX = -150;
// Up and to the left onto the sponsor button, from the empty corner below its right end.
constexpr float kArrowRotation = -135;

std::string Term(const std::string& key) {
    return LocalizeHelper::Get(key);
}

// Replaces each occurrence of the key. The search resumes behind the inserted value, so a value
// that contains the key is not replaced again. The key must not be empty, since an empty one
// matches at every position and the loop would not end.
std::string Replace(std::string text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

template <class W> void ShowWidget(W* widget, bool shown) {
    if (widget)
        widget->GetSceneObject().SetActive(shown);
}

// A button without a placed prefab is passed over, so the lock works only on buttons that have
// already been set up on screen.
void Interactable(PPMainButton* button, bool on) {
    if (button && button->PlacedPrefab())
        button->PlacedPrefab()->SetIsInteractable(on);
}

// Null options are replaced with fresh ones, so callers with nothing to pass can hand over
// nullptr.
void Open(PageState page, PageOptionsPtr options, bool addHistory = true) {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(page, options ? std::move(options) : PageOptions::GetInstance(), addHistory);
}

std::string RankLabel(const char* term, int rank) {
    return "<size=20>" + Term(term) + "<br><size=36>" + std::to_string(rank);
}

} // namespace

std::string ClubOwn_Slide::SponsorCountdownText(double secondsLeft, bool& keepCounting) {
    const std::string head = Term("Clubs/Finances/Sponsor") + " \n <size=20>";
    // Far from the end the text counts in days, rounded up by adding one to the whole days. For a
    // remainder of 300000 seconds above the limit, 300000 / 86400 gives 3 whole days, shown as 4.
    // This text does not need a refresh per frame, so counting is switched off.
    if (secondsLeft > SPONSOR_DAYS_FROM) {
        keepCounting = false;
        const auto days = static_cast<std::int64_t>(secondsLeft / 86400) + 1;
        return head + Replace(Term("Clubs/Finances/Expires in X days"), "[days]", std::to_string(days));
    }
    // At zero or below, the text is still built once more, and then the caller is told to stop.
    keepCounting = secondsLeft > 0;
    return head + Term("Game/Shop/Expires in") + " " + SponsorCountdown::Pieces(secondsLeft);
}

// Gives 0 when the page shows the user's own club; GetSlideName and LoadData rely on that value to
// tell the two cases apart.
std::int64_t ClubOwn_Slide::NamedOtherClub() const {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    return Club_Page::OtherClubId(*options, DataManager::Instance().CLUBID());
}

// Besides giving the title, this stores in ownClub which kind of club the page shows, so asking
// for the name changes the slide's state.
std::string ClubOwn_Slide::GetSlideName() {
    if (NamedOtherClub() != 0) {
        ownClub = false;
        return Term("Clubs/Club");
    }
    ownClub = true;
    return Replace(Term("Clubs/My franchise"), "[franchise_name_medium]",
                   platform::RichText::Escape(DataManager::Instance().CLUBNAMEMED()));
}

// Runs on each enabling, so the club is loaded afresh every time. The content is hidden and
// shifted before the request, because FinishFill animates from exactly this state.
void ClubOwn_Slide::OnEnable() {
    Slide::OnEnable();
    PageManager::ShowLoadingOverlay();
    if (contentHolder) {
        contentHolder->SetAlpha(0);
        auto& transform = contentHolder->GetSceneObject().GetTransform();
        auto position = transform.LocalPosition();
        transform.SetLocalPosition({kContentStartX, position.y, position.z});
    }
    SetupButtons();
    LoadData();
}

void ClubOwn_Slide::OnDisable() {
    // Stops the countdown in Update; the fill after the next enabling decides whether it starts
    // again.
    timerHasBeenSet = false;
    HideTutorialArrow();
}

void ClubOwn_Slide::SetupButtons() {
    // This slide owns its buttons, which own the callbacks.
    if (financesButton)
        financesButton->Setup("", [this] { SponsorButtonPressed(); });
    // Setup may run again on a later enabling, so the search icon is added only when the button
    // has no child of that name; otherwise the icons would pile up.
    if (findClub)
        if (auto* button = findClub->Setup("",
                                           [] {
                                               if (auto* modals = ModalManager::Instance())
                                                   if (modals->SetModal(ModalType::FIND_CLUB))
                                                       modals->Show();
                                           });
            button && !button->Find("searchIcon")) {
            // The button finds another club: it shows the search sign, and its taps reach the button.
            auto* icon = TemplateBlocks::Picture(button, "searchIcon", {64, 64}, nullptr);
            icon->SetRaycastTarget(false);
            IconTable::Show(icon, "search", UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
        }
    if (buttonAddFriend)
        buttonAddFriend->Setup(SpriteHelper::GetSprite(RichTextSpriteType::MANAGER_ICON) +
                                   Term("Users/Add friend"),
                               [this] { FriendButtonPressed(); });
    if (buttonChallenge)
        buttonChallenge->Setup(SpriteHelper::GetSprite(RichTextSpriteType::GOAL_BALL_DARK) + " " +
                                   Term("Clubs/Challenge"),
                               MainButtonColorPreset::WHITE_STANDARD, [this] { ChallengeButtonPressed(); });
    if (buttonSendMessage)
        buttonSendMessage->Setup(
            SpriteHelper::GetSprite(RichTextSpriteType::MESSAGE_LETTER_DARK) + " " +
                Term("Users/Send Message"),
            MainButtonColorPreset::WHITE_STANDARD, [this] {
                // playerClub is null until a reply has been read, and a press before that does
                // nothing.
                if (!playerClub)
                    return;
                auto options = PageOptions::GetInstance("player_id", std::to_string(playerClub->UserID));
                options->Add("club_name", playerClub->ManagerName + " / " + playerClub->Name());
                options->Add("club_id", playerClub->ID);
                Open(PageState::INBOX, options);
            });
}

void ClubOwn_Slide::LoadData() {
    const std::int64_t other = NamedOtherClub();
    if (other != 0) {
        // These two panels belong to the user's own club, so they are hidden before the request
        // and do not show while another club loads.
        Show(levelUpPanel, false);
        Show(reputationBarPanel, false);
        otherClubsID = other;
    } else {
        otherClubsID = DataManager::Instance().CLUBID();
    }
    APICallManager::Instance().Post(platform::HttpFields{{"club_id", std::to_string(otherClubsID)}},
                                    GET_CLUB_CALL,
                                    {Self(), [this](const Json& reply) { OnClubReply(reply); }}, nullptr);
}

void ClubOwn_Slide::OnClubReply(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    // A reply is used only if it holds a data object with a club, has no error and announces no
    // season update. A missing season_update counts as false.
    const bool usable = data && data->is_object() && !JsonRead::Has(reply, "error") &&
                        !JsonRead::Flag(data->value("season_update", Json(false))) &&
                        JsonRead::Has(*data, "club");
    if (usable) {
        try {
            FillClub(*data);
            // Inside the try block, so that the return below skips the "no club" panel. If
            // something throws, control leaves the block and ends at the panel, and the overlay is
            // still taken down there.
            FinishFill();
            return;
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("club overview: the club could not be read: ") +
                                   failure.what());
        }
    }
    Show(noClubPanel, true);
    if (noClubLabel)
        noClubLabel->SetText(Term("Users/Sorry, no club was found"));
    FinishFill();
}

void ClubOwn_Slide::FillClub(const Json& data) {
    // Dereferenced without a check because OnClubReply has already made sure that the club is
    // present. Another caller would have to do the same.
    const Json& clubToken = *JsonRead::Member(data, "club");
    playerClub = Club::ClubFromToken(clubToken);
    // Cleared first, so a reply without a best player leaves null here and the card is not set up
    // with the previous one.
    playersHolder = nullptr;
    if (const Json* best = JsonRead::Present(data, "best_players");
        best && best->is_array() && !best->empty())
        playersHolder = Player::PlayerFromToken(JsonRead::Element(*best, 0, "best_players"));
    Club& club = *playerClub;
    auto& session = DataManager::Instance();
    // Decided by the id in the reply, not by the ownClub flag that GetSlideName keeps.
    const bool own = club.ID == session.CLUBID();
    if (own)
        if (auto cached = session.Club()) {
            // Only the league details are copied into the session's club; its other fields stay as
            // the session holds them.
            cached->Group = club.Group;
            cached->league_division = club.league_division;
            cached->HasLeagueType = club.HasLeagueType;
        }
    // Kept on the slide because the region and club rank buttons read them at the time of the
    // press, when the local club reference is gone.
    linkRegion = club.Region;
    linkFranchise = club.FranchiseID;
    linkClubName = club.NameMed();
    const Json* traitsToken = JsonRead::Present(clubToken, "traits");
    const auto traits = traitsToken ? Franchise::GetExpertiseListFromToken(*traitsToken)
                                    : std::vector<Franchise::Expertise>{};

    // A club without strengths falls back to a default value, so the four circles are still set
    // up.
    const auto strengths = club.Strengths ? *club.Strengths : Club::ClubStrength{};
    if (circleAttack)
        circleAttack->Setup(SkillCircleType::CLUB_ATTACK, strengths.Attacking, true, true);
    if (circleDefense)
        circleDefense->Setup(SkillCircleType::CLUB_DEFENSE, strengths.Defending, true, true);
    if (circleMidfield)
        circleMidfield->Setup(SkillCircleType::CLUB_MIDFIELD, strengths.Midfielding, true, true);
    if (circleGoalkeeper)
        circleGoalkeeper->Setup(SkillCircleType::CLUB_GOALKEEPER, strengths.Goalkeeping, true, true);
    if (clubLogo) {
        clubLogo->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(club.FranchiseID, club.Name()));
        clubLogo->SetEnabled(true);
    }
    if (clubNameLabel)
        clubNameLabel->SetText(platform::RichText::Escape(club.NameMed()));
    if (leagueLabel) {
        leagueLabel->SetText(Term("Misc/Stats/League Level"));
        if (leagueBadge) {
            // Puts the badge behind the centred label: half the text's width plus 35, so a width
            // of 120 gives x = 95. The width must be read after SetText, as it depends on the
            // localized words.
            auto& transform = leagueBadge->GetSceneObject().GetTransform();
            const auto position = transform.LocalPosition();
            transform.SetLocalPosition({leagueLabel->PreferredWidth() * 0.5f + 35, position.y, position.z});
        }
    }
    if (leagueBadge)
        leagueBadge->Setup(club.LeagueType, club.league_division, false);
    if (reputationIcon) {
        // The ranking opens for the club's region when it is marked as the user's own, and
        // otherwise with an empty sort type. The string is captured by value, as the callback
        // outlives this method.
        const std::string region = club.OwnClub ? club.Region : std::string();
        reputationIcon->Setup(
            club.managerReputationLevel,
            [region] {
                auto options = PageOptions::GetInstance("info_type", std::string("manager_reputation"));
                options->Add("sort_type", region);
                options->Add("franchise_id", std::string("0"));
                Open(PageState::CLUB_MANAGER_RANKING, options);
            },
            false);
    }
    const auto ranks = club.ranks ? *club.ranks : Club::Rank{};
    if (buttonWorldRank)
        buttonWorldRank->Setup(RankLabel("Clubs/World Rank", ranks.world), [] {
            auto options = PageOptions::GetInstance("sort_type", std::string());
            options->Add("franchise_id", std::string("0"));
            Open(PageState::CLUB_MANAGER_RANKING, options);
        });
    if (buttonCountryRank)
        buttonCountryRank->Setup(RankLabel("Clubs/Region", ranks.region), [this] {
            auto options = PageOptions::GetInstance("sort_type", linkRegion);
            options->Add("franchise_id", linkFranchise);
            Open(PageState::CLUB_MANAGER_RANKING, options);
        });
    if (buttonClubRank)
        buttonClubRank->Setup(RankLabel("Clubs/Club Rank", ranks.club), [this] {
            auto options = PageOptions::GetInstance("franchise_id", linkFranchise);
            options->Add("club_name", linkClubName);
            Open(PageState::FANZONE_FANSECTION_MANAGER_RANK, options);
        });
    // The label belongs to the placed prefab, so it can be adjusted only after the Setup calls
    // above.
    for (auto* button : {buttonWorldRank, buttonCountryRank, buttonClubRank})
        if (button && button->PlacedPrefab())
            if (auto* label = button->PlacedPrefab()->buttonLabel) {
                label->SetAlignment(platform::TextAlignment::Center);
                if (auto* rect = label->GetSceneObject().GetComponent<platform::RectTransform>())
                    rect->SetSizeDelta({175, 100});
            }
    if (managerNameLabel)
        managerNameLabel->SetText(
            platform::RichText::Escape(UtilityFunctions::GetShortenedManagerName(club.ManagerName, 35)));
    if (bestPlayerCard && playersHolder)
        bestPlayerCard->Setup(playersHolder);

    // A missing current or next level counts as 0 experience. Without a next level the span in
    // ExperiencePercent is not positive, and the bar shows full.
    if (auto& level = club.manager_level) {
        const int currentLevel = level->current ? level->current->level : 0;
        if (experienceLevelLabel)
            experienceLevelLabel->SetText("<size=32>" + Term("Clubs/Experience Level") +
                                          "<voffset=-0.09em> " + std::to_string(currentLevel));
        SetExperienceBar(static_cast<float>(level->xp), static_cast<float>(level->next ? level->next->xp : 0),
                         static_cast<float>(level->current ? level->current->xp : 0));
    }
    // Labels beyond the end of the trait list are cleared, so a club with fewer traits does not
    // keep the texts of the one shown before.
    for (std::size_t i = 0; i < traitLabels.size(); ++i) {
        const bool has = i < traits.size();
        if (traitLabels[i])
            traitLabels[i]->SetText(
                has ? LocalizeHelper::FranchiseExpertiseTitle(static_cast<int>(traits[i].type))
                    : std::string());
        if (traitSquares[i] && has)
            traitSquares[i]->Setup(static_cast<float>(traits[i].value), 4, ColorPresets::BLACK,
                                   ColorPresets::YELLOW);
    }

    if (own)
        FillOwnClub(clubToken);
    else
        FillOtherClub();

    // Applies between the two tutorial steps, once the staff is hired and until the sponsor deal
    // is signed. It comes last because the lock reaches into placed prefabs, which the steps above
    // set up.
    if (TutorialManager::IsComplete(TutorialState::INVESTOR_STAFF_HIRED) &&
        TutorialManager::IsNotComplete(TutorialState::INVESTOR_SPONSOR_SIGN_DEAL))
        LockForTutorial();
}

// Measures progress within the current level, not from zero. With thresholds 300 and 500 and an xp
// of 350 it gives (350 - 300) / 200 * 100 = 25. The result is not clamped, so an xp outside the
// two thresholds falls outside 0 to 100.
float ClubOwn_Slide::ExperiencePercent(float xp, float nextXp, float currentXp) {
    const float span = nextXp - currentXp;
    // A level whose next threshold is not above its own would divide by zero: show it full.
    return span > 0 ? (xp - currentXp) / span * 100 : 100;
}

void ClubOwn_Slide::SetExperienceBar(float xp, float nextXp, float currentXp) {
    if (experienceBar)
        experienceBar->Setup(ExperiencePercent(xp, nextXp, currentXp));
    // The label shows the total figures while the bar shows the share of the level: the same
    // values read "350/500 xp" beside a bar at 25. The casts drop the decimals that a float would
    // print.
    if (experienceBarLabel)
        experienceBarLabel->SetText(std::to_string(static_cast<std::int64_t>(xp)) + "/" +
                                    std::to_string(static_cast<std::int64_t>(nextXp)) + " xp");
}

void ClubOwn_Slide::FillOwnClub(const Json& club) {
    ShowWidget(buttonChallenge, false);
    ShowWidget(buttonSendMessage, false);
    ShowWidget(buttonAddFriend, false);
    const Json* expiry = JsonRead::Present(club, "sponsor_expiry");
    // The old countdown is stopped before the new expiry is looked at, so it ends even when the
    // reply has no sponsor or the value cannot be read.
    timerHasBeenSet = false;
    if (!expiry) {
        ShowWidget(financesButton, false);
    } else {
        const auto seconds = JsonRead::As<std::int64_t>(*expiry, "sponsor_expiry");
        ShowWidget(financesButton, true);
        // Less than one second counts as expired: the button offers a renewal, and
        // goToSponsorMiniGame lets SponsorButtonPressed choose the mini game.
        if (seconds < 1) {
            goToSponsorMiniGame = true;
            financesButton->Setup(Term("Clubs/Finances/Renew sponsor deal"),
                                  MainButtonColorPreset::ORANGE_IMPORTANT,
                                  [this] { SponsorButtonPressed(); });
        } else {
            goToSponsorMiniGame = false;
            timerLeftBeforeExpire = static_cast<double>(seconds);
            // The label is left empty here because Update writes the remaining time once the flag
            // below is set.
            financesButton->Setup("", MainButtonColorPreset::GREY_DISABLED,
                                  [this] { SponsorButtonPressed(); });
            timerHasBeenSet = true;
        }
    }
    // A club without a manager level counts as having no boosters. With at least one to spend, the
    // level-up panel takes the place of the reputation bar.
    const int boosters = playerClub->manager_level ? playerClub->manager_level->boostersAvailable : 0;
    if (boosters < 1) {
        Show(levelUpPanel, false);
        Show(reputationBarPanel, true);
    } else {
        ShowWidget(experienceLevelLabel, false);
        Show(reputationBarPanel, false);
        Show(levelUpPanel, true);
        if (buttonLevelUp)
            buttonLevelUp->Setup(
                Term("Staff/StaffBooster/Staff Booster Earned"), MainButtonColorPreset::ORANGE_IMPORTANT, [] {
                    Open(PageState::CLUB, PageOptions::GetInstance(Club_Page::OPTS_SLIDE,
                                                                   std::string(Club_Page::OPTS_SLIDE_STAFF)));
                });
    }
}

void ClubOwn_Slide::FillOtherClub() {
    // Must be stored before LabelFriendButton and the friends request, as both compare against it
    // or test it for 0, which stands for a club without a user to befriend.
    otherUserID = playerClub->UserID;
    ShowWidget(financesButton, false);
    Show(reputationBarPanel, false);
    Show(levelUpPanel, false);
    ShowWidget(buttonChallenge, true);
    ShowWidget(buttonSendMessage, true);
    ShowWidget(buttonAddFriend, otherUserID != 0);
    // Labels the button from the friendship known so far; OnFriendsReply labels it again once the
    // list has arrived.
    LabelFriendButton();
    // The social network's token goes to the server only; it is never logged.
    APICallManager::Instance().Post(
        platform::HttpFields{{"offset", "0"}, {"facebook_token", DataManager::Instance().FacebookToken}},
        GET_FRIENDS_CALL, {Self(), [this](const Json& reply) { OnFriendsReply(reply); }}, nullptr);
}

void ClubOwn_Slide::LabelFriendButton() {
    if (!buttonAddFriend || otherUserID == 0)
        return;
    const std::string icon = SpriteHelper::GetSprite(RichTextSpriteType::MANAGER_ICON) + " ";
    if (isAlreadyFriends)
        buttonAddFriend->Setup(icon + Term("Users/FriendsCenter/Remove friend"),
                               MainButtonColorPreset::GREY_UNDECIDED, [this] { FriendButtonPressed(); });
    else
        buttonAddFriend->Setup(icon + Term("Users/FriendsCenter/Add friend"),
                               MainButtonColorPreset::ORANGE_IMPORTANT, [this] { FriendButtonPressed(); });
}

void ClubOwn_Slide::OnFriendsReply(const Json& reply) {
    if (!reply.is_object() || JsonRead::Has(reply, "error"))
        return;
    const Json* data = JsonRead::Present(reply, "data");
    const Json* friends = data && data->is_object() ? JsonRead::Present(*data, "friends") : nullptr;
    // An error or an empty list ends the method early, so the button keeps the label it has.
    if (!friends || !JsonRead::HasContent(*friends))
        return;
    try {
        // A match raises the flag, and no match leaves it as it was. The flag is lowered in
        // FriendButtonPressed after a removal.
        for (const auto& club : Club::ClubsFromToken(*friends))
            if (club && club->UserID == otherUserID)
                isAlreadyFriends = true;
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("club overview: the friends list could not be read: ") +
                               failure.what());
        return;
    }
    LabelFriendButton();
}

void ClubOwn_Slide::SetFriendCallUnderWay(bool underWay) {
    // The flag is what FriendButtonPressed tests, so repeated orders are blocked even if the
    // button has no placed prefab to grey out.
    friendCallUnderWay_ = underWay;
    if (auto* button = buttonAddFriend ? buttonAddFriend->PlacedPrefab() : nullptr)
        button->SetIsInteractable(!underWay);
}

void ClubOwn_Slide::FriendButtonPressed() {
    // One order per tap: the button takes no second tap until its call ends, and the friendship changes
    // on the screen only once the server has answered.
    if (friendCallUnderWay_ || otherUserID == 0)
        return;
    // Fixed at the time of the press, because a friends reply arriving in between may change
    // isAlreadyFriends. The handler below must flip the state that the order was based on.
    const bool removing = isAlreadyFriends;
    if (!removing)
        DebugLog::Log("<color=teal> Adding friend </color>");
    SetFriendCallUnderWay(true);
    // If the reply is lost, the server may or may not have carried out the order, so the club is
    // loaded again instead of guessing.
    APICallManager::Instance()
        .AfterLostReply({Self(), [this] { LoadData(); }})
        .Post(platform::HttpFields{{"user_id", std::to_string(otherUserID)}},
              removing ? DELETE_FRIEND_CALL : ADD_FRIEND_CALL,
              {Self(),
               [this, removing](const Json& reply) {
                   // Released before anything else in the handler, so an error reply does not
                   // leave the button locked.
                   SetFriendCallUnderWay(false);
                   PageManager::HideLoadingOverlay();
                   if (!JsonRead::Has(reply, "error")) {
                       // Must be seen before the flag changes only in order of reading: the icon
                       // flies for an added friend, and removing says which order this was. An
                       // error reply changes neither, but the reload below follows in both cases.
                       if (!removing)
                           FlyFriendIcon();
                       isAlreadyFriends = !removing;
                   }
                   LoadData();
               }},
              {Self(), [this](const std::string&) { SetFriendCallUnderWay(false); }});
}

void ClubOwn_Slide::FlyFriendIcon() {
    if (!friendIconTemplate || !buttonAddFriend)
        return;
    auto* pages = PageManager::Instance();
    auto* bar = pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr;
    // The icon flies to the main menu button. Without a top bar or that button there is no target,
    // and the effect is left out.
    auto* target = bar && bar->buttonMainMenu ? &bar->buttonMainMenu->GetSceneObject() : nullptr;
    if (!target)
        return;
    auto* rect = platform::RectTransform::Create("friendIcon", &buttonAddFriend->GetSceneObject());
    rect->SetSizeDelta(
        friendIconTemplate->GetSceneObject().GetComponent<platform::RectTransform>()->SizeDelta());
    auto* icon = rect->GetSceneObject().AddComponent<platform::Image>();
    icon->SetSprite(friendIconTemplate->GetSprite());
    icon->SetColor(friendIconTemplate->GetColor());
    icon->SetRaycastTarget(false);
    auto* object = &rect->GetSceneObject();
    // Moved under the target before the positions are set, so that the local origin used by the
    // tween below is the menu button's own.
    object->SetParent(target, true);
    const auto position = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({-950, position.y, position.z});
    // The shrinking runs from 0.45 to 0.55 seconds and the flight from 0.01 to 0.61, so the icon
    // has reached size zero before it arrives and is destroyed at the end of the flight.
    platform::Tweens::Scale(object, 0.0f, 0.1f)
        .SetDelay(0.45f)
        .SetEase(platform::Ease::InQuart)
        .SetTarget(object);
    platform::Tweens::MoveLocal(object, {0, 0, 0}, 0.6f)
        .SetDelay(0.01f)
        .SetEase(platform::Ease::Linear)
        .SetTarget(object)
        .OnComplete([object] { object->Destroy(); });
}

void ClubOwn_Slide::ChallengeButtonPressed() {
    PageManager::ShowLoadingOverlay();
    // A lost reply may hide a friendly the server made (and counted): the page loads what it holds.
    APICallManager::Instance()
        .AfterLostReply({Self(),
                         [] {
                             if (auto* pages = PageManager::Instance())
                                 pages->ReloadPage();
                         }})
        .Post(platform::HttpFields{{"club_id", std::to_string(otherClubsID)}}, CREATE_FRIENDLY_CALL,
              {Self(),
               [](const Json& reply) {
                   PageManager::HideLoadingOverlay();
                   if (!reply.is_object())
                       return;
                   // Any error in the reply is shown with the same message about too many
                   // friendlies; the error's own content is not read.
                   if (JsonRead::Has(reply, "error")) {
                       if (auto* feedback = FeedbackModal::Instance())
                           feedback->ShowStaff(Term("Misc/Buttons/Okay"),
                                               Term("Staff/Staff_modals/Too many friendlies played"),
                                               StaffType::ASSISTANT_MANAGER, true);
                       return;
                   }
                   const Json* data = JsonRead::Present(reply, "data");
                   const Json* match =
                       data && data->is_object() ? JsonRead::Present(*data, "match_id") : nullptr;
                   if (!match)
                       return;
                   // The id is converted inside a try block, so a malformed one is logged and the
                   // user stays on this page.
                   try {
                       Open(PageState::MATCHES_REDIRECT,
                            PageOptions::GetInstance("matchId",
                                                     JsonRead::As<std::int64_t>(*match, "match_id")));
                   } catch (const std::exception& failure) {
                       platform::Log::Warning(std::string("friendly match: ") + failure.what());
                   }
               }},
              nullptr);
}

void ClubOwn_Slide::SponsorButtonPressed() {
    HideTutorialArrow();
    // The mini game opens only for an expired deal and while the stored setting is still 0; in the
    // other cases the sponsor page opens. The mini game is opened without a history entry.
    if (!goToSponsorMiniGame || platform::Settings::GetInt("NegotiationGamePlayed", 0) != 0)
        Open(PageState::CLUB_SPONSOR, nullptr);
    else
        Open(PageState::MINIGAME_SPONSOR, nullptr, false);
}

void ClubOwn_Slide::LockForTutorial() {
    TopBar::BlockMainMenuOpen = true;
    PageManager::BlockSliding();
    // financesButton is not in this list: it is the one the tutorial arrow points to, and it has
    // to stay usable.
    for (auto* button : {buttonAddFriend, buttonChallenge, buttonSendMessage, buttonWorldRank,
                         buttonCountryRank, buttonClubRank, findClub, buttonLevelUp})
        Interactable(button, false);
    if (bestPlayerCard && bestPlayerCard->PlacedPrefab())
        if (auto* click = bestPlayerCard->PlacedPrefab()->buttonClickBehaviour)
            click->isInteractable = false;
    if (reputationIcon && reputationIcon->PlacedPrefab())
        if (auto* button = reputationIcon->PlacedPrefab()->button)
            button->SetIsInteractable(false);
    auto* feedback = FeedbackModal::Instance();
    if (!feedback)
        return;
    feedback->ShowStaff(Term("Misc/Buttons/Awesome"), Term("Staff/Staff_modals/clubfirst"),
                        StaffType::SECRETARY, true);
    // The feedback modal can outlive this slide, so the arrow is shown through a callback tied to
    // the slide's handle and not through a bare this.
    const platform::OwnedCallback<> closed(Self(), [this] { ShowTutorialArrow(); });
    feedback->OnHide = [closed] { closed(); };
}

void ClubOwn_Slide::ShowTutorialArrow() {
    EffectTutorialArrow::ShowAt(effectTutorialArrow,
                                financesButton ? &financesButton->GetSceneObject() : nullptr, kArrowRotation);
}

void ClubOwn_Slide::HideTutorialArrow() {
    EffectTutorialArrow::HideIn(effectTutorialArrow);
}

void ClubOwn_Slide::FinishFill() {
    PageManager::HideLoadingOverlay();
    if (!contentHolder)
        return;
    LeanTweenHelper::FadeInContent(contentHolder);
    // Brings the content from -150 to 0 within 0.1 seconds, alongside the fade. The tween is bound
    // to the slide as its owner.
    platform::Tweens::MoveLocalX(&contentHolder->GetSceneObject(), 0, 0.1f)
        .SetOwner(platform::Weak<void>(Self()));
}

void ClubOwn_Slide::Update() {
    if (!timerHasBeenSet || !financesButton)
        return;
    // Counts down by the time of the last frame: with 10 seconds left and a frame of 0.02, 9.98
    // remain. The text is built after the subtraction, so the label shows the new value.
    timerLeftBeforeExpire -= platform::Time::DeltaTime();
    bool keepCounting = true;
    const std::string text = SponsorCountdownText(timerLeftBeforeExpire, keepCounting);
    if (auto* button = financesButton->PlacedPrefab())
        button->UpdateLabel(text);
    // Set after the label is written, so the last text stays visible: the day count for a distant
    // expiry, or the final countdown once the time has run out.
    timerHasBeenSet = keepCounting;
}

} // namespace Quorvela
