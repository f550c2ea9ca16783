/*
 * Runs the pre-match screen from loading the match to opening the match page. OnEnable subscribes
 * to swipes and card events, then BeginPrematch takes the reply attached to the page options or
 * requests one. OnGetMatchSuccess sends a "prematch" reply to OnData and a "match" reply on to the
 * match page. OnData fills the widgets, picks the kick-off state and starts the entry animation,
 * whose first step builds the pitches. After that, SlideOver switches pitches and KickOff leaves
 * for the match, preparing it on the server first if needed.
 */
#include "match/before/PreMatch_Slide.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/config/ClubLogoConfig.h"
#include "match/before/MatchField.h"
#include "match/page/Match_Page.h"
#include "session/DataManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/HandEffect.h"
#include "ui/helpers/RedirectLeagueSuperLeague.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/sound/SoundManager.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {
using platform::Ease;
using platform::Json;
using platform::SceneObject;
using platform::Tweens;

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// A SceneObject pointer picks this plain overload over the template below, which would ask it for
// GetSceneObject.
void Show(SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
template <class T> void Show(T* component, bool on) {
    if (component)
        component->GetSceneObject().SetActive(on);
}

platform::FadeGroup* FadeOf(SceneObject* object) {
    return object ? object->GetComponent<platform::FadeGroup>() : nullptr;
}

// Objects that are null or have no FadeGroup are skipped. The weak owner ties the tween to the
// slide's lifetime.
void FadeIn(SceneObject* object, float duration, float delay, const platform::Weak<void>& owner) {
    if (auto* fade = FadeOf(object))
        FadeTween::To(fade, 1, duration).SetDelay(delay).SetOwner(owner);
}

void SetLocalX(SceneObject* object, float x) {
    if (!object)
        return;
    auto at = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({x, at.y, at.z});
}

std::shared_ptr<Club> HomeOf(const PreMatch& data) {
    return data.clubs ? data.clubs->home : nullptr;
}
std::shared_ptr<Club> AwayOf(const PreMatch& data) {
    return data.clubs ? data.clubs->away : nullptr;
}
// A missing club counts as not own, so callers can pass HomeOf or AwayOf results without a check.
bool IsOwn(const std::shared_ptr<Club>& club) {
    return club && club->ID == DataManager::Instance().CLUBID();
}

void TextColour(platform::Text* text, ColorPresets preset) {
    if (text)
        text->SetColor(UIColorPresets::GetColorF(preset));
}
void ImageColour(platform::Image* image, ColorPresets preset) {
    if (image)
        image->SetColor(UIColorPresets::GetColorF(preset));
}

// With a null attachment the options carry only the match id; otherwise the whole reply goes along
// with it.
void OpenMatchPage(std::int64_t matchId, const Json* attached) {
    auto options = PageOptions::GetInstance(Match_Page::OPTS_MATCH_ID_LONG, matchId);
    if (attached)
        options->SetData(*attached);
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, options, false);
}
} // namespace

std::string PreMatch_Slide::GetSlideName() {
    return Tr("Matches/Prematch");
}

void PreMatch_Slide::OnEnable() {
    Slide::OnEnable();
    if (customSwipe) {
        // A drag to the right brings the home pitch back; one to the left shows the away pitch.
        swipeLeft_ =
            customSwipe->OnSwipeLeft.Subscribe(platform::OwnedCallback<>(WeakThis<PreMatch_Slide>(), [this] {
                // SlideOver is a toggle, so this check keeps a drag towards the pitch already on
                // show from flipping to the other one.
                if (showingAway)
                    SlideOver();
            }));
        swipeRight_ =
            customSwipe->OnSwipeRight.Subscribe(platform::OwnedCallback<>(WeakThis<PreMatch_Slide>(), [this] {
                if (!showingAway)
                    SlideOver();
            }));
    }
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.preMatchBlueBoxEntryAndRollOutAnimation.Play();
    // A changed card and a sold player are handled alike: the match is reopened by its id, and the
    // player passed in is not used.
    auto reopen = platform::OwnedCallback<std::shared_ptr<Player>>(
        WeakThis<PreMatch_Slide>(), [this](std::shared_ptr<Player> player) { UpdatePlayerData(player); });
    cardUpdate_ = GameCardManager::OnPlayerCardUpdate().Subscribe(reopen);
    cardSold_ = GameCardManager::OnPlayerSold().Subscribe(reopen);
    // This goes last because a reply attached to the page options is handled inside this call, so
    // the whole screen may be filled before OnEnable returns.
    BeginPrematch();
}

