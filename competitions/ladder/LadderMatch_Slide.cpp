/*
 * Fetches the ladder with one request and turns the reply into the page. Awake prepares labels and
 * buttons and calls Load; OnDataSuccess keeps the reply's data in savedData and picks a panel, in
 * the order rewards, live match, daily maximum, opponents. While rewards are pending the ranks
 * stay hidden; once their count reaches zero, OnClaimSuccess moves on to SetStats and
 * SetChallengeClubInfo. Button callbacks are set in Awake and read the slide's state at tap time.
 * Claiming a reward or creating a match posts a request of its own, whose handler changes the page
 * or opens the match.
 */
#include "competitions/ladder/LadderMatch_Slide.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/FadeTween.h"
#include "ui/effects/EffectCreditsParticle.h"
#include "ui/effects/EffectManager.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/labels/Countdown.h"
#include "ui/labels/WholeSecondsCountdown.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <cmath>

namespace Quorvela {
namespace {

using platform::Json;

constexpr float kFadeSeconds = 0.2f;

// Show and SetText accept null, so a layout may leave out a holder or label and the code that
// fills it needs no check of its own.
void Show(platform::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// Works on its own copy and replaces the first occurrence only. A translation without the
// placeholder comes back unchanged.
std::string Replace(std::string text, std::string_view from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Half-way values go to the even neighbour, so a count over a gain of 0.5 steps ends where it should.
double RoundHalfToEven(double value) {
    // 2.5 has floor 2, which is even, and gives 2; 3.5 has floor 3 and gives 4. It holds below
    // zero too: -2.5 has floor -3, which is odd, and gives -2.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

void FadeIn(platform::FadeGroup* group, platform::Weak<void> owner, std::function<void()> done = {}) {
    // Without a fade group there is no tween to wait for, so the follow-up runs at once. Otherwise
    // SetStats would lose the gain animation in a layout without statsFade.
    if (!group) {
        if (done)
            done();
        return;
    }
    auto tween = FadeTween::To(group, 1, kFadeSeconds).SetEase(platform::Ease::InOutQuad).SetOwner(owner);
    if (done)
        tween.OnComplete(std::move(done));
}

// The value's text, numbers in their general form.
std::string ValueText(const Json& value) {
    // Numbers skip TextOf so that a rank sent as 7.0 reads "7", and one sent as 0.0 reads "0", the
    // text SetStats compares with.
    if (value.is_number())
        return LadderMatch_Slide::GeneralNumber(value.get<double>());
    return JsonRead::TextOf(value);
}

} // namespace

const std::array<LadderMatch_Slide::Scope, LadderMatch_Slide::SCOPES>& LadderMatch_Slide::Scopes() {
    // The position in this table is the index into rankHeaders, rankValues, claimButtons and
    // amountLabels, and LadderMatch_RanksLoader picks ranks by fixed index, so the order must
    // stay. The claimType strings are matched against the reply and also sent back in the claim
    // request.
    static const std::array<Scope, SCOPES> scopes{{
        {.rankKey = "global_rank", .header = "Clubs/Global", .claimType = "ladder_global"},
        {.rankKey = "region_rank", .header = "Clubs/Region", .claimType = "ladder_region"},
        {.rankKey = "franchise_rank", .header = "Clubs/Club", .claimType = "ladder_franchise"},
        {.rankKey = "division_rank", .header = "Misc/Stats/League Level", .claimType = "ladder_division"},
    }};
    return scopes;
}

std::string LadderMatch_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/Ladder Match");
}

std::string LadderMatch_Slide::GeneralNumber(double value) {
    // Narrowing to float drops the noise of double arithmetic: 0.30000000000000004 becomes the
    // float nearest 0.3, and to_chars writes the shortest text that reads back as that float,
    // "0.3". No locale is involved, so the decimal sign is a point.
    const float single = static_cast<float>(value);
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, single);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Shared by the first display and the counting animation, so the header keeps one form while its
// number changes.
std::string LadderMatch_Slide::HeaderText(int points) {
    return LocalizeHelper::Get("Tournaments/Ladder points") + ": " + std::to_string(points);
}

// Win always gets a plus sign, while draw gets one only when it is not negative: a win of 12
// starts "+12", a draw of -1.5 starts "-1.5" and a draw of 0 starts "+0". The localized points
// term follows directly, without a space.
LadderMatch_Slide::GainTexts LadderMatch_Slide::GainTextsOf(const Json& opponent) {
    GainTexts texts;
    const std::string term = LocalizeHelper::Get("Tournaments/points.abbr_pts");
    auto read = [&](const char* key) -> std::optional<float> {
        const Json* value = JsonRead::Present(opponent, key);
        if (!value)
            return std::nullopt;
        // A value of the wrong type is caught for its own key, so the other two gains still get
        // their texts.
        try {
            return JsonRead::As<float>(*value, key);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("a ladder gain could not be read: ") + failure.what());
            return std::nullopt;
        }
    };
    if (auto win = read("win"))
        texts.win = "+" + GeneralNumber(*win) + term;
    if (auto draw = read("draw"))
        texts.draw = (*draw < 0 ? "" : "+") + GeneralNumber(*draw) + term;
    // The server's loss value carries its own sign.
    if (auto loss = read("loss"))
        texts.loss = GeneralNumber(*loss) + term;
    return texts;
}

void LadderMatch_Slide::Awake() {
    // Both panels start invisible because FadeIn only animates towards full alpha; from any other
    // start there would be little or no fade to see.
    if (statsFade)
        statsFade->SetAlpha(0);
    if (challengeFade)
        challengeFade->SetAlpha(0);
    for (int i = 0; i < SCOPES; ++i) {
        SetText(rankHeaders[i], LocalizeHelper::Get(Scopes()[i].header));
        // The dash is the text for an unknown rank. SetStats leaves a label alone when the reply
        // lacks its key, so this is what stays on show.
        SetText(rankValues[i], "-");
    }
    SetText(timerText, "-");
    if (ShowMoreButton)
        ShowMoreButton->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"), [] {
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, true);
        });
    // Grey, but still tappable: a pending reward colours its button when the reply lists it.
    for (int i = 0; i < SCOPES; ++i) {
        if (!claimButtons[i])
            continue;
        // The callback takes its own copy of the type, since this string ends with the loop pass.
        const std::string type = Scopes()[i].claimType;
        claimButtons[i]->Setup(i == 0 ? "-" : LocalizeHelper::Get("Misc/Buttons/Claim"),
                               MainButtonColorPreset::GREY_DISABLED, [this, type] { ClaimReward(type); });
    }
    // The cards' buttons belong to this slide's subtree, which owns their callbacks.
    for (int i = 0; i < OPPONENT_CARDS; ++i) {
        if (!cards[i].challengeButton)
            continue;
        cards[i].challengeButton->Setup(
            LocalizeHelper::Get("Clubs/Challenge"), MainButtonColorPreset::ORANGE_IMPORTANT, [this, i] {
                // The first card doubles as the live match card. The test runs at tap time, so the
                // same callback opens the running match once liveMatchActive is set and sends a
                // challenge otherwise.
                if (i == 0 && liveMatchActive) {
                    if (auto* pages = PageManager::Instance())
                        pages->ShowPage(PageState::MATCHES_REDIRECT,
                                        PageOptions::GetInstance("matchId", liveMatchID), true);
                    return;
                }
                // The buttons exist before the reply arrives, and fewer than three opponents may
                // come. A tap on a card without a stored ID does nothing.
                if (i < static_cast<int>(opponentID.size()))
                    ChallengeOpponent(opponentID[i]);
            });
    }
    Load();
}

