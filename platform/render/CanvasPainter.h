#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/DrawList.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class FontLibrary;
class Image;
class RawImage;
class SceneObject;
class Text;
class Texture;
class UILineRenderer;

// Draws a draw list with an SDL renderer: images (colour, sprite, tint, fills), raw images, lines
// (a textured band per segment, the texture repeated along it) and texts
// (glyphs from SDL2_ttf packed into atlas textures, coloured per character), clipped by masks. Triangles
// are batched per texture and clip rectangle. Interface coordinates (y up) become SDL's (y down).
class CanvasPainter {
public:
    // uprightCopies: draw upright pictures as copies rather than triangles (faster in software; whole
    // pixels only, so accelerated renderers keep triangles).
    CanvasPainter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, bool uprightCopies = false);
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    void Paint(const std::vector<DrawItem>& items, int screenHeight);
    // Geometry submissions of the last Paint.
    int DrawCalls() const { return drawCalls_; }

private:
    struct Affine {
        Vec2 origin, ax, ay;
        Vec2 Map(float x, float y) const {
            return {origin.x + ax.x * x + ay.x * y, origin.y + ax.y * x + ay.y * y};
        }
    };
    struct Uv {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1; // left, top, right, bottom
    };
    struct Glyph {
        SDL_Texture* page = nullptr;
        int pageSize = 0;
        SDL_Rect rect{};
        int ascent = 0;
    };
    struct Atlas {
        std::vector<SDL_Texture*> pages;
        int pageSize = 0; // of the last page; pages start small and double as a size needs more
        int x = 0, y = 0, row = 0;
        int ascent = 0;
        std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
    };
    struct CachedTexture {
        std::weak_ptr<const Texture> source;
        std::uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    static Affine AffineOf(const SceneObject& object);
    void DrawImage(Image& image, const DrawItem& item);
    void DrawRawImage(RawImage& image, const DrawItem& item);
    void DrawText(Text& text, const DrawItem& item);
    void DrawLine(UILineRenderer& line, const DrawItem& item);

    SDL_FPoint ToScreen(const Affine& a, float x, float y) const;
    void Quad(SDL_Texture* texture, const Affine& a, Rect local, Uv uv, SDL_Color color);
    void Fan(SDL_Texture* texture, const Affine& a, Rect local, Uv uv, const std::vector<Vec2>& points,
             SDL_Color color);
    void Use(SDL_Texture* texture);
    void SetClip(bool clipped, const SDL_Rect& clip);
    void Flush();

    SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
    const Glyph* GlyphFor(int fileId, int pixelSize, char32_t character);
    void PurgeTextures();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    bool uprightCopies_;
    int screenHeight_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* current_ = nullptr;
    bool clipped_ = false;
    SDL_Rect clip_{};
    int drawCalls_ = 0;
    std::unordered_map<const Texture*, CachedTexture> textures_;
    std::map<std::pair<int, int>, Atlas> atlases_;
};

} // namespace platform