void PreMatch_Slide::OnDisable() {
    HideEffectHand();
    // Leaving for the match skips this block; any other way out starts the general music again.
    if (!goToMatchButtonPressed)
        if (auto* sound = SoundManager::Instance()) {
            sound->soundConfig.generalMusicIntroLogIn.Play();
            sound->AlterMusicVolume(1, 0.08f);
        }
    // The first visit counts as done when the slide is left, so the arrow hint keeps working for
    // the whole visit.
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_PREMATCH_FIRST_VISIT)) {
        HideEffectArrow();
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_PREMATCH_FIRST_VISIT);
    }
    cardUpdate_ = {};
    cardSold_ = {};
    swipeLeft_ = {};
    swipeRight_ = {};
}

// Goes through the redirect page with the cached id instead of refreshing the widgets in place.
void PreMatch_Slide::UpdatePlayerData(const std::shared_ptr<Player>&) {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_REDIRECT,
                        PageOptions::GetInstance(Match_Page::OPTS_MATCH_ID_LONG, matchIDCached), true);
}

void PreMatch_Slide::BeginPrematch() {
    const auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    // The id is cached before any reply is handled, since OnGetMatchSuccess and UpdatePlayerData
    // both read it. Without the option it is 0.
    matchIDCached = options->GetLong(Match_Page::OPTS_MATCH_ID_LONG, 0);
    // Only a JSON object counts as an attached reply; anything else leads to a request.
    if (options->Data() && options->Data()->is_object())
        OnGetMatchSuccess(*options->Data());
    else
        GetData(matchIDCached);
}

void PreMatch_Slide::GetData(std::int64_t matchID) {
    // OnGetMatchSuccess takes the overlay down again.
    ShowLoadingOverlay();
    APICallManager::Instance().Post(
        {{"match_id", std::to_string(matchID)}, {"empty_bots", "true"}}, GET_MATCH_CALL,
        APICallManager::SuccessCallback(WeakThis<PreMatch_Slide>(),
                                        [this](const Json& reply) { OnGetMatchSuccess(reply); }),
        nullptr);
}

void PreMatch_Slide::OnGetMatchSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (data && data->is_object()) {
        // "prematch" is tested first, so a reply with both keys stays on this screen. With only
        // "match" the game is past this stage and the match page opens by id.
        if (JsonRead::Present(*data, "prematch")) {
            OnData(reply, matchIDCached);
        } else if (const Json* match = JsonRead::Present(*data, "match")) {
            DebugLog::Log(match->dump());
            OpenMatchPage(matchIDCached, nullptr);
        }
    }
    // Reached on each path, also for an attached reply, where GetData put up no overlay, and for a
    // reply with neither key.
    HideLoadingOverlay();
}

