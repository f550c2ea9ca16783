/*
 * Opens the two sorting modals of the rankings and checks their buttons, the highlighted current
 * choice and how a pick is reported. Each test opens the modal, calls Set to build the buttons and
 * then reads them from the holder in child order, so a button's index stands for its option. Blue
 * marks the current choice.
 */
#include "tests/competitions/modals/CompetitionModalsScene.h"

#include "competitions/modals/SortByRegion_Modal.h"
#include "competitions/modals/SortByStrengthReputation_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

class RankingSortersTest : public CompetitionModalsScene {
protected:
    // Looks at direct children only and skips those without a CustomButton. The order of the
    // children is kept, and the tests rely on it when they compare by index.
    std::vector<CustomButton*> Buttons(platform::SceneObject* holder) const {
        std::vector<CustomButton*> buttons;
        for (auto& child : holder->Children())
            if (auto* button = child->GetComponent<CustomButton>())
                buttons.push_back(button);
        return buttons;
    }
    static bool Blue(CustomButton* button) {
        const auto blue = MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::BLUE_ALTERNATIVE);
        const auto c = button->buttonGraphics->GetColor();
        return c.r == blue.r && c.g == blue.g && c.b == blue.b;
    }
};

TEST_F(RankingSortersTest, RegionButtonsLabelsAndTheCurrentChoice) {
    // The empty code at the front and \"world\" at the back both get the Global label, yet they
    // are separate choices: an empty current code highlights index 0 and leaves index 8 alone.
    const std::vector<std::string> codes = {"", "eu", "na", "sa", "af", "as", "oc", "me", "world"};
    const struct {
        const char* current;
        // Index of the button expected to be blue. An empty optional equals no index, so for the
        // unknown code \"xx\" the loop below expects every button to be plain, while \"na\"
        // expects blue at 2 alone.
        std::optional<std::size_t> blue;
    } cases[] = {{"na", 2}, {"", 0}, {"xx", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        auto* modal = Open<SortByRegion_Modal>(ModalType::SORT_BY_REGION, "SortByRegion_Modal");
        ASSERT_NE(modal, nullptr);
        modal->Set(c.current, codes);
        const auto buttons = Buttons(modal->buttonHolder);
        ASSERT_EQ(buttons.size(), codes.size());
        EXPECT_EQ(modal->headerLabel->PlainText(), LocalizeHelper::Get("Clubs/Select Region"));
        EXPECT_EQ(buttons.front()->buttonLabel->PlainText(), LocalizeHelper::Get("Clubs/Global"));
        EXPECT_EQ(buttons.back()->buttonLabel->PlainText(), LocalizeHelper::Get("Clubs/Global"));
        EXPECT_EQ(buttons[1]->buttonLabel->PlainText(), LocalizeHelper::RegionNameHelper("eu"));
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(Blue(buttons[i]), c.blue == i) << i;
        // The modal is closed before the next case opens the same type again, so each case counts
        // the buttons of its own modal.
        modals->ForceHide();
        world.Advance(0.5);
    }
}

TEST_F(RankingSortersTest, APickReportsAtOnceAndClosesLater) {
    // With a callback (also for the current choice), and without one.
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "callback" : "none");
        auto* modal = Open<SortByStrengthReputation_Modal>(ModalType::SORT_BY_STRENGTH_REPUTATION,
                                                           "SortByStrengthReputation_Modal");
        ASSERT_NE(modal, nullptr);
        std::vector<int> picked;
        if (withCallback)
            modal->OnSortSelection = [&](int option) { picked.push_back(option); };
        // The second option is made current, which lets the first click below pick what is already
        // chosen.
        modal->Set(SortByStrengthReputation_Modal::MANAGER_REPUTATION);
        const auto buttons = Buttons(modal->buttonHolder);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->buttonLabel->PlainText(), LocalizeHelper::Get("Clubs/Club Strength"));
        EXPECT_FALSE(Blue(buttons[0]));
        EXPECT_TRUE(Blue(buttons[1]));
        // Two clicks in a row while the modal is still open: both are reported, in click order, as
        // 1 and then 0. Without a callback the same clicks must simply do nothing to the list.
        Click(buttons[1]);
        Click(buttons[0]);
        EXPECT_EQ(picked, withCallback ? std::vector<int>({1, 0}) : std::vector<int>{});
        // Checked on both sides of the closing delay: still the current modal after 0.1 s, gone
        // after a further 0.8 s.
        world.Advance(0.1);
        EXPECT_EQ(modals->CurrentModal(), modal) << "still open within 0.2 s";
        world.Advance(0.8);
        EXPECT_EQ(modals->CurrentModal(), nullptr);
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
