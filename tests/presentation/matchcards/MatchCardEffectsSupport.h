/*
 * Sets up a live match slide and records what the match card effects report, so that a test can
 * compare the order of locks and events. SetUp registers the templates before it builds the page,
 * controller and slide, then hooks the controller's two events. Start sends a card through the
 * opponent's widget and hooks the new effect's lock callbacks while it is being made. Both sources
 * append to the same log, which is what makes their relative order visible.
 */
#pragma once
#include "tests/match/page/MatchPageFixture.h"

#include "match/controller/MatchController.h"
#include "match/page/Match_Slide.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCardEffect.h"
#include "presentation/matchcards/MatchCardEffectTemplates.h"
#include "presentation/matchcards/MatchSlideMatchCard.h"
#include "presentation/model/PlayerModelTemplate.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela::match_card_effects_test {

using Team = MatchBar::Team;
using Conditions = MatchSlideMatchCard::Conditions;

// The amount is signed: a strike shows -15 as "-15%", and 12 as "+12%".
inline std::shared_ptr<MatchReport::Condition> Condition(std::int64_t player, int amount) {
    auto condition = std::make_shared<MatchReport::Condition>();
    condition->playerID = player;
    condition->amount = amount;
    return condition;
}

inline std::shared_ptr<MatchCard> Card(MatchCardType type) {
    auto card = std::make_shared<MatchCard>();
    card->Type = type;
    return card;
}

// The live slide of the sample match (home 5001, the own club, against 5002) with the effect
// templates; every effect's lock and the controller's start and end events are written to `log` in
// the order they come.
class EffectScene : public match_page_test::MatchPageScene {
protected:
    void SetUp() override {
        MatchPageScene::SetUp();
        PlayerModelTemplate::Register();
        MatchCardEffectTemplates::Register();
        page = platform::SceneObject::Create("MatchPage", root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
        match_test::Prepare(*controller, match_page_test::RunType::LIVEMATCH,
                            platform::Json{{"half1", match_test::Period(1, 45)}});
        slide = Match_Slide::Build(page);
        controller->_matchSlide = slide->WeakThis<Slide>();
        controller->OnMatchCardEffectStart.Add([this](MatchCardType, MatchBarTeam) { log.push_back("start"); });
        controller->OnMatchCardEffectEnd.Add([this](MatchCardType, MatchBarTeam) { log.push_back("end"); });
        world.Step();
    }

    // The road without animation: the effect is created and started at once.
    MatchCardEffect* Start(MatchCardType type, Team owner, Conditions conditions = {}) {
        auto* widget = slide->matchSlideMatchCardOpponent;
        widget->Setup(Card(type), controller, false);
        MatchCardEffect* made = nullptr;
        // The lambda holds made by reference, so it may only run during this call; if it never
        // runs, Start returns null. Watch has to be attached before the effect takes its lock, or
        // the leading "lockStart" would be missing from the log.
        widget->InstantiateMatchEffect(owner, controller, std::move(conditions), [this, &made](MatchCardEffect* e) {
            Watch(e);
            made = e;
        });
        return made;
    }
    void Watch(MatchCardEffect* effect) {
        effect->OnEffectLockStart = [this] { log.push_back("lockStart"); };
        effect->OnEffectLockStop = [this] { log.push_back("lockStop"); };
    }
    // Compares whole entries, so "lockStart" is not counted as "lockStop".
    std::size_t Count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    }

    platform::SceneObject* page = nullptr;
    MatchController* controller = nullptr;
    Match_Slide* slide = nullptr;
    // Grows through the whole test; a test that runs several effects clears it in between.
    std::vector<std::string> log;
};

} // namespace Quorvela::match_card_effects_test
