/*
 * Reads PNG and JPEG pictures into textures of tightly packed RGBA bytes, and writes textures as
 * PNG. DecodeImage decodes at once, whereas LoadTexture takes the size from the file's header and
 * leaves a closure that calls DecodeImage later; LoadSprite builds on LoadTexture. Failures are
 * logged and come back as null or false, or as an empty pixel vector from the deferred decoding.
 */
#include "platform/render/ImageLoader.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace platform {
namespace {

void InitImageCodecs() {
    static bool done = false;
    if (done)
        return;
    // Set before the outcome is known, so missing codecs are warned about once and not asked for
    // again.
    done = true;
    int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted)
        Log::Warning(std::string("image codecs: ") + IMG_GetError());
}

// Width and height from the header of PNG or JPEG bytes, without decoding them; false when the header is
// neither format's, is cut short or names a size no picture here has.
bool HeaderSize(std::span<const std::uint8_t> b, int& width, int& height) {
    // 16384 pixels a side. A larger size makes LoadTexture decode the file at once instead of
    // deferring it.
    constexpr int kLargest = 1 << 14;
    auto be16 = [&](std::size_t i) { return (b[i] << 8) | b[i + 1]; };
    auto be32 = [&](std::size_t i) {
        return (std::uint32_t{b[i]} << 24) | (std::uint32_t{b[i + 1]} << 16) |
               (std::uint32_t{b[i + 2]} << 8) | std::uint32_t{b[i + 3]};
    };
    auto plausible = [&](std::uint32_t w, std::uint32_t h) {
        // Compared while still unsigned: a PNG size with its top bit set is refused here rather
        // than turning negative in the casts below.
        if (w == 0 || h == 0 || w > kLargest || h > kLargest)
            return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    };
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length (4), its name "IHDR" at 12, the
    // width at 16 and the height at 20.
    if (b.size() >= 24 && std::memcmp(b.data(), kPng, sizeof kPng) == 0 &&
        std::memcmp(&b[12], "IHDR", 4) == 0)
        return plausible(be32(16), be32(20));
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return false;
    // JPEG: segments up to the frame header, which holds the size.
    std::size_t i = 2;
    // Each round needs the two marker bytes and the two length bytes; running out of them ends in
    // false.
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF)
            return false;
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) { // fill byte
            // One byte only, since the second 0xFF may start the real marker: in FF FF C0 the next
            // round reads FF C0.
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // markers without a length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // the image ends or its data starts before any frame header
            return false;
        // The three left out lie in the same range but are no frame headers: C4 holds Huffman
        // tables, C8 is reserved and CC sets up arithmetic coding.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Marker, length and one precision byte come first, then the height at i + 5 and the width
        // at i + 7, so the last byte read is i + 8.
        if (frame)
            return i + 9 <= b.size() && plausible(be16(i + 7), be16(i + 5));
        const std::size_t length = be16(i + 2);
        // The length counts its own two bytes, so a smaller one is malformed. A segment at 2 with
        // length 16 is followed by the next marker at 2 + 2 + 16 = 20.
        if (length < 2)
            return false;
        i += 2 + length;
    }
    return false;
}

// Takes over the loaded surface and frees it whether or not the conversion works.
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
    // The surface's rows may be padded to its pitch; the texture's are not, so each row is copied
    // on its own.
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
    // SDL takes the size as an int, so the cast below needs this limit.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("image " + name + ": too large");
        return nullptr;
    }
    // The stream reads the caller's bytes in place. They need to last only for this call, as the
    // decoded surface has its own pixels.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        Log::Error("image " + name + ": " + SDL_GetError());
        return nullptr;
    }
    // Only the two formats pictures come in; anything else is refused before a decoder sees it.
    SDL_Surface* loaded = nullptr;
    // The format tests put the stream back where it was, so the second test and the loaders start
    // at the first byte.
    if (IMG_isPNG(rw)) {
        loaded = IMG_LoadPNG_RW(rw);
    } else if (IMG_isJPG(rw)) {
        loaded = IMG_LoadJPG_RW(rw);
    } else {
        SDL_RWclose(rw);
        Log::Error("image " + name + " is neither PNG nor JPEG");
        return nullptr;
    }
    // The loaders leave the stream open, so it is closed here whether or not they succeeded.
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
    std::string name = file.filename().string();
    int width = 0;
    int height = 0;
    if (!HeaderSize(bytes, width, height))
        return DecodeImage(std::span<const std::uint8_t>(bytes), std::move(name)); // refused, or read at once
    // Decoded when its pixels are first read: a run that draws nothing never loads the decoders at all.
    return Texture::Deferred(
        width, height,
        [bytes = std::move(bytes), name, width, height]() -> std::vector<std::uint8_t> {
            // Runs after LoadTexture has returned, which is why the closure owns the file's bytes.
            auto texture = DecodeImage(std::span<const std::uint8_t>(bytes), name);
            if (!texture)
                return {};
            // The texture has already given out the header's size, so pixels of another size
            // cannot stand in for it.
            if (texture->Width() != width || texture->Height() != height) {
                Log::Error("image " + name + " is " + std::to_string(texture->Width()) + "x" +
                           std::to_string(texture->Height()) + ", its header says " + std::to_string(width) +
                           "x" + std::to_string(height));
                return {};
            }
            return texture->Pixels();
        },
        // A copy: the lambda above captures name too, and arguments are evaluated in no fixed order.
        name);
}

SpritePtr LoadSprite(const std::string& relativePath) {
    auto path = Resources::PathOf(relativePath);
    if (!path) {
        Log::Error("picture " + relativePath + " is not in the resources");
        return nullptr;
    }
    auto texture = LoadTexture(*path);
    // A null texture means the file could not be opened, or its header was not usable and decoding
    // at once failed. Damage behind a good header shows only when the pixels are read.
    return texture ? Sprite::FromTexture(texture, relativePath) : nullptr;
}

bool SavePng(const Texture& texture, const std::filesystem::path& file) {
    InitImageCodecs();
    if (texture.Width() <= 0 || texture.Height() <= 0) {
        Log::Error("cannot save an empty picture to " + file.string());
        return false;
    }
    // The surface borrows the texture's pixels, so freeing it below leaves them alone. The cast is
    // there because SDL asks for a non-const pointer.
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