void PreMatch_Slide::OnData(const Json& reply, std::int64_t matchId) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json* prematch = data ? JsonRead::Present(*data, "prematch") : nullptr;
    if (!prematch)
        return;
    // Only the text "another_match_live" blocks the kick-off; another error text sets the flag to
    // false.
    if (const Json* error = JsonRead::Present(reply, "error"))
        blockPlay = JsonRead::TextOf(*error) == "another_match_live";
    // The whole reply is kept because KickOff reads prep_status from it and passes it on to the
    // match page.
    matchData = reply;
    const Json* homeTeam = JsonRead::Present(*data, "home_team");
    const Json* awayTeam = JsonRead::Present(*data, "away_team");
    // A missing team block is replaced by an empty Json, so the record can still be built from the
    // prematch part.
    preMatchData =
        std::make_shared<PreMatch>(*prematch, homeTeam ? *homeTeam : Json(), awayTeam ? *awayTeam : Json());
    const auto home = HomeOf(*preMatchData);
    const auto away = AwayOf(*preMatchData);
    if (!home || !away) {
        // The record logged its own parse failure; a screen without both clubs would show nonsense.
        platform::Log::Error("the pre-match screen has no clubs to show for match " +
                             std::to_string(matchId));
        return;
    }

    if (homeLogo)
        homeLogo->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(home->FranchiseID, home->Name()));
    if (awayLogo)
        awayLogo->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(away->FranchiseID, away->Name()));
    // This holds the opponent's name, which can be the home team: if the own club plays away, the
    // home name is stored. It fills the blocked message below.
    awayTeamBlocking = IsOwn(home) ? away->NameMed() : home->NameMed();

    // The type and the button setup come before SetSlidePositionAndButtons, which looks up the
    // type and then replaces the button's label.
    tournamentButtonType = preMatchData->matchType;
    if (tournamentButton)
        tournamentButton->Setup(Tr("Matches/NextMatch/GoToTournament"), [this] { GoToTournament(); });
    SetSlidePositionAndButtons(*preMatchData);

    if (IsMyTeamPlaying(*preMatchData)) {
        if (personnelText)
            personnelText->SetText(preMatchData->personnelMessage);
        const Json* playNow = JsonRead::Present(*data, "play_now");
        // A prep_status that is present allows the kick-off even when it is false; KickOff then
        // prepares the match first. Without it, play_now has to be true.
        const bool canKickOff =
            (playNow && JsonRead::Flag(*playNow)) || JsonRead::Present(*data, "prep_status");
        // The block wins over canKickOff, so a match that is otherwise ready still shows the
        // blocked message.
        if (blockPlay) {
            Show(proceedIsBlock, true);
            // The club name is escaped because it goes into rich text, where markup characters in
            // a name would be read as tags.
            if (proceedTextBlocked)
                proceedTextBlocked->SetText(Extensions::ReplaceAll(
                    Tr("Matches/awayteam_inlive"), "[club]", platform::RichText::Escape(awayTeamBlocking)));
        } else if (canKickOff) {
            if (auto* sound = SoundManager::Instance())
                sound->soundConfig.preMatchMusic.Play();
            isProceedReady = true;
            Show(proceedIsBlock, false);
            Show(cantProceed, false);
            Show(proceedToMatch, true);
            if (proceedToMatch)
                proceedToMatch->Setup(
                    SpriteHelper::GetSprite(RichTextSpriteType::WHISTLE) + " " + Tr("Matches/Kick-off"),
                    MainButtonColorPreset::ORANGE_IMPORTANT, [this, matchId] { KickOff(matchId); });
        } else {
            Show(proceedIsBlock, false);
            Show(proceedToMatch, false);
            Show(cantProceed, true);
            Show(waitingForTeam, true);
        }
    } else {
        Show(proceedIsBlock, false);
        Show(cantProceed, false);
        Show(personnel, false);
        Show(proceedToMatch, false);
        Show(notYourMatch, true);
    }

    // Position comes before animation: it sets the pitch strip's x while still transparent, and
    // the side flags that ActivateFieldItems reads once the pitches are built.
    EntryPosition(*preMatchData);
    EntryAnimation();
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_PREMATCH_FIRST_VISIT))
        SpawnEffectHand();
}

// Besides answering, this sets amHome when the own club is at home. SpawnEffectHand relies on it
// to choose the swipe direction.
bool PreMatch_Slide::IsMyTeamPlaying(const PreMatch& data) {
    if (IsOwn(HomeOf(data))) {
        amHome = true;
        return true;
    }
    return IsOwn(AwayOf(data));
}

