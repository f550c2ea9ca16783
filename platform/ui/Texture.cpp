/*
 * Keeps RGBA pixels either as a buffer or as a source function that runs on first reading. Partial
 * writes run a waiting source first, whole replacements drop it, and accepted writes raise the
 * revision. Unless a source is waiting, the buffer holds exactly width times height times 4 bytes,
 * which the index arithmetic relies on.
 */
#include "platform/ui/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Clamps before scaling, so 1.7 gives 255, -0.2 gives 0 and 0.5 rounds up to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(std::max(0, width)), height_(std::max(0, height)), name_(std::move(name)) {
    // Computed from the members, which are already clamped, so a negative width gives 0 bytes.
    const std::size_t size = ByteCount();
    if (rgba.size() == size)
        pixels_ = std::move(rgba);
    else
        pixels_.assign(size, 0);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill, std::string name) {
    auto texture = std::make_shared<Texture>(width, height, std::vector<std::uint8_t>{}, std::move(name));
    auto& p = texture->pixels_;
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < p.size(); i += 4)
        std::copy(px, px + 4, p.begin() + static_cast<long>(i));
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, PixelSource make, std::string name) {
    // Built as 0 by 0 so the constructor allocates no pixels; the real size is set afterwards.
    auto texture = std::make_shared<Texture>(0, 0, std::vector<std::uint8_t>{}, std::move(name));
    texture->width_ = std::max(0, width);
    texture->height_ = std::max(0, height);
    texture->make_ = std::move(make);
    // With no source to run later, the buffer has to exist now to match the size.
    if (!texture->make_)
        texture->pixels_.assign(texture->ByteCount(), 0);
    return texture;
}

void Texture::SetPixelSource(PixelSource make) {
    if (!make)
        return;
    make_ = std::move(make);
    // Raised before the source has run: a reader that compares revisions must come back for the
    // pixels to be made.
    ++revision_;
}

std::size_t Texture::ByteCount() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
}

void Texture::MakePixels() const {
    PixelSource make = std::move(make_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. Clearing
    // before the call also means that reading the pixels from inside the source returns the
    // current buffer instead of starting the source again.
    make_ = nullptr;
    std::vector<std::uint8_t> made;
    try {
        made = make();
    } catch (...) {
        // Readers index the pixels by the size: there are always that many.
        pixels_.assign(ByteCount(), 0);
        throw;
    }
    if (made.size() == ByteCount())
        pixels_ = std::move(made);
    else
        pixels_.assign(ByteCount(), 0);
}

bool Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != ByteCount())
        return false;
    // A source left waiting would overwrite these pixels on the next read.
    make_ = nullptr;
    pixels_ = std::move(rgba);
    ++revision_;
    return true;
}

bool Texture::SetRegion(int x, int y, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_ ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    // The pixels around the block must exist first, and a source run later would wipe the block
    // out.
    if (make_)
        MakePixels();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Copies row by row because the texture may be wider than the block: in a texture 4 wide, a
    // block at (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    for (int r = 0; r < height; ++r)
        std::copy_n(rgba.data() + static_cast<std::size_t>(r) * row, row,
                    pixels_.data() + (static_cast<std::size_t>(y + r) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x)) *
                                         4);
    ++revision_;
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    const auto& pixels = Pixels();
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Color::FromBytes(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    if (make_)
        MakePixels();
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    pixels_[i] = ToByte(color.r);
    pixels_[i + 1] = ToByte(color.g);
    pixels_[i + 2] = ToByte(color.b);
    pixels_[i + 3] = ToByte(color.a);
    ++revision_;
}

} // namespace platform
