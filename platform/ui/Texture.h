#pragma once
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A picture in memory: width, height and 8-bit RGBA pixels, rows from the top. Renderers upload it when
// they first draw it and again whenever its revision changes, so code that writes pixels (a render target,
// a downloaded picture) only has to call SetPixels.
class Texture {
public:
    // A texture of that size; pixels default to transparent black. Sizes below 0 count as 0.
    Texture(int width, int height, std::vector<std::uint8_t> rgba = {}, std::string name = {});
    static std::shared_ptr<Texture> Create(int width, int height, Color fill, std::string name = {});
    // A texture whose pixels `make` gives when something first reads them (a renderer drawing it, a
    // test reading a pixel): pictures made in code cost neither time nor memory where nothing draws them.
    // Pixels of the wrong size read as transparent black.
    using PixelSource = std::function<std::vector<std::uint8_t>()>;
    static std::shared_ptr<Texture> Deferred(int width, int height, PixelSource make, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<std::uint8_t>& Pixels() const {
        if (make_)
            MakePixels();
        return pixels_;
    }
    // Replaces every pixel; a buffer of the wrong size is refused (false, nothing changes).
    bool SetPixels(std::vector<std::uint8_t> rgba);
    // Replaces every pixel by what `make` gives when something next reads them (a render target read
    // back only when its pixels are wanted). Bumps the revision; a null source leaves the pixels as they are.
    void SetPixelSource(PixelSource make);
    // Writes a block of RGBA pixels (rows from the top) at (x, y); a block that does not fit is refused.
    bool SetRegion(int x, int y, int width, int height, const std::vector<std::uint8_t>& rgba);
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Bumped by every change of the pixels.
    std::uint64_t Revision() const { return revision_; }

private:
    std::size_t ByteCount() const;
    void MakePixels() const;

    int width_ = 0;
    int height_ = 0;
    // Filled from make_ on first reading; both change under const, since making them changes nothing seen.
    mutable std::vector<std::uint8_t> pixels_;
    mutable PixelSource make_;
    std::string name_;
    std::uint64_t revision_ = 1;
};

} // namespace platform