void LadderMatch_Slide::OnDisable() {
    // The countdown's callback writes to this slide's labels, so it ends when the slide is
    // disabled; a later reply with "ends_in" starts a new one.
    countdownTask_.Stop();
}

void LadderMatch_Slide::Load() {
    // The overlay stays up until the reply is handled: each return path of OnDataSuccess hides it,
    // the normal one through SetStats.
    ShowLoadingOverlay();
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_CALL,
        APICallManager::SuccessCallback(WeakThis<LadderMatch_Slide>(),
                                        [this](const Json& r) { OnDataSuccess(r); }),
        nullptr);
}

void LadderMatch_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (data && data->is_object()) {
        // A season update comes before the error check and replaces the rest of the page: nothing
        // is saved, no countdown starts and the notice is shown alone.
        if (const Json* update = JsonRead::Present(*data, "season_update");
            update && JsonRead::Flag(*update)) {
            Show(seasonUpdateHolder, true);
            HideLoadingOverlay();
            return;
        }
    }
    if (JsonRead::Present(reply, "error") || !data || !data->is_object()) {
        HideLoadingOverlay();
        return;
    }
    savedData = *data;
    int rating = 0;
    try {
        if (const Json* list = JsonRead::Present(savedData, "opponents"); list && list->is_array()) {
            for (const auto& element : *list) {
                // Empty elements and those without a club are passed over, so numberOfChallenges
                // counts the clubs that were read and not the length of the list.
                if (!JsonRead::HasContent(element))
                    continue;
                const Json* club = JsonRead::Present(element, "club");
                if (!club)
                    continue;
                ++numberOfChallenges;
                challengeClub.push_back(Club::ClubFromToken(*club));
            }
        }
        FieldInRange(JsonRead::View(savedData), "rating", rating, -kMostCount, kMostCount);
        std::int64_t endsIn = 0;
        // The timer holder is shown only when the reply has an end time; without the field no
        // countdown starts.
        if (JsonRead::Field(savedData, "ends_in", endsIn)) {
            timerValue = endsIn;
            Show(timerHolder, true);
            if (countDownLabel) {
                countDownLabel->LeadingZeroExceptOnDays = true;
                countDownLabel->SetSplitterText("d ", ":", ":", "");
            }
            // The old task has to stop first, because two running tasks would both lower
            // timerValue and the time would run too fast.
            countdownTask_.Stop();
            countdownTask_ =
                StartTask(WholeSecondsCountdown::Run(timerValue, [this] { UpdateCountDownTimer(); }));
        }
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("the ladder could not be read: ") + failure.what());
        HideLoadingOverlay();
        return;
    }
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    // The option is present only when the page was opened with a gain from a match; its presence,
    // not its value, decides whether SetStats goes on to the animation, so a gain of 0 is animated
    // as well.
    if (options && options->Has(OPTS_LADDER_POINTS_GAINED)) {
        ladderGains = options->GetInt(OPTS_LADDER_POINTS_GAINED, 0, -kMostCount, kMostCount);
        redirectFromMatch = true;
        // The reply's rating already includes the match, so the header starts from the value
        // before it. With a rating of 120 and a gain of 15 it starts at 105 and counts up to 120;
        // with a loss of 8, a gain of -8, it starts at 128 and counts down to 120.
        ladderPoints = rating - ladderGains;
    } else {
        ladderPoints = rating;
    }
    SetText(ladderHeader, HeaderText(ladderPoints));

    if (const Json* rewards = JsonRead::Present(savedData, "rewards");
        rewards && rewards->is_array() && !rewards->empty()) {
        // Pending rewards end the setup here: the live match, the daily maximum and the opponents
        // are not looked at, and SetStats waits until OnClaimSuccess has counted the rewards down.
        numberOfRewards = static_cast<int>(rewards->size());
        SetClaimValues();
        HideLoadingOverlay();
        return;
    }
    const Json* live = JsonRead::Present(savedData, "live_match");
    const Json* liveClub = live && JsonRead::HasContent(*live) ? JsonRead::Present(*live, "club") : nullptr;
    if (liveClub) {
        liveMatchData = *live;
        try {
            liveMatchClub = Club::ClubFromToken(*liveClub);
        } catch (const std::exception& failure) {
            platform::Log::Error(std::string("the live ladder match could not be read: ") + failure.what());
        }
        if (liveMatchClub) {
            liveMatchActive = true;
            ShowLiveMatchInfo(*liveMatchClub);
        }
    } else if (const Json* maximum = JsonRead::Present(savedData, "ladder_max_reached")) {
        ShowDailyMaximum(*maximum);
    } else {
        SetChallengeClubInfo(numberOfChallenges);
    }
    SetStats();
}

