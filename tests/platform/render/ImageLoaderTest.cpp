/*
 * Writes small PNG and JPEG files, reads them back and checks sizes, pixels and the messages
 * logged on failure. Two ways of reading are told apart: decoding bytes does all the work at once
 * and gives nothing for damaged data, while loading a file needs only a readable header and leaves
 * the body until its pixels are asked for. A damaged body therefore shows up at different moments
 * in the two. Whether SDL's image library is loaded is state of the whole process, which one test
 * has to allow for.
 */
#include "platform/render/ImageLoader.h"
#include "platform/sdl/SdlLibraries.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "platform/engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {
// GoogleTest builds a new fixture for each test, so each gets its own world.
struct ImageLoaderTest : ::testing::Test {
    testing_support::TestWorld world;

    std::string ReadFile(const std::filesystem::path& file) {
        // Binary mode keeps the bytes as they are on disk, which the decoder and the cutting of
        // files below depend on.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};
} // namespace

TEST_F(ImageLoaderTest, PngBytesDecodeToTheSamePixels) {
    Texture original(3, 2);
    original.SetPixel(0, 0, {1, 0, 0, 1});
    original.SetPixel(2, 1, {0, 0, 1, 0.5f});
    auto file = world.DataFolder() / "small.png";
    ASSERT_TRUE(SavePng(original, file));
    auto decoded = DecodeImage(ReadFile(file), "small");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    // Compares the stored bytes, so the half alpha is checked as it was rounded on storing, not
    // against 0.5.
    EXPECT_EQ(decoded->Pixels(), original.Pixels());
    auto sprite = Sprite::Create(decoded, {1, 0, 5, 5});
    // From x 1 a texture 3 wide has 2 columns left, and its height is 2, so the requested 5 by 5
    // shrinks to 2 by 2.
    EXPECT_EQ(sprite->rect, (Rect{1, 0, 2, 2})); // held within the texture
}

TEST_F(ImageLoaderTest, JpegDecodes) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 200, 0, 255));
    auto file = world.DataFolder() / "green.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface, file.string().c_str(), 90), 0);
    SDL_FreeSurface(surface);
    auto texture = LoadTexture(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 16);
    // JPEG is lossy, so green may be off by 0.05, about 13 steps of 255.
    EXPECT_NEAR(texture->GetPixel(8, 4).g, 200 / 255.0f, 0.05f);
}

TEST_F(ImageLoaderTest, WhatIsNotAPictureIsRefused) {
    EXPECT_FALSE(DecodeImage(std::string_view{}, "empty"));
    // The length is given because the bytes include zeros, which would otherwise end the string
    // early: 6 letters and digits plus 4 bytes make 10.
    EXPECT_FALSE(DecodeImage(std::string("GIF89a\x01\x00\x01\x00", 10), "gif"));
    EXPECT_TRUE(world.Logged("neither PNG nor JPEG"));
    // A PNG cut short.
    Texture original(8, 8);
    auto file = world.DataFolder() / "cut.png";
    ASSERT_TRUE(SavePng(original, file));
    std::string bytes = ReadFile(file);
    // Half the file still begins with the PNG signature, so it gets past the check of the format
    // and fails in decoding, with a different message from the GIF's.
    EXPECT_FALSE(DecodeImage(std::string_view(bytes).substr(0, bytes.size() / 2), "cut"));
    EXPECT_FALSE(LoadTexture(world.DataFolder() / "missing.png"));
    EXPECT_FALSE(LoadSprite("../outside.png"));
    EXPECT_TRUE(world.Logged("image empty: no bytes"));
    EXPECT_TRUE(world.Logged("image cut cannot be read"));
    EXPECT_TRUE(world.Logged("missing.png cannot be opened"));
    EXPECT_TRUE(world.Logged("picture ../outside.png is not in the resources"));
}

// A picture file's size comes from its header; its body is decoded on the first read of its pixels, so
// the decoders are loaded only then.
TEST_F(ImageLoaderTest, AFileIsDecodedOnlyWhenItsPixelsAreFirstRead) {
    const bool decodersLoaded = SdlLibraries::Loaded("SDL2_image"); // by an earlier test in this process
    auto sprite = LoadSprite("Backgrounds/quorvela_default.png");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_GT(sprite->texture->Width(), 0);
    EXPECT_GT(sprite->texture->Height(), 0);
    // Must stay ahead of the first read of pixels, which loads the library. If an earlier test has
    // loaded it already, there is nothing left to observe here.
    if (!decodersLoaded) {
        EXPECT_FALSE(SdlLibraries::Loaded("SDL2_image"));
    }
    auto decoded = LoadTexture(*Resources::PathOf("Backgrounds/quorvela_default.png"));
    ASSERT_TRUE(decoded);
    // Asking the sprite for its pixels decodes the file now; the result must match decoding the
    // same bytes directly.
    EXPECT_EQ(
        sprite->texture->Pixels(),
        DecodeImage(ReadFile(*Resources::PathOf("Backgrounds/quorvela_default.png")), "eager")->Pixels());
    EXPECT_TRUE(SdlLibraries::Loaded("SDL2_image"));

    // Both formats, from files written here; a body cut after its header reads as transparent, with why.
    Texture original(5, 3);
    original.SetPixel(4, 2, {0, 0, 1, 1});
    auto png = world.DataFolder() / "five.png";
    ASSERT_TRUE(SavePng(original, png));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 9, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    auto jpeg = world.DataFolder() / "seven.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface, jpeg.string().c_str(), 90), 0);
    SDL_FreeSurface(surface);
    struct Case {
        std::filesystem::path file;
        // Width and height differ in both cases, so swapping them would be noticed.
        int width, height;
    } cases[] = {{png, 5, 3}, {jpeg, 7, 9}};
    for (const auto& c : cases) {
        auto texture = LoadTexture(c.file);
        ASSERT_TRUE(texture) << c.file;
        EXPECT_EQ(texture->Width(), c.width) << c.file;
        EXPECT_EQ(texture->Height(), c.height) << c.file;
        // Four bytes a pixel: 60 for the PNG and 252 for the JPEG.
        EXPECT_EQ(texture->Pixels().size(), static_cast<std::size_t>(c.width * c.height * 4)) << c.file;

        std::string bytes = ReadFile(c.file);
        auto cut = world.DataFolder() / ("cut-" + c.file.filename().string());
        // Keeps at least 40 bytes so that a tiny file doesn't lose its header: a PNG's signature
        // and header chunk take 33, and half of a 60-byte file would be only 30. The temporary
        // stream closes at the end of the statement, so the file is complete before it is loaded.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, std::max<std::size_t>(bytes.size() / 2, 40));
        auto damaged = LoadTexture(cut);
        // Loading still succeeds and the size is right, because only the header has been needed;
        // the damage is met when the pixel is read below.
        ASSERT_TRUE(damaged) << c.file;
        EXPECT_EQ(damaged->Width(), c.width) << c.file;
        EXPECT_EQ(damaged->GetPixel(0, 0).a, 0.0f) << c.file;
    }
    EXPECT_EQ(LoadTexture(png)->GetPixel(4, 2).b, 1.0f);
    world.ExpectLog("image cut-five.png cannot be read");
    world.ExpectLog("image cut-seven.jpg"); // SDL2_image no longer takes a JPEG cut short for one
}
