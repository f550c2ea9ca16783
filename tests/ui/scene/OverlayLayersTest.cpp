/*
 * Checks the layers that lie over the pages: dialogs, feedback, effects and the loading spinner.
 * The fixture builds them under one root object and runs a single frame, so a test starts from
 * layers that exist but are switched off. A test then drives one layer through its manager, lets
 * simulated time pass for its animation and reads the canvas and panel state.
 */
#include "ui/scene/OverlayLayers.h"
#include "ui/effects/EffectManager.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/CameraManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/LoadingSpinner.h"

#include "tests/support/SceneQueries.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

class OverlayLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared managers a real start has beside the layers: the sound and, on the page
        // manager, the widget pool.
        testing_support::RegisterStartTemplates();
        platform::SceneObject::Create("PageManager")->AddComponent<PageManager>();
        layers.root = platform::SceneObject::Create("Overlays");
        // The callback reads topBarVisible when it is called, so a test can still change the flag
        // after the layers are built.
        layers.BuildAll([this] { return topBarVisible; });
        world.Step();
    }

    // Declared before the layers, so it is constructed before them and destroyed after them.
    testing_support::TestWorld world;
    OverlayLayers layers{nullptr};
    bool topBarVisible = false;
};

TEST_F(OverlayLayersTest, EveryManagerIsTheRunsInstanceAndItsLayerStartsHidden) {
    EXPECT_EQ(ModalManager::Instance(), layers.modals);
    EXPECT_EQ(FeedbackModal::Instance(), layers.feedback);
    EXPECT_EQ(EffectManager::Instance(), layers.effects);
    EXPECT_EQ(CameraManager::Instance(), layers.cameras);
    ASSERT_NE(layers.spinner, nullptr);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_EQ(layers.cameras->loadingCamera, layers.spinner->loadingCamera);

    // Each layer draws over the one before it and is off until it has something to show.
    const platform::Canvas* order[] = {layers.modalCanvas, layers.feedbackCanvas, layers.effectCanvas,
                                       layers.loadingCanvas};
    // Comparing neighbours is enough to order the whole stack. The null check is fatal because the
    // lines below it dereference the canvas.
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(order[i], nullptr);
        EXPECT_FALSE(order[i]->Enabled()) << i;
        if (i > 0) {
            EXPECT_GT(order[i]->SortOrder(), order[i - 1]->SortOrder()) << i;
        }
    }
}

TEST_F(OverlayLayersTest, ErrorShowsItsPanelAndATapOnItsButtonClosesIt) {
    layers.feedback->ShowError("The server could not be reached.", false);
    world.Advance(0.3);
    EXPECT_TRUE(layers.feedbackCanvas->Enabled());
    EXPECT_TRUE(layers.feedback->errorModalObject->ActiveInHierarchy());
    EXPECT_FALSE(layers.feedback->staffModalObject->ActiveSelf());
    EXPECT_EQ(testing_support::TextOf("Overlays/FeedbackCanvas/ErrorModal/LabelErrorText"),
              "The server could not be reached.");

    // Through the input system: the button lies above the backdrop that takes every other touch.
    ASSERT_TRUE(testing_support::Tap("Overlays/FeedbackCanvas/ErrorModal/ButtonErrorConfirm"));
    // The tap gets a frame of its own before the half second in which the panel must close. The
    // manager's flag, the panel object and the canvas are checked apart, since one could lag
    // behind the others.
    world.Step();
    world.Advance(0.5);
    EXPECT_FALSE(layers.feedback->ModalIsVisible());
    EXPECT_FALSE(layers.feedback->errorModalObject->ActiveSelf());
    EXPECT_FALSE(layers.feedbackCanvas->Enabled());
}

TEST_F(OverlayLayersTest, SpinnerShowsItsLayerUntilHidden) {
    layers.spinner->Show();
    // The checks come after half a second in both directions: they fix the settled state, not the
    // moment of the change.
    world.Advance(0.5);
    EXPECT_TRUE(LoadingSpinner::IsActive());
    EXPECT_TRUE(layers.loadingCanvas->Enabled());
    layers.spinner->Hide();
    world.Advance(0.5);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_FALSE(layers.loadingCanvas->Enabled());
}

} // namespace
} // namespace Quorvela