// Both clubs must be present, since their names are read without a check; OnData returns early
// when one is missing.
void PreMatch_Slide::SetSlidePositionAndButtons(const PreMatch& data) {
    const auto home = HomeOf(data);
    const auto away = AwayOf(data);
    for (auto* button : {homeButton, awayButton})
        if (button)
            button->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] {
                // The pitches are built before the slide, so SlideOver has fields to bring in.
                // SpawnField does nothing if they exist already. Both buttons share this handler,
                // and it toggles whichever one is pressed.
                SpawnField();
                SlideOver();
            });
    const bool playing = IsMyTeamPlaying(data);
    // Starts the toggle on the own club's side, matching the x that EntryPosition gives the strip.
    // For a match between other clubs the value is left as it was.
    if (playing)
        showingAway = !IsOwn(home);
    if (homeButton)
        homeButton->UpdateLabel(platform::RichText::Escape(home->NameMed()));
    if (awayButton)
        awayButton->UpdateLabel(platform::RichText::Escape(away->NameMed()));
    if (homeButtonManager)
        homeButtonManager->SetText(platform::RichText::Escape(home->ManagerName));
    if (awayButtonManager)
        awayButtonManager->SetText(platform::RichText::Escape(away->ManagerName));

    // Both are turned on first, to undo the hiding that an unknown type may have caused on an
    // earlier load.
    Show(stageLabel, true);
    Show(tournamentButton, true);
    // Links the match type code from the server to the number StageLabelContent expects and to the
    // name shown on the button.
    struct Kind {
        const char* code;
        int type;
        const char* term;
    };
    static constexpr Kind kKinds[] = {{"l", 1, "Tournaments/TourneyNames/League"},
                                      {"c", 2, "Tournaments/TourneyNames/Cup"},
                                      {"cl", 3, "Tournaments/TourneyNames/Champions League"}};
    const Kind* kind = nullptr;
    for (const auto& candidate : kKinds)
        if (tournamentButtonType == candidate.code)
            kind = &candidate;
    if (kind) {
        if (tournamentButton)
            tournamentButton->UpdateLabel(Tr(kind->term));
        if (stageLabel)
            stageLabel->SetText(StageLabelContent(kind->type));
    } else {
        // A type outside the table has neither a name nor a round text, so both parts are hidden.
        Show(stageLabel, false);
        Show(tournamentButton, false);
    }

    if (leagueLevelBadgeHome)
        leagueLevelBadgeHome->Setup(home->LeagueType, home->league_division, false);
    if (leagueLevelBadgeAway)
        leagueLevelBadgeAway->Setup(away->LeagueType, away->league_division, false);

    // Marks the own side with the blue button and white manager name and icon, and greys the other
    // icon. If neither club is own, the buttons keep the white preset from above.
    if (IsOwn(home)) {
        TextColour(homeButtonManager, ColorPresets::WHITE);
        if (homeButton)
            homeButton->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
        ImageColour(manager1Icon, ColorPresets::WHITE);
        ImageColour(manager2Icon, ColorPresets::HEADER_GREY);
    } else if (IsOwn(away)) {
        TextColour(awayButtonManager, ColorPresets::WHITE);
        if (awayButton)
            awayButton->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
        ImageColour(manager2Icon, ColorPresets::WHITE);
        ImageColour(manager1Icon, ColorPresets::HEADER_GREY);
    }
}

// Reads matchStatus as the matchday for type 1 and as a countdown to the final for types 2 and 3.
// Combinations not covered give an empty text.
std::string PreMatch_Slide::StageLabelContent(int tournamentType) const {
    const int m = preMatchData ? preMatchData->matchStatus : 0;
    if (tournamentType == 1)
        return Extensions::ReplaceAll(
            Extensions::ReplaceAll(Tr("Matches/NextMatch/MatchdayXofY"), "[match_number]", std::to_string(m)),
            "[total_rounds]", "13");
    static constexpr const char* kKnockOut[] = {
        "Tournaments/RoundNames/Final", "Tournaments/RoundNames/SemiFinal",
        "Tournaments/RoundNames/QuarterFinal", "Tournaments/RoundNames/Roundof16"};
    // The countdown is 1 for the final and 4 for the round of 16, so m = 3 reads entry 2, the
    // quarter-final.
    if ((tournamentType == 2 || tournamentType == 3) && m >= 1 && m <= 4)
        return Tr(kKnockOut[m - 1]);
    if (tournamentType == 2 && m == 5)
        return Tr("Tournaments/RoundNames/Roundof32");
    if (tournamentType == 3 && m == 5)
        return Tr("Tournaments/RoundNames/Group Stage");
    // Earlier cup rounds count up while m counts down: m = 9 gives round 1 and m = 6 gives round
    // 4.
    if (tournamentType == 2 && m >= 6 && m <= 9)
        return Tr("Tournaments/RoundNames/Round") + " " + std::to_string(10 - m);
    return "";
}

