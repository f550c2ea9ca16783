/*
 * Drives the settings modals for the email address, the terms and the privacy policy through their
 * real buttons and text fields. The email tests open the modal with or without a saved address,
 * type, confirm or cancel, and then look at the posted requests and the change count. The terms
 * and policy tests rebuild the expected text from the localized pieces and compare it with what
 * the modal shows. FillPlaceholders links the two halves: it is tested alone first and then used
 * to build expectations.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/SettingsEmail_Modal.h"
#include "home/settings/SettingsPrivacyPolicy_Modal.h"
#include "home/settings/SettingsTerms_Modal.h"

#include "core/Config.h"
#include "core/localization/LocalizeHelper.h"

#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

// Fixture for the email modal. It answers the save call with success unless a test sets another
// reply, and counts the change callbacks.
class EmailModalTest : public SettingsModalTest {
protected:
    void SetUp() override {
        SettingsModalTest::SetUp();
        SettingsEmail_Modal::RegisterTemplate();
        AnswerPost(SettingsEmail_Modal::SET_EMAIL_CALL, {{"data", {{"success", true}}}, {"error", nullptr}});
    }
    // An empty optional stands for a player without a saved address: SetData is then not called at
    // all, which differs from passing an empty string. The callback is attached before Show, so no
    // change can be missed. Returns null when no modal could be opened, so callers assert before
    // using it.
    SettingsEmail_Modal* OpenEmail(const std::optional<std::string>& saved) {
        auto* modal = Open<SettingsEmail_Modal>(ModalType::SETTINGS_EMAIL);
        if (!modal)
            return nullptr;
        if (saved)
            modal->SetData(*saved);
        modal->OnEmailChanged = [this] { ++changes; };
        Show();
        return modal;
    }
    void Confirm(SettingsEmail_Modal* modal) {
        Click(modal->buttonConfirm->PlacedPrefab()->clickBehaviour);
        Settle(0.6);
    }
    // Belongs to the fixture, so it starts at zero for each test but carries over between the
    // cases of a loop.
    int changes = 0;
};

TEST_F(EmailModalTest, TheStartingAddressOrAnEmptyFieldOnlyCloses) {
    struct Case {
        std::optional<std::string> saved;
        std::string typed;
    };
    // Three ways to confirm without a new address: the saved one left as it was, the saved one
    // cleared, and nothing saved with nothing typed. Clearing the field therefore does not delete
    // the saved address.
    const std::vector<Case> cases = {
        {"ada@example.com", "ada@example.com"}, {"ada@example.com", ""}, {std::nullopt, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* modal = OpenEmail(c.saved);
        ASSERT_NE(modal, nullptr);
        modal->inputField->SetText(c.typed);
        Confirm(modal);
        // No request is cleared between cases, so a post from an earlier case would fail here as
        // well.
        EXPECT_TRUE(Sent(SettingsEmail_Modal::SET_EMAIL_CALL).empty());
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(modals->ModalIsVisible());
        world.Advance(0.5);
    }
}

TEST_F(EmailModalTest, SetDataFillsTheFieldAndFocusesIt) {
    auto* modal = OpenEmail("ada@example.com");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->header->GetText(), LocalizeHelper::Get("Users/Settings/Edit"));
    EXPECT_EQ(modal->inputField->GetText(), "ada@example.com");
    EXPECT_EQ(modal->previousEmailInput, "ada@example.com");
    EXPECT_TRUE(modal->inputField->IsFocused());
    EXPECT_EQ(Label(modal->buttonConfirm), LocalizeHelper::Get("Misc/Buttons/Confirm"));
    EXPECT_EQ(Label(modal->buttonCancel), LocalizeHelper::Get("Misc/Buttons/Cancel"));
}

TEST_F(EmailModalTest, ATypedAddressIsSentAsTypedAndOnlyAnAcceptedOneCountsAsAChange) {
    struct Case {
        std::optional<std::string> saved;
        std::string typed;
        Json reply;
        int changes;
    };
    // The modal does not judge the address itself. Three spaces are neither trimmed nor taken for
    // an empty field, and a malformed address still goes out; the reply decides whether it counts.
    // The rejected case expects 0 changes, yet the modal closes all the same.
    const std::vector<Case> cases = {
        {std::nullopt, "bo@example.com", {{"data", {{"success", true}}}, {"error", nullptr}}, 1},
        {"ada@example.com", "   ", {{"data", {{"success", true}}}, {"error", nullptr}}, 1},
        {"ada@example.com", "not an address", {{"data", nullptr}, {"error", "invalid_email"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Requests and the count are reset so that the expected single post and the change count
        // cover this case alone.
        http->ClearRequests();
        changes = 0;
        // Takes the place of the success reply from SetUp and has to be set before Confirm sends
        // the request.
        AnswerPost(SettingsEmail_Modal::SET_EMAIL_CALL, c.reply);
        auto* modal = OpenEmail(c.saved);
        ASSERT_NE(modal, nullptr);
        modal->inputField->SetText(c.typed);
        Confirm(modal);
        const auto sent = Sent(SettingsEmail_Modal::SET_EMAIL_CALL);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FieldOf(sent[0], "email"), c.typed);
        EXPECT_EQ(changes, c.changes);
        EXPECT_FALSE(modals->ModalIsVisible());
        world.Advance(0.5);
    }
}

TEST_F(EmailModalTest, CancelClosesWithoutARequest) {
    auto* modal = OpenEmail("ada@example.com");
    ASSERT_NE(modal, nullptr);
    // A new address is typed first, so that the empty request list shows that cancelling dropped
    // it, not that there was nothing to send.
    modal->inputField->SetText("new@example.com");
    Click(modal->buttonCancel->PlacedPrefab()->clickBehaviour);
    Settle(0.6);
    EXPECT_TRUE(Sent(SettingsEmail_Modal::SET_EMAIL_CALL).empty());
    EXPECT_FALSE(modals->ModalIsVisible());
}

TEST(TermsTextTest, PlaceholdersAreReplacedEverywhereInOrder) {
    struct Case {
        std::string text;
        std::string filled;
    };
    // An empty value is still a replacement: "(CVR [cvr])" becomes "(CVR )", with the space kept.
    // Adjacent placeholders are filled without anything put between them.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"[gametitle]", "Quorvela"}, {"[email]", "help@example.com"}, {"[cvr]", ""}};
    const std::vector<Case> cases = {
        {"[gametitle] and [gametitle], again [gametitle]", "Quorvela and Quorvela, again Quorvela"},
        {"No placeholder here", "No placeholder here"},
        {"Write to [email] (CVR [cvr])", "Write to help@example.com (CVR )"},
        {"[gametitle][gametitle]", "QuorvelaQuorvela"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsTerms_Modal::FillPlaceholders(c.text, values), c.filled) << c.text;
}

// Registers both templates, because the tests of the terms and of the policy share this fixture.
class TermsModalTest : public SettingsModalTest {
protected:
    void SetUp() override {
        SettingsModalTest::SetUp();
        SettingsTerms_Modal::RegisterTemplate();
        SettingsPrivacyPolicy_Modal::RegisterTemplate();
    }
};

TEST_F(TermsModalTest, TheTermsJoinTheirPiecesAndFillTheCompanysValues) {
    auto* modal = dynamic_cast<SettingsTerms_Modal*>(modals->SetModalAndShow(ModalType::SETTINGS_TERMS));
    ASSERT_NE(modal, nullptr);
    world.Advance(0.5);
    const std::string text = modal->textField->GetText();
    const std::string intro = LocalizeHelper::Get("Users/ToU_Privacy/Introduction & Agreement");
    // With a start position of 0, rfind can only match at the very beginning, so a result of 0
    // means that the text starts with the title.
    EXPECT_EQ(text.rfind("<b><size=25>" + intro + "</b></size>\n", 0), 0u) << text;
    const std::string tail =
        LocalizeHelper::Get("Users/ToU_Privacy/If you accidentally purchased more packages than you wanted");
    const std::string filledTail = SettingsTerms_Modal::FillPlaceholders(
        tail, {{"[email]", Config::SUPPORT_EMAIL()}, {"[companyname]", "Vornic Games"}});
    // Guards the subtraction below: the sizes are unsigned and would wrap if the text were shorter
    // than the tail plus its line break.
    ASSERT_LE(filledTail.size() + 1, text.size());
    EXPECT_EQ(text.substr(text.size() - filledTail.size() - 1), "\n" + filledTail);
    // At least one piece has to be shown as a list entry.
    EXPECT_NE(text.find("\n- "), std::string::npos);
    for (const char* placeholder : {"[gametitle]", "[email]", "[cvr]", "[companyname]"})
        EXPECT_EQ(text.find(placeholder), std::string::npos) << placeholder;
    EXPECT_NE(text.find("Vornic Games"), std::string::npos);
    EXPECT_EQ(Label(modal->closeButton), LocalizeHelper::Get("Misc/Buttons/Got It"));
    Click(modal->closeButton->PlacedPrefab()->clickBehaviour);
    world.Advance(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
}

TEST_F(TermsModalTest, ThePolicyJoinsItsTenPiecesWithTheTitle) {
    auto* modal =
        dynamic_cast<SettingsPrivacyPolicy_Modal*>(modals->SetModalAndShow(ModalType::SETTINGS_PRIVACY));
    ASSERT_NE(modal, nullptr);
    world.Advance(0.5);
    // Ten pieces: five localized texts and five fixed fragments of markup and line breaks. The
    // placeholder is filled after joining, so it is replaced in whichever piece holds it.
    const std::string expected = SettingsTerms_Modal::FillPlaceholders(
        "<b><size=25>" + LocalizeHelper::Get("Users/ToU_Privacy/Data & Privacy Policy") + "</b></size>\n" +
            LocalizeHelper::Get("Users/ToU_Privacy/In [gametitle] we only use") + "\n\n\n<b><size=25>" +
            LocalizeHelper::Get("Users/ToU_Privacy/Cookies") + "</b></size>\n" +
            LocalizeHelper::Get("Users/ToU_Privacy/gametitle stores your selected language") + "\n" +
            LocalizeHelper::Get("Users/ToU_Privacy/The privacy policy of gametitle can be"),
        {{"[gametitle]", "Quorvela"}});
    EXPECT_EQ(modal->allTextHolder->GetText(), expected);
    // The terms that hold the placeholder get the title.
    ASSERT_NE(LocalizeHelper::Get("Users/ToU_Privacy/In [gametitle] we only use").find("[gametitle]"),
              std::string::npos);
    // The expected text comes from the same function as the modal's, so equality alone would also
    // hold if neither had been filled. These two checks rule that out.
    EXPECT_EQ(expected.find("[gametitle]"), std::string::npos);
    EXPECT_NE(expected.find("Quorvela"), std::string::npos);
}

} // namespace
} // namespace Quorvela::testing_overlays