// Reached both from the first reply and from a refused challenge, so it hides the cards itself, as
// they may already be on screen in the second case.
void LadderMatch_Slide::ShowDailyMaximum(const Json& value) {
    Show(challengeHolder, false);
    Show(challengeBlockHolder, true);
    SetText(challengeBlockLabel,
            Replace(LocalizeHelper::Get("Tournaments/ladder_dailymax"), "[amount]", ValueText(value)));
}

// Gives -1 for a type outside the table. Callers must test for that before using the result as an
// array index.
int LadderMatch_Slide::ScopeOfType(const std::string& type) const {
    for (int i = 0; i < SCOPES; ++i)
        if (type == Scopes()[i].claimType)
            return i;
    return -1;
}

// Takes amounts from savedData, so OnDataSuccess has to store the reply first. An entry with type
// "ladder_region" and an amount of 50 maps to scope 1 and writes "50" and the currency sprite to
// amountLabels[1]. Entries of an unknown type are skipped, and scopes without an entry keep the
// grey button from Awake.
void LadderMatch_Slide::SetClaimValues() {
    if (const Json* rewards = JsonRead::Present(savedData, "rewards"); rewards && rewards->is_array()) {
        for (const auto& reward : *rewards) {
            if (!reward.is_object())
                continue;
            const Json* type = JsonRead::Present(reward, "type");
            const int scope = type ? ScopeOfType(JsonRead::TextOf(*type)) : -1;
            if (scope < 0)
                continue;
            const Json* inner = JsonRead::Present(reward, "reward");
            const Json* amount = inner ? JsonRead::Present(*inner, "amount") : nullptr;
            SetText(amountLabels[scope],
                    (amount ? ValueText(*amount) : std::string()) +
                        SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE));
            // Only the look changes here; the callback set in Awake stays in place.
            if (auto* button = claimButtons[scope] ? claimButtons[scope]->PlacedPrefab() : nullptr) {
                button->UpdateLabel(LocalizeHelper::Get("Misc/Buttons/Claim"));
                button->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
            }
        }
    }
    ShowClaim();
}

