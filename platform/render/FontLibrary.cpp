/*
 * Turns a face into a font file, the file into a small number, and the number with a pixel size
 * into an open SDL_ttf font that single glyphs are drawn from. Each step is remembered: faces_
 * leads to an index into files_, and open_ is keyed by that index and the size. Callers hold on to
 * the index, so files_ only ever grows. A failed opening is remembered as well, as a null font.
 */
#include "platform/render/FontLibrary.h"

#include "platform/engine/Log.h"
#include "platform/ui/IconFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace platform {

FontLibrary::FontLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("fonts: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // This trial opening also puts the default file into files_ first, so its number is 0.
    ok_ = Font(FontFace{kDefaultFace, false}, 16) != nullptr;
    if (!ok_)
        Log::Error("fonts: " + (folder_ / (std::string(kDefaultFace) + ".ttf")).string() +
                   " cannot be opened");
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit; a null entry stands for an opening that failed.
    for (auto& [key, font] : open_)
        if (font)
            TTF_CloseFont(font);
    open_.clear();
    // SDL_ttf counts its users, so this leaves it running for any other.
    if (ttfStarted_)
        TTF_Quit();
}

std::filesystem::path FontLibrary::Resolve(const FontFace& face) const {
    auto file = [&](const std::string& name, bool bold) {
        return folder_ / (name + (bold ? "-Bold.ttf" : ".ttf"));
    };
    const std::string& name = face.name;
    // The icon font is installed in a folder of its own.
    if (name == IconFont::kFace) {
        // With an error code the check answers false for a missing folder instead of throwing, and
        // the search goes on below.
        std::error_code ec;
        auto icons = std::filesystem::path(IconFont::kFontFolder) / (name + ".ttf");
        if (std::filesystem::is_regular_file(icons, ec))
            return icons;
    }
    bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos &&
                 name.find("..") == std::string::npos;
    if (plain) {
        std::error_code ec;
        // A bold face without a bold file gets the regular file of the same name before the
        // default font is considered.
        if (face.bold && std::filesystem::is_regular_file(file(name, true), ec))
            return file(name, true);
        if (std::filesystem::is_regular_file(file(name, false), ec))
            return file(name, false);
    }
    std::error_code ec;
    if (face.bold && std::filesystem::is_regular_file(file(kDefaultFace, true), ec))
        return file(kDefaultFace, true);
    // Returned without a check that it exists; a missing file shows when Font tries to open it.
    return file(kDefaultFace, false);
}

int FontLibrary::FileId(const FontFace& face) {
    auto key = std::make_pair(face.name, face.bold);
    if (auto it = faces_.find(key); it != faces_.end())
        return it->second;
    auto path = Resolve(face);
    // Faces are told apart by file: if "X-Bold.ttf" is missing but "X.ttf" exists, bold and
    // regular X share one number and so the same open fonts.
    auto found = std::find(files_.begin(), files_.end(), path);
    int id = static_cast<int>(found - files_.begin());
    if (found == files_.end())
        files_.push_back(path);
    faces_[key] = id;
    return id;
}

TTF_Font* FontLibrary::Font(int fileId, int pixelSize) {
    if (!ttfStarted_ || fileId < 0 || static_cast<std::size_t>(fileId) >= files_.size())
        return nullptr;
    // Clamped before the key is made, so sizes 1024 and 5000 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_pair(fileId, pixelSize);
    if (auto it = open_.find(key); it != open_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(files_[static_cast<std::size_t>(fileId)].string().c_str(), pixelSize);
    if (!font)
        Log::Error("font " + files_[static_cast<std::size_t>(fileId)].string() + ": " + TTF_GetError());
    else
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Stored even when null: a font that cannot be opened is tried and logged once per size, not
    // for each glyph.
    open_[key] = font;
    return font;
}

bool FontLibrary::Glyph(int fileId, int pixelSize, char32_t character, GlyphBitmap& out) {
    TTF_Font* font = Font(fileId, pixelSize);
    if (!font)
        return false;
    char32_t shown = TTF_GlyphIsProvided32(font, character) ? character : 0xFFFD;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, shown, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
        return false;
    out.width = surface->w;
    out.height = surface->h;
    out.ascent = TTF_FontAscent(font);
    const std::size_t row = static_cast<std::size_t>(out.width) * 4;
    out.rgba.resize(row * static_cast<std::size_t>(out.height));
    SDL_LockSurface(surface);
    // Copied row by row because a surface's pitch may be larger than width times 4, while out.rgba
    // has no padding.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<std::size_t>(surface->pitch) * y,
                    row);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out.width > 0 && out.height > 0;
}

} // namespace platform
