/*
 * Shows how the club's last season went in league, cup and Champions League, with a board comment,
 * the login count and a reward to claim. The template builds three equal panels and the sprites,
 * OnEnable sets the fixed texts, and Set fills in the server's data. Set needs the built fields
 * and keeps a copy of the data, from which Claim later takes the rewards. Values that are missing
 * or of the wrong type are tolerated throughout: they leave a label as it is or fall back to a
 * default.
 */
#include "competitions/modals/SeasonEvaluation_Modal.h"

#include "core/JsonRead.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <optional>

namespace Quorvela {
namespace {

using platform::Json;
using platform::SceneObject;

const platform::Color kDark{0.15f, 0.18f, 0.25f, 1};

std::string Tr(const char* term) {
    return LocalizeHelper::Get(term);
}

// The comparison is case sensitive, so "Win" does not contain "win".
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A value of at most two characters is a number; nullopt when it does not read as one.
std::optional<int> ShortNumber(const std::string& text) {
    // The length limit separates places such as "12" from words: the shortest word looked for,
    // "win" or "dnq", has three characters.
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "7" gives 7, but "7a" stops at the letter and gives nullopt.
    if (failure != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Yields an empty string when object is no JSON object or the key is not present; ShortNumber then
// rejects that.
std::string TextAt(const Json& object, const char* key) {
    const Json* value = object.is_object() ? JsonRead::Present(object, key) : nullptr;
    return value ? JsonRead::TextOf(*value) : "";
}

// Reads the "image" number that selects a panel's sprite. A null pointer, empty content, a missing
// key or an unreadable value gives 0, which Set maps to the standard sprite.
int Code(const Json* object) {
    if (!object || !JsonRead::HasContent(*object) || !object->is_object())
        return 0;
    const Json* image = JsonRead::Present(*object, "image");
    if (!image)
        return 0;
    try {
        return JsonRead::As<int>(*image);
    } catch (const std::exception&) {
        return 0;
    }
}

platform::SpritePtr Badge(platform::Color colour) {
    return TemplateBlocks::Tinted(ShapeSprites::Circle(160, true), colour);
}

platform::Text* Caption(SceneObject* parent, const std::string& name, platform::Vec2 size, float font,
                        platform::Vec2 at) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, at);
    text->SetColor(kDark);
    return text;
}

// Carries the parts of one panel from MakePanel to the template, which copies them into the
// modal's separate fields. It owns nothing; the objects belong to the scene tree.
struct Panel {
    SceneObject* object;
    platform::Text* header;
    platform::Text* position;
    platform::Image* image;
};

// The panels are 280 wide and placed at x = -290, 0 and 290, which leaves gaps of 10 and spans
// -430 to 430 within the 900 wide modal.
Panel MakePanel(SceneObject* parent, const std::string& name, float x) {
    auto* object = &TemplateBlocks::Child(parent, name, {280, 360}, {x, 260})->GetSceneObject();
    Panel panel{object, Caption(object, "labelHeader", {270, 50}, 28, {0, 150}), nullptr, nullptr};
    panel.image = TemplateBlocks::Picture(object, "image", {160, 160}, ShapeSprites::Circle(160, true));
    panel.position = Caption(object, "labelPosition", {270, 60}, 30, {0, -130});
    return panel;
}

} // namespace

void SeasonEvaluation_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "SeasonEvaluation_Modal", {900, 1200});
        auto* object = &root->GetSceneObject();
        auto* modal = object->AddComponent<SeasonEvaluation_Modal>();
        modal->modalType = ModalType::SEASON_EVALUATION;
        TemplateBlocks::Picture(object, "background", {900, 1200}, ShapeSprites::RoundedRect(900, 1200, 40),
                                {0.95f, 0.96f, 0.98f, 1});
        modal->labelModalHeader = Caption(object, "labelModalHeader", {800, 80}, 44, {0, 520});
        const Panel league = MakePanel(object, "objLeague", -290);
        const Panel cup = MakePanel(object, "objCup", 0);
        const Panel cl = MakePanel(object, "objChampionsLeague", 290);
        modal->objLeague = league.object;
        modal->labelLeagueHeader = league.header;
        modal->labelLeaguePosition = league.position;
        modal->imageLeague = league.image;
        modal->objCup = cup.object;
        modal->labelCupHeader = cup.header;
        modal->labelCupPosition = cup.position;
        modal->imageCup = cup.image;
        modal->objChampionsLeague = cl.object;
        modal->labelChampionsLeagueHeader = cl.header;
        modal->labelChampionsLeaguePosition = cl.position;
        modal->imageChampionsLeague = cl.image;
        modal->leaguePlacementnSprite = Badge({0.45f, 0.55f, 0.75f, 1});
        modal->LeaguePromotionSprite = Badge({0.3f, 0.75f, 0.4f, 1});
        modal->LeagueWinSprite = Badge({0.95f, 0.76f, 0.2f, 1});
        modal->cupStandardnSprite = Badge({0.55f, 0.6f, 0.7f, 1});
        modal->cupWinnerSprite = Badge({0.95f, 0.76f, 0.2f, 1});
        modal->CLStandardnSprite = Badge({0.35f, 0.4f, 0.7f, 1});
        modal->CLWinnerSprite = Badge({0.95f, 0.76f, 0.2f, 1});
        modal->labelStaffMessage = Caption(object, "labelStaffMessage", {800, 160}, 30, {0, -10});
        modal->labelProgressBarHeaderText =
            Caption(object, "labelProgressBarHeaderText", {800, 50}, 28, {0, -140});
        TemplateBlocks::Picture(object, "progressBarBackground", {PROGRESS_BAR_WIDTH, 36},
                                ShapeSprites::Plain(), {0.8f, 0.82f, 0.86f, 1}, {0, -200});
        auto* fill = TemplateBlocks::Picture(object, "progressBarFill", {PROGRESS_BAR_WIDTH, 36},
                                             ShapeSprites::Plain(), {0.3f, 0.7f, 0.4f, 1},
                                             {-PROGRESS_BAR_WIDTH / 2, -200});
        // The pivot on the left edge, together with the position at minus half the bar width,
        // fixes the fill's start to the background's left end, so a change of width grows it to
        // the right. It starts at width 0 and stays empty until Set finds a login count.
        modal->progressBarFill = fill->GetSceneObject().GetComponent<platform::RectTransform>();
        modal->progressBarFill->SetPivot({0, 0.5f});
        modal->progressBarFill->SetSizeDelta({0, 36});
        modal->labelProgressBarText = Caption(object, "labelProgressBarText", {300, 50}, 28, {0, -250});
        modal->labelRewardInfo = Caption(object, "labelRewardInfo", {800, 50}, 28, {0, -320});
        modal->labelReward = Caption(object, "labelReward", {800, 50}, 34, {0, -370});
        modal->buttonClaim = TemplateBlocks::Child(object, "buttonClaim", {500, 130}, {0, -480})
                                 ->GetSceneObject()
                                 .AddComponent<PPMainButton>();
        // Last, so that OnEnable finds the labels it writes to.
        object->SetActive(true);
        return object;
    });
}

