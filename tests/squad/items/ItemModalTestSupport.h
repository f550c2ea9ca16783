/*
 * Gives the tests of the item modals a card scene with the credit effects already registered, plus
 * builders for item kinds in the form the server sends them. Items go through the same token
 * parser as a real reply, so a test starts from parsed data and not from fields set by hand.
 */
#pragma once
#include "tests/squad/card/PlayerCardTestSupport.h"

#include "model/PlayerItem.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/EffectCreditsParticle.h"

#include "platform/ui/FadeGroup.h"

namespace Quorvela::testing_card {

// One item kind as the club's item list gives it, with bonuses r, 2r, 3r at rarity r.
inline Json StockRecord(int kind, int amount, int rarity) {
    Json values = Json::object();
    for (int r = 1; r <= 7; ++r)
        values[std::to_string(r)] = {r, 2 * r, 3 * r};
    return {{"item_id", kind},     {"amount", amount},       {"rarity", rarity},
            {"skills", {1, 2, 3}}, {"gk_skills", {4, 5, 6}}, {"values", values}};
}
inline std::shared_ptr<PlayerItem> StockItem(int kind, int amount, int rarity, int sellValue = 0) {
    auto item = PlayerItem::PlayerItemFromToken(StockRecord(kind, amount, rarity));
    // The record has no sell value, so it is set after parsing; it stays 0 unless a test passes
    // one.
    item->SellValue = sellValue;
    return item;
}

// The card scene with the credit effects the item modals show.
class ItemModalScene : public PlayerCardScene {
protected:
    // The base scene must exist before effects can be registered with it. The builders supply the
    // parts the effects expect: a fade group and a label for the counter, and three icons that
    // start invisible for the burst.
    void SetUp() override {
        PlayerCardScene::SetUp();
        RegisterEffect<EffectCreditsCounter>(
            "Effects/EffectCreditsCounter", [](EffectCreditsCounter* counter, SceneObject* object) {
                counter->canvasGroup = object->AddComponent<platform::FadeGroup>();
                counter->labelCredits = MakeText("LabelCredits", object);
            });
        RegisterEffect<EffectCreditsParticle>(
            "Effects/EffectCreditsParticle", [](EffectCreditsParticle* burst, SceneObject* object) {
                for (int i = 0; i < 3; ++i) {
                    auto* icon = SceneObject::Create("Icon" + std::to_string(i), object);
                    icon->AddComponent<platform::FadeGroup>()->SetAlpha(0);
                    burst->obj.push_back(icon);
                }
            });
    }
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
};

} // namespace Quorvela::testing_card
