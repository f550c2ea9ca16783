/*
 * Runs one particle system by the test clock or by direct calls, and checks how many particles
 * live, where they are and what is built from them. Each test gets its own world and system.
 * Settings go into the system's fields first; after Play, world.Step and world.Advance bring out
 * particles over time, while Emit, Simulate and SetParticles act at once without the clock.
 */
#include "platform/scene3d/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Mesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct ParticleSystemTest : ::testing::Test {
    testing_support::TestWorld world;
    ParticleSystem* system = SceneObject::Create("Confetti")->AddComponent<ParticleSystem>();
};
} // namespace

TEST_F(ParticleSystemTest, BurstsRateAndStopFollowTheClock) {
    system->emissionRate = 0;
    system->startLifetime = 10;
    system->duration = 2;
    system->looping = true;
    // The list need not be in time order: the burst at 0 gives 5 on the first step, and the one at
    // 1 second makes it 25.
    system->bursts = {{1.0f, 20}, {0.0f, 5}};
    system->Play();
    world.Step(1);
    EXPECT_EQ(system->ParticleCount(), 5);
    world.Advance(1);
    EXPECT_EQ(system->ParticleCount(), 25);
    world.Advance(1); // the next cycle starts with its burst at 0
    EXPECT_EQ(system->ParticleCount(), 30);
    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    // Plain Stop ends only the emission. The oldest particles are about 4 seconds old by now,
    // under their lifetime of 10, so all 30 stay until Stop(true) removes them.
    world.Advance(2);
    EXPECT_EQ(system->ParticleCount(), 30);
    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0);

    system->Clear();
    system->emissionRate = 30;
    system->bursts.clear();
    system->Play();
    world.Advance(1);
    EXPECT_NEAR(system->ParticleCount(), 30, 1);
    system->maxParticles = 40;
    system->Emit(100);
    EXPECT_EQ(system->ParticleCount(), 40);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEndsAfterItsParticlesDie) {
    system->looping = false;
    system->duration = 0.5f;
    system->startLifetime = 0.5f;
    system->emissionRate = 20;
    system->Play();
    world.Advance(0.4);
    EXPECT_TRUE(system->IsEmitting());
    world.Advance(0.2);
    EXPECT_FALSE(system->IsEmitting());
    // At about 0.6 seconds emission has ended, but particles born after 0.1 are still within their
    // half second, so the system counts as playing. The last of them die near 1.0.
    EXPECT_TRUE(system->IsPlaying());
    world.Advance(1);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ASeedRepeatsTheRun) {
    auto run = [&](std::uint32_t seed) {
        // Without Clear, index 2 would still be a particle of the run before. The seed is set
        // ahead of Emit so that it governs how the new particles start.
        system->Clear();
        system->SetSeed(seed);
        system->Emit(3);
        system->Simulate(0.5f);
        return system->Particles()[2].position;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleSystemTest, BillboardsFaceTheCamera) {
    system->startSize = 2;
    system->Emit(2);
    Mesh quads;
    Quaternion yaw = Quaternion::Euler({0, 90, 0});
    system->BuildBillboards(yaw, quads);
    ASSERT_EQ(quads.TriangleCount(), 4u);
    // Each particle is a quad of two triangles, and this edge is as long as startSize, 2. Its dot
    // product with the unit right vector reaches 2 only if the quad is turned with the camera.
    Vec3 edge = quads.positions[3] - quads.positions[0]; // along the camera's right
    Vec3 right = yaw.Rotate({1, 0, 0});
    EXPECT_NEAR(Dot(edge, right), 2, 1e-4f);
}

TEST_F(ParticleSystemTest, InACanvasParticlesAreImagesInItsOrder) {
    auto* canvasObject = RectTransform::Create("Canvas");
    canvasObject->GetSceneObject().AddComponent<Canvas>();
    auto* holder = RectTransform::Create("Effect", &canvasObject->GetSceneObject());
    auto* sprites = holder->GetSceneObject().AddComponent<ParticleSystem>();
    sprites->startSize = 12;
    sprites->Emit(4);
    world.Step(1);
    std::vector<Image*> images;
    holder->GetSceneObject().GetComponentsInChildren(images);
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[0]->GetRectTransform()->Size().x, 12);
    sprites->Clear();
    images.clear();
    holder->GetSceneObject().GetComponentsInChildren(images);
    EXPECT_TRUE(images.empty());
}

TEST_F(ParticleSystemTest, WrittenParticlesReplaceTheLiveOnesUpToTheLimit) {
    system->emissionRate = 0;
    system->startLifetime = 10;
    system->maxParticles = 3;
    system->Emit(2);
    auto particles = system->Particles();
    ASSERT_EQ(particles.size(), 2u);
    particles[0].position = {1, 2, 3};
    // The list is a copy, so nothing changes in the system until SetParticles. It now holds four,
    // one over the limit, and the edited first one must be among the three kept.
    particles.push_back(particles[1]);
    particles.push_back(particles[1]);
    system->SetParticles(particles);
    ASSERT_EQ(system->ParticleCount(), 3);
    EXPECT_EQ(system->Particles()[0].position, (Vec3{1, 2, 3}));
    system->SetParticles({});
    EXPECT_EQ(system->ParticleCount(), 0);
}