void SeasonEvaluation_Modal::OnEnable() {
    labelLeagueHeader->SetText(Tr("Tournaments/TourneyNames/League"));
    labelCupHeader->SetText(Tr("Tournaments/TourneyNames/Cup"));
    labelChampionsLeagueHeader->SetText(Tr("Tournaments/TourneyNames/Champions League"));
    labelModalHeader->SetText(Tr("Game/Season evaluation"));
    labelRewardInfo->SetText(Tr("Game/Based on performance"));
    labelReward->SetText(Tr("Game/Season reward"));
}

// Numbers count back from the final: 1 is the winner, 2 the runner-up, 6 the round of 32. From 7
// on the early rounds are named forwards as 11 minus the number, so 7 is round 4 and 9 is round 2.
// Everything else, including 10 and 0, becomes round 1.
std::string SeasonEvaluation_Modal::CupRoundName(int number) {
    const std::string round = Tr("Tournaments/RoundNames/Round");
    switch (number) {
    case 1:
        return Tr("Matches/NextMatch/Winner");
    case 2:
        return Tr("Matches/NextMatch/RunnerUp");
    case 3:
        return Tr("Tournaments/RoundNames/SemiFinal");
    case 4:
        return Tr("Tournaments/RoundNames/QuarterFinal");
    case 5:
        return Tr("Tournaments/RoundNames/Roundof16");
    case 6:
        return Tr("Tournaments/RoundNames/Roundof32");
    case 7:
        return round + " 4";
    case 8:
        return round + " 3";
    case 9:
        return round + " 2";
    default:
        return round + " 1";
    }
}