// Jumps to the own club's pitch without a tween, as the strip is still transparent on first entry.
// With no own club the strip stays where it is.
void PreMatch_Slide::EntryPosition(const PreMatch& data) {
    if (!IsMyTeamPlaying(data))
        return;
    if (IsOwn(HomeOf(data))) {
        SetLocalX(moveable, kHomeX);
        teamIsHome = true;
    } else {
        SetLocalX(moveable, kAwayX);
        teamIsAway = true;
    }
}

// Two chains start together. The strip fades in by 0.2 s, then the pitches are built, the frame
// grows and the logos move. The frame's own fade runs from 0.7 s to 0.9 s, and its end starts the
// smaller parts.
void PreMatch_Slide::EntryAnimation() {
    const platform::Weak<void> owner = WeakThis<PreMatch_Slide>();
    if (frame)
        frame->GetTransform().SetLocalScale({0, 0, 0});
    if (homeLogo)
        SetLocalX(&homeLogo->GetSceneObject(), -300);
    if (awayLogo)
        SetLocalX(&awayLogo->GetSceneObject(), 300);
    if (auto* fade = FadeOf(moveable)) {
        FadeTween::To(fade, 1, 0.2f).SetEase(Ease::InCirc).SetOwner(owner).OnComplete([this, owner] {
            SpawnField();
            if (frame) {
                // The frame's y scale is normally still 0 here, so it first widens to a flat line
                // in 0.2 s and then opens to full height in 0.4 s, finishing at about 0.8 s.
                auto scale = frame->GetTransform().LocalScale();
                Tweens::Scale(frame, {1, scale.y, 1}, 0.2f)
                    .SetEase(Ease::InCirc)
                    .SetOwner(owner)
                    .OnComplete([this, owner] {
                        Tweens::Scale(frame, {1, 1, 1}, 0.4f).SetEase(Ease::InCirc).SetOwner(owner);
                    });
            }
            // Counted from the strip's fade, the logos start at 0.6 s, are opaque at 0.9 s and
            // stop moving at 1.1 s.
            for (auto [logo, x] : {std::pair{homeLogo, -145.0f}, std::pair{awayLogo, 145.0f}}) {
                if (!logo)
                    continue;
                FadeIn(&logo->GetSceneObject(), 0.3f, 0.4f, owner);
                Tweens::MoveLocalX(&logo->GetSceneObject(), x, 0.5f)
                    .SetEase(Ease::OutQuart)
                    .SetDelay(0.4f)
                    .SetOwner(owner);
            }
        });
    }
    if (auto* fade = FadeOf(frame)) {
        FadeTween::To(fade, 1, 0.2f).SetDelay(0.7f).SetOwner(owner).OnComplete([this, owner] {
            // The delays count from the end of the frame's fade: the VS label starts at about 1.2
            // s and the proceed panel at 1.5 s, each taking 0.4 s.
            const std::pair<SceneObject*, float> parts[] = {
                {versusIcon, 0.3f},
                {homeButton ? &homeButton->GetSceneObject() : nullptr, 0.3f},
                {awayButton ? &awayButton->GetSceneObject() : nullptr, 0.3f},
                {tournamentButton ? &tournamentButton->GetSceneObject() : nullptr, 0.35f},
                {groupStage, 0.45f},
                {character, 0.47f},
                {textField, 0.5f},
                {proceedPanel, 0.6f}};
            for (auto [object, delay] : parts)
                FadeIn(object, 0.4f, delay, owner);
        });
    }
}

