/*
 * Shows the facts of a match on one slide: type and stadium, league badges, and each side's
 * tactics and squad strength. Build creates the layout, and OnData binds it to a controller, fills
 * the fixed texts and subscribes to the two end events. Both events lead back to
 * UpdateMatchTacticsText, which reads the clubs afresh through the weak controller reference.
 */
#include "match/page/MatchInfo_Slide.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "match/controller/MatchController.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

using Position = MatchPlayer::FieldPositions;

} // namespace

MatchInfo_Slide* MatchInfo_Slide::Build(platform::SceneObject* parent) {
    auto* root = platform::RectTransform::Create("MatchInfo_Slide", parent);
    root->Stretch();
    auto* object = &root->GetSceneObject();
    // Inactive while the parts are created, and switched on once the slide's fields point at them.
    object->SetActive(false);
    object->AddComponent<platform::FadeGroup>();
    auto* slide = object->AddComponent<MatchInfo_Slide>();
    auto* holder = &TemplateBlocks::Child(object, "holderContent", {1000, 900}, {0, 0})->GetSceneObject();
    slide->holderContent = holder;
    slide->header = TemplateBlocks::Caption(holder, "header", {1000, 60}, 34, {0, 400});
    slide->matchId = TemplateBlocks::Caption(holder, "matchId", {1000, 40}, 24, {0, 350});
    slide->labelHeaderLeagueLevel =
        TemplateBlocks::Caption(holder, "labelHeaderLeagueLevel", {600, 40}, 26, {0, 280});
    auto badge = [holder](const char* name, float x) {
        return TemplateBlocks::Child(holder, name, {120, 120}, {x, 200})
            ->GetSceneObject()
            .AddComponent<PPLeagueLevelBadge>();
    };
    slide->homeLeagueBG = badge("homeLeagueBG", -300);
    slide->awayLeagueBG = badge("awayLeagueBG", 300);
    // The label fields are passed by address, so one helper can create four captions for either
    // side and store them in the slide: home at x = -260, away at 260.
    auto column = [holder](const char* prefix, float x, platform::Text** style, platform::Text** mentality,
                           platform::Text** focus, platform::Text** strength) {
        const std::string p(prefix);
        *style = TemplateBlocks::Caption(holder, p + "_Style", {440, 50}, 28, {x, 60});
        *mentality = TemplateBlocks::Caption(holder, p + "_Mentality", {440, 50}, 28, {x, -20});
        *focus = TemplateBlocks::Caption(holder, p + "_FocusSide", {440, 50}, 28, {x, -100});
        *strength = TemplateBlocks::Caption(holder, p + "_TeamStrength", {440, 50}, 34, {x, -180});
    };
    column("textH", -260, &slide->textH_Style, &slide->textH_Mentality, &slide->textH_FocusSide,
           &slide->textH_TeamStrength);
    column("textA", 260, &slide->textA_Style, &slide->textA_Mentality, &slide->textA_FocusSide,
           &slide->textA_TeamStrength);
    object->SetActive(true);
    return slide;
}

std::string MatchInfo_Slide::GetSlideName() {
    return Tr("Matches/Match");
}

void MatchInfo_Slide::OnDestroy() {
    subscriptions_.clear();
}

// A null controller changes nothing, so the slide keeps what it showed before.
void MatchInfo_Slide::OnData(MatchController* controller) {
    if (!controller)
        return;
    _matchController = controller->WeakThis<MatchController>();
    const auto owner = WeakThis<MatchInfo_Slide>();
    // Clearing first keeps a second OnData from leaving two handlers on each event, or handlers on
    // an earlier controller.
    subscriptions_.clear();
    subscriptions_.push_back(controller->OnEndMatchAction.Subscribe(
        platform::OwnedCallback<int>(owner, [this](int min) { OnEndMatchAction(min); })));
    subscriptions_.push_back(
        controller->OnEndMatch.Subscribe(platform::OwnedCallback<>(owner, [this] { OnEndMatch(); })));
    if (matchId)
        matchId->SetText("#ID: " + std::to_string(controller->matchId));
    const auto home = controller->HomeClub();
    const auto away = controller->AwayClub();
    // Without a home club the [stadium] placeholder is replaced by an empty string, so the raw
    // token does not show.
    if (header)
        header->SetText(
            LocalizeHelper::GetMatchTypeNameForMatch(controller->matchType) + " " +
            Extensions::ReplaceAll(Tr("Matches/at [stadium]"), "[stadium]", home ? home->Stadium : ""));
    if (labelHeaderLeagueLevel)
        labelHeaderLeagueLevel->SetText(Tr("Misc/Stats/League Level"));
    if (home && homeLeagueBG)
        homeLeagueBG->Setup(home->LeagueType, home->league_division, false);
    if (away && awayLeagueBG)
        awayLeagueBG->Setup(away->LeagueType, away->league_division, false);
    // Comes after _matchController is set, since this method takes its data from there and not
    // from the parameter.
    UpdateMatchTacticsText();
}

