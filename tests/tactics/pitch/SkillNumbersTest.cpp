/*
 * Drives a hand-built skill badge through numbers, a free string and the removal of its
 * background, reading the results back from its text and image.
 */
#include "tactics/pitch/SkillNumbers.h"
#include "ui/widgets/UIColorPresets.h"

#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

TEST(SkillNumbersTest, TheBadgeShowsTheValueOnItsColourAndCanLoseItsBackground) {
    testing_support::TestWorld world;
    auto* badge = &platform::RectTransform::Create("Badge")->GetSceneObject();
    auto* background = badge->AddComponent<platform::Image>();
    auto* numbers = badge->AddComponent<SkillNumbers>();
    numbers->skillNumber =
        platform::RectTransform::Create("Number", badge)->GetSceneObject().AddComponent<platform::Text>();

    for (int skill : {12, 55, 73, 99}) {
        numbers->SetSkill(skill);
        EXPECT_EQ(numbers->skillNumber->GetText(), std::to_string(skill));
        // The expected colour comes from the preset lookup itself, so the test ties the badge to
        // that table without fixing particular colours. Red, green and blue are compared, alpha is
        // not.
        const auto expected = UIColorPresets::GetColorFromSkillValue(skill);
        EXPECT_EQ(background->GetColor().r, expected.r);
        EXPECT_EQ(background->GetColor().g, expected.g);
        EXPECT_EQ(background->GetColor().b, expected.b);
    }
    // A string goes to the text as it stands, so "7 / 9" need not parse as a skill.
    numbers->SetValueWithString("7 / 9");
    EXPECT_EQ(numbers->skillNumber->GetText(), "7 / 9");
    numbers->RemoveBackgroud();
    EXPECT_FALSE(background->Enabled());
}

} // namespace
} // namespace Quorvela
