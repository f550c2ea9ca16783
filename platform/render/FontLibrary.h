#pragma once
#include "platform/ui/TextMetrics.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// TrueType fonts from one folder, opened through SDL2_ttf at the pixel sizes asked for. A face name is
// the file name without ".ttf" ("DejaVuSans"); the bold face adds "-Bold". Names that are not in the
// folder (or try to leave it) get the default font, DejaVuSans. The icon font's face is found where its
// package installs it.
class FontLibrary {
public:
    static constexpr const char* kDefaultFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* kDefaultFace = "DejaVuSans";

    explicit FontLibrary(std::filesystem::path folder = kDefaultFolder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The default font could be opened.
    bool Ok() const { return ok_; }
    // A number for the font file the face resolves to (the same for faces that share a file).
    int FileId(const FontFace& face);
    // The font at that size (1 to 1024 pixels); null when it cannot be opened.
    TTF_Font* Font(int fileId, int pixelSize);
    TTF_Font* Font(const FontFace& face, int pixelSize) { return Font(FileId(face), pixelSize); }
    // The character drawn white at that size (U+FFFD where the font lacks it); false when it cannot be.
    bool Glyph(int fileId, int pixelSize, char32_t character, GlyphBitmap& out);

private:
    std::filesystem::path Resolve(const FontFace& face) const;

    std::filesystem::path folder_;
    bool ok_ = false;
    bool ttfStarted_ = false;
    std::vector<std::filesystem::path> files_;
    std::map<std::pair<std::string, bool>, int> faces_;
    std::map<std::pair<int, int>, TTF_Font*> open_;
};

} // namespace platform
