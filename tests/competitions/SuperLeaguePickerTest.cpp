/*
 * Drives the group picker of the super-league table through its buttons and its typed field, then
 * reads its state, its labels and the request it causes. Each test opens the page with a chosen
 * league, presses the change button and works on the modal that is then current. A pick in either
 * list only changes the picker; the confirm button closes it and asks for a new table if the
 * choice differs from the shown one. The short advances of world time between clicks let each step
 * finish before the next is read.
 */
#include "tests/competitions/SuperLeagueScene.h"

#include "competitions/league/ModalButton.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_overlays {
namespace {

class SuperLeaguePickerTest : public SuperLeagueScene {
protected:
    void SetUp() override {
        SuperLeagueScene::SetUp();
        // The club's own league is what the page shows when a test passes no options, so the case
        // "own sl 2 group 5" rests on these values.
        SignInLeague(LeaguelLevelType::SILVER, 2, 5);
    }
    // Opens the table of that league and its picker.
    SuperLeagueTable_Modal* OpenPicker(PageOptionsPtr options = nullptr, int divisions = 10) {
        // The slide is kept in the fixture, as the change button belongs to it. When the page does
        // not open, the null result stops the test at its own assertion.
        slide = OpenSuperLeague(SuperTable("sl", divisions), options);
        if (!slide)
            return nullptr;
        Click(slide->changeLeagueBtn);
        world.Advance(0.5);
        return Picker();
    }
    static ModalButton* Button(platform::SceneObject* object) { return object->GetComponent<ModalButton>(); }
    // The values of the blue buttons of a list.
    static std::vector<int> Blue(const std::vector<platform::SceneObject*>& buttons) {
        const auto blue = MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::BLUE_ALTERNATIVE);
        std::vector<int> values;
        for (auto* object : buttons) {
            // A highlighted button is told by the colour it is drawn with; red, green and blue
            // must match the preset exactly, while alpha is left out.
            const auto c = Button(object)->btn->buttonGraphics->GetColor();
            if (c.r == blue.r && c.g == blue.g && c.b == blue.b)
                values.push_back(Button(object)->value);
        }
        return values;
    }
    void ClickButton(const std::vector<platform::SceneObject*>& buttons, int value) {
        for (auto* object : buttons)
            if (Button(object)->value == value) {
                Click(Button(object)->btn);
                world.Advance(0.2);
                // Leave at once: the list is a reference to the picker's own vector, and picking a
                // division empties it, so the loop must not step on after the click.
                return;
            }
        // This marks the test as failed but does not end it; the checks after the call still run.
        ADD_FAILURE() << "no button " << value;
    }
    SuperLeagueTable_Slide* slide = nullptr;
};

TEST_F(SuperLeaguePickerTest, StartsFromTheShownLeague) {
    // The position counts from 1 in the reply's list of divisions, not within a league type: the
    // premier division is 1, sl 1 is 2 and sl 2 is 3.
    const struct {
        const char* name;
        PageOptionsPtr options;
        int position;
        std::string division;
        int group;
    } cases[] = {
        {"own sl 2 group 5", nullptr, 3, "Tournaments/TourneyNames/Super League", 5},
        {"premier division", League("pd", 1, 1), 1, "Tournaments/TourneyNames/Premier Division", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* picker = OpenPicker(c.options);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->selectedDivision, c.position);
        EXPECT_EQ(picker->divisionText->PlainText(), LocalizeHelper::Get(c.division));
        EXPECT_EQ(picker->btnGroup->buttonLabel->PlainText(), std::to_string(c.group));
        EXPECT_EQ(picker->headerLabel->PlainText(), LocalizeHelper::Get("Tournaments/Select league"));
        // The picker has to be gone before the next case, which opens the page anew and takes
        // whichever modal is then current.
        modals->ForceHide();
        world.Advance(0.5);
    }
}

TEST_F(SuperLeaguePickerTest, DivisionListShapeAndGroupFallback) {
    // Five divisions fit one column; ten need two, filled downwards with five in each, which is
    // why the positions of buttons 0, 1 and 5 are compared further on.
    const struct {
        int divisions;
        int columns;
        bool vertical;
    } shapes[] = {{5, 1, false}, {10, 2, true}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.divisions) + " divisions");
        // Group 9 is valid in sl 2, which has 40 groups, but not in sl 1 with its 4, so changing
        // the division must replace it.
        auto* picker = OpenPicker(League("sl", 2, 9), shape.divisions);
        ASSERT_NE(picker, nullptr);
        Click(picker->btnDivision);
        world.Advance(0.2);
        ASSERT_EQ(picker->divisionButtons.size(), static_cast<std::size_t>(shape.divisions));
        EXPECT_EQ(picker->divisionGrid.constraintCount, shape.columns);
        EXPECT_EQ(picker->divisionGrid.verticalStart, shape.vertical);
        if (shape.vertical) {
            // Filled top to bottom: the second button stands below the first, the sixth beside it.
            const auto at = [&](int i) { return picker->divisionButtons[i]->GetTransform().LocalPosition(); };
            EXPECT_EQ(at(1).x, at(0).x);
            EXPECT_LT(at(1).y, at(0).y);
            EXPECT_GT(at(5).x, at(0).x);
            EXPECT_EQ(at(5).y, at(0).y);
        }
        // The shown division is highlighted; one with 4 groups takes the group back to 1.
        EXPECT_EQ(Blue(picker->divisionButtons), std::vector<int>{3});
        // Value 2 is the second entry of the list, sl 1. The pick closes the list, returns to the
        // start view and reads the new group count, and 9 being above 4 leads to group 1.
        ClickButton(picker->divisionButtons, 2);
        EXPECT_TRUE(picker->selectStartObj->ActiveSelf());
        EXPECT_TRUE(picker->divisionButtons.empty());
        EXPECT_EQ(picker->selectedDivision, 2);
        EXPECT_EQ(picker->amountGroup, 4);
        EXPECT_EQ(picker->selectedGroup, 1);
        EXPECT_EQ(picker->btnGroup->buttonLabel->PlainText(), "1");
        modals->ForceHide();
        world.Advance(0.5);
    }
}