// Agrees with the cup up to 5. Beyond that there are no earlier knock-out rounds, so 6 and all
// other numbers mean the group stage.
std::string SeasonEvaluation_Modal::ChampionsLeagueRoundName(int number) {
    switch (number) {
    case 1:
        return Tr("Matches/NextMatch/Winner");
    case 2:
        return Tr("Matches/NextMatch/RunnerUp");
    case 3:
        return Tr("Tournaments/RoundNames/SemiFinal");
    case 4:
        return Tr("Tournaments/RoundNames/QuarterFinal");
    case 5:
        return Tr("Tournaments/RoundNames/Roundof16");
    default:
        return Tr("Tournaments/RoundNames/Group Stage");
    }
}

// Comments 2 and 3 share one text. The default covers 4 and also 0, which Set passes when the
// board comment is missing or unreadable.
const char* SeasonEvaluation_Modal::BoardCommentTerm(int comment) {
    switch (comment) {
    case 1:
        return "Staff/Seasonevaluation/v1";
    case 2:
    case 3:
        return "Staff/Seasonevaluation/v2andv3";
    case 5:
        return "Staff/Seasonevaluation/v5";
    case 6:
        return "Staff/Seasonevaluation/v6";
    case 7:
        return "Staff/Seasonevaluation/v7";
    default:
        return "Staff/Seasonevaluation/v4";
    }
}

// Later steps overwrite earlier ones: the word or number in "text" comes first, then
// "round_number" if present. A text of "3" shows "#3", and a text that is neither a known word nor
// a short number leaves the label unchanged.
void SeasonEvaluation_Modal::SetLeague(const Json& league) {
    if (!league.is_object())
        return;
    if (JsonRead::Present(league, "text")) {
        const std::string text = TextAt(league, "text");
        if (Contains(text, "win"))
            labelLeaguePosition->SetText(Tr("Matches/NextMatch/Winner"));
        else if (Contains(text, "promotion"))
            labelLeaguePosition->SetText(Tr("Help/Advice/league10"));
        if (const auto number = ShortNumber(text))
            labelLeaguePosition->SetText("#" + std::to_string(*number));
    }
    if (JsonRead::Present(league, "round_number"))
        labelLeaguePosition->SetText("#" + TextAt(league, "round_number"));
}

// Cup and Champions League share this parsing and differ only in roundName: 6 is the round of 32
// in one and the group stage in the other.
void SeasonEvaluation_Modal::SetKnockOut(const Json& round, platform::Text* label,
                                         std::string (*roundName)(int)) {
    if (!round.is_object() || !JsonRead::HasContent(round))
        return;
    // Neither key: nothing to show, the label stays.
    if (!JsonRead::Present(round, "round_number") && !JsonRead::Present(round, "text"))
        return;
    const std::string value =
        JsonRead::Present(round, "round_number") ? TextAt(round, "round_number") : TextAt(round, "text");
    // Starts as the raw value, so that a longer one such as "runner_up" skips the number step and
    // goes straight to the word tests below.
    std::string searched = value;
    if (value.size() <= 2) {
        // A short value that is no number leaves the label.
        const auto number = ShortNumber(value);
        if (!number)
            return;
        searched = roundName(*number);
        label->SetText(searched);
    }
    if (Contains(searched, "win"))
        label->SetText(Tr("Matches/NextMatch/Winner"));
    else if (Contains(searched, "runner"))
        label->SetText(Tr("Matches/NextMatch/RunnerUp"));
    else if (Contains(searched, "dnq"))
        label->SetText(Tr("Matches/NextMatch/NotQualified_CL"));
}

