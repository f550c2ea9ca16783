/*
 * Builds two transfer screen widgets on a live overlay scene and checks the state they leave
 * behind. The DNA strip is given strand lists and read through its indicators and the list order;
 * the toggle group is given real checkboxes, clicked through their buttons, and read through their
 * tick states and the reports it sends. Widget templates have to be registered before either is
 * built, which the fixture does.
 */
#include "squad/transfer/DNARarityBand.h"
#include "squad/transfer/PPFormButtonCheckBox_ToggleGroup.h"

#include "model/DNAInfo.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "tests/ui/modals/OverlayScene.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::SceneObject;

class TransferWidgetsTest : public OverlayScene {
protected:
    // The base set-up has to run first, because the root is placed on the canvas of the pages it
    // provides.
    void SetUp() override {
        OverlayScene::SetUp();
        WidgetTemplates::RegisterAll();
        root = &TemplateBlocks::Root(pages->mainCanvas, "widgets", {1080, 1920})->GetSceneObject();
        root->SetActive(true);
    }
    // Carries the tag in SellValue, so that strands of equal rarity can still be told apart after
    // sorting.
    static std::shared_ptr<DNAInfo> Strand(int rarity, int tag) {
        auto info = std::make_shared<DNAInfo>();
        info->Rarity = static_cast<RarityConfig::Rarity>(rarity);
        info->SellValue = tag;
        return info;
    }
    SceneObject* root = nullptr;
};

TEST_F(TransferWidgetsTest, TheDnaStripSortsStablyAndShowsOneIndicatorPerStrand) {
    auto* band = root->AddComponent<DNARarityBand>();
    for (int i = 0; i < 4; ++i)
        band->dnaRarityIndicators.push_back(
            TemplateBlocks::Picture(root, "indicator" + std::to_string(i), {24, 24}, ShapeSprites::Plain()));
    // Six strands for four indicators, with rarities 3 and 1 each appearing twice. Sorted by
    // rarity, the tags read 2, 5 (rarity 1), 4 (rarity 2), 1, 3 (rarity 3) and 6 (rarity 5); an
    // unstable sort could swap 2 with 5 or 1 with 3.
    std::vector<std::shared_ptr<DNAInfo>> strands{Strand(3, 1), Strand(1, 2), Strand(3, 3),
                                                  Strand(2, 4), Strand(1, 5), Strand(5, 6)};
    // Sorting happens in the caller's own vector, which is why the order is read back from strands
    // below.
    band->Setup(strands, true);
    std::vector<std::int64_t> order;
    for (const auto& strand : strands)
        order.push_back(strand->SellValue);
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 5, 4, 1, 3, 6}));
    for (auto* indicator : band->dnaRarityIndicators)
        EXPECT_TRUE(indicator->GetSceneObject().ActiveSelf()) << "a longer list fills every indicator";

    std::vector<std::shared_ptr<DNAInfo>> two{Strand(4, 1), Strand(2, 2)};
    // The same band is reused with all four indicators still on, so the last two have to be
    // switched off, not merely left alone.
    band->Setup(two, false);
    EXPECT_EQ(two[0]->SellValue, 1) << "unsorted when not asked";
    std::vector<bool> shown;
    for (auto* indicator : band->dnaRarityIndicators)
        shown.push_back(indicator->GetSceneObject().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
}

TEST_F(TransferWidgetsTest, TheToggleGroupLeavesExactlyTheTappedBoxTicked) {
    auto* group = root->AddComponent<PPFormButtonCheckBox_ToggleGroup>();
    world.ExpectLog("Toggle group not initialized");
    // Activating a box before Setup has handed over the boxes logs an error instead of crashing.
    group->ActivateCheckbox(0, true);
    EXPECT_TRUE(world.Logged("Toggle group not initialized"));

    std::vector<PPFormButtonCheckBox*> boxes;
    for (int i = 0; i < 4; ++i) {
        auto* box = TemplateBlocks::Child(root, "box" + std::to_string(i), {160, 100}, {0, 120.0f * i})
                        ->GetSceneObject()
                        .AddComponent<PPFormButtonCheckBox>();
        // The first box starts ticked, so the check after the group's Setup proves that Setup
        // clears it.
        box->Setup("", i == 0, [](bool) {});
        boxes.push_back(box);
    }
    group->Setup(boxes);
    std::vector<std::pair<int, bool>> reports;
    auto follow =
        group->OnToggleClicked.Subscribe([&](int index, bool state) { reports.emplace_back(index, state); });
    // Reads the boxes afresh at each call, so one lambda serves before and after every click.
    auto ticked = [&] {
        std::vector<bool> states;
        for (auto* box : boxes)
            states.push_back(box->PlacedPrefab()->ButtonState);
        return states;
    };
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, false, false})) << "the set-up clears them";
    Click(boxes[2]->PlacedPrefab()->clickBehaviour);
    world.Advance(0.2);
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, true, false}));
    Click(boxes[2]->PlacedPrefab()->clickBehaviour);
    world.Advance(0.2);
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, true, false})) << "tapping the ticked box keeps it";
    Click(boxes[0]->PlacedPrefab()->clickBehaviour);
    world.Advance(0.2);
    EXPECT_EQ(ticked(), (std::vector<bool>{true, false, false, false}));
    // One report for each tap, always for the tapped box and with true. Tapping the ticked box 2
    // again reports again, and moving to box 0 sends no report that box 2 was unticked.
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{2, true}, {2, true}, {0, true}}));
    // Index -1 matches no box, so every box ends up unticked.
    group->ActivateCheckbox(-1, false);
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false, false, false})) << "none clears all";
}

} // namespace
} // namespace Quorvela::testing_overlays