void LadderMatch_Slide::ShowClaim() {
    Show(challengeHolder, false);
    Show(statsHolder, false);
    Show(claimHolder, true);
}

// Serves opponents and the live match alike: gains is the object holding the "win", "draw" and
// "loss" keys, either an element of the opponents list or the live match itself.
void LadderMatch_Slide::FillCard(OpponentCard& card, const Club& club, const Json& gains) {
    Show(card.card, true);
    // Club and manager names are other players' text.
    SetText(card.clubName, platform::RichText::Escape(club.NameMed()));
    SetText(card.managerName, platform::RichText::Escape(club.ManagerName));
    if (card.logoFrame)
        card.logoFrame->Setup(club.FranchiseID, false);
    // A club may come without strengths. A default ClubStrength then stands in, so the four
    // circles can be set up without further checks.
    const Club::ClubStrength strengths = club.Strengths ? *club.Strengths : Club::ClubStrength{};
    auto circle = [](PPSkillCircle* placer, SkillCircleType type, int value) {
        if (placer)
            placer->Setup(type, value, true);
    };
    circle(card.keeperCircle, SkillCircleType::CLUB_GOALKEEPER, strengths.Goalkeeping);
    circle(card.defenseCircle, SkillCircleType::CLUB_DEFENSE, strengths.Defending);
    circle(card.midCircle, SkillCircleType::CLUB_MIDFIELD, strengths.Midfielding);
    circle(card.attackCircle, SkillCircleType::CLUB_ATTACK, strengths.Attacking);
    // A gain that is missing or could not be read leaves its label as it was.
    const GainTexts texts = GainTextsOf(gains);
    if (texts.win)
        SetText(card.winGain, *texts.win);
    if (texts.draw)
        SetText(card.drawGain, *texts.draw);
    if (texts.loss)
        SetText(card.lossGain, *texts.loss);
    if (card.leagueLevelBadge)
        card.leagueLevelBadge->Setup(club.LeagueType, club.league_division, false);
}

// The number of cards filled is the smallest of amount, the three cards and the clubs read: five
// opponents fill three cards, two opponents fill two. Also called after the last claim, which is
// why it hides the claim panel.
void LadderMatch_Slide::SetChallengeClubInfo(int amount) {
    Show(claimHolder, false);
    Show(challengeHolder, true);
    // The layout group is off while the cards are switched on and filled, and goes back on once
    // they are complete.
    if (cardsLayout)
        cardsLayout->SetEnabled(false);
    const Json* list = JsonRead::Present(savedData, "opponents");
    // The layout has three cards: further opponents are not shown.
    const int shown = std::min({amount, OPPONENT_CARDS, static_cast<int>(challengeClub.size())});
    int element = 0;
    for (int i = 0; i < shown; ++i) {
        // The clubs were read from the non-empty elements, in order.
        const Json* gains = nullptr;
        if (list && list->is_array()) {
            while (element < static_cast<int>(list->size()) && !JsonRead::HasContent((*list)[element]))
                ++element;
            if (element < static_cast<int>(list->size()))
                gains = &(*list)[element++];
        }
        const Club& club = *challengeClub[i];
        FillCard(cards[i], club, gains ? *gains : Json::object());
        // The button of card i looks up opponentID[i], so IDs have to be stored in the order of
        // the cards.
        opponentID.push_back(club.ID);
    }
    if (cardsLayout)
        cardsLayout->SetEnabled(true);
    FadeIn(challengeFade, WeakThis<LadderMatch_Slide>());
}

