#include "platform/render/ImageLoader.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {
namespace {

void InitImageCodecs() {
    static bool done = false;
    if (done)
        return;
    done = true;
    int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted)
        Log::Warning(std::string("image codecs: ") + IMG_GetError());
}

std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, std::string name) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("image " + name + ": " + SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) *
                                     4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels), std::move(name));
    SDL_FreeSurface(rgba);
    return texture;
}

} // namespace

std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes, std::string name) {
    InitImageCodecs();
    if (bytes.empty()) {
        Log::Error("image " + name + ": no bytes");
        return nullptr;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("image " + name + ": too large");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        Log::Error("image " + name + ": " + SDL_GetError());
        return nullptr;
    }
    // Only the two formats pictures come in; anything else is refused before a decoder sees it.
    SDL_Surface* loaded = nullptr;
    if (IMG_isPNG(rw)) {
        loaded = IMG_LoadPNG_RW(rw);
    } else if (IMG_isJPG(rw)) {
        loaded = IMG_LoadJPG_RW(rw);
    } else {
        SDL_RWclose(rw);
        Log::Error("image " + name + " is neither PNG nor JPEG");
        return nullptr;
    }
    SDL_RWclose(rw);
    if (!loaded) {
        Log::Error("image " + name + " cannot be read: " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(loaded, std::move(name));
}

std::shared_ptr<Texture> DecodeImage(std::string_view bytes, std::string name) {
    return DecodeImage(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
        std::move(name));
}

std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("image " + file.string() + " cannot be opened");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImage(std::span<const std::uint8_t>(bytes), file.filename().string());
}

SpritePtr LoadSprite(const std::string& relativePath) {
    auto path = Resources::PathOf(relativePath);
    if (!path) {
        Log::Error("picture " + relativePath + " is not in the resources");
        return nullptr;
    }
    auto texture = LoadTexture(*path);
    return texture ? Sprite::FromTexture(texture, relativePath) : nullptr;
}

bool SavePng(const Texture& texture, const std::filesystem::path& file) {
    InitImageCodecs();
    if (texture.Width() <= 0 || texture.Height() <= 0) {
        Log::Error("cannot save an empty picture to " + file.string());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.Pixels().data()), texture.Width(), texture.Height(), 32,
        texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("cannot save " + file.string() + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok)
        Log::Error("cannot save " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace platform
