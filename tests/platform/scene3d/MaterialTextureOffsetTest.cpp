/*
 * Checks that a material stores a texture offset per property name, raises its revision when one
 * is set, and shares none with a copy.
 */
#include "platform/scene3d/Material.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MaterialTextureOffsetTest, OffsetsAreKeptPerPropertyAndCopiesKeepTheirOwn) {
    auto material = Material::Create("Unlit");
    EXPECT_EQ(material->GetTextureOffset("_MainTex").x, 0);
    const auto before = material->Revision();
    material->SetTextureOffset("_MainTex", {0.25f, -1.5f});
    EXPECT_GT(material->Revision(), before);
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, 0.25f);
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").y, -1.5f);
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_DetailTex").x, 0);

    auto copy = material->Copy();
    // The copy is changed after it was made, so a table shared by both would turn the original's
    // 0.25 into 2.
    copy->SetTextureOffset("_MainTex", {2, 2});
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, 0.25f);
    EXPECT_FLOAT_EQ(copy->GetTextureOffset("_MainTex").x, 2);
}
