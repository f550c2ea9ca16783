/*
 * Shows a credits gain through the effect manager and checks that one counter and one coin burst
 * appear, that the counted text moves, and that the counter is gone afterwards. The templates are
 * registered before the manager is asked for the gain.
 */
#include "ui/effects/CreditEffectTemplates.h"

#include "session/DataManager.h"
#include "tests/ui/modals/OverlayScene.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/EffectCreditsParticle.h"
#include "ui/effects/EffectManager.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using testing_overlays::OverlayScene;

class CreditEffectTemplatesTest : public OverlayScene {};

TEST_F(CreditEffectTemplatesTest, AGainCountsTheBalanceUpFromBeforeItAndBurstsCoins) {
    CreditEffectTemplates::Register();
    // The balance already includes the gain, so the count has to start at 1640 - 640 = 1000.
    DataManager::Instance().Credits = 1640;
    effects->ShowCreditsGain(640, 0.7f, {0.79f, -0.6f});
    std::vector<EffectCreditsCounter*> counters;
    effects->GetSceneObject().GetComponentsInChildren(counters, true);
    ASSERT_EQ(counters.size(), 1u);
    std::vector<EffectCreditsParticle*> bursts;
    effects->GetSceneObject().GetComponentsInChildren(bursts, true);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->obj.size(), static_cast<std::size_t>(CreditEffectTemplates::COINS));
    EXPECT_TRUE(counters[0]->IsRunning());
    // Read before time passes, so the later text can be compared with it.
    const std::string start = counters[0]->labelCredits->GetText();
    world.Advance(0.9);
    EXPECT_NE(counters[0]->labelCredits->GetText(), start);
    // Gone once counted.
    world.Advance(4);
    counters.clear();
    effects->GetSceneObject().GetComponentsInChildren(counters, true);
    EXPECT_TRUE(counters.empty());
}

} // namespace
} // namespace Quorvela