void LadderMatch_Slide::ShowLiveMatchInfo(const Club& club) {
    Show(challengeHolder, true);
    if (cardsLayout)
        cardsLayout->SetEnabled(false);
    // A running match needs one card, so the other two are hidden.
    for (int i = 0; i < OPPONENT_CARDS; ++i)
        Show(cards[i].card, i == 0);
    auto& card = cards[0];
    // Only the label is changed. The tap leads to the match because OnDataSuccess sets
    // liveMatchActive before it calls this method.
    if (auto* button = card.challengeButton ? card.challengeButton->PlacedPrefab() : nullptr)
        button->UpdateLabel(LocalizeHelper::Get("Matches/NextMatch/Watch"));
    FillCard(card, club, liveMatchData);
    try {
        JsonRead::Field(liveMatchData, "match_id", liveMatchID);
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("the live ladder match has no readable id: ") + failure.what());
    }
    if (cardsLayout)
        cardsLayout->SetEnabled(true);
    FadeIn(challengeFade, WeakThis<LadderMatch_Slide>());
}

// Comes last in OnDataSuccess, because it also lifts the loading overlay and by then the panel
// below the ranks has been chosen.
void LadderMatch_Slide::SetStats() {
    Show(statsHolder, true);
    Show(claimHolder, false);
    for (int i = 0; i < SCOPES; ++i) {
        const Json* rank = JsonRead::Present(savedData, Scopes()[i].rankKey);
        if (!rank)
            continue;
        const std::string text = ValueText(*rank);
        // A rank of 0 means there is none and is shown like a missing one.
        SetText(rankValues[i], text == "0" ? "-" : text);
    }
    HideLoadingOverlay();
    // The gain animation waits for the fade to finish, so it does not play over a header that is
    // still fading in.
    FadeIn(statsFade, WeakThis<LadderMatch_Slide>(), [this] {
        if (redirectFromMatch)
            AnimateLadderGainPoints();
    });
}

// Runs on one timeline: the gain label springs up during the first 0.4 seconds, the header counts
// from 0.4 to 0.9 seconds, and the label fades from 2.5 to 3.1 seconds. Without a gain label the
// header does not count either and keeps the points from before the match.
void LadderMatch_Slide::AnimateLadderGainPoints() {
    if (!ladderGainsLabel)
        return;
    auto* label = &ladderGainsLabel->GetSceneObject();
    label->SetActive(true);
    // Scaled to nothing before the text and position are set, so the label grows from zero in its
    // final place.
    label->GetTransform().SetLocalScale({0, 0, 0});
    // Zero and losses are red. A negative number brings its own minus sign, so only the green
    // branch adds a sign.
    if (ladderGains < 1) {
        ladderGainsLabel->SetColor(UIColorPresets::GetColorF(ColorPresets::RED));
        ladderGainsLabel->SetText(std::to_string(ladderGains));
    } else {
        ladderGainsLabel->SetColor(UIColorPresets::GetColorF(ColorPresets::GREEN));
        ladderGainsLabel->SetText("+" + std::to_string(ladderGains));
    }
    const float headerY = ladderHeader ? ladderHeader->GetSceneObject().GetTransform().LocalPosition().y : 0;
    // Measured after the gain text is set, because the preferred width depends on it. For a header
    // centred on x = 0, half its width reaches its right edge: a header 200 wide and a gain label
    // 40 wide give x = 100 + 40 = 140.
    const float x =
        (ladderHeader ? ladderHeader->PreferredWidth() / 2 : 0) + ladderGainsLabel->PreferredWidth();
    label->GetTransform().SetLocalPosition({x, headerY, 0});
    const auto owner = WeakThis<LadderMatch_Slide>();
    platform::Tweens::Scale(label, 1.0f, 0.4f).SetEase(platform::Ease::OutElastic).SetOwner(owner);
    if (ladderGainsFade)
        FadeTween::To(ladderGainsFade, 0, 0.6f).SetDelay(2.5f).SetOwner(owner);
    const int from = ladderPoints;
    // The tween passes fractions, which are rounded before the cast to int: 112.5 is shown as 112.
    // ladderPoints itself stays at the value from before the match.
    platform::Tweens::Value(
        static_cast<float>(from), static_cast<float>(from + ladderGains), 0.5f,
        [this](float value) { SetText(ladderHeader, HeaderText(static_cast<int>(RoundHalfToEven(value)))); })
        .SetDelay(0.4f)
        .SetOwner(owner);
}

