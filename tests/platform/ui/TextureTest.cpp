/*
 * Checks that a texture given a function instead of pixels runs it no earlier than needed, and
 * what the texture holds when the function is bypassed, returns the wrong amount or throws.
 */
#include "platform/ui/Texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::Texture;

TEST(TextureTest, DeferredPixelsAreMadeOnceWhenFirstRead) {
    int made = 0;
    auto texture = Texture::Deferred(2, 1, [&made] {
        ++made;
        return std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128};
    });
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(made, 0);
    // Taken before the first read, so that the last check compares across the making.
    const auto revision = texture->Revision();
    EXPECT_EQ(texture->Pixels().size(), 8u);
    EXPECT_EQ(texture->GetPixel(1, 0).a, 128 / 255.0f);
    EXPECT_EQ(made, 1);
    // Making them is not a change a renderer has to upload again.
    EXPECT_EQ(texture->Revision(), revision);
}

TEST(TextureTest, DeferredPixelsGiveWayToWrittenOnesAndAlwaysFitTheSize) {
    int made = 0;
    auto replaced = Texture::Deferred(1, 1, [&made] {
        ++made;
        return std::vector<std::uint8_t>{1, 2, 3, 4};
    });
    // Four bytes fill the single RGBA pixel, so nothing of the deferred picture is needed.
    EXPECT_TRUE(replaced->SetPixels({9, 9, 9, 9}));
    EXPECT_EQ(replaced->Pixels()[0], 9);
    EXPECT_EQ(made, 0);

    auto painted = Texture::Deferred(2, 1, [] { return std::vector<std::uint8_t>(8, 255); });
    painted->SetPixel(0, 0, {0, 0, 0, 0});
    EXPECT_EQ(painted->Pixels()[0], 0);
    EXPECT_EQ(painted->Pixels()[4], 255); // the rest was made before the one pixel was written

    auto wrongSize = Texture::Deferred(2, 2, [] { return std::vector<std::uint8_t>(3, 255); });
    // Three bytes cannot fill 2 x 2 x 4 = 16, so the whole picture is zeros.
    EXPECT_EQ(wrongSize->Pixels(), std::vector<std::uint8_t>(16, 0));

    auto failing = Texture::Deferred(1, 2, []() -> std::vector<std::uint8_t> { throw std::runtime_error("x"); });
    EXPECT_THROW(failing->Pixels(), std::runtime_error);
    // The exception reaches the first reader only; later reads get full-sized pixels without
    // another throw.
    EXPECT_EQ(failing->Pixels().size(), 8u);
}
