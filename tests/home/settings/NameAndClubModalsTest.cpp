/*
 * Drives the manager-name modal and the club-change modal through clicks, key presses and typed
 * text, then checks labels, sent requests, the stored name and whether a modal is still visible.
 * Each fixture registers its modal's template in SetUp, and its Open helper configures the modal
 * before showing it. A counter hooked to the modal's callback lets the tests tell a confirmed
 * change from a modal that merely closed. Server replies are set per call, so a test that needs
 * another answer sets it before it acts.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/SettingsChangeClub_Modal.h"
#include "home/settings/SettingsChangeName_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/helpers/SpriteHelper.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class NameModalTest : public SettingsModalTest {
protected:
    void SetUp() override {
        SettingsModalTest::SetUp();
        SettingsChangeName_Modal::RegisterTemplate();
        AnswerPost(SettingsChangeName_Modal::SET_NAME_CALL,
                   {{"data", {{"success", true}}}, {"error", nullptr}});
        // Opening with teamSelect true asks for a random name without any click, so this answer
        // must be in place before OpenName runs.
        AnswerPost(SettingsChangeName_Modal::RANDOM_NAME_CALL,
                   {{"data", {{"name", "Sam Rivers"}}}, {"error", nullptr}});
    }
    // Returns null when no modal of this type could be opened, so callers assert on the result
    // first. The callback is hooked before Show, and the short settle at the end gives a
    // random-name reply time to reach the field.
    SettingsChangeName_Modal* OpenName(bool teamSelect) {
        auto* modal = Open<SettingsChangeName_Modal>(ModalType::SETTINGS_CHANGENAME);
        if (!modal)
            return nullptr;
        modal->Set(teamSelect);
        modal->OnNameChange = [this] { ++changes; };
        Show();
        Settle(0.1);
        return modal;
    }
    // Clicks the button that the holder has placed, not the holder itself. The wait spans the
    // request, its reply and the closing, so callers can check all three right after.
    void Confirm(SettingsChangeName_Modal* modal) {
        Click(modal->buttonConfirm->PlacedPrefab()->clickBehaviour);
        Settle(0.6);
    }
    std::string Manager() const { return DataManager::Instance().User()->managerName; }
    // Adds up over every modal opened in one test; GoogleTest builds a new fixture per test, so it
    // starts at zero.
    int changes = 0;
};

TEST_F(NameModalTest, EditingStartsWithTheStoredNameAndSendsItAsTyped) {
    auto* modal = OpenName(false);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->header->GetText(), LocalizeHelper::Get("Users/Settings/Edit name"));
    EXPECT_EQ(modal->inputField->GetText(), "Ada Manager");
    EXPECT_EQ(modal->inputField->SelectionColor(), (platform::Color{1, 1, 1, 1}));
    EXPECT_FALSE(modal->shuffleButton->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Label(modal->buttonConfirm), LocalizeHelper::Get("Misc/Buttons/Confirm"));
    EXPECT_TRUE(Sent(SettingsChangeName_Modal::RANDOM_NAME_CALL).empty());
    // The extra spaces make this differ from the stored name, so it is sent. Nothing is trimmed:
    // two leading spaces and one trailing space must turn up in both the request and the stored
    // name.
    modal->inputField->SetText("  Ada Manager ");
    Confirm(modal);
    const auto sent = Sent(SettingsChangeName_Modal::SET_NAME_CALL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FieldOf(sent[0], "manager_name"), "  Ada Manager ");
    EXPECT_EQ(Manager(), "  Ada Manager ");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(modals->ModalIsVisible());
}

TEST_F(NameModalTest, AnUnchangedOrBlankNameOnlyCloses) {
    // The first value equals the stored name, the others are blank, with a tab counting as blank
    // too. Since no pass saves anything, the stored name is still the same when the next pass
    // opens the modal.
    for (const char* typed : {"Ada Manager", "", "   ", " \t "}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        auto* modal = OpenName(false);
        ASSERT_NE(modal, nullptr);
        modal->inputField->SetText(typed);
        Confirm(modal);
        EXPECT_TRUE(Sent(SettingsChangeName_Modal::SET_NAME_CALL).empty());
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(modals->ModalIsVisible());
        world.Advance(0.5);
    }
}

TEST_F(NameModalTest, AnErrorReplyKeepsTheNameButCloses) {
    // Takes the place of the success reply from SetUp, so it has to come before the confirm.
    AnswerPost(SettingsChangeName_Modal::SET_NAME_CALL, {{"data", nullptr}, {"error", "name_taken"}});
    auto* modal = OpenName(false);
    ASSERT_NE(modal, nullptr);
    modal->inputField->SetText("Bo");
    Confirm(modal);
    // The request did go out, which sets this case apart from a blank name, where the modal closes
    // without asking the server.
    EXPECT_EQ(Sent(SettingsChangeName_Modal::SET_NAME_CALL).size(), 1u);
    EXPECT_EQ(Manager(), "Ada Manager");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(modals->ModalIsVisible());
}

TEST_F(NameModalTest, ReturnSubmits) {
    auto* modal = OpenName(false);
    ASSERT_NE(modal, nullptr);
    modal->inputField->SetText("Bo");
    platform::Input::PressKey(platform::Key::Return);
    world.Step(2);
    Settle(0.6);
    EXPECT_EQ(Sent(SettingsChangeName_Modal::SET_NAME_CALL).size(), 1u);
    EXPECT_EQ(Manager(), "Bo");
}

// The field's background is its touch area: a tap on it selects it for typing instead of reaching the
// modal's backdrop.
TEST_F(NameModalTest, ATapOnTheFieldSelectsItForTyping) {
    auto* modal = OpenName(false);
    ASSERT_NE(modal, nullptr);
    // The tap point is worked out from the field's world rectangle, so the layout has to be at
    // rest before it is read.
    Settle(0.5);
    const auto field = platform::RectTransform::Of(&modal->inputField->GetSceneObject())->WorldRect();
    platform::Input::Tap({field.x + field.width / 2, field.y + field.height / 2});
    world.Step(3);
    EXPECT_EQ(platform::EventSystem::Selected(), &modal->inputField->GetSceneObject());
    platform::Input::TypeText(" Jr");
    world.Step(2);
    // Typing continues after the stored name and does not replace it, so selecting the field
    // leaves the caret at the end.
    EXPECT_EQ(modal->inputField->GetText(), "Ada Manager Jr");
}

TEST_F(NameModalTest, ANewClubStartsWithARandomNameForItsCountryAndCanShuffle) {
    auto* modal = OpenName(true);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->header->GetText(), LocalizeHelper::Get("Users/Select manager name"));
    EXPECT_TRUE(modal->shuffleButton->GetSceneObject().ActiveSelf());
    auto sent = Sent(SettingsChangeName_Modal::RANDOM_NAME_CALL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FieldOf(sent[0], "country"), "dk");
    EXPECT_EQ(modal->inputField->GetText(), "Sam Rivers");

    struct Case {
        Json reply;
        std::string shown;
    };
    // A reply with a name fills the field and an explicit null clears it. A reply without the name
    // key leaves the field alone, and so does one with an error, even though that one carries the
    // name "X".
    const std::vector<Case> cases = {
        {{{"data", {{"name", "Kim Holt"}}}, {"error", nullptr}}, "Kim Holt"},
        {{{"data", {{"name", nullptr}}}, {"error", nullptr}}, ""},
        {{{"data", {{"other", 1}}}, {"error", nullptr}}, "typed"},
        {{{"data", {{"name", "X"}}}, {"error", "no_names"}}, "typed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        // A known marker text shows whether the reply left the field untouched or wrote to it.
        modal->inputField->SetText("typed");
        AnswerPost(SettingsChangeName_Modal::RANDOM_NAME_CALL, c.reply);
        Click(modal->shuffleButton);
        Settle(0.2);
        EXPECT_EQ(modal->inputField->GetText(), c.shown);
    }
}

class ChangeClubModalTest : public SettingsModalTest {
protected:
    void SetUp() override {
        SettingsModalTest::SetUp();
        SettingsChangeClub_Modal::RegisterTemplate();
    }
    // The price picks the button: 0 places the single confirm, 50 the divided one with the amount
    // on its right half. Without an action OnChangeClub stays unset, which changes what a confirm
    // does.
    SettingsChangeClub_Modal* OpenClub(int price, bool withAction) {
        auto* modal = Open<SettingsChangeClub_Modal>(ModalType::SETTINGS_CHANGECLUB);
        if (!modal)
            return nullptr;
        modal->Set(price, 7);
        if (withAction)
            modal->OnChangeClub = [this] { ++confirmed; };
        Show();
        return modal;
    }
    int confirmed = 0;
};

TEST_F(ChangeClubModalTest, AFreeChangeShowsOneConfirmAndAPricedOneTheDividedButton) {
    auto* free = OpenClub(0, true);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->infoText->GetText(), LocalizeHelper::Get("Users/confirm_franchise_change"));
    ASSERT_NE(free->buttonConfirmFree->PlacedPrefab(), nullptr);
    EXPECT_EQ(Label(free->buttonConfirmFree), LocalizeHelper::Get("Misc/Buttons/Confirm"));
    EXPECT_EQ(free->buttonConfirmPro->PlacedPrefab(), nullptr);
    Click(free->buttonConfirmFree->PlacedPrefab()->clickBehaviour);
    world.Advance(0.3);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(modals->ModalIsVisible()); // the opener's action decides
    // Confirming with an action set leaves the modal open, so it has to be closed here before the
    // priced one can be opened.
    modals->ForceHide();
    world.Advance(0.5);

    auto* priced = OpenClub(50, true);
    ASSERT_NE(priced, nullptr);
    EXPECT_EQ(priced->buttonConfirmFree->PlacedPrefab(), nullptr);
    auto* divided = priced->buttonConfirmPro->PlacedPrefab();
    ASSERT_NE(divided, nullptr);
    EXPECT_EQ(divided->buttonLabelLeft->GetText(), LocalizeHelper::Get("Misc/Buttons/Confirm"));
    EXPECT_EQ(divided->buttonLabelRight->GetText(),
              "50" + SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL));
    // The check above follows whatever the helper returns; this one pins the literal tag, so a
    // changed sprite index is noticed.
    EXPECT_EQ(divided->buttonLabelRight->GetText(), "50<sprite=0>");
}

TEST_F(ChangeClubModalTest, CancelAndAConfirmWithoutActionOnlyHide) {
    auto* modal = OpenClub(0, true);
    ASSERT_NE(modal, nullptr);
    Click(modal->buttonCancel->PlacedPrefab()->clickBehaviour);
    world.Advance(0.5);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(modals->ModalIsVisible());

    auto* bare = OpenClub(0, false);
    ASSERT_NE(bare, nullptr);
    // With no action set there is nobody to decide about closing, so the confirm hides the modal
    // itself.
    Click(bare->buttonConfirmFree->PlacedPrefab()->clickBehaviour);
    world.Advance(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
}

} // namespace
} // namespace Quorvela::testing_overlays
