#include "core/config/ClubLogoPicture.h"

#include "core/config/ClubLogoConfig.h"

#include "tests/support/TestWorld.h"

#include "platform/render/Renderer.h"
#include "platform/ui/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

TEST(ClubLogoPictureTest, InitialsAreTheWordsFirstLettersOrAOneWordNamesFirstTwo) {
    const struct {
        const char* name;
        std::u32string initials;
    } cases[] = {
        {"Dev Circuit", U"DC"},
        {"rivet", U"RI"},
        {"Andes Actuators United FC", U"AAU"},
        {"  Volt -  Works ", U"VW"},
        {"FC 04 Ölberg", U"F0Ö"},
        {"X", U"X"},
        {"", U""},
        {" -- ", U""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClubLogoPicture::Initials(c.name), c.initials) << c.name;
}

// Drawn with real glyphs (the offscreen renderer installs them): white letters across the logo's middle,
// the folder's pictures and the drawn ones alike.
TEST(ClubLogoPictureTest, AClubsNameGivesItsLogoItsInitialsOncePerLogoAndInitials) {
    testing_support::TestWorld world;
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    const auto& logos = ClubLogoConfig::Instance();
    constexpr int n = ClubLogoPicture::SIZE;
    auto white = [](const platform::Texture& logo) {
        int count = 0;
        for (int y = n / 4; y < 3 * n / 4; ++y)
            for (int x = n / 4; x < 3 * n / 4; ++x) {
                const auto p = logo.GetPixel(x, y);
                count += p.r > 0.95f && p.g > 0.95f && p.b > 0.95f && p.a > 0.95f;
            }
        return count;
    };
    for (int franchise : {3, 13}) {
        SCOPED_TRACE(franchise);
        const auto named = logos.GetClubLogoSprite(franchise, "Dev Circuit");
        ASSERT_TRUE(named);
        EXPECT_EQ(logos.GetClubLogoSprite(franchise, "dev circuit!"), named);
        EXPECT_NE(logos.GetClubLogoSprite(franchise, "Volt Works"), named);
        EXPECT_EQ(named->texture->Width(), n);
        EXPECT_GT(white(*named->texture), n);
        // No name, or one without letters, keeps the logo as it is.
        EXPECT_EQ(logos.GetClubLogoSprite(franchise, " - ")->name, logos.GetClubLogoSprite(franchise)->name);
    }
    // The drawn logo's white band alone is far less.
    EXPECT_GT(white(*logos.GetClubLogoSprite(13, "Dev Circuit")->texture),
              white(*ClubLogoPicture::For(13)->texture) + n);
}

} // namespace
} // namespace Quorvela
