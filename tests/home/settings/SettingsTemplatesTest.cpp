/*
 * Opens each settings and team filter modal by its type and checks that the matching class comes
 * up. The templates are registered once, then every case shows its modal, compares class and type,
 * and hides it before the next one.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/LanguageSelect_Modal.h"
#include "home/settings/SelectClub_ModalContent.h"
#include "home/settings/SettingsChangeClub_Modal.h"
#include "home/settings/SettingsChangeName_Modal.h"
#include "home/settings/SettingsChangeNationality_Modal.h"
#include "home/settings/SettingsEmail_Modal.h"
#include "home/settings/SettingsPrivacyPolicy_Modal.h"
#include "home/settings/SettingsTemplates.h"
#include "home/settings/SettingsTerms_Modal.h"
#include "home/settings/TeamSelectAlreadyHaveClub_Modal.h"
#include "home/settings/TeamSelectFilterExpertise_Modal.h"
#include "home/settings/TeamSelectFilterRegion_Modal.h"

namespace Quorvela::testing_overlays {
namespace {

class SettingsTemplatesTest : public SettingsModalTest {};

// Gives each modal class a plain function of the same signature, so the checks fit in one table. A
// null modal gives false.
template <class T> bool Is(Modal* modal) {
    return dynamic_cast<T*>(modal) != nullptr;
}

// The game's modal table names each of these templates: every type opens as its own modal.
TEST_F(SettingsTemplatesTest, EverySettingsModalTypeOpensItsModal) {
    // The inherited setup registers widget templates but not these, so without this call the types
    // would have no template to open.
    SettingsTemplates::RegisterAll();
    struct Case {
        ModalType type;
        bool (*is)(Modal*);
    };
    const std::vector<Case> cases = {
        {ModalType::LANGUAGE_SELECT, &Is<LanguageSelect_Modal>},
        {ModalType::SETTINGS_PRIVACY, &Is<SettingsPrivacyPolicy_Modal>},
        {ModalType::SETTINGS_TERMS, &Is<SettingsTerms_Modal>},
        {ModalType::SETTINGS_EMAIL, &Is<SettingsEmail_Modal>},
        {ModalType::SETTINGS_CHANGENAME, &Is<SettingsChangeName_Modal>},
        {ModalType::SETTINGS_CHANGENATIONALITY, &Is<SettingsChangeNationality_Modal>},
        {ModalType::SETTINGS_CHANGECLUB, &Is<SettingsChangeClub_Modal>},
        {ModalType::SELECT_BETWEEN_CLUBS, &Is<SelectClub_ModalContent>},
        {ModalType::TEAM_SELECT_FILTER_REGION, &Is<TeamSelectFilterRegion_Modal>},
        {ModalType::TEAM_SELECT_FILTER_EXPERTISE, &Is<TeamSelectFilterExpertise_Modal>},
        {ModalType::ALREADY_HAVE_A_TEAM_LOGIN, &Is<TeamSelectAlreadyHaveClub_Modal>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Modal* modal = modals->SetModalAndShow(c.type);
        // Stops at a missing modal, because its type is read below; the trace names the type by
        // number.
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(c.is(modal));
        EXPECT_EQ(modal->modalType, c.type);
        world.Advance(0.5);
        // Hides at once and gives the layers time to finish, so a modal from one case is not still
        // open in the next.
        modals->ForceHide();
        world.Advance(0.5);
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