void SeasonEvaluation_Modal::Set(const Json& data) {
    // Kept for Claim, which runs on a later tap, when the caller's data may be gone.
    data_ = data;
    const Json* status = data.is_object() ? JsonRead::Present(data, "tournament_status") : nullptr;
    if (status && status->is_object()) {
        const Json* league = JsonRead::Present(*status, "league");
        const Json* cup = JsonRead::Present(*status, "cup");
        const Json* cl = JsonRead::Present(*status, "cl");
        const int leagueCode = Code(league), cupCode = Code(cup), clCode = Code(cl);
        if (league)
            SetLeague(*league);
        if (cup)
            SetKnockOut(*cup, labelCupPosition, &CupRoundName);
        if (cl)
            SetKnockOut(*cl, labelChampionsLeaguePosition, &ChampionsLeagueRoundName);
        // Runs after SetLeague on purpose: for code 2 the promotion text replaces the place that
        // SetLeague wrote. Code 3 changes only the sprite.
        if (leagueCode == 3) {
            imageLeague->SetSprite(LeagueWinSprite);
        } else if (leagueCode == 2) {
            imageLeague->SetSprite(LeaguePromotionSprite);
            labelLeaguePosition->SetText(Tr("Help/Advice/league10"));
        } else {
            imageLeague->SetSprite(leaguePlacementnSprite);
        }
        // The winner's code is 2 here, while in the league 2 means promotion and 3 the win.
        imageCup->SetSprite(cupCode == 2 ? cupWinnerSprite : cupStandardnSprite);
        imageChampionsLeague->SetSprite(clCode == 2 ? CLWinnerSprite : CLStandardnSprite);
    }
    int comment = 0;
    if (const Json* board = data.is_object() ? JsonRead::Present(data, "board_comment") : nullptr) {
        try {
            comment = JsonRead::As<int>(*board);
        } catch (const std::exception&) {
            comment = 0;
        }
    }
    labelStaffMessage->SetText(Tr(BoardCommentTerm(comment)));
    if (const Json* logins = data.is_object() ? JsonRead::Present(data, "unique_daily_logins") : nullptr) {
        try {
            // The conversion is what can throw, and it comes before both updates, so bar and text
            // change together or not at all. The text drops a fraction: 7.5 reads "7 / 14".
            const float days = JsonRead::As<float>(*logins);
            FillProgressBar(days);
            labelProgressBarText->SetText(std::to_string(static_cast<int>(days)) + " / 14");
        } catch (const std::exception&) {
            // A count that is no number keeps the bar and its text as they are.
        }
    }
    labelProgressBarHeaderText->SetText(Tr("Game/Unique days with login last season"));
    // The modal owns its button, which owns the callback.
    buttonClaim->Setup(Tr("Game/Claim") + "!", MainButtonColorPreset::ORANGE_IMPORTANT, [this] { Claim(); });
    PopStaffModal();
}

// The width is the share of LOGIN_DAYS reached, so half of those days fill half the bar. Only x
// changes; the height set by the template is kept.
void SeasonEvaluation_Modal::FillProgressBar(float dailyLogins) {
    auto size = progressBarFill->SizeDelta();
    size.x = dailyLogins / LOGIN_DAYS * PROGRESS_BAR_WIDTH;
    progressBarFill->SetSizeDelta(size);
}

void SeasonEvaluation_Modal::PopStaffModal() {
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(Tr("Misc/Buttons/Thanks"),
                            Tr("Staff/Staff_modals/Welcome to the new season, boss"), StaffType::SECRETARY,
                            true);
}

void SeasonEvaluation_Modal::Claim() {
    // Without rewards in the data, an empty array is passed on and the claim still goes ahead.
    const Json* rewards = data_.is_object() ? JsonRead::Member(data_, "rewards") : nullptr;
    // Copied before the reward modal opens, because that call replaces this modal and its members
    // are not read afterwards.
    const auto after = OnAfterHideThis;
    ModalHelper::PopRewardsModal(rewards ? *rewards : Json::array());
    // The reward modal replaced this one; its hide runs the opener's action.
    auto* modals = ModalManager::Instance();
    // The action is attached only if a reward modal really is the current one. Otherwise it would
    // run when some unrelated modal is hidden.
    if (after && modals && modals->CurrentModal() &&
        modals->CurrentModal()->modalType == ModalType::REWARD_CHESTS)
        modals->OnHide = after;
}

// Runs the opener's action directly, without the detour over the reward modal that Claim takes; an
// unset action is skipped.
void SeasonEvaluation_Modal::ActionAfter() {
    if (OnAfterHideThis)
        OnAfterHideThis();
}

} // namespace Quorvela
