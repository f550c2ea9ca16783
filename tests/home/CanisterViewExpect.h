/*
 * Offers the home tests one shared check that follows a canister picture from the image on the
 * canvas, through the render texture and its camera, to the canister under the holder. It changes
 * nothing and can run once the view is set up.
 */
#pragma once
#include "ui/visuals/Canister.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/RawImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace home_test {

// A canister view as the player sees it: the picture shows what its camera draws, 512 x 512, of one
// canister in the tier's look that stands before that camera, far from the canvas it is shown on.
inline void ExpectCanisterView(platform::Camera* camera, platform::RawImage* image,
                               platform::SceneObject* holder, int tier) {
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for a
    // fatal failure itself.
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(image->GetSceneObject().ActiveInHierarchy()) << "the picture shows";
    const auto target = camera->TargetTexture();
    ASSERT_NE(target, nullptr) << "the camera draws into a picture";
    EXPECT_EQ(image->GetTexture(), target) << "the picture is the camera's";
    EXPECT_EQ(target->Width(), 512);
    EXPECT_EQ(target->Height(), 512);
    EXPECT_EQ(target->DepthBits(), 16);
    EXPECT_TRUE(camera->IsActiveAndEnabled());
    std::vector<Quorvela::Canister*> canisters;
    holder->GetComponentsInChildren(canisters, true);
    // A second canister, such as one left from an earlier tier, would get into the same picture.
    ASSERT_EQ(canisters.size(), 1u);
    auto* canister = canisters[0];
    // The culling mask has one bit for each layer, so a shared bit means the camera draws the
    // canister.
    EXPECT_NE(camera->cullingMask & platform::Layers::Mask(canister->GetSceneObject().Layer()), 0u)
        << "the camera sees the canister's layer";
    ASSERT_NE(canister->meshRenderer, nullptr);
    // Guards the index into the materials below, which needs more than GLASS_SLOT entries.
    ASSERT_GT(canister->meshRenderer->materials.size(), Quorvela::Canister::GLASS_SLOT);
    EXPECT_EQ(canister->meshRenderer->materials[Quorvela::Canister::GLASS_SLOT],
              canister->config.GetRarityMaterial(tier))
        << "the tier's glass";
    const auto at = canister->GetSceneObject().GetTransform().Position();
    const auto eye = camera->GetSceneObject().GetTransform().Position();
    // orthographicSize is half the height of the view, and as the picture is square it is half the
    // width too. With a size of 2, a canister 1.5 to the side passes and one 2.5 away fails.
    EXPECT_LT(std::abs(at.x - eye.x), camera->orthographicSize) << "before the camera";
    EXPECT_LT(std::abs(at.y - eye.y), camera->orthographicSize) << "before the camera";
    const auto shown = image->GetSceneObject().GetTransform().Position();
    EXPECT_GT(std::abs(at.y - shown.y), 5000) << "the canister stands off the canvas, not in the panel";
}

} // namespace home_test
