/*
 * Signs in clubs of different league types and divisions and checks what a lock handler does to a
 * button and to a check box. Each case signs the club in first, builds the control inactive, fills
 * in the handler's requirements and then activates the object, because the lock is decided on that
 * start. A click afterwards has to end either in the control's own action or in the lock message.
 * All cases share one feedback modal and one page holder, so each case confirms its message and
 * destroys its control before the next begins.
 */
#include "tests/competitions/modals/CompetitionModalsScene.h"

#include "competitions/modals/LeagueLevelLockedButtonHandler.h"
#include "competitions/modals/LeagueLevelLockedCheckBoxHandler.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Quorvela::testing_overlays {
namespace {

class LeagueLevelLocksTest : public CompetitionModalsScene {
protected:
    // A labelled button with its own action and a badge, locked by the handler when it starts.
    LeagueLevelLockedButtonHandler* LockedButton(bool requiresSL, std::vector<int> levels,
                                                 bool removeText = true) {
        auto* button = WidgetTemplates::BuildCustomButton(pageHolder, "lockedButton", {300, 100});
        auto* object = &button->GetSceneObject();
        // Kept inactive until the requirements below are filled in; a handler that started earlier
        // would decide the lock with its fields still unset.
        object->SetActive(false);
        button->Setup("Open", [this] { ++ownAction; });
        TemplateBlocks::Child(object, "badge", {60, 60})->GetSceneObject().AddComponent<PPLeagueLevelBadge>();
        auto* handler = object->AddComponent<LeagueLevelLockedButtonHandler>();
        handler->GetReferences();
        // With requiresSL set, the division levels no longer unlock the button on their own; the
        // cases below show division 9 staying locked.
        handler->requiresSL = requiresSL;
        handler->requiredDivisionLevels = std::move(levels);
        handler->removeButtonTextOnLock = removeText;
        object->SetActive(true);
        world.Advance(0.1);
        return handler;
    }
    static bool Grey(platform::Image* graphics) {
        // Compares red, green and blue and leaves alpha out, so a faded button still counts as
        // grey.
        const auto grey = MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::GREY_DISABLED);
        const auto c = graphics->GetColor();
        return c.r == grey.r && c.g == grey.g && c.b == grey.b;
    }
    // After the message's text is revealed, so it can be confirmed.
    bool ShowsLockMessage() {
        // Moves the clock on by four seconds each time it is called. The text is compared only
        // when the modal is visible, so a closed modal gives false whatever text its label holds.
        world.Advance(4);
        return feedback->ModalIsVisible() &&
               feedback->labelStaffText->PlainText() == LocalizeHelper::Get("Staff/Staff_modals/slotlocked");
    }
    // Counts the clicks that got through to the button's own action. The cases set it back to 0,
    // since the fixture lives for the whole test.
    int ownAction = 0;
};