// Builds and fills one side's pitch, or returns null without a holder or clubs, which is why the
// callers check the result.
MatchField* PreMatch_Slide::MakeField(SceneObject* holder, bool home) {
    if (!holder || !preMatchData || !preMatchData->clubs)
        return nullptr;
    auto& clubs = *preMatchData->clubs;
    const auto club = home ? clubs.home : clubs.away;
    auto* field = MatchField::Build(holder);
    auto& transform = field->GetSceneObject().GetTransform();
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalPosition({0, 0, 0});
    field->attackStyle = home ? clubs.homeAttacking : clubs.awayAttacking;
    // A reference, so the field is set up from the lineup held in the match record and not from a
    // local copy.
    auto& lineup = home ? clubs.homeLineup : clubs.awayLineup;
    field->InitField(lineup, club ? club->ID : 0, false);
    field->HidePositions();
    field->CalculateStrength(lineup);
    field->SetButtonClicks(IsMyTeamPlaying(*preMatchData), home, IsOwn(clubs.home), club ? club->ID : 0);
    field->SetFieldStance(home ? clubs.homeMent : clubs.awayMent);
    // The items start moved out to their side, ready for MoveObjectsIn when this pitch is first
    // shown.
    if (home)
        field->HomeMoveObjectsOut();
    else
        field->AwayMoveObjectsOut();
    return field;
}

void PreMatch_Slide::SpawnField() {
    // The entry animation, the team buttons and MoveMoveable can all get here, and the first one
    // with data builds the pitches. The flag is set after the data checks, so a call that comes
    // too early does not use up the one build.
    if (fieldSpawned || !preMatchData || !preMatchData->clubs)
        return;
    fieldSpawned = true;
    hFieldReference = MakeField(homeFieldHolder, true);
    aFieldReference = MakeField(awayFieldHolder, false);
    if (hFieldReference)
        hFieldReference->SetTopPlayers();
    if (aFieldReference)
        aFieldReference->SetTopPlayers();
    ActivateFieldItems();
}

void PreMatch_Slide::ActivateFieldItems() {
    // Only the pitch on show gets its items now; the other waits for the first SlideOver. With
    // neither side flag set, the home pitch is used.
    auto* shown = teamIsAway && !teamIsHome ? aFieldReference : hFieldReference;
    if (shown)
        shown->MoveObjectsIn();
}

void PreMatch_Slide::SlideOver() {
    HideEffectHand();
    // Flipped before the rest, so the target x and the field below both refer to the pitch being
    // slid to.
    showingAway = !showingAway;
    if (moveable)
        Tweens::MoveLocalX(moveable, showingAway ? kAwayX : kHomeX, 0.4f)
            .SetEase(Ease::OutExpo)
            .SetOwner(WeakThis<PreMatch_Slide>());
    // The pitch shown at the start already has its items in, so the first slide brings in the
    // other one's and later slides need nothing more.
    if (firstTimeSlide) {
        if (auto* shown = showingAway ? aFieldReference : hFieldReference)
            shown->MoveObjectsIn();
        firstTimeSlide = false;
    }
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_PREMATCH_FIRST_VISIT) && tutArrow) {
        tutArrow->SetActive(true);
        tutArrow->GetTransform().SetLocalPosition({0, 75, 0});
        tutArrow->GetTransform().SetLocalEulerAngles({0, 0, 180});
    }
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.preMatchSwipeToSeeOtherTeamsField.PlayWithDelay(0.25f);
}

void PreMatch_Slide::SpawnEffectHand() {
    auto* effects = EffectManager::Instance();
    auto* hand = effects ? effects->ShowEffect<HandEffect>(EffectType::HAND_EFFECT) : nullptr;
    if (!hand)
        return;
    // The hand hints at the swipe that shows the opponent's pitch, so it depends on amHome, which
    // OnData has settled through IsMyTeamPlaying by now.
    hand->Setup({150, 0}, amHome ? HandEffect::TutorialHandState::SWIPE_RIGHT
                                 : HandEffect::TutorialHandState::SWIPE_LEFT);
    // Held weakly, because the effect can disappear without this slide; HideEffectHand then simply
    // returns.
    tutHand = hand->WeakThis<HandEffect>();
    mainMenuOpen_ = TopBar::OnMainMenuOpen().Subscribe(
        platform::OwnedCallback<>(WeakThis<PreMatch_Slide>(), [this] { HideEffectHand(); }));
}

