/*
 * Fills the summary shown after a match with the result, cash, XP or challenge points, a staff
 * message and a posed player. SetContent is the way in: a tutorial match gets a fixed victory
 * layout, and other matches are filled from the controller's postMatchData. SetScore has to run
 * before the steps that read resultType, among them the points colour, the sound and the request
 * for the first loss. Counting, sounds and the pose run as tweens targeted at this modal's scene
 * object, which lets OnDisable cancel them together.
 */
#include "match/page/PostMatch_Modal.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "match/controller/MatchController.h"
#include "match/page/Match_Slide.h"
#include "presentation/model/PlayerModel.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectType.h"
#include "ui/effects/EffectsXpParticle.h"
#include "ui/effects/TextRevealer.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

namespace Quorvela {

using platform::Json;
using platform::Tweens;
using RunningType = MatchControllerData::MatchRunningType;

namespace {

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

std::string N0(double value) {
    return platform::Localization::Instance().CurrentCulture().FormatNumber(value, "n0");
}

// Accepts null, as ShowPart does, so callers can switch optional parts without checking them
// first.
void ShowObject(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void ShowPart(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

// A whole number of the score text; the rest of the text must be spaces.
std::optional<int> ScoreNumber(std::string_view text) {
    // Spaces are cut by hand because from_chars does not skip leading ones, and trailing ones
    // would fail the end check below.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text: " 3 " gives 3, while "3a" stops at the letter and gives
    // nothing, as do an empty text and a number too large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string PostMatch_Modal::CashText(std::int64_t value, const char* sign) {
    // Zero carries no sign, so a count-up starts at a plain 0 and shows its plus or minus from the
    // first non-zero value.
    return std::string(value != 0 ? sign : "") + N0(static_cast<double>(value)) + "<size=30>" +
           SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE) + "</size>";
}

std::string PostMatch_Modal::ResultName(Result result) {
    switch (result) {
    case Result::LOSE:
        return "lose";
    case Result::DRAW:
        return "draw";
    // WIN leaves the switch for the return below, which also gives the function a result for a
    // value outside the enum.
    case Result::WIN:
        break;
    }
    return "win";
}

void PostMatch_Modal::OnEnable() {
    // Applies the stored term again, so the button has its label and callback each time the modal
    // is enabled. The setter then assigns closeLabel_ to itself, which std::string permits.
    SetCloseLabel(closeLabel_);
    if (staffImage)
        staffImage->SetSprite(StaffConfig::Instance().GetStaffSpriteLarge(
            static_cast<int>(StaffType::ASSISTANT_MANAGER), true));
}

void PostMatch_Modal::OnDisable() {
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::POSTMATCH,
                                 Json{{"matchResult", ResultName(resultType)}}, nullptr);
    // Cancels by target: the tweens in this class that name this scene object in SetTarget stop
    // here, so no pending sound, count or pose runs on a hidden summary. The delayed call in Close
    // has no such target and survives.
    Tweens::CancelAll(&GetSceneObject());
}

void PostMatch_Modal::SetCloseLabel(const std::string& term) {
    // The untranslated term is kept, so OnEnable translates it anew.
    closeLabel_ = term;
    if (buttonClose)
        // The modal owns its button, which owns this callback.
        buttonClose->Setup(Tr(term), [this] { Close(); });
}

void PostMatch_Modal::Close() {
    ShowObject(playerHolder, false);
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    modals->Hide();
    if (showEnteredLeagueModal)
        // On the modal manager: this summary is gone by then.
        Tweens::DelayedCall(
            0.3f, [] { ModalManager::Open(ModalType::LEAGUE_UNLOCKED, nullptr); },
            platform::Weak<void>(modals->WeakThis<ModalManager>()));
}

// Does nothing without a controller. Without postMatchData the score, cash, XP and staff message
// are skipped, but the player model and the result sound still follow, using resultType as it
// stands.
void PostMatch_Modal::SetContent(MatchController* controller, Match_Slide* parentSlide) {
    if (!controller)
        return;
    // Leaves before any match record is read. The weak handle is stored here because
    // SetTutorialPostmatch takes the home club from it.
    if (controller->matchRunningType == RunningType::TUTORIALMATCH) {
        _con = controller->WeakThis<MatchController>();
        SetTutorialPostmatch();
        return;
    }
    wasLadderChallengeMatch = controller->matchType == "ld";
    ShowObject(wasLadderChallengeMatch ? ChallengePanel : RegPanel, true);
    ShowObject(routinePanel, false);

    const auto post = controller->postMatchData;
    const auto home = controller->HomeClub();
    const auto away = controller->AwayClub();
    // Anything but a home club with the user's club ID counts as playing away, a missing home club
    // included. The flag then picks the half of each pair and the players to show.
    const bool ownHome = home && home->ID == DataManager::Instance().CLUBID();
    if (post) {
        SetScore(post->score, ownHome);
        // Kept for Close, which opens the league modal once this one is hidden.
        if (post->enteringLeague)
            showEnteredLeagueModal = true;
        // The own side's half of one of the record's pairs.
        auto side = [ownHome](const auto& pair) {
            using Value = std::remove_cvref_t<decltype(pair->home)>;
            // A missing pair gives an empty value: 0 for cash, and an empty text that
            // SetStaffMessage turns into a blank label.
            return pair ? (ownHome ? pair->home : pair->away) : Value{};
        };
        // Null when either the record or the own half is missing; SetXP then hides the XP area.
        const std::shared_ptr<PostMatch::TeamXP> xp =
            post->xp ? (ownHome ? post->xp->home : post->xp->away) : nullptr;
        // A ladder challenge shows points in place of XP, so it never goes through
        // SetAttendanceCash, which would fill the XP area. The points also go to the parent slide.
        if (wasLadderChallengeMatch) {
            if (parentSlide)
                parentSlide->LadderPoints = post->challengePoints;
            SetChallengePointColor(resultType);
            SetChallengeRevnue(side(post->attendanceCash));
            SetChallengePoints(post->challengePoints);
            SetStaffMessage(side(post->personnelText));
            SetBonusCash(side(post->bonusCash));
            ShowPart(xpTexts, false);
            ShowPart(xpAdded, false);
            ShowPart(xpHeaderEP, false);
        } else {
            SetAttendanceCash(side(post->attendanceCash), xp);
            SetBonusCash(side(post->bonusCash));
            SetStaffMessage(side(post->personnelText));
        }
    }
    const auto own = ownHome ? home : away;
    // An unknown own club passes an empty list, and the summary then shows no player.
    SetPlayerModel(own ? own->players : std::vector<std::shared_ptr<MatchPlayer>>{});

    PlayResultSound(resultType);
    // Asks about the gift only after a loss and only until MATCH_FIRST_LOSS is marked, which
    // OnDataSuccess does once it gets a usable answer.
    if (resultType == Result::LOSE && PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::MATCH_FIRST_LOSS))
        APICallManager::Instance().Post(
            {{"type", FIRST_LOSS_GIFT}}, IS_GIFT_CLAIMED_CALL,
            {WeakThis<PostMatch_Modal>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

// Takes the result as an argument and copies it into the delayed call, so the tutorial can ask for
// the winning sound without touching resultType. The sound manager is looked up when the sound is
// due, and a missing one means silence.
void PostMatch_Modal::PlayResultSound(Result result) {
    Tweens::DelayedCall(
        soundDelay,
        [result] {
            auto* sound = SoundManager::Instance();
            if (!sound)
                return;
            auto& config = sound->soundConfig;
            if (result == Result::LOSE)
                config.postMatchLostMatch.Play();
            else if (result == Result::DRAW)
                config.postMatchDrawnMatch.Play();
            else
                config.postMatchWonMatch.Play();
        },
        Owner())
        .SetTarget(&GetSceneObject());
}

void PostMatch_Modal::SetTutorialPostmatch() {
    ShowObject(RegPanel, false);
    ShowObject(TutPanel, true);
    auto* con = _con.Get();
    // The tutorial treats the home club as the user's own; if the controller is gone, the player
    // list is empty.
    const auto home = con ? con->HomeClub() : nullptr;
    SetPlayerModel(home ? home->players : std::vector<std::shared_ptr<MatchPlayer>>{});
    ShowObject(victoryGlow, true);
    if (header) {
        header->SetText(Tr("Matches/Postmatch/Victory"));
        header->SetFontSize(83);
        header->SetFontSizeMax(100);
    }
    SetStaffMessage("firstwin");
    if (tutText)
        tutText->SetText(Tr("Matches/Postmatch/Tuttext2"));
    PlayResultSound(Result::WIN);

    platform::Settings::DeleteKey(MatchController::PLAYER_PREF_TUT_MATCH_TIME);
    platform::Settings::DeleteKey("TutorialMatchHasBeenStarted");
    // The state keeps this block from sending the finish step again once it is complete.
    if (TutorialManager::IsNotComplete(TutorialState::MATCH_POST_MATCH_SHOWN)) {
        // Read before the key is deleted below. A value of 0 is reported as an empty text, any
        // other as its digits, so 37 becomes "37".
        const int skippedAt = platform::Settings::GetInt(TUTORIAL_MATCH_SKIPPED_AT);
        TutorialManager::MarkComplete(TutorialState::MATCH_POST_MATCH_SHOWN,
                                      skippedAt != 0 ? std::to_string(skippedAt) : std::string());
        platform::Settings::DeleteKey(TUTORIAL_MATCH_SKIPPED_AT);
        APICallManager::Instance().PostSilent({{"tut_version", "2"}}, FINISH_MATCH_STEP_CALL, nullptr,
                                              nullptr);
    }
}

// Expects two whole numbers around a dash, such as "2-1" or "2 - 1". With anything else the
// heading is cleared, and resultType and the close label keep their earlier values.
void PostMatch_Modal::SetScore(const std::string& scores, bool homeTeam) {
    const auto dash = scores.find('-');
    const auto homeGoals = dash == std::string::npos ? std::nullopt : ScoreNumber(scores.substr(0, dash));
    const auto awayGoals = dash == std::string::npos ? std::nullopt : ScoreNumber(scores.substr(dash + 1));
    if (!homeGoals || !awayGoals) {
        if (header)
            header->SetText("");
        return;
    }
    if (*homeGoals == *awayGoals) {
        if (header)
            header->SetText(Tr("Matches/Postmatch/Draw"));
        SetCloseLabel("Misc/Buttons/Great");
        resultType = Result::DRAW;
        return;
    }
    // Draws have already returned, so one comparison decides: "2-1" is a win for the home side and
    // a defeat for the away side.
    const bool ownAhead = homeTeam ? *homeGoals > *awayGoals : *awayGoals > *homeGoals;
    if (ownAhead) {
        if (header) {
            auto* heading = &header->GetSceneObject();
            // Set at once, so the heading stands at four times its size during the 0.2 second
            // delay and then shrinks. OutBack carries it slightly past the final scale before it
            // settles.
            heading->GetTransform().SetLocalScale({4, 4, 1});
            Tweens::Scale(heading, {1, 1, 1}, 0.3f)
                .SetDelay(0.2f)
                .SetEase(platform::Ease::OutBack)
                .SetOwner(Owner())
                .SetTarget(&GetSceneObject());
            header->SetText(Tr("Matches/Postmatch/Victory"));
            header->SetColor(UIColorPresets::GetColorF(ColorPresets::ORANGE));
            header->SetFontSize(83);
            header->SetFontSizeMax(100);
        }
        ShowObject(victoryGlow, true);
        SetCloseLabel("Misc/Buttons/Awesome");
        resultType = Result::WIN;
        return;
    }
    if (header)
        header->SetText(Tr("Matches/Postmatch/Defeat"));
    SetCloseLabel("Misc/Buttons/Proceed");
    resultType = Result::LOSE;
}

void PostMatch_Modal::SetChallengePointColor(Result result) {
    if (!challengePointsImage)
        return;
    switch (result) {
    case Result::WIN:
        challengePointsImage->SetColor(platform::Color::FromBytes(26, 165, 0));
        break;
    case Result::LOSE:
        challengePointsImage->SetColor(platform::Color::FromBytes(227, 18, 18));
        break;
    case Result::DRAW:
        challengePointsImage->SetColor(platform::Color::FromBytes(22, 117, 229));
        break;
    }
}

// Runs the label from 0 to cash and writes a rounded whole amount at each step. Coins wait for the
// last step, so a count cancelled by OnDisable shows none.
void PostMatch_Modal::CountUpCash(platform::Text* label, std::int64_t cash, const char* sign, bool coins,
                                  platform::Vec2 from) {
    if (!label)
        return;
    auto handle = Tweens::Value(0, static_cast<float>(cash), COUNT_UP_SECONDS, [label, sign](float v) {
        label->SetText(CashText(static_cast<std::int64_t>(std::llround(v)), sign));
    });
    // The last step writes the amount itself: a float cannot hold every large amount exactly.
    handle.OnComplete([this, label, cash, sign, coins, from] {
        // For example, 16777217 becomes 16777216 as a float; this line restores the exact amount.
        label->SetText(CashText(cash, sign));
        // A zero amount never releases coins, even where the caller asks for them.
        if (coins && cash > 0)
            ShowCoins(cash, from);
    });
    handle.SetOwner(Owner()).SetTarget(&GetSceneObject());
}

void PostMatch_Modal::ShowCoins(std::int64_t cash, platform::Vec2 from) {
    if (auto* effects = EffectManager::Instance())
        effects->ShowCreditsGain(cash, CREDITS_COUNTER_DELAY, from);
}

// Fills the XP area as well, so a regular match needs no separate SetXP call and a null xp hides
// that area.
void PostMatch_Modal::SetAttendanceCash(std::int64_t cash, const std::shared_ptr<PostMatch::TeamXP>& xp) {
    SetXP(xp);
    _showCashFly = cash > 0;
    CountUpCash(matchRevenueAmount, cash, "+", true, {-1.175f, 0.08f});
}

void PostMatch_Modal::SetBonusCash(std::int64_t cash) {
    _showBonusCashFly = cash > 0;
    CountUpCash(victoryBonusAmount, cash, "+", true, {-1.175f, -0.11f});
}

void PostMatch_Modal::SetChallengeRevnue(std::int64_t amount) {
    _showCashFlyChallengeMatch = amount > 0;
    CountUpCash(challengeRevenue, amount, "+", true, {-1.175f, 0.08f});
}

// The cost is passed as a positive amount because the minus is put in front of it: 200 shows as
// -200. Spending releases no coins.
void PostMatch_Modal::SetRepairCost(std::int64_t cash) {
    CountUpCash(repairCostAmount, cash, "-", false, {});
}

void PostMatch_Modal::SetChallengePoints(int points) {
    if (!challengePoints)
        return;
    // A negative number brings its own minus, so only the others get a sign: -5 gives "-5 pts", 12
    // gives "+12 pts" and 0 gives "+0 pts".
    const std::string text = (points < 0 ? "" : "+") + std::to_string(points) + " pts";
    auto* label = challengePoints;
    Tweens::Value(0, static_cast<float>(points), COUNT_UP_SECONDS,
                  [label, text](float) { label->SetText(text); })
        .SetOwner(Owner())
        .SetTarget(&GetSceneObject());
}

void PostMatch_Modal::SetXP(const std::shared_ptr<PostMatch::TeamXP>& xp) {
    DebugLog::Log("SetXP");
    const std::string tag = SpriteHelper::GetSprite(RichTextSpriteType::XP_SYMBOL);
    if (!xp) {
        // No XP record for the own side: the XP area stays empty rather than claiming 0 XP.
        ShowPart(xpTexts, false);
        ShowPart(xpAdded, false);
        ShowPart(xpHeaderEP, false);
        return;
    }
    std::string breakdown;
    if (xp->breakdown)
        for (const auto& [name, amount] : *xp->breakdown)
            breakdown += name + ": " + std::to_string(amount) + " ";
    DebugLog::Log("BREAKDOWN: " + breakdown);
    _totalXP = xp->total_xp;
    const std::size_t lines = xp->breakdown ? xp->breakdown->size() : 0;
    // Lets the total start after the breakdown: three lines appear at 0, 1 and 2 times
    // XP_LINE_SECONDS, and the total begins at 3 times. Without a breakdown it starts at once.
    const float delay = static_cast<float>(lines) * XP_LINE_SECONDS;
    if (xpAdded) {
        auto* label = xpAdded;
        const int total = _totalXP;
        // A total of 0 is written directly, with no plus sign, count or particles.
        if (total != 0) {
            Tweens::Value(0, static_cast<float>(total), XP_TOTAL_SECONDS,
                          [label, tag](float v) { label->SetText("+" + N0(std::round(v)) + tag); })
                .SetDelay(delay)
                .OnComplete([label, total, tag] {
                    label->SetText("+" + std::to_string(total) + tag);
                    if (auto* effects = EffectManager::Instance())
                        if (auto* particles = effects->ShowEffect<EffectsXpParticle>(EffectType::XP_PARTICLE))
                            particles->Setup({-0.366f, -0.494f});
                })
                .SetOwner(Owner())
                .SetTarget(&GetSceneObject());
        } else {
            label->SetText(std::to_string(total) + tag);
        }
    }
    // Checked only here because the total above is shown even when there are no lines to list.
    if (!xp->breakdown || !xpTexts)
        return;
    auto* lineLabel = xpTexts;
    std::size_t k = 0;
    for (const auto& [name, amount] : *xp->breakdown) {
        // Both comeback bonuses share one translation; other names are used as translation keys
        // unchanged.
        const std::string term =
            name == "match_comeback_draw" || name == "match_comeback_win" ? "match_comeback" : name;
        // Built now and copied into the delayed call, which therefore does not depend on the XP
        // record still existing when it runs.
        const std::string line = std::to_string(amount) + " " + Tr("Matches/Postmatch/" + term) + " \n";
        Tweens::DelayedCall(
            static_cast<float>(k) * XP_LINE_SECONDS,
            [lineLabel, line] {
                // Appends to what the label already holds, so the rising delays are what keep the
                // lines in the order of the breakdown.
                lineLabel->SetText(lineLabel->GetText() + line);
                lineLabel->SetColor(UIColorPresets::GetColorF(ColorPresets::LIGHTER_GREY));
            },
            Owner())
            .SetTarget(&GetSceneObject());
        ++k;
    }
}

void PostMatch_Modal::SetStaffMessage(const std::string& message) {
    if (!staffText)
        return;
    // An empty or one-character message counts as no message and clears the label without starting
    // the revealer.
    if (message.size() <= 1) {
        staffText->SetText("");
        return;
    }
    // "firstwin" is the key the tutorial passes and has its own text; any other message names an
    // entry under Staff/Postmatch/.
    staffText->SetText(message == "firstwin" ? Tr("Matches/Postmatch/Tuttext1")
                                             : Tr("Staff/Postmatch/" + message));
    // Follows SetText because the revealer is handed the label with its new text in place.
    if (textRevealer)
        textRevealer->Setup(staffText, [] {});
}

// SetContent hides this panel, so the routine message has to be set after it to stay visible. A
// value that is not a number leaves the panel open with an empty amount.
void PostMatch_Modal::SetRoutineMessage(const Json& value) {
    ShowObject(routinePanel, true);
    if (!routineEarned)
        return;
    if (!value.is_number()) {
        routineEarned->SetText("");
        return;
    }
    routineEarned->SetText(
        "+" + platform::Localization::Instance().CurrentCulture().FormatNumber(value.get<double>(), "N2"));
}

// Shows the first player in list order whose attack is above 0, not the strongest one. Entries
// without a player or without a skillSum are passed over.
void PostMatch_Modal::SetPlayerModel(const std::vector<std::shared_ptr<MatchPlayer>>& players) {
    std::shared_ptr<MatchPlayer> dressed;
    for (const auto& player : players)
        if (player && player->skillSum && player->skillSum->attack > 0) {
            dressed = player;
            break;
        }
    if (!playerHolder)
        return;
    auto* object = dressed && PrefabResourceLoader::Load(PrefabResourceType::PLAYER_MODEL)
                       ? PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, playerHolder)
                       : nullptr;
    auto* model = object ? object->GetComponentInChildren<PlayerModel>(true) : nullptr;
    if (!model) {
        // Nobody to dress (or no model in this build): the summary shows without a player.
        if (object)
            object->SetActive(false);
        return;
    }
    object->GetTransform().SetLocalScale({270, 270, 270});
    UtilityFunctions::ChangeLayersRecursively(object, 8);
    // Held weakly because the pose comes later, when the model may already be gone.
    playerModel = model->WeakThis<PlayerModel>();
    model->SetPlayer3DCard(dressed, PlayerModel::ViewModes::FULL);
    // The pose follows 0.1 seconds after the model is dressed, and cancelling this modal's tweens
    // drops it.
    Tweens::DelayedCall(
        0.1f, [this] { SetPlayerPose(); }, Owner())
        .SetTarget(&GetSceneObject());
}

// Reads resultType when it runs, not when it was scheduled, and does nothing if the model no
// longer exists.
void PostMatch_Modal::SetPlayerPose() {
    auto* model = playerModel.Get();
    if (!model)
        return;
    model->StopPose();
    DebugLog::Log("VALUE: " + ResultName(resultType));
    switch (resultType) {
    case Result::DRAW:
        model->PlayerAnimPose("FP_celebration_01", false);
        break;
    case Result::LOSE:
        model->PlayerAnimPose("FP_dissapointment_01", false);
        break;
    case Result::WIN:
        model->PlayAnimationStateFromKeyFrame("FP_celebration_04", 45);
        break;
    }
}

// An error reply or one without is_claimed returns before anything is marked, so the next
// first-loss check can ask again.
void PostMatch_Modal::OnDataSuccess(const Json& reply) {
    if (JsonRead::Present(reply, "error"))
        return;
    const Json* data = JsonRead::Present(reply, "data");
    const Json* claimed = data ? JsonRead::Present(*data, "is_claimed") : nullptr;
    if (!claimed)
        return;
    const bool isClaimed = JsonRead::Flag(*claimed);
    // Marked before the claimed test, so either answer ends the question for later losses.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::MATCH_FIRST_LOSS);
    if (isClaimed)
        return;
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(Tr("Misc/Buttons/Okay"), Tr("Staff/Staff_modals/quor_firstloss"),
                            StaffType::CLUB_PRESIDENT, true);
    // Sent only for an unclaimed gift, and also when there is no feedback modal to announce it.
    APICallManager::Instance().PostSilent({{"type", FIRST_LOSS_GIFT}}, CLAIM_GIFT_CALL, nullptr, nullptr);
}

} // namespace Quorvela
