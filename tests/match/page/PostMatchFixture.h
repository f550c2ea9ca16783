/*
 * Sets up a live slide whose match can be ended with chosen post-match data, for the tests of full
 * time and of the summary. SetUp registers the templates and the server's replies, which must be
 * there before a match ends. A test then calls Start, builds its data with Post, hands them to End
 * and reads the open summary from Summary. Page, controller and slide are shared through the
 * fixture's fields, and a further Start replaces these pointers without destroying the old page.
 */
#pragma once
#include "MatchPageFixture.h"

#include "match/page/PostMatch_Modal.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/EffectCreditsParticle.h"
#include "ui/effects/EffectsXpParticle.h"

#include "platform/ui/FadeGroup.h"

#include <gtest/gtest.h>

namespace Quorvela::match_page_test {

using platform::SceneObject;

// The live slide of the sample match on a page object, the summary's template, the effects it plays and
// the game server's replies to the calls of full time.
class PostMatchScene : public MatchPageScene {
protected:
    void SetUp() override {
        MatchPageScene::SetUp();
        PostMatch_Modal::RegisterTemplate();
        testing_overlays::RegisterTutorialArrowTemplate();
        platform::Resources::Register("Effects/EffectCreditsCounter", [](SceneObject* parent) {
            auto* object = SceneObject::Create("EffectCreditsCounter", parent);
            object->AddComponent<platform::RectTransform>();
            // The object is inactive while the component is added and its fields are filled, and
            // is activated last. That way the effect does not begin its work before its fade group
            // and label exist.
            object->SetActive(false);
            auto* counter = object->AddComponent<EffectCreditsCounter>();
            counter->canvasGroup = object->AddComponent<platform::FadeGroup>();
            counter->labelCredits = testing_overlays::MakeText("LabelCredits", object);
            object->SetActive(true);
            return object;
        });
        Particles<EffectCreditsParticle>("Effects/EffectCreditsParticle");
        Particles<EffectsXpParticle>("Effects/EffectsXpParticle");
        // Replies for a successful run. The refreshed user has 900 credits, and the gift is not
        // claimed yet, so the summary of a first loss goes on to claim it. A test that needs
        // another reply answers the same call again.
        Answer("user/refresh",
               Json{{"data", {{"success", true}}}, {"error", nullptr}, {"user", {{"credits", 900}}}});
        Answer("delta-dna/request-engagement", Json{{"data", Json::object()}, {"error", nullptr}});
        Answer("tutorial/is-gift-claimed", Json{{"data", {{"is_claimed", false}}}, {"error", nullptr}});
        Answer("tutorial/claim-gift", Json{{"data", {{"success", true}}}, {"error", nullptr}});
        Answer("tutorial/finish-match-step", Json{{"data", {{"success", true}}}, {"error", nullptr}});
    }

    template <class T> static void Particles(const std::string& path) {
        // The path is captured by value, because the registered function is called long after this
        // one has returned and its argument is gone.
        platform::Resources::Register(path, [path](SceneObject* parent) {
            auto* object = SceneObject::Create(path, parent);
            object->AddComponent<platform::RectTransform>();
            object->SetActive(false);
            auto* effect = object->AddComponent<T>();
            auto* icon = SceneObject::Create("Icon", object);
            icon->AddComponent<platform::FadeGroup>()->SetAlpha(0);
            effect->obj.push_back(icon);
            object->SetActive(true);
            return object;
        });
    }

    // The sample match in a live slide with its bar, `type` its match type.
    void Start(const std::string& type, RunType run = RunType::LIVEMATCH, SceneObject* parent = nullptr) {
        page = platform::SceneObject::Create("MatchPage", parent ? parent : root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
        match_test::Prepare(*controller, run, Json{{"half1", match_test::Period(1, 45)}});
        // The type is set after Prepare and before the slide gets its data, so the slide sees it
        // from the start.
        controller->matchType = type;
        slide = Match_Slide::Build(page);
        world.Step();
        slide->OnData(controller);
    }

    // Post-match data as the feed's end message carries them.
    static std::shared_ptr<PostMatch> Post(const std::string& score, Json extra = Json::object()) {
        // The home side's breakdown adds up to its total: 200 + 60 + 40 = 300. Home and away
        // differ in each pair, so a value taken from the wrong side shows up in a test.
        Json post = {
            {"score", score},
            {"xp",
             {{"home",
               {{"total_xp", 300}, {"breakdown", {{"win", 200}, {"goals", 60}, {"match_comeback_win", 40}}}}},
              {"away", {{"total_xp", 90}, {"breakdown", {{"played", 90}}}}}}},
            {"revenue", {{"home", 1250}, {"away", 0}}},
            {"prize_money", {{"home", 0}, {"away", 300}}},
            {"personnel_text", {{"home", "firstwin"}, {"away", "heavy_defeat"}}},
            {"ladder_pts", 12}};
        // Replaces whole top-level entries and does not merge inside them. An extra of {"xp":
        // {"home": {"total_xp": 0}}} therefore also removes the breakdown and the away side's XP.
        post.update(extra);
        return PostMatch::GetPostMatch(post);
    }

    // Ends the match with these post-match data.
    void End(std::shared_ptr<PostMatch> post) {
        // The data have to be in place before the match ends, because that is when the slide
        // decides whether to open the summary. Null stands for a match without post-match data.
        controller->postMatchData = std::move(post);
        controller->EndMatch();
        world.Step();
    }

    // Asks the modal manager anew at each call and gives null if no modal is current or if it is
    // of another kind. A summary kept from an earlier call is not updated by this.
    PostMatch_Modal* Summary() const { return dynamic_cast<PostMatch_Modal*>(modals->CurrentModal()); }

    platform::SceneObject* page = nullptr;
    MatchController* controller = nullptr;
    Match_Slide* slide = nullptr;
};

} // namespace Quorvela::match_page_test