void PreMatch_Slide::HideEffectHand() {
    if (!tutHand.Get())
        return;
    if (auto* effects = EffectManager::Instance())
        effects->HideEffect(tutHand.Get());
    tutHand = {};
    mainMenuOpen_ = {};
}

void PreMatch_Slide::HideEffectArrow() {
    Show(tutArrow, false);
}

// Follows the same three codes as the table in SetSlidePositionAndButtons; another code does
// nothing. A league match opens the home club's division and group, whichever side the own club is
// on.
void PreMatch_Slide::GoToTournament() {
    auto* pages = PageManager::Instance();
    if (tournamentButtonType == "l") {
        const auto home = preMatchData ? HomeOf(*preMatchData) : nullptr;
        if (!home)
            return;
        auto options = PageOptions::GetInstance("division_num", home->league_division);
        options->Add("division_type", home->LeagueLevelTypeAbbr);
        options->Add("group", home->Group);
        RedirectLeagueSuperLeague::RedirectViaPageOptions(options);
    } else if (tournamentButtonType == "c") {
        if (pages)
            pages->ShowPage(PageState::TOURNAMENTS_CUP, true);
    } else if (tournamentButtonType == "cl") {
        if (pages)
            pages->ShowPage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE, true);
    }
}

void PreMatch_Slide::KickOff(std::int64_t matchId) {
    const Json* data = JsonRead::Present(matchData, "data");
    const Json* prepared = data ? JsonRead::Present(*data, "prep_status") : nullptr;
    // Only a prep_status that is present and false needs the extra call. If it is missing or true,
    // the match page opens at once with the stored reply.
    if (prepared && !JsonRead::Flag(*prepared)) {
        ShowLoadingOverlay();
        APICallManager::Instance()
            .AfterLostReply({WeakThis<PreMatch_Slide>(), [this, matchId] { GetData(matchId); }})
            .Post({{"match_id", std::to_string(matchId)}}, SET_PREPPED_CALL,
                  APICallManager::SuccessCallback(WeakThis<PreMatch_Slide>(),
                                                  [this](const Json& reply) { OnDataSuccess(reply); }),
                  nullptr);
        return;
    }
    // Set before the page change, because OnDisable reads it to decide whether to bring back the
    // general music.
    goToMatchButtonPressed = true;
    OpenMatchPage(matchId, &matchData);
}

void PreMatch_Slide::OnDataSuccess(const Json& reply) {
    HideLoadingOverlay();
    // An error keeps the player on this screen with the overlay removed.
    if (JsonRead::Present(reply, "error"))
        return;
    goToMatchButtonPressed = true;
    // No reply is attached here: matchData dates from before the preparation and still says
    // prep_status is false.
    OpenMatchPage(matchIDCached, nullptr);
}

// The animated counterpart of EntryPosition. The side flags are set right after the tween is
// queued, so they are in place when SpawnField runs at its end, 0.2 s later.
void PreMatch_Slide::MoveMoveable(const PreMatch& data) {
    if (!IsMyTeamPlaying(data) || !moveable)
        return;
    const bool home = IsOwn(HomeOf(data));
    Tweens::MoveLocalX(moveable, home ? kHomeX : kAwayX, 0.2f)
        .SetEase(Ease::InOutCirc)
        .SetOwner(WeakThis<PreMatch_Slide>())
        .OnComplete([this] { SpawnField(); });
    (home ? teamIsHome : teamIsAway) = true;
}

// Does nothing until OnData has stored a match record.
void PreMatch_Slide::startMovement() {
    if (preMatchData)
        MoveMoveable(*preMatchData);
}

} // namespace Quorvela