TEST_F(SuperLeaguePickerTest, GroupButtonsUpToThirtyTwoAndATypedGroupAbove) {
    // Division 1 has 4 groups: buttons.
    auto* picker = OpenPicker(League("sl", 1, 3));
    ASSERT_NE(picker, nullptr);
    Click(picker->btnGroup);
    world.Advance(0.2);
    ASSERT_EQ(picker->groupButtons.size(), 4u);
    EXPECT_FALSE(picker->groupSearchLayoutObj->ActiveSelf());
    EXPECT_EQ(Blue(picker->groupButtons), std::vector<int>{3});
    ClickButton(picker->groupButtons, 4);
    EXPECT_EQ(picker->selectedGroup, 4);
    EXPECT_EQ(picker->btnGroup->buttonLabel->PlainText(), "4");
    // The picker is hidden without confirming, so group 4 is dropped and the second half starts
    // from its own options.
    modals->ForceHide();
    world.Advance(0.5);

    // Division 2 has 40: the typed field, bounded to 1 ... 40, digits only.
    picker = OpenPicker(League("sl", 2, 5));
    ASSERT_NE(picker, nullptr);
    Click(picker->btnGroup);
    world.Advance(0.2);
    EXPECT_TRUE(picker->groupSearchLayoutObj->ActiveSelf());
    EXPECT_TRUE(picker->groupButtons.empty());
    EXPECT_NE(picker->groupSearchMaxValueLabel->PlainText().find("40"), std::string::npos);
    // In turn: 55 is cut to the highest group, 0 is raised to 1, "4a" loses its letter, and 17 is
    // in range and stays. Keep 17 last, because the field's final content is what gets confirmed
    // below.
    const std::pair<const char*, const char*> typed[] = {{"55", "40"}, {"0", "1"}, {"4a", "4"}, {"17", "17"}};
    for (const auto& [text, bounded] : typed) {
        SCOPED_TRACE(text);
        picker->groupSearchInputField->SetText(text);
        // The field is read only after this call, as the bounds belong to the end of editing.
        picker->OnInputFieldEndEdit();
        EXPECT_EQ(picker->groupSearchInputField->GetText(), bounded);
    }
    // Sending the picks the group: the page opens anew for sl 2, group 17.
    Click(picker->btnGroupSearch);
    world.Advance(0.2);
    EXPECT_EQ(picker->selectedGroup, 17);
    EXPECT_TRUE(picker->selectStartObj->ActiveSelf());
    // Drops the request made when the page first opened, so the single one counted below comes
    // from the confirmed choice.
    http->ClearRequests();
    Click(picker->updateLeagueSelection);
    world.Advance(1);
    http->PollUntilIdle();
    world.Advance(0.5);
    const auto sent = Sent(kGetLeague);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FormOf(sent[0]), "division=sl2 group=17");
}

TEST_F(SuperLeaguePickerTest, AnEmptyTypedGroupShakesAndAnUnchangedChoiceStays) {
    auto* picker = OpenPicker(League("sl", 2, 5));
    ASSERT_NE(picker, nullptr);
    Click(picker->btnGroup);
    world.Advance(0.2);
    // The typed field has been left empty, so the confirm click must keep the group view open and
    // shake the field instead.
    Click(picker->btnGroupSearch);
    // Short enough to catch the field off its resting place; half a second later the shake is over
    // and x is back at exactly 0.
    world.Advance(0.05);
    EXPECT_TRUE(picker->selectGroupObj->ActiveSelf()) << "nothing to confirm";
    EXPECT_NE(picker->groupSearchInputField->GetSceneObject().GetTransform().LocalPosition().x, 0);
    world.Advance(0.5);
    EXPECT_EQ(picker->groupSearchInputField->GetSceneObject().GetTransform().LocalPosition().x, 0);
    // Back to the start view with group 5 still selected, so the confirmation below repeats the
    // league already on screen.
    picker->HideGroupSelect();

    // With the opening's request cleared, an empty list proves that confirming sent nothing; the
    // modal closes all the same.
    http->ClearRequests();
    Click(picker->updateLeagueSelection);
    world.Advance(1);
    http->PollUntilIdle();
    EXPECT_TRUE(Sent(kGetLeague).empty()) << "the table already shows sl 2, group 5";
    EXPECT_EQ(modals->CurrentModal(), nullptr);
}

TEST_F(SuperLeaguePickerTest, APositionOutsideTheListMeansTheFirst) {
    auto* picker = OpenPicker(League("sl", 2, 5), 3);
    ASSERT_NE(picker, nullptr);
    // Written directly, since a list of three divisions has no button for position 7. The update
    // then falls back to the first entry for both the name and the group count, here the premier
    // division with its 1 group.
    picker->selectedDivision = 7;
    picker->UpdateSelectorButtons();
    EXPECT_EQ(picker->divisionText->PlainText(),
              LocalizeHelper::Get("Tournaments/TourneyNames/Premier Division"));
    EXPECT_EQ(picker->amountGroup, 1);
}

} // namespace
} // namespace Quorvela::testing_overlays
