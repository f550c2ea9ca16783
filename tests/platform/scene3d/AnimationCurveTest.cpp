/*
 * Checks animation data from single values up to whole objects: what a curve returns at a given
 * time, which clip JSON is refused, what a failed load logs, and what a parsed clip does to a
 * small object tree. FromJson hands back an empty result and fills an error string, while a failed
 * Load is looked up in the log. The tests that need files, the log or scene objects create a
 * TestWorld first.
 */
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/AnimationClip.h"
#include "platform/scene3d/MeshRenderer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
    // The keys are passed out of time order, and the expected values hold only if the curve sorts
    // them to 0, 1, 2. At 1.25 the value is a quarter of the way from 10 to 0, so 7.5; times -1
    // and 9 lie outside the keys and take the end values.
    auto line = AnimationCurve::Linear({{1, 10}, {0, 0}, {2, 0}});
    EXPECT_EQ(line.Length(), 3);
    struct Case {
        float time, value;
    };
    for (Case c : {Case{-1, 0}, Case{0.5f, 5}, Case{1, 10}, Case{1.25f, 7.5f}, Case{9, 0}})
        EXPECT_NEAR(line.Evaluate(c.time), c.value, 1e-4f) << c.time;
    auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f); // flat at the ends
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
    // A curve without keys has no end value to hold, and must still give 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationClipTest, DamagedClipsAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // These rows are well-formed JSON, so parsing succeeds and the refusal has to come from
    // FromJson. The reason is a fragment of the message, not its full wording.
    const Case cases[] = {
        {R"([1, 2])", "object"},
        {R"({"curves": [{"property": "rotation.w", "keys": [[0, 1]]}]})", "unknown property"},
        {R"({"curves": [{"property": "position.x", "keys": [[0]]}]})", "a key is"},
        {R"({"curves": [{"property": "position.x", "keys": [[0, "a"]]}]})", "a key is"},
        {R"({"length": -1})", "length"},
        {R"({"events": [{"time": 1}]})", "event"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(Json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AnimationClipTest, ADamagedFileIsLoggedAndNotUsed) {
    testing_support::TestWorld world;
    auto file = world.DataFolder() / "Broken.json";
    // The temporary stream is closed at the end of this statement, so the cut-off text is on disk
    // before Load opens the file.
    std::ofstream(file) << R"({"curves": [{"property": "position.x", "keys": [[0, 1)";
    EXPECT_FALSE(AnimationClip::Load(file));
    EXPECT_TRUE(world.Logged("Broken.json is not JSON"));
    EXPECT_FALSE(AnimationClip::Load(world.DataFolder() / "Missing.json"));
    EXPECT_TRUE(world.Logged("cannot be read"));
    world.ClearLogs();
}

TEST(AnimationClipTest, SamplesTransformsActiveFlagsAndMaterialFloats) {
    testing_support::TestWorld world;
    std::string error;
    auto clip = AnimationClip::FromJson(Json::parse(R"({"length": 1, "curves": [
        {"path": "", "property": "position.y", "keys": [[0, 0], [1, 4]]},
        {"path": "Ball", "property": "active", "keys": [[0, 1], [0.5, 1], [0.6, 0]]},
        {"path": "Ball", "property": "scale.x", "keys": [[0, 1], [1, 3]]},
        {"path": "Ball", "property": "material._Glow", "keys": [[0, 0], [1, 2]]}]})"),
                                        error);
    ASSERT_TRUE(clip) << error;
    auto* root = SceneObject::Create("Root");
    auto* ball = SceneObject::Create("Ball", root);
    auto* renderer = ball->AddComponent<MeshRenderer>();
    auto shared = Material::Create("Lit");
    renderer->SetSharedMaterial(shared);
    // A quarter of the way through, y is 4 × 0.25 = 1, the scale is 1 + 2 × 0.25 = 1.5 and the
    // glow is 2 × 0.25 = 0.5. The active flag lies between two keys of 1, so the ball stays on; at
    // time 1 it is past the 0 key at 0.6.
    clip->SampleAnimation(*root, 0.25f);
    EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().y, 1);
    EXPECT_TRUE(ball->ActiveSelf());
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetFloat("_Glow"), 0.5f);
    EXPECT_FALSE(shared->HasProperty("_Glow")); // the renderer's own copy took it
    clip->SampleAnimation(*root, 1);
    EXPECT_FALSE(ball->ActiveSelf());
}
