#pragma once
#include <algorithm>
#include <optional>

namespace platform {

// Where glyph pictures go on square atlas pages: row by row with a pixel between them (so linear
// filtering does not bleed a neighbour in). The first page is small, as most font sizes show a few dozen
// glyphs, and each further page doubles up to the largest.
class GlyphShelf {
public:
    static constexpr int kFirstPage = 256;
    static constexpr int kLargestPage = 1024;

    struct Spot {
        int x = 0, y = 0;
        int pageSize = 0; // of the page the spot is on
        bool newPage = false; // the caller makes that page before drawing into it
    };
    // Null when the picture is larger than the largest page.
    std::optional<Spot> Place(int width, int height) {
        if (width <= 0 || height <= 0 || width > kLargestPage || height > kLargestPage)
            return std::nullopt;
        bool newPage = false;
        if (pageSize_ > 0 && x_ + width > pageSize_) {
            x_ = 0;
            y_ += row_;
            row_ = 0;
        }
        if (pageSize_ == 0 || y_ + height > pageSize_ || width > pageSize_) {
            int size = pageSize_ == 0 ? kFirstPage : std::min(pageSize_ * 2, kLargestPage);
            while (size < std::max(width, height))
                size *= 2;
            pageSize_ = size;
            x_ = y_ = row_ = 0;
            newPage = true;
        }
        Spot spot{x_, y_, pageSize_, newPage};
        x_ += width + 1;
        row_ = std::max(row_, height + 1);
        return spot;
    }

private:
    int pageSize_ = 0; // of the last page; 0 before the first
    int x_ = 0, y_ = 0, row_ = 0;
};

} // namespace platform
