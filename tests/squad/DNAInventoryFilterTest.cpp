/*
 * Opens the DNA inventory filter modal by its type and checks what it shows, what it hands back
 * and what its reset button does. The fixture registers the templates and the modal's config entry
 * first, since opening by type relies on them. One filter record travels by pointer from the test
 * into the modal and, after the okay button, back through the return callback into the fixture.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "squad/PlayersDNAInventoryFilter_Modal.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/WidgetTemplates.h"

#include <memory>

namespace Quorvela::testing_overlays {
namespace {

class DNAInventoryFilterTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        WidgetTemplates::RegisterAll();
        PlayersDNAInventoryFilter_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::PLAYERS_DNA_INVENTORY_FILTER, "PlayersDnaInventoryFilter_Modal"});
    }
    // Opens the modal as the DNA inventory does: set, set up with the stored options, then shown.
    PlayersDNAInventoryFilter_Modal* Open(const DNAFilter::Options& stored) {
        auto* modal = dynamic_cast<PlayersDNAInventoryFilter_Modal*>(
            modals->SetModalAndShow(ModalType::PLAYERS_DNA_INVENTORY_FILTER));
        if (!modal)
            return nullptr;
        modal->Setup(stored);
        // The callback is in place before the world advances and any button is pressed; without it
        // the confirmed record would not reach the fixture.
        modal->OnReturn = [this](const DNAFilter::Options& options) { returned = options; };
        world.Advance(1);
        return modal;
    }

    DNAFilter::Options returned;
};

TEST_F(DNAInventoryFilterTest, DefaultsAreShownAndTheConfirmedFilterGoesBackToTheOpener) {
    auto* modal = Open(nullptr);
    ASSERT_NE(modal, nullptr);
    const auto& shown = *modal->dnaFilter->CurrentFilter;
    EXPECT_EQ(shown.rarityMin, 1);
    EXPECT_EQ(shown.rarityMax, 7);
    EXPECT_EQ(shown.owned, 1);
    EXPECT_EQ(shown.mentality, DNAFilter::MentalityFilterType::ANY);
    EXPECT_EQ(shown.playerType, DNAFilter::PlayerType::UNDECIDED);
    // Closing destroys the modal, so its record is held here.
    const auto confirmed = modal->dnaFilter->CurrentFilter;
    Click(modal->dnaFilter->buttonOkay);
    world.Advance(1);
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned, confirmed);
    EXPECT_EQ(modals->CurrentModal(), nullptr) << "confirming closes the modal";

    // The opener keeps the record; the next opening edits that same record.
    returned->rarityMin = 3;
    // A second pointer to the record lets `returned` be cleared while the changed minimum of 3
    // stays reachable for the reopened modal.
    auto stored = returned;
    returned = nullptr;
    modal = Open(stored);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->dnaFilter->CurrentFilter, stored);
    EXPECT_EQ(modal->dnaFilter->CurrentFilter->rarityMin, 3);
    Click(modal->dnaFilter->buttonReset);
    EXPECT_EQ(stored->rarityMin, 1) << "reset returns the bound record to the defaults";
}

} // namespace
} // namespace Quorvela::testing_overlays
