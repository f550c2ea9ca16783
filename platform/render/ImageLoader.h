#pragma once
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Pictures from PNG or JPEG bytes and files, through SDL2_image; no window is needed. Each returns null
// (and logs why) when the bytes are not a picture it can read.
std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes, std::string name = {});
// The body of a download, as the network layer hands it over.
std::shared_ptr<Texture> DecodeImage(std::string_view bytes, std::string name = {});
// A file's picture is decoded when its pixels are first read (its size comes from its header); a file
// whose body then cannot be read logs why and reads as transparent.
std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file);
// A picture below the resources folder ("pictures/ball.png") as a sprite of the whole texture.
SpritePtr LoadSprite(const std::string& relativePath);
// Writes the texture as a PNG file; false (logged) on failure.
bool SavePng(const Texture& texture, const std::filesystem::path& file);

} // namespace platform
