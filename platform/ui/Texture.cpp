#include "platform/ui/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(std::max(0, width)), height_(std::max(0, height)), name_(std::move(name)) {
    std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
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

bool Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size())
        return false;
    pixels_ = std::move(rgba);
    ++revision_;
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Color::FromBytes(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    pixels_[i] = ToByte(color.r);
    pixels_[i + 1] = ToByte(color.g);
    pixels_[i + 2] = ToByte(color.b);
    pixels_[i + 3] = ToByte(color.a);
    ++revision_;
}

} // namespace platform