// Adds up, for each player on the field, the one skill that fits his position; it is a sum, not an
// average. Missing players, players without skillSum, substitutes and the positions SUBOUT and
// NONE add nothing, and an empty lineup gives 0. A keeper with goalkeeper 50, a player at position
// 4 with defense 60 and one at 23 with attack 80 make 190.
float MatchInfo_Slide::GetSquadStrength(const std::vector<std::shared_ptr<MatchPlayer>>& lineup) {
    float sum = 0;
    for (const auto& player : lineup) {
        if (!player || !player->skillSum || player->IsSub(true))
            continue;
        const int position = static_cast<int>(player->matchPositionEnum);
        if (player->matchPositionEnum == Position::SUBOUT || player->matchPositionEnum == Position::NONE)
            continue;
        const auto& skills = *player->skillSum;
        // Both ranges include their ends: 2 to 6 count defense and 22 to 24 attack. Every other
        // position that gets this far counts midfield, so a new position value falls there unless
        // a range is extended.
        if (player->matchPositionEnum == Position::GK)
            sum += static_cast<float>(skills.goalkeeper);
        else if (position >= 2 && position <= 6)
            sum += static_cast<float>(skills.defense);
        else if (position >= 22 && position <= 24)
            sum += static_cast<float>(skills.attack);
        else
            sum += static_cast<float>(skills.midfield);
    }
    return sum;
}

void MatchInfo_Slide::UpdateMatchTacticsText() {
    auto* c = _matchController.Get();
    if (!c || !c->match || !c->match->clubs)
        return;
    // A club without matchData keeps its three tactics labels unchanged but still gets its
    // strength, which needs only the player list.
    auto fill = [](const std::shared_ptr<MatchClub>& club, platform::Text* style, platform::Text* mentality,
                   platform::Text* focus, platform::Text* strength) {
        if (!club)
            return;
        if (club->matchData) {
            if (style)
                style->SetText(LocalizeHelper::AttackingStyle(club->matchData->attackingStyle));
            if (mentality)
                mentality->SetText(LocalizeHelper::Mentality(club->matchData->mentality));
            if (focus)
                focus->SetText(LocalizeHelper::FocusSide(club->matchData->focus));
        }
        if (strength)
            strength->SetText(platform::Localization::Instance().CurrentCulture().FormatNumber(
                static_cast<double>(GetSquadStrength(club->players)), "n0"));
    };
    fill(c->HomeClub(), textH_Style, textH_Mentality, textH_FocusSide, textH_TeamStrength);
    fill(c->AwayClub(), textA_Style, textA_Mentality, textA_FocusSide, textA_TeamStrength);
}

// The minute is ignored. While another slide is current the refresh is skipped; OnEndMatch
// refreshes without that check, so the final values arrive even then.
void MatchInfo_Slide::OnEndMatchAction(int) {
    if (IsCurrentSlide())
        UpdateMatchTacticsText();
}

void MatchInfo_Slide::OnEndMatch() {
    MatchEndMovement();
    UpdateMatchTacticsText();
}

// Sets an absolute position, so calling it again does not move the content further up.
void MatchInfo_Slide::MatchEndMovement() {
    if (holderContent)
        holderContent->GetTransform().SetLocalPosition({0, 75, 0});
}

} // namespace Quorvela
