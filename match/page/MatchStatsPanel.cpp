/*
 * Builds five rows of match figures and refills them from the match controller. Build lays the
 * rows out from top to bottom and stores their texts and bars in the panel's fields; InitStats
 * then ties the panel to a controller, and UpdateStats can be called repeatedly to write the
 * current numbers. Without a live controller UpdateStats changes nothing. Four rows are written on
 * each update, while possession waits for the end of the match because its figures come from the
 * post-match data.
 */
#include "match/page/MatchStatsPanel.h"

#include "match/controller/MatchController.h"
#include "match/page/PercentageBar.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <optional>

namespace Quorvela {

namespace {

struct Line {
    platform::Text* home;
    platform::Text* away;
    PercentageBar* bar;
};

// The name is the prefix for the row's parts: "S" gives a row "S" holding "S_Home", "S_Away" and
// "SBar". The caption and the numbers sit in the upper half of the row at y 24, the bar below them
// at y -24.
Line StatLine(platform::SceneObject* parent, const std::string& name, const char* term, float y) {
    auto* row = &TemplateBlocks::Child(parent, name, {1000, 110}, {0, y})->GetSceneObject();
    TemplateBlocks::Caption(row, "label", {600, 44}, 28, {0, 24})
        ->SetText(platform::Localization::Instance().TranslateOrEmpty(term));
    auto* home = TemplateBlocks::Caption(row, name + "_Home", {160, 50}, 34, {-420, 24});
    auto* away = TemplateBlocks::Caption(row, name + "_Away", {160, 50}, 34, {420, 24});
    auto* bar = PercentageBar::Build(row, name + "Bar", 900);
    bar->GetSceneObject().GetTransform().SetLocalPosition({0, -24, 0});
    return {home, away, bar};
}

// Gives an empty string when the club or its kit is missing, so the bars are still drawn through
// the same call.
std::string KitColor(const std::shared_ptr<MatchClub>& club) {
    return club && club->Kit ? club->Kit->two_colors_1 : std::string();
}

} // namespace

MatchStatsPanel* MatchStatsPanel::Build(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Child(parent, "statsPanel", {1000, 700});
    auto* object = &root->GetSceneObject();
    object->SetActive(false);
    auto* panel = object->AddComponent<MatchStatsPanel>();
    const Line possession = StatLine(object, "P", "Matches/Stats/Possession", 280);
    // The bar's parent is the whole row, so switching posession off hides the caption and both
    // numbers along with the bar.
    panel->posession = possession.bar->GetSceneObject().Parent();
    panel->P_Home = possession.home;
    panel->P_Away = possession.away;
    panel->posBar = possession.bar;
    const Line shots = StatLine(object, "S", "Matches/Stats/Shots", 140);
    panel->S_Home = shots.home;
    panel->S_Away = shots.away;
    panel->shotsBar = shots.bar;
    const Line target = StatLine(object, "T", "Matches/Stats/Shots on target", 0);
    panel->T_Home = target.home;
    panel->T_Away = target.away;
    panel->targetBar = target.bar;
    const Line set = StatLine(object, "SP", "Matches/Stats/Set pieces", -140);
    panel->SP_Home = set.home;
    panel->SP_Away = set.away;
    panel->setBar = set.bar;
    const Line cards = StatLine(object, "C", "Matches/Stats/Cards", -280);
    panel->C_Home = cards.home;
    panel->C_Away = cards.away;
    panel->cardsBar = cards.bar;
    panel->posession->SetActive(false);
    object->SetActive(true);
    return panel;
}

void MatchStatsPanel::InitStats(MatchController* controller) {
    // The controller is held weakly, so the panel doesn't keep it alive; passing null unties the
    // panel, and later updates return early.
    _controller = controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
}

void MatchStatsPanel::UpdateStats() {
    auto* c = _controller.Get();
    if (!c)
        return;
    // Hidden again on each update and shown further down only at ENDGAME, so a panel reused for a
    // running match doesn't keep an old possession row.
    if (posession)
        posession->SetActive(false);
    const auto home = c->HomeClub();
    const auto away = c->AwayClub();
    // A missing club reads the entry under id 0.
    const auto& h = c->matchStats[home ? home->ID : 0];
    const auto& a = c->matchStats[away ? away->ID : 0];
    const std::string homeColor = KitColor(home);
    const std::string awayColor = KitColor(away);
    auto write = [&](platform::Text* homeText, platform::Text* awayText, PercentageBar* bar, int homeValue,
                     int awayValue, const std::string& suffix) {
        if (homeText)
            homeText->SetText(std::to_string(homeValue) + suffix);
        if (awayText)
            awayText->SetText(std::to_string(awayValue) + suffix);
        // The bar gets the two raw values, not shares: 6 shots against 2 are passed as 6 and 2.
        if (bar)
            bar->SetBar(static_cast<float>(homeValue), static_cast<float>(awayValue), homeColor, awayColor);
    };
    write(S_Home, S_Away, shotsBar, h.shots, a.shots, "");
    write(T_Home, T_Away, targetBar, h.shotsOnTarget, a.shotsOnTarget, "");
    write(SP_Home, SP_Away, setBar, h.setPieces, a.setPieces, "");
    // Yellow and red cards are added without weighting, so 3 yellow and 1 red show as 4.
    write(C_Home, C_Away, cardsBar, h.yellowCards + h.redCards, a.yellowCards + a.redCards, "");

    if (c->matchState != MatchControllerData::MatchState::ENDGAME)
        return;
    if (posession)
        posession->SetActive(true);
    // Outside a relive the controller's own postMatchData comes first, and the data stored with
    // the match is the fallback. A relive goes straight to the stored data. A pair of 55 and 45 is
    // written as "55%" and "45%".
    std::optional<std::pair<int, int>> possession;
    if (c->matchRunningType != MatchControllerData::MatchRunningType::RELIVE && c->postMatchData &&
        c->postMatchData->possession)
        possession = {c->postMatchData->possession->home, c->postMatchData->possession->away};
    else if (c->match && c->match->data && c->match->data->postMatch && c->match->data->postMatch->possesion)
        possession = {c->match->data->postMatch->possesion->home, c->match->data->postMatch->possesion->away};
    if (possession)
        write(P_Home, P_Away, posBar, possession->first, possession->second, "%");
}

} // namespace Quorvela
