#include "platform/render/ImageLoader.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace platform;

namespace {
struct ImageLoaderTest : ::testing::Test {
    testing_support::TestWorld world;

    std::string ReadFile(const std::filesystem::path& file) {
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
    EXPECT_EQ(decoded->Pixels(), original.Pixels());
    auto sprite = Sprite::Create(decoded, {1, 0, 5, 5});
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
    EXPECT_NEAR(texture->GetPixel(8, 4).g, 200 / 255.0f, 0.05f);
}

TEST_F(ImageLoaderTest, WhatIsNotAPictureIsRefused) {
    EXPECT_FALSE(DecodeImage(std::string_view{}, "empty"));
    EXPECT_FALSE(DecodeImage(std::string("GIF89a\x01\x00\x01\x00", 10), "gif"));
    EXPECT_TRUE(world.Logged("neither PNG nor JPEG"));
    // A PNG cut short.
    Texture original(8, 8);
    auto file = world.DataFolder() / "cut.png";
    ASSERT_TRUE(SavePng(original, file));
    std::string bytes = ReadFile(file);
    EXPECT_FALSE(DecodeImage(std::string_view(bytes).substr(0, bytes.size() / 2), "cut"));
    EXPECT_FALSE(LoadTexture(world.DataFolder() / "missing.png"));
    EXPECT_FALSE(LoadSprite("../outside.png"));
    EXPECT_TRUE(world.Logged("image empty: no bytes"));
    EXPECT_TRUE(world.Logged("image cut cannot be read"));
    EXPECT_TRUE(world.Logged("missing.png cannot be opened"));
    EXPECT_TRUE(world.Logged("picture ../outside.png is not in the resources"));
}