void LadderMatch_Slide::ChallengeOpponent(std::int64_t id) {
    APICallManager::Instance()
        .AfterLostReply({WeakThis<LadderMatch_Slide>(), [this] { Load(); }})
        .Post(platform::HttpFields{{"opponent_id", std::to_string(id)}}, CREATE_CALL,
              APICallManager::SuccessCallback(WeakThis<LadderMatch_Slide>(),
                                              [this](const Json& r) { OnChallengeSuccess(r); }),
              nullptr);
}

void LadderMatch_Slide::OnChallengeSuccess(const Json& reply) {
    // An error that carries "ladder_max_reached" swaps the cards for the notice. Other errors
    // leave the page as it is, so another opponent can be tried.
    if (const Json* error = JsonRead::Present(reply, "error")) {
        if (error->is_object())
            if (const Json* maximum = JsonRead::Present(*error, "ladder_max_reached"))
                ShowDailyMaximum(*maximum);
        return;
    }
    const Json* data = JsonRead::Present(reply, "data");
    const Json* id = data && data->is_object() ? JsonRead::Present(*data, "match_id") : nullptr;
    if (!id)
        return;
    std::int64_t matchId = 0;
    // An unreadable id is logged and the player stays on the ladder, as there is no match page to
    // open without one.
    try {
        matchId = JsonRead::As<std::int64_t>(*id, "match_id");
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("the ladder match has no readable id: ") + failure.what());
        return;
    }
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", matchId), true);
}

void LadderMatch_Slide::ClaimReward(const std::string& type) {
    claimedType = type;
    // The reply greys the scope it was sent for, whatever was tapped meanwhile.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<LadderMatch_Slide>(), [this] { Load(); }})
        .Post(platform::HttpFields{{"type", type}}, CLAIM_CALL,
              APICallManager::SuccessCallback(WeakThis<LadderMatch_Slide>(),
                                              [this, type](const Json& r) { OnClaimSuccess(type, r); }),
              nullptr);
}

void LadderMatch_Slide::OnClaimSuccess(const std::string& type, const Json& reply) {
    // A refused claim changes neither the button nor the count, so it can be tried again.
    if (JsonRead::Present(reply, "error"))
        return;
    DisableClaimButton(type);
    --numberOfRewards;
    // With two rewards the first claim takes the count from 2 to 1 and the claim panel stays; the
    // second takes it to 0 and brings up the ranks and the opponents.
    if (numberOfRewards <= 0) {
        SetStats();
        SetChallengeClubInfo(numberOfChallenges);
    }
    SpawnCoinParticles(type);
}

void LadderMatch_Slide::DisableClaimButton(const std::string& type) {
    const int scope = ScopeOfType(type);
    auto* button = scope >= 0 && claimButtons[scope] ? claimButtons[scope]->PlacedPrefab() : nullptr;
    if (!button)
        return;
    // The grey preset alone does not block taps, as the buttons set up in Awake show, so the
    // button is also made non-interactive to prevent a second claim.
    button->SetIsInteractable(false);
    button->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
    button->UpdateLabel(LocalizeHelper::Get("Misc/Claimed"));
}

void LadderMatch_Slide::SpawnCoinParticles(const std::string& type) {
    const int scope = ScopeOfType(type);
    auto* effects = EffectManager::Instance();
    if (scope < 0 || !claimButtons[scope] || !effects)
        return;
    // The particles start at the claimed button's own position; the effect takes x and y only, so
    // the depth is dropped.
    const platform::Vec3 at = claimButtons[scope]->GetSceneObject().GetTransform().Position();
    if (auto* particles = effects->ShowEffect<EffectCreditsParticle>(EffectType::CREDITS_PARTICLE))
        particles->Setup({at.x, at.y});
}

void LadderMatch_Slide::UpdateCountDownTimer() {
    // The text is written before the value is lowered, so the first call shows the full time. With
    // 2 seconds left the calls show 2, 1 and 0, and later calls stay at 0.
    const std::string time = WholeSecondsCountdown::Text(countDownLabel, timerValue);
    SetText(timerText, Replace(LocalizeHelper::Get("Tournaments/Tournament ends in"), "[countdown]",
                               "<color=orange>" + time + "</color=orange>"));
    // The season's end stops the count: no negative times.
    if (timerValue > 0)
        --timerValue;
}

} // namespace Quorvela
