#include "core/config/ClubLogoPicture.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

TEST(ClubLogoPictureTest, ADrawnLogoIsAShapeInTheFranchisesColoursKeptPerFranchise) {
    testing_support::TestWorld world;
    auto logo = ClubLogoPicture::For(13);
    ASSERT_TRUE(logo);
    EXPECT_EQ(ClubLogoPicture::For(13), logo);
    const auto& texture = *logo->texture;
    const int n = ClubLogoPicture::SIZE;
    ASSERT_EQ(texture.Width(), n);
    // Solid in the middle, clear in the corners (every shape leaves them).
    EXPECT_GT(texture.GetPixel(n / 2, n / 3).a, 0.99f);
    EXPECT_EQ(texture.GetPixel(1, 1).a, 0.0f);
    EXPECT_EQ(texture.GetPixel(n - 2, 1).a, 0.0f);
    // Neighbouring franchises differ in colour.
    const auto a = texture.GetPixel(n / 2, n / 3),
               b = ClubLogoPicture::For(14)->texture->GetPixel(n / 2, n / 3);
    EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b);
}

} // namespace
} // namespace Quorvela