TEST_F(LeagueLevelLocksTest, ButtonLockByLevelsAndSuperLeague) {
    // The button asks for levels 3 and 5. Division 4 reaches 3 but not 5 and is open, so one
    // reached level is enough. Division 2 reaches neither, and the badge names 5. Bronze at
    // division 1 is open although 1 is below both levels.
    const struct {
        const char* name;
        LeaguelLevelType type;
        int division;
        bool requiresSL;
        bool locked;
        LeaguelLevelType badgeType;
        int badgeDivision;
    } cases[] = {
        {"3 reached at 4", LeaguelLevelType::NORMAL, 4, false, false, {}, 0},
        {"neither reached at 2", LeaguelLevelType::NORMAL, 2, false, true, LeaguelLevelType::NORMAL, 5},
        {"super league needed", LeaguelLevelType::NORMAL, 9, true, true, LeaguelLevelType::BRONZE, 0},
        {"super league unlocks all", LeaguelLevelType::BRONZE, 1, true, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignIn(c.type, c.division);
        ownAction = 0;
        auto* handler = LockedButton(c.requiresSL, {3, 5});
        EXPECT_EQ(handler->badge->GetSceneObject().ActiveSelf(), c.locked);
        EXPECT_EQ(Grey(handler->button->buttonGraphics), c.locked);
        EXPECT_EQ(handler->button->buttonLabel->PlainText(), c.locked ? "" : "Open");
        if (c.locked) {
            // Stops the test here when no badge was placed, because the next check reads through
            // this pointer.
            ASSERT_NE(handler->badge->PlacedPrefab(), nullptr);
            EXPECT_EQ(handler->badge->PlacedPrefab()->label->PlainText(),
                      LeagueLevelBadge_Poolable::LabelFor(c.badgeType, c.badgeDivision));
        }
        // The same click is made in both states: an open button runs its action once, a locked one
        // leaves the count at 0 and shows the message instead.
        Click(handler->button);
        EXPECT_EQ(ownAction, c.locked ? 0 : 1);
        EXPECT_EQ(ShowsLockMessage(), c.locked);
        // A message left open would still be visible in the next case and make an unlocked button
        // look locked.
        if (feedback->ModalIsVisible()) {
            Click(feedback->buttonStaffConfirm);
            world.Advance(1);
        }
        EXPECT_FALSE(feedback->ModalIsVisible()) << "closed after the case";
        handler->GetSceneObject().Destroy();
        world.Advance(0.1);
    }
    // A locked button may keep its label.
    SignIn(LeaguelLevelType::NORMAL, 2);
    EXPECT_EQ(LockedButton(false, {5}, false)->button->buttonLabel->PlainText(), "Open");
}

TEST_F(LeagueLevelLocksTest, ALockedCheckBoxStaysUncheckedAndOnlyShowsTheMessage) {
    const struct {
        const char* name;
        LeaguelLevelType type;
        int division;
        bool locked;
    } cases[] = {
        {"level reached", LeaguelLevelType::NORMAL, 4, false},
        {"below the level", LeaguelLevelType::NORMAL, 2, true},
        {"super league", LeaguelLevelType::SILVER, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignIn(c.type, c.division);
        auto* object = WidgetTemplates::BuildFormButtonCheckBox(pageHolder);
        object->SetActive(false);
        auto* box = object->GetComponent<FormButtonCheckBox_Poolable>();
        int changes = 0;
        // Starts checked, so a lock has something to undo: the handler must switch the box off
        // without calling this change callback.
        box->Setup(
            "Auto", true, [&](bool) { ++changes; }, false);
        auto* handler = object->AddComponent<LeagueLevelLockedCheckBoxHandler>();
        handler->checkBox = box;
        handler->badge = TemplateBlocks::Child(object, "badge", {60, 60})
                             ->GetSceneObject()
                             .AddComponent<PPLeagueLevelBadge>();
        handler->requiredDivisionLevel = 3;
        int unlocked = 0;
        // Subscribed before the object is activated, since the event is raised during the start
        // and a later subscriber would miss it.
        auto subscription = handler->OnBadgeUnlocked.Subscribe([&] { ++unlocked; });
        object->SetActive(true);
        world.Advance(0.1);
        EXPECT_EQ(unlocked, c.locked ? 0 : 1);
        EXPECT_EQ(box->ButtonState, !c.locked);
        EXPECT_EQ(changes, 0) << "unchecked silently";
        Click(box->clickBehaviour);
        // Both states end unchecked, so the change count tells them apart: the open box went from
        // on to off with one change, the locked one was off already and reports none.
        EXPECT_FALSE(box->ButtonState) << "an unlocked box flips off, a locked one stays off";
        EXPECT_EQ(changes, c.locked ? 0 : 1);
        EXPECT_EQ(ShowsLockMessage(), c.locked);
        if (feedback->ModalIsVisible()) {
            Click(feedback->buttonStaffConfirm);
            world.Advance(1);
        }
        // Lets go of the subscription before the object that owns the event is destroyed.
        subscription = {};
        object->Destroy();
        world.Advance(0.1);
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
